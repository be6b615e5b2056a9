// The loaded minor planet's record: made once from an opened file, its origin a flag, its
// perihelion a date; the orrery's drawn set and the integration's input each made from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../common/CeresElementsText.h"
#include "AADate.h"
#include "ElementsFile.h"
#include "LoadedMinorPlanet.h"
#include "Scene.h"

namespace {

OrbitalElementsFile CeresFile()
{
    OrbitalElementsFile file = {};
    std::string message;
    EXPECT_TRUE(ParseOrbitalElementsText(kCeresElementsText, file, message)) << message;
    return file;
}

// The Julian day of a calendar instant (the day with its fraction), Gregorian calendar.
double JulianDayOf(const CalendarInstant& date)
{
    return CAADate(date.year, date.month, date.day, true).Julian();
}

// The drawn set: the file's elements at the perihelion date, the longitude of perihelion node +
// argument of perihelion brought below 360 once, the mean longitude equal to it (the mean anomaly
// is 0 at perihelion: Meeus, Astronomical Algorithms, 2nd ed., ch. 31 and 33). Worked by hand.
TEST(LoadedMinorPlanet, TheDrawnSetIsMadeFromTheRecord)
{
    struct Case {
        const char* what;
        double node, peri;
        double p; // expected longitude of perihelion
    };
    const Case cases[] = {
        {"Ceres as the file gives it", 80.2502383, 73.2917957, 153.542034},
        {"a sum above 360 wraps once", 300.0, 100.0, 40.0},
        {"a sum of 720 less one turn", 360.0, 360.0, 360.0},
        {"a sum of 360 is not above it", 200.0, 160.0, 360.0},
        {"a negative sum is kept", -10.0, 5.0, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitalElementsFile file = CeresFile();
        file.node = c.node;
        file.peri = c.peri;
        const LoadedMinorPlanet state = MinorPlanetFromFile(file);
        ASSERT_TRUE(MinorPlanetDrawn(state));
        const MinorPlanetOrbit drawn = DrawnOrbitOf(state);
        EXPECT_EQ(drawn.e, file.e);
        EXPECT_EQ(drawn.a, file.a);
        EXPECT_EQ(drawn.i, file.i);
        EXPECT_EQ(drawn.O, c.node);
        EXPECT_EQ(drawn.w, c.peri);
        EXPECT_NEAR(drawn.p, c.p, 1e-9);
        EXPECT_EQ(drawn.M, 0.0);
        EXPECT_EQ(drawn.L, drawn.p);
        // The perihelion date JD 2460320.0693 is 2024 January 10.5693.
        EXPECT_EQ(drawn.year, 2024.0);
        EXPECT_EQ(drawn.month, 1.0);
        EXPECT_NEAR(drawn.day, 10.5693, 1e-9);
    }
}

// What is not drawn gives the empty set (a = 0), which the orrery and the charts leave out.
TEST(LoadedMinorPlanet, NothingIsDrawnWithoutAFileAShapeOrAPerihelionDate)
{
    struct Case {
        const char* what;
        double e, perihelionJd;
        bool fromFile;
    };
    const Case cases[] = {
        {"the built-in default", 0.0789126, 2460320.0693, false},
        {"a circle (e = 0), as before", 0.0, 2460320.0693, true},
        {"a perihelion date before the year 1000", 0.0789126, 2000000.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitalElementsFile file = CeresFile();
        file.e = c.e;
        file.perihelionJd = c.perihelionJd;
        LoadedMinorPlanet state = MinorPlanetFromFile(file);
        if (!c.fromFile)
            state.origin = MinorPlanetOrigin::BuiltInDefault;
        EXPECT_FALSE(MinorPlanetDrawn(state));
        const MinorPlanetOrbit drawn = DrawnOrbitOf(state);
        EXPECT_EQ(drawn.a, 0.0);
        EXPECT_EQ(drawn.year + drawn.month + drawn.day, 0.0);
    }
}

// The integration's input: from a file with an epoch, at the epoch with the file's mean anomaly
// (osculating elements hold at their epoch); from one without, at the perihelion date with M = 0.
// The Ceres fixture's epoch JD 2460600.5 is 2024 October 17.0; its M 60.0789149 as written.
TEST(LoadedMinorPlanet, TheIntegrationInputIsMadeFromTheRecord)
{
    struct Case {
        const char* what;
        double epochJd;
        int year, month;
        double day, M;
    };
    const Case cases[] = {
        {"at the file's epoch", 2460600.5, 2024, 10, 17.0, 60.0789149},
        {"without an epoch, at the perihelion date", 0.0, 2024, 1, 10.5693, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitalElementsFile file = CeresFile();
        file.epochJd = c.epochJd;
        apc::NumIntElements input = {};
        ASSERT_TRUE(IntegrationInputOf(MinorPlanetFromFile(file), &input));
        EXPECT_EQ(input.a, file.a);
        EXPECT_EQ(input.e, file.e);
        EXPECT_EQ(input.i, file.i);
        EXPECT_EQ(input.Omega, file.node);
        EXPECT_EQ(input.omega, file.peri);
        EXPECT_EQ(input.M, c.M);
        EXPECT_EQ(input.year, c.year);
        EXPECT_EQ(input.month, c.month);
        EXPECT_NEAR(input.day, c.day, 1e-9);
        EXPECT_EQ(input.equinox, 2000.0);
    }
}

// Round trip: the record's perihelion date turned back into a Julian day is the file's (within
// 1e-8 day, a millisecond), and a file that gives only the epoch, M and n has the perihelion
// epoch - M / n. JD 2451545.0 is 2000 January 1.5 (Meeus, ch. 7).
TEST(LoadedMinorPlanet, ThePerihelionDateRoundTrips)
{
    struct Case {
        double perihelionJd, epochJd, M, n;
        double expectedJd;
    };
    const Case cases[] = {
        {2460320.0693, 2460600.5, 60.0789149, 0.21424115, 2460320.0693},
        {2451545.0, 2460600.5, 60.0789149, 0.21424115, 2451545.0},
        {2086302.5, 0.0, 0.0, 0.21424115, 2086302.5},         // 1000 January 1, 0 h
        {2817152.25, 0.0, 0.0, 0.21424115, 2817152.25},       // 2999 December 31, 18 h
        {0.0, 2460600.5, 60.0789149, 0.21424115, 2460600.5 - 60.0789149 / 0.21424115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perihelionJd);
        OrbitalElementsFile file = CeresFile();
        file.perihelionJd = c.perihelionJd;
        file.epochJd = c.epochJd;
        file.M = c.M;
        file.n = c.n;
        const LoadedMinorPlanet state = MinorPlanetFromFile(file);
        ASSERT_TRUE(state.perihelion.has_value());
        EXPECT_NEAR(JulianDayOf(*state.perihelion), c.expectedJd, 1e-8);
    }
    const CalendarInstant j2000 = *MinorPlanetFromFile([] {
        OrbitalElementsFile file = CeresFile();
        file.perihelionJd = 2451545.0;
        return file;
    }()).perihelion;
    EXPECT_EQ(j2000.year, 2000);
    EXPECT_EQ(j2000.month, 1);
    EXPECT_NEAR(j2000.day, 1.5, 1e-9);
}

// A name longer than the ephemeris's title holds is cut there between characters: 130 bytes of
// "é" (C3 A9) give 63 whole letters in the 127 bytes the title keeps, not 63 and a half.
TEST(LoadedMinorPlanet, TheTitleCutsALongNameBetweenCharacters)
{
    OrbitalElementsFile file = CeresFile();
    std::string name;
    for (int k = 0; k < 65; ++k)
        name += "\xC3\xA9";
    std::snprintf(file.name, sizeof file.name, "%s", name.c_str());
    const LoadedMinorPlanet fromFile = MinorPlanetFromFile(file);
    EXPECT_EQ(fromFile.ObjectName, name);
    EXPECT_EQ(std::string(fromFile.HeaderName), name.substr(0, 126));
}

// Where the record came from is its flag, whatever its numbers: a record that holds a file's
// numbers but is the built-in default has nothing to integrate or show.
TEST(LoadedMinorPlanet, TheOriginIsAFlag)
{
    const OrbitalElementsFile file = CeresFile();
    EXPECT_EQ(LoadedMinorPlanet().origin, MinorPlanetOrigin::BuiltInDefault);
    const LoadedMinorPlanet fromFile = MinorPlanetFromFile(file);
    EXPECT_EQ(fromFile.origin, MinorPlanetOrigin::File);
    EXPECT_EQ(fromFile.ObjectName, " 1 Ceres");
    EXPECT_STREQ(fromFile.HeaderName, " 1 Ceres");

    LoadedMinorPlanet sameNumbers = fromFile;
    sameNumbers.origin = MinorPlanetOrigin::BuiltInDefault;
    apc::NumIntElements input = {};
    input.a = -1.0;
    EXPECT_FALSE(IntegrationInputOf(sameNumbers, &input));
    EXPECT_EQ(input.a, -1.0); // left as it was
    EXPECT_TRUE(IntegrationInputOf(fromFile, &input));
}

// The verbs: loading copies the file into the record once and marks the minor planet changed;
// forgetting brings back the built-in default and marks it too.
TEST(LoadedMinorPlanet, LoadingAndForgettingMarkTheChange)
{
    static int redraws = 0;
    redraws = 0;
    RegisterMainViewRedraw([] { ++redraws; }, static_cast<unsigned>(SceneChange::MinorPlanet));

    const OrbitalElementsFile file = CeresFile();
    BeginSceneCommand();
    LoadMinorPlanet(file);
    EndSceneCommand();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(MinorPlanetState().origin, MinorPlanetOrigin::File);
    ASSERT_NE(LoadedOrbitalElements(), nullptr);
    EXPECT_STREQ(LoadedOrbitalElements()->values[ValuePeriod], file.values[ValuePeriod]);
    EXPECT_EQ(LoadedOrbitalElements()->a, file.a);

    BeginSceneCommand();
    ForgetMinorPlanet();
    EndSceneCommand();
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(MinorPlanetState().origin, MinorPlanetOrigin::BuiltInDefault);
    EXPECT_EQ(LoadedOrbitalElements(), nullptr);
    EXPECT_EQ(MinorPlanetState().ObjectName, "");
    EXPECT_STREQ(MinorPlanetState().HeaderName, "");
    EXPECT_FALSE(MinorPlanetState().perihelion.has_value());

    RegisterMainViewRedraw(nullptr, 0);
    ResetMinorPlanet();
}

} // namespace
