// The guard on the common file dialogs.
#include "FileNameGuard.h"

#include "DiskFile.h"
#include "WideText.h"

#include <cctype>
#include <vector>

namespace {

// The guarded dialogs and the procedures they had, kept in the program (a window property would
// be read back through a Wine server request at every message the dialog gets): one, or two when
// a file dialog is asked for while another is up.
struct GuardedWindow {
    HWND dialog;
    WNDPROC old;
    bool wide; // a dialog of the wide functions, whose texts are UTF-16
};
std::vector<GuardedWindow> g_guarded;

WNDPROC OldProcedureOf(HWND dialog)
{
    for (const GuardedWindow& guarded : g_guarded)
        if (guarded.dialog == dialog)
            return guarded.old;
    return nullptr;
}

// The dialog's own procedure given back as its window goes.
void Unguard(HWND dialog, WNDPROC old)
{
    SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    for (std::size_t k = 0; k < g_guarded.size(); ++k)
        if (g_guarded[k].dialog == dialog) {
            g_guarded.erase(g_guarded.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

bool IsWideDialog(HWND dialog)
{
    for (const GuardedWindow& guarded : g_guarded)
        if (guarded.dialog == dialog)
            return guarded.wide;
    return false;
}

// A text the dialog gives, in UTF-8 (a wide dialog writes UTF-16 whatever the message's form).
std::string DialogText(HWND dialog, UINT message)
{
    if (IsWideDialog(dialog)) {
        std::vector<wchar_t> wide(kFileNameChars, L'\0');
        const LRESULT length =
            SendMessageW(dialog, message, static_cast<WPARAM>(wide.size()), reinterpret_cast<LPARAM>(wide.data()));
        return length > 0 ? Utf8OfWide(wide.data()) : std::string();
    }
    std::vector<char> text(kFileNameChars, '\0');
    const LRESULT length = SendMessageA(dialog, message, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    return length > 0 ? std::string(text.data()) : std::string();
}

// The dialog's own procedure, with OK taken first: a name too long is refused here.
LRESULT CALLBACK GuardedDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC old = OldProcedureOf(dialog);
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const std::string typed = DialogText(dialog, CDM_GETSPEC);
        const std::string path = TypedFullPath(DialogText(dialog, CDM_GETFOLDERPATH), typed);
        const bool wide = IsWideDialog(dialog);
        const auto warn = [dialog, wide](const std::string& text) {
            if (wide)
                MessageBoxW(dialog, WideOfUtf8(text).c_str(), L"File Name", MB_OK | MB_ICONWARNING);
            else
                MessageBoxA(dialog, text.c_str(), "File Name", MB_OK | MB_ICONWARNING);
        };
        if (PathTooLong(typed) || PathTooLong(path)) {
            warn(PathTooLongMessage(PathTooLong(path) ? path : typed));
            return 0;
        }
        // A name with a wildcard is the dialog's filter of the files it lists, never a file's name.
        const std::string refusal = typed.find_first_of("*?") == std::string::npos ? FileNameRefusal(typed) : "";
        if (!refusal.empty()) {
            warn(refusal);
            return 0;
        }
    }
    if (message == WM_NCDESTROY && old)
        Unguard(dialog, old);
    return old ? CallWindowProcA(old, dialog, message, wParam, lParam) : DefWindowProcA(dialog, message, wParam, lParam);
}

// The thread's hook on window creation while a guarded dialog is asked for (one at a time: a
// file dialog is modal), and whether that dialog is one of the wide functions.
HHOOK g_creationHook = nullptr;
bool g_creatingWide = false;

void StopWatchingCreation()
{
    if (g_creationHook)
        UnhookWindowsHookEx(g_creationHook);
    g_creationHook = nullptr;
}

// The first top-level dialog window the thread makes, the file dialog, takes the guard as it is
// made, before any message reaches it; the hook then goes (the guard's own message boxes come
// later).
LRESULT CALLBACK GuardOnCreation(int code, WPARAM wParam, LPARAM lParam)
{
    HHOOK hook = g_creationHook;
    if (code == HCBT_CREATEWND) {
        HWND dialog = reinterpret_cast<HWND>(wParam);
        const CBT_CREATEWNDA* creation = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        char kind[16] = "";
        if (!(creation->lpcs->style & WS_CHILD) && GetClassNameA(dialog, kind, sizeof kind) &&
            lstrcmpA(kind, "#32770") == 0) {
            const LONG_PTR old = SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialog));
            g_guarded.push_back({dialog, reinterpret_cast<WNDPROC>(old), g_creatingWide});
            StopWatchingCreation();
            return 0;
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

std::string TypedFullPath(const std::string& folder, const std::string& typed)
{
    const bool absolute = (typed.size() >= 2 && typed[1] == ':') || (!typed.empty() && (typed[0] == '\\' || typed[0] == '/'));
    if (absolute || folder.empty())
        return typed;
    const char last = folder.back();
    return folder + (last == '\\' || last == '/' ? "" : "\\") + typed;
}

bool PathTooLong(const std::string& path) { return path.size() >= MAX_PATH; }

std::string PathTooLongMessage(const std::string& path)
{
    // The path in lines of 64 characters, so that the box keeps to the screen.
    std::string lines;
    for (std::size_t from = 0; from < path.size(); from += 64)
        lines += path.substr(from, 64) + "\r\n";
    return "The name is too long for the file system:\r\n\r\n" + lines + "\r\nIts full path has " +
        std::to_string(path.size()) + " characters; a file's full path may have at most " +
        std::to_string(MAX_PATH - 1) + ". Choose a shorter name or another folder.";
}

namespace {

// How a character a name may not hold is shown in a message.
std::string ShownCharacter(char c)
{
    if (static_cast<unsigned char>(c) < 32) {
        static const char kDigits[] = "0123456789ABCDEF";
        return std::string("the control character 0x") + kDigits[(c >> 4) & 15] + kDigits[c & 15];
    }
    return std::string("the character ") + c;
}

// Why one folder or file name is refused; "" when it is sound.
std::string NameFault(const std::string& name)
{
    if (name == "." || name == "..")
        return std::string();
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || std::string("<>:\"|?*").find(c) != std::string::npos)
            return "The name \"" + name + "\" holds " + ShownCharacter(c) +
                ", which Windows does not allow in a file or folder name (nor any of \\ / : * ? \" < > |).";
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        std::string kept = name;
        while (!kept.empty() && (kept.back() == '.' || kept.back() == ' '))
            kept.pop_back();
        return "The name \"" + name + "\" ends in a " + (name.back() == '.' ? "dot" : "blank") +
            ", which Windows drops from a file or folder name: it would name \"" + kept + "\".";
    }
    return std::string();
}

} // namespace

std::string FileNameRefusal(const std::string& name)
{
    std::string path = name;
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    const std::string device = DeviceNameRefusal(path);
    if (!device.empty())
        return device;
    // A drive's letter and colon start a path; nothing else of it may hold a colon.
    std::size_t from = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) ? 2 : 0;
    while (from <= path.size()) {
        std::size_t end = path.find_first_of("\\/", from);
        if (end == std::string::npos)
            end = path.size();
        const std::string fault = NameFault(path.substr(from, end - from));
        if (!fault.empty())
            return fault + "\r\n\r\nChoose another name.";
        from = end + 1;
    }
    return std::string();
}

void GuardLongFileNames(OPENFILENAMEA& request)
{
    request.Flags |= OFN_EXPLORER;
}

BOOL ShowGuardedFileDialog(FileDialogCall call, OPENFILENAMEA& request)
{
    StopWatchingCreation();
    g_creatingWide = false;
    g_creationHook = SetWindowsHookExA(WH_CBT, GuardOnCreation, nullptr, GetCurrentThreadId());
    const BOOL chosen = call(&request);
    StopWatchingCreation();
    return chosen;
}

void GuardLongFileNames(OPENFILENAMEW& request)
{
    request.Flags |= OFN_EXPLORER;
}

BOOL ShowGuardedFileDialog(WideFileDialogCall call, OPENFILENAMEW& request)
{
    StopWatchingCreation();
    g_creatingWide = true;
    g_creationHook = SetWindowsHookExA(WH_CBT, GuardOnCreation, nullptr, GetCurrentThreadId());
    const BOOL chosen = call(&request);
    StopWatchingCreation();
    return chosen;
}
