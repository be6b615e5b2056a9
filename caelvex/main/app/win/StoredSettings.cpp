#include "StoredSettings.h"

#include "MinorPlanetFileMenu.h"
#include "ObserverLocation.h"
#include "Scene.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

namespace {

// The observer's place is one value (StoredPlaceText): written at once, it is the place of the
// last save or of the one before, never parts of both. Earlier versions kept its six texts in six
// values, which a program ended between two writes left from two places; they are no longer read,
// and removed once the one value is written.
const char kPlaceValue[] = "Place";
const char* const kEarlierPlaceValues[] = {"PlaceName", "Latitude", "LatitudeSide", "Longitude", "LongitudeSide",
                                           "TimeZone"};
const char kOpenFolderValue[] = "OpenFolder";
const char kMainWindowValue[] = "MainWindow";

ScreenBox BoxOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The window's rectangle when it is neither minimized nor maximized, in screen pixels. The normal
// place of a minimized or maximized window is kept in workspace pixels, which start at its
// monitor's work area rather than at the monitor.
RECT NormalRectangle(HWND window)
{
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    RECT rect = {};
    if (!IsIconic(window) && !IsZoomed(window)) {
        GetWindowRect(window, &rect);
        return rect;
    }
    GetWindowPlacement(window, &placement);
    rect = placement.rcNormalPosition;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor))
        OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    return rect;
}

} // namespace

bool ReadStoredPlace(ObserverPlace* place)
{
    std::string text;
    return ReadSettingText(kPlaceValue, &text) && PlaceFromStoredText(text, place);
}

std::string ReadStoredOpenFolder()
{
    std::string folder;
    return ReadSettingText(kOpenFolderValue, &folder) ? folder : std::string();
}

bool PlaceMainWindowAsStored(HWND window, bool* maximized)
{
    std::string text;
    StoredWindowPlace stored = {};
    if (!ReadSettingText(kMainWindowValue, &text) || !WindowPlaceFromStoredText(text, &stored))
        return false;
    const RECT rect = {stored.box.left, stored.box.top, stored.box.right, stored.box.bottom};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        return false;
    const ScreenBox box = MainWindowOnScreen(stored.box, BoxOf(monitor.rcWork));
    SetWindowPos(window, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    *maximized = stored.maximized;
    return true;
}

void SaveSettings(HWND window)
{
    const std::string place = StoredPlaceText(Observer());
    ObserverPlace checked;
    if (PlaceFromStoredText(place, &checked) && WriteSettingText(kPlaceValue, place))
        for (const char* earlier : kEarlierPlaceValues)
            DeleteSettingValue(earlier);
    const std::string openFolder = OpenFileFolderOfRecord();
    if (!openFolder.empty())
        WriteSettingText(kOpenFolderValue, openFolder);
    if (!window || !IsWindow(window))
        return;
    const StoredWindowPlace stored = {BoxOf(NormalRectangle(window)), IsZoomed(window) != FALSE};
    WriteSettingText(kMainWindowValue, StoredWindowPlaceText(stored));
}
