// What Quarnis keeps of the last elements answer between its commands, and the orbital-elements
// text built from it: the value line of each orbital element. The object a result is of is its
// window's own (ResultObjectOf), never kept here; the lists' answers are not kept either: each is
// handed to its window as its rows. Changed only through these functions (from the
// user-interface thread); each result text is built on demand.
#pragma once
#include <string>

#include "OrbitalElements.h"

// Empties what an earlier answer left: every query starts so, and so nothing of an earlier object
// can show.
void ClearAnswerTexts();

// The elements answer: its values kept; the value line of an element ("" when the answer did not
// have it).
void KeepElementsAnswer(const ElementValues& values);
std::string AnswerElementLine(int element);
// The orbital-elements text of the last answer for the object `objectText` (OrbitalElementsText).
std::string ElementsResultText(ObjectKind kind, const std::string& objectText);
