#include "DialogFields.h"

#include <cstdio>

#include "ShellServices.h"

std::string FieldText(HWND dialog, int id)
{
    char text[256] = "";
    if (dialog)
        GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void SetField(HWND dialog, int id, const std::string& text)
{
    if (dialog)
        SetDlgItemTextA(dialog, id, text.c_str());
}

void SetFieldInt(HWND dialog, int id, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetField(dialog, id, text);
}

void SetCheck(HWND dialog, int id, bool checked)
{
    if (dialog)
        SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool IsButtonChecked(HWND dialog, int id)
{
    return dialog && SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Notice(HWND owner, const char* text)
{
    CaelvexMessageBox(owner, text, "Notice", MB_OK | MB_ICONINFORMATION);
}

bool ReadTableEntry(HWND page, int month, int dayId, int yearId, int countId, const FieldRange& count,
                    TableStart* start)
{
    const TableEntry entry = {dayId ? FieldText(page, dayId) : "", FieldText(page, yearId),
                              countId ? FieldText(page, countId) : "", dayId, yearId, countId};
    return !ReportFieldProblems(page, CheckTableEntry(month, entry, count, start));
}

bool ReportFieldProblems(HWND dialog, const FieldChecks& checks)
{
    if (checks.problems.empty())
        return false;
    Notice(dialog, FieldChecksMessage(checks).c_str());
    HWND field = dialog ? GetDlgItem(dialog, checks.firstBadField) : nullptr;
    if (field) {
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
    }
    return true;
}
