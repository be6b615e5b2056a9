// Lines of the minor planet's ephemeris list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DateRules.h"
#include "FieldChecks.h"
#include "MinorPlanetEphemeris.h"
#include "OrbitalElementsFile.h"
#include "MathConstants.h"
#include "WideText.h"

TEST(MinorPlanetEphemeris, TitleRows)
{
    const std::vector<std::string> rows = MinorPlanetEphemerisTitleRows(" 1 Ceres");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Name :   1 Ceres    (J2000 astrometric coordinates for 0 hours TT)");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "Date (yyyy/mm/dd hh)\tRight Ascension\tDeclination\tDistance (Sun)\tDistance (Earth)");
    EXPECT_EQ(rows[3], std::string(99, '='));
}

TEST(MinorPlanetEphemeris, RowFormat)
{
    // A negative right ascension is brought into 0..360 degrees; a declination between -1 and 0
    // degrees keeps its minus with 0 degrees.
    apc::NumIntRow row;
    row.mjd = 60600.0;
    row.r = apc::Vec3D(1.0, 2.0, 2.0);
    row.delta = 2.5;
    row.r_equ = apc::Vec3D(apc::Polar(-0.1, -0.005, 2.4));
    EXPECT_EQ(MinorPlanetEphemerisRow(row),
              "2024/10/17 00.0\t23 h  37 m  4.90 s  \t- 0 °  17 '  11.32 ''  \t3.00000 au\t2.50000 au");

    row.r_equ = apc::Vec3D(apc::Polar(0.5, 0.3, 1.0));
    row.delta = 12.345678;
    const std::string north = MinorPlanetEphemerisRow(row);
    EXPECT_NE(north.find("\t+ 17 °  11 '  19.44 ''  \t"), std::string::npos) << north;
    EXPECT_NE(north.find("\t1 h  54 m  35.49 s  \t"), std::string::npos) << north;
    EXPECT_NE(north.find("\t12.34568 au"), std::string::npos) << north;
}

// The row's characters are those the list showed when the program's texts were Windows-1252: the
// degree sign is one character (U+00B0) of two bytes now, and no column loses or gains a letter.
// Regression pin: the row as the program wrote it before, in Windows-1252 bytes (A0-FF are
// U+00A0-U+00FF), each byte its character.
TEST(MinorPlanetEphemeris, RowKeepsItsCharactersWithTheDegreeSignInUtf8)
{
    apc::NumIntRow row;
    row.mjd = 60600.0;
    row.r = apc::Vec3D(1.0, 2.0, 2.0);
    row.delta = 2.5;
    row.r_equ = apc::Vec3D(apc::Polar(-0.1, -0.005, 2.4));
    const std::string before = "2024/10/17 00.0\t23 h  37 m  4.90 s  \t- 0 \xB0  17 '  11.32 ''  \t3.00000 au\t2.50000 au";
    std::wstring shownBefore;
    for (unsigned char byte : before)
        shownBefore += static_cast<wchar_t>(byte);
    EXPECT_EQ(WideOfUtf8(MinorPlanetEphemerisRow(row)), shownBefore);
}

// The start of a minor planet's ephemeris as typed: year in the program's range, the day within
// its month, 1 to 365 days; year 999999999 refused before any integration.
TEST(MinorPlanetEphemeris, StartDateIsCheckedAsTyped)
{
    const FieldRange days = {"Number of Days", 1, 365, true};
    struct Case { int month; TableEntry entry; const char* message; };
    const Case cases[] = {
        {10, {"17", "2024", "32", 1, 2, 3}, ""},
        {2, {"31", "2023", "32", 1, 2, 3}, "Invalid Day: a whole number from 1 to 28"},
        {2, {"29", "2000", "32", 1, 2, 3}, ""},
        {2, {"29", "2100", "32", 1, 2, 3}, "Invalid Day: a whole number from 1 to 28"},
        {4, {"31", "2024", "365", 1, 2, 3}, "Invalid Day: a whole number from 1 to 30"},
        {1, {"1", "2024", "366", 1, 2, 3}, "Invalid Number of Days: a whole number from 1 to 365"},
        {1, {"1", "999999999", "32", 1, 2, 3}, "Invalid Year: a whole number from 1900 to 2100"},
        {1, {"0", "2024", "0", 1, 2, 3},
         "Invalid Day: a whole number from 1 to 31\nInvalid Number of Days: a whole number from 1 to 365"},
    };
    for (const Case& c : cases) {
        TableStart start{};
        EXPECT_EQ(FieldChecksMessage(CheckTableEntry(c.month, c.entry, days, &start)), c.message) << c.entry.year;
    }
}

namespace {

struct Reference {
    double raHours, decDegrees, delta, r;
};

std::vector<Reference> CeresReference()
{
    std::ifstream in(CAELVEX_TEST_DATA "/ceres-positions.tsv");
    std::vector<Reference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.compare(0, 5, "jd_tt") == 0)
            continue;
        std::istringstream fields(line);
        double jd;
        std::string date;
        Reference ref;
        fields >> jd >> date >> ref.raHours >> ref.decDegrees >> ref.delta >> ref.r;
        rows.push_back(ref);
    }
    return rows;
}

// Reads a dated row back: right ascension (hours), declination (degrees), distances.
bool ParseRow(const std::string& row, Reference& out)
{
    int year, month, day, h, m, d, dm;
    double hour, s, ds;
    char sign;
    // The degree sign (UTF-8, two bytes) becomes "d" first: some C runtimes do not match bytes
    // above 127 in a format.
    std::string text = row;
    for (std::size_t at = text.find("°"); at != std::string::npos; at = text.find("°", at))
        text.replace(at, std::string("°").size(), "d");
    if (std::sscanf(text.c_str(), "%d/%d/%d %lf\t %d h  %d m  %lf s  \t%c %d d  %d '  %lf ''  \t %lf au\t %lf au", &year,
                    &month, &day, &hour, &h, &m, &s, &sign, &d, &dm, &ds, &out.r, &out.delta) != 13)
        return false;
    out.raHours = h + m / 60.0 + s / 3600.0;
    out.decDegrees = (sign == '-' ? -1 : 1) * (d + dm / 60.0 + ds / 3600.0);
    return true;
}

} // namespace

// Ceres from its elements file, integrated from the epoch: 200 days against the reference
// positions (full model, astrometric J2000).
TEST(MinorPlanetEphemeris, CeresFromItsFileMatchesTheReferencePositions)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ReadOrbitalElementsFile(CAELVEX_TEST_DATA "/ceres.dat", file, message)) << message;
    std::vector<std::string> lines;
    ASSERT_EQ(AppendMinorPlanetEphemerisRows(IntegrationElements(file), {2024, 10, 17}, 200, lines), apc::NumInt_OK);
    ASSERT_EQ(lines.size(), 2u * 201u);
    EXPECT_EQ(lines[0].substr(0, 16), "2024/10/17 00.0\t");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[400].substr(0, 16), "2025/05/05 00.0\t");

    const std::vector<Reference> reference = CeresReference();
    ASSERT_EQ(reference.size(), 9u);
    double worst = 0.0;
    for (std::size_t k = 0; k < reference.size(); k++) {
        Reference row;
        ASSERT_TRUE(ParseRow(lines[2 * 25 * k], row)) << lines[2 * 25 * k];
        const Reference& ref = reference[k];
        const double dec = ref.decDegrees * kPi / 180.0;
        const double dRa = (row.raHours - ref.raHours) * 15.0 * 3600.0 * std::cos(dec);
        const double dDec = (row.decDegrees - ref.decDegrees) * 3600.0;
        const double arcsec = std::hypot(dRa, dDec);
        worst = std::max(worst, arcsec);
        EXPECT_LT(arcsec, 1.0) << "day " << 25 * k << ": " << lines[2 * 25 * k];
        // Distances of shared/data/elements/ceres-positions.tsv (Swiss Ephemeris).
        EXPECT_NEAR(row.r, ref.r, 2e-5) << "day " << 25 * k;
        EXPECT_NEAR(row.delta, ref.delta, 2e-5) << "day " << 25 * k;
    }
    RecordProperty("worst_arcsec", std::to_string(worst));
    std::printf("Ceres, 200 days from the epoch: worst %.2f arcsec\n", worst);
}

TEST(MinorPlanetEphemeris, BackwardsAndShortSpans)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ReadOrbitalElementsFile(CAELVEX_TEST_DATA "/ceres.dat", file, message)) << message;
    std::vector<std::string> lines;
    // One day: two dated rows. Before the epoch: integrated backwards.
    ASSERT_EQ(AppendMinorPlanetEphemerisRows(IntegrationElements(file), {2024, 3, 5}, 1, lines), apc::NumInt_OK);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 16), "2024/03/05 00.0\t");
    EXPECT_EQ(lines[2].substr(0, 16), "2024/03/06 00.0\t");
    Reference row;
    EXPECT_TRUE(ParseRow(lines[0], row)) << lines[0];
}

// The ephemeris lists no date past 2100/12/31, as the other tables, and says that it stops there;
// the days asked for that end on it are listed without a word.
TEST(MinorPlanetEphemeris, StopsAtTheTablesLastDayAndSaysSo)
{
    OrbitalElementsFile file;
    std::string message;
    ASSERT_TRUE(ReadOrbitalElementsFile(CAELVEX_TEST_DATA "/ceres.dat", file, message)) << message;
    for (int days : {40, 30}) {
        std::vector<std::string> lines;
        ASSERT_EQ(AppendMinorPlanetEphemerisRows(IntegrationElements(file), {2100, 12, 1}, days, lines),
                  apc::NumInt_OK);
        ASSERT_EQ(lines.size(), 2u * 31u + (days == 40 ? 1u : 0u)) << days;
        EXPECT_EQ(lines[60].substr(0, 10), "2100/12/31");
        EXPECT_EQ(lines.back() == kTablesEndLine, days == 40);
    }
}

TEST(MinorPlanetEphemeris, FailureAppendsNothing)
{
    apc::NumIntElements bad = {0.0, 0.1, 10.0, 80.0, 70.0, 0.0, 2024, 10, 17.0, 2000.0};
    std::vector<std::string> lines = {"title"};
    EXPECT_EQ(AppendMinorPlanetEphemerisRows(bad, {2024, 10, 17}, 5, lines), apc::NumInt_NotElliptic);
    EXPECT_EQ(lines.size(), 1u);
}
