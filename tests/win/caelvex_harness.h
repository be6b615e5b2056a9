#pragma once
// Windows-side test harness of Caelvex: starts the program's main window as WinMain does (with a
// fixed "today" and message boxes recorded instead of shown), pumps its messages, and reads the
// dialogs' controls back.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "LoadedMinorPlanet.h"
#include "MoonPages.h"
#include "ObserverLocation.h"
#include "OrreryView.h"
#include "SimulationClock.h"
#include "SkyViewState.h"
#include "TextEditorState.h"
#include "UtcClock.h"
#include "WindowHandles.h"
#include "window_pixels.h"
#include "../common/CeresElementsText.h"

namespace harness {

// The instant the program takes for "now" in the tests.
extern const Instant kToday;

// The registry key (below HKEY_CURRENT_USER) of the settings the program keeps during the tests,
// in place of the user's; deleted before the program starts and before every test.
inline constexpr char kTestSettingsKey[] = "Software\\Caelvex Windows-side tests";

struct RecordedBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
    bool waitCursor; // the wait cursor was shown when the box was asked for
};

// Starts Caelvex once per process and returns its main window; its first message is a key.
HWND MainWindow();

// The records as start-up left them (taken once the start-up dialogs were made).
struct StartRecords {
    ObserverPlace observer;
    OrreryView orrery;
    ClockRate clockRate;
    SkyViewState sky;
    LoadedMinorPlanet minorPlanet;
    TextEditorState textEditor;
    std::string textEditorCaption;
    MoonPagesState moonPages; // the months the Moon's view dialogs remember
};
const StartRecords& RecordsAtStart();

// Brings a started program back to the state every test starts from, whatever the tests before
// it did: no window shown but the main window, today's date simulated as start-up takes it (with
// the planets' elements of 0 h UT) and none pending, no minor planet, the observer (and "Set
// Location"'s fields), the orrery view, the Sky View, the Text Editor's files and font and the
// months the Moon's view dialogs remember as start-up left them, no message box recorded. Called
// before each test (caelvex_reset_between_tests.cpp).
void ResetProgramState();
bool ProgramStarted();

// What StartCaelvex had done when it returned, before any message was handled.
struct StateAtStart {
    bool windowVisible;
    bool dialogsPending;
    bool firstDialogCreated;
    int dialogsMade;  // dialogs of the rows of DialogTable.h whose window exists, every handle read
    bool dialogsPendingAfterAKey; // a key before any command: the creation is not forced
    ClientPixels firstView;  // the main window's client area as it then stood
    RECT frame;              // and its rectangle on the screen
};
StateAtStart StartState();

// With CAELVEX_SCREENSHOT_DIR set, the captured pixels are saved there as NAME.bmp (for looking at
// them; nothing is checked).
void SaveClientShot(const ClientPixels& shot, const char* name);

// Dispatches the program's messages (as its message loop does) for about the given time: what is
// posted and the repaints it leads to. A test that waits for something to happen (a timer's tick,
// another thread or process) waits for the event itself, with PumpUntil or PumpTicks.
void Pump(int milliseconds);

// Dispatches the program's messages until `event` holds: true. When it never does (the hang guard
// of event_waits.h passed), false, after a test failure saying that `what` never came.
bool PumpUntil(const std::function<bool()>& event, const char* what);

// Dispatches the program's messages until the main window's animation timer has ticked `ticks`
// more times (each tick handled), then what the ticks posted.
void PumpTicks(int ticks);

// Message boxes shown since the last call (then forgotten).
std::vector<RecordedBox> TakeMessageBoxes();
// Message boxes are recorded again (after a test put a sink of its own in their place).
void RecordMessageBoxes();

// A control's text, a combo box's entries and a list's lines, read in wide characters, as UTF-8.
std::string ControlText(HWND dialog, int id);
std::vector<std::string> ComboEntries(HWND dialog, int id);
int ComboSelection(HWND dialog, int id);
std::vector<std::string> ListLines(HWND dialog, int id);
// A window's text as its wide characters (GetWindowTextW), each as UTF-16 code units: what Windows
// holds, whatever the system's ANSI code page.
std::u16string WideText(HWND window);
bool IsChecked(HWND dialog, int id);
std::string MenuCaption(HWND window, UINT id);
bool MenuChecked(HWND window, UINT id);
bool MenuEnabled(HWND window, UINT id);

// Clicks control controlId of dialog as a user would: BM_CLICK, so a check box or radio button
// changes its check first (hidden dialogs and controls included). A control of no size never
// sees the mouse release inside itself, so it notifies its dialog the way a click would, when it
// is enabled. Returns the control; nullptr, doing nothing, when the dialog has no such control.
HWND ClickControl(HWND dialog, int controlId);

// The Solar Eclipse Path dialog shown with the path of the total eclipse of 2017 August 21, 18:25
// UT drawn on its map (its fields filled, the map drawn as its Go does). Returns the dialog.
HWND ShowEclipsePathOf2017August21();

// Types a key on the real keyboard (Wine delivers it to the window with the focus, or to the
// active window when none has it) and lets the program's message loop handle it.
void TypeKey(WORD key);

// Selects tab `index` of the tables window open last as a click on the tab does: the selection
// changes, the window is notified.
void SelectTablesTab(int index);

// Brings the control's top-level window to the front and clicks the middle of the control with
// the real mouse.
void ClickWithMouse(HWND control);

// The dialog of row `row` of the program's table of dialogs (DialogTable.h), made when it is not
// yet: a start-up dialog by MakeDialog, another by its menu command and hidden again. Null when it
// cannot be made.
HWND MadeDialogOfRow(std::size_t row);

// The control's rectangle lies within the client area of its dialog (and of every window above
// the dialog up to the top-level window), with a size of at least a few pixels.
bool InsideItsDialog(HWND control);

} // namespace harness

// The elements file of 1 Ceres as Quarnis saves it, byte for byte (the Minor Planet Center's values).
inline constexpr const auto& kCeres = kCeresElementsText;
