// The ephemeris list: fields in threes, the worked example, and files that do not fit the table.
#include "EphemerisList.h"

#include <gtest/gtest.h>

namespace {

std::string Days(int count, bool finalLineEnd = true)
{
    std::string text = "Date,RA,Dec\n";
    for (int day = 1; day <= count; ++day) {
        text += "2025-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 00:00:00.000,1:0" +
            std::to_string(day % 10) + ":00.0,+5:00:0" + std::to_string(day % 10);
        if (day < count || finalLineEnd)
            text += "\n";
    }
    return text;
}

} // namespace

TEST(EphemerisList, WorkedExample)
{
    const std::string file = "Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,+05:06:07\n"
                             "2025-01-06 00:00:00.000,01:03:04.5,+05:07:08\n";
    const EphemerisPieces pieces = ReadEphemerisAnswer(file);
    EXPECT_EQ(EphemerisListText(EphemerisHeading(false, "1 Ceres"), pieces),
              "Ephemeris\r\nMinor Planet: 1 Ceres\r\n"
              "Date\t\t    RA\t   Dec\r\n"
              "2025-01-05 00:00:00.000    01:02:03.4    +05:06:07\r\n"
              "2025-01-06 00:00:00.000    01:03:04.5    +05:07:08\r\n");
    EXPECT_EQ(pieces.line[8], "2025-01-06 00:00:00.000    01:03:04.5    +05:07:08\r\n");
    EXPECT_EQ(pieces.lineX, pieces.line[8]);
    EXPECT_EQ(pieces.days, 2);
    EXPECT_EQ(pieces.ignoredFields, 0);
    EXPECT_EQ(EphemerisHeading(true, "1P Halley"), "Ephemeris\r\nComet: 1P Halley\r\n");
}

TEST(EphemerisList, TwentyDaysGive23LinesWithOrWithoutFinalLineEnd)
{
    for (bool finalLineEnd : {true, false}) {
        const EphemerisPieces pieces = ReadEphemerisAnswer(Days(20, finalLineEnd));
        const std::string text = EphemerisListText(EphemerisHeading(false, "433 Eros"), pieces);
        int lines = 0;
        for (std::size_t k = 0; (k = text.find("\r\n", k)) != std::string::npos; k += 2)
            ++lines;
        EXPECT_EQ(lines, 23); // heading (2), column line, 20 days
        EXPECT_EQ(pieces.days, 20);
        EXPECT_EQ(pieces.line[62].substr(0, 10), "2025-01-20");
        EXPECT_EQ(pieces.ignoredFields, 0);
    }
}

TEST(EphemerisList, ExtraDaysStrayFieldsAndBlankLinesStayInsideTheTable)
{
    // 21 and 30 days: the days beyond the 20th are left out, nothing is written past index 64.
    for (int count : {21, 30}) {
        const EphemerisPieces pieces = ReadEphemerisAnswer(Days(count));
        EXPECT_EQ(pieces.days, 20);
        EXPECT_EQ(pieces.ignoredFields, 3 * (count - 20));
        EXPECT_EQ(pieces.lineX.find("2025-01-21"), std::string::npos);
    }
    // A quoted comma and a blank line shift the days after them by one field each: the shifted
    // days do not read and are left out, the first one's problem named.
    const EphemerisPieces shifted = ReadEphemerisAnswer(
        "Date,RA,Dec\n\"2025-01-05, 00:00\",01:02:03.4,+05:06:07\n\n2025-01-06,01:03:04.5,+05:07:08\n");
    EXPECT_EQ(shifted.days, 0);
    EXPECT_EQ(shifted.rowsLeftOut, 3);
    EXPECT_EQ(shifted.firstProblem, "the day \"\"2025-01-05\" is no date YYYY-MM-DD of the years 1000-3000");
    EXPECT_EQ(shifted.ignoredFields, 0);
    // Only the header: no day.
    EXPECT_EQ(ReadEphemerisAnswer("Date,RA,Dec\n").days, 0);
    EXPECT_EQ(ReadEphemerisAnswer("").days, 0);
}

TEST(EphemerisList, EveryFieldIsReadAndADayThatDoesNotReadIsLeftOutByName)
{
    // The fields of the script's table: date, h:m:s, d:m:s; every part a plain decimal within its
    // range (0-24 h, -90 to +90 degrees, 0-59 minutes, seconds below 60).
    struct Case {
        const char* date;
        const char* ra;
        const char* dec;
        const char* problem; // "" when the day reads
    } cases[] = {
        {"2025-01-05 00:00:00.000", "01:02:03.4", "+05:06:07", ""},
        {"2025-01-05", "23:59:59.9", "-89:59:59", ""},
        {"2025-01-05", "0:00:00.0", "-0:30:00", ""},
        {"2025-01-05", "0x1.8p3:00:00", "+05:06:07", "gives the right ascension \"0x1.8p3:00:00\""},
        {"2025-01-05", "24:00:00.0", "+05:06:07", "gives the right ascension \"24:00:00.0\""},
        {"2025-01-05", "01:60:00.0", "+05:06:07", "gives the right ascension \"01:60:00.0\""},
        {"2025-01-05", "01:02:60", "+05:06:07", "gives the right ascension \"01:02:60\""},
        {"2025-01-05", "01:02", "+05:06:07", "gives the right ascension \"01:02\""},
        {"2025-01-05", "01:02:03.4", "-0x1.4p3:00:00", "gives the declination \"-0x1.4p3:00:00\""},
        {"2025-01-05", "01:02:03.4", "-90:00:01", "gives the declination \"-90:00:01\""},
        {"2025-01-05", "01:02:03.4", "nan:00:00", "gives the declination \"nan:00:00\""},
        {"2025-13-05", "01:02:03.4", "+05:06:07", "is no date"},
        {"0x19-01-05", "01:02:03.4", "+05:06:07", "is no date"},
        {"2025-01-05\x01", "01:02:03.4", "+05:06:07", "the day \"2025-01-05[0x01]\" is no date"},
    };
    for (const Case& c : cases) {
        const std::string problem = EphemerisDayProblem(c.date, c.ra, c.dec);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.date << " " << c.ra << " " << c.dec;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // In a table: the sound days listed, the bad one left out and told below them.
    const EphemerisPieces pieces = ReadEphemerisAnswer("Date,RA,Dec\n2025-01-05,01:02:03.4,+05:06:07\n"
                                                       "2025-01-06,0x1.8p3:00:00,+05:07:08\n"
                                                       "2025-01-07,01:04:05.6,+05:08:09\n");
    EXPECT_EQ(pieces.days, 2);
    EXPECT_EQ(pieces.rowsLeftOut, 1);
    const std::string list = EphemerisListText(EphemerisHeading(false, "1 Ceres"), pieces);
    EXPECT_NE(list.find("2025-01-07    01:04:05.6    +05:08:09\r\n1 row was left out as unreadable; the first: the day "
                        "\"2025-01-06\" gives the right ascension \"0x1.8p3:00:00\", which is not h:m:s within 0-24 h.\r\n"),
              std::string::npos) << list;
    EXPECT_EQ(list.find("0x1.8p3:00:00    "), std::string::npos);
}

TEST(EphemerisList, RowsBeyondTheDaysAskedForAreCountedInALine)
{
    EphemerisPieces pieces = ReadEphemerisAnswer(Days(20));
    EXPECT_EQ(EphemerisNotesText(pieces), "");
    pieces.rowsBeyond = 139980; // as the script counts the rows it cut off a page
    EXPECT_EQ(EphemerisNotesText(pieces), "The service sent 139980 rows beyond the 20 days asked for; they are not listed.\r\n");
    EXPECT_EQ(EphemerisNotesText(ReadEphemerisAnswer(Days(21))),
              "The service sent 1 row beyond the 20 days asked for; it is not listed.\r\n");
}

namespace {

// The table of the given days of January 2025 (the script's form), in the order given.
std::string JanuaryDays(const std::vector<int>& days)
{
    std::string text = "Date,RA,Dec\n";
    for (int day : days)
        text += "2025-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 00:00:00.000,8:0" +
            std::to_string(day % 10) + ":00.0,5:00:00\n";
    return text;
}

std::vector<int> DaysFrom(int first, int last)
{
    std::vector<int> days;
    for (int day = first; day <= last; ++day)
        days.push_back(day);
    return days;
}

const AskedDays kFromJanuary5 = {2025, 1, 5, 20}; // 2025-01-05 to 2025-01-24

} // namespace

// The days asked for are sorted out row by row: a missing day, a day before or after them and a
// repeated day are each said below the list, and nothing is moved or corrected.
TEST(EphemerisList, MissingEarlyLateAndRepeatedDaysAreSaid)
{
    // 19 rows for the 20 days asked.
    EphemerisPieces pieces = ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 23)), kFromJanuary5);
    EXPECT_EQ(pieces.days, 19);
    EXPECT_EQ(EphemerisNotesText(pieces), "1 day asked for has no row in the answer: 2025-01-24.\r\n");
    // A page that starts a day early: that day left out, the last day asked for missing.
    pieces = ReadEphemerisAnswer(JanuaryDays(DaysFrom(4, 23)), kFromJanuary5);
    EXPECT_EQ(pieces.days, 19);
    EXPECT_EQ(pieces.line[8].substr(0, 10), "2025-01-06");
    EXPECT_EQ(EphemerisNotesText(pieces),
              "The service sent 1 row for days before the days asked for (2025-01-05 to 2025-01-24), the first for "
              "2025-01-04; it is not listed.\r\n1 day asked for has no row in the answer: 2025-01-24.\r\n");
    // A repeated day: its first row listed.
    std::vector<int> repeated = DaysFrom(5, 24);
    repeated.insert(repeated.begin() + 6, 10);
    pieces = ReadEphemerisAnswer(JanuaryDays(repeated), kFromJanuary5);
    EXPECT_EQ(pieces.days, 20);
    EXPECT_EQ(EphemerisNotesText(pieces),
              "The service sent 1 row for a day listed already, the first for 2025-01-10; only the first row of a day "
              "is listed.\r\n");
    // Days after the last asked for, and several missing ones.
    pieces = ReadEphemerisAnswer(JanuaryDays({5, 6, 7, 25, 26}), kFromJanuary5);
    EXPECT_EQ(pieces.days, 3);
    EXPECT_EQ(EphemerisNotesText(pieces).substr(0, 105),
              "The service sent 2 rows beyond the 20 days asked for (2025-01-05 to 2025-01-24); they are not listed.\r\n"
              "17");
    EXPECT_NE(EphemerisNotesText(pieces).find("17 days asked for have no row in the answer: 2025-01-08, 2025-01-09, "),
              std::string::npos);
    // The whole 20 days: nothing to say.
    EXPECT_EQ(EphemerisNotesText(ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5)), "");
}

TEST(EphemerisList, TheScriptsReportOfTheRowsItLeftOutIsTold)
{
    EphemerisPieces pieces = ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5);
    // "2025 13 12 000000 08 21 00.0" in hexadecimal: the row as the page gave it.
    const std::string row = "2025 13 12 000000 08 21 00.0";
    std::string hex;
    for (unsigned char c : row) {
        const char* digits = "0123456789abcdef";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    ASSERT_TRUE(TakeRowsLeftOutReport("beyond 3\nunreadable 2 date " + hex + "\n", pieces));
    EXPECT_EQ(EphemerisNotesText(pieces),
              "The service sent 3 rows beyond the 20 days asked for (2025-01-05 to 2025-01-24); they are not listed.\r\n"
              "2 rows were left out as unreadable; the first: the row \"2025 13 12 000000 08 21 00.0\" has no date of "
              "the calendar (YYYY MM DD hhmmss).\r\n");
    // A report that does not read adds nothing.
    for (const char* bad : {"", "beyond x\n", "beyond 1\nunreadable 1 date 2g\n", "beyond 1\nother 2\n",
                            "unreadable 1 ra 41\n"}) {
        EphemerisPieces untouched = ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5);
        EXPECT_FALSE(TakeRowsLeftOutReport(bad, untouched)) << bad;
        EXPECT_EQ(EphemerisNotesText(untouched), "") << bad;
    }
}
