#pragma once
// Sexagesimal figures: a value in hours or degrees written as whole units, minutes and seconds
// (or whole units and minutes), for every table, page and conversion of both programs.
//
// The value is rounded (or cut toward zero) to the last figure shown FIRST, and only then split,
// so a carry reaches the minutes and the whole units: never 60 s, 60′ or 60″, and on a 24-hour
// figure (right ascension, clock, sidereal time) never 24 h: 23 h 59 m 59.96 s shown to the
// second is 00 h 00 m 00 s. Degrees do not wrap. The sign is that of the rounded figure: a value
// that rounds to zero is not negative, so no "-0° 00′ 00″".
//
// Units: the value in hours or degrees, as the caller shows it. Failure: a value that is not
// finite gives parts of zero marked not finite, and an empty text.
#include <string>

enum class SexagesimalRounding {
    Nearest,    // to the nearest last figure (halves away from zero)
    TowardZero  // cut, as a figure that shows only what has fully elapsed
};

struct SexagesimalPrecision {
    int fields;        // 3: whole units, minutes and seconds; 2: whole units and minutes
    int decimals;      // decimals of the last field, 0 to 6
    SexagesimalRounding rounding;
    bool wrap24;       // a 24-hour figure: taken modulo 24 h, and a carry to 24 h reads 0 h
};

struct SexagesimalParts {
    bool finite;
    bool negative;     // the shown figure is below zero
    int fields;        // 3 or 2, as asked
    long long whole;   // hours or degrees, without sign
    int minutes;       // 0-59
    int seconds;       // 0-59 (0 with two fields)
    long long fraction;  // the last field's decimals as a whole number of `decimals` digits
    int decimals;
};

SexagesimalParts SplitSexagesimal(double value, const SexagesimalPrecision& precision);

// How a figure is written: the sign texts, each field zero-padded to its width and followed by its
// unit text. The last field's decimals follow its whole digits after a point.
struct SexagesimalLayout {
    SexagesimalPrecision precision;
    const char* plus;        // before a figure above zero
    const char* zero;        // before a figure of zero
    const char* minus;       // before a figure below zero
    int wholeWidth;          // least digits of the whole units (1: as many as needed)
    const char* wholeUnit;   // after them, e.g. " h  "
    int minutesWidth;
    const char* minutesUnit;
    int secondsWidth;        // least digits of the seconds before the point
    const char* secondsUnit;
};

std::string SexagesimalText(double value, const SexagesimalLayout& layout);

// The parts as separate texts (for a page's fields), without padding; the last field with its
// decimals. signedParts puts the minus on every nonzero part of a negative figure, as fields that
// are added back part by part need it; otherwise no part has a sign.
struct SexagesimalFieldTexts {
    std::string whole, minutes, seconds;
};
SexagesimalFieldTexts SexagesimalFields(const SexagesimalParts& parts, bool signedParts);
