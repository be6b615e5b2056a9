#pragma once
// The one place the commands read, write and fill their dialogs' controls, and show the one
// message of a command's field checks.
#include <windows.h>

#include <string>
#include <vector>

#include "FieldChecks.h"

// A field's text (at most 255 characters; the commands cut it to their own buffers).
std::string FieldText(HWND dialog, int id);
// Writes a field's text; an edit field that shows it already is left as a write would leave it,
// without being written and drawn again.
void SetField(HWND dialog, int id, const std::string& text);
void SetFieldInt(HWND dialog, int id, int value);
// A field's number as FieldNumber reads its text; its whole number as strtol reads it, beyond an
// int taken as the nearest int. For fields the program filled itself: typed ones are checked.
double FieldNumber(HWND dialog, int id);
int FieldInt(HWND dialog, int id);

void SetCheck(HWND dialog, int id, bool checked);
bool IsButtonChecked(HWND dialog, int id);

// A "Notice" message box owned by the dialog.
void Notice(HWND owner, const char* text);

// Reads and checks a table's start (see CheckTableEntry); false after the one message when a field
// is bad.
bool ReadTableEntry(HWND page, int month, int dayId, int yearId, int countId, const FieldRange& count,
                    TableStart* start);

// When the checks found bad fields: one "Notice" naming every bad field and its range, the first
// bad field focused, and true (the command then computes nothing and changes no field).
bool ReportFieldProblems(HWND dialog, const FieldChecks& checks);
