// The ephemeris list: rows read by their columns' names, the worked example, and files that do not
// fit the table.
#include "EphemerisList.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    ASSERT_EQ(pieces.days, 2);
    EXPECT_EQ(EphemerisRowLine(pieces, pieces.rows[1]), "2025-01-06 00:00:00.000    01:03:04.5    +05:07:08\r\n");
    EXPECT_EQ(pieces.rowsNotKept, 0);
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
        ASSERT_EQ(pieces.days, 20);
        EXPECT_EQ(pieces.rows[19].values[0].text.substr(0, 10), "2025-01-20");
        EXPECT_EQ(pieces.rowsNotKept, 0);
    }
}

TEST(EphemerisList, ExtraDaysStrayValuesAndBlankLinesStayInsideTheTable)
{
    // 21 and 30 days: the days beyond the 20th are left out and counted.
    for (int count : {21, 30}) {
        const EphemerisPieces pieces = ReadEphemerisAnswer(Days(count));
        EXPECT_EQ(pieces.days, 20);
        EXPECT_EQ(pieces.rowsNotKept, count - 20);
        EXPECT_EQ(EphemerisListText("", pieces).find("2025-01-21"), std::string::npos);
    }
    // A row of more values than its table names columns (a value after the last column, an empty
    // value anywhere) is left out and counted like a row cut short, named; a quoted value is one
    // value, commas and all, and left out when it does not read; a blank line is no row; the day
    // after them reads. (A value after the last column was dropped and its row listed.)
    const struct {
        const char* row;
        const char* problem;
    } odd[] = {
        {"\"2025-01-05, 00:00\",01:02:03.4,+05:06:07",
         "the day \"2025-01-05, 00:00\" is no date YYYY-MM-DD of the years 1000-3000"},
        {"2025-01-05,01:02:03.4,+05:06:07,9.9",
         "the row \"2025-01-05,01:02:03.4,+05:06:07,9.9\" has more values than its table names columns"},
        {"2025-01-05,01:02:03.4,+05:06:07,",
         "the row \"2025-01-05,01:02:03.4,+05:06:07,\" has more values than its table names columns"},
        {"2025-01-05,,01:02:03.4,+05:06:07",
         "the row \"2025-01-05,,01:02:03.4,+05:06:07\" has more values than its table names columns"},
        {"2025-01-05,01:02:03.4", "the row \"2025-01-05,01:02:03.4\" has no value for each column its table names"},
    };
    for (const auto& c : odd) {
        SCOPED_TRACE(c.row);
        const EphemerisPieces pieces =
            ReadEphemerisAnswer(std::string("Date,RA,Dec\n") + c.row + "\n\n2025-01-06,01:03:04.5,+05:07:08\n");
        EXPECT_EQ(pieces.days, 1);
        EXPECT_EQ(pieces.rowsLeftOut, 1);
        EXPECT_EQ(pieces.firstProblem, c.problem);
        EXPECT_NE(EphemerisNotesText(pieces).find(c.problem), std::string::npos) << EphemerisNotesText(pieces);
    }
    // Only the header: no day.
    EXPECT_EQ(ReadEphemerisAnswer("Date,RA,Dec\n").days, 0);
    EXPECT_EQ(ReadEphemerisAnswer("").days, 0);
    EXPECT_EQ(EphemerisNotesText(ReadEphemerisAnswer("")), "");
}

// The table is read by its columns' names: columns in another order, and columns the list does
// not show, give the same list; a table without a column the list needs is refused, naming it.
TEST(EphemerisList, ColumnsAreFoundByTheirNames)
{
    const std::string inOrder = "Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,+05:06:07\n";
    const std::string list = EphemerisListText("", ReadEphemerisAnswer(inOrder));
    EXPECT_EQ(EphemerisListText("", ReadEphemerisAnswer("Dec,Date,RA\n+05:06:07,2025-01-05 00:00:00.000,01:02:03.4\n")),
              list);
    EXPECT_EQ(EphemerisListText("", ReadEphemerisAnswer("Date,Delta,RA,Dec\n2025-01-05 00:00:00.000,1.5,01:02:03.4,"
                                                        "+05:06:07\n")),
              list);
    const EphemerisPieces missing = ReadEphemerisAnswer("Date,RA,Declination\n2025-01-05,01:02:03.4,+05:06:07\n");
    EXPECT_EQ(missing.days, 0);
    EXPECT_EQ(missing.missingColumn, "Dec");
    EXPECT_EQ(EphemerisNotesText(missing), "The service's table has no column \"Dec\"; none of its rows could be read.\r\n");
}

// Lines ended by LF, CR LF or a bare CR (old Macintosh line ends) read alike.
TEST(EphemerisList, EveryKindOfLineEndIsRead)
{
    const std::string list = EphemerisListText("", ReadEphemerisAnswer(Days(20)));
    for (const char* end : {"\r\n", "\r"}) {
        std::string text = Days(20);
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += std::string(end).size())
            text.replace(at, 1, end);
        const EphemerisPieces pieces = ReadEphemerisAnswer(text);
        EXPECT_EQ(pieces.days, 20) << (end[1] ? "CR LF" : "CR");
        EXPECT_EQ(EphemerisListText("", pieces), list);
    }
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
        {"2025-02-29", "01:02:03.4", "+05:06:07", "is no date"}, // no leap year
        {"2024-02-29", "01:02:03.4", "+05:06:07", ""},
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

const AskedDays kFromJanuary5 = {{2025, 1, 5}, 20}; // 2025-01-05 to 2025-01-24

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
    EXPECT_EQ(pieces.rows[1].values[0].text.substr(0, 10), "2025-01-06");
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

namespace {

std::string EphemerisRowHex(const std::string& text)
{
    std::string hex;
    for (unsigned char c : text) {
        hex += "0123456789abcdef"[c >> 4];
        hex += "0123456789abcdef"[c & 15];
    }
    return hex;
}

} // namespace

// Each row goes with the object its table names (the script's runs): the rows of another object
// are left out and counted, whatever their dates, the first one's designation named unpacked as the
// Minor Planet Center's packed designations give it (K15A01B is 2015 AB1, 0001P is 1P); rows of a
// table that names no object are the object's.
TEST(EphemerisList, RowsOfAnotherObjectAreLeftOutByTheObjectTheirTableNames)
{
    // Another object's row before each of the object's own, for the same day.
    std::vector<int> days;
    EphemerisRowObjects objects;
    objects.asked = "1P";
    for (int day = 5; day <= 24; ++day) {
        days.push_back(day);
        days.push_back(day);
        objects.runs.push_back({"K15A01B", 1});
        objects.runs.push_back({"0001P", 1});
    }
    std::string text = JanuaryDays(days);
    // The other object's rows 10 hours of right ascension away: "8:0" becomes "18:0" in them.
    for (std::size_t at = 0, row = 0; (at = text.find(",8:0", at)) != std::string::npos; ++row, at += 4)
        if (row % 2 == 0)
            text.replace(at, 4, ",18:0");
    EphemerisPieces pieces = ReadEphemerisAnswer(text, kFromJanuary5, objects);
    EXPECT_EQ(pieces.days, 20);
    EXPECT_EQ(pieces.rowsRepeated, 0);
    EXPECT_EQ(pieces.rows[0].values[1].text.substr(0, 3), "8:0");
    EXPECT_EQ(EphemerisListText("", pieces).find("18:0"), std::string::npos);
    EXPECT_EQ(EphemerisNotesText(pieces),
              "The service sent 20 rows of another object, the first of 2015 AB1 (K15A01B); they are not listed.\r\n");
    // Asked by the object's own packed designation, or its table naming none: every row is taken
    // (each day's first row listed, the second a repeat).
    objects.asked = "0001P";
    EXPECT_EQ(ReadEphemerisAnswer(text, kFromJanuary5, objects).rowsOfOthers, 20);
    EXPECT_EQ(ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5, {"1P", {{"", 20}}}).days, 20);
    EXPECT_EQ(ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5, {"433", {{"00433", 20}}}).days, 20);
    EXPECT_EQ(ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5, {"433", {{"00001", 20}}}).days, 0);
    // Asked by a text whose designation cannot be told, no table can be told to name another.
    EXPECT_EQ(ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5, {"Xyzzy", {{"00433", 20}}}).days, 20);
}

// Rows out of date order are listed in date order and said to be; rows in order say nothing.
TEST(EphemerisList, RowsOutOfDateOrderAreListedInOrderAndSaid)
{
    std::vector<int> reverse = DaysFrom(5, 24);
    std::reverse(reverse.begin(), reverse.end());
    const EphemerisPieces pieces = ReadEphemerisAnswer(JanuaryDays(reverse), kFromJanuary5);
    EXPECT_EQ(pieces.days, 20);
    ASSERT_EQ(pieces.days, 20);
    EXPECT_EQ(pieces.rows[0].values[0].text.substr(0, 10), "2025-01-05");
    EXPECT_EQ(pieces.rows[19].values[0].text.substr(0, 10), "2025-01-24");
    EXPECT_EQ(EphemerisNotesText(pieces), "The service sent the rows out of date order; they are listed in date order.\r\n");
    // The same list as the page in order gives, but for that line.
    EXPECT_EQ(EphemerisListText("", pieces),
              EphemerisListText("", ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5)) +
                  EphemerisNotesText(pieces));
    // Without the days asked for known, too.
    EXPECT_TRUE(ReadEphemerisAnswer(JanuaryDays({6, 5})).reordered);
    EXPECT_FALSE(ReadEphemerisAnswer(JanuaryDays({5, 6})).reordered);
}

// The script's report of the page: its tables and the objects of its rows read, and each reason a
// row did not read told (the column names of the service's page: Delta, r, El., Ph., V, motion,
// P.A.).
TEST(EphemerisList, TheScriptsReportNamesEachColumnThatDidNotRead)
{
    EphemerisPageReport page;
    ASSERT_TRUE(ReadEphemerisPageReport("beyond 0\ntables 2\nobject 20 0001P\nobject 20 K15A01B\nobject 3 -\n", page));
    EXPECT_EQ(page.tables, 2);
    ASSERT_EQ(page.objects.size(), 3u);
    EXPECT_EQ(page.objects[1], (std::pair<std::string, long>("K15A01B", 20)));
    EXPECT_EQ(page.objects[2], (std::pair<std::string, long>("", 3)));
    for (const char* bad : {"beyond 0\ntables x\n", "beyond 0\nobject 2\n", "beyond 0\nobject 1 12345678901234567\n"})
        EXPECT_FALSE(ReadEphemerisPageReport(bad, page)) << bad;
    EphemerisPieces pieces = ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5);
    ASSERT_TRUE(TakeRowsLeftOutReport("beyond 0\ntables 2\n", pieces));
    EXPECT_EQ(EphemerisNotesText(pieces),
              "The service's page holds 2 tables; each row was taken for the object its table names.\r\n");
    const std::string row = "2025 01 12 000000 08 21 00.0 +06 45 00   1.234   2.345  100.0  10.0 18.55";
    struct Case {
        const char* reason;
        const char* told;
    } cases[] = {
        {"wide:phase:magnitude", "has a value wider than its column, running from the column of the phase angle (Ph., "
                                 "0-180 degrees) into that of the magnitude (V)."},
        {"wide:direction:", "has a value running past the end of its last column, the direction of that motion (P.A., "
                            "0-360 degrees)."},
        {"cut:delta", "has no distance from the Earth (Delta, au above 0): it ends before that column."},
        {"value:elongation", "gives no elongation (El., 0-180 degrees) that reads as a plain decimal in its range."},
        {"long", "is longer than 4096 characters."},
        {"columns", "is not laid out in the table's columns."},
    };
    for (const Case& c : cases) {
        EphemerisPieces told = ReadEphemerisAnswer(JanuaryDays(DaysFrom(5, 24)), kFromJanuary5);
        ASSERT_TRUE(TakeRowsLeftOutReport("beyond 0\nunreadable 1 " + std::string(c.reason) + " " + EphemerisRowHex(row) + "\n", told));
        EXPECT_EQ(EphemerisNotesText(told), "1 row was left out as unreadable; the first: the row \"" + row + "\" " +
                                                c.told + "\r\n");
    }
}

// The column names and the first day's values, as character positions in the list text: what
// the window lines up (the worked example's text, counted by hand: 2 heading lines of 11 and 23
// characters with their CR LFs, then "Date\t\t    " of 10, "RA\t   " of 6).
TEST(EphemerisList, ColumnPlacesAreThoseOfTheListText)
{
    const std::string file = "Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,+05:06:07\n";
    const EphemerisPieces pieces = ReadEphemerisAnswer(file);
    const std::string heading = EphemerisHeading(false, "1 Ceres");
    const std::string text = EphemerisListText(heading, pieces);
    const EphemerisColumnPlaces places = EphemerisColumnPlacesOf(heading, pieces);
    ASSERT_EQ(places.names.size(), 2u);
    EXPECT_EQ(places.names[0], 11 + 23 + 10);
    EXPECT_EQ(text.substr(places.names[0], 2), "RA");
    EXPECT_EQ(text.substr(places.names[1], 3), "Dec");
    EXPECT_EQ(text.substr(places.values[0], 10), "01:02:03.4");
    EXPECT_EQ(text.substr(places.values[1], 9), "+05:06:07");
    EXPECT_TRUE(EphemerisColumnPlacesOf(heading, ReadEphemerisAnswer("Date,RA,Dec\n")).names.empty());
}

// Each value of a day is read once into what it is, and keeps the text the answer gave, which the
// list shows unchanged. Expected: 2025 January 5.0 UT is JD 2460680.5 (J2000.0, JD 2451545.0, is
// 2000 January 1.5; 9136 days later, 7 leap days among the 25 years); the angles are their
// sexagesimal sums.
TEST(EphemerisList, ValuesAreTypedOnceAndShownAsTheAnswerGaveThem)
{
    struct Case {
        EphemerisValueKind kind;
        const char* text;
        double number;
    } cases[] = {
        {EphemerisValueKind::Time, "2025-01-05 00:00:00.000", 2460680.5},
        {EphemerisValueKind::Time, "2025-01-05 18:00:00", 2460681.25},
        {EphemerisValueKind::Time, "2025-01-05", 2460680.5},
        {EphemerisValueKind::Hours, "1:21:59.9", 1.0 + 21.0 / 60.0 + 59.9 / 3600.0},
        {EphemerisValueKind::Hours, "01:02:03.4", 1.0 + 2.0 / 60.0 + 3.4 / 3600.0},
        {EphemerisValueKind::Degrees, "-0:00:59", -59.0 / 3600.0},
        {EphemerisValueKind::Degrees, "+05:06:07", 5.0 + 6.0 / 60.0 + 7.0 / 3600.0},
        {EphemerisValueKind::Number, "1.5", 1.5},
    };
    for (const Case& c : cases) {
        EphemerisValue value;
        EXPECT_EQ(ReadEphemerisValue(c.kind, "Delta", c.text, value), "") << c.text;
        EXPECT_NEAR(value.number, c.number, 1e-9) << c.text;
        EXPECT_EQ(value.text, c.text);
    }
    EphemerisValue value;
    EXPECT_EQ(ReadEphemerisValue(EphemerisValueKind::Number, "Delta", "1.5au", value),
              "gives the Delta \"1.5au\", which is not a decimal number");
    // A row's values read once: its date's day number from the time value, its texts listed as given.
    const EphemerisPieces pieces = ReadEphemerisAnswer("Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,-0:00:59\n");
    ASSERT_EQ(pieces.rows.size(), 1u);
    EXPECT_EQ(pieces.rows[0].dayNumber, 2460681);
    EXPECT_LT(pieces.rows[0].values[2].number, 0.0);
    EXPECT_EQ(EphemerisRowLine(pieces, pieces.rows[0]), "2025-01-05 00:00:00.000    01:02:03.4    -0:00:59\r\n");
}
