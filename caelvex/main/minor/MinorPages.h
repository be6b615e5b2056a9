#pragma once
// The choices of the minor planet's dialogs: the month of the Ephemeris dialog and the text
// editor's "Save As" waiting for the main window's next tick. Read them through MinorPages(); only
// the functions below change them.

struct MinorPagesState {
    int minorEphemerisMonthIndex = 0;  // month of the Ephemeris dialog (0: January)
    int saveAsWaiting = 0;             // 1: a "Save As" of the text editor is waiting
};

const MinorPagesState& MinorPages();

void SetMinorEphemerisMonthIndex(int index);
void RequestSaveAs();
// True once for each request: the request is then served.
bool TakeSaveAsRequest();
