// Solar and lunar eclipses: the textbook's worked examples, the dates the program relies on, and
// a sweep over 1900-2100 against the committed regression lists.
#include "AAEclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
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

TEST(Eclipses, SolarSweep1900To2100MatchesTheRegressionList)
{
  const auto rows = ReadTsv("eclipse-solar-1900-2100.tsv");
  ASSERT_EQ(453u, rows.size());
  std::map<long, const std::vector<std::string>*> expected;
  for (const auto& r : rows)
    expected[std::stol(r[0])] = &r;

  const std::map<unsigned, std::string> kinds = {
    {S::TOTAL_ECLIPSE, "total"}, {S::ANNULAR_ECLIPSE, "annular"},
    {S::ANNULAR_TOTAL_ECLIPSE, "annular-total"}, {S::PARTIAL_ECLIPSE, "partial"}};

  size_t found = 0;
  for (long k = -1240; k <= 1250; ++k)
  {
    const S d = CAAEclipses::CalculateSolar(k);
    if (d.Flags == 0 || d.TimeOfMaximumEclipse < kSweepStart || d.TimeOfMaximumEclipse >= kSweepEnd)
      continue;
    ++found;
    const auto it = expected.find(k);
    ASSERT_NE(expected.end(), it) << "eclipse not in the list, k = " << k;
    const auto& r = *it->second;
    EXPECT_EQ(std::stoul(r[3]), d.Flags) << k;
    EXPECT_EQ(r[4], kinds.at(d.Flags & ~unsigned(S::CENTRAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE))) << k;
    EXPECT_NEAR(std::stod(r[1]), d.TimeOfMaximumEclipse, kOneSecond) << k;
    EXPECT_NEAR(std::stod(r[6]), d.gamma, 0.000005) << k;
    EXPECT_NEAR(std::stod(r[7]), d.u, 0.000005) << k;
    if (!r[8].empty())
    {
      EXPECT_NEAR(std::stod(r[8]), d.GreatestMagnitude, 0.00005) << k;
    }
    // Exactly one kind and one centrality bit.
    const unsigned kind = d.Flags & (S::TOTAL_ECLIPSE | S::ANNULAR_ECLIPSE | S::ANNULAR_TOTAL_ECLIPSE |
                                     S::PARTIAL_ECLIPSE);
    const unsigned centrality = d.Flags & (S::CENTRAL_ECLIPSE | S::NON_CENTRAL_ECLIPSE);
    EXPECT_TRUE(kind != 0 && (kind & (kind - 1)) == 0) << k;
    EXPECT_TRUE(centrality == S::CENTRAL_ECLIPSE || centrality == S::NON_CENTRAL_ECLIPSE) << k;
    if (kind == S::PARTIAL_ECLIPSE)
    {
      EXPECT_EQ(unsigned(S::NON_CENTRAL_ECLIPSE), centrality) << k;
    }
  }
  EXPECT_EQ(rows.size(), found);
}

TEST(Eclipses, LunarSweep1900To2100MatchesTheRegressionList)
{
  const auto rows = ReadTsv("eclipse-lunar-1900-2100.tsv");
  ASSERT_EQ(457u, rows.size());
  std::map<double, const std::vector<std::string>*> expected;
  for (const auto& r : rows)
    expected[std::stod(r[0])] = &r;

  size_t found = 0;
  for (long whole = -1240; whole <= 1250; ++whole)
  {
    const double k = whole + 0.5;
    const CAALunarEclipseDetails d = CAAEclipses::CalculateLunar(k);
    if (!d.bEclipse || d.TimeOfMaximumEclipse < kSweepStart || d.TimeOfMaximumEclipse >= kSweepEnd)
      continue;
    ++found;
    const auto it = expected.find(k);
    ASSERT_NE(expected.end(), it) << "eclipse not in the list, k = " << k;
    const auto& r = *it->second;
    const std::string kind = d.UmbralMagnitude >= 1 ? "total" : (d.UmbralMagnitude > 0 ? "partial" : "penumbral");
    EXPECT_EQ(r[3], kind) << k;
    EXPECT_NEAR(std::stod(r[1]), d.TimeOfMaximumEclipse, kOneSecond) << k;
    EXPECT_NEAR(std::stod(r[4]), d.PenumbralMagnitude, 0.00005) << k;
    EXPECT_NEAR(std::stod(r[5]), d.UmbralMagnitude, 0.00005) << k;
    EXPECT_NEAR(std::stod(r[6]), d.PartialPhasePenumbraSemiDuration, 0.05) << k;
    EXPECT_NEAR(std::stod(r[7]), d.PartialPhaseSemiDuration, 0.05) << k;
    EXPECT_NEAR(std::stod(r[8]), d.TotalPhaseSemiDuration, 0.05) << k;
    EXPECT_NEAR(std::stod(r[9]), d.gamma, 0.000005) << k;
    EXPECT_NEAR(std::stod(r[10]), d.u, 0.000005) << k;
  }
  EXPECT_EQ(rows.size(), found);
}

}  // namespace
