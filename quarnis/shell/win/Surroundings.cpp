// The main window, message boxes, file dialogs and today's date.
#include "Surroundings.h"
#include "PythonCommand.h"
#include "TextLines.h"
#include "WideText.h"

#include <commdlg.h>

#include "ModalToProgram.h"

namespace {

// What the program and its tests put in place of the system's boxes, dialogs and clock, the main
// window, and the folders file dialogs showed.
struct SurroundingsRecord {
    HWND mainWindow = nullptr;
    MessageBoxSink messageBoxSink = nullptr;
    FileChooser saveChooser = nullptr;
    FileChooser openChooser = nullptr;
    TodayProvider todayProvider = nullptr;
    std::vector<std::string> dialogFolders;
};
SurroundingsRecord g_surroundings;

void RememberDialogFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return;
    const std::string folder = path.substr(0, slash == 2 ? 3 : slash);
    for (const std::string& known : g_surroundings.dialogFolders)
        if (SameFolder(known, folder))
            return;
    g_surroundings.dialogFolders.push_back(folder);
}

// The file dialog's request for a path of kFileNameChars characters, the given files offered
// first, its OK guarded against a name too long for the file system.
OPENFILENAMEA FileDialogRequest(HWND owner, char* path, const char* filter, const char* extension, DWORD flags)
{
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = kFileNameChars;
    request.lpstrDefExt = extension;
    request.Flags = flags | OFN_NOCHANGEDIR;
    GuardLongFileNames(request);
    return request;
}

bool SaveDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = FileDialogRequest(owner, path, " (*.dat)\0*.dat\0All Files (*.*)\0*.*\0", "dat",
                                              OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    return ShowGuardedFileDialog(GetSaveFileNameA, request) == TRUE;
}

bool OpenDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = FileDialogRequest(owner, path, "Python Files (*.py)\0*.py\0All Files (*.*)\0*.*\0", "py",
                                              OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    return ShowGuardedFileDialog(GetOpenFileNameA, request) == TRUE;
}

// The text of a message box with its lines broken to half the width of the work area of the
// owner's screen, as measured in the font message boxes use: a long path wraps at its folders, so
// no box is wider than the screen (Wine's box grows with its widest unbroken line).
std::string FittedToScreen(HWND owner, const std::string& text, bool utf8)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor) ||
        !SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return text;
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
    HGDIOBJ old = SelectObject(screen, font);
    const auto width = [screen, utf8](const std::string& piece) {
        SIZE extent = {};
        if (utf8) {
            const std::wstring wide = WideOfUtf8(piece);
            GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
        } else {
            GetTextExtentPoint32A(screen, piece.c_str(), static_cast<int>(piece.size()), &extent);
        }
        return static_cast<int>(extent.cx);
    };
    const std::string fitted = BrokenToWidth(text, (monitor.rcWork.right - monitor.rcWork.left) / 2, width);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return fitted;
}

// The owner of a box or dialog: the given window's top-level window while it is shown, else the
// main window.
HWND OwnerWindow(HWND owner)
{
    return ModalOwner(owner, g_surroundings.mainWindow);
}

} // namespace

void SetMainWindow(HWND window) { g_surroundings.mainWindow = window; }

HWND HostMainWindow() { return g_surroundings.mainWindow; }

void AnswerSentMessagesAndPaint()
{
    MSG message;
    // A peek of any kind delivers the messages sent by other threads; only paints are taken.
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
        DispatchMessageA(&message);
}

void SetMessageBoxSink(MessageBoxSink sink) { g_surroundings.messageBoxSink = sink; }

namespace {

// A box of text in the ANSI code page, or of UTF-8 text shown as its characters.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type, bool utf8)
{
    // Asked for behind a file dialog or another box: shown once that has closed (its boxes only
    // inform).
    if (BoxWaitsWhileModalUp(caption + '\n' + text, [=] {
            ShowMessageBox(IsWindow(owner) ? owner : nullptr, text, caption, type, utf8);
        }))
        return IDOK;
    HWND window = OwnerWindow(owner);
    const ModalUpScope up(window); // modal to the whole program, as a file dialog is
    if (g_surroundings.messageBoxSink)
        return g_surroundings.messageBoxSink(window, text.c_str(), caption.c_str(), type);
    const std::string fitted = FittedToScreen(window, text, utf8);
    if (utf8)
        return MessageBoxW(window, WideOfUtf8(fitted).c_str(), WideOfUtf8(caption).c_str(), type | MB_APPLMODAL);
    return MessageBoxA(window, fitted.c_str(), caption.c_str(), type | MB_APPLMODAL);
}

} // namespace

int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return ShowMessageBox(owner, text ? text : "", caption ? caption : "", type, false);
}

int QuarnisTextMessageBox(HWND owner, const std::string& text, const char* caption, UINT type)
{
    return ShowMessageBox(owner, text, caption ? caption : "", type, true);
}

void SetSaveFileChooser(FileChooser chooser) { g_surroundings.saveChooser = chooser; }
void SetOpenFileChooser(FileChooser chooser) { g_surroundings.openChooser = chooser; }

namespace {

// The other shown windows are disabled while the chooser is up; the folder it starts in and the one
// chosen are remembered, so that the interpreter search skips them.
bool ChooseFile(HWND owner, char* path, FileChooser replacement, FileChooser dialog)
{
    if (!FileDialogMayOpen()) // none opens over another file dialog or over a box
        return false;
    HWND window = OwnerWindow(owner);
    const ModalUpScope up(window);
    RememberDialogFolder(path);
    const bool chosen = (replacement ? replacement : dialog)(window, path);
    if (chosen)
        RememberDialogFolder(path);
    return chosen;
}

} // namespace

bool ChooseSaveFile(HWND owner, char* path)
{
    return ChooseFile(owner, path, g_surroundings.saveChooser, SaveDialog);
}

bool ChooseOpenFile(HWND owner, char* path)
{
    return ChooseFile(owner, path, g_surroundings.openChooser, OpenDialog);
}

const std::vector<std::string>& FileDialogFolders() { return g_surroundings.dialogFolders; }

void SetTodayProvider(TodayProvider provider) { g_surroundings.todayProvider = provider; }

CalendarDate TodayUtc()
{
    if (g_surroundings.todayProvider)
        return g_surroundings.todayProvider();
    SYSTEMTIME now;
    GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

std::wstring WideOfAnsi(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

std::string Utf8OfAnsi(const std::string& text)
{
    return Utf8OfWide(WideOfAnsi(text));
}
