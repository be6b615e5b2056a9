// What Quarnis keeps between its commands, and the result texts built from it: the object the
// results are of (named by its designation and the lists' name or the name the answer gives),
// the value line of each orbital
// element of the last elements answer and the pieces of the last ephemeris answer. Changed only
// through these functions (from the user-interface thread); each result text is built on demand.
#pragma once
#include <string>
#include <vector>

#include "EphemerisList.h"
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

// The ephemeris answer: its pieces kept; the line of its listed day `day` (1 for the first; ""
// where none).
void KeepEphemerisAnswer(const EphemerisPieces& pieces);
std::string EphemerisListedDayLine(int day);
// The ephemeris list of the last answer, headed with the object text.
std::string EphemerisResultText(bool comet);
// Where the kept ephemeris list's column names and its first day's values begin in
// EphemerisResultText(comet) (EphemerisColumnPlacesOf).
EphemerisColumnPlaces EphemerisResultColumnPlaces(bool comet);
// The lines Copy as Table gives for that list (EphemerisCopyLines).
std::vector<std::string> EphemerisResultCopyLines(bool comet);

// The observation list of the answer's rows, headed with the object text, with `notes` after the
// rows (ObservationNotesText).
std::string ObservationResultText(const std::vector<ObservationRow>& rows, const std::string& notes = std::string());
