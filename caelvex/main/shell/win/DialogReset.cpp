// The reset of every dialog (WM_INITDIALOG, at creation and through ResetDialog): default values
// into the receiving dialog's fields, addressed by id so a step acts only where the control
// exists, and a fixed set of fields of other dialogs through their handles.
#include <cstdio>

#include "BuiltInLists.h"
#include "CityTable.h"
#include "DialogFields.h"
#include "DialogProcedure.h"
#include "FormatNumber.h"
#include "MainState.h"
#include "OrreryControls.h"

namespace {

struct CountField {
    int* variable;
    int value;
    HWND* dialog;
    int editId;
};

const CountField kCountFields[] = {
    {&SunRTSNumberofDays, 31, &g_hSunRiseTransitSet, 3028},
    {&MoonRTSNumberofDays, 31, &g_hMoonRiseTransitSet, 3228},
    {&MoonPhaseNumberofDays, 31, &g_hMoonPhase, 3426},
    {&PlanetRTSNumberofDays, 31, &g_hPlanetRiseTransitSet, 3278},
    {&PlanetEphemNumberDays, 31, &g_hPlanetEphem, 1532},
    {&SunEphemNumberofDays, 31, &g_hSunEphem, 1338},
    {&MoonEphemNumberofDays, 31, &g_hMoonEphem, 1434},
    {&SunEclipseNumberofYears, 12, &g_hSunEclipseTable, 3128},
    {&MoonEclipseNumberofYears, 12, &g_hLunarEclipse, 3328},
    {&EquinSolstNumberofYears, 12, &g_hEarthEquinoxSolstice, 3528},
    {&PlanetPhenomenaNumberofEvents, 12, &g_hPlanetPhenomena, 3628},
};

const int kCombosEmptied[] = {2124, 2020, 1627, 1501, 3616, 1520, 7113, 4020, 7303, 7603, 907, 917};

struct OrbitBoxes {
    int orbitBox;
    const int* orbitFlag;
    int pathBox;
    const int* pathFlag;
};

const OrbitBoxes kOrbitBoxes[] = {
    {1802, &ShowMercuryOrbit, 1818, &ShowMercuryOrbitPath}, {1804, &ShowVenusOrbit, 1820, &ShowVenusOrbitPath},
    {1806, &ShowEarthOrbit, 1822, &ShowEarthOrbitPath},     {1808, &ShowMarsOrbit, 1824, &ShowMarsOrbitPath},
    {1810, &ShowJupiterOrbit, 1826, &ShowJupiterOrbitPath}, {1812, &ShowSaturnOrbit, 1828, &ShowSaturnOrbitPath},
    {1814, &ShowUranusOrbit, 1830, &ShowUranusOrbitPath},   {1816, &ShowNeptuneOrbit, 1832, &ShowNeptuneOrbitPath},
};

void FillCombo(HWND dialog, int comboId, const char* const* entries, std::size_t count, int selected)
{
    HWND combo = dialog ? GetDlgItem(dialog, comboId) : nullptr;
    if (!combo)
        return;
    for (std::size_t k = 0; k < count; ++k)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[k]));
    if (selected >= 0)
        SendMessageA(combo, CB_SETCURSEL, selected, 0);
}

void EmptyCombo(HWND dialog, int comboId)
{
    if (dialog)
        SendDlgItemMessageA(dialog, comboId, CB_RESETCONTENT, 0, 0);
}

// A month index from the simulation month; other values leave the index as it was.
void SetMonthIndex(int* index)
{
    const int month = static_cast<int>(UTC_MonthX);
    if (month >= 1 && month <= 12)
        *index = month - 1;
}

// Every dialog's reset writes these fields of eleven other dialogs: a field that already shows
// its value is left as it is (under Wine each write into a hidden edit control costs about a
// millisecond, a third of the start-up's dialog creation).
void ResetCountFields()
{
    char text[16];
    for (const CountField& field : kCountFields) {
        *field.variable = field.value;
        FormatNumber(field.value, KeepNotation, 0, text);
        if (*field.dialog && FieldText(*field.dialog, field.editId) != text)
            SetDlgItemTextA(*field.dialog, field.editId, text);
    }
}

void ResetOrbitScaleBar(HWND dialog)
{
    HWND bar = GetDlgItem(dialog, 1902);
    if (!bar)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The thumb (a page of 10) reaches the scale's whole range and no further.
    si.nMin = kOrbitScaleMin;
    si.nMax = kOrbitScaleMax + 9;
    si.nPage = 10;
    si.nPos = static_cast<int>(CurPosX);
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(CurPosX));
    SetDlgItemTextA(dialog, 1904, text);
}

void ResetLocationCombos()
{
    HWND location = g_hLatitudeLongitude;
    if (!location)
        return;
    static const char* cityTexts[kCityCount];
    for (std::size_t k = 0; k < kCityCount; ++k)
        cityTexts[k] = kCityTable[k].listText;
    FillCombo(location, 1580, cityTexts, kCityCount, 0);
    FillCombo(location, 1592, kLatitudeSides, 2, 0);
    FillCombo(location, 1593, kLongitudeSides, 2, 0);
}

} // namespace

void ResetDialogControls(HWND dialog)
{
    // 1. count fields of the table pages, whatever the receiving dialog is
    ResetCountFields();

    // 2. empty the combo boxes that are filled again below
    for (int comboId : kCombosEmptied)
        EmptyCombo(dialog, comboId);
    EmptyCombo(g_hLatitudeLongitude, 1580);
    EmptyCombo(g_hLatitudeLongitude, 1592);
    EmptyCombo(g_hLatitudeLongitude, 1593);

    // 3. and 4. increment choice and the orbit-scale bar
    ComboBoxIndex = 0;
    ResetOrbitScaleBar(dialog);

    // 5. and 6. "Position Planets at a Date"
    SetDlgItemTextA(dialog, 2012, X_Year_CharX);
    SetDlgItemTextA(dialog, 2014, X_Month_CharX);
    SetDlgItemTextA(dialog, 2016, X_Day_CharX);
    SetMonthIndex(&ComboBoxDateIndex);

    // 7. and 8. "Date-Time <> Julian Day Conversion"
    SetDlgItemTextA(dialog, 1618, UTC_Year_Char);
    SetDlgItemTextA(dialog, 1616, UTC_Month_Char);
    SetDlgItemTextA(dialog, 1614, UTC_Day_Char);
    CopyToBuffer(Convert_hourX, sizeof Convert_hourX, "0");
    CopyToBuffer(Convert_hour_CharX, sizeof Convert_hour_CharX, Convert_hourX);
    SetDlgItemTextA(dialog, 1620, Convert_hour_CharX);
    SetDlgItemTextA(dialog, 1622, Convert_hour_CharX);
    SetDlgItemTextA(dialog, 1624, Convert_hour_CharX);
    SetMonthIndex(&ComboBox2DateIndex);

    // 9. "Offset"
    SetDlgItemTextA(dialog, 1704, RotXBuf);
    SetDlgItemTextA(dialog, 1708, RotZBuf);

    // 10. "Ecliptic View" boxes of the flags that are 1
    if (g_hEclipticProjection) {
        if (Ecliptic_View_Sun_Flag == 1)
            SetCheck(g_hEclipticProjection, 7114, true);
        if (Ecliptic_View_Moon_Flag == 1)
            SetCheck(g_hEclipticProjection, 7116, true);
        if (Ecliptic_View_Planets_Flag == 1)
            SetCheck(g_hEclipticProjection, 7118, true);
    }

    // 11. "Select Planets"
    for (const OrbitBoxes& boxes : kOrbitBoxes) {
        SetCheck(dialog, boxes.orbitBox, *boxes.orbitFlag == 1);
        SetCheck(dialog, boxes.pathBox, *boxes.pathFlag == 1);
    }

    // 12. and 13. combo boxes of the receiving dialog
    FillCombo(dialog, 2124, kIncrementNames, kIncrementCount, 0);
    FillCombo(dialog, 2020, kMonthNames, kMonthCount, -1);
    FillCombo(dialog, 1627, kMonthNames, kMonthCount, -1);
    FillCombo(dialog, 1501, kPlanetChoiceNames, kPlanetChoiceCount, 0);
    FillCombo(dialog, 3616, kPlanetChoiceNames, kPlanetChoiceCount, 0);
    FillCombo(dialog, 1520, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 7113, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 4020, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 7303, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 7603, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 907, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, 917, kStarListNames, kStarCount, 0);
    const int simulationMonth = static_cast<int>(UTC_MonthX) - 1;
    SendDlgItemMessageA(dialog, 2020, CB_SETCURSEL, simulationMonth, 0);
    SendDlgItemMessageA(dialog, 1627, CB_SETCURSEL, simulationMonth, 0);

    // 14. "Set Location" lists, whatever the receiving dialog is; the location stays as it is
    ResetLocationCombos();
}
