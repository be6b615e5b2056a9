// Equinoxes and solstices on a date (dated in UTC).
#include "EarthDateEvent.h"

#include "AADate.h"

#include <gtest/gtest.h>

namespace
{

double EarthJD0(long year, long month, long day)
{
  return CAADate::DateToJD(year, month, day, true);
}

TEST(EarthDateEvent, SpringEquinoxOf2024AndItsNeighbours)
{
  EXPECT_STREQ("Earth at Spring Equinox", EarthSpringEquin(EarthJD0(2024, 3, 20)));
  EXPECT_STREQ("", EarthSpringEquin(EarthJD0(2024, 3, 19)));
  EXPECT_STREQ("", EarthSpringEquin(EarthJD0(2024, 3, 21)));
  // Any instant of the date answers alike.
  EXPECT_STREQ("Earth at Spring Equinox", EarthSpringEquin(EarthJD0(2024, 3, 20) + 0.99));
}

TEST(EarthDateEvent, TheOtherSeasonsOf2024)
{
  EXPECT_STREQ("Earth at Summer Solstice", EarthSummerSolst(EarthJD0(2024, 6, 20)));
  EXPECT_STREQ("Earth at Fall Equinox", EarthFallEquin(EarthJD0(2024, 9, 22)));
  EXPECT_STREQ("Earth at Winter Solstice", EarthWinterSolst(EarthJD0(2024, 12, 21)));
  EXPECT_STREQ("", EarthSummerSolst(EarthJD0(2024, 6, 21)));
  EXPECT_STREQ("", EarthWinterSolst(EarthJD0(2024, 12, 22)));
}

TEST(EarthDateEvent, AQueryOnAnotherSeasonsDateIsEmpty)
{
  EXPECT_STREQ("", EarthSpringEquin(EarthJD0(2024, 6, 20)));
  EXPECT_STREQ("", EarthFallEquin(EarthJD0(2024, 3, 20)));
}

// Published dates in UT: the June solstice of 2001 at 07:38 on June 21, the December solstice
// of 1999 at 07:44 on December 22, the March equinox of 1900 at 01:39 on March 21.
TEST(EarthDateEvent, PublishedSeasonDates)
{
  EXPECT_STREQ("Earth at Summer Solstice", EarthSummerSolst(EarthJD0(2001, 6, 21)));
  EXPECT_STREQ("Earth at Winter Solstice", EarthWinterSolst(EarthJD0(1999, 12, 22)));
  EXPECT_STREQ("Earth at Spring Equinox", EarthSpringEquin(EarthJD0(1900, 3, 21)));
}

// Exactly one date of each year answers each season query.
TEST(EarthDateEvent, OneDateAYearForEachSeason)
{
  using Query = const char* (*)(double);
  const Query queries[] = {EarthSpringEquin, EarthSummerSolst, EarthFallEquin, EarthWinterSolst};
  for (Query query : queries)
  {
    int matches = 0;
    const double start = EarthJD0(2023, 1, 1);
    for (int day = 0; day < 365; ++day)
      matches += query(start + day)[0] != '\0';
    EXPECT_EQ(1, matches);
  }
}

}  // namespace
