// Equinoxes and solstices: the textbook's example, the 40 instants of 1996-2005, and the Sun's
// longitude at the instants of the years -1000 to 3000.
#include "AAEquinoxesAndSolstices.h"
#include "AACoordinateTransformation.h"
#include "AASun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace
{

using ES = CAAEquinoxesAndSolstices;
const double kOneSecondInDays = 1.0 / 86400.0;

TEST(EquinoxesAndSolstices, JuneSolsticeOf1962)
{
  // Mean instant plus periodic terms: 21 h 25 m 07.5 s TD; refined: 21 h 24 m 42.0 s TD.
  // Ex. 27.a (shared/data/astro/equinoxes-solstices.md).
  EXPECT_NEAR(2437837.392448, ES::MeanPlusPeriodicInstant(1962, ES::JUNE_SOLSTICE), 0.0000005);
  EXPECT_NEAR(2437837.392153, ES::NorthernSolstice(1962, true), 0.0000005);
  EXPECT_NEAR(2437837.392153, ES::NorthernSolstice(1962, false), 0.5 * kOneSecondInDays);
}

TEST(EquinoxesAndSolstices, FortyInstantsOf1996To2005WithinASecond)
{
  std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/equinox-check-instants-1996-2005.tsv");
  ASSERT_TRUE(in.good());
  const std::map<std::string, ES::Season> seasons = {
    {"march", ES::MARCH_EQUINOX}, {"june", ES::JUNE_SOLSTICE},
    {"september", ES::SEPTEMBER_EQUINOX}, {"december", ES::DECEMBER_SOLSTICE}};
  std::string line;
  std::getline(in, line);
  int count = 0;
  while (std::getline(in, line))
  {
    std::stringstream ss(line);
    std::string event, year, instant, jde;
    std::getline(ss, event, '\t');
    std::getline(ss, year, '\t');
    std::getline(ss, instant, '\t');
    std::getline(ss, jde, '\t');
    const ES::Season season = seasons.at(event);
    const double reference = std::stod(jde);
    SCOPED_TRACE(line);
    EXPECT_NEAR(reference, ES::Instant(std::stol(year), season, true), 1.0 * kOneSecondInDays);
    EXPECT_NEAR(reference, ES::Instant(std::stol(year), season, false), 1.0 * kOneSecondInDays);
    EXPECT_NEAR(reference, ES::MeanPlusPeriodicInstant(std::stol(year), season), 51.0 * kOneSecondInDays);
    ++count;
  }
  EXPECT_EQ(40, count);
}

TEST(EquinoxesAndSolstices, NamedFunctionsPickTheirSeason)
{
  EXPECT_EQ(ES::Instant(2024, ES::MARCH_EQUINOX, false), ES::NorthwardEquinox(2024, false));
  EXPECT_EQ(ES::Instant(2024, ES::JUNE_SOLSTICE, false), ES::NorthernSolstice(2024, false));
  EXPECT_EQ(ES::Instant(2024, ES::SEPTEMBER_EQUINOX, false), ES::SouthwardEquinox(2024, false));
  EXPECT_EQ(ES::Instant(2024, ES::DECEMBER_SOLSTICE, false), ES::SouthernSolstice(2024, false));
  // 2024 March 20 about 3 h TD, June 20, September 22, December 21.
  // (Published instant: 2024 March 20, 03:06 UT, about 03:07 TT.)
  EXPECT_NEAR(2460389.63, ES::NorthwardEquinox(2024, false), 0.01);
}

// At each instant the Sun's apparent longitude is the season's, 0, 90, 180 or 270 degrees, to
// within its motion in 0.05 s, over the whole range of the mean-instant tables.
TEST(EquinoxesAndSolstices, TheSunStandsAtTheSeasonsLongitude)
{
  const double kMotionIn005Second = 1.02 * 0.05 * kOneSecondInDays;  // degrees; 1.02 degree a day at most
  for (long year = -1000; year <= 3000; year += 37)
    for (int s = ES::MARCH_EQUINOX; s <= ES::DECEMBER_SOLSTICE; ++s)
      for (bool precise : {false, true})
      {
        const double lambda = CAASun::ApparentEclipticLongitude(ES::Instant(year, ES::Season(s), precise), precise);
        EXPECT_NEAR(0.0, CAACoordinateTransformation::MapToMinus180To180Range(lambda - 90.0 * s), kMotionIn005Second)
          << year << " season " << s << (precise ? " precise" : "");
      }
}

// The table before the year 1000 is used there, with the year's own mean instant.
TEST(EquinoxesAndSolstices, YearsBeforeTheYear1000)
{
  const double march500 = ES::NorthwardEquinox(500, true);
  const double march501 = ES::NorthwardEquinox(501, true);
  // The tropical year, 365.2422 days, and the mean instants' yearly step.
  EXPECT_NEAR(365.2422, march501 - march500, 0.02);
  EXPECT_NEAR(ES::MeanPlusPeriodicInstant(999, ES::MARCH_EQUINOX) + 365.24,
              ES::MeanPlusPeriodicInstant(1000, ES::MARCH_EQUINOX), 0.01);
}

}  // namespace
