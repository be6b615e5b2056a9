/* A fixture of the ANSI-call check: the same calls through the wide functions only. */
#include <windows.h>

int ShowWide(HWND owner)
{
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    LONG_PTR procedure = GetWindowLongPtrW(owner, GWLP_WNDPROC);
    return MessageBoxW(owner, L"text", L"caption", MB_OK) + (found != NULL) + (procedure != 0);
}
