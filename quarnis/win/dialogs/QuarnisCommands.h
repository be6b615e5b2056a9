// The commands of Quarnis's dialogs, which DlgProc dispatches by control id and which call one
// another directly.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "AnswerFile.h"
#include "EphemerisList.h"
#include "OrbitalElements.h"
#include "Query.h"

// A picture of the program (bitmap bitmapId, laid out in 96-DPI pixels) at its window's screen
// scale (in a dialog no more than the dialog's font grew by, so that it keeps its place among the
// dialog's controls), which the caller deletes: at 96 DPI the bitmap itself; above, the picture drawn at twice
// its size (bitmap IDB_TWICE_SIZE_OFFSET + bitmapId) brought to the scaled size (ShrinkBitmapToSize
// up to 192 DPI, where it is its very pixels; stretched above); below, the bitmap shrunk. nullptr when it cannot be loaded.
HBITMAP LoadPictureAtScale(HWND window, int bitmapId);
// Sets that picture on a picture control at the control's scale and deletes the one the control
// hands back; false (nothing changed) when it cannot be loaded.
bool SetPictureAtScale(HWND picture, int bitmapId);

// Selection dialogs and built-in lists. The menu's Select commands hide the search and result
// dialogs and show a selection dialog, its list filled.
void ShowMinorPlanetSelection();
void ShowCometSelection();
void FillAsteroidCombo();
void FillCometCombo();
// A Get command: makes the query of what its dialog's list shows (MakeQuery) and runs it.
void OnGetCommand(int id);
void OnSelectionHelp(HWND dialog, int id);

// Runs a query: its branch (orbital elements, observations or ephemeris) writes the script and
// its files, runs it and shows the result, or says why there is none.
void RunQuery(const Query& query);

// The result of a query: its branch reads the answer file that the query's script left in the
// work folder and shows its result dialog (or says why not), which removes the file.

// Orbital-elements result, read in two steps like the lists below: ReadElementsAnswerFile reads
// the answer file and judges its values, touching no window (the query runs it off the window's
// thread); ShowElementsAnswer then shows the elements of the query, or says why not, and removes
// the file.
struct ElementsAnswer {
    AnswerRead read = AnswerRead::Missing;
    ElementValues values;          // the values cut out of the answer
    std::vector<int> unusable;     // the elements that cannot be used (UnusableElements)
    std::string answerName;        // the name the answer gives the object ("" when none)
};
ElementsAnswer ReadElementsAnswerFile(ObjectKind kind);
void ShowElementsAnswer(const Query& query, const ElementsAnswer& answer);
void OnSaveElements(ObjectKind kind);
void OnCloseElements(ObjectKind kind);
void OnElementsHelp(HWND dialog, ObjectKind kind);

// Observation list. The answer is read in two steps: ReadObservationAnswer reads the answer file
// and lays out the list's lines of the records of the object `asked` (the designation the query
// sent), touching no window (the query runs it off the window's thread,
// stopping early once *stop is not 0); ShowObservationAnswer then shows the list, or says why there
// is none, and removes the file.
struct ObservationAnswer {
    AnswerRead read = AnswerRead::Missing;
    std::size_t listed = 0;       // lines in the list
    std::size_t leftOut = 0;      // unreadable records left out
    std::string firstProblem;     // why the first was left out
    std::string notes;            // the list's lines that say what it does not show
    std::string body;             // the lines of the list with the notes (ObservationBody)
};
ObservationAnswer ReadObservationAnswer(const std::string& asked, const volatile long* stop);
void ShowObservationAnswer(const Query& query, const ObservationAnswer& answer);
void OnSaveObservations();
void OnObservationsHelp(HWND dialog);

// Ephemeris list of the query, read in the same two steps for the days `asked` (not known:
// AskedDays()), the rows the script left out of the page taken from its report.
struct EphemerisAnswer {
    AnswerRead read = AnswerRead::Missing;
    EphemerisPieces pieces;
};
EphemerisAnswer ReadEphemerisAnswerFile(const Query& query, const AskedDays& asked, const volatile long* stop);
void ShowEphemerisAnswer(const Query& query, const EphemerisAnswer& answer);
void OnSaveEphemeris();
void OnEphemerisHelp(HWND dialog);

// Reference and help dialogs.
void InitElementHelp(HWND dialog);
void OnElementButton(int id, int notification);

// Command 8006 "Open Python+Astroquery File": 0 once the copied script has run, 1 when it
// stopped before.
int OpenPythonFile(HWND window);
