#include "DialogIdioms.h"

#include "DateRules.h"
#include "FormatNumber.h"
#include "Scene.h"
#include "ShellServices.h"
#include "UtcClock.h"
#include "WindowsText.h"

namespace {

// The sender's check state of the last WM_COMMAND (only the Select Planets boxes read it).
int g_senderCheckState = 0;

} // namespace

void NoteSenderCheckState(UINT message, LPARAM lParam)
{
    // Only WM_COMMAND carries a control handle in lParam.
    g_senderCheckState = 0;
    if (message == WM_COMMAND && lParam != 0)
        g_senderCheckState = static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0));
}

int SenderCheckState()
{
    return g_senderCheckState;
}

void FocusAsAClickDoes(HWND dialog, int buttonId)
{
    HWND button = dialog ? GetDlgItem(dialog, buttonId) : nullptr;
    if (!button)
        return;
    RECT area;
    GetClientRect(button, &area);
    if (!IsRectEmpty(&area))
        SetFocus(button);
}

void ShowToBePaintedWhole(HWND dialog)
{
    ShowWindow(dialog, SW_SHOW);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void RememberComboSelection(ComboSelectionKeeper keep, WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE || lParam == 0)
        return;
    keep(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
}


int CheckYearRange(HWND dialog, int yearEditId, int year)
{
    if (IsYearInRange(year))
        return year;
    CaelvexMessageBox(dialog, "Invalid Year", "Notice", MB_OK | MB_ICONINFORMATION);
    const int thisYear = TodayUtc().date().year;
    SetDialogItemTextUtf8(dialog, yearEditId, FormatNumber(thisYear, KeepNotation, 0));
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(dialog, SW_SHOW);
    return thisYear;
}


int CheckYearRange(HWND dialog, int yearEditId)
{
    // As read before: at most the first 18 characters (a year's digits are ASCII).
    const std::string text = DialogItemTextUtf8(dialog, yearEditId).substr(0, 18);
    int year = 0;
    if (!ParseYearText(text.c_str(), &year))
        year = 0; // a number beyond any int is out of range as well
    return CheckYearRange(dialog, yearEditId, year);
}

void HideDialog(HWND dialog)
{
    if (dialog)
        ShowWindow(dialog, SW_HIDE);
}

INT_PTR HideDialogGivingKeysBack(HWND dialog)
{
    HideDialog(dialog);
    GiveKeysBackAfterHiding(dialog);
    return TRUE;
}
