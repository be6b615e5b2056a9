// The observation list: observation records cut out of the observation service's answer
// (ADES XML carried inside JSON) and written as lines of date, right ascension and declination.
#pragma once
#include <string>
#include <vector>

// First year listed.
constexpr int yearObs = 2000;

// Replaces every occurrence of `search` in `text` by `replacement`, left to right; the
// inserted text is never searched again. An empty search text changes nothing.
void replaceAll(std::string& text, const std::string& search, const std::string& replacement);

// True when `time` (19 characters) is a date and time of the calendar, YYYY-MM-DDThh:mm:ss: the
// separators in their places, digits elsewhere, a year of kFirstAnswerYear-kLastAnswerYear (the
// ephemeris's, AnswerYears.h), month 1-12, the day within its month (the Gregorian calendar),
// hours 0-23, minutes and seconds 0-59.
bool ObservationTimeReads(const std::string& time);

// True for a place on the sky: right ascension 0 <= ra < 360 degrees (0 to 24 h), declination
// -90 to +90 degrees, both finite.
bool ObservationPlaceInRange(double raDegrees, double decDegrees);

// The most observation lines a list shows: far more than anyone reads, and few enough that the
// list fills in a moment. The records beyond are counted, not kept.
constexpr std::size_t kMostObservationLines = 10000;

// What became of one record.
enum class RecordRead { Listed, Old, LeftOut };

// One record text (from after "<obsTime>" to before "</dec>") as an observation line: Listed with
// `line` set; Old for a record older than yearObs; LeftOut when it is malformed (time shorter
// than 19 characters, a year that is not a number, no "<ra>", "</ra>" or "<dec>", a value that is
// not a plain decimal number as a whole field: ReadDecimalNumber) or out of range (a time that
// ObservationTimeReads refuses, a place ObservationPlaceInRange refuses), with `problem` (when given) saying which observation and what is
// wrong, its values shown with their control characters marked.
RecordRead ReadObservationRecord(const std::string& record, std::string& line, std::string* problem);
// The same, true for a listed record.
bool ObservationLine(const std::string& record, std::string& line);

// The observation lines of a text: at most `mostLines` kept in the text's order; the readable
// records beyond them counted in beyondList; the malformed and off-the-sky records counted in
// leftOut, with why the first was left out (those before yearObs are not counted); the records
// of other objects counted in otherObjects, with what the first names.
struct ObservationLines {
    std::vector<std::string> lines;
    std::size_t beyondList = 0;
    std::size_t leftOut = 0;
    std::string firstProblem;
    std::size_t otherObjects = 0;
    std::string firstOtherObject;
};
// The records between `start` and the next `end`, in order. When `asked` (the designation the
// query sent, or a name of the lists) is given, a record is read only when its <optical>
// element's designations (<permID>, <provID>: packed or unpacked, JSON escapes read, blanks and
// the case of unpacked letters aside) name that object (RecordNamesObject: by the permanent
// designation when one is asked, by the provisional one otherwise); the others, and records that
// name no object, are counted in otherObjects. Stops early, with what it has, once *stop (when
// given) is not 0: another thread asks it to.
ObservationLines ReadObservationLines(const std::string& text, const std::string& start, const std::string& end,
                                      std::size_t mostLines, const volatile long* stop = nullptr,
                                      const std::string& asked = std::string());
// The lines of the list that tell what it does not show: the records beyond the list's end, those
// left out as unreadable with the first one's problem, and those of other objects with what the
// first names. "" when it shows everything.
std::string ObservationNotesText(const ObservationLines& read);

// Observation lines of every record between `start` and the next `end` in `text`, in order.
// `skipped` counts the malformed and out-of-range records left out (not those before yearObs).
std::vector<std::string> ObservationLinesOfText(const std::string& text, const std::string& start,
                                                const std::string& end, int* skipped = nullptr);

// The observation lines of an answer's text read in binary: its lines as a text-mode reader gives
// them, then ReadObservationLines for the object `asked`; the count of records left out on
// standard error.
ObservationLines ObservationLinesOfAnswer(const std::string& answer, const std::string& start, const std::string& end,
                                          std::size_t mostLines, const std::string& asked,
                                          const volatile long* stop = nullptr);

// Reads the file (text mode, its lines joined again with LF) and returns its observation lines;
// an unreadable file gives the line "Error: Could not open file " + name on standard error and
// an empty list, a file larger than kLargestAnswerBytes (AnswerFile.h) an empty list unread.
std::vector<std::string> extract_multiple_between_substrings(const std::string& fileName, const std::string& start,
                                                             const std::string& end);

// A line with the characters that never belong to one replaced (the cleaning of the list).
std::string CleanedObservationLine(std::string line);

// The heading of the list: title line, empty line and column line (each ended by CR LF).
std::string ObservationHeading(const std::string& name);
// The rule below the heading: `hyphens` hyphens and CR LF (the list's window passes as many as
// fit one of its lines in its font; 127 for a text shown nowhere).
std::string ObservationRule(std::size_t hyphens = 127);
// The body: every cleaned line and CR LF, then `notes` (ObservationNotesText), then nine blanks and
// CR LF.
std::string ObservationBody(const std::vector<std::string>& lines, const std::string& notes = std::string());
