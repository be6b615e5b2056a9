// The main window, message boxes, file dialogs and today's date.
#include "Surroundings.h"
#include "PythonCommand.h"
#include "TextLines.h"
#include "WideText.h"
#include "WindowsText.h"

#include <algorithm>

#include "ModalToProgram.h"

namespace {

// What the program and its tests put in place of the system's boxes, dialogs and clock, the main
// window and whether it is to close, and the folders file dialogs showed.
struct SurroundingsRecord {
    HWND mainWindow = nullptr;
    bool mainWindowClosing = false;
    MessageBoxSink messageBoxSink = nullptr;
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

// The folder a file dialog offers first: "" when `proposed` names one (the dialog starts there),
// else the folder the last dialog returned ("": the user's Documents).
std::string InitialFolder(const std::string& proposed)
{
    if (proposed.find_first_of("\\/") != std::string::npos)
        return std::string();
    return g_surroundings.chosenFolder;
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

namespace {

void QuarnisBox(HWND owner, const std::string& text, const char* caption)
{
    ShowMessageBox(owner, text, caption, MB_OK | MB_ICONERROR);
}

// The folder it starts in and the one chosen are remembered, so that the interpreter search skips
// them; the folder of the name chosen is where the next dialog given a bare name starts.
FileChoice ChooseFile(HWND owner, FileDialogKind kind, const std::string& proposed, const char* filter,
                      const char* extension)
{
    FileRequest request;
    request.kind = kind;
    request.owner = OwnerWindow(owner);
    request.filter = filter;
    request.extension = extension;
    request.proposed = proposed;
    request.folder = InitialFolder(proposed);
    request.box = QuarnisBox;
    RememberDialogFolder(proposed);
    const FileChoice chosen = ::ChooseFile(request);
    if (!chosen)
        return chosen;
    RememberDialogFolder(chosen.path);
    const std::size_t slash = chosen.path.find_last_of("\\/");
    if (slash != std::string::npos)
        g_surroundings.chosenFolder = chosen.path.substr(0, slash == 2 ? 3 : slash);
    return chosen;
}

} // namespace

FileChoice ChooseSaveFile(HWND owner, const std::string& proposed)
{
    return ChooseFile(owner, FileDialogKind::Save, proposed, " (*.dat)|*.dat|All Files (*.*)|*.*|", "dat");
}

FileChoice ChooseOpenFile(HWND owner)
{
    return ChooseFile(owner, FileDialogKind::Open, std::string(), "Python Files (*.py)|*.py|All Files (*.*)|*.*|", "py");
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
