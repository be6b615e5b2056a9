#include "test_files.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>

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

namespace {

struct Typist {
    std::string caption;
    std::string name;
    LongNameTyping* seen;
};

// A visible top-level dialog of this process: with `caption` and a file name field (a file dialog),
// or owned by `owner` (a box over it).
HWND OwnDialog(const char* caption, HWND owner)
{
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

DWORD WINAPI TypeLongName(void* parameter)
{
    const std::unique_ptr<Typist> owned(static_cast<Typist*>(parameter));
    Typist* typist = owned.get();
    HWND dialog = nullptr;
    for (int wait = 0; wait < 200 && !dialog; ++wait) {
        dialog = OwnDialog(typist->caption.c_str(), nullptr);
        if (!dialog)
            Sleep(50);
    }
    if (!dialog)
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
    SendMessageTimeoutA(edit, EM_SETSEL, 0, -1, SMTO_NORMAL, 5000, &result);
    for (char c : typist->name)
        SendMessageTimeoutA(edit, WM_CHAR, static_cast<unsigned char>(c), 0, SMTO_NORMAL, 5000, &result);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(edit, WM_KEYUP, VK_RETURN, 0);
    for (int wait = 0; wait < 200; ++wait) {
        Sleep(50);
        HWND box = OwnDialog(nullptr, dialog);
        if (box) {
            char caption[256] = {};
            GetWindowTextA(box, caption, sizeof caption);
            typist->seen->boxCaption = caption;
            typist->seen->boxText = BoxText(box);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            Sleep(500);
            break;
        }
        if (!IsWindow(dialog))
            return 0;
    }
    typist->seen->dialogStayed = IsWindow(dialog) && IsWindowVisible(dialog);
    if (IsWindow(dialog))
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

struct Prober {
    std::string caption;
    FileDialogProbe* probe;
    HWND dialog;
    std::vector<std::string>* enabled; // where the shown windows found enabled go
};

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

DWORD WINAPI ProbeFileDialog(void* parameter)
{
    const std::unique_ptr<Prober> owned(static_cast<Prober*>(parameter));
    Prober* prober = owned.get();
    FileDialogProbe* probe = prober->probe;
    for (int wait = 0; wait < 600 && !prober->dialog; ++wait) { // 30 s: Wine's first dialog is slow under load
        prober->dialog = OwnDialog(prober->caption.c_str(), nullptr);
        if (!prober->dialog)
            Sleep(50);
    }
    if (!prober->dialog)
        return 0;
    probe->sawDialog = true;
    Sleep(300);
    probe->owner = GetWindow(prober->dialog, GW_OWNER);
    probe->mainEnabled = false;
    const DWORD thread = GetWindowThreadProcessId(probe->mainWindow, nullptr);
    prober->enabled = &probe->enabledWindows;
    EnumThreadWindows(thread, NoteEnabledWindow, reinterpret_cast<LPARAM>(prober));
    for (UINT command : probe->menuCommands)
        PostMessageA(probe->mainWindow, WM_COMMAND, command, 0);
    for (const PostedMessage& message : probe->posted)
        PostMessageA(message.window, message.message, message.wParam, message.lParam);
    for (const PostedMessage& message : probe->sent) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(message.window, message.message, message.wParam, message.lParam, SMTO_NORMAL, 5000, &result);
    }
    Sleep(800);
    prober->enabled = &probe->enabledLater;
    EnumThreadWindows(thread, NoteEnabledWindow, reinterpret_cast<LPARAM>(prober));
    GUITHREADINFO active = {};
    active.cbSize = sizeof active;
    probe->dialogActiveLater = IsWindowEnabled(prober->dialog) && GetGUIThreadInfo(thread, &active) &&
                               active.hwndActive == prober->dialog;
    PostMessageA(prober->dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

} // namespace

HANDLE StartProbingFileDialog(const char* dialogCaption, FileDialogProbe& probe)
{
    auto* prober = new Prober{dialogCaption, &probe, nullptr, nullptr};
    return CreateThread(nullptr, 0, ProbeFileDialog, prober, 0, nullptr);
}

HANDLE StartTypingLongName(const char* dialogCaption, const std::string& name, LongNameTyping& seen)
{
    auto* typist = new Typist{dialogCaption, name, &seen};
    return CreateThread(nullptr, 0, TypeLongName, typist, 0, nullptr);
}

namespace {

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

void FinishTyping(HANDLE typist)
{
    if (!typist)
        return;
    WaitForSingleObject(typist, 30000);
    CloseHandle(typist);
}
