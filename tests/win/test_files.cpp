/*
 * Plays the user to file dialogs and message boxes while the program's own thread is held in their
 * modal loops, and handles the files, paths and windows such tests need. Each Start function hands
 * a heap-allocated request to a worker thread, which frees it, finds the dialog through OwnDialog,
 * acts on it by messages and writes what it saw into the caller's object. That object must live
 * until FinishTyping has waited for the thread. Two of the workers also hook the program's thread
 * and share global counters that tell when posted messages were taken, so those two must not
 * overlap.
 */
#include "test_files.h"

#include "WideText.h"
#include "event_waits.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <memory>

// Gives bare names without subfolders, sorted because the order of a search depends on the file
// system. A folder that cannot be searched and one without files both give an empty list.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// Gives 0 when the variable is unset, empty or does not start with a number, since wcstoul then
// yields 0.
UINT AnsiCodePageAsked()
{
    wchar_t asked[16] = L"";
    return GetEnvironmentVariableW(L"EXPECTED_ANSI_CODE_PAGE", asked, 16) > 0
        ? static_cast<UINT>(std::wcstoul(asked, nullptr, 10))
        : 0;
}

// Replaces an existing file of that name. Storing fewer bytes than given counts as a failure.
bool WriteBytesNamed(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(WideOfUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return whole;
}

bool ReadBytesNamed(const std::string& path, std::string& bytes)
{
    HANDLE file = CreateFileW(WideOfUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Cleared only once the file is open, so a failed open leaves the caller's bytes as they were.
    bytes.clear();
    char block[4096];
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop.
    while (ReadFile(file, block, sizeof block, &read, nullptr) && read > 0)
        bytes.append(block, read);
    CloseHandle(file);
    return true;
}

std::string FilterOf(const OPENFILENAMEW& dialog)
{
    std::string filter;
    // The filter is a run of terminated strings closed by an empty one, so stepping over each
    // terminator lands on the next piece: "Text\0*.txt\0\0" gives "Text|*.txt|". A null filter
    // gives an empty string.
    for (const wchar_t* piece = dialog.lpstrFilter; piece && *piece; piece += std::wcslen(piece) + 1)
        filter += Utf8OfWide(piece) + "|";
    return filter;
}

std::string TextOf(const wchar_t* text) { return text ? Utf8OfWide(text) : std::string(); }

// Fills the dialog's own buffer as a user's choice would. nMaxFile counts the terminator too, so a
// buffer of 260 takes at most 259 UTF-16 units; a longer path leaves the buffer untouched and
// returns FALSE.
BOOL AnswerWith(OPENFILENAMEW* dialog, const std::string& path)
{
    const std::wstring wide = WideOfUtf8(path);
    if (wide.size() >= dialog->nMaxFile)
        return FALSE;
    wide.copy(dialog->lpstrFile, wide.size());
    dialog->lpstrFile[wide.size()] = L'\0';
    return TRUE;
}

// Builds a path of exactly `units` UTF-16 units, creating the folders on the way but not the file.
// `letter` must not be empty and is counted as one UTF-16 unit. With a folder of 4 units, "q", 300
// and ".txt", a folder name of 255 letters brings the path to 260, then a separator, 35 letters
// and the extension bring it to 300. An empty result means there was no room for a name or a
// folder could not be made.
std::string LongPathIn(const std::string& folder, const std::string& letter, std::size_t units,
                       const std::string& extension)
{
    const std::wstring one = WideOfUtf8(letter), ending = WideOfUtf8(extension);
    const std::size_t perName = 255 / letter.size(); // letters a name of 255 bytes holds
    std::wstring path = WideOfUtf8(folder);
    // Asks for room for a separator, one letter and the extension, which keeps the unsigned `left
    // - ending.size()` at 1 or more.
    while (path.size() + 2 + ending.size() <= units) {
        const std::size_t left = units - path.size() - 1; // after the separator
        // A name is limited in UTF-8 bytes while the path is counted in UTF-16 units: 100 letters
        // of 3 bytes take 300 bytes and do not fit in one name.
        if ((left - ending.size()) * letter.size() + extension.size() <= 255) {
            for (std::size_t k = ending.size(); k < left; ++k)
                path += (k == ending.size() ? L"\\" : L"") + one;
            return Utf8OfWide(path + ending);
        }
        // A folder, leaving the next name at least one letter and the extension.
        const std::size_t letters = std::min(perName, left - 2 - ending.size());
        path += L"\\";
        for (std::size_t k = 0; k < letters; ++k)
            path += one;
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return std::string();
    }
    return std::string();
}

namespace {

// Holds its own copies of the strings, so the thread does not depend on the caller's; `seen`
// points at the caller's object.
struct Typist {
    std::string caption;
    std::string name;
    LongNameTyping* seen;
};

// A visible top-level dialog of this process: with `caption` and a file name field (a file dialog),
// or owned by `owner` (a box over it).
HWND OwnDialog(const char* caption, HWND owner)
{
    // Each search goes on after the window found before, so dialogs of other processes with the
    // same caption are passed over. A null caption matches any title.
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", caption); window;
         window = FindWindowExA(nullptr, window, "#32770", caption)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != GetCurrentProcessId() || !IsWindowVisible(window))
            continue;
        if (owner ? GetWindow(window, GW_OWNER) == owner : GetDlgItem(window, 0x47c) != nullptr)
            return window;
    }
    return nullptr;
}

// A message box shows its message in a static control. The texts of the direct static children are
// joined in window order with no separator, each cut at 2047 bytes.
std::string BoxText(HWND box)
{
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        char part[2048] = {};
        if (lstrcmpiA(name, "Static") == 0 && GetWindowTextA(child, part, sizeof part) > 0)
            text += part;
    }
    return text;
}

// Puts `name` whole into the file dialog's name field (as a paste does) and presses Enter.
void GiveNameAndEnter(HWND dialog, const std::wstring& name)
{
    // The name field: the edit of the combo box (cmb13) of an Explorer-style dialog.
    HWND combo = GetDlgItem(dialog, 0x47c);
    // An extended combo box hands out its edit control itself. When that gives nothing, the edit
    // is looked up as a child of the combo box, and a dialog without the combo box is asked for
    // control 0x480.
    HWND edit = combo ? reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETEDITCONTROL, 0, 0)) : nullptr;
    if (!edit)
        edit = combo ? FindWindowExW(combo, nullptr, L"Edit", nullptr) : GetDlgItem(dialog, 0x480);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()), SMTO_NORMAL,
                        kHangGuardMilliseconds, &result);
    // Posted, not sent: the dialog's loop turns Enter into a press of the default button as it
    // takes the key from the queue, and posting returns at once even when that opens a modal box.
    PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(edit, WM_KEYUP, VK_RETURN, 0);
}

// Types the name, waits for the outcome and closes what is left open. The box's caption and text
// are read before the box is answered, and whether the dialog outlived it is read before the
// dialog is cancelled, since each step destroys what the one before looked at.
DWORD WINAPI TypeLongName(void* parameter)
{
    const std::unique_ptr<Typist> owned(static_cast<Typist*>(parameter));
    Typist* typist = owned.get();
    HWND dialog = nullptr;
    if (!WaitUntil([&] { return (dialog = OwnDialog(typist->caption.c_str(), nullptr)) != nullptr; }))
        return 0;
    typist->seen->sawDialog = true;
    Sleep(300);
    // The file name field: the edit of the combo box (cmb13) of an Explorer-style dialog.
    HWND combo = GetDlgItem(dialog, 0x47c);
    HWND edit = combo ? reinterpret_cast<HWND>(SendMessageA(combo, CBEM_GETEDITCONTROL, 0, 0)) : nullptr;
    if (!edit)
        edit = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : GetDlgItem(dialog, 0x480);
    // Each character handled before the next is sent: none is lost while the dialog settles.
    DWORD_PTR result = 0;
    // Selects the whole field, so the first character typed replaces any name already there.
    SendMessageTimeoutA(edit, EM_SETSEL, 0, -1, SMTO_NORMAL, kHangGuardMilliseconds, &result);
    // A char above 0x7F may be negative; the cast makes 0xE9 arrive as 0xE9 and not as a
    // sign-extended number.
    for (char c : typist->name)
        SendMessageTimeoutA(edit, WM_CHAR, static_cast<unsigned char>(c), 0, SMTO_NORMAL, kHangGuardMilliseconds,
                            &result);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(edit, WM_KEYUP, VK_RETURN, 0);
    // Enter either shows a box over the dialog or closes the dialog.
    HWND box = nullptr;
    WaitUntil([&] { return (box = OwnDialog(nullptr, dialog)) != nullptr || !IsWindow(dialog); });
    // Without a box the dialog has closed or the wait ran out; the fields about the box keep the
    // values the caller gave them.
    if (!box)
        return 0;
    char caption[256] = {};
    GetWindowTextA(box, caption, sizeof caption);
    typist->seen->boxCaption = caption;
    typist->seen->boxText = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // Once the box has gone and the dialog's thread has taken what its closing led to (a message
    // sent to the dialog is answered only from its thread's loop), the dialog stayed or closed.
    WaitUntil([box] { return !IsWindow(box); });
    SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result);
    typist->seen->dialogStayed = IsWindow(dialog) && IsWindowVisible(dialog);
    if (IsWindow(dialog))
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    WaitUntil([dialog] { return !IsWindow(dialog); });
    return 0;
}

// `dialog` and `enabled` are filled in as the probe goes on: NoteEnabledWindow leaves out the
// first and appends to the second, so `enabled` must point somewhere before each enumeration.
struct Prober {
    std::string caption;
    FileDialogProbe* probe;
    HWND dialog;
    std::vector<std::string>* enabled; // where the shown windows found enabled go
    HHOOK hook; // on the program's thread: counts the markers and ticks it takes
};

// Taken by the program's thread (from the loop of a dialog too): the markers posted to its main
// window (a message of no meaning to it) and the ticks of its main window's timers.
UINT g_marker = 0;
// Set before the hook is installed. There is one for all watches, so a second watch would redirect
// the counting of the first.
HWND g_mainWindow = nullptr;
// Counted on the program's thread and read on a worker's, hence the interlocked calls. The counts
// are not set back between probes, so a wait compares with a value read just before it.
volatile LONG g_markersTaken = 0;
volatile LONG g_ticksTaken = 0;

LRESULT CALLBACK CountMarkersAndTicks(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    // PM_REMOVE leaves out messages that were only peeked at, which would be counted again when
    // taken.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->hwnd == g_mainWindow) {
        if (message->message == g_marker)
            InterlockedIncrement(&g_markersTaken);
        else if (message->message == WM_TIMER)
            InterlockedIncrement(&g_ticksTaken);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Waits until the program's thread has taken every message posted to it so far: a marker posted
// now comes after them (posted messages are taken in order).
void WaitUntilPostedMessagesTaken()
{
    // Exchanging 0 for 0 changes nothing and so serves as an atomic read. With 4 markers taken so
    // far, the wait is for the fifth, which is posted next.
    const LONG expected = InterlockedCompareExchange(&g_markersTaken, 0, 0) + 1;
    PostMessageA(g_mainWindow, g_marker, 0, 0);
    WaitUntil([expected] { return InterlockedCompareExchange(&g_markersTaken, 0, 0) >= expected; });
}

// Counts the markers and ticks the program's thread takes from now on (WaitUntilPostedMessagesTaken).
HHOOK WatchTheProgramsThread(HWND mainWindow)
{
    if (!g_marker)
        g_marker = RegisterWindowMessageA("Windows-side tests: a file dialog probe's marker");
    g_mainWindow = mainWindow;
    // The hook covers the main window's thread alone, whichever loop takes the messages there. The
    // worker that is given the hook removes it.
    return SetWindowsHookExA(WH_GETMESSAGE, CountMarkersAndTicks, nullptr, GetWindowThreadProcessId(mainWindow, nullptr));
}

// Called for the top-level windows of the program's thread. The main window is noted by a flag and
// the others by caption; TRUE is returned on each path because FALSE would end the enumeration.
BOOL CALLBACK NoteEnabledWindow(HWND window, LPARAM lParam)
{
    auto* prober = reinterpret_cast<Prober*>(lParam);
    if (window == prober->dialog || !IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    if (window == prober->probe->mainWindow) {
        prober->probe->mainEnabled = true;
        return TRUE;
    }
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    prober->enabled->push_back(caption);
    return TRUE;
}

// Looks at the program before and after it gets commands under an open file dialog: the enabled
// windows are noted, the messages delivered and waited for, and the windows noted again before the
// dialog is cancelled. The hook is removed on both ways out, also when no dialog shows.
DWORD WINAPI ProbeFileDialog(void* parameter)
{
    const std::unique_ptr<Prober> owned(static_cast<Prober*>(parameter));
    Prober* prober = owned.get();
    FileDialogProbe* probe = prober->probe;
    if (!WaitUntil([prober] { return (prober->dialog = OwnDialog(prober->caption.c_str(), nullptr)) != nullptr; })) {
        if (prober->hook)
            UnhookWindowsHookEx(prober->hook);
        return 0;
    }
    probe->sawDialog = true;
    // The dialog's loop runs (it took what was posted before).
    WaitUntilPostedMessagesTaken();
    probe->owner = GetWindow(prober->dialog, GW_OWNER);
    // Cleared only here and not before the second enumeration, so in the end it tells whether the
    // main window was enabled in either.
    probe->mainEnabled = false;
    const DWORD thread = GetWindowThreadProcessId(probe->mainWindow, nullptr);
    prober->enabled = &probe->enabledWindows;
    EnumThreadWindows(thread, NoteEnabledWindow, reinterpret_cast<LPARAM>(prober));
    for (UINT command : probe->menuCommands)
        PostMessageA(probe->mainWindow, WM_COMMAND, command, 0);
    for (const PostedMessage& message : probe->posted)
        PostMessageA(message.window, message.message, message.wParam, message.lParam);
    // Sent messages are handled ahead of posted ones still waiting in the queue, so these can
    // overtake the two groups above.
    for (const PostedMessage& message : probe->sent) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(message.window, message.message, message.wParam, message.lParam, SMTO_NORMAL,
                            kHangGuardMilliseconds, &result);
    }
    // The posted messages taken, and the main window's timer ticked as often as asked.
    WaitUntilPostedMessagesTaken();
    // Ticks are counted from this point: with 7 taken so far and 2 asked for, the wait is for 9.
    const LONG ticks = InterlockedCompareExchange(&g_ticksTaken, 0, 0) + probe->timerTicks;
    WaitUntil([ticks] { return InterlockedCompareExchange(&g_ticksTaken, 0, 0) >= ticks; });
    // A tick is counted as it leaves the queue, before its handler runs. One more marker is taken
    // only when the program is back in a message loop.
    WaitUntilPostedMessagesTaken();
    prober->enabled = &probe->enabledLater;
    EnumThreadWindows(thread, NoteEnabledWindow, reinterpret_cast<LPARAM>(prober));
    GUITHREADINFO active = {};
    // GetGUIThreadInfo fails unless cbSize is set. It is needed because GetActiveWindow would
    // answer for this worker thread and not for the program's.
    active.cbSize = sizeof active;
    probe->dialogActiveLater = IsWindowEnabled(prober->dialog) && GetGUIThreadInfo(thread, &active) &&
                               active.hwndActive == prober->dialog;
    PostMessageA(prober->dialog, WM_COMMAND, IDCANCEL, 0);
    WaitUntil([prober] { return !IsWindow(prober->dialog); });
    if (prober->hook)
        UnhookWindowsHookEx(prober->hook);
    return 0;
}

} // namespace

// The hook is installed before the worker exists, so the marker and the main window are in place
// when it starts. `probe` is kept by pointer and must have its main window and messages filled in
// beforehand.
HANDLE StartProbingFileDialog(const char* dialogCaption, FileDialogProbe& probe)
{
    auto* prober = new Prober{dialogCaption, &probe, nullptr, nullptr, WatchTheProgramsThread(probe.mainWindow)};
    return CreateThread(nullptr, 0, ProbeFileDialog, prober, 0, nullptr);
}

namespace {

struct Cutter {
    std::string caption;
    UnderTheFileDialogsBox* seen;
    HHOOK hook;
};

// Collects handles only; CutUnderTheBox reads the captions afterwards and leaves out the box
// itself.
BOOL CALLBACK NoteEnabledUnderTheBox(HWND window, LPARAM lParam)
{
    auto* windows = reinterpret_cast<std::vector<HWND>*>(lParam);
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        windows->push_back(window);
    return TRUE;
}

// Enters `seen->name` to bring up the box, delivers the messages while it is open, and records
// whether both windows stayed and which others are enabled. Only then is the box answered, to see
// whether the dialog outlives it. When no box comes, the dialog is just cancelled.
DWORD WINAPI CutUnderTheBox(void* parameter)
{
    const std::unique_ptr<Cutter> owned(static_cast<Cutter*>(parameter));
    UnderTheFileDialogsBox* seen = owned->seen;
    HWND dialog = nullptr;
    const bool found = WaitUntil([&] { return (dialog = OwnDialog(owned->caption.c_str(), nullptr)) != nullptr; });
    if (found) {
        seen->sawDialog = true;
        WaitUntilPostedMessagesTaken();
        DWORD_PTR result = 0;
        GiveNameAndEnter(dialog, seen->name);
        HWND box = nullptr;
        WaitUntil([&] { return (box = OwnDialog(nullptr, dialog)) != nullptr || !IsWindow(dialog); });
        if (box) {
            seen->sawBox = true;
            char caption[256] = {};
            GetWindowTextA(box, caption, sizeof caption);
            seen->boxCaption = caption;
            seen->boxText = BoxText(box);
            for (const UnderTheBoxMessage& m : seen->messages) {
                HWND target = m.toDialog ? dialog : seen->mainWindow;
                if (m.sent)
                    SendMessageTimeoutW(target, m.message, m.wParam, m.lParam, SMTO_NORMAL, kHangGuardMilliseconds,
                                        &result);
                else
                    PostMessageW(target, m.message, m.wParam, m.lParam);
            }
            // The marker goes to the main window, yet it also comes after what was posted to the
            // dialog, as long as the dialog runs on the same thread and so shares its queue.
            WaitUntilPostedMessagesTaken();
            seen->dialogAndBoxStayed = IsWindow(box) && IsWindowVisible(box) && IsWindow(dialog) && IsWindowVisible(dialog);
            std::vector<HWND> enabled;
            EnumThreadWindows(GetWindowThreadProcessId(seen->mainWindow, nullptr), NoteEnabledUnderTheBox,
                              reinterpret_cast<LPARAM>(&enabled));
            for (HWND window : enabled) {
                if (window == box)
                    continue;
                char text[256] = {};
                GetWindowTextA(window, text, sizeof text);
                seen->enabledUnderTheBox.push_back(text);
            }
            // The messages delivered above may have closed the box already.
            if (IsWindow(box))
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            WaitUntil([box] { return !IsWindow(box); });
            SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, kHangGuardMilliseconds, &result);
            seen->dialogStayedAfterTheBox = IsWindow(dialog) && IsWindowVisible(dialog);
        }
        if (IsWindow(dialog))
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        WaitUntil([dialog] { return !IsWindow(dialog); });
    }
    if (owned->hook)
        UnhookWindowsHookEx(owned->hook);
    return 0;
}

} // namespace

// An extension does not free a device name: "con.txt" still means the device. The long path has 3
// + 290 units before its extension, more than the 260 of MAX_PATH. A lone 0xD800 is the first half
// of a surrogate pair and no valid UTF-16.
std::vector<RefusedFileName> RefusedFileNames(const std::wstring& extension)
{
    return {
        {"a device name", L"con " + extension, "is a device name"},
        {"a path too long", L"D:\\" + std::wstring(290, L'q') + extension, "too long for the file system"},
        {"half of a character", L"half\xD800" + extension, "holds half of a character"},
    };
}

// Makes 13 cases: six actions, each once posted and once sent, and a mixed sequence. Each of the
// six gives its message twice, so the second meets whatever the first has set off.
std::vector<UnderTheBoxCase> UnderTheBoxCases(UINT askAgain, UINT otherCommand)
{
    std::vector<UnderTheBoxCase> cases;
    for (bool sent : {false, true}) {
        const auto twice = [sent](bool toDialog, UINT message, WPARAM wParam) {
            return std::vector<UnderTheBoxMessage>{{toDialog, message, wParam, 0, sent}, {toDialog, message, wParam, 0, sent}};
        };
        const std::string how = sent ? ", sent" : ", posted";
        cases.push_back({"Cancel" + how, twice(true, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED))});
        cases.push_back({"OK" + how, twice(true, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED))});
        cases.push_back({"WM_CLOSE" + how, twice(true, WM_CLOSE, 0)});
        cases.push_back({"the window menu's Close" + how, twice(true, WM_SYSCOMMAND, SC_CLOSE)});
        cases.push_back({"the dialog asked for again" + how, twice(false, WM_COMMAND, askAgain)});
        cases.push_back({"a command to the main window" + how, twice(false, WM_COMMAND, otherCommand)});
    }
    // The second step is sent while the others are posted, so it can be handled before the Cancel
    // posted just ahead of it.
    cases.push_back({"the directed steps that crashed the programs",
                     {{true, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, false},
                      {false, WM_COMMAND, otherCommand, 0, true},
                      {false, WM_COMMAND, askAgain, 0, false},
                      {true, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, false}}});
    return cases;
}

// The worker reads the name, the messages and the main window from `seen`, so they must be set
// before this call and left alone while it runs.
HANDLE StartCuttingUnderTheFileDialogsBox(const char* dialogCaption, UnderTheFileDialogsBox& seen)
{
    auto* cutter = new Cutter{dialogCaption, &seen, WatchTheProgramsThread(seen.mainWindow)};
    return CreateThread(nullptr, 0, CutUnderTheBox, cutter, 0, nullptr);
}

// Needs no hook, since this worker goes by which windows exist and not by which messages were
// taken.
HANDLE StartTypingLongName(const char* dialogCaption, const std::string& name, LongNameTyping& seen)
{
    auto* typist = new Typist{dialogCaption, name, &seen};
    return CreateThread(nullptr, 0, TypeLongName, typist, 0, nullptr);
}

namespace {

struct Answerer {
    std::string caption;
    bool anyCaption; // no caption asked for: any file dialog of this program
    std::wstring name;
    FileDialogAnswer* seen;
};

// Notes the folder before giving the name, because Enter may close the dialog. Unlike the other
// workers it does not cancel the dialog: when the name is not accepted, `closed` is false and the
// dialog is still open.
DWORD WINAPI AnswerFileDialog(void* parameter)
{
    const std::unique_ptr<Answerer> owned(static_cast<Answerer*>(parameter));
    HWND dialog = nullptr;
    // A std::string cannot hold a null pointer, so the missing caption travels as a flag and
    // becomes null again here, which OwnDialog matches with any title.
    const char* caption = owned->anyCaption ? nullptr : owned->caption.c_str();
    if (!WaitUntil([&] { return (dialog = OwnDialog(caption, nullptr)) != nullptr; }))
        return 0;
    owned->seen->sawDialog = true;
    DWORD_PTR result = 0;
    std::wstring folder(32768, L'\0');
    // A failure comes back as a negative number in an unsigned result, hence the cast before the
    // test. Going through c_str() keeps the text up to its terminator and not the whole buffer.
    if (SendMessageTimeoutW(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(&folder[0]), SMTO_NORMAL,
                            kHangGuardMilliseconds, &result) &&
        static_cast<LRESULT>(result) > 0)
        owned->seen->folder = folder.c_str();
    GiveNameAndEnter(dialog, owned->name);
    owned->seen->closed = WaitUntil([dialog] { return !IsWindow(dialog); });
    return 0;
}

} // namespace

HANDLE StartAnsweringFileDialog(const char* dialogCaption, const std::wstring& name, FileDialogAnswer& seen)
{
    auto* answerer = new Answerer{dialogCaption ? dialogCaption : "", dialogCaption == nullptr, name, &seen};
    return CreateThread(nullptr, 0, AnswerFileDialog, answerer, 0, nullptr);
}

namespace {

// Runs the stored function when WM_APP is dispatched, on the window's own thread and so from a
// modal loop there too. Until MakeActionWindow has stored the function, the message does nothing.
LRESULT CALLBACK ActionWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP) {
        if (auto action = reinterpret_cast<void (*)()>(GetWindowLongPtrA(window, GWLP_USERDATA)))
            action();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

// The window is created without WS_VISIBLE, so ShownThreadWindows passes it over while it is not
// shown. Destroying it is up to the caller.
HWND MakeActionWindow(void (*action)())
{
    WNDCLASSA kind = {};
    kind.lpfnWndProc = ActionWindowProcedure;
    kind.hInstance = GetModuleHandleA(nullptr);
    kind.lpszClassName = "TestActionWindow";
    RegisterClassA(&kind); // fails harmlessly when registered by an earlier call
    HWND window = CreateWindowExA(0, kind.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  kind.hInstance, nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(action));
    return window;
}

// Waits for a worker's thread and closes its handle, which must not be used afterwards. It
// dispatches no messages meanwhile, so it belongs after the dialog call has returned. A null
// handle is ignored.
void FinishTyping(HANDLE typist)
{
    if (!typist)
        return;
    WaitForSingleObject(typist, INFINITE); // its own waits end at the hang guard
    CloseHandle(typist);
}

namespace {

struct ShownWindowsSeen {
    const char* exceptCaption;
    std::set<HWND> windows;
};

// `exceptCaption` must match the whole caption and must not be null; captions are read up to 255
// bytes.
BOOL CALLBACK NoteShownWindow(HWND window, LPARAM seen)
{
    ShownWindowsSeen& note = *reinterpret_cast<ShownWindowsSeen*>(seen);
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (IsWindowVisible(window) && std::string(caption) != note.exceptCaption)
        note.windows.insert(window);
    return TRUE;
}

} // namespace

// Covers the calling thread's windows, so it must run on the thread that made them.
std::set<HWND> ShownThreadWindows(const char* exceptCaption)
{
    ShownWindowsSeen seen{exceptCaption, {}};
    EnumThreadWindows(GetCurrentThreadId(), NoteShownWindow, reinterpret_cast<LPARAM>(&seen));
    return seen.windows;
}

// GW_HWNDPREV climbs the z-order, so the nearest window comes first and the topmost last. Windows
// of other threads may lie between and are skipped.
std::vector<HWND> ShownThreadWindowsAbove(HWND window)
{
    std::vector<HWND> above;
    for (HWND w = GetWindow(window, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId())
            above.push_back(w);
    return above;
}

namespace {

int g_boxesAskedUnderTheTestBox = 0;

} // namespace

// Really shows the box with the test's own caption; any other is counted and answered with OK at
// once, so it does not wait for a user. `caption` must not be null.
int RealTestBoxOnly(HWND owner, const char* text, const char* caption, UINT type)
{
    if (std::string(caption) != kModalTestBoxCaption) {
        ++g_boxesAskedUnderTheTestBox;
        return IDOK;
    }
    return MessageBoxA(owner, text, caption, type | MB_APPLMODAL);
}

// Reading sets the count back to 0, so each call tells what was asked since the one before.
int TakeBoxesAskedUnderTheTestBox()
{
    const int asked = g_boxesAskedUnderTheTestBox;
    g_boxesAskedUnderTheTestBox = 0;
    return asked;
}

// Works depth first, since only an empty folder can be removed. Single deletions are not checked:
// a file that stays keeps its folder in place, which shows in the final result. A folder that did
// not exist counts as removed.
bool RemoveFolderTree(const std::string& path)
{
    const std::wstring folder = WideOfUtf8(path);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring entry = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(Utf8OfWide(entry));
            } else {
                // DeleteFileW refuses a read-only file, so its attributes are reset first.
                SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(entry.c_str());
            }
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        FindClose(search);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    return RemoveDirectoryW(folder.c_str()) || GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES;
}
