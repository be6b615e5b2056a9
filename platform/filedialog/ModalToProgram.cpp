// Boxes and file dialogs modal to the whole program.
#include "ModalToProgram.h"

OtherWindowsDisabled::OtherWindowsDisabled(HWND keep) : keep_(keep)
{
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

OtherWindowsDisabled::~OtherWindowsDisabled()
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

BOOL CALLBACK OtherWindowsDisabled::Collect(HWND window, LPARAM self)
{
    auto* me = reinterpret_cast<OtherWindowsDisabled*>(self);
    // Read from the style alone: a top-level window is shown and enabled by its own bits.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    if (window != me->keep_ && (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
        me->disabled_.push_back(window);
    return TRUE;
}

namespace {

// A box kept until the file dialog closes, under its caption and text.
struct KeptBox {
    std::string key;
    std::function<void()> show;
};

// The file dialog up now (one at a time: it is modal): its owner, the thread's hooks on activation
// and on the messages it takes, the program's windows disabled because they opened behind it, and
// the boxes asked for behind it.
struct OpenFileDialog {
    int depth = 0;
    HWND owner = nullptr;
    HHOOK hook = nullptr;
    HHOOK commandHook = nullptr;
    std::vector<HWND> disabledLater;
    std::vector<KeptBox> keptBoxes;
};
OpenFileDialog g_fileDialog;

// How many message boxes are up (a box may ask for another over it).
int g_boxesUp = 0;

// A window of the program itself, made with its module: not one of the system's libraries.
bool ProgramWindow(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == GetModuleHandleA(nullptr);
}

// A window of the program about to be activated behind the file dialog is disabled and left
// inactive (the dialog, or a box over it, keeps the activation and the keys); the owner once the
// dialog has enabled it again as it closes is activated as usual.
LRESULT CALLBACK RefuseActivationBehindDialog(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        const bool ownerLetGo = window == g_fileDialog.owner && IsWindowEnabled(window);
        if (ProgramWindow(window) && !ownerLetGo) {
            if (IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                g_fileDialog.disabledLater.push_back(window);
            }
            return 1;
        }
    }
    return CallNextHookEx(g_fileDialog.hook, code, wParam, lParam);
}

// A command posted to a window of the program while the file dialog is up becomes WM_NULL before
// the dialog's loop dispatches it: it reaches no window. The dialog's own messages pass.
LRESULT CALLBACK DropPostedCommands(int code, WPARAM removal, LPARAM lParam)
{
    if (code == HC_ACTION) {
        MSG* posted = reinterpret_cast<MSG*>(lParam);
        if (posted->hwnd && CommandRefusedBehindFileDialog(posted->message, posted->wParam) && ProgramWindow(posted->hwnd))
            posted->message = WM_NULL;
    }
    return CallNextHookEx(g_fileDialog.commandHook, code, removal, lParam);
}

} // namespace

FileDialogUpScope::FileDialogUpScope(HWND owner)
{
    if (g_fileDialog.depth++ > 0)
        return;
    g_fileDialog.owner = owner;
    g_fileDialog.hook = SetWindowsHookExA(WH_CBT, RefuseActivationBehindDialog, nullptr, GetCurrentThreadId());
    g_fileDialog.commandHook = SetWindowsHookExA(WH_GETMESSAGE, DropPostedCommands, nullptr, GetCurrentThreadId());
}

FileDialogUpScope::~FileDialogUpScope()
{
    if (--g_fileDialog.depth > 0)
        return;
    if (g_fileDialog.hook)
        UnhookWindowsHookEx(g_fileDialog.hook);
    if (g_fileDialog.commandHook)
        UnhookWindowsHookEx(g_fileDialog.commandHook);
    for (HWND window : g_fileDialog.disabledLater)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    const std::vector<KeptBox> boxes = std::move(g_fileDialog.keptBoxes);
    g_fileDialog = OpenFileDialog();
    // The boxes asked for behind the dialog, now that it has closed, in the order they were asked.
    for (const KeptBox& box : boxes)
        box.show();
}

bool FileDialogIsUp() { return g_fileDialog.depth > 0; }

BoxUpScope::BoxUpScope() { ++g_boxesUp; }

BoxUpScope::~BoxUpScope() { --g_boxesUp; }

bool FileDialogMayOpen() { return !FileDialogIsUp() && g_boxesUp == 0; }

bool CommandRefusedBehindFileDialog(UINT message, WPARAM wParam)
{
    if (!FileDialogIsUp())
        return false;
    if (message == WM_SYSCOMMAND)
        return (wParam & 0xFFF0) == SC_CLOSE;
    return message == WM_COMMAND || message == WM_CLOSE || message == BM_CLICK;
}

bool BoxWaitsForFileDialog(const std::string& key, std::function<void()> show)
{
    if (!FileDialogIsUp())
        return false;
    for (const KeptBox& box : g_fileDialog.keptBoxes)
        if (box.key == key)
            return true;
    g_fileDialog.keptBoxes.push_back({key, std::move(show)});
    return true;
}

HWND ModalOwner(HWND window, HWND fallback)
{
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root && IsWindowVisible(root))
        return root;
    HWND rootOwner = root ? GetAncestor(root, GA_ROOTOWNER) : nullptr;
    if (rootOwner && rootOwner != root && IsWindowVisible(rootOwner))
        return rootOwner;
    return fallback ? fallback : root;
}
