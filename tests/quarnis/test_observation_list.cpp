// The observation list: records to rows, rows to lines, and the displayed text.
#include "ObservationList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// A record as the observations script reads it from an <optical> element: its designations, its
// station G96, its time and its place.
ObservationRecord Optical(const std::string& permanent, const std::string& provisional, const std::string& time,
                          const std::string& ra = "150.6259", const std::string& dec = "-7.5042")
{
    ObservationRecord record;
    record.permanentId = permanent;
    record.provisionalId = provisional;
    record.station = "G96";
    record.time = time;
    record.rightAscension = ra;
    record.declination = dec;
    return record;
}

ObservationRecord Record(const std::string& time, const std::string& ra, const std::string& dec)
{
    return Optical("433", "", time, ra, dec);
}

// A value as the observations script writes it: each control character and backslash as \xHH,
// then quoted as Python's csv module quotes a value holding a comma or a quote.
std::string ScriptValue(const std::string& value)
{
    std::string escaped;
    for (char c : value) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '\\') {
            char text[8];
            std::snprintf(text, sizeof text, "\\x%02x", code);
            escaped += text;
        } else {
            escaped += c;
        }
    }
    if (escaped.find_first_of(",\"") == std::string::npos)
        return escaped;
    std::string quoted = "\"";
    for (char c : escaped)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The observations script's table of these records (ObservationTable.h): its columns named and
// filled from Quarnis's table of them, as the script's are.
std::string TableOf(const std::vector<ObservationRecord>& records)
{
    std::string table;
    for (const ObservationTableColumn& column : kObservationTableColumns)
        table += (table.empty() ? "" : ",") + std::string(column.name);
    table += "\n";
    for (const ObservationRecord& r : records) {
        std::string row;
        for (const ObservationTableColumn& column : kObservationTableColumns)
            row += (&column == kObservationTableColumns ? "" : ",") + ScriptValue(r.*column.member);
        table += row + "\n";
    }
    return table;
}

// The record's line in the list, without its line end.
std::string LineOf(const ObservationRecord& record)
{
    ObservationRow row;
    EXPECT_EQ(ReadObservationRecord(record, row, nullptr), RecordRead::Listed) << record.time;
    const std::string line = ObservationRowLine(row);
    return line.substr(0, line.size() - 2);
}

std::vector<ObservationRow> RowsOf(const std::vector<ObservationRecord>& records, int* skipped = nullptr)
{
    const ObservationRows read = ReadObservationRows(TableOf(records), kMostObservationLines);
    if (skipped)
        *skipped = static_cast<int>(read.leftOut);
    return read.rows;
}

std::string DateOf(const ObservationRow& row) { return ObservationRowLine(row).substr(0, 10); }

} // namespace

TEST(ObservationLine, WorkedExamples)
{
    EXPECT_EQ(LineOf(Record("2015-03-07T21:04:09.12Z", "150.6259", "-7.5042")),
              "2015-03-07 T 21:04:09               10 h  2 m  30.22 s       - [7 °  30 '  15.12 \" ]");
    EXPECT_EQ(LineOf(Record("2021-11-30T02:15:47.8Z", "45.0", "12.25")),
              "2021-11-30 T 02:15:47               3 h  0 m  0 s       12 °  15 '  0 \" ");
}

// The observation file keeps the bytes it always had: each degree sign as the Windows-1252 byte B0
// (the list shows it as UTF-8, C2 B0); any other text, a name in Greek among it, as it is.
TEST(ObservationLine, TheFileHoldsTheDegreeSignAsTheByteB0)
{
    const std::string line = LineOf(Record("2015-03-07T21:04:09.12Z", "150.6259", "-7.5042"));
    EXPECT_EQ(ObservationFileText(line),
              "2015-03-07 T 21:04:09               10 h  2 m  30.22 s       - [7 \xB0  30 '  15.12 \" ]");
    EXPECT_EQ(ObservationFileText("\xCE\xA9 12 \xC2\xB0\xC2\xB0\r\n\xC2"), "\xCE\xA9 12 \xB0\xB0\r\n\xC2");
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
        {"359.99999", "0", "0 h  0 m  0.00 s", "0 °  0 '  0 \" "},
        {"45", "-0.5", "3 h  0 m  0 s", "- [0 °  30 '  0 \" ]"},
        {"0", "89.999999999", "0 h  0 m  0 s", "90 °  0 '  0.00 \" "},
        {"15.0416666", "-0.0000001", "1 h  0 m  10.00 s", "0 °  0 '  0.00 \" "},
        {"0.2499999", "-10.9999999", "0 h  1 m  0.00 s", "- [11 °  0 '  0.00 \" ]"},
        {"1.25", "-0.0041666", "0 h  5 m  0 s", "- [0 °  0 '  15.00 \" ]"},
    };
    for (const Case& c : cases) {
        const std::string line = LineOf(Record("2020-01-01T00:00:00Z", c.ra, c.dec));
        EXPECT_EQ(line.substr(21 + 15), std::string(c.raText) + "       " + c.decText) << c.ra << " " << c.dec;
    }
    // The fraction of the second is dropped, not rounded.
    EXPECT_EQ(LineOf(Record("2020-01-01T21:04:09.999Z", "0", "0")).substr(0, 21), "2020-01-01 T 21:04:09");
}

TEST(ObservationRows, YearsAndMalformedRecords)
{
    ObservationRecord noPlace = Record("2001-01-01T00:00:00Z", "", "");
    noPlace.missing = "ra dec";
    int skipped = 0;
    const std::vector<ObservationRow> rows =
        RowsOf({Record("1999-12-31T23:59:59Z", "1", "1"), Record("2000-01-01T00:00:00Z", "15", "1"), noPlace,
                Record("20x1-01-01T00:00:00Z", "1", "1"), Record("short", "1", "1"),
                Record("2002-02-02T02:02:02Z", "30", "2")},
               &skipped);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(DateOf(rows[0]), "2000-01-01");
    EXPECT_EQ(DateOf(rows[1]), "2002-02-02");
    EXPECT_EQ(skipped, 3); // no ra/dec, a year that is no number, a time too short
}

// A record whose time, place or station its element gives twice, or that lacks its time or place,
// is left out and counted with why: which of its values is said, never the first one taken.
TEST(ObservationRows, AValueMissingOrGivenTwiceLeavesItsRecordOutWithWhy)
{
    struct Case {
        const char* missing;
        const char* doubled;
        const char* problem;
    } cases[] = {
        {"obsTime", "", "a record has no date and time"},
        {"", "obsTime", "a record gives its date and time (<obsTime>) twice"},
        {"dec", "", "the observation of 2015-03-07T21:04:00 has no right ascension or no declination"},
        {"", "ra", "the observation of 2015-03-07T21:04:00 gives its right ascension (<ra>) twice"},
        {"", "dec", "the observation of 2015-03-07T21:04:00 gives its declination (<dec>) twice"},
        {"", "stn", "the observation of 2015-03-07T21:04:00 gives its station (<stn>) twice"},
        {"", "permID", "the observation of 2015-03-07T21:04:00 gives its permanent designation (<permID>) twice"},
        {"stn provID", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missing) + "/" + c.doubled);
        ObservationRecord record = Record("2015-03-07T21:04:00.12Z", "150.6259", "-7.5042");
        record.missing = c.missing;
        record.doubled = c.doubled;
        ObservationRow row;
        std::string problem;
        EXPECT_EQ(ReadObservationRecord(record, row, &problem), c.problem ? RecordRead::LeftOut : RecordRead::Listed);
        EXPECT_EQ(problem, c.problem ? c.problem : "");
        const ObservationRows read = ReadObservationRows(TableOf({record, Record("2016-01-01T00:00:00Z", "15", "1")}),
                                                         kMostObservationLines);
        EXPECT_EQ(read.rows.size(), c.problem ? 1u : 2u);
        EXPECT_EQ(read.leftOut, c.problem ? 1u : 0u);
    }
}

// Every element of the script's table given twice leaves its record out, naming it: a column added
// to the table is refused twice as the others are, with no list of them kept beside the table.
TEST(ObservationRows, EveryElementOfTheTableGivenTwiceLeavesItsRecordOut)
{
    for (const ObservationTableColumn& column : kObservationTableColumns) {
        if (column.holds != RecordColumnHolds::ElementText)
            continue;
        SCOPED_TRACE(column.name);
        ObservationRecord record = Record("2015-03-07T21:04:00.12Z", "150.6259", "-7.5042");
        record.doubled = column.name;
        ObservationRow row;
        std::string problem;
        EXPECT_EQ(ReadObservationRecord(record, row, &problem), RecordRead::LeftOut);
        EXPECT_NE(problem.find(std::string("(<") + column.name + ">) twice"), std::string::npos) << problem;
    }
}

// The script's table is read by its columns' names, in whatever order it puts them; values as
// the csv module quotes them (a comma, a quote, a line end) read whole. A table that says the
// answer does not read is said as it is, with nothing listed; a table without one of its columns
// or a row without a value for each is no answer of the script's and is refused or left out.
TEST(ObservationRows, TheScriptsTableIsReadByItsColumnsNames)
{
    const ObservationRows reordered = ReadObservationRows(
        "ra,dec,obsTime,stn,permID,provID,doubled,missing\r\n150.6259,-7.5042,2015-03-07T21:04:09Z,\"G,9\"\"6\",433,,,"
        "provID\r\n\r\n  \r\n45.0,12.25,2015-03-08T21:04:09Z,\"n\r\na\",433,,,\r",
        kMostObservationLines, nullptr, "433");
    ASSERT_EQ(reordered.rows.size(), 2u);
    EXPECT_EQ(reordered.rows[0].station, "G,9\"6");
    EXPECT_EQ(reordered.rows[1].station, "n\r\na");
    EXPECT_EQ(ObservationRowLine(reordered.rows[1]),
              "2015-03-08 T 21:04:09               3 h  0 m  0 s       12 °  15 '  0 \" \r\n");

    const std::string refusal = "its observations (XML) do not read at line 43, column 7: mismatched tag";
    const ObservationRows refused = ReadObservationRows("refused\n\"" + refusal + "\"\n", 10);
    EXPECT_EQ(refused.refused, refusal);
    EXPECT_TRUE(refused.rows.empty());
    EXPECT_EQ(ObservationRefusedMessage("433 Eros", refused.refused),
              "The answer of the Minor Planet Center for 433 Eros cannot be read: " + refusal +
                  ".\r\n\r\nNothing was listed or saved.");
    EXPECT_EQ(ReadObservationRows("permID,provID,stn,obsTime,ra,missing,doubled\n433,,G96,2015-03-07T21:04:09Z,1,,\n", 10)
                  .refused,
              "the observations script's table has no column \"dec\"");

    // A row of a value more than the table names columns.
    std::string extra = TableOf({Record("2015-03-08T21:04:00Z", "1", "1")});
    extra = extra.substr(extra.find('\n') + 1);
    extra.insert(extra.size() - 1, ",extra");
    const ObservationRows uneven = ReadObservationRows(TableOf({Record("2015-03-07T21:04:00Z", "1", "1")}) + extra, 10);
    EXPECT_EQ(uneven.rows.size(), 1u);
    EXPECT_EQ(uneven.leftOut, 1u);
    EXPECT_EQ(uneven.firstProblem, "the row \"" + extra.substr(0, extra.size() - 1) +
                                       "\" of the observations script's table has not one value for each of its columns");
}

TEST(ObservationRows, PlacesOffTheSkyAreSkippedAndCounted)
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
        ObservationRow row;
        row.station = "unchanged";
        EXPECT_EQ(ReadObservationRecord(Record("2020-01-01T00:00:00Z", c.ra, c.dec), row, nullptr) == RecordRead::Listed,
                  c.listed);
        if (!c.listed) {
            EXPECT_EQ(row.station, "unchanged");
        }
        int skipped = -1;
        EXPECT_EQ(RowsOf({Record("2020-01-01T00:00:00Z", c.ra, c.dec), Record("2021-01-01T00:00:00Z", "15", "1")},
                         &skipped)
                      .size(),
                  c.listed ? 2u : 1u);
        EXPECT_EQ(skipped, c.listed ? 0 : 1);
    }
}

// A value is taken as it is, whatever letters it holds (the list's lines were once "cleaned" of
// every n, ra, dec, / < and >).
TEST(ObservationRows, AValueIsTakenAsItIs)
{
    ObservationRecord record = Record("2011-01-01T00:00:00Z", "15", "1");
    record.station = "n/a";
    const std::vector<ObservationRow> odd = RowsOf({record});
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].station, "n/a");
}

TEST(ObservationText, HeadingRuleAndBody)
{
    EXPECT_EQ(ObservationHeading("433 Eros"), "433 Eros     Observations Since the Year 2000\r\n\r\n"
                                              "Date and Time (UT)\t\t      Right Ascension\t      Declination\r\n");
    EXPECT_EQ(ObservationRule(), std::string(127, '-') + "\r\n");
    EXPECT_EQ(ObservationBody({}), "         \r\n");
    const std::vector<ObservationRow> rows = RowsOf({Record("2020-01-01T00:00:00Z", "45", "-0.5")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ObservationBody(rows, "note\r\n"), ObservationRowLine(rows[0]) + "note\r\n         \r\n");
}

TEST(ObservationRows, AHexadecimalOrTrailedValueIsRefusedAndNamed)
{
    // strtod would read 0x1.8p7 as 192 (12 h 48 m) and -0x1.4p3xyz as -10: neither is a decimal
    // number as a whole field, so neither record is listed, and the first is named.
    const std::string text =
        TableOf({Record("2015-03-07T21:04:00.12Z", "0x1.8p7", "-7.5"), Record("2015-03-08T21:04:01.12Z", "150.99", "-0x1.4p3xyz"),
                 Record("2015-03-09T21:04:02.12Z", "151.0", " -7.25 "),
                 Record("2015-03-10T21:04:03.12Z", "151.0", std::string("-7\0", 3))});
    const ObservationRows read = ReadObservationRows(text, kMostObservationLines);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(DateOf(read.rows[0]), "2015-03-09");
    EXPECT_EQ(read.leftOut, 3u);
    EXPECT_EQ(read.firstProblem, "the observation of 2015-03-07T21:04:00 gives the right ascension \"0x1.8p7\", which is "
                                 "not a decimal number");
    ObservationRow row;
    std::string problem;
    EXPECT_EQ(ReadObservationRecord(Record("2015-03-08T21:04:01.12Z", "150.99", "-0x1.4p3xyz"), row, &problem),
              RecordRead::LeftOut);
    EXPECT_NE(problem.find("gives the declination \"-0x1.4p3xyz\""), std::string::npos) << problem;
    EXPECT_EQ(ReadObservationRecord(Record("2015-03-10T21:04:03.12Z", "151.0", std::string("-7\0", 3)), row, &problem),
              RecordRead::LeftOut);
    EXPECT_NE(problem.find("\"-7[NUL]\""), std::string::npos) << problem;
    EXPECT_EQ(ObservationNotesText(read), "3 records were left out as unreadable; the first: " + read.firstProblem + ".\r\n");
}

// A place is read as the answer's format writes one (ADES: decimal degrees, digits with at most one
// point, the lexical form of XML Schema's xs:decimal): "1e1" was listed as 10 degrees; it is left
// out and counted as no decimal number, as the forms of the format are listed.
TEST(ObservationRows, APlaceIsReadAsTheAnswersFormatWritesIt)
{
    struct Case {
        const char* ra;
        const char* dec;
        bool listed;
    } cases[] = {
        {"1e1", "10", false}, {"10", "1E1", false}, {"1.5e+2", "-7.5", false}, {"150.6259", "-7.5e0", false},
        {"150.6259", "-7.5042", true}, {"+10.", "-.5", true}, {" 10.25\n", "\t-0.5 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ra) + " " + c.dec);
        ObservationRow row;
        std::string problem;
        LeftOutReason reason = LeftOutReason::TableRow;
        EXPECT_EQ(ReadObservationRecord(Record("2015-03-07T21:04:00Z", c.ra, c.dec), row, &problem, &reason),
                  c.listed ? RecordRead::Listed : RecordRead::LeftOut);
        if (!c.listed) {
            EXPECT_EQ(reason, LeftOutReason::NotDecimal);
            EXPECT_NE(problem.find("which is not a decimal number"), std::string::npos) << problem;
        }
    }
    ObservationRow row;
    ASSERT_EQ(ReadObservationRecord(Record("2015-03-07T21:04:00Z", "+10.", "-.5"), row, nullptr), RecordRead::Listed);
    EXPECT_EQ(row.rightAscension, 10.0);
    EXPECT_EQ(row.declination, -0.5);
}

TEST(ObservationRows, TheListStopsAtItsMostLinesAndSaysHowManyMore)
{
    std::vector<ObservationRecord> records;
    for (int k = 0; k < 25; ++k)
        records.push_back(Record("2015-03-07T21:04:00Z", std::to_string(k), "1"));
    const std::string text = TableOf(records);
    const ObservationRows read = ReadObservationRows(text, 10);
    EXPECT_EQ(read.rows.size(), 10u);
    EXPECT_EQ(read.beyondList, 15u);
    EXPECT_EQ(ObservationNotesText(read),
              "The list stops here: it shows the first 10 observations of the answer; 15 more were not listed.\r\n");
    // The notes stand after the rows.
    const std::string body = ObservationBody(read.rows, ObservationNotesText(read));
    EXPECT_NE(body.find("\r\nThe list stops here: it shows the first 10 observations"), std::string::npos);
    // Asked to stop (another thread's Cancel), the reading ends at once with what it has.
    const volatile long stop = 1;
    EXPECT_TRUE(ReadObservationRows(text, 10, &stop).rows.empty());
}

// An answer holding records of the object asked for and of others: only the object's are listed,
// in whatever form (packed or unpacked, number or provisional designation) a record names it.
TEST(ObservationRows, OnlyRecordsOfTheObjectAskedForAreListed)
{
    const std::string text = TableOf({Optical("1", "", "2015-03-07T21:04:00Z"), Optical("2", "", "2015-03-08T21:04:00Z"),
                                      Optical("00001", "", "2015-03-09T21:04:00Z"),
                                      Optical("", "K15A01B", "2015-03-10T21:04:00Z"),
                                      Optical("1", "1943 XB", "2015-03-11T21:04:00Z"), Optical("", "", "2015-03-12T21:04:00Z"),
                                      Optical("10", "", "2015-03-13T21:04:00Z")});
    const ObservationRows read = ReadObservationRows(text, kMostObservationLines, nullptr, "1");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(DateOf(read.rows[0]), "2015-03-07");
    EXPECT_EQ(DateOf(read.rows[1]), "2015-03-09");
    EXPECT_EQ(DateOf(read.rows[2]), "2015-03-11");
    EXPECT_EQ(read.otherObjects, 4u);
    EXPECT_EQ(read.leftOut, 0u);
    EXPECT_EQ(ObservationNotesText(read), "4 records were left out as of another object than the one asked for; the "
                                          "first: it names \"2\".\r\n");
    // Asked by a provisional designation or by a listed name.
    EXPECT_EQ(ReadObservationRows(text, 10, nullptr, "2015AB1").rows.size(), 1u);
    EXPECT_EQ(ReadObservationRows(text, 10, nullptr, "Ceres").rows.size(), 3u);
    // A record that names no object is no record of the object asked for.
    EXPECT_EQ(ReadObservationRows(TableOf({Optical("", "", "2015-03-12T21:04:00Z")}), 10, nullptr, "1")
                  .firstOtherObject,
              "it names no object");
}

// A record names its object by its permanent designation when it has one, and its designations
// read alike however the answer spells them: blanks of any kind (a tab, as the answer's JSON
// "\t" reads), the case of a comet's letter. Before, a record of 433 whose <provID> was "1" was
// listed under 1 Ceres, " 1 " was taken but "1\t" was not, and "1P/Halley" was taken but "1p"
// and "0001p" were not.
TEST(ObservationRows, ARecordIsOfTheObjectItsDesignationsNameHoweverTheyAreSpelt)
{
    struct Case {
        const char* permanent;
        const char* provisional;
        const char* asked;
        bool listed;
    } cases[] = {
        {"433", "1", "1", false},
        {"", "1", "1", false},
        {" 1 ", "", "1", true},
        {"1\t", "", "1", true},
        {"\t1\r\n", "", "1", true},
        {"1P/Halley", "", "1P", true},
        {"1p", "", "1P", true},
        {"0001p", "", "1P", true},
        {"0001p", "", "Halley", true},
        {"", "2015 AB1", "2015 ab1", true},
        {"", "2015\tAB1", "2015 AB1", true},
        {"", "C/1995 O1", "C/1995 O1", true},
        {"2015", "", "2015 AB1", false},
    };
    for (const Case& c : cases) {
        const std::string text = TableOf({Optical(c.permanent, c.provisional, "2015-03-07T21:04:00Z")});
        const ObservationRows read = ReadObservationRows(text, 10, nullptr, c.asked);
        EXPECT_EQ(read.rows.size(), c.listed ? 1u : 0u) << c.permanent << c.provisional << " asked " << c.asked;
        EXPECT_EQ(read.otherObjects, c.listed ? 0u : 1u) << c.permanent << c.provisional << " asked " << c.asked;
    }
    // The record of 433 is said to name 433, the one it names by its permanent designation.
    EXPECT_EQ(ReadObservationRows(TableOf({Optical("433", "1", "2015-03-07T21:04:00Z")}), 10, nullptr, "1")
                  .firstOtherObject,
              "it names \"433\"");
}

// Each part of the time within the calendar and the clock: a month 13, a day its month does not
// have, 24 h, 60 min or 60 s is no time, and the record is left out and named.
TEST(ObservationRows, TimesOutsideTheCalendarAreLeftOutAndNamed)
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
        ObservationRow row;
        std::string problem;
        const RecordRead read = ReadObservationRecord(Record(c.time, "10", "10"), row, &problem);
        EXPECT_EQ(read, c.listed ? RecordRead::Listed : RecordRead::LeftOut) << c.time;
        if (!c.listed) {
            EXPECT_EQ(problem, "the observation of \"" + std::string(c.time) +
                                   "\" has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, the years 1000-3000, "
                                   "month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)");
        }
    }
}

// A time is read with its zone: an offset from UT is taken off (UT = the local time minus the
// offset, RFC 3339's definition), carrying into the day, the month and the year; a time without
// its zone, or with one that is none, is left out and counted with why, never taken for UT. Before,
// "2016-01-03T03:00:00+05:00" was listed as 03:00:00, five hours off, and a time without its Z
// was taken as UT without a word.
TEST(ObservationRows, ATimeIsReadWithItsZone)
{
    struct Case {
        const char* time;
        const char* listed; // the row's date and time as the list shows it; "" when left out, null when too old
    } cases[] = {
        {"2016-01-03T03:00:00Z", "2016-01-03 T 03:00:00"},
        {"2016-01-03T03:00:00+05:00", "2016-01-02 T 22:00:00"},
        {"2016-01-03T03:00:00.5-05:30", "2016-01-03 T 08:30:00"},
        {"2016-01-03T03:00:00+00:00", "2016-01-03 T 03:00:00"},
        {"2016-12-31T23:30:00-01:00", "2017-01-01 T 00:30:00"},
        {"2016-03-01T00:30:00+01:00", "2016-02-29 T 23:30:00"},
        {"2015-03-01T00:30:00+01:00", "2015-02-28 T 23:30:00"},
        {"2016-01-01T00:59:59+01:00", "2015-12-31 T 23:59:59"},
        {"2016-06-30T12:00:00+23:59", "2016-06-29 T 12:01:00"},
        {"1999-12-31T23:00:00-05:00", "2000-01-01 T 04:00:00"},
        {"2000-01-01T03:00:00+05:00", nullptr},
        {"2016-01-03T03:00:00", ""},
        {"2016-01-03T03:00:00.12", ""},
        // RFC 3339, section 5.6: "z" is "Z" (and "t" is "T").
        {"2016-01-03T03:00:00z", "2016-01-03 T 03:00:00"},
        {"2016-01-03t03:00:00.5z", "2016-01-03 T 03:00:00"},
        {"2016-01-03T03:00:00+0500", ""},
        {"2016-01-03T03:00:00+24:00", ""},
        {"2016-01-03T03:00:00+05:60", ""},
        {"2016-01-03T03:00:00.Z", ""},
        {"2016-01-03T03:00:00ZZ", ""},
        {"2016-01-03T03:00:00 Z", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ObservationRow row;
        std::string problem;
        const RecordRead read = ReadObservationRecord(Record(c.time, "10", "10"), row, &problem);
        if (!c.listed) {
            EXPECT_EQ(read, RecordRead::Old);
            continue;
        }
        ASSERT_EQ(read, *c.listed ? RecordRead::Listed : RecordRead::LeftOut) << problem;
        if (*c.listed) {
            EXPECT_EQ(ObservationRowLine(row).substr(0, 21), c.listed);
            continue;
        }
        const std::string given = std::string("the observation of ") + std::string(c.time).substr(0, 19) +
            " gives its time \"" + c.time + "\"";
        const bool zoneless = std::string(c.time).find_first_of("Zz+ ", 19) == std::string::npos;
        EXPECT_EQ(problem, given + (zoneless ? " without its zone (Z for UT, or an offset such as +05:00); Quarnis "
                                                "does not guess it"
                                             : " with a zone Quarnis does not read (Z for UT, or an offset such as "
                                               "+05:00)"));
    }
    // A record of 1999 in UT is before the list, whatever else it lacks; one of 2000 in UT is not.
    ObservationRecord placeless = Record("1999-12-31T10:00:00-05:00", "", "");
    placeless.missing = "ra dec";
    ObservationRow row;
    EXPECT_EQ(ReadObservationRecord(placeless, row, nullptr), RecordRead::Old);
    placeless.time = "1999-12-31T20:00:00-05:00";
    EXPECT_EQ(ReadObservationRecord(placeless, row, nullptr), RecordRead::LeftOut);
    // Counted and said under the list.
    const ObservationRows read = ReadObservationRows(
        TableOf({Record("2016-01-03T03:00:00", "10", "10"), Record("2016-01-04T03:00:00Z", "10", "10")}), 10);
    EXPECT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.leftOut, 1u);
    EXPECT_NE(ObservationNotesText(read).find("1 record was left out as unreadable; the first: the observation of "
                                              "2016-01-03T03:00:00 gives its time \"2016-01-03T03:00:00\" without its "
                                              "zone"),
              std::string::npos);
}

// The script writes each control character and backslash of a value as \xHH, so that no line end
// stands in a value: each comes back as the answer gave it, and a row whose value holds any other
// backslash is no row of the script's and is left out and counted. Before, a value's escapes were
// taken as its text ("H\x0d03" was the station).
TEST(ObservationRows, AValueComesBackFromItsEscapes)
{
    const std::string heading = "permID,provID,stn,obsTime,ra,dec,missing,doubled\n";
    const ObservationRows read = ReadObservationRows(
        heading + "433,,H\\x0d03,2015-03-07T21:04:00Z,1,1,,\n"
                  "433,,\"H\\x0d\\x0a0,3\",2015-03-08T21:04:00Z,1,1,,\n"
                  "433,,a\\x5cb\\x7f,2015-03-09T21:04:00Z,1,1,,\n"
                  "433,,H\\x0D03,2015-03-10T21:04:00Z,1,1,,\n"
                  "433,,H\\q,2015-03-11T21:04:00Z,1,1,,\n"
                  "433,,H\\x0,2015-03-12T21:04:00Z,1,1,,\n",
        10, nullptr, "433");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].station, "H\r03");
    EXPECT_EQ(read.rows[1].station, "H\r\n0,3");
    EXPECT_EQ(read.rows[2].station, "a\\b\x7f");
    EXPECT_EQ(read.leftOut, 3u);
    EXPECT_EQ(read.firstProblem, "the row \"433,,H\\x0D03,2015-03-10T21:04:00Z,1,1,,\" of the observations script's "
                                 "table has a value that does not read");
    // A refusal's words come back whole too.
    EXPECT_EQ(ReadObservationRows("refused\nat line 1\\x0a2\n", 10).refused, "at line 1\n2");
}

// A table larger than the answer limit is the script's table, and a refusal of its size names it
// with its own limit, which no answer within the answer limit reaches (ObservationTable.h).
TEST(ObservationRows, ATableTooLargeIsNamedAsTheScriptsTable)
{
    EXPECT_EQ(OversizedObservationTableMessage(),
              "The observations script's table of the answer (MPC_obs_data.txt) is larger than 64 MB, more than the "
              "table of any answer within its 16 MB limit; it was not read.\r\n\r\nNothing was listed or saved.");
    // The densest answer: empty records of 10 bytes, each a row of 40.
    EXPECT_EQ(std::string("<optical/>").size(), kSmallestRecordBytes);
    EXPECT_EQ(EmptyRecordRowBytes(), std::string(",,,,,,permID provID stn obsTime ra dec,\n").size());
    EXPECT_EQ(kObservationTableGrowth, 4u);
    EXPECT_GE(kLargestObservationTableBytes, kObservationTableGrowth * kLargestAnswerBytes);
}

// A date is YYYY-MM-DD with a year of four digits, read before anything is decided by its year:
// "10000-01-03", "12016-01-03" and "02016-01-03" were read as the years 1000, 1201 and 201, taken
// for records before the list and left out without a word. Such a record is left out and counted
// with its reason; only a record whose date and time reads and lies before 2000 stays out of the
// list uncounted (the list's title says it shows the observations since 2000).
TEST(ObservationRows, ADateIsReadWholeBeforeItsYearDecidesAnything)
{
    struct Case {
        const char* time;
        RecordRead read;
        LeftOutReason reason;
    } cases[] = {
        {"10000-01-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"12016-01-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"02016-01-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"0999-01-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"1999-02-30T00:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"2016-1-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"2016-01-03T03:00:00", RecordRead::LeftOut, LeftOutReason::NoZone},
        {"2016-01-03T03:00:00+0530", RecordRead::LeftOut, LeftOutReason::OtherZone},
        {"1999-06-30T00:00:00Z", RecordRead::Old, LeftOutReason::TableRow},
        {"1999-06-30T00:00:00", RecordRead::Old, LeftOutReason::TableRow}, // before 2000 in any zone
        {"2016-01-03T03:00:00z", RecordRead::Listed, LeftOutReason::TableRow},
        // A time that is there but is no time of the calendar, however its year is written: in
        // full-width digits (U+FF10-U+FF19), Arabic-Indic ones, or too short; an empty one is none.
        {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x96-01-03T03:00:00Z", RecordRead::LeftOut,
         LeftOutReason::NotCalendar},
        {"\xD9\xA2\xD9\xA0\xD9\xA1\xD9\xA6-01-03T03:00:00Z", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"short", RecordRead::LeftOut, LeftOutReason::NotCalendar},
        {"", RecordRead::LeftOut, LeftOutReason::NoTime},
        {" ", RecordRead::LeftOut, LeftOutReason::NoTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ObservationRow row;
        std::string problem;
        LeftOutReason reason = LeftOutReason::TableRow;
        EXPECT_EQ(ReadObservationRecord(Record(c.time, "10", "10"), row, &problem, &reason), c.read) << problem;
        EXPECT_EQ(reason, c.reason);
    }
    ObservationRow row;
    std::string problem;
    ReadObservationRecord(Record("10000-01-03T03:00:00Z", "10", "10"), row, &problem);
    EXPECT_EQ(problem, "the observation of \"10000-01-03T03:00:00Z\" has no date and time of the calendar "
                       "(YYYY-MM-DDThh:mm:ss, the years 1000-3000, month 1-12, the day within its month, 0-23 h, "
                       "0-59 min, 0-59 s)");
}

// Records left out for several reasons are counted by reason under the list, each with its count
// and its first record's problem (the note named only the first record's). One reason keeps the
// one line. Records before 2000 are not counted.
TEST(ObservationRows, TheNoteNamesEachReasonWithItsCount)
{
    const ObservationRows read = ReadObservationRows(
        TableOf({Record("2016-01-03T03:00:00", "10", "10"), Record("2016-01-04T03:00:00+0530", "10", "10"),
                 Record("2016-01-05T03:00:00Z", "10", "10"), Record("10000-01-03T03:00:00Z", "10", "10"),
                 Record("1999-01-03T03:00:00Z", "10", "10"), Record("2016-01-06T03:00:00.5", "10", "10")}),
        kMostObservationLines);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.leftOut, 4u);
    EXPECT_EQ(ObservationNotesText(read),
              "4 records were left out as unreadable, for 3 reasons:\r\n"
              "   1 record whose date and time is none of the calendar (an unreadable year, month, day or time); the "
              "first: the observation of \"10000-01-03T03:00:00Z\" has no date and time of the calendar "
              "(YYYY-MM-DDThh:mm:ss, the years 1000-3000, month 1-12, the day within its month, 0-23 h, 0-59 min, "
              "0-59 s).\r\n"
              "   2 records whose times have no zone; the first: the observation of 2016-01-03T03:00:00 gives its "
              "time \"2016-01-03T03:00:00\" without its zone (Z for UT, or an offset such as +05:00); Quarnis does "
              "not guess it.\r\n"
              "   1 record whose time has a zone Quarnis does not read; the first: the observation of "
              "2016-01-04T03:00:00 gives its time \"2016-01-04T03:00:00+0530\" with a zone Quarnis does not read (Z "
              "for UT, or an offset such as +05:00).\r\n");
    // The note's lines stand after the rows, each a line of Copy as Table.
    const std::vector<std::string> copied = ObservationCopyLines("433 Eros", read.rows, ObservationNotesText(read));
    ASSERT_GE(copied.size(), 5u);
    EXPECT_EQ(copied[copied.size() - 5], "4 records were left out as unreadable, for 3 reasons:");
    EXPECT_EQ(copied[copied.size() - 3].rfind("   2 records whose times have no zone; the first:", 0), 0u);
}
