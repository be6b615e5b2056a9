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

// True for a place on the sky: right ascension 0 <= ra < 360 degrees (0 to 24 h), declination
// -90 to +90 degrees, both finite.
bool ObservationPlaceInRange(double raDegrees, double decDegrees);

// One record text (from after "<obsTime>" to before "</dec>") as an observation line. False
// when the record is older than yearObs, malformed (time shorter than 19 characters, a year
// that is not a number, no "<ra>", "</ra>" or "<dec>", or a value that is not a number) or
// out of range (see ObservationPlaceInRange).
bool ObservationLine(const std::string& record, std::string& line);

// Observation lines of every record between `start` and the next `end` in `text`, in order.
// `skipped` counts the malformed and out-of-range records left out (not those before yearObs).
std::vector<std::string> ObservationLinesOfText(const std::string& text, const std::string& start,
                                                const std::string& end, int* skipped = nullptr);

// The observation lines of an answer's text read in binary: its lines as a text-mode reader gives
// them, then ObservationLinesOfText; the count of records left out on standard error.
std::vector<std::string> ObservationLinesOfAnswer(const std::string& answer, const std::string& start,
                                                  const std::string& end);

// Reads the file (text mode, its lines joined again with LF) and returns its observation lines;
// an unreadable file gives the line "Error: Could not open file " + name on standard error and
// an empty list, a file larger than kLargestAnswerBytes (AnswerFile.h) an empty list unread.
std::vector<std::string> extract_multiple_between_substrings(const std::string& fileName, const std::string& start,
                                                             const std::string& end);

// A line with the characters that never belong to one replaced (the cleaning of the list).
std::string CleanedObservationLine(std::string line);

// The heading of the list: title line, empty line and column line (each ended by CR LF).
std::string ObservationHeading(const std::string& name);
// The rule below the heading: 127 hyphens and CR LF.
std::string ObservationRule();
// The body: every cleaned line and CR LF, then nine blanks and CR LF.
std::string ObservationBody(const std::vector<std::string>& lines);
