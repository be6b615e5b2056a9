// Windows' texts in UTF-8, through the wide-character functions.
#include "WindowsText.h"

#include "WideText.h"

#include <vector>

// Text bound for Windows is converted to a wide string before the call; text coming back is read
// into a wide buffer, cut to the count Windows reports and then converted to UTF-8. Controls and
// list lines tell their length first, while the environment and the temporary folder are asked
// again with a larger buffer until the value fits. The calls share no state except the shell32
// handle, which is kept after its first load.
std::string WindowTextUtf8(HWND window)
{
    if (!window)
        return std::string();
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::string();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(window, text.data(), length + 1);
    // The length asked for beforehand may exceed what is really copied, so the count read decides;
    // this also drops the slot kept for the NUL.
    text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
    return Utf8OfWide(text);
}

BOOL SetWindowTextUtf8(HWND window, const std::string& text)
{
    return SetWindowTextW(window, WideOfUtf8(text).c_str());
}

std::string DialogItemTextUtf8(HWND dialog, int id)
{
    return WindowTextUtf8(GetDlgItem(dialog, id));
}

BOOL SetDialogItemTextUtf8(HWND dialog, int id, const std::string& text)
{
    return SetDlgItemTextW(dialog, id, WideOfUtf8(text).c_str());
}

int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    return MessageBoxW(owner, WideOfUtf8(text).c_str(), WideOfUtf8(caption).c_str(), type);
}

LRESULT AddListLineUtf8(HWND list, const std::string& line)
{
    // The message carries only a pointer, so the wide text needs a name that outlives the
    // SendMessageW call.
    const std::wstring wide = WideOfUtf8(line);
    return SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string ListLineUtf8(HWND list, int index)
{
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR || length < 0)
        return std::string();
    // LB_GETTEXTLEN leaves out the terminating NUL, which LB_GETTEXT writes too, hence one more
    // element.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT read =
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
    return Utf8OfWide(text);
}

std::optional<std::string> EnvironmentValueUtf8(const std::string& name)
{
    const std::wstring wideName = WideOfUtf8(name);
    std::vector<wchar_t> value(256);
    for (;;) {
        // A variable set to an empty value also gives length 0, so the last error is cleared
        // first; otherwise an older ERROR_ENVVAR_NOT_FOUND could make it look unset.
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0)
            return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>(std::string());
        // On success the length excludes the NUL and so is below the buffer size. A value of 300
        // characters first gives 301, the buffer grows to 301, and the second call returns 300.
        if (length < value.size())
            return Utf8OfWide(std::wstring(value.data(), length));
        value.resize(length);  // the size it needs, its terminating NUL included
    }
}

namespace {

typedef HRESULT(WINAPI* FolderPathFunction)(HWND, int, HANDLE, DWORD, LPWSTR);

FolderPathFunction ShellFolderFunction()
{
    // Being static, the handle is loaded once, from the system folder only, and stays loaded so
    // that the function pointer remains valid.
    static HMODULE library = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC function = library ? GetProcAddress(library, "SHGetFolderPathW") : nullptr;
    return reinterpret_cast<FolderPathFunction>(reinterpret_cast<void*>(function));
}

} // namespace

std::string ShellFolderUtf8(int csidl)
{
    const FolderPathFunction function = ShellFolderFunction();
    wchar_t folder[MAX_PATH] = L"";
    if (!function || function(nullptr, csidl, nullptr, 0 /* SHGFP_TYPE_CURRENT */, folder) != S_OK)
        return std::string();
    return Utf8OfWide(folder);
}

std::string TemporaryFolderUtf8()
{
    std::vector<wchar_t> folder(MAX_PATH + 1);
    for (;;) {
        const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0)
            return std::string();
        if (length < folder.size())
            return Utf8OfWide(std::wstring(folder.data(), length));
        folder.resize(length + 1);
    }
}

BOOL TextOutUtf8(HDC dc, int x, int y, const std::string& text)
{
    // TextOutW counts UTF-16 units, not UTF-8 bytes, so the count must come from the converted
    // text.
    const std::wstring wide = WideOfUtf8(text);
    return TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

SIZE TextExtentUtf8(HDC dc, const std::string& text)
{
    const std::wstring wide = WideOfUtf8(text);
    SIZE size = {0, 0};
    if (!GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size))
        return SIZE{0, 0};
    return size;
}
