#pragma once
// The Sun, Moon and Planet Tables tab windows. A Tables menu item opens the set's tables in its
// host and shows the host, as the host's hidden tab button does (TablesWindowCommands): the host's tab
// control and its pages' places in it are made with them in the idle time after start-up (at the
// first opening when a command comes first); the builder below selects the first tab again at
// the later openings, moves the data page into it and fills it. Each set has one host,
// hidden between openings. Selecting another tab pages that page in the same way and runs its
// initialiser (PageInitialisers.h).
#include <windows.h>

#include <commctrl.h>

#include "DialogCommandHandler.h"
#include "WindowHandles.h"

// Places a set's host for an opening, before it is built and shown (OpenSunTables...): a host opened
// before is centred on the screen; the first opening shows it where its template puts it.
void PlaceTablesHost(HWND host);

// A set's host (hSunTab, hMoonTab or hPlanetTab) and its data page, each made now when the idle
// time has not made it yet, before the host is shown: placed into a shown host's tab control, the
// page redrew the host under Wine (15-20 ms more at a first opening). Returns the host.
HWND MakeTablesHost(WindowField host);

// The tab control a page of the tables windows is made in: that of its host once the host is
// made; null for a dialog that is no page, or while its host is not made.
HWND TablesWindowOfPage(WindowField page);
// Whether page is the data page of the tables window whose host is held in host.
bool IsDataPageOfTablesWindow(WindowField page, WindowField host);

// A dialog just made, made ready for its tables window while the program is idle: a set's host
// gets its tab control (across the host above its OK), and a page is moved into its host's tab
// control's display area (below the tabs), hidden, its list taking the room there, as its first
// showing there would move it. Nothing for any other dialog.
void PrepareTablesWindowPart(HWND dialog);

// Loads, once in the process, the visual style's pictures of the tabs and the pane (loaded at their
// first drawing otherwise: the first pane at 192 DPI took 18 ms more, in the first tables window's
// paint): the first tables host's tab control made prints itself into a bitmap of one pixel, which
// costs next to nothing to draw. Nothing while no host has its tab control, or once done.
void ReadyTabPictures();

// Registers the common-control classes given (ICC_TAB_CLASSES = 8 for the tab control).
void StartCommonControls(unsigned long classes);

// Frees an image list of the common controls (none when they were never started).
void DestroyImageList(HIMAGELIST images);

// Inserts a tab with the text at the position (a position beyond the last tab appends); the
// image argument is not used. Returns the new tab's index, or -1.
int InsertItem(HWND tab, const char* text, int position, int image, unsigned mask);

// Build the tab window of their table inside window; return 0.
LRESULT OnCreateSunTabs(HWND window, LPCREATESTRUCT unused);
LRESULT OnCreateMoonTabs(HWND window, LPCREATESTRUCT unused);
LRESULT OnCreatePlanetTabs(HWND window, LPCREATESTRUCT unused);

// (OnDestroy, which posts the quit message with code 0, belongs to the main window.)

// A tables window laid out again after its scale changed (the host re-fitted at the new DPI): its
// tab control across the host and above its OK, each page made so far in the tab control's
// display area, its list taking the room. Nothing for a window that is no tables window's host.
void LayOutTablesWindow(HWND host);

// WM_NOTIFY of a host: on TCN_SELCHANGE from the current tab control, pages to the selected tab of the active
// set. True when the notification was the tab control's selection change.
bool PageToSelectedTab(const NMHDR* notification);

// The host "OK" (657 Sun, 658 Moon, 659 Planet): closes the tab window and takes the simulation
// date from "Position Planets at a Date".
void CloseTabWindow(HWND host, int okId);

// A page's own "OK" or "Cancel" (id 1 or 2: Enter without a default button, Escape, or the
// buttons' mnemonics typed on the page) while it is inside the shown tables window closes that
// window as its visible "OK" does, instead of hiding the page inside it. False, doing nothing,
// for any other dialog.
bool CloseTablesWindowOfPage(HWND page);

// Escape typed in the shown tables window outside its page (on the tabs) closes it as its visible
// "OK" does. False, doing nothing, for any other window.
bool CloseShownTablesWindow(HWND host);

// The tables window of the Sun (Moon, planets) built in its host, with its tab flag set, and the
// host shown once its data page is filled; the Moon's is built in the Moon's host.
void OpenSunTables(HWND host);
void OpenMoonTables(HWND host);
void OpenPlanetTables(HWND host);

// The commands of the hosts' hidden tab buttons ("Sun Tabs", "Moon Tabs", "Planet Tabs": build the
// tables window) and of their "OK" (close it; the Moon host's "OK" id is also the Quarterly Phases
// page's "OK"). DlgProc finds this handler by the control.
INT_PTR TablesWindowCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
