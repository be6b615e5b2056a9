#pragma once
// Laying out a tables window's tab control and the page in it, for the program and for the
// bench's bare copy of its windows (which must be laid out alike to be a floor): places in a
// parent's client area, sizes in a dialog's units, and a page whose list takes the room it has.
// Units: pixels of the parent's client area; dialog units where named. No failure: a missing
// child is left alone.
// Source: the Win32 dialog units (MapDialogRect) and window placement.
#include <windows.h>

// A child's rectangle in its parent's client area (empty for no window).
RECT PlaceInParent(HWND child);

// A number of dialog units of the dialog across (x) and down (y), in pixels.
SIZE DialogUnits(HWND dialog, int x, int y);

// Puts a child window at a rectangle of its parent's client area, unless it is there already
// (under Wine each move is a server call even when nothing changes).
void PlaceChildAt(HWND child, const RECT& place);

// The place of a host's tab control in the host's client area: across it and down to above the
// host's button okId, within a margin of 4 dialog units (so at every scale the tabs end above it).
RECT TabControlPlace(HWND host, int okId);

// The page's list (its one list box) takes the room the page has: its foot and right edge 8
// dialog units from the page's, and the controls below it (within its width) move down with its
// foot. The templates lay the pages out for the least room a host gives; the host gives more.
void FillPageWithList(HWND page);
