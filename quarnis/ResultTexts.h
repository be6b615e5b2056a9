// What Quarnis keeps between its commands, and the result texts built from it: the object of the
// query (read from the text typed or picked, named by its designation and the lists' name or the
// name the answer gives) with its designation, the value line of each orbital
// element of the last elements answer and the pieces of the last ephemeris answer. Changed only
// through these functions (from the user-interface thread); each result text is built on demand.
#pragma once
#include <string>
#include <vector>

#include "Designation.h"
#include "EphemerisList.h"
#include "OrbitalElements.h"

// The object of the query as the result windows name it ("433 Eros" for "00433", "2015 AB1" for
// "2015 ab1": NamedObjectText; "" when the text typed names no object), and the unpacked
// designation a query sends ("433", "2015 AB1").
const std::string& QueriedObjectText();
const std::string& QueriedDesignation();
// The object asked for, as read from the text typed or chosen (ReadAskedObject), and its kind: a
// comet's designation ("1P", "C/1995 O1") is a comet's wherever it was typed.
const AskedObject& QueriedObject();
ObjectKind QueriedObjectKind();
// Takes the text typed or chosen in a selection list, read as the service reads an object.
void SetQueriedObject(const std::string& objectText);
// After an elements answer: the designation followed by the answer's name when it has one (the
// lists' name when it has none).
void NameQueriedObjectAsAnswered(const std::string& answerName);
void ClearQueriedObjectText();

// Empties what an earlier answer left: every query starts so, and so nothing of an earlier object
// can show.
void ClearAnswerTexts();

// The elements answer: its values kept; the value line of an element ("" when the answer did not
// have it).
void KeepElementsAnswer(const ElementValues& values);
std::string AnswerElementLine(int element);
// The orbital-elements text of the last answer (OrbitalElementsText with the object text).
std::string ElementsResultText(ObjectKind kind);

// The ephemeris answer: its pieces kept; a day line by its index in the table (3k + 2 for day k,
// "" where none).
void KeepEphemerisAnswer(const EphemerisPieces& pieces);
const std::string& EphemerisDayLine(int index);
// The ephemeris list of the last answer, headed with the object text.
std::string EphemerisResultText(bool comet);
// Where the kept ephemeris list's column names and its first day's values begin in
// EphemerisResultText(comet) (EphemerisColumnPlacesOf).
EphemerisColumnPlaces EphemerisResultColumnPlaces(bool comet);

// The observation list of the answer's lines, headed with the object text, with `notes` after
// the lines (ObservationNotesText).
std::string ObservationResultText(const std::vector<std::string>& lines, const std::string& notes = std::string());
