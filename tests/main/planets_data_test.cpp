// The Planet Data page's computations and report, and the layout of the moons and rings pictures.
#include "PlanetDataPage.h"
#include "PlanetMoons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(PlanetsData, MagnitudeAndSemidiameter)
{
    // The textbook's magnitude formulas of the 1984 set worked by hand (shared/data/astro/illuminated-fraction.md);
    // Jupiter's equatorial semidiameter at 1 AU, 98.44", over 2 AU.
    // Venus at phase angle 90: 5 log10(r delta) - 2.85695.
    EXPECT_NEAR(PlanetMagnitude(Planet::Venus, 0.7, 1.1, 90.0, 0, 0) - 5.0 * std::log10(0.77), -2.85695, 1e-9);
    // Saturn at B = 0: only the term in delta U beside L.
    EXPECT_NEAR(PlanetMagnitude(Planet::Saturn, 9.5, 8.5, 0.0, 0.0, 4.0), -8.88 + 5.0 * std::log10(9.5 * 8.5) + 0.176, 1e-9);
    EXPECT_DOUBLE_EQ(PlanetSemidiameter(Planet::Jupiter, 2.0), 49.22);
    EXPECT_EQ(MagnitudeText(0.3), "+ 0.3");
    EXPECT_EQ(MagnitudeText(-1.5), "-1.5");
    // A magnitude that rounds to zero carries no sign either way.
    EXPECT_EQ(MagnitudeText(0.03), "0.0");
    EXPECT_EQ(MagnitudeText(-0.04), "0.0");
    EXPECT_EQ(MagnitudeText(0.0), "0.0");
}

TEST(PlanetsData, CoordinateFieldTexts)
{
    std::string fields[3], text;
    double numbers[3];
    // The numbers are what the fields show: the horizontal place is computed from them.
    const auto numbersShowFields = [&]() {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(numbers[k], std::stod(fields[k])) << k;
            EXPECT_FALSE(numbers[k] == 0 && std::signbit(numbers[k])) << k;
        }
    };
    DeclinationTexts(-(30.0 / 60.0 + 5.0 / 3600.0), fields, numbers, text);
    EXPECT_EQ(fields[0], "0");
    EXPECT_EQ(fields[1], "-30");
    EXPECT_EQ(fields[2], "-5");
    numbersShowFields();
    EXPECT_EQ(text, "- 0 ° 30 ' 5 '' ");
    // Rounded to the second and carried: 23 h 59 m 59.7 s is 0 h, never "60 s" or 24 h.
    RightAscensionTexts((23.0 + 59.0 / 60.0 + 59.7 / 3600.0) * 15.0, fields, numbers, text);
    EXPECT_EQ(text, "0 h 0 m 0 s ");
    EXPECT_EQ(fields[0] + fields[1] + fields[2], "000");
    numbersShowFields();
    // A declination that rounds to zero has no minus, on the fields, the text or the hemisphere.
    EXPECT_FALSE(DeclinationTexts(-0.4 / 3600, fields, numbers, text));
    EXPECT_EQ(fields[0] + " " + fields[1] + " " + fields[2], "0 0 0");
    numbersShowFields();
    EXPECT_EQ(text, "+ 0 ° 0 ' 0 '' ");
    EXPECT_TRUE(DeclinationTexts(-(10 + 59.0 / 60 + 59.6 / 3600), fields, numbers, text));
    EXPECT_EQ(fields[0] + " " + fields[1] + " " + fields[2], "-11 0 0");
    numbersShowFields();
    EXPECT_EQ(text, "- 11 ° 0 ' 0 '' ");
}

// Right ascension 2 h 30 m, declination 0 (true equator and equinox of 2024 March 7, 0 h UT) on the
// ecliptic of date: lambda 35.14601, beta -14.01320 (astropy 5.2, TETE to GeocentricTrueEcliptic;
// its IAU 2006 obliquity and nutation differ from the 1980 ones by far less than 0.0001 deg). The
// J2000 obliquity would give 35.14588, -14.01355.
TEST(PlanetsData, EclipticFromFields)
{
    const double ra[3] = {2, 30, 0};
    const double dec[3] = {0, 0, 0};
    const Instant instant = *InstantOfTypedParts(2024, 3, 7, 0, 0, 0);
    const PlanetHorizontalResult sky = ComputePlanetHorizontal(ra, dec, instant, ObserverAt(51.4772, 0.0, 0.0));
    EXPECT_NEAR(sky.lambda, 35.14601, 1e-4);
    EXPECT_NEAR(sky.beta, -14.01320, 1e-4);
    EXPECT_GE(sky.az, 0.0);
    EXPECT_LT(sky.az, 360.0);
}

// Venus on 1992 December 20 at 0 h dynamical time: the textbook's worked example of the apparent
// place (Example 33.a: right ascension 21 h 04 m 41.454 s, declination -18 deg 53' 16.84"). The
// page takes UT: 59.184 s earlier (TT - UTC from the leap-second table), 1992 December 19,
// 23:59:00.816 UT.
TEST(PlanetsData, VenusOfTheWorkedExample)
{
    const Instant instant = *InstantOfTypedParts(1992, 12, 19, 23, 59, 0.816);
    const PlanetDataResult venus = ComputePlanetData(Planet::Venus, instant, ObserverAt(51.4772, 0.0, 0.0));
    ASSERT_TRUE(venus.valid);
    EXPECT_EQ(venus.julianDay, "2448976.499315");
    EXPECT_EQ(venus.raText, "21 h 4 m 41 s ");
    EXPECT_EQ(venus.decText, "- 18 ° 53 ' 17 '' ");
    EXPECT_TRUE(venus.declinationNegative);
    EXPECT_EQ(venus.earthDistance, "0.911");
    EXPECT_EQ(venus.sunDistance, "0.725"); // r = 0.724603
    // Ex. 41.a: i = 72.9550 deg (illuminated-fraction.md).
    EXPECT_NEAR(venus.phase, 72.96, 0.05);
    EXPECT_EQ(venus.magnitude, "-4.2");
    EXPECT_FALSE(ComputePlanetData(Planet::Earth, instant, ObserverAt(0, 0, 0)).valid);
}

// Typed fields without a date (a NaN day used to come back valid with ra = nan; extreme years
// overflowed the date arithmetic) name no instant: nothing to compute or show.
TEST(PlanetsData, InstantWithoutADateIsNotValid)
{
    const double nan = std::nan("");
    const struct {
        int year, month;
        double day, hour, minute, second;
    } cases[] = {
        {2024, 1, nan, 0, 0, 0}, {2024, 1, 1, nan, 0, 0}, {2024, 1, 1, 0, 0, HUGE_VAL},
        {2147483647, 1, 1, 0, 0, 0}, {-2147483647 - 1, 1, 1, 0, 0, 0}, {2024, 99999999, 1, 0, 0, 0},
        {2024, 1, 1e11, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(InstantOfTypedParts(c.year, c.month, c.day, c.hour, c.minute, c.second).has_value())
            << c.year << " " << c.month << " " << c.day;
    const std::optional<Instant> instant = InstantOfTypedParts(2024, 1, 1, 0, 0, 0);
    ASSERT_TRUE(instant.has_value());
    EXPECT_TRUE(ComputePlanetData(Planet::Mars, *instant, ObserverAt(51.4772, 0.0, 0.0)).valid);
}

TEST(PlanetsData, ReportLines)
{
    PlanetReportTexts t;
    t.name = "Jupiter";
    t.year = "2024";
    t.month = "3";
    t.day = "7";
    t.hour = "5";
    t.minute = "6";
    t.second = "7";
    t.northSouth = "";
    t.eastWest = "NULL";
    t.latitude = "51.4772";
    t.longitude = "0";
    const std::vector<std::string> lines = PlanetDataReportLines(t);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[2], "Date - Time (Greenwich) :  2024/3/7   -   05:06:07");
    EXPECT_EQ(lines[9].rfind("Planet Equatorial Semidiameter = ", 0), 0u);
    EXPECT_EQ(lines[21], "Latitude : 51.4772 °     Longitude : 0");
    t.name = "Venus";
    EXPECT_EQ(PlanetDataReportLines(t)[8], "Planet Phase Angle =  ° ");
    EXPECT_EQ(PlanetDataReportLines(t).size(), 29u);
}

namespace {

// Texts 7 pixels a character wide and 13 high, as the dialog's font at 96 DPI about measures.
int SevenPerCharacter(const char* text)
{
    return 7 * static_cast<int>(std::strlen(text));
}

// The inside of the dialog's frame at 96 DPI (525 x 172 dialog units at 1.5 x 1.625 pixels).
const TextBox kDialogArea = {10, 10, 795, 287};

MoonsLayout Layout(GiantPlanet planet, int ew = 0, int ns = 0, const TextBox& area = kDialogArea)
{
    return LayoutMoonsPicture(planet, area, ew, ns, SevenPerCharacter, 13);
}

MoonMark MoonMarkAt(double X, double Y, double Z)
{
    MoonMark mark{};
    mark.X = X;
    mark.Y = Y;
    mark.Z = Z;
    mark.numeral = "I";
    return mark;
}

bool Inside(const TextBox& inner, const TextBox& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}


// The gap in pixels between two boxes (0 when they touch or overlap): the larger of the gaps
// across and down.
int BoxGap(const TextBox& a, const TextBox& b)
{
    const int across = std::max({0, b.left - a.right, a.left - b.right});
    const int down = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return std::max(across, down);
}
} // namespace

// With the switches at 0 a satellite west of the planet (X > 0) is drawn left of it and one north
// (Y > 0) below, f pixels a radius east-west and 2 f north-south; hidden only behind the disc as
// drawn.
TEST(PlanetsMoons, Placement)
{
    const MoonsLayout layout = Layout(GiantJupiter);
    const double f = layout.pixelsPerRadius;
    ASSERT_GT(f, 8.0);
    MoonMark m = PlaceMoon(layout, MoonMarkAt(2.55, -1.0, 5.0), 0, 0);
    EXPECT_EQ(m.x, static_cast<int>(layout.centreX - 2.55 * f));
    EXPECT_EQ(m.y, static_cast<int>(layout.centreY - 2.0 * f));
    EXPECT_FALSE(m.hidden);
    EXPECT_FALSE(m.offField);
    m = PlaceMoon(layout, MoonMarkAt(0.5, 0.0, 5.0), 1, 1);
    EXPECT_EQ(m.x, static_cast<int>(layout.centreX + 0.5 * f));
    EXPECT_TRUE(m.hidden);
    EXPECT_FALSE(PlaceMoon(layout, MoonMarkAt(0.5, 0.0, -5.0), 0, 0).hidden); // in transit
    EXPECT_EQ(MoonMarks(GiantJupiter, 2460500.5).size(), 4u);
    EXPECT_EQ(MoonMarks(GiantSaturn, 2460500.5).size(), 8u);
}

// The planet hides a satellite only behind its disc as drawn: Z > 0 and the place inside the disc's
// ellipse on both axes (a disc 1.5 radii across and 0.75 up and down, as Saturn's is drawn). In
// front of the disc (transit), beside it, north or south of it, at Z = 0 or with coordinates that
// are not numbers, the satellite is drawn.
TEST(PlanetsMoons, HiddenOnlyBehindTheDiscAsDrawn)
{
    const DrawnDisc disc{1.5, 0.75};
    const double nan = std::nan("");
    const struct {
        double X, Y, Z;
        bool hidden;
    } cases[] = {
        {0.0, 0.0, 5.0, true},    {0.0, 0.0, -5.0, false},  {0.5, 0.0, 5.0, true},   {-1.4, 0.0, 5.0, true},
        {1.6, 0.0, 5.0, false},   {-1.6, 0.0, 5.0, false},  {0.0, 0.7, 5.0, true},   {0.0, -0.7, 5.0, true},
        {0.0, 0.8, 5.0, false},   {0.0, -0.8, 5.0, false},  {0.0, 1.68, 5.0, false}, {0.2, -1.68, 5.0, false},
        {1.0, 0.5, 5.0, true},    {1.2, 0.5, 5.0, false},   {-1.2, -0.5, 5.0, false}, {0.0, 0.0, 0.0, false},
        {0.0, 0.0, 1e-9, true},   {nan, 0.0, 5.0, false},   {0.0, nan, 5.0, false},  {0.0, 0.0, nan, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SatelliteHiddenByDisc(c.X, c.Y, c.Z, disc), c.hidden) << c.X << ", " << c.Y << ", " << c.Z;
    // No disc hides nothing.
    EXPECT_FALSE(SatelliteHiddenByDisc(0.0, 0.0, 5.0, DrawnDisc{0.0, 0.0}));
}

// The disc as each picture draws it: round in pixels, so half as many radii north-south as
// east-west, and a satellite placed in the picture is hidden by that disc alone, whichever way the
// picture is turned: one north of the disc (Dione's place of 2035 October 20) is drawn.
TEST(PlanetsMoons, PlacedSatellitesAreHiddenByTheDrawnDisc)
{
    for (GiantPlanet planet : {GiantJupiter, GiantSaturn}) {
        const MoonsLayout layout = Layout(planet);
        const DrawnDisc disc = DrawnDiscOf(layout);
        const double discPixels = (layout.disc.right - layout.disc.left) / 2.0;
        EXPECT_DOUBLE_EQ(disc.halfX, discPixels / layout.pixelsPerRadius) << planet;
        EXPECT_DOUBLE_EQ(disc.halfY, disc.halfX / 2) << planet;
        EXPECT_NEAR(disc.halfX, planet == GiantJupiter ? 1.4 : 1.5, 0.1) << planet;
        for (int ew = 0; ew <= 1; ++ew)
            for (int ns = 0; ns <= 1; ++ns) {
                EXPECT_FALSE(PlaceMoon(layout, MoonMarkAt(0.1, 1.68, 3.0), ew, ns).hidden) << planet << ew << ns;
                EXPECT_FALSE(PlaceMoon(layout, MoonMarkAt(-0.3, -1.2, 3.0), ew, ns).hidden) << planet << ew << ns;
                EXPECT_TRUE(PlaceMoon(layout, MoonMarkAt(0.1, 0.3, 3.0), ew, ns).hidden) << planet << ew << ns;
                EXPECT_FALSE(PlaceMoon(layout, MoonMarkAt(0.1, 0.3, -3.0), ew, ns).hidden) << planet << ew << ns;
            }
    }
}

// Against independent ephemerides: on 2035 October 20 at 5 to 9 h UT Dione stands about 1.68
// Saturn radii from the planet's centre along its axis (an independent ephemeris, at 6 h), close
// to its meridian and behind it; with the rings' southern face towards us (B = -15 deg) a
// satellite behind the planet in its equator is seen south of it. It is drawn, off the disc, at
// the 96-DPI dialog's size and at twice it. On 1988 November 23 at 5 h 15 m UT Callisto passes
// behind Jupiter 1.40 radii north of its centre (the textbook's exercise, its published X and Y):
// drawn too. At the textbook's other instants (shared/data/astro: Jupiter 1992 December 16, 0 h
// UT, all four in front of the planet by pymeeus's Z, and Ganymede in transit on 1988 November 23
// at 7 h 28 m; Saturn JDE 2451439.50074, published X and Y) every satellite is drawn.
TEST(PlanetsMoons, SatellitesOfIndependentEphemeridesAreDrawn)
{
    const TextBox twice = {20, 20, 1590, 574};
    ASSERT_LT(SaturnRingTilt({2035, 10, 20}), -10.0);
    for (double hour : {5.0, 6.0, 7.0, 8.0, 9.0}) {
        const std::vector<MoonMark> computed = MoonMarks(GiantSaturn, 2464620.5 + hour / 24);
        const MoonMark& dione = computed[3];
        if (hour == 6.0) {
            EXPECT_NEAR(std::abs(dione.Y), 1.68, 0.05);
        }
        EXPECT_LT(dione.Y, -1.5) << hour;           // south, as the tilt says
        EXPECT_LT(std::abs(dione.X), 1.5) << hour;  // over the disc east-west
        EXPECT_GT(dione.Z, 0.0) << hour;            // and behind the planet
        for (const TextBox& area : {kDialogArea, twice}) {
            const MoonsLayout layout = LayoutMoonsPicture(GiantSaturn, area, 0, 0, SevenPerCharacter, 13);
            std::vector<MoonMark> marks = computed;
            PlaceMoons(layout, &marks, 0, 0);
            EXPECT_FALSE(marks[3].hidden) << hour;
            EXPECT_FALSE(marks[3].offField) << hour;
            EXPECT_LT(marks[3].y + layout.moonRadius, layout.disc.top) << hour; // clear of the disc
        }
    }
    const double exercise = 2447488.5;
    const struct {
        double jd;
        int satellite;
        double X, Y;
    } jupiter[] = {{exercise + 5.25 / 24, 3, 0.0002, 1.3990}, {exercise + (7 + 28 / 60.0) / 24, 2, 0.0032, -0.8042}};
    for (const auto& at : jupiter) {
        const MoonsLayout layout = Layout(GiantJupiter);
        std::vector<MoonMark> marks = MoonMarks(GiantJupiter, at.jd);
        PlaceMoons(layout, &marks, 0, 0);
        const MoonMark& moon = marks[at.satellite];
        EXPECT_NEAR(moon.X, at.X, 0.01) << moon.numeral;
        EXPECT_NEAR(moon.Y, at.Y, 0.01) << moon.numeral;
        EXPECT_FALSE(moon.hidden) << moon.numeral;
    }
    const struct {
        GiantPlanet planet;
        double jd;
        std::vector<double> X, Y;
    } instants[] = {
        {GiantJupiter, 2448972.5, {-3.4503, 7.4418, 1.2010, 7.0720}, {0.2137, 0.2752, 0.5900, 1.0290}},
        {GiantSaturn, 2451439.5,
         {3.102, 3.823, 4.027, -5.365, -0.972, 14.568, -18.001, -48.760},
         {-0.204, 0.318, -1.061, -1.148, -3.136, 4.738, -5.328, 4.137}},
    };
    for (const auto& at : instants) {
        const MoonsLayout layout = Layout(at.planet);
        std::vector<MoonMark> marks = MoonMarks(at.planet, at.jd);
        ASSERT_EQ(marks.size(), at.X.size());
        PlaceMoons(layout, &marks, 0, 0);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i].X, at.X[i], 0.01) << at.planet << " " << marks[i].numeral;
            EXPECT_NEAR(marks[i].Y, at.Y[i], 0.01) << at.planet << " " << marks[i].numeral;
            if (at.planet == GiantJupiter) {
                EXPECT_LT(marks[i].Z, 0.0) << marks[i].numeral;
            }
            EXPECT_FALSE(marks[i].hidden) << at.planet << " " << marks[i].numeral;
        }
    }
}

// A satellite placed outside the field becomes a mark on the field's edge pointing its way, inside
// the frame: far west and far north, and in every corner.
TEST(PlanetsMoons, ASatelliteOutsideTheFieldIsMarkedAtItsEdge)
{
    const MoonsLayout layout = Layout(GiantSaturn);
    const int r = layout.moonRadius;
    const struct {
        double X, Y;
        int edgeX, edgeY;
    } cases[] = {{59.0, 0.0, -1, 0}, {-59.0, 0.0, 1, 0}, {0.0, 20.0, 0, 1}, {0.0, -20.0, 0, -1},
                 {59.0, 20.0, -1, 1}, {-59.0, -20.0, 1, -1}, {1e9, 1e9, -1, 1}};
    for (const auto& c : cases) {
        const MoonMark m = PlaceMoon(layout, MoonMarkAt(c.X, c.Y, 1.0), 0, 0);
        EXPECT_TRUE(m.offField) << c.X << "," << c.Y;
        EXPECT_FALSE(m.hidden);
        EXPECT_EQ(m.edgeX, c.edgeX) << c.X << "," << c.Y;
        EXPECT_EQ(m.edgeY, c.edgeY) << c.X << "," << c.Y;
        EXPECT_TRUE(Inside(TextBox{m.x - r, m.y - r, m.x + r + 1, m.y + r + 1}, layout.inside)) << c.X << "," << c.Y;
    }
    // Titan at its greatest elongation (20.3 radii) fits.
    EXPECT_FALSE(PlaceMoon(layout, MoonMarkAt(20.3, 0.0, 1.0), 0, 0).offField);
    EXPECT_FALSE(PlaceMoon(Layout(GiantJupiter), MoonMarkAt(26.4, 0.0, 1.0), 0, 0).offField); // Callisto
}

// The legend names every satellite (I to VIII for Saturn), each entry inside the area, above the
// field and clear of the others; the field, its axes and labels lie inside the area. At the
// dialog's size and at a narrow one (the legend in more rows) and a large one.
TEST(PlanetsMoons, TheLegendNamesEverySatelliteAboveTheField)
{
    const TextBox areas[] = {kDialogArea, TextBox{10, 10, 400, 287}, TextBox{15, 15, 1500, 600}};
    for (GiantPlanet planet : {GiantJupiter, GiantSaturn})
        for (const TextBox& area : areas) {
            const MoonsLayout layout = Layout(planet, 0, 0, area);
            const std::vector<const char*> texts = MoonLegendTexts(planet);
            ASSERT_EQ(layout.legend.size(), planet == GiantJupiter ? 4u : 8u);
            EXPECT_STREQ(texts.back(), planet == GiantJupiter ? "IV = Callisto" : "VIII = Iapetus");
            std::vector<TextBox> boxes;
            for (std::size_t i = 0; i < layout.legend.size(); ++i) {
                const PictureText& entry = layout.legend[i];
                EXPECT_STREQ(entry.text, texts[i]);
                const TextBox box = {entry.x, entry.y, entry.x + SevenPerCharacter(entry.text), entry.y + 13};
                EXPECT_TRUE(Inside(box, area)) << entry.text << " in " << area.right;
                EXPECT_FALSE(Overlap(box, layout.field)) << entry.text;
                for (const TextBox& other : boxes)
                    EXPECT_FALSE(Overlap(box, other)) << entry.text;
                boxes.push_back(box);
            }
            EXPECT_TRUE(Inside(layout.field, area));
            EXPECT_TRUE(Inside(layout.inside, layout.field));
            EXPECT_TRUE(Inside(layout.disc, layout.inside));
            for (const PictureText& label : layout.axisLabels)
                EXPECT_TRUE(Inside(TextBox{label.x, label.y, label.x + SevenPerCharacter(label.text), label.y + 13},
                                   layout.inside))
                    << label.text;
        }
    // Saturn's eight entries take two rows at the dialog's size (7 pixels a character), and more
    // in a narrow area.
    EXPECT_GT(Layout(GiantSaturn, 0, 0, TextBox{10, 10, 400, 287}).legend.back().y,
              Layout(GiantSaturn).legend.front().y);
}

// The labels name the side each satellite is drawn on. With the switches at 0 a satellite west of
// the planet (X > 0, the textbook's convention) is drawn left of it and one north (Y > 0) below.
TEST(PlanetsMoons, AxisLabelsFollowTheDrawing)
{
    auto names = [](int ew, int ns) {
        std::string s;
        for (const PictureText& t : Layout(GiantSaturn, ew, ns).axisLabels)
            s += std::string(t.text) + " ";
        return s;
    };
    EXPECT_EQ(names(0, 0), "South North West East Saturn ");
    EXPECT_EQ(names(1, 1), "North South East West Saturn ");
    EXPECT_EQ(names(0, 1), "North South West East Saturn ");
    for (int ew = 0; ew <= 1; ++ew)
        for (int ns = 0; ns <= 1; ++ns) {
            const MoonsLayout layout = Layout(GiantJupiter, ew, ns);
            const std::vector<PictureText>& labels = layout.axisLabels;
            // Top above bottom, left of right, the title at the top left whichever way.
            EXPECT_LT(labels[0].y, labels[1].y);
            EXPECT_LT(labels[2].x, labels[3].x);
            EXPECT_LT(labels[4].x, labels[0].x);
            EXPECT_EQ(labels[4].y, labels[0].y);
            const MoonMark west = PlaceMoon(layout, MoonMarkAt(5.0, 0.0, 1.0), ew, ns);
            EXPECT_STREQ(west.x < layout.centreX ? "West" : "East", labels[2].text);
            const MoonMark north = PlaceMoon(layout, MoonMarkAt(0.0, 2.0, 1.0), ew, ns);
            EXPECT_STREQ(north.y < layout.centreY ? "North" : "South", labels[0].text);
        }
}

// 2026 December 14, 13 h UT: Callisto about 22 Jupiter radii west of the planet. It is drawn on
// the side labelled "West".
TEST(PlanetsMoons, CallistoOn2026December14IsDrawnOnTheWestSide)
{
    const double jd = 2461388.5 + 13.0 / 24;
    for (int ew = 0; ew <= 1; ++ew) {
        const MoonsLayout layout = Layout(GiantJupiter, ew, 0);
        std::vector<MoonMark> marks = MoonMarks(GiantJupiter, jd);
        ASSERT_EQ(marks.size(), 4u);
        PlaceMoons(layout, &marks, ew, 0);
        const MoonMark& callisto = marks[3];
        // Regression pin (coarse): Callisto's X as this test found it; what the test checks is the side.
        EXPECT_NEAR(callisto.X, 22, 1.5);
        const PictureText& sideLabel = callisto.x < layout.centreX ? layout.axisLabels[2] : layout.axisLabels[3];
        EXPECT_STREQ(sideLabel.text, "West") << ew;
    }
}

// 2027 October 20, 18 h UT: Iapetus lies outside the field (north of Saturn by more than the field
// holds); it is marked on the field's edge, inside the frame, and its numeral is written inside.
TEST(PlanetsMoons, IapetusOn2027October20IsMarkedInsideTheField)
{
    const double jd = 2461698.5 + 18.0 / 24;
    const MoonsLayout layout = Layout(GiantSaturn);
    std::vector<MoonMark> marks = MoonMarks(GiantSaturn, jd);
    PlaceMoons(layout, &marks, 0, 0);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_TRUE(marks[7].offField);
    const int r = layout.moonRadius;
    for (const MoonMark& m : marks)
        EXPECT_TRUE(Inside(TextBox{m.x - r, m.y - r, m.x + r + 1, m.y + r + 1}, layout.inside)) << m.numeral;
    bool written = false;
    for (const MoonNumeral& n : MoonNumerals(layout, marks, SevenPerCharacter, 13, {})) {
        EXPECT_TRUE(Inside(TextBox{n.x, n.y, n.x + SevenPerCharacter(n.text), n.y + 13}, layout.inside)) << n.text;
        written = written || std::string(n.text) == "VIII";
    }
    EXPECT_TRUE(written);
}

// The numerals of satellites drawn close together: on 2026 December 23, 0 h UT Io and Europa are
// one pixel apart beside Jupiter, and on 2026 December 16 Enceladus, Tethys and Dione lie within
// eight pixels beside Saturn. Each is written, none covers another numeral, a satellite's circle,
// the planet or an axis label, and each stays within a line of its satellite's circle.
TEST(PlanetsMoons, NumeralsOfSatellitesCloseTogetherAreStaggered)
{
    struct Case {
        GiantPlanet planet;
        double jd;
        int closePairs;  // pairs of satellites closer than 8 pixels
    } const cases[] = {{GiantJupiter, 2461397.5, 1}, {GiantSaturn, 2461390.5, 3}};
    const auto width = [](const char* text) { return 4 * static_cast<int>(std::strlen(text)); };
    for (const Case& c : cases) {
        const MoonsLayout layout = Layout(c.planet);
        std::vector<MoonMark> marks = MoonMarks(c.planet, c.jd);
        PlaceMoons(layout, &marks, 0, 0);
        int close = 0;
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j)
                if (!marks[i].hidden && !marks[j].hidden && std::abs(marks[i].x - marks[j].x) < 8 &&
                    std::abs(marks[i].y - marks[j].y) < 8)
                    ++close;
        ASSERT_GE(close, c.closePairs) << c.jd;
        std::vector<TextBox> axisLabels;
        for (const PictureText& t : layout.axisLabels)
            axisLabels.push_back(TextBox{t.x, t.y, t.x + width(t.text), t.y + 13});
        const std::vector<MoonNumeral> numerals = MoonNumerals(layout, marks, width, 13, axisLabels);
        std::vector<TextBox> boxes;
        for (const MoonNumeral& n : numerals)
            boxes.push_back(TextBox{n.x, n.y, n.x + width(n.text), n.y + 13});
        std::size_t shown = 0;
        const int r = layout.moonRadius;
        for (const MoonMark& m : marks) {
            if (m.hidden)
                continue;
            ++shown;
            const TextBox circle = {m.x - r, m.y - r, m.x + r + 1, m.y + r + 1};
            for (const TextBox& b : boxes)
                EXPECT_FALSE(Overlap(b, circle)) << c.jd << " circle of " << m.numeral;
            bool found = false;
            for (const MoonNumeral& n : numerals)
                if (n.text == m.numeral) {
                    found = true;
                    EXPECT_LE(BoxGap(TextBox{n.x, n.y, n.x + width(n.text), n.y + 13}, circle), 13) << m.numeral;
                }
            EXPECT_TRUE(found) << c.jd << " " << m.numeral;
        }
        EXPECT_GE(numerals.size(), shown);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (const TextBox& planetBox : PlanetDiscBoxes(layout))
                EXPECT_FALSE(Overlap(boxes[i], planetBox)) << numerals[i].text;
            for (const TextBox& label : axisLabels)
                EXPECT_FALSE(Overlap(boxes[i], label)) << numerals[i].text;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << numerals[i].text << " over " << numerals[j].text;
        }
    }
}

// The pictures at the dialog's size at 96 DPI and at 192 DPI (twice the pixels, texts twice as
// high and wide). Texts as wide as the dialog's font about writes them: "I" 4 pixels, "V" 8 and
// other letters 7 at 96 DPI.
struct PictureScaleCase {
    const char* name;
    TextBox area;
    int scale, height;
};
const PictureScaleCase kPictureScales[] = {{"96 DPI", kDialogArea, 1, 13},
                                           {"192 DPI", TextBox{20, 20, 1590, 574}, 2, 26}};

int FontWidth(const char* text, int scale)
{
    int width = 0;
    for (const char* c = text; *c; ++c)
        width += *c == 'I' ? 4 : *c == 'V' ? 8 : 7;
    return width * scale;
}

// Two nights the picture went wrong at the dialog's size: 2026 July 9, 11 h UT, Iapetus lies
// beyond the field's top left and its edge mark was drawn on the title "Saturn"; 2026 September
// 22, 9 h UT, Rhea's "V" was written 27 pixels below its circle, past the numerals of the inner
// satellites. Now the mark lies clear of every caption, still on the field's edge it points out
// of, and Rhea's numeral touches its circle's side.
TEST(PlanetsMoons, IapetusMarkOffTheTitleAndRheasNumeralBesideIt)
{
    const auto width = [](const char* text) { return FontWidth(text, 1); };
    const MoonsLayout layout = LayoutMoonsPicture(GiantSaturn, kDialogArea, 0, 0, width, 13);
    ASSERT_EQ(layout.captions.size(), 5u);
    const TextBox& title = layout.captions[4];
    EXPECT_EQ(title.right - title.left, width("Saturn"));
    const int r = layout.moonRadius;

    std::vector<MoonMark> july = MoonMarks(GiantSaturn, 2461230.5 + 11.0 / 24);
    PlaceMoons(layout, &july, 0, 0);
    const MoonMark& iapetus = july[7];
    ASSERT_TRUE(iapetus.offField);
    const TextBox mark = {iapetus.x - r, iapetus.y - r, iapetus.x + r + 1, iapetus.y + r + 1};
    for (const TextBox& caption : layout.captions)
        EXPECT_GE(BoxGap(mark, caption), kMarkCaptionGap);
    EXPECT_TRUE(iapetus.x == layout.inside.left + r || iapetus.y == layout.inside.top + r);

    std::vector<MoonMark> september = MoonMarks(GiantSaturn, 2461305.5 + 9.0 / 24);
    PlaceMoons(layout, &september, 0, 0);
    const MoonMark& rhea = september[4];
    ASSERT_FALSE(rhea.hidden);
    for (const MoonNumeral& n : MoonNumerals(layout, september, width, 13, layout.captions))
        if (std::string(n.text) == "V") {
            const TextBox box = {n.x, n.y, n.x + width("V"), n.y + 13};
            EXPECT_LE(BoxGap(box, TextBox{rhea.x - r, rhea.y - r, rhea.x + r + 1, rhea.y + r + 1}), kLabelGap);
        }
}

// Over a year of nights (every 29 hours from 2026 July 1, both planets, every mirror setting, at
// 96 and 192 DPI): a satellite marked at the field's edge lies on no caption (Iapetus's mark sat
// on "Saturn"); every numeral lies within a line's height of its satellite's circle (or of the
// planet's disc or ring the circle lies on), right beside the circle where nothing else is within
// three lines of it (Rhea's "V" was 27 pixels from it where the others were 1), and on no caption,
// no other numeral and no circle.
TEST(PlanetsMoons, MarksAndNumeralsKeepOffCaptionsAndBesideTheirSatellites)
{
    int edgeMarks = 0, numeralsCounted = 0, alones = 0;
    for (const PictureScaleCase& scale : kPictureScales) {
        const auto width = [&scale](const char* text) { return FontWidth(text, scale.scale); };
        for (GiantPlanet planet : {GiantJupiter, GiantSaturn})
            for (int step = 0; step < 300; ++step) {
                const double jd = 2461222.5 + step * 29.0 / 24.0;
                const std::vector<MoonMark> computed = MoonMarks(planet, jd);
                for (int ew = 0; ew <= 1; ++ew)
                    for (int ns = 0; ns <= 1; ++ns) {
                        const MoonsLayout layout =
                            LayoutMoonsPicture(planet, scale.area, ew, ns, width, scale.height);
                        std::vector<TextBox> captions;
                        for (const PictureText& label : layout.axisLabels)
                            captions.push_back(
                                TextBox{label.x, label.y, label.x + width(label.text), label.y + scale.height});
                        std::vector<MoonMark> marks = computed;
                        PlaceMoons(layout, &marks, ew, ns);
                        const int r = layout.moonRadius;
                        std::vector<TextBox> circles;
                        for (const MoonMark& m : marks) {
                            const TextBox circle = {m.x - r, m.y - r, m.x + r + 1, m.y + r + 1};
                            if (!m.hidden)
                                circles.push_back(circle);
                            if (!m.offField)
                                continue;
                            ++edgeMarks;
                            EXPECT_TRUE(Inside(circle, layout.inside)) << scale.name << " " << jd << " " << m.numeral;
                            for (const TextBox& caption : captions)
                                EXPECT_FALSE(Overlap(circle, caption))
                                    << scale.name << " " << jd << " " << ew << ns << " edge mark of " << m.numeral;
                        }
                        const std::vector<MoonNumeral> numerals =
                            MoonNumerals(layout, marks, width, scale.height, captions);
                        std::vector<TextBox> boxes;
                        for (const MoonNumeral& n : numerals) {
                            const TextBox box = {n.x, n.y, n.x + width(n.text), n.y + scale.height};
                            const std::string where = std::string(scale.name) + " " + std::to_string(jd) + " " +
                                                      std::to_string(ew) + std::to_string(ns) + " " + n.text;
                            EXPECT_TRUE(Inside(box, layout.inside)) << where;
                            for (const TextBox& caption : captions)
                                EXPECT_FALSE(Overlap(box, caption)) << where;
                            for (const TextBox& other : boxes)
                                EXPECT_FALSE(Overlap(box, other)) << where;
                            for (const TextBox& circle : circles)
                                EXPECT_FALSE(Overlap(box, circle)) << where;
                            boxes.push_back(box);
                            for (const MoonMark& m : marks)
                                if (std::strcmp(m.numeral, n.text) == 0) {
                                    const TextBox circle = {m.x - r, m.y - r, m.x + r + 1, m.y + r + 1};
                                    // Beside its circle, or beside the planet's disc or ring where the
                                    // circle lies on it (a satellite in transit).
                                    int gap = BoxGap(box, circle);
                                    for (const TextBox& planetBox : PlanetDiscBoxes(layout))
                                        if (Overlap(circle, planetBox))
                                            gap = std::min(gap, BoxGap(box, planetBox));
                                    EXPECT_LE(gap, scale.height) << where << " gap " << gap;
                                    // A satellite with nothing else near it has its numeral right
                                    // below it (or inward of its edge mark).
                                    bool alone = true;
                                    std::vector<TextBox> others = captions;
                                    for (const TextBox& planetBox : PlanetDiscBoxes(layout))
                                        others.push_back(planetBox);
                                    for (const TextBox& other : circles)
                                        if (other.left != circle.left || other.top != circle.top)
                                            others.push_back(other);
                                    for (const TextBox& other : others)
                                        alone = alone && BoxGap(circle, other) > 3 * scale.height;
                                    if (alone) {
                                        EXPECT_LE(BoxGap(box, circle), kLabelGap) << where;
                                    }
                                    ++numeralsCounted;
                                    alones += alone;
                                }
                        }
                    }
            }
    }
    // The nights cover many edge marks and lone satellites.
    EXPECT_GT(edgeMarks, 1000);
    EXPECT_GT(alones, 5000);
    EXPECT_GT(numeralsCounted, 20000);
}

TEST(PlanetsRings, Picture)
{
    const RingPicture flat = SaturnRingPicture(0.0);
    EXPECT_EQ(flat.x1, 220);
    EXPECT_EQ(flat.y1, 140);
    EXPECT_EQ(flat.x2, 320);
    EXPECT_EQ(flat.y2, 140);
    EXPECT_EQ(flat.letterX, 210);
    EXPECT_EQ(flat.letterY, 134);
    EXPECT_EQ(flat.letterColour.g, 128);
    EXPECT_EQ(flat.valueText, "B = Tilt Angle of Saturn's Rings = 0.0 °");
    EXPECT_EQ(SaturnRingPicture(-0.03).valueText, "B = Tilt Angle of Saturn's Rings = 0.0 °");
    const RingPicture tilted = SaturnRingPicture(20.0);
    EXPECT_LT(tilted.y2, tilted.y1); // the right end is raised
    EXPECT_EQ(tilted.valueText, "B = Tilt Angle of Saturn's Rings = +20.0 °");
    EXPECT_EQ(tilted.letterColour.r, 250);
    EXPECT_EQ(SaturnRingPicture(-5.0).letterColour.g, 255);
    // The rings were edge-on in 2025 March and open by about 26 degrees in 2017.
    // The published ring-plane crossing of 2025 March 23, and the ring's widest opening (about 27 deg) in
    // 2017 October.
    EXPECT_NEAR(SaturnRingTilt({2025, 3, 23}), 0.0, 0.5);
    EXPECT_GT(SaturnRingTilt({2017, 10, 16}), 26.0);
}

} // namespace
