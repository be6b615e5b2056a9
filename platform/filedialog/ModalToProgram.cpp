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
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if (window != me->keep_ && (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
        me->disabled_.push_back(window);
    return TRUE;
}

namespace {

// A box kept until what is up now closes, under its caption and text.
struct KeptBox {
    std::string key;
    std::function<void()> show;
};

// The file dialogs and boxes up now (a box may be asked for over another by the program's own
// work, a test's sink for one): the owner of each, the innermost last, the thread's hooks on
// activation and on the messages it takes, the program's windows disabled because they opened
// behind, and the boxes asked for meanwhile.
struct ModalsUp {
    std::vector<HWND> owners;
    HHOOK hook = nullptr;
    HHOOK commandHook = nullptr;
    std::vector<HWND> disabledLater;
    std::vector<KeptBox> keptBoxes;
};
ModalsUp g_modals;

// A window of the program itself, made with its module: not one of the system's libraries (a
// message box is made with none, a file dialog with comdlg32's).
bool ProgramWindow(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == GetModuleHandleW(nullptr);
}

// A window of the program about to be activated behind the file dialog or box is disabled and left
// inactive (the dialog or box keeps the activation and the keys); the innermost owner, once the
// dialog or box has enabled it again as it closes, is activated as usual.
LRESULT CALLBACK RefuseActivationBehindModal(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        const bool ownerLetGo = window == g_modals.owners.back() && IsWindowEnabled(window);
        if (ProgramWindow(window) && !ownerLetGo) {
            if (IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                g_modals.disabledLater.push_back(window);
            }
            return 1;
        }
    }
    return CallNextHookEx(g_modals.hook, code, wParam, lParam);
}

// A command posted to a window of the program while a file dialog or box is up becomes WM_NULL
// before the dialog's or box's loop dispatches it: it reaches no window. Their own messages pass.
LRESULT CALLBACK DropPostedCommands(int code, WPARAM removal, LPARAM lParam)
{
    if (code == HC_ACTION) {
        MSG* posted = reinterpret_cast<MSG*>(lParam);
        if (posted->hwnd && CommandRefusedWhileModalUp(posted->message, posted->wParam) && ProgramWindow(posted->hwnd))
            posted->message = WM_NULL;
    }
    return CallNextHookEx(g_modals.commandHook, code, removal, lParam);
}

} // namespace

ModalUpScope::ModalUpScope(HWND owner) : others_(owner)
{
    g_modals.owners.push_back(owner);
    if (g_modals.owners.size() > 1)
        return;
    g_modals.hook = SetWindowsHookExW(WH_CBT, RefuseActivationBehindModal, nullptr, GetCurrentThreadId());
    g_modals.commandHook = SetWindowsHookExW(WH_GETMESSAGE, DropPostedCommands, nullptr, GetCurrentThreadId());
}

ModalUpScope::~ModalUpScope()
{
    g_modals.owners.pop_back();
    if (!g_modals.owners.empty())
        return;
    if (g_modals.hook)
        UnhookWindowsHookEx(g_modals.hook);
    if (g_modals.commandHook)
        UnhookWindowsHookEx(g_modals.commandHook);
    for (HWND window : g_modals.disabledLater)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    const std::vector<KeptBox> boxes = std::move(g_modals.keptBoxes);
    g_modals = ModalsUp();
    // The boxes asked for meanwhile, now that it has closed, in the order they were asked.
    for (const KeptBox& box : boxes)
        box.show();
}

bool ModalIsUp() { return !g_modals.owners.empty(); }

bool FileDialogMayOpen() { return !ModalIsUp(); }

bool CommandRefusedWhileModalUp(UINT message, WPARAM wParam)
{
    if (!ModalIsUp())
        return false;
    if (message == WM_SYSCOMMAND)
        return (wParam & 0xFFF0) == SC_CLOSE;
    return message == WM_COMMAND || message == WM_CLOSE || message == BM_CLICK;
}

bool BoxWaitsWhileModalUp(const std::string& key, std::function<void()> show)
{
    if (!ModalIsUp())
        return false;
    for (const KeptBox& box : g_modals.keptBoxes)
        if (box.key == key)
            return true;
    g_modals.keptBoxes.push_back({key, std::move(show)});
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
