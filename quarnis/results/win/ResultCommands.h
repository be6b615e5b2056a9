// The result windows of the queries: each query's answer read and shown (or why there is none said),
// and the commands of the result dialogs (save, close, help), which DlgProc dispatches by control
// id.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "AnswerFile.h"
#include "EphemerisList.h"
#include "ObservationList.h"
#include "OrbitalElements.h"
#include "Query.h"
#include "ResultWindow.h"

// The result of a query: its branch reads the answer file that the query's script left in the
// work folder and shows its result dialog or gives the message why not (ShownResult), and removes
// the file; the owner of the query's run then ends it.

// Orbital-elements result, read in two steps like the lists below: ReadElementsAnswerFile reads
// the answer file and judges its values, touching no window (the query runs it off the window's
// thread); ShowElementsAnswer then shows the elements of the query, or gives why not, and removes
// the file.
struct ElementsAnswer {
    AnswerRead read = AnswerRead::Missing;
    std::string notText;           // why the answer is no text (read NotText)
    ElementValues values;          // the values cut out of the answer
    std::vector<int> unusable;     // the elements that cannot be used (UnusableElements)
    std::string answerName;        // the name the answer gives the object ("" when none)
};
ElementsAnswer ReadElementsAnswerFile(ObjectKind kind);
ShownResult ShowElementsAnswer(const Query& query, const ElementsAnswer& answer);
void OnSaveElements(ObjectKind kind);
void OnCloseElements(ObjectKind kind);
void OnElementsHelp(HWND dialog, ObjectKind kind);

// Observation list. The answer is read in two steps: ReadObservationAnswer reads the answer file
// and reads the rows of the records of the object `asked` (the designation the query sent),
// touching no window (the query runs it off the window's thread,
// stopping early once *stop is not 0); ShowObservationAnswer then shows the list, or gives why there
// is none, and removes the file.
struct ObservationAnswer {
    AnswerRead read = AnswerRead::Missing;
    std::string notText;          // why the answer is no text (read NotText)
    std::string refused;          // why the answer cannot be read at all ("" when it can)
    std::size_t listed = 0;       // rows in the list
    std::size_t leftOut = 0;      // unreadable records left out
    std::string firstProblem;     // why the first was left out
    std::string notes;            // the list's lines that say what it does not show
    std::vector<ObservationRow> rows; // the rows of the list
};
ObservationAnswer ReadObservationAnswer(const std::string& asked, const volatile long* stop);
ShownResult ShowObservationAnswer(const Query& query, const ObservationAnswer& answer);
void OnSaveObservations();
void OnObservationsHelp(HWND dialog);

// Ephemeris list of the query, read in the same two steps for the days `asked` (not known:
// AskedDays()), the rows the script left out of the page taken from its report.
struct EphemerisAnswer {
    AnswerRead read = AnswerRead::Missing;
    std::string notText;          // why the answer is no text (read NotText)
    EphemerisPieces pieces;
};
EphemerisAnswer ReadEphemerisAnswerFile(const Query& query, const AskedDays& asked, const volatile long* stop);
ShownResult ShowEphemerisAnswer(const Query& query, const EphemerisAnswer& answer);
void OnSaveEphemeris();
void OnEphemerisHelp(HWND dialog);
