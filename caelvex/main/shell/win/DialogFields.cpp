#include "DialogFields.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "ShellServices.h"
#include "WindowsText.h"

std::string FieldText(HWND dialog, int id)
{
    return dialog ? DialogItemTextUtf8(dialog, id) : std::string();
}

namespace {

bool IsEditField(HWND field)
{
    wchar_t name[8] = L"";
    return GetClassNameW(field, name, 8) == 4 && lstrcmpiW(name, L"Edit") == 0;
}

bool ShowsText(HWND field, const std::string& text)
{
    return WindowTextUtf8(field) == text;
}

} // namespace

// An edit field that shows the text already is not written again (under Wine a write is four
// calls to the server even in a hidden page, and the data pages, filled whole at each showing,
// keep most of their texts); what the write does besides is done all the same: the caret and
// the view back at the start, the field unmodified and nothing to undo. No command reads the
// field's change notifications.
void SetField(HWND dialog, int id, const std::string& text)
{
    HWND field = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (!field)
        return;
    if (!IsEditField(field) || !ShowsText(field, text)) {
        SetWindowTextUtf8(field, text);
        return;
    }
    SendMessageW(field, EM_SETSEL, 0, 0); // and the caret scrolled into view
    SendMessageW(field, EM_SETMODIFY, FALSE, 0);
    SendMessageW(field, EM_EMPTYUNDOBUFFER, 0, 0);
}

void SetFieldInt(HWND dialog, int id, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetField(dialog, id, text);
}

double FieldNumber(HWND dialog, int id)
{
    return FieldNumber(FieldText(dialog, id).c_str());
}

int FieldInt(HWND dialog, int id)
{
    const long value = std::strtol(FieldText(dialog, id).c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void SetCheck(HWND dialog, int id, bool checked)
{
    if (dialog)
        SendDlgItemMessageW(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool IsButtonChecked(HWND dialog, int id)
{
    return dialog && SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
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
        SendMessageW(field, EM_SETSEL, 0, -1);
    }
    return true;
}
