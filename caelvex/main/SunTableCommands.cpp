// Commands of the table windows' tab paging, the Sun data page and the Sun's tables.
#include <windows.h>

#include "DialogCommands.h"
#include "MainState.h"
#include "TabWindows.h"

namespace {

INT_PTR OnTabWindowCommand(HWND dialog, int id, LPARAM lParam)
{
    switch (id) {
    case 6002: // "Sun Tabs"
        SunTabFlag = 1;
        MoonTabFlag = PlanetTabFlag = 0;
        return OnCreateSunTabs(dialog, reinterpret_cast<LPCREATESTRUCT>(lParam));
    case 6006: // "Moon Tabs": built in the current host, as the menu's road shows it
        MoonTabFlag = 1;
        SunTabFlag = PlanetTabFlag = 0;
        return OnCreateMoonTabs(g_hMoonTab, reinterpret_cast<LPCREATESTRUCT>(lParam));
    case 6010: // "Planet Tabs"
        PlanetTabFlag = 1;
        SunTabFlag = MoonTabFlag = 0;
        return OnCreatePlanetTabs(dialog, reinterpret_cast<LPCREATESTRUCT>(lParam));
    case 657:
    case 658: // also on the Quarterly Phases page
    case 659:
        CloseTabWindow(dialog, id);
        return TRUE;
    default:
        return -1;
    }
}

} // namespace

INT_PTR SunTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY:
        if (PageToSelectedTab(reinterpret_cast<const NMHDR*>(lParam)))
            return FALSE;
        return -1;
    case WM_COMMAND:
        return OnTabWindowCommand(dialog, LOWORD(wParam), lParam);
    default:
        return -1;
    }
}
