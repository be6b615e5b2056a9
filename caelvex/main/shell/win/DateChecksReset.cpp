// The day-of-month check of the dialogs' commands and its reset of the simulation date to today.
#include <windows.h>

#include "DateChecks.h"
#include "DateChecksReset.h"
#include "DialogIdioms.h"
#include "ShellServices.h"
#include "SimulationClock.h"
#include "WindowHandles.h"

int CheckDate(const CalendarDate& date)
{
    const char* notice = InvalidDayNotice(date);
    if (!notice)
        return 0;
    CaelvexMessageBox(nullptr, notice, "Notice", MB_OK | MB_ICONINFORMATION);
    ResetDateToToday();
    // "Position Planets at a Date" closes; shown again, it shows today.
    HideDialog(Windows().hSelectDate);
    return 1;
}

void ReportInvalidDate(HWND page)
{
    ShowWindow(Windows().hSelectDate, SW_HIDE);
    CaelvexMessageBox(page, "Invalid Date", "Notice", MB_OK | MB_ICONINFORMATION);
}
