#pragma once
// Windows-side tests of copying a table list: the keys and mouse of a user sent to a list through
// the system's input (SendInput), and the clipboard read back. `pump` dispatches the program's
// messages for some milliseconds, as its message loop does.
#include <windows.h>

#include <string>
#include <vector>

namespace table_copy {

using PumpMessages = void (*)(int milliseconds);

// Brings the control's window to the front, gives the control the focus and types Ctrl+C.
void PressCtrlC(HWND control, PumpMessages pump);
// Opens the control's context menu with the right mouse button (over a list box's line when one
// is given, else over the control's middle) or from the keyboard (Shift+F10, or the menu key),
// and chooses "Copy" with its access key (or the item of `accessKey`). Returns whether the menu
// showed.
enum class MenuFrom { Mouse, Keyboard, MenuKey };
bool CopyFromContextMenu(HWND control, MenuFrom from, PumpMessages pump, int line = -1, WORD accessKey = 'C');
// A menu's items as "text", a grayed one as "text (grayed)", a separator as "-".
std::vector<std::wstring> MenuItems(HMENU menu);
// Types a character key into the control (which must have the focus).
void TypeKey(WORD key, PumpMessages pump);

// The clipboard's Unicode text ("" when it holds none); emptying it.
std::wstring ClipboardText();
void EmptyTheClipboard();

// A list box's lines as it shows them, in Unicode.
std::vector<std::wstring> ListLinesShown(HWND list);
// The lines up to and including the first rule ("=" or "-" only) when a line follows it.
std::size_t HeadingOf(const std::vector<std::wstring>& lines);
// Lines joined, each followed by CR LF.
std::wstring Joined(const std::vector<std::wstring>& lines);

} // namespace table_copy
