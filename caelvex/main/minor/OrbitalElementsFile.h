#pragma once
// The orbital-elements file of a minor planet or comet (the text Quarnis saves): read by line
// position, checked before anything of it is used, and turned into the dates and the element
// set that the program draws and integrates.
#include <string>

#include "NumInt.h"

// Raw texts are cut to the size of the fields below.
constexpr int kElementsTextSize = 256;
// The largest file taken as an orbital-elements file: its 13 lines are well under 1 KB, and the
// window that shows a file reads it whole, so a longer file is refused without reading it all.
constexpr long kElementsFileMaxBytes = 16 * 1024;

struct OrbitalElementsFile {
    char title[kElementsTextSize];           // line 1
    char name[kElementsTextSize];            // line 2 after the first ":", with the blank after it
    char values[10][kElementsTextSize];      // lines 3..12 after the first "="
    double e, a, i, node, peri, M, n;        // degrees, AU, degrees per day
    double epochJd, perihelionJd, periodYears;
};

// Line 3..12 values in file order, indexes into OrbitalElementsFile::values.
enum ElementsValue {
    ValueE = 0, ValueA, ValueI, ValueNode, ValuePeri, ValueM, ValueN, ValueEpoch, ValuePerihelion, ValuePeriod
};

// Parses the text of a file (LF or CR LF line ends). True when the text holds no NUL byte, lines
// 2..12 are present with their ":" or "=", every value is a plain decimal number (as Quarnis
// writes and accepts them: ReadDecimalNumber), finite and within the range both programs accept (the table of
// ElementRanges.h: 0 <= e < 1, 0 < a < 10000 au, inclination 0 to 180 degrees, node, perihelion and
// mean anomaly within +-360, mean motion above 0 and below 360 degrees a day, period above 0 and at
// most 1e7 years, epoch 0 or a Julian day of the years 1000 to 3000, perihelion date 0 to 5373484.5),
// the elements are dated (an epoch, or without one a perihelion date of the years 1000 to 3000)
// and the perihelion a (1 - e) lies outside the Sun; otherwise false with a sentence for the user
// in message, and out is left unchanged. A NUL anywhere is refused naming its line (the window
// that shows the file would end its text there).
bool ParseOrbitalElementsText(const std::string& text, OrbitalElementsFile& out, std::string& message);

// Reads and parses a file. A file that cannot be opened or read, or is larger than
// kElementsFileMaxBytes (read no further than that), is refused; every message names the file
// and the reason.
bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& message);

// The perihelion date (JD) the orrery draws the object from: the file's, or epoch - M / n when the
// file gives 0 and the epoch, M and n are positive; 0 (none) when that date lies outside the
// years 1000 to 3000. The integration does not use it when the file gives an epoch.
double PerihelionJulianDay(const OrbitalElementsFile& file);

// A Julian day as a Gregorian calendar date; the day carries the fraction of the day.
struct CalendarInstant {
    int year;
    int month;
    double day;
};
// A Julian day without a date (not finite, far beyond the calendar) gives 0, 0, 0.0.
CalendarInstant GregorianFromJulianDay(double jd);

// The set to integrate: at the file's epoch with its mean anomaly; a file without an epoch
// (epoch 0) at its perihelion date, fraction of the day kept, with M = 0. Equinox 2000.
apc::NumIntElements IntegrationElements(const OrbitalElementsFile& file);
