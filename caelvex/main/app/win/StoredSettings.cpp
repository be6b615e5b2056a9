#include "StoredSettings.h"

#include "ObserverLocation.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

namespace {

// The registry value of each text of the place: the texts the location dialogs show it with.
struct PlaceValue {
    const char* name;
    std::string LocationTexts::*text;
};
const PlaceValue kPlaceValues[] = {
    {"PlaceName", &LocationTexts::name},          {"Latitude", &LocationTexts::latitude},
    {"LatitudeSide", &LocationTexts::northSouth}, {"Longitude", &LocationTexts::longitude},
    {"LongitudeSide", &LocationTexts::eastWest},  {"TimeZone", &LocationTexts::timeZone},
};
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
    if (GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor))
        OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    return rect;
}

} // namespace

bool ReadStoredPlace(ObserverPlace* place)
{
    LocationTexts stored;
    for (const PlaceValue& value : kPlaceValues)
        if (!ReadSettingText(value.name, &(stored.*value.text)))
            return false;
    return PlaceFromStoredTexts(stored, place);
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
    if (!GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        return false;
    const ScreenBox box = MainWindowOnScreen(stored.box, BoxOf(monitor.rcWork));
    SetWindowPos(window, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    *maximized = stored.maximized;
    return true;
}

void SaveSettings(HWND window)
{
    const LocationTexts texts = LocationTextsOf(Observer());
    ObserverPlace checked;
    if (PlaceFromStoredTexts(texts, &checked))
        for (const PlaceValue& value : kPlaceValues)
            WriteSettingText(value.name, texts.*value.text);
    if (!window || !IsWindow(window))
        return;
    const StoredWindowPlace stored = {BoxOf(NormalRectangle(window)), IsZoomed(window) != FALSE};
    WriteSettingText(kMainWindowValue, StoredWindowPlaceText(stored));
}
