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
    // A quoted comma and a blank line shift the days after them by one field each.
    const EphemerisPieces shifted = ReadEphemerisAnswer(
        "Date,RA,Dec\n\"2025-01-05, 00:00\",01:02:03.4,+05:06:07\n\n2025-01-06,01:03:04.5,+05:07:08\n");
    EXPECT_EQ(shifted.text5, "\"2025-01-05    ");
    EXPECT_EQ(shifted.text6, " 00:00\"    ");
    EXPECT_EQ(shifted.ignoredFields, 0);
    // Only the header: no day.
    EXPECT_EQ(ReadEphemerisAnswer("Date,RA,Dec\n").days, 0);
    EXPECT_EQ(ReadEphemerisAnswer("").days, 0);
}
