/* A fixture of the ANSI-call check: a box in ANSI, a window's procedure read in ANSI (a window
 * speaking ANSI), and GetProcAddress, which has no wide twin. */
#include <windows.h>

int ShowAnsi(HWND owner)
{
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    LONG_PTR procedure = GetWindowLongPtrA(owner, GWLP_WNDPROC);
    return MessageBoxA(owner, "text", "caption", MB_OK) + (found != NULL) + (procedure != 0);
}
