// The reset of every dialog (WM_INITDIALOG, at creation and through ResetDialog): default values
// into the receiving dialog's own fields, addressed by id so a step acts only where the control
// exists, and the settings the dialogs share put back at their defaults through their owners'
// verbs, which mark the change. Each dialog shows those settings itself: when it is made, and,
// once made, after every command that changed them (the scene's apply step, Scene.h, as its row
// says: DialogProcedure.cpp), so no reset writes into another dialog. A dialog made at start-up resets only its own controls, so that the
// start-up dialogs can be made in any order, and some of them after the user has begun to type into
// others.
#include <optional>
#include <string>

#include "BuiltInLists.h"
#include "DateTools.h"
#include "DialogFields.h"
#include "DialogReset.h"
#include "FormatNumber.h"
#include "LocationPages.h"
#include "MoonPages.h"
#include "PlanetPages.h"
#include "SunPages.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "ResourceIds.h"
#include "SelectPlanetsBoxes.h"
#include "OrreryControls.h"
#include "OrreryControlsCommands.h"
#include "SimulatedInstant.h"
#include "SimulationClock.h"
#include "WideText.h"
#include "WindowsText.h"

namespace {

const int kCombosEmptied[] = {IDC_STEP_LIST,           IDC_SELECT_DATE_MONTH_LIST, IDC_CONVERSION_MONTH_LIST,
                              IDC_PLANET_LIST,         IDC_PHENOMENA_PLANET,       IDC_MONTH_LIST,
                              IDC_ECLIPTIC_MONTH_LIST, IDC_MINOR_EPHEM_MONTH_LIST, IDC_CALENDAR_MONTH_LIST,
                              IDC_GIANT_MONTH_LIST,    IDC_EQ_VIEW_MONTH_LIST,     IDC_EQ_VIEW_STAR_LIST};

void FillCombo(HWND dialog, int comboId, const char* const* entries, std::size_t count, int selected)
{
    HWND combo = dialog ? GetDlgItem(dialog, comboId) : nullptr;
    if (!combo)
        return;
    for (std::size_t k = 0; k < count; ++k)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(entries[k]).c_str()));
    if (selected >= 0)
        SendMessageW(combo, CB_SETCURSEL, selected, 0);
}

// A planet choice list: the planets seen from the Earth in the order of kSkyPlanets, the first chosen.
void FillPlanetCombo(HWND dialog, int comboId)
{
    const char* names[kSkyPlanetCount];
    for (int k = 0; k < kSkyPlanetCount; ++k)
        names[k] = PlanetName(kSkyPlanets[k]);
    FillCombo(dialog, comboId, names, kSkyPlanetCount, 0);
}

void EmptyCombo(HWND dialog, int comboId)
{
    if (dialog)
        SendDlgItemMessageW(dialog, comboId, CB_RESETCONTENT, 0, 0);
}

// A month index from the simulation month; other values leave the index as it was.
void SetMonthIndex(void (*keep)(int index))
{
    const int month = SimulatedTime().shown.date().month;
    if (month >= 1 && month <= 12)
        keep(month - 1);
}

// The clock's start-up date as the date fields show it: empty before the clock is started.
struct StartDateTexts {
    std::string day, year;
};

StartDateTexts StartDateFieldTexts()
{
    const std::optional<CalendarDate> start = ClockStartDate();
    if (!start)
        return {};
    return {FormatNumber(start->day, KeepNotation, 0), FormatNumber(start->year, KeepNotation, 0)};
}

} // namespace

void ResetOwnDialogControls(HWND dialog)
{
    // Empty the combo boxes that are filled again below
    for (int comboId : kCombosEmptied)
        EmptyCombo(dialog, comboId);

    // The orbit-scale bar
    ShowOrbitScaleIn(dialog);

    // "Position Planets at a Date"
    const StartDateTexts start = StartDateFieldTexts();
    SetDialogItemTextUtf8(dialog, IDC_SELECT_DATE_YEAR, start.year);
    SetDialogItemTextUtf8(dialog, IDC_SELECT_DATE_DAY, start.day);

    // "Date-Time <> Julian Day Conversion"
    SetDialogItemTextUtf8(dialog, IDC_JD_YEAR, start.year);
    SetDialogItemTextUtf8(dialog, IDC_JD_DAY, start.day);
    SetDialogItemTextUtf8(dialog, IDC_JD_HOUR, "0");
    SetDialogItemTextUtf8(dialog, IDC_JD_MINUTE, "0");
    SetDialogItemTextUtf8(dialog, IDC_JD_SECOND, "0");

    // "Offset"
    SetDialogItemTextUtf8(dialog, IDC_OFFSET_VERTICAL, Orrery().RotXBuf);
    SetDialogItemTextUtf8(dialog, IDC_OFFSET_HORIZONTAL, Orrery().RotZBuf);

    // "Select Planets"
    for (const SelectPlanetsBoxes& boxes : kSelectPlanetsBoxes) {
        SetCheck(dialog, boxes.orbitBox, Orrery().ShowOrbit[PlanetIndex(boxes.planet)] == 1);
        SetCheck(dialog, boxes.pathBox, Orrery().ShowOrbitPath[PlanetIndex(boxes.planet)] == 1);
    }

    // Combo boxes of the receiving dialog
    FillCombo(dialog, IDC_STEP_LIST, kIncrementNames, kIncrementCount, 0);
    FillCombo(dialog, IDC_SELECT_DATE_MONTH_LIST, kMonthNames, kMonthCount, -1);
    FillCombo(dialog, IDC_CONVERSION_MONTH_LIST, kMonthNames, kMonthCount, -1);
    FillPlanetCombo(dialog, IDC_PLANET_LIST);
    FillPlanetCombo(dialog, IDC_PHENOMENA_PLANET);
    FillCombo(dialog, IDC_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_ECLIPTIC_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_MINOR_EPHEM_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_CALENDAR_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_GIANT_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_EQ_VIEW_MONTH_LIST, kMonthNames, kMonthCount, 0);
    FillCombo(dialog, IDC_EQ_VIEW_STAR_LIST, kStarListNames, kStarCount, 0);
    const int simulationMonth = SimulatedTime().shown.date().month - 1;
    SendDlgItemMessageW(dialog, IDC_SELECT_DATE_MONTH_LIST, CB_SETCURSEL, simulationMonth, 0);
    SendDlgItemMessageW(dialog, IDC_CONVERSION_MONTH_LIST, CB_SETCURSEL, simulationMonth, 0);
}

void ResetSharedDialogSettings()
{
    // The table pages' counts and the entry chosen in the list of places (marked: the dialogs made
    // show them once the command is done)
    ResetSunPageCounts();
    ResetMoonPageCounts();
    ResetPlanetPageCounts();
    ResetCityChoice();
    // Increment choice
    SetDateStepIndex(0);
    // The month choices of "Position Planets at a Date" and the data pages
    SetMonthIndex(SetSelectDateMonthChoice);
    SetMonthIndex(SetDataPageMonthIndex);
}

void ResetDialogControls(HWND dialog)
{
    ResetSharedDialogSettings();
    ResetOwnDialogControls(dialog);
}

void ResetDialog(HWND dialog)
{
    if (dialog)
        SendMessageW(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(""));
}
