// Solar eclipses on a date, including dates before 2000 where the lunation count is negative.
#include "MoonDateEvent.h"
#include "SunDateEvent.h"

#include "AADate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

double JD0(long year, long month, long day)
{
  return CAADate::DateToJD(year, month, day, true);
}

TEST(SunDateEvent, TotalEclipseOf2017August21)
{
  // The JD of 2017 August 21, 0 h, worked by hand from 2000 January 1.5 = JD 2451545.0; the eclipse
  // day from NASA's predictions and the reference kit's list (eclipse-solar-1900-2100.tsv).
  EXPECT_DOUBLE_EQ(2457986.5, JD0(2017, 8, 21));
  EXPECT_STREQ("Total Solar Eclipse", SunDateEvent(2457986.5));
  EXPECT_STREQ("", SunDateEvent(2457985.5));
  EXPECT_STREQ("", SunDateEvent(2457987.5));
  // Late in the day (about 21 h 36 m) gives the same answer as 0 h.
  EXPECT_STREQ("Total Solar Eclipse", SunDateEvent(2457987.4));
}

TEST(SunDateEvent, EachKindOfEclipse)
{
  EXPECT_STREQ("Annular Solar Eclipse", SunDateEvent(JD0(2023, 10, 14)));
  EXPECT_STREQ("Annular-Total Solar Eclipse", SunDateEvent(JD0(2023, 4, 20)));
  EXPECT_STREQ("Partial Solar Eclipse", SunDateEvent(JD0(2022, 10, 25)));
}

TEST(SunDateEvent, StartOfTheLunationCount)
{
  // 2000 January 6 (q = 0): lunations 1 to 13 are scanned, none on that date.
  EXPECT_EQ(1, SunDateEventFirstLunation(2451549.5));
  EXPECT_STREQ("", SunDateEvent(2451549.5));
  // 2000 February 5, lunation 1.
  EXPECT_STREQ("Partial Solar Eclipse", SunDateEvent(JD0(2000, 2, 5)));
}

// Rounding the negative lunation count down starts the scan at the date's own lunation, so the
// total eclipse of 1998 February 26 (lunation -23, q = -22.99) is found.
TEST(SunDateEvent, DatesBefore2000AreScannedFromTheirOwnLunation)
{
  EXPECT_EQ(-23, SunDateEventFirstLunation(JD0(1998, 2, 26)));
  EXPECT_STREQ("Total Solar Eclipse", SunDateEvent(JD0(1998, 2, 26)));
  EXPECT_EQ(-1, SunDateEventFirstLunation(JD0(2000, 1, 1)));
  EXPECT_STREQ("", SunDateEvent(JD0(2000, 1, 1)));
  // Other eclipses of 1999: 1999 Aug 11 total, 1999 Feb 16 annular.
  EXPECT_STREQ("Total Solar Eclipse", SunDateEvent(JD0(1999, 8, 11)));
  EXPECT_STREQ("Annular Solar Eclipse", SunDateEvent(JD0(1999, 2, 16)));
}

// Every eclipse of the 1900-2100 regression list is reported on its date (in dynamical time) and
// its kind, including all those before 2000.
TEST(SunDateEvent, EveryEclipseOf1900To2100OnItsDate)
{
  std::ifstream in(std::string(CAELVEX_SOURCE_DIR) + "/tests/aa/data/eclipse-solar-1900-2100.tsv");
  ASSERT_TRUE(in.good());
  std::string line;
  std::getline(in, line);
  int count = 0;
  while (std::getline(in, line))
  {
    std::stringstream ss(line);
    // The last column is the kind a precise ephemeris gives ("annular non-central" names an
    // annular eclipse).
    std::vector<std::string> fields;
    std::string field;
    while (std::getline(ss, field, '\t'))
      fields.push_back(field);
    const std::string date = fields[2];
    const std::string kind = fields.back().substr(0, fields.back().find(' '));
    const long year = std::stol(date.substr(0, 4));
    const long month = std::stol(date.substr(5, 2));
    const long day = std::stol(date.substr(8, 2));
    std::string text = kind == "annular-total" ? "Annular-Total" : kind;
    text[0] = static_cast<char>(std::toupper(text[0]));
    text += " Solar Eclipse";
    EXPECT_EQ(text, SunDateEvent(JD0(year, month, day))) << date;
    ++count;
  }
  EXPECT_EQ(454, count);
}

TEST(MoonDateEvent, AnswersThePlaceholderForAnyDate)
{
  EXPECT_STREQ("Mo X", MoonDateEvent(2451545.0));
  EXPECT_STREQ("Mo X", MoonDateEvent(0.0));
}

}  // namespace
