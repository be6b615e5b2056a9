// The guard on the common file dialogs.
#include "FileNameGuard.h"

#include <commdlg.h>

#include "DiskFile.h"
#include "WideText.h"
#include "WindowsText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The guarded dialogs and the procedures they had, kept in the program (a window property would
// be read back through a Wine server request at every message the dialog gets): one, or two when
// a file dialog is asked for while another is up.
struct GuardedWindow {
    HWND dialog;
    WNDPROC old;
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
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    for (std::size_t k = 0; k < g_guarded.size(); ++k)
        if (g_guarded[k].dialog == dialog) {
            g_guarded.erase(g_guarded.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

// A text the dialog gives (CDM_GETSPEC, CDM_GETFOLDERPATH) in wide characters, as Windows holds it.
std::wstring DialogText(HWND dialog, UINT message)
{
    std::vector<wchar_t> text(kFileNameChars, L'\0');
    const LRESULT length = SendMessageW(dialog, message, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    return length > 0 ? std::wstring(text.data()) : std::wstring();
}

void WarnAboutName(HWND dialog, const std::string& text)
{
    MessageBoxUtf8(dialog, text, "File Name", MB_OK | MB_ICONWARNING);
}

// A message that would end the dialog or act in it: a command (OK, Cancel, a button a click was
// posted to), WM_CLOSE, the window menu's Close.
bool EndsOrActs(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND || message == WM_CLOSE || (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
}

// The dialog's own procedure, with OK taken first: a name too long is refused here.
LRESULT CALLBACK GuardedDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC old = OldProcedureOf(dialog);
    // Disabled, the dialog has a box of its own over it (the guard's, or the dialog's "File not
    // found" or "Replace?"), shown from inside its procedure: a command that reaches it then comes
    // from elsewhere (posted or sent; the mouse and keys reach only the box). Ended under the box,
    // the dialog was cleaned up once there and again after, and the program crashed inside it.
    if (!IsWindowEnabled(dialog) && EndsOrActs(message, wParam))
        return 0;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const std::string refusal =
            ChosenNameRefusal(DialogText(dialog, CDM_GETSPEC), Utf8OfWide(DialogText(dialog, CDM_GETFOLDERPATH)), true);
        if (!refusal.empty()) {
            WarnAboutName(dialog, refusal);
            return 0;
        }
    }
    if (message == WM_NCDESTROY && old)
        Unguard(dialog, old);
    return old ? CallWindowProcW(old, dialog, message, wParam, lParam) : DefWindowProcW(dialog, message, wParam, lParam);
}

// The thread's hook on window creation while a guarded dialog is asked for (one at a time: a
// file dialog is modal).
HHOOK g_creationHook = nullptr;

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
        const CBT_CREATEWNDW* creation = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        wchar_t kind[16] = L"";
        if (!(creation->lpcs->style & WS_CHILD) && GetClassNameW(dialog, kind, 16) && lstrcmpW(kind, L"#32770") == 0) {
            const LONG_PTR old = SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialog));
            g_guarded.push_back({dialog, reinterpret_cast<WNDPROC>(old)});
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

bool PathTooLong(const std::string& path) { return WideOfUtf8(path).size() >= MAX_PATH; }

std::string PathTooLongMessage(const std::string& path)
{
    // The path in lines of 64 characters, so that the box keeps to the screen; a line never ends
    // between the two halves of a surrogate pair.
    const std::wstring wide = WideOfUtf8(path);
    std::string lines;
    for (std::size_t from = 0; from < wide.size();) {
        std::size_t count = std::min<std::size_t>(64, wide.size() - from);
        if (count == 64 && wide[from + count - 1] >= 0xD800 && wide[from + count - 1] <= 0xDBFF)
            --count;
        lines += Utf8OfWide(wide.substr(from, count)) + "\r\n";
        from += count;
    }
    return "The name is too long for the file system:\r\n\r\n" + lines + "\r\nIts full path has " +
        std::to_string(wide.size()) + " characters; a file's full path may have at most " +
        std::to_string(MAX_PATH - 1) + ". Choose a shorter name or another folder.";
}

std::string UnpairedSurrogateRefusal(const std::wstring& name)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        const wchar_t unit = name[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && at + 1 < name.size() && name[at + 1] >= 0xDC00 && name[at + 1] <= 0xDFFF) {
            ++at;
            continue;
        }
        if (!high && !low)
            continue;
        static const char kDigits[] = "0123456789ABCDEF";
        std::string code = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            code += kDigits[(unit >> shift) & 15];
        // Named as well as text can: the half shown as the replacement character.
        return "The name \"" + Utf8OfWide(name) + "\" holds half of a character (the code unit " + code + " at character " +
            std::to_string(at + 1) + ", without its other half), which no text of this program can hold: the file " +
            "would be looked for under another name.\r\n\r\nChoose another name.";
    }
    return std::string();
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

// Characters that show as nothing, or only change how the characters around them show, with
// their UTF-8 bytes: a name holding one looks like another ("\xEF\xBB\xBFx.dat" like "x.dat"). The
// control characters Windows allows in a name (DEL and the C1 set, U+0080-U+009F), the soft hyphen,
// the zero-width space, the word joiner and the zero-width no-break space, the invisible
// mathematical operators, and the bidirectional embeddings, overrides and isolates, which reorder
// what follows them ("x\u202Etad.exe" shows as "xexe.dat"). The joiners U+200C and U+200D and the
// direction marks U+200E, U+200F and U+061C are let be: names written in Persian, the scripts of
// India, Hebrew or Arabic, and emoji sequences, hold them. Source: The Unicode Standard, chapter
// 23 (format characters), and the Unicode Bidirectional Algorithm (UAX #9).
const struct {
    const char* bytes;
    const char* name;
} kInvisible[] = {
    {"\x7F", "the control character U+007F (delete)"},
    {"\xC2\xAD", "a soft hyphen (U+00AD)"},
    {"\xE2\x80\x8B", "a zero-width space (U+200B)"},
    {"\xE2\x80\xAA", "a left-to-right embedding (U+202A)"},
    {"\xE2\x80\xAB", "a right-to-left embedding (U+202B)"},
    {"\xE2\x80\xAC", "a pop directional formatting (U+202C)"},
    {"\xE2\x80\xAD", "a left-to-right override (U+202D)"},
    {"\xE2\x80\xAE", "a right-to-left override (U+202E)"},
    {"\xE2\x81\xA0", "a word joiner (U+2060)"},
    {"\xE2\x81\xA1", "an invisible function application (U+2061)"},
    {"\xE2\x81\xA2", "an invisible times (U+2062)"},
    {"\xE2\x81\xA3", "an invisible separator (U+2063)"},
    {"\xE2\x81\xA4", "an invisible plus (U+2064)"},
    {"\xE2\x81\xA6", "a left-to-right isolate (U+2066)"},
    {"\xE2\x81\xA7", "a right-to-left isolate (U+2067)"},
    {"\xE2\x81\xA8", "a first strong isolate (U+2068)"},
    {"\xE2\x81\xA9", "a pop directional isolate (U+2069)"},
    {"\xEF\xBB\xBF", "a zero-width no-break space (U+FEFF, the byte-order mark)"},
};

// The C1 control character (U+0080-U+009F, C2 80 to C2 9F in UTF-8) that starts at `at`.
bool C1ControlAt(const std::string& name, std::size_t at)
{
    return static_cast<unsigned char>(name[at]) == 0xC2 && at + 1 < name.size() &&
        static_cast<unsigned char>(name[at + 1]) >= 0x80 && static_cast<unsigned char>(name[at + 1]) <= 0x9F;
}

// Where in the name the character at byte `at` stands, in words.
std::string PlaceInName(const std::string& name, std::size_t at, std::size_t length)
{
    if (at == 0)
        return "at its start";
    if (at + length == name.size())
        return "at its end";
    std::size_t characters = 0;
    for (std::size_t k = 0; k < at; ++k)
        characters += (static_cast<unsigned char>(name[k]) & 0xC0) != 0x80;
    return "at character " + std::to_string(characters + 1);
}

// Why the name is refused for a character that shows as nothing; "" when it holds none.
std::string InvisibleFault(const std::string& name)
{
    std::string shown, what;
    std::size_t at = std::string::npos, length = 0;
    for (std::size_t k = 0; k < name.size() && at == std::string::npos; ++k) {
        if (C1ControlAt(name, k)) {
            static const char kDigits[] = "0123456789ABCDEF";
            const unsigned code = static_cast<unsigned char>(name[k + 1]);
            at = k, length = 2;
            what = std::string("the control character U+00") + kDigits[code >> 4] + kDigits[code & 15];
            break;
        }
        for (const auto& invisible : kInvisible)
            if (name.compare(k, std::char_traits<char>::length(invisible.bytes), invisible.bytes) == 0) {
                at = k, length = std::char_traits<char>::length(invisible.bytes), what = invisible.name;
                break;
            }
    }
    if (at == std::string::npos)
        return std::string();
    shown = name;
    shown.erase(at, length);
    return "The name \"" + name + "\" holds " + what + " " + PlaceInName(name, at, length) +
        ", a character that shows as nothing: the name looks like \"" + shown + "\" and is another.";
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
    const std::string invisible = InvisibleFault(name);
    if (!invisible.empty())
        return invisible;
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

std::string ChosenNameRefusal(const std::wstring& name, const std::string& folder, bool typed)
{
    const std::string halfCharacter = UnpairedSurrogateRefusal(name);
    if (!halfCharacter.empty())
        return halfCharacter;
    const std::string text = Utf8OfWide(name);
    const std::string path = TypedFullPath(folder, text);
    if (PathTooLong(text) || PathTooLong(path))
        return PathTooLongMessage(PathTooLong(path) ? path : text);
    const bool filter = typed && text.find_first_of("*?") != std::string::npos;
    return filter ? std::string() : FileNameRefusal(text);
}

FileDialogGuard::FileDialogGuard()
{
    StopWatchingCreation();
    g_creationHook = SetWindowsHookExW(WH_CBT, GuardOnCreation, nullptr, GetCurrentThreadId());
}

FileDialogGuard::~FileDialogGuard() { StopWatchingCreation(); }
