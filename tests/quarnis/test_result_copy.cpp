// Quarnis's observation and ephemeris lists copied as tables (what their Ctrl+C and "Copy" put
// on the clipboard): the heading, then one line per day or observation whose tab-separated cells
// are the values of the answer as the list shows them.
#include "EphemerisList.h"
#include "ObservationList.h"
#include "TableCopy.h"
#include "TextLines.h"

#include <gtest/gtest.h>

TEST(ResultCopy, EphemerisDaysCopyAsTheAnswersFields)
{
    // The fields of the service's CSV answer are the cells expected.
    const std::string answer = "Date,RA,Dec\n2025-01-05 00:00:00.000,01:02:03.4,+05:06:07\n"
                               "2025-01-06 00:00:00.000,01:03:04.5,-05:07:08\n";
    const std::vector<std::string> lines =
        EphemerisCopyLines(EphemerisHeading(true, "1P Halley"), ReadEphemerisAnswer(answer));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(TableCopyText(lines, kEphemerisHeadingLines, {4}),
              "Ephemeris\r\nComet: 1P Halley\r\nDate\tRA\tDec\r\n"
              "2025-01-06 00:00:00.000\t01:03:04.5\t-05:07:08\r\n");
    EXPECT_EQ(TableCopyText(lines, kEphemerisHeadingLines, {}),
              "Ephemeris\r\nComet: 1P Halley\r\nDate\tRA\tDec\r\n"
              "2025-01-05 00:00:00.000\t01:02:03.4\t+05:06:07\r\n"
              "2025-01-06 00:00:00.000\t01:03:04.5\t-05:07:08\r\n");
}

TEST(ResultCopy, ObservationsCopyAsDateRightAscensionAndDeclination)
{
    // 150.6259 deg = 10 h 2 m 30.216 s (shown 30.22 s); -7.5042 deg = -7 deg 30 min 15.12 s.
    ObservationRecord record;
    record.station = "G96";
    record.time = "2015-03-07T21:04:09.12Z";
    record.rightAscension = "150.6259";
    record.declination = "-7.5042";
    ObservationRow row;
    ASSERT_EQ(ReadObservationRecord(record, row, nullptr), RecordRead::Listed);
    const std::vector<std::string> lines = ObservationCopyLines("433 Eros", {row}, "");
    // One copy line for each line the list shows.
    ASSERT_EQ(lines.size(), TextLines(ObservationListText("433 Eros", {row}, "")).size());
    ASSERT_EQ(TableHeadingLines(lines), 4u);
    const std::vector<std::string> cells = {"2015-03-07 T 21:04:09", "10 h  2 m  30.22 s",
                                            "- [7 °  30 '  15.12 \" ]"};
    EXPECT_EQ(TableCopyText(lines, TableHeadingLines(lines), {4}),
              "433 Eros\tObservations Since the Year 2000\r\n\r\n"
              "Date and Time (UT)\tRight Ascension\tDeclination\r\n" +
                  std::string(127, '-') + "\r\n" + cells[0] + "\t" + cells[1] + "\t" + cells[2] + "\r\n");
}
