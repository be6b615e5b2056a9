// Solar and lunar eclipses: the textbook's worked examples, the dates the program relies on, and
// a sweep over 1900-2100 against the committed regression lists.
#include "AAEclipses.h"

#include "AADate.h"
#include "VSOP87Fitted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using S = CAASolarEclipseDetails;

TEST(Eclipses, SolarEclipseOf1993May21IsPartial)
{
  const S d = CAAEclipses::CalculateSolar(-82);
  EXPECT_EQ(unsigned(S::PARTIAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE), d.Flags);
  EXPECT_NEAR(2449129.09784, d.TimeOfMaximumEclipse, 0.000005);
  EXPECT_NEAR(1.13481, d.gamma, 0.000005);
  EXPECT_NEAR(0.00969, d.u, 0.000005);
  EXPECT_NEAR(0.5558, d.PenumbralRadius, 0.00005);
  EXPECT_NEAR(0.73951, d.GreatestMagnitude, 0.000005);
  EXPECT_NEAR(165.72956, d.F, 0.000005);
}

TEST(Eclipses, SolarEclipseOf2009July22IsTotal)
{
  const S d = CAAEclipses::CalculateSolar(118);
  EXPECT_EQ(unsigned(S::TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE), d.Flags);
  EXPECT_NEAR(2455034.60876, d.TimeOfMaximumEclipse, 0.000005);
  EXPECT_NEAR(0.06952, d.gamma, 0.000005);
  EXPECT_NEAR(-0.01568, d.u, 0.000005);
  EXPECT_NEAR(0.5304, d.PenumbralRadius, 0.00005);
}

TEST(Eclipses, LunarEclipseOf1973June15IsPenumbral)
{
  const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(-328.5);
  EXPECT_TRUE(d.bEclipse);
  EXPECT_NEAR(2441849.36867, d.TimeOfMaximumEclipse, 0.000005);
  EXPECT_NEAR(-1.32491, d.gamma, 0.000005);
  EXPECT_NEAR(0.01966, d.u, 0.000005);
  EXPECT_NEAR(0.46248, d.PenumbralMagnitude, 0.000005);
  EXPECT_NEAR(-0.60874, d.UmbralMagnitude, 0.000005);
  EXPECT_NEAR(1.30446, d.rho, 0.000005);
  EXPECT_NEAR(101.45, d.PartialPhasePenumbraSemiDuration, 0.005);
  EXPECT_EQ(0.0, d.PartialPhaseSemiDuration);
  EXPECT_EQ(0.0, d.TotalPhaseSemiDuration);
}

TEST(Eclipses, LunarEclipseOf1997September16IsTotal)
{
  const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(-28.5);
  EXPECT_NEAR(2450708.283505, d.TimeOfMaximumEclipse, 0.0000005);
  EXPECT_NEAR(-0.37908, d.gamma, 0.000005);
  EXPECT_NEAR(-0.01306, d.u, 0.000005);
  EXPECT_NEAR(1.18676, d.UmbralMagnitude, 0.000005);
  EXPECT_NEAR(2.13792, d.PenumbralMagnitude, 0.000005);
  EXPECT_NEAR(0.7534, d.sigma, 0.00005);
  EXPECT_NEAR(1.2717, d.rho, 0.00005);
  EXPECT_NEAR(30.31, d.TotalPhaseSemiDuration, 0.005);
  EXPECT_NEAR(97.67, d.PartialPhaseSemiDuration, 0.005);
  EXPECT_NEAR(153.38, d.PartialPhasePenumbraSemiDuration, 0.005);
}

// The eclipses the program's date queries and tables are checked with.
TEST(Eclipses, SolarFlagsOfTheProgramsCheckDates)
{
  struct Case { double k; unsigned flags; };
  const Case cases[] = {
    {1, S::PARTIAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE},     // 2000 Feb 5
    {212, S::ANNULAR_ECLIPSE | S::CENTRAL_ECLIPSE},       // 2017 Feb 26
    {218, S::TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE},         // 2017 Aug 21
    {282, S::PARTIAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE},   // 2022 Oct 25
    {288, S::ANNULAR_TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE}, // 2023 Apr 20
    {294, S::ANNULAR_ECLIPSE | S::CENTRAL_ECLIPSE},       // 2023 Oct 14
    {177, S::ANNULAR_ECLIPSE | S::NON_CENTRAL_ECLIPSE},   // 2014 Apr 29
    {0, 0},                                               // 2000 Jan 6: no eclipse
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.flags, CAAEclipses::CalculateSolar(c.k).Flags) << c.k;

  // The rows of these lunations in shared/data/astro/eclipse-solar-1900-2100.tsv.
  EXPECT_NEAR(2451580.03523, CAAEclipses::CalculateSolar(1).TimeOfMaximumEclipse, 0.000005);
  EXPECT_NEAR(2457987.26889, CAAEclipses::CalculateSolar(218).TimeOfMaximumEclipse, 0.000005);
  EXPECT_NEAR(0.859, CAAEclipses::CalculateSolar(282).GreatestMagnitude, 0.0005);
  EXPECT_NEAR(-0.3955, CAAEclipses::CalculateSolar(288).gamma, 0.00005);
  EXPECT_NEAR(0.0007, CAAEclipses::CalculateSolar(288).u, 0.00005);
}

TEST(Eclipses, MoonFarFromItsNodeGivesNoEclipse)
{
  const S solar = CAAEclipses::CalculateSolar(2);  // 2000 Mar 6
  EXPECT_EQ(0u, solar.Flags);
  const CAALunarEclipseDetails lunar = CAAEclipses::CalculateLunar(2.5);
  EXPECT_FALSE(lunar.bEclipse);
  EXPECT_EQ(0.0, lunar.PenumbralMagnitude);
  EXPECT_EQ(0.0, lunar.UmbralMagnitude);
  EXPECT_EQ(0.0, lunar.PartialPhaseSemiDuration);
  EXPECT_EQ(0.0, lunar.TotalPhaseSemiDuration);
}

std::vector<std::vector<std::string>> ReadTsv(const std::string& name)
{
  std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line))
  {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t'))
      fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// Lunations whose New (Full) Moon lies in 1900-2100, in TT.
const double kSweepStart = 2415020.5;  // 1900 Jan 1
const double kSweepEnd = 2488434.5;    // 2101 Jan 1
const double kOneSecond = 1.0 / 86400.0;

// "YYYY-MM-DD" of a TT Julian day.
std::string DateOf(double jde)
{
  long y, m, d, h, mi;
  double sec;
  CAADate(jde, true).Get(y, m, d, h, mi, sec);
  char text[16];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", y, m, d);
  return text;
}

// The lists hold the textbook method's values (empty for the eclipses it misses) and, in the
// last column, the kind a precise numerical ephemeris gives: the kind every eclipse must have.
TEST(Eclipses, SolarSweep1900To2100FindsEveryEclipseWithThePreciseKind)
{
  const auto rows = ReadTsv("eclipse-solar-1900-2100.tsv");
  ASSERT_EQ(454u, rows.size());
  std::map<long, const std::vector<std::string>*> expected;
  for (const auto& r : rows)
    expected[std::stol(r[0])] = &r;

  const std::map<std::string, unsigned> kinds = {
    {"total", S::TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE},
    {"total non-central", S::TOTAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE},
    {"annular", S::ANNULAR_ECLIPSE | S::CENTRAL_ECLIPSE},
    {"annular non-central", S::ANNULAR_ECLIPSE | S::NON_CENTRAL_ECLIPSE},
    {"annular-total", S::ANNULAR_TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE},
    {"partial", S::PARTIAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE}};

  size_t found = 0, refined = 0;
  for (long k = -1240; k <= 1250; ++k)
  {
    const S d = CAAEclipses::CalculateSolar(k);
    if (d.Flags == 0 || d.TimeOfMaximumEclipse < kSweepStart || d.TimeOfMaximumEclipse >= kSweepEnd)
      continue;
    ++found;
    refined += d.Refined;
    const auto it = expected.find(k);
    ASSERT_NE(expected.end(), it) << "eclipse not in the list, k = " << k;
    const auto& r = *it->second;
    EXPECT_EQ(kinds.at(r[9]), d.Flags) << k << " " << r[2];
    EXPECT_EQ(r[2].substr(0, 10), DateOf(d.TimeOfMaximumEclipse)) << k;
    if (r[1].empty())
      continue;  // the method misses it: no values of its own to compare
    EXPECT_NEAR(std::stod(r[1]), d.TimeOfMaximumEclipse, kOneSecond) << k;
    EXPECT_NEAR(std::stod(r[6]), d.gamma, 0.000005) << k;
    EXPECT_NEAR(std::stod(r[7]), d.u, 0.000005) << k;
    if (!d.Refined)
    {
      EXPECT_EQ(std::stoul(r[3]), d.Flags) << k;
      if (!r[8].empty())
      {
        EXPECT_NEAR(std::stod(r[8]), d.GreatestMagnitude, 0.00005) << k;
      }
    }
  }
  EXPECT_EQ(rows.size(), found);
  // Only the borderline cases are recomputed (about a tenth).
  EXPECT_LT(refined, found / 5);
}

TEST(Eclipses, LunarSweep1900To2100FindsEveryEclipseWithThePreciseKind)
{
  const auto rows = ReadTsv("eclipse-lunar-1900-2100.tsv");
  ASSERT_EQ(459u, rows.size());
  std::map<double, const std::vector<std::string>*> expected;
  for (const auto& r : rows)
    expected[std::stod(r[0])] = &r;

  size_t found = 0, refined = 0;
  for (long whole = -1240; whole <= 1250; ++whole)
  {
    const double k = whole + 0.5;
    const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(k);
    if (!d.bEclipse || d.TimeOfMaximumEclipse < kSweepStart || d.TimeOfMaximumEclipse >= kSweepEnd)
      continue;
    ++found;
    refined += d.Refined;
    const auto it = expected.find(k);
    ASSERT_NE(expected.end(), it) << "eclipse not in the list, k = " << k;
    const auto& r = *it->second;
    const std::string kind = d.UmbralMagnitude >= 1 ? "total" : (d.UmbralMagnitude > 0 ? "partial" : "penumbral");
    EXPECT_EQ(r[11], kind) << k << " " << r[2];
    EXPECT_EQ(r[2].substr(0, 10), DateOf(d.TimeOfMaximumEclipse)) << k;
    // Semi-durations that belong to the kind, and none that do not.
    EXPECT_GT(d.PartialPhasePenumbraSemiDuration, 0.0) << k;
    EXPECT_EQ(kind != "penumbral", d.PartialPhaseSemiDuration > 0) << k;
    EXPECT_EQ(kind == "total", d.TotalPhaseSemiDuration > 0) << k;
    if (r[1].empty())
      continue;
    EXPECT_NEAR(std::stod(r[1]), d.TimeOfMaximumEclipse, kOneSecond) << k;
    EXPECT_NEAR(std::stod(r[9]), d.gamma, 0.000005) << k;
    EXPECT_NEAR(std::stod(r[10]), d.u, 0.000005) << k;
    if (!d.Refined)
    {
      EXPECT_NEAR(std::stod(r[4]), d.PenumbralMagnitude, 0.00005) << k;
      EXPECT_NEAR(std::stod(r[5]), d.UmbralMagnitude, 0.00005) << k;
      EXPECT_NEAR(std::stod(r[6]), d.PartialPhasePenumbraSemiDuration, 0.05) << k;
      EXPECT_NEAR(std::stod(r[7]), d.PartialPhaseSemiDuration, 0.05) << k;
      EXPECT_NEAR(std::stod(r[8]), d.TotalPhaseSemiDuration, 0.05) << k;
    }
  }
  EXPECT_EQ(rows.size(), found);
  EXPECT_LT(refined, found / 5);
}

// The lunar eclipse table dates a penumbral eclipse by the method's instant when that lies 10
// minutes or more from midnight: the method's instant is within 1.1 minutes of the middle from the
// full positions for every lunar eclipse of 1900-2100.
TEST(Eclipses, LunarMethodInstantLiesNearTheMiddleFromTheFullPositions)
{
  size_t checked = 0;
  for (long whole = -1240; whole <= 1250; ++whole)
  {
    const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(whole + 0.5);
    if (!d.bEclipse || d.TimeOfMaximumEclipse < kSweepStart || d.TimeOfMaximumEclipse >= kSweepEnd)
      continue;
    EXPECT_NEAR(CAAEclipses::LunarInstants(d).Middle, d.TimeOfMaximumEclipse, 1.1 / 1440) << whole;
    ++checked;
  }
  EXPECT_EQ(459u, checked);
}

// The umbral contacts from the fitted series and from the full series they are fitted to, for
// every lunar eclipse of 1900-2100: the Sun's direction differs by 0.00002" at most, which moves a
// contact (the Moon crossing the umbra's edge at 0.5" a second) by 0.00004 s at most. A contact
// taken from somewhere within the search's last bracket (a tenth of a second) would differ by
// up to that bracket.
TEST(Eclipses, LunarContactsFromTheFittedSeriesAreTheFullSeriesOnes)
{
  struct Contacts
  {
    double instants[4];
  };
  const auto contactsOfEvery = [] {
    std::vector<Contacts> all;
    for (long whole = -1240; whole <= 1250; ++whole)
    {
      const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(whole + 0.5);
      if (!d.bEclipse || d.UmbralMagnitude <= 0)
        continue;
      const CAALunarEclipseInstants i = CAAEclipses::LunarInstants(d);
      all.push_back({{i.UmbraFirst, i.TotalBegin, i.TotalEnd, i.UmbraLast}});
    }
    return all;
  };
  const std::vector<Contacts> fitted = contactsOfEvery();
  VSOP87UseFullSeries(true);
  const std::vector<Contacts> full = contactsOfEvery();
  VSOP87UseFullSeries(false);
  ASSERT_EQ(fitted.size(), full.size());
  ASSERT_GT(fitted.size(), 250u);
  for (std::size_t e = 0; e < fitted.size(); ++e)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(fitted[e].instants[c], full[e].instants[c], 0.0001 * kOneSecond) << e << " contact " << c;
}

// The eclipses the textbook method misses or names wrongly, with what a precise ephemeris gives.
TEST(Eclipses, BorderlineEclipsesTakeTheirKindFromTheFullPositions)
{
  struct SolarCase { const char* what; double k; unsigned flags; double minMagnitude, maxMagnitude; };
  const SolarCase solar[] = {
    {"1935 Jan 5, partial, magnitude 0.001", -804, S::PARTIAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE, 0.0, 0.005},
    {"1927 Jan 3, hybrid", -903, S::ANNULAR_TOTAL_ECLIPSE | S::CENTRAL_ECLIPSE, 0, 0},
    {"1957 Apr 30, annular, non-central", -528, S::ANNULAR_ECLIPSE | S::NON_CENTRAL_ECLIPSE, 0, 0},
  };
  for (const SolarCase& c : solar)
  {
    SCOPED_TRACE(c.what);
    const S d = CAAEclipses::CalculateSolar(c.k);
    EXPECT_TRUE(d.Refined);
    EXPECT_EQ(c.flags, d.Flags);
    if (c.maxMagnitude > 0)
    {
      EXPECT_GT(d.GreatestMagnitude, c.minMagnitude);
      EXPECT_LT(d.GreatestMagnitude, c.maxMagnitude);
    }
  }

  struct LunarCase { const char* what; double k; double minPenumbral, maxPenumbral, minUmbral, maxUmbral; };
  const LunarCase lunar[] = {
    {"2027 Jul 18, penumbral", 340.5, 0.0, 0.01, -2, 0},
    {"2096 Jun 6, penumbral", 1192.5, 0.0, 0.01, -2, 0},
    {"2015 Apr 4, total, umbral magnitude 1.001", 188.5, 2.0, 2.2, 1.0, 1.002},
  };
  for (const LunarCase& c : lunar)
  {
    SCOPED_TRACE(c.what);
    const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(c.k);
    EXPECT_TRUE(d.Refined);
    EXPECT_TRUE(d.bEclipse);
    EXPECT_GT(d.PenumbralMagnitude, c.minPenumbral);
    EXPECT_LT(d.PenumbralMagnitude, c.maxPenumbral);
    EXPECT_GT(d.UmbralMagnitude, c.minUmbral);
    EXPECT_LT(d.UmbralMagnitude, c.maxUmbral);
  }
  // 2015 Apr 4: totality of 4 to 5 minutes (semi-duration about 2.4 minutes).
  // NASA's eclipse predictions (Espenak) give 4 m 43 s of totality.
  EXPECT_NEAR(2.4, CAAEclipses::CalculateLunar(188.5).TotalPhaseSemiDuration, 0.3);
}

// Near misses that are looked at again stay misses (no eclipse in the precise lists).
TEST(Eclipses, NearMissesStayMisses)
{
  const S solar = CAAEclipses::CalculateSolar(-581);  // 1953 Jan 15, gamma -1.546
  EXPECT_TRUE(solar.Refined);
  EXPECT_EQ(0u, solar.Flags);
  const CAALunarEclipseDetails lunar = CAAEclipses::CalculateLunar(205.5);  // 2016 Aug 18
  EXPECT_TRUE(lunar.Refined);
  EXPECT_FALSE(lunar.bEclipse);
  EXPECT_EQ(0.0, lunar.PartialPhasePenumbraSemiDuration);
}

}  // namespace

// The estimates the tables use, against the full route, for every eclipse the tables can show
// (the lunations of 1900-2100 and one on either side): each instant within a quarter of
// EstimateBound, so that an instant whose minute is the same at both ends of the interval of
// EstimateBound either way has the full route's minute; a lunar eclipse of the full route's kind,
// its magnitudes within a quarter of MagnitudeBound. Every estimate is given (none of the searches
// leaves the hours the series are made for).
TEST(Eclipses, EstimatesLieWithinTheirBoundOfTheFullRoute)
{
  const double bound = CAAEclipses::EstimateBound / 4, magnitudeBound = CAAEclipses::MagnitudeBound / 4;
  const auto kindOf = [](const CAALunarEclipseDetails& d) {
    return d.UmbralMagnitude >= 1 ? 3 : d.UmbralMagnitude > 0 ? 2 : d.PenumbralMagnitude > 0 ? 1 : 0;
  };
  double worstSolar = 0, worstLunar = 0, worstMagnitude = 0;
  std::size_t solarCount = 0, lunarCount = 0, refinedCount = 0;
  for (long k = -1240; k <= 1254; ++k)
  {
    const CAASolarEclipseDetails solar = CAAEclipses::CalculateSolar(static_cast<double>(k));
    if (solar.Flags != 0)
    {
      const std::optional<double> estimate = CAAEclipses::SolarGreatestEclipseEstimate(solar);
      ASSERT_TRUE(estimate.has_value()) << k;
      const double error = std::fabs(*estimate - CAAEclipses::SolarGreatestEclipse(solar));
      EXPECT_LT(error, bound) << k;
      worstSolar = std::max(worstSolar, error);
      ++solarCount;
    }
    const CAALunarEclipseDetails full = CAAEclipses::CalculateLunar(k + 0.5);
    const CAALunarEclipseDetails lunar = CAAEclipses::CalculateLunarEstimate(k + 0.5);
    EXPECT_EQ(kindOf(lunar), kindOf(full)) << k;
    ASSERT_EQ(lunar.bEclipse, full.bEclipse) << k;
    if (full.Refined)
    {
      const double error = std::max(std::fabs(lunar.PenumbralMagnitude - full.PenumbralMagnitude),
                                    std::fabs(lunar.UmbralMagnitude - full.UmbralMagnitude));
      EXPECT_LT(error, magnitudeBound) << k;
      worstMagnitude = std::max(worstMagnitude, error);
      ++refinedCount;
    }
    if (lunar.bEclipse)
    {
      const std::optional<CAALunarEclipseInstants> estimate = CAAEclipses::LunarInstantsEstimate(lunar);
      ASSERT_TRUE(estimate.has_value()) << k;
      const CAALunarEclipseInstants instants = CAAEclipses::LunarInstants(full);
      const double pairs[5][2] = {{estimate->Middle, instants.Middle},
                                  {estimate->UmbraFirst, instants.UmbraFirst},
                                  {estimate->TotalBegin, instants.TotalBegin},
                                  {estimate->TotalEnd, instants.TotalEnd},
                                  {estimate->UmbraLast, instants.UmbraLast}};
      for (const auto& pair : pairs)
      {
        EXPECT_EQ(pair[0] == 0, pair[1] == 0) << k;
        const double error = std::fabs(pair[0] - pair[1]);
        EXPECT_LT(error, bound) << k;
        worstLunar = std::max(worstLunar, error);
      }
      ++lunarCount;
    }
  }
  EXPECT_GT(solarCount, 450u);
  EXPECT_GT(lunarCount, 450u);
  EXPECT_GT(refinedCount, 50u);
  std::printf("Largest differences: solar %.2g s, lunar %.2g s, magnitude %.2g\n", worstSolar * 86400,
              worstLunar * 86400, worstMagnitude);
}
