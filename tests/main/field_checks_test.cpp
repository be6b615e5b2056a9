// The dialogs' field checks: numbers read whole, ranges by what the field means, one message
// naming every bad field and its range.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FieldChecks.h"

namespace {

// Feeds typed text to the dialogs' field checks and compares three things: whether the text is
// accepted, what is stored, and the message built from the problems found. A FieldChecks object
// gathers problems from call to call, so the table-driven tests take a fresh one for each row,
// while the test of several bad fields shares one on purpose. Outputs are often preloaded with a
// value that no accepted row gives, which makes a write after a refusal visible.
TEST(FieldChecks, NumbersAreReadWhole)
{
    struct Case { const char* text; bool ok; double value; };
    // Spaces around a number are allowed, but anything else left over refuses the text, so "12abc"
    // does not count as 12. Forms that the C library's strtod would take, such as "nan", "inf" and
    // "0x10", are refused too, as is "1e999", which is too large for a double.
    const Case cases[] = {
        {"51.4772", true, 51.4772}, {"  -33.9 ", true, -33.9}, {"+12", true, 12.0}, {"1e2", true, 100.0},
        {"abc", false, 0}, {"xyz", false, 0}, {"q", false, 0}, {"", false, 0}, {"   ", false, 0},
        {"12abc", false, 0}, {"12 13", false, 0}, {"nan", false, 0}, {"inf", false, 0}, {"-inf", false, 0},
        {"1e999", false, 0}, {"0x10", false, 0}, {"--5", false, 0}, {".", false, 0}, {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        double v = -7.0;
        EXPECT_EQ(ParseFieldNumber(c.text, &v), c.ok) << c.text;
        // A refused text must leave the output untouched, so -7 has to survive the call.
        EXPECT_EQ(v, c.ok ? c.value : -7.0) << c.text;
    }
}

// The values users typed (and the ends of each range): each bad one names its field and range.
TEST(FieldChecks, RangesByWhatTheFieldMeans)
{
    struct Case { const FieldRange* range; const char* text; bool ok; const char* line; };
    // The ends belong to the range: 90, 180 and -14 pass while 90.01 and 14.5 fail. For a
    // whole-number field, lying within the range is not enough: 1.5 is between 0 and 23 and is
    // still refused.
    const Case cases[] = {
        {&kLatitudeField, "abc", false, "Invalid Latitude: a number from 0 to 90"},
        {&kLatitudeField, "90.01", false, "Invalid Latitude: a number from 0 to 90"},
        {&kLatitudeField, "90", true, ""},
        {&kLatitudeField, "-0.5", false, "Invalid Latitude: a number from 0 to 90"},
        {&kLongitudeField, "xyz", false, "Invalid Longitude: a number from 0 to 180"},
        {&kLongitudeField, "180", true, ""},
        {&kLongitudeField, "-74", false, "Invalid Longitude: a number from 0 to 180"},
        {&kTimeZoneField, "q", false, "Invalid Time Zone: a number from -14 to 14"},
        {&kTimeZoneField, "-14", true, ""},
        {&kTimeZoneField, "14.5", false, "Invalid Time Zone: a number from -14 to 14"},
        {&kRaHoursField, "25", false, "Invalid RA Hours: a whole number from 0 to 23"},
        {&kRaHoursField, "23", true, ""},
        {&kRaHoursField, "1.5", false, "Invalid RA Hours: a whole number from 0 to 23"},
        {&kYearField, "999999999", false, "Invalid Year: a whole number from 1900 to 2100"},
        {&kYearField, "99999", false, "Invalid Year: a whole number from 1900 to 2100"},
        {&kYearField, "-999999", false, "Invalid Year: a whole number from 1900 to 2100"},
        {&kYearField, "2100", true, ""},
        {&kJulianDayField, "abc", false, "Invalid Julian Day: a number from 0 to 5373484.5"},
        {&kJulianDayField, "-1", false, "Invalid Julian Day: a number from 0 to 5373484.5"},
        {&kJulianDayField, "2451545", true, ""},
    };
    for (const Case& c : cases) {
        FieldChecks checks;
        double v = 0;
        EXPECT_EQ(CheckNumberField(&checks, 77, c.text, *c.range, &v), c.ok) << c.text;
        EXPECT_EQ(FieldChecksMessage(checks), c.line) << c.text;
        // 0 stands for no bad field, so a control's id must not be 0 if a failure is to be told
        // apart from success.
        EXPECT_EQ(checks.firstBadField, c.ok ? 0 : 77) << c.text;
    }
}

TEST(FieldChecks, SignAndDayWithinItsMonth)
{
    struct SignCase { const char* text; bool ok; bool negative; };
    // Spaces around the sign are ignored, but exactly one sign must remain: " - " is negative and
    // "+-" is refused.
    for (const SignCase& c : {SignCase{"+", true, false}, SignCase{" - ", true, true}, SignCase{"x", false, false},
                              SignCase{"", false, false}, SignCase{"=", false, false}, SignCase{"+-", false, false}}) {
        FieldChecks checks;
        bool negative = false;
        EXPECT_EQ(CheckSignField(&checks, 5, c.text, "Declination Sign", &negative), c.ok) << c.text;
        EXPECT_EQ(negative, c.negative) << c.text;
        if (!c.ok) {
            EXPECT_EQ(FieldChecksMessage(checks), "Invalid Declination Sign: + or -");
        }
    }
    struct DayCase { const char* text; int month, year; bool ok; const char* line; };
    // The upper limit in the message follows the month and year: day 31 in February gives 28 for
    // 2023, and day 30 gives 29 for the leap year 2024. An empty day gets the same message as one
    // out of range.
    for (const DayCase& c : {DayCase{"31", 2, 2023, false, "Invalid Day: a whole number from 1 to 28"},
                             DayCase{"29", 2, 2024, true, ""},
                             DayCase{"30", 2, 2024, false, "Invalid Day: a whole number from 1 to 29"},
                             DayCase{"", 11, 2024, false, "Invalid Day: a whole number from 1 to 30"},
                             DayCase{"31", 4, 2024, false, "Invalid Day: a whole number from 1 to 30"},
                             DayCase{"31", 12, 2024, true, ""}, DayCase{"0", 1, 2024, false, "Invalid Day: a whole number from 1 to 31"}}) {
        FieldChecks checks;
        int day = -1;
        // The year goes before the month here, the reverse of their order in DayCase; both are
        // int, so the compiler would not notice a swap.
        EXPECT_EQ(CheckDayField(&checks, 9, c.text, c.year, c.month, &day), c.ok) << c.text;
        EXPECT_EQ(FieldChecksMessage(checks), c.line) << c.text << " " << c.month;
    }
}

// Several bad fields: one message, a line each in order, the first bad field focused.
TEST(FieldChecks, SeveralBadFieldsGiveOneMessage)
{
    FieldChecks checks;
    double lat = 1, lon = 2, zone = 3;
    EXPECT_FALSE(CheckNumberField(&checks, 10, "abc", kLatitudeField, &lat));
    EXPECT_TRUE(CheckNumberField(&checks, 11, "12.5", kLongitudeField, &lon));
    EXPECT_FALSE(CheckNumberField(&checks, 12, "q", kTimeZoneField, &zone));
    // The later failure of field 12 must not replace the first id, 10.
    EXPECT_EQ(checks.firstBadField, 10);
    EXPECT_EQ(FieldChecksMessage(checks), "Invalid Latitude: a number from 0 to 90\n"
                                          "Invalid Time Zone: a number from -14 to 14");
    // Each field is stored on its own: the longitude is taken although its neighbours fail, and
    // those two keep their starting values.
    EXPECT_EQ(lat, 1.0);
    EXPECT_EQ(lon, 12.5);
    EXPECT_EQ(zone, 3.0);
}

// A table's start: the year before the day (February's length needs it), the count within the
// table's limit; the Solar Eclipse page's year and count are both checked before any work.
TEST(FieldChecks, TableEntry)
{
    const FieldRange days = {"Number of Days", 1, 40, true};
    const FieldRange years = {"Number of Years", 1, 201, true};
    struct Case { int month; TableEntry entry; const FieldRange* count; const char* message; int first; };
    // Each entry holds the texts of day, year and count, then their control ids in the same order.
    // An id of 0 leaves that field out of the check, so the last row passes with an empty day and
    // count.
    const Case cases[] = {
        {11, {"30", "2024", "10", 1, 2, 3}, &days, "", 0},
        {11, {"", "2024", "10", 1, 2, 3}, &days, "Invalid Day: a whole number from 1 to 30", 1},
        {2, {"31", "2023", "10", 1, 2, 3}, &days, "Invalid Day: a whole number from 1 to 28", 1},
        {2, {"29", "2024", "41", 1, 2, 3}, &days, "Invalid Number of Days: a whole number from 1 to 40", 3},
        {1, {"", "-999999", "1000000", 0, 2, 3}, &years,
         "Invalid Year: a whole number from 1900 to 2100\nInvalid Number of Years: a whole number from 1 to 201", 2},
        {1, {"", "99999", "2", 0, 2, 3}, &years, "Invalid Year: a whole number from 1900 to 2100", 2},
        {1, {"", "2024", "", 0, 2, 0}, &years, "", 0},
    };
    for (const Case& c : cases) {
        TableStart start = {{-1, -1, -1}, -1};
        const FieldChecks checks = CheckTableEntry(c.month, c.entry, *c.count, &start);
        EXPECT_EQ(FieldChecksMessage(checks), c.message) << c.entry.year;
        EXPECT_EQ(checks.firstBadField, c.first) << c.entry.year;
        if (c.first == 0) {
            EXPECT_EQ(start.date.year, std::atoi(c.entry.year.c_str()));
            EXPECT_EQ(start.date.month, c.month);
        } else {
            // Unlike the single-field checks, a table entry is stored whole or not at all: with
            // day 29 and year 2024 valid but a count of 41, the year still stays at -1.
            EXPECT_EQ(start.date.year, -1);
        }
    }
}

}  // namespace
