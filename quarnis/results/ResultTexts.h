// What Quarnis keeps between its commands, and the result texts built from it: the object the
// results are of (named by its designation and the lists' name or the name the answer gives),
// the value line of each orbital
// element of the last elements answer. The lists' answers are not kept: each is handed to its
// window as its rows. Changed only
// through these functions (from the user-interface thread); each result text is built on demand.
#pragma once
#include <string>
#include <vector>

#include "ObservationList.h"
#include "OrbitalElements.h"

// The object the results shown are of, as they name it (QueryObjectText of the last query, or
// AnsweredQueryObjectText once its elements answered): kept when a query starts, for the results'
// headings and the name proposed for saving them; "" once the elements are closed.
const std::string& ResultObjectText();
void KeepResultObjectText(const std::string& objectText);
void ClearResultObjectText();

// Empties what an earlier answer left: every query starts so, and so nothing of an earlier object
// can show.
void ClearAnswerTexts();

// The elements answer: its values kept; the value line of an element ("" when the answer did not
// have it).
void KeepElementsAnswer(const ElementValues& values);
std::string AnswerElementLine(int element);
// The orbital-elements text of the last answer (OrbitalElementsText with the object text).
std::string ElementsResultText(ObjectKind kind);

// The observation list of the answer's rows, headed with the object text, with `notes` after the
// rows (ObservationNotesText).
std::string ObservationResultText(const std::vector<ObservationRow>& rows, const std::string& notes = std::string());
