/*
 * Fills the city combo box only while it holds no entries, so repeated calls add no duplicates and
 * just move the selection to the stored index.
 */
#include "SetLocationLists.h"

#include "CityTable.h"
#include "LocationPages.h"
#include "ResourceIds.h"
#include "WideText.h"

void ShowSetLocationLists(HWND location)
{
    HWND list = location ? GetDlgItem(location, IDC_LOCATION_CITY_LIST) : nullptr;
    if (!list)
        return;
    if (SendMessageW(list, CB_GETCOUNT, 0, 0) <= 0)
        for (const CityEntry& city : kCityTable)
            SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(city.listText).c_str()));
    SendMessageW(list, CB_SETCURSEL, LocationPages().cityIndex, 0);
}
