#pragma once
// The orbital-elements file of a minor planet or comet: Quarnis writes it, Caelvex opens it. Both
// take its format from here. Thirteen lines, each ended by CR LF:
//
//   Orbital Elements
//   Minor Planet: <name>                        ("Comet: " for a comet)
//   Eccentricity (e) = <value>                  lines 3 to 13: a label ending in "= ", then the
//   ...                                         value as the service gave it (its leading blank
//   Period = <value> years                      kept), the period followed by " years"
//   Last Observation Date Used = <value>
//
// Values are texts: the writer writes them as given, the reader checks every line's label and takes
// lines 3 to 12 as plain decimal numbers (platform/numbers) within the ranges of ElementRanges.h;
// line 13's date must be a date of the calendar in the years 1000 to 3000 (it is shown, not computed
// with).
#include <string>

enum class ObjectKind { MinorPlanet, Comet };

// The eleven elements in the order of the file's lines 3 to 13.
enum ElementId {
    kEccentricity,
    kSemiMajorAxis,
    kInclination,
    kAscendingNode,
    kArgPerihelion,
    kMeanAnomaly,
    kMeanDailyMotion,
    kEpoch,
    kPerihelionDate,
    kPeriod,
    kLastObservation,
    kElementCount
};

// The label that starts an element's line ("Eccentricity (e) = "); "" for an element outside
// 0 .. kElementCount - 1.
const char* ElementLabel(int element);

// ---- Writing -------------------------------------------------------------------------------

// The value texts of a set of elements, and which of them are present.
struct ElementValues {
    bool found[kElementCount] = {};
    std::string value[kElementCount];
};

// One value line: label, value, for the period " years", then CR LF.
std::string ElementValueLine(int element, const std::string& value);

// "Orbital Elements" CR LF and the kind label ("Minor Planet: " or "Comet: ").
std::string ElementsHeading(ObjectKind kind);

// The whole text: heading, name, CR LF and a value line for each element present.
std::string OrbitalElementsText(ObjectKind kind, const std::string& name, const ElementValues& values);

// ---- Reading -------------------------------------------------------------------------------

// Raw texts are cut to the size of the fields below.
constexpr int kElementsTextSize = 256;
// The largest file taken as an orbital-elements file: its 13 lines are well under 1 KB, and the
// window that shows a file reads it whole, so a longer file is refused without reading it all.
constexpr long kElementsFileMaxBytes = 16 * 1024;

// The ten values read (lines 3 to 12), by their ElementId.
constexpr int kElementsValuesRead = kPeriod + 1;

struct OrbitalElementsFile {
    char title[kElementsTextSize];                   // line 1
    char name[kElementsTextSize];                    // line 2 after the first ":", with the blank after it
    char values[kElementsValuesRead][kElementsTextSize]; // lines 3..12 after the first "="
    double e, a, i, node, peri, M, n;                // degrees, AU, degrees per day
    double epochJd, perihelionJd, periodYears;
};

// Line 3..12 values in file order, indexes into OrbitalElementsFile::values.
enum ElementsValue {
    ValueE = kEccentricity,
    ValueA = kSemiMajorAxis,
    ValueI = kInclination,
    ValueNode = kAscendingNode,
    ValuePeri = kArgPerihelion,
    ValueM = kMeanAnomaly,
    ValueN = kMeanDailyMotion,
    ValueEpoch = kEpoch,
    ValuePerihelion = kPerihelionDate,
    ValuePeriod = kPeriod
};

// Parses the bytes of a file. They are made text by the one text decoder first (TextDecoder.h):
// UTF-8 with or without its mark, UTF-16 LE or BE with its mark (Notepad's "Unicode"), lines
// ended by LF, CR LF or a bare CR; another encoding (Windows-1252 beyond ASCII, UTF-16 without its
// mark, UTF-32) or a NUL anywhere is refused naming the line, the encoding and what to save
// instead. Each line is then checked in the format's order: line 1 reads "Orbital Elements", line 2 starts with "Minor
// Planet:" or "Comet:" and a name after it, lines 3 to 12 start with their element's label (ElementLabel, blanks
// around the label and "=" aside) and hold one plain decimal number after the "=" (ReadDecimalNumber;
// the period may be followed by "years"), line 13, when there, starts with its label and holds a
// date of the calendar of the years 1000 to 3000 (IsObservationDate), and only blank lines follow it. A missing line, a wrong or repeated label and text
// after a number are refused naming the line and the label it should start with. Each value is
// then finite and within the range both programs accept (the table of ElementRanges.h: 0 <= e < 1,
// 0 < a < 10000 au, inclination 0 to 180 degrees, node, perihelion and mean anomaly within +-360,
// mean motion above 0 and below 360 degrees a day, period above 0 and at most 1e7 years, epoch 0
// or a Julian day of the years 1000 to 3000, perihelion date 0 to 5373484.5), the elements are
// dated (an epoch, or without one a perihelion date of the years 1000 to 3000) and the perihelion
// a (1 - e) lies outside the Sun; a refusal names the line or lines, and a text of the file it
// quotes shows each control character as a mark (VisibleText.h: a Ctrl-Z after a value is
// "[0x1A]"). True when all holds; otherwise false with a sentence for the user in message, and
// out is left unchanged. The texts kept (name, values) are UTF-8, cut to their fields between
// characters.
bool ParseOrbitalElementsText(const std::string& text, OrbitalElementsFile& out, std::string& message);

// True when `text` is a date of the calendar written YYYY-MM-DD ("2024-09-25"), as the last
// observation date is: a year of the answers' years (AnswerYears.h, 1000 to 3000: Quarnis writes
// none outside them), a month from 1 to 12 and a day within its month ("2024-13-45", "2023-02-29"
// and "9999-12-31" are none).
bool IsObservationDate(const std::string& text);

// Reads and parses a file (ParseOrbitalElementsText). A file that cannot be opened or read, that is no disk file (a device
// such as COM1, a pipe: read not at all, DiskFile.h), or is larger than
// kElementsFileMaxBytes (refused by its size, unread), is refused; every message names the file
// and the reason. The path is UTF-8. With `bytes`, the file's bytes as read are given too (empty on
// a refusal), so that a caller showing the file reads it once.
bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& message);
bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& bytes, std::string& message);
