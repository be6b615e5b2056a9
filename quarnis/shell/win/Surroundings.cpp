// The main window, message boxes, file dialogs and today's date.
#include "Surroundings.h"
#include "PythonCommand.h"
#include "TextLines.h"
#include "WideText.h"
#include "WindowsText.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "ModalToProgram.h"

namespace {

// What the program and its tests put in place of the system's boxes, dialogs and clock, the main
// window and whether it is to close, and the folders file dialogs showed.
struct SurroundingsRecord {
    HWND mainWindow = nullptr;
    bool mainWindowClosing = false;
    MessageBoxSink messageBoxSink = nullptr;
    FileChooser saveChooser = nullptr;
    FileChooser openChooser = nullptr;
    TodayProvider todayProvider = nullptr;
    std::vector<std::string> dialogFolders;
    std::string chosenFolder; // the folder of the last name a file dialog returned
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

// The folder a file dialog offers first: that of `path` when it names one, else the folder the
// last dialog returned, else the user's Documents; "" when none is known.
std::string InitialFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos)
        return std::string();
    if (!g_surroundings.chosenFolder.empty())
        return g_surroundings.chosenFolder;
    return ShellFolderUtf8(CSIDL_PERSONAL);
}

// Shows the wide file dialog by `call` for `path` (UTF-8, kFileNameChars bytes, holding the
// proposed path): the given files offered first, its OK guarded against a name too long for the
// file system. The name chosen comes back whole in UTF-8; one that would not fit the buffer is
// refused as no choice.
bool ShowFileDialog(HWND owner, char* path, const wchar_t* filter, const wchar_t* extension, DWORD flags,
                    WideFileDialogCall call)
{
    std::vector<wchar_t> wide(kFileNameChars, L'\0');
    const std::wstring proposed = WideOfUtf8(path);
    proposed.copy(wide.data(), std::min<std::size_t>(proposed.size(), kFileNameChars - 1));
    const std::wstring initialFolder = WideOfUtf8(InitialFolder(path));
    OPENFILENAMEW request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = wide.data();
    request.nMaxFile = kFileNameChars;
    request.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    request.lpstrDefExt = extension;
    request.Flags = flags | OFN_NOCHANGEDIR;
    GuardLongFileNames(request);
    if (ShowGuardedFileDialog(call, request) != TRUE)
        return false;
    const std::string chosen = Utf8OfWide(wide.data());
    if (chosen.size() >= kFileNameChars)
        return false;
    chosen.copy(path, chosen.size());
    path[chosen.size()] = '\0';
    const std::size_t slash = chosen.find_last_of("\\/");
    if (slash != std::string::npos)
        g_surroundings.chosenFolder = chosen.substr(0, slash == 2 ? 3 : slash);
    return true;
}

bool SaveDialog(HWND owner, char* path)
{
    return ShowFileDialog(owner, path, L" (*.dat)\0*.dat\0All Files (*.*)\0*.*\0", L"dat",
                          OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, GetSaveFileNameW);
}

bool OpenDialog(HWND owner, char* path)
{
    return ShowFileDialog(owner, path, L"Python Files (*.py)\0*.py\0All Files (*.*)\0*.*\0", L"py",
                          OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, GetOpenFileNameW);
}

// The text of a message box with its lines broken to half the width of the work area of the
// owner's screen, as measured in the font message boxes use: a long path wraps at its folders, so
// no box is wider than the screen (Wine's box grows with its widest unbroken line).
std::string FittedToScreen(HWND owner, const std::string& text)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor) ||
        !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return text;
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HGDIOBJ old = SelectObject(screen, font);
    const auto width = [screen](const std::string& piece) {
        SIZE extent = {};
        const std::wstring wide = WideOfUtf8(piece);
        GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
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

void SetMainWindowClosing() { g_surroundings.mainWindowClosing = true; }

bool MainWindowClosing() { return g_surroundings.mainWindowClosing; }

bool CommandDroppedWhileClosing(UINT message)
{
    return g_surroundings.mainWindowClosing && (message == WM_COMMAND || message == BM_CLICK);
}
void AnswerSentMessagesAndPaint()
{
    MSG message;
    // A peek of any kind delivers the messages sent by other threads; only paints are taken.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
        DispatchMessageW(&message);
}

void SetMessageBoxSink(MessageBoxSink sink) { g_surroundings.messageBoxSink = sink; }

namespace {

// A box of UTF-8 text, shown as its characters.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    // Nothing more is told once Quarnis is closing: a box would hold the close until it was closed.
    if (g_surroundings.mainWindowClosing)
        return IDOK;
    // Asked for behind a file dialog or another box: shown once that has closed (its boxes only
    // inform).
    if (BoxWaitsWhileModalUp(caption + '\n' + text, [=] {
            ShowMessageBox(IsWindow(owner) ? owner : nullptr, text, caption, type);
        }))
        return IDOK;
    HWND window = OwnerWindow(owner);
    const ModalUpScope up(window); // modal to the whole program, as a file dialog is
    if (g_surroundings.messageBoxSink)
        return g_surroundings.messageBoxSink(window, text.c_str(), caption.c_str(), type);
    return MessageBoxUtf8(window, FittedToScreen(window, text), caption, type | MB_APPLMODAL);
}

} // namespace

int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return ShowMessageBox(owner, text ? text : "", caption ? caption : "", type);
}

int QuarnisTextMessageBox(HWND owner, const std::string& text, const char* caption, UINT type)
{
    return ShowMessageBox(owner, text, caption ? caption : "", type);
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
