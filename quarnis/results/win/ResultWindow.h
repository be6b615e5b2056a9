// What the three result windows (orbital elements, observations, ephemeris) do alike when they
// show an answer: the title naming the object, the list given the focus at its first line, the
// notice of words typed that the query did not use, and the width of a rule drawn in the list.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "Query.h"

// Shows a result dialog without taking the activation at once (the dialog's own focus handling
// would select the whole list first, a layout of every line), its title `title` followed by the
// object, and gives the focus to its list `edit` with the caret before the first character,
// nothing selected, the first line at the top: Enter then presses the default button (Close) and
// Escape closes, as in any dialog. The window of the query that answered closes once it shows.
void ShowResultWindow(HWND dialog, int edit, const std::string& title, const std::string& object);

// Over a result just shown: when the text typed holds words the query did not use (a name typed
// after the designation that is not the object's, "2015 AB1 extra words"), a message says what
// was asked and what the result is of. `answered` is the object as the result names it,
// `answerName` the name the service gave it ("" for the lists, which have none: the lists' name is
// then the object's).
void SayWhenTypedTextNotAllUsed(HWND result, const Query& query, const std::string& answered,
                                const std::string& answerName, const char* what, const char* caption);

// How many times `character` fits on one line of the multi-line edit: its formatting rectangle's
// width measured in the edit's own font (the edit breaks a line only where it is wider). 0 when
// the edit cannot be measured.
std::size_t CharactersFittingLine(HWND edit, char character);
