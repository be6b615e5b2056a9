// Phases of the Moon: the textbook's worked examples (the kit's intermediate digits).
#include "AAMoonPhases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(MoonPhases, NewMoonOf1977February)
{
  EXPECT_NEAR(2443192.94102, CAAMoonPhases::MeanPhase(-283), 0.000005);
  // 1977 February 18, 3 h 37 m 42.18 s TD.
  EXPECT_NEAR(2443192.6511827, CAAMoonPhases::TruePhase(-283), 0.0000001);
}

TEST(MoonPhases, FirstLastQuarterOf2044)
{
  EXPECT_NEAR(2467636.88597, CAAMoonPhases::MeanPhase(544.75), 0.000005);
  // 2044 January 21, 23 h 48 m 17.04 s TD (W subtracted for a Last Quarter).
  EXPECT_NEAR(2467636.4918639, CAAMoonPhases::TruePhase(544.75), 0.0000001);
}

TEST(MoonPhases, LunationNumberOfAYear)
{
  // Ex. 49.a's lunation number; and k = (2044 - 2000) x 12.3685 = 544.214 by the chapter's formula,
  // worked by hand.
  EXPECT_EQ(-283.0, std::floor(CAAMoonPhases::K(1977.13)));
  EXPECT_NEAR(544.214, CAAMoonPhases::K(2044.0), 1e-9);
}

// Each phase kind falls about a quarter lunation after the previous one, for negative k as well.
TEST(MoonPhases, QuartersFollowInOrder)
{
  for (double k = -10.0; k < 10.0; k += 0.25)
  {
    const double step = CAAMoonPhases::TruePhase(k + 0.25) - CAAMoonPhases::TruePhase(k);
    EXPECT_GT(step, 6.0) << k;
    EXPECT_LT(step, 8.9) << k;
  }
}

}  // namespace
