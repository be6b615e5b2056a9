// CheckDate's reset of an impossible date to today's UTC date through the Select a Date dialog.
#include <windows.h>

#include "DateChecks.h"
#include "DateChecksReset.h"
#include "DateTools.h"
#include "DialogIdioms.h"
#include "FormatNumber.h"
#include "FrameCalls.h"
#include "Scene.h"
#include "WindowHandles.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "UtcClock.h"
#include "WaitCursor.h"

namespace {


void ResetSimulationDateToToday()
{
    const UtcTime today = TodayUtc();
    SetPendingDate(today.day, today.month, today.year);
    SetDate(today.day, today.month, today.year);
    SetSelectDateMonthIndex(today.month - 1);
    HWND select = MakeDialog(&ProgramWindows::hSelectDate);
    SendDlgItemMessageA(select, IDC_SELECT_DATE_MONTH_LIST, CB_SETCURSEL, today.month - 1, 0);
    SetDlgItemTextA(select, IDC_SELECT_DATE_DAY, FormatNumber(today.day, KeepNotation, 0).c_str());
    SetDlgItemTextA(select, IDC_SELECT_DATE_MONTH, FormatNumber(today.month, KeepNotation, 0).c_str());
    SetDlgItemTextA(select, IDC_SELECT_DATE_YEAR, FormatNumber(today.year, KeepNotation, 0).c_str());
    // The dialog's own set-date command applies the date (and checks it again, which passes).
    BeginWaitCursor(); // as for the dialog's own commands
    RunSetResetDate();
    EndWaitCursor();
    EndDialog(Windows().hSelectDate, IDOK);
}

} // namespace

int CheckDate(int day, int month, int year)
{
    const char* notice = InvalidDayNotice(day, month, year);
    if (!notice)
        return 0;
    CaelvexMessageBox(nullptr, notice, "Notice", MB_OK | MB_ICONINFORMATION);
    ResetSimulationDateToToday();
    return 1;
}

void ReportInvalidDate(HWND page)
{
    ShowWindow(Windows().hSelectDate, SW_HIDE);
    CaelvexMessageBox(page, "Invalid Date", "Notice", MB_OK | MB_ICONINFORMATION);
}
