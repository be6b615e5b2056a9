// Every sexagesimal text the tables, data pages and conversions show, at the rounding edges of its
// own precision: no minute or second reads 60, no right ascension or sidereal time reads 24 h, and
// a figure of zero is never written with a minus. (The split itself is tested in the ephemeris
// library's tests; these cases catch a formatter that does not go through it.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Conversions.h"
#include "EclipticAngleText.h"
#include "MinorPlanetEphemeris.h"
#include "MoonDataPage.h"
#include "MoonTables.h"
#include "Planet.h"
#include "PlanetDataPage.h"
#include "PlanetTables.h"
#include "SunTables.h"

namespace {

// The numbers of a text in order (digits with an optional point and decimals), without signs.
std::vector<double> Numbers(const std::string& text)
{
    std::vector<double> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            char* end = nullptr;
            numbers.push_back(std::strtod(text.c_str() + i, &end));
            i = static_cast<std::size_t>(end - text.c_str());
        } else {
            ++i;
        }
    }
    return numbers;
}

struct Formatter {
    const char* name;
    std::function<std::string(double)> text; // of a value in hours (24-hour figures) or degrees
    bool hours;
    double lastFigure; // the precision shown, in the value's unit
};

std::string Joined(const std::string fields[3], const std::string& text)
{
    return fields[0] + " " + fields[1] + " " + fields[2] + " | " + text;
}

std::string MinorPlanetPlaceText(double raHours, double decDegrees)
{
    apc::NumIntRow row = {};
    row.mjd = 51544.0;
    row.r_equ = apc::Vec3D(apc::Polar(raHours * 15 * std::atan(1.0) / 45, decDegrees * std::atan(1.0) / 45, 1.0));
    const std::string line = MinorPlanetEphemerisRow(row);
    // The place lies between the date and the distances: the second and third tab-separated parts.
    const std::size_t first = line.find('\t');
    const std::size_t third = line.find('\t', line.find('\t', first + 1) + 1);
    return line.substr(first + 1, third - first - 1);
}

const double kSecondInHours = 1.0 / 3600;

std::vector<Formatter> Formatters()
{
    return {
        {"planet ephemeris RA", [](double h) { return EphemerisRightAscensionText(h * 15); }, true, kSecondInHours},
        {"planet ephemeris Dec", [](double d) { return EphemerisDeclinationText(d); }, false, kSecondInHours},
        {"sun ephemeris RA", [](double h) { return SunEphemerisRightAscensionText(h * 15); }, true, kSecondInHours},
        {"sun ephemeris Dec", [](double d) { return SunEphemerisDeclinationText(d); }, false, kSecondInHours},
        {"moon ephemeris RA", [](double h) { return MoonEphemerisRaText(h); }, true, kSecondInHours},
        {"moon ephemeris Dec", [](double d) { return MoonEphemerisDecText(d); }, false, kSecondInHours},
        {"sun and moon ephemeris longitude", [](double d) { return EclipticLongitudeText(std::fabs(d)); }, false,
         kSecondInHours},
        {"sun and moon ephemeris latitude", [](double d) { return EclipticLatitudeText(d); }, false, kSecondInHours},
        {"planet data RA",
         [](double h) {
             std::string fields[3], text;
             double numbers[3];
             RightAscensionTexts(h * 15, fields, numbers, text);
             return Joined(fields, text);
         },
         true, kSecondInHours},
        {"planet data Dec",
         [](double d) {
             std::string fields[3], text;
             double numbers[3];
             DeclinationTexts(d, fields, numbers, text);
             return Joined(fields, text);
         },
         false, kSecondInHours},
        {"moon data RA",
         [](double h) {
             const MoonDataTexts t = MoonDataPlaceTexts({2451545.0, 0, 0, h, 0, 384400, 0.26});
             return std::to_string(t.raHours) + " " + std::to_string(t.raMinutes) + " " +
                    std::to_string(t.raSeconds) + " | " + t.raText;
         },
         true, kSecondInHours},
        {"moon data Dec",
         [](double d) {
             const MoonDataTexts t = MoonDataPlaceTexts({2451545.0, 0, 0, 0, d, 384400, 0.26});
             return std::to_string(t.decDegrees) + " " + std::to_string(t.decMinutes) + " " +
                    std::to_string(t.decSeconds) + " | " + t.decText;
         },
         false, kSecondInHours},
        {"sidereal time conversion",
         [](double h) {
             const SiderealTexts t = SiderealSplitTexts(h);
             return t.hours + " " + t.minutes + " " + t.seconds;
         },
         true, kSecondInHours / 10000},
        {"degrees to DMS conversion",
         [](double d) {
             const DmsTexts t = DegreesToDmsTexts(d);
             return t.degrees + " " + t.minutes + " " + t.seconds;
         },
         false, kSecondInHours},
        {"minor planet ephemeris RA", [](double h) { return MinorPlanetPlaceText(h, 10.0); }, true, kSecondInHours / 100},
        {"minor planet ephemeris Dec", [](double d) { return MinorPlanetPlaceText(6.0, d); }, false, kSecondInHours / 100},
    };
}

// Values at the edges of a formatter's last figure: just below and above each carry into a minute,
// a whole unit, 24 h or 90°, and around zero, on both sides.
std::vector<double> EdgeValues(const Formatter& f)
{
    std::vector<double> values;
    const double bases[] = {0, 1, 12, 23, 24, 59.0 / 60, 89, 90};
    for (double base : bases) {
        if (!f.hours && base > 90)
            continue;
        for (double away : {1e-7, 0.0001, 0.4999, 0.5, 0.5001, 0.9999})
            for (double sign : {1.0, -1.0}) {
                const double below = base - away * f.lastFigure, above = base + away * f.lastFigure;
                for (double v : {below, above}) {
                    const double value = sign * v;
                    if (f.hours && (value < 0 || value >= 24))
                        continue;
                    if (!f.hours && std::fabs(value) > 90)
                        continue;
                    values.push_back(value);
                }
            }
    }
    values.push_back(-0.0000001);
    values.push_back(23 + 59.0 / 60 + 59.9999 / 3600);
    values.push_back(89 + 59.0 / 60 + 59.9999 / 3600);
    values.push_back(-(89 + 59.0 / 60 + 59.9999 / 3600));
    return values;
}

TEST(SexagesimalTexts, NoFormatterPrintsSixtyTwentyFourHoursOrSignedZero)
{
    for (const Formatter& f : Formatters())
        for (double v : EdgeValues(f)) {
            const std::string text = f.text(v);
            const std::vector<double> numbers = Numbers(text);
            ASSERT_FALSE(numbers.empty()) << f.name << " " << v;
            bool allZero = true;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                allZero = allZero && numbers[i] == 0;
                // Every figure but the whole units (the first of each group of three) stays below 60.
                if (i % 3 != 0) {
                    EXPECT_LT(numbers[i], 60) << f.name << " of " << v << ": " << text;
                } else if (f.hours) {
                    EXPECT_LT(numbers[i], 24) << f.name << " of " << v << ": " << text;
                }
            }
            if (allZero) {
                EXPECT_EQ(text.find('-'), std::string::npos) << f.name << " of " << v << ": " << text;
            }
        }
}

// The rows a user met: Mercury from 2024-12-20 for 31 days. Its 12/25 place is carried, not "60".
// (The carried figures are the printed "16 h 41 m 60 s" and "- 20 07' 60''" with the carry made:
// a regression pin of our own ephemeris.)
TEST(SexagesimalTexts, MercuryEphemerisOfDecember2024CarriesItsSeconds)
{
    const TableLines lines = PlanetEphemerisLines(Planet::Mercury, {2024, 12, 20}, 31);
    bool found = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(" 60 "), std::string::npos) << line;
        if (line.find("2024/12/25") != std::string::npos) {
            found = true;
            EXPECT_NE(line.find("16 h  42 m  00 s"), std::string::npos) << line;
            EXPECT_NE(line.find("- 20 °  08 '  00 ''"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
