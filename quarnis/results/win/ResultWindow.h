// What the three result windows (orbital elements, observations, ephemeris) do alike when they
// show an answer: the title naming the object, the list given the focus at its first line, the
// notice of words typed that the query did not use, and the width of a rule drawn in the list.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "ObservationList.h"
#include "Query.h"

// What a result window did with an answer, for the owner of the query's run to end it: the window
// shown (null when none) with its list, the failure text drawn on the main window, and the
// message told ("" when none) with its caption, icon and owner. The owner closes the query's
// running window, then FinishResult does the rest: a result window never ends a run itself.
struct ShownResult {
    HWND window = nullptr;
    int edit = 0;
    std::string failureText;
    std::string message;
    std::string caption;
    UINT icon = 0;
    HWND messageOwner = nullptr;
};

// A result that is a message of the main window.
ShownResult ResultMessage(const std::string& message, const char* caption, UINT icon);

// Shows a result dialog without taking the activation at once (the dialog's own focus handling
// would select the whole list first, a layout of every line), its title `title` followed by the
// object, and gives the focus to its list `edit`. The dialog keeps `object` as its own
// (ResultObjectOf).
ShownResult ShowResultWindow(HWND dialog, int edit, const std::string& title, const std::string& object);

// The object whose answer a result window shows, as the window names it in its title: its own,
// whatever other result windows show or a later query asks, so what it saves is named from it.
// "" for a window that shows no answer. Forgotten when the window is emptied or closed.
const std::string& ResultObjectOf(HWND window);
void ForgetResultObject(HWND window);
// True while the window shows an answer whole: from ShowResultWindow, which comes once its list
// has been given whole, until it is emptied or closed (ForgetResultObject). Only then has it
// anything to save: while its query runs it is emptied, and then given its list in slices.
bool ResultShown(HWND window);

// Once the window of the query's run has closed: the list of the window shown with the caret
// before its first character, nothing selected, the first line at the top (the dialog's
// activation may select the whole list on the way, which scrolls it to its end): Enter then
// presses the default button (Close) and Escape closes, as in any dialog; the failure text drawn;
// the message shown.
void FinishResult(const ShownResult& shown);

// Over a result just shown: when the text typed holds words the query did not use (a name typed
// after the designation that is not the object's, "2015 AB1 extra words"), the message that says
// what was asked and what the result is of, owned by the result window. `answered` is the object
// as the result names it, `answerName` the name the service gave it ("" for the lists, which have
// none: the lists' name is then the object's).
void SayWhenTypedTextNotAllUsed(ShownResult& shown, const Query& query, const std::string& answered,
                                const std::string& answerName, const char* what, const char* caption);

// How many times `character` fits on one line of the multi-line edit: its formatting rectangle's
// width measured in the edit's own font (the edit breaks a line only where it is wider). 0 when
// the edit cannot be measured.
std::size_t CharactersFittingLine(HWND edit, char character);

// The widths of the printable ASCII characters in the edit's font (AsciiWidths, ObservationList.h);
// none when they cannot be measured.
AsciiWidths AsciiWidthsOf(HWND edit);
