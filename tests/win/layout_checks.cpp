/*
 * Reads live windows through Win32 calls and turns layout faults into text a test can print, with
 * an empty string or list meaning nothing was found. Text checks measure a control's caption with
 * its own font and compare that with the room its class and style leave. Placement checks start
 * from the visible direct children, map each to its parent's client coordinates, then compare
 * boxes with one another or with the area that shows. Nothing is kept between calls, so each
 * result describes the window at that moment.
 */
#include "layout_checks.h"

#include <commctrl.h>

namespace layout_checks {

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    char text[512] = "";
    // Text beyond 511 characters is cut here, so ClippedText measures only that first part.
    GetWindowTextA(window, text, sizeof text);
    return text;
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    // cbSize must be set before this call, or it fails and the work area stays all zero. The
    // nearest-monitor flag gives a screen even for a window lying off all of them.
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool Inside(const RECT& box, const RECT& area)
{
    // Shared edges count as inside: a box ending at 800 fits an area ending at 800.
    return box.left >= area.left && box.top >= area.top && box.right <= area.right && box.bottom <= area.bottom;
}

// A box with left 10, top 20, right 110, bottom 45 gives "10,20 100x25".
std::string Describe(const RECT& box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.right - box.left) +
           "x" + std::to_string(box.bottom - box.top);
}

namespace {

// The size the control's text needs, measured with its own font: as DrawText lays it out in the
// control's width (wrapped where the control wraps).
SIZE NeededSize(HWND control, const std::string& text, UINT format, int width)
{
    HDC dc = GetDC(control);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    // A null font means the control uses the system font, which a fresh device context already has
    // selected.
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT box = {0, 0, width, 0};
    // DT_CALCRECT draws nothing and only resizes the box. Wrapped text grows downwards, and widens
    // the box only when a single word is too long; single-line text sets the right edge to its
    // full width.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_CALCRECT);
    // The font belongs to the control, so it is deselected before the release and not deleted.
    if (old)
        SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {box.right, box.bottom};
}

} // namespace

std::string ClippedText(HWND control)
{
    const std::string text = TextOf(control);
    // The style bit is the control's own, so a control in a window that is still hidden is
    // measured too.
    if (text.empty() || !(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE))
        return "";
    RECT client;
    GetClientRect(control, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return ""; // a control of no size holds a value the user never sees
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const std::string kind = ClassOf(control);
    // Without SS_NOPREFIX an ampersand marks the underlined letter and takes no width, so "&Name"
    // measures as "Name".
    const UINT prefix = kind == "Static" && (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    SIZE needed = {0, 0}, room = {client.right, client.bottom};
    if (kind == "Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)
            needed = NeededSize(control, text, DT_WORDBREAK | DT_EXPANDTABS | prefix, client.right);
        else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
            needed = NeededSize(control, text, DT_SINGLELINE | DT_EXPANDTABS | prefix, client.right);
        else
            return "";
    } else if (kind == "Button") {
        const LONG type = style & BS_TYPEMASK;
        const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            // With an edge metric of 2, edge is 4, and a 75x23 button leaves 67x15 for its text.
            const int edge = 2 * GetSystemMetrics(SM_CXEDGE);
            room = {client.right - 2 * edge, client.bottom - 2 * edge};
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                   type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
            // The box takes the height of a menu check mark and a small gap.
            room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + 2;
        } else if (type == BS_GROUPBOX) {
            room.cy = client.bottom; // the text sits on the frame's top edge
        } else {
            return "";
        }
        needed = NeededSize(control, text, lines, room.cx);
    } else {
        return "";
    }
    if (needed.cx <= room.cx && needed.cy <= room.cy)
        return "";
    return "\"" + text + "\" needs " + std::to_string(needed.cx) + "x" + std::to_string(needed.cy) + ", has " +
           std::to_string(room.cx) + "x" + std::to_string(room.cy);
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::vector<HWND> SeenControls(HWND window)
{
    std::vector<HWND> seen;
    // Walks direct children only, from the top of the z-order down; controls nested deeper need
    // their own call.
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        RECT box;
        GetWindowRect(control, &box);
        if ((GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) && box.right - box.left >= 2 && box.bottom - box.top >= 2)
            seen.push_back(control);
    }
    return seen;
}

RECT PlaceInParent(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    // The rectangle is passed as two points, its top-left and bottom-right corners, from screen to
    // parent coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

namespace {

// A control that frames others: a group box, or a static that shows a frame or a picture.
bool FramesOthers(HWND control)
{
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const std::string kind = ClassOf(control);
    if (kind == "Button")
        return (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (kind != "Static")
        return false;
    const LONG type = style & SS_TYPEMASK;
    return type == SS_BITMAP || type == SS_ETCHEDFRAME || type == SS_BLACKFRAME || type == SS_GRAYFRAME ||
           type == SS_WHITEFRAME || type == SS_ENHMETAFILE;
}

bool Within(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Named(HWND control)
{
    return std::to_string(GetDlgCtrlID(control)) + " (" + ClassOf(control) + " \"" + TextOf(control) + "\")";
}

} // namespace

std::vector<std::string> OverlappingControls(HWND window)
{
    const std::vector<HWND> controls = SeenControls(window);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const RECT a = PlaceInParent(controls[i]), b = PlaceInParent(controls[j]);
            RECT common;
            // Boxes spanning 0 to 101 and 100 to 200 share one pixel and pass; were the first to
            // end at 102, the pair would be reported.
            if (!IntersectRect(&common, &a, &b) || common.right - common.left <= 1 || common.bottom - common.top <= 1)
                continue;
            // A control sticking partly out of its frame is still reported, whichever of the two
            // comes first in the list.
            if ((FramesOthers(controls[i]) && Within(b, a)) || (FramesOthers(controls[j]) && Within(a, b)))
                continue;
            found.push_back(Named(controls[i]) + " over " + Named(controls[j]) + ": " + Describe(a) + ", " + Describe(b));
        }
    return found;
}

RECT TabDisplayArea(HWND tabControl)
{
    RECT area;
    GetClientRect(tabControl, &area);
    SendMessageA(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

std::vector<std::string> ControlsOutsideClientArea(HWND window, const std::function<bool(HWND)>& keptOutside)
{
    RECT area;
    GetClientRect(window, &area);
    HWND parent = GetParent(window);
    // GetParent returns the owner for a top-level popup, so WS_CHILD is tested to be sure this is
    // a real parent.
    if (parent && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && ClassOf(parent) == "SysTabControl32") {
        // A page shows only what lies within its tab control's display area.
        RECT display = TabDisplayArea(parent);
        // The display area comes in the tab control's coordinates, while the boxes below are in
        // the page's, so it is mapped before the two are intersected.
        MapWindowPoints(parent, window, reinterpret_cast<POINT*>(&display), 2);
        IntersectRect(&area, &area, &display);
    }
    std::vector<std::string> found;
    for (HWND control : SeenControls(window)) {
        const RECT box = PlaceInParent(control);
        // keptOutside is asked only about controls already found outside, and must hold a callable
        // by then: an empty std::function throws.
        if (!Inside(box, area) && !keptOutside(control))
            found.push_back(Named(control) + ": " + Describe(box) + " outside " + Describe(area));
    }
    return found;
}

} // namespace layout_checks
