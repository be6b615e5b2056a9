// The observation list: records to lines, cleaning, and the displayed text.
#include "ObservationList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

std::string Record(const std::string& time, const std::string& ra, const std::string& dec)
{
    return time + "</obsTime>\\n      <ra>" + ra + "</ra>\\n      <dec>" + dec;
}

std::string LineOf(const std::string& record)
{
    std::string line;
    EXPECT_TRUE(ObservationLine(record, line)) << record;
    return line;
}

} // namespace

TEST(ObservationLine, WorkedExamples)
{
    EXPECT_EQ(LineOf("2015-03-07T21:04:09.12Z</obsTime>\\n      <ra>150.6259</ra>\\n      <dec>-7.5042"),
              "2015-03-07 T 21:04:09               10 h  2 m  30.22 s       - [7 \xB0  30 '  15.12 \" ]");
    EXPECT_EQ(LineOf(Record("2021-11-30T02:15:47.8Z", "45.0", "12.25")),
              "2021-11-30 T 02:15:47               3 h  0 m  0 s       12 \xB0  15 '  0 \" ");
}

// Rounded to the hundredth of a second first and then split, so a carry reaches the minutes, the
// degrees and the hours (24 h reads 0 h); a declination that rounds to zero is not negative.
TEST(ObservationLine, EdgeValues)
{
    struct Case {
        const char* ra;
        const char* dec;
        const char* raText;
        const char* decText;
    } cases[] = {
        {"359.99999", "0", "0 h  0 m  0.00 s", "0 \xB0  0 '  0 \" "},
        {"45", "-0.5", "3 h  0 m  0 s", "- [0 \xB0  30 '  0 \" ]"},
        {"0", "89.999999999", "0 h  0 m  0 s", "90 \xB0  0 '  0.00 \" "},
        {"15.0416666", "-0.0000001", "1 h  0 m  10.00 s", "0 \xB0  0 '  0.00 \" "},
        {"0.2499999", "-10.9999999", "0 h  1 m  0.00 s", "- [11 \xB0  0 '  0.00 \" ]"},
        {"1.25", "-0.0041666", "0 h  5 m  0 s", "- [0 \xB0  0 '  15.00 \" ]"},
    };
    for (const Case& c : cases) {
        const std::string line = LineOf(Record("2020-01-01T00:00:00Z", c.ra, c.dec));
        EXPECT_EQ(line.substr(21 + 15), std::string(c.raText) + std::string(7, ' ') + c.decText) << c.ra << " " << c.dec;
    }
    // The fraction of the second is dropped, not rounded.
    EXPECT_EQ(LineOf(Record("2020-01-01T21:04:09.999Z", "0", "0")).substr(0, 21), "2020-01-01 T 21:04:09");
}

TEST(ObservationLinesOfText, YearsMalformedRecordsAndUnendedRecords)
{
    const std::string text = "[{\"XML\": \"<obsTime>" + Record("1999-12-31T23:59:59Z", "1", "1") + "</dec>\\n<obsTime>" +
        Record("2000-01-01T00:00:00Z", "15", "1") + "</dec><obsTime>2001-01-01T00:00:00Z</obsTime></dec>" +
        "<obsTime>20x1-01-01T00:00:00Z<ra>1</ra><dec>1</dec><obsTime>short</dec>" + "<obsTime>" +
        Record("2002-02-02T02:02:02Z", "30", "2") + "</dec><obsTime>" + Record("2003-01-01T00:00:00Z", "1", "1") + "\"}]";
    int skipped = 0;
    const std::vector<std::string> lines = ObservationLinesOfText(text, "<obsTime>", "</dec>", &skipped);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 10), "2000-01-01");
    EXPECT_EQ(lines[1].substr(0, 10), "2002-02-02");
    EXPECT_EQ(skipped, 3); // no ra/dec, a year that is no number, a record too short
}

TEST(ObservationLinesOfText, PlacesOffTheSkyAreSkippedAndCounted)
{
    struct Case {
        const char* ra;
        const char* dec;
        bool listed;
    } cases[] = {
        {"1e60", "10", false},   // never converted to a whole number of hours
        {"725", "10", false},    {"360", "10", false},   {"-0.0001", "10", false},
        {"10", "-95.5", false},  {"10", "90.0001", false},
        {"nan", "10", false},    {"inf", "10", false},   {"10", "1e999", false}, {"10", "-inf", false},
        {"0", "-90", true},      {"359.9", "90", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ra) + " " + c.dec);
        std::string line = "unchanged";
        EXPECT_EQ(ObservationLine(Record("2020-01-01T00:00:00Z", c.ra, c.dec), line), c.listed);
        if (!c.listed) {
            EXPECT_EQ(line, "unchanged");
        }
        const std::string text = "<obsTime>" + Record("2020-01-01T00:00:00Z", c.ra, c.dec) + "</dec><obsTime>" +
            Record("2021-01-01T00:00:00Z", "15", "1") + "</dec>";
        int skipped = -1;
        EXPECT_EQ(ObservationLinesOfText(text, "<obsTime>", "</dec>", &skipped).size(), c.listed ? 2u : 1u);
        EXPECT_EQ(skipped, c.listed ? 0 : 1);
    }
}

TEST(ObservationLinesOfText, ARecordWithoutItsOwnEndTakesTheNextOnesValues)
{
    const std::string text = "<obsTime>2010-01-01T00:00:00Z</obsTime><obsTime>" + Record("2011-01-01T00:00:00Z", "15", "1") + "</dec>";
    const std::vector<std::string> lines = ObservationLinesOfText(text, "<obsTime>", "</dec>");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 10), "2010-01-01");
    EXPECT_NE(lines[0].find("1 h  0 m  0 s"), std::string::npos);
}

TEST(ReplaceAll, LeftToRightWithoutLooping)
{
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"}, {"a/b/", "/", "  ", "a  b  "},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        replaceAll(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result);
    }
    // A well-formed observation line holds nothing that cleaning changes.
    const std::string line = LineOf(Record("2015-03-07T21:04:09.12Z", "150.6259", "-7.5042"));
    EXPECT_EQ(CleanedObservationLine(line), line);
}

TEST(ObservationText, HeadingRuleAndBody)
{
    EXPECT_EQ(ObservationHeading("433 Eros"), "433 Eros     Observations Since the Year 2000\r\n\r\n"
                                              "Date and Time\t\t      Right Ascension            Declination\r\n");
    EXPECT_EQ(ObservationRule(), std::string(127, '-') + "\r\n");
    EXPECT_EQ(ObservationBody({}), "         \r\n");
    EXPECT_EQ(ObservationBody({"a", "b"}), "a\r\nb\r\n         \r\n");
}

TEST(ExtractMultipleBetweenSubstrings, ReadsTheFileAndJoinsItsLines)
{
    const std::string path = testing::TempDir() + "quarnis_obs_fixture.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "<obsTime>2015-03-07T21:04:09.12Z</obsTime>\r\n<ra>150.6259</ra>\r\n<dec>-7.5042</dec>\r\n";
    }
    const std::vector<std::string> lines = extract_multiple_between_substrings(path, "<obsTime>", "</dec>");
    std::remove(path.c_str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("10 h  2 m  30.22 s"), std::string::npos);
    EXPECT_TRUE(extract_multiple_between_substrings(path, "<obsTime>", "</dec>").empty());
}

TEST(ObservationLinesOfText, AHexadecimalOrTrailedValueIsRefusedAndNamed)
{
    // strtod would read 0x1.8p7 as 192 (12 h 48 m) and -0x1.4p3xyz as -10: neither is a decimal
    // number as a whole field, so neither record is listed, and the first is named.
    const std::string text = "<obsTime>" + Record("2015-03-07T21:04:00.12Z", "0x1.8p7", "-7.5") + "</dec>" +
        "<obsTime>" + Record("2015-03-08T21:04:01.12Z", "150.99", "-0x1.4p3xyz") + "</dec>" + "<obsTime>" +
        Record("2015-03-09T21:04:02.12Z", "151.0", " -7.25 ") + "</dec>" + "<obsTime>" +
        Record("2015-03-10T21:04:03.12Z", "151.0", std::string("-7\0", 3)) + "</dec>";
    const ObservationLines read = ReadObservationLines(text, "<obsTime>", "</dec>", kMostObservationLines);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].substr(0, 10), "2015-03-09");
    EXPECT_EQ(read.leftOut, 3u);
    EXPECT_EQ(read.firstProblem, "the observation of 2015-03-07T21:04:00 gives the right ascension \"0x1.8p7\", which is "
                                 "not a decimal number");
    std::string line, problem;
    EXPECT_EQ(ReadObservationRecord(Record("2015-03-08T21:04:01.12Z", "150.99", "-0x1.4p3xyz"), line, &problem),
              RecordRead::LeftOut);
    EXPECT_NE(problem.find("gives the declination \"-0x1.4p3xyz\""), std::string::npos) << problem;
    EXPECT_EQ(ReadObservationRecord(Record("2015-03-10T21:04:03.12Z", "151.0", std::string("-7\0", 3)), line, &problem),
              RecordRead::LeftOut);
    EXPECT_NE(problem.find("\"-7[NUL]\""), std::string::npos) << problem;
    EXPECT_EQ(ObservationNotesText(read), "3 records were left out as unreadable; the first: " + read.firstProblem + ".\r\n");
}

TEST(ObservationLinesOfText, TheListStopsAtItsMostLinesAndSaysHowManyMore)
{
    std::string text;
    for (int k = 0; k < 25; ++k)
        text += "<obsTime>" + Record("2015-03-07T21:04:00Z", std::to_string(k), "1") + "</dec>";
    const ObservationLines read = ReadObservationLines(text, "<obsTime>", "</dec>", 10);
    EXPECT_EQ(read.lines.size(), 10u);
    EXPECT_EQ(read.beyondList, 15u);
    EXPECT_EQ(ObservationNotesText(read),
              "The list stops here: it shows the first 10 observations of the answer; 15 more were not listed.\r\n");
    // The notes stand after the lines, uncleaned (the cleaning would blank every "n" of them).
    const std::string body = ObservationBody(read.lines, ObservationNotesText(read));
    EXPECT_NE(body.find("\r\nThe list stops here: it shows the first 10 observations"), std::string::npos);
    // Asked to stop (another thread's Cancel), the reading ends at once with what it has.
    const volatile long stop = 1;
    EXPECT_TRUE(ReadObservationLines(text, "<obsTime>", "</dec>", 10, &stop).lines.empty());
}

namespace {

// An <optical> element of the observation format with the given designation elements.
std::string Optical(const std::string& ids, const std::string& time, const std::string& ra = "150.6259",
                    const std::string& dec = "-7.5042")
{
    return "<optical>\\n      " + ids + "\\n      <obsTime>" + Record(time, ra, dec) + "</dec>\\n    </optical>";
}

} // namespace

// An answer holding records of the object asked for and of others: only the object's are listed,
// in whatever form (packed or unpacked, number or provisional designation) a record names it.
TEST(ObservationLinesOfText, OnlyRecordsOfTheObjectAskedForAreListed)
{
    const std::string text = "[{\"XML\": \"" + Optical("<permID>1</permID>", "2015-03-07T21:04:00Z") +
        Optical("<permID>2</permID>", "2015-03-08T21:04:00Z") +
        Optical("<permID>00001</permID>", "2015-03-09T21:04:00Z") +
        Optical("<provID>K15A01B</provID>", "2015-03-10T21:04:00Z") +
        Optical("<permID>1</permID><provID>1943 XB</provID>", "2015-03-11T21:04:00Z") +
        Optical("", "2015-03-12T21:04:00Z") + Optical("<permID>10</permID>", "2015-03-13T21:04:00Z") + "\"}]";
    const ObservationLines read = ReadObservationLines(text, "<obsTime>", "</dec>", kMostObservationLines, nullptr, "1");
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0].substr(0, 10), "2015-03-07");
    EXPECT_EQ(read.lines[1].substr(0, 10), "2015-03-09");
    EXPECT_EQ(read.lines[2].substr(0, 10), "2015-03-11");
    EXPECT_EQ(read.otherObjects, 4u);
    EXPECT_EQ(read.leftOut, 0u);
    EXPECT_EQ(ObservationNotesText(read), "4 records were left out as of another object than the one asked for; the "
                                          "first: it names \"2\".\r\n");
    // Asked by a provisional designation or by a listed name.
    EXPECT_EQ(ReadObservationLines(text, "<obsTime>", "</dec>", 10, nullptr, "2015AB1").lines.size(), 1u);
    EXPECT_EQ(ReadObservationLines(text, "<obsTime>", "</dec>", 10, nullptr, "Ceres").lines.size(), 3u);
    // A record that names no object is no record of the object asked for.
    EXPECT_EQ(ReadObservationLines(Optical("", "2015-03-12T21:04:00Z"), "<obsTime>", "</dec>", 10, nullptr, "1")
                  .firstOtherObject,
              "it names no object");
}

// A record names its object by its permanent designation when it has one, and its designations
// read alike however the answer spells them: blanks of any kind (a tab written "\\t" in the
// answer's JSON, or as it is), the case of a comet's letter, a "/" written "\\/". Before, a record
// of 433 whose <provID> was "1" was listed under 1 Ceres, " 1 " was taken but "1\\t" was not, and
// "1P/Halley" was taken but "1p" and "0001p" were not.
TEST(ObservationLinesOfText, ARecordIsOfTheObjectItsDesignationsNameHoweverTheyAreSpelt)
{
    struct Case {
        const char* ids;
        const char* asked;
        bool listed;
    } cases[] = {
        {"<permID>433</permID><provID>1</provID>", "1", false},
        {"<provID>1</provID>", "1", false},
        {"<permID> 1 </permID>", "1", true},
        {"<permID>1\\t</permID>", "1", true},
        {"<permID>1\t</permID>", "1", true},
        {"<permID>\\t1\\r\\n</permID>", "1", true},
        {"<permID>1P/Halley</permID>", "1P", true},
        {"<permID>1P\\/Halley</permID>", "1P", true},
        {"<permID>1p</permID>", "1P", true},
        {"<permID>0001p</permID>", "1P", true},
        {"<permID>0001p</permID>", "Halley", true},
        {"<provID>2015 AB1</provID>", "2015 ab1", true},
        {"<provID>2015\\tAB1</provID>", "2015 AB1", true},
        {"<provID>C\\/1995 O1</provID>", "C/1995 O1", true},
        {"<permID>2015</permID>", "2015 AB1", false},
    };
    for (const Case& c : cases) {
        const std::string text = "[{\"XML\": \"" + Optical(c.ids, "2015-03-07T21:04:00Z") + "\"}]";
        const ObservationLines read = ReadObservationLines(text, "<obsTime>", "</dec>", 10, nullptr, c.asked);
        EXPECT_EQ(read.lines.size(), c.listed ? 1u : 0u) << c.ids << " asked " << c.asked;
        EXPECT_EQ(read.otherObjects, c.listed ? 0u : 1u) << c.ids << " asked " << c.asked;
    }
    // The record of 433 is said to name 433, the one it names by its permanent designation.
    const std::string text = "[{\"XML\": \"" +
        Optical("<permID>433</permID><provID>1</provID>", "2015-03-07T21:04:00Z") + "\"}]";
    EXPECT_EQ(ReadObservationLines(text, "<obsTime>", "</dec>", 10, nullptr, "1").firstOtherObject,
              "it names \"433\"");
}

// Each part of the time within the calendar and the clock: a month 13, a day its month does not
// have, 24 h, 60 min or 60 s is no time, and the record is left out and named.
TEST(ObservationLinesOfText, TimesOutsideTheCalendarAreLeftOutAndNamed)
{
    struct Case {
        const char* time;
        bool listed;
    } cases[] = {
        {"2015-13-45T25:61:61.00Z", false}, {"2015-02-29T00:00:00Z", false}, {"2016-02-29T00:00:00Z", true},
        {"2015-04-31T00:00:00Z", false},    {"2015-12-31T23:59:59Z", true},  {"2015-00-10T00:00:00Z", false},
        {"2015-01-00T00:00:00Z", false},    {"2015-01-01T24:00:00Z", false}, {"2015-01-01T00:60:00Z", false},
        {"2015-01-01T00:00:60Z", false},    {"2015-01-01 00:00:00Z", false}, {"2015-01-01T0:00:00.0Z", false},
        {"2100-02-29T00:00:00Z", false},    {"2000-02-29T00:00:00Z", true},
        // The years the ephemeris takes (1000-3000): an observation dated past them is none.
        {"9999-12-31T00:00:00Z", false},    {"3001-01-01T00:00:00Z", false}, {"3000-12-31T23:59:59Z", true},
    };
    for (const Case& c : cases) {
        std::string line, problem;
        const RecordRead read = ReadObservationRecord(Record(c.time, "10", "10"), line, &problem);
        EXPECT_EQ(read, c.listed ? RecordRead::Listed : RecordRead::LeftOut) << c.time;
        if (!c.listed) {
            EXPECT_EQ(problem, "the observation of " + std::string(c.time).substr(0, 19) +
                                   " has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, the years 1000-3000, "
                                   "month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)");
        }
    }
}
