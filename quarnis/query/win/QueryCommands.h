// The selection dialogs and their Get commands, each of which makes its query as one value
// (Query.h) and runs it through its branch.
#pragma once
#include <windows.h>

#include <vector>

#include "Query.h"
#include "QueryScripts.h"

// Selection dialogs and built-in lists. The menu's Select commands hide the search and result
// dialogs and show a selection dialog, its list filled.
void ShowMinorPlanetSelection();
void ShowCometSelection();
void FillAsteroidCombo();
void FillCometCombo();
// A Get command: makes the query of what its dialog's list shows (MakeQuery) and runs it; none
// while a file dialog or box is up (ModalIsUp), whoever sent the command, nor while another run is
// in progress (a box says so). Its run is in progress from its first step.
void OnGetCommand(int id);
void OnSelectionHelp(HWND dialog, int id);

// Runs a query: its kind (orbital elements, observations or ephemeris) writes the script and its
// files, runs it and shows the result, or says why there is none; then the window of the running
// query closes, whatever the kind. The run is in progress (ScriptRunScope) until then: none starts
// while another is, and closing Quarnis meanwhile cancels it and closes once it has ended.
void RunQuery(const Query& query);

// What each kind of query asks, in the order of the table of kinds.
std::vector<QueryAsked> QueryKindsAsked();
// The words of a kind of query (its row of the table of kinds); empty words for no kind.
QueryWords QueryKindWords(QueryAsked asked);
