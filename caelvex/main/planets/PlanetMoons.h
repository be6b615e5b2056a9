#pragma once
// Layout of the moons and rings pictures: where each satellite, label and the ring line go, in
// client pixels. The painters only draw what these give.
#include <functional>
#include <string>
#include <vector>

#include "ChartLabels.h"

struct PictureRgb {
    int r, g, b;
};

struct MoonMark {
    int x, y;            // centre of the satellite's circle
    bool hidden;         // behind the planet's disc: not drawn
    const char* numeral; // "I" .. "VIII"
    PictureRgb fill;
    PictureRgb label;
    double X, Y, Z;      // apparent rectangular coordinates, planet radii
};

enum GiantPlanet { GiantJupiter, GiantSaturn };

// Satellites of the planet at the UT Julian day (the theories evaluated at TT = UT + Delta T), placed with the mirror
// switches (0 or 1): four for Jupiter, eight for Saturn.
std::vector<MoonMark> MoonMarks(GiantPlanet planet, double jd, int switchEW, int switchNS);

// Placement of one satellite from its coordinates (exposed for checks of the formulas).
MoonMark PlaceMoon(GiantPlanet planet, double X, double Y, double Z, int switchEW, int switchNS);

struct PictureText {
    int x, y;
    const char* text;
};

// The legend at y = 20; the four axis labels for the switches (top, bottom, left, right), then the
// title, the planet's name at the top left.
std::vector<PictureText> MoonLegend(GiantPlanet planet);
std::vector<PictureText> MoonAxisLabels(GiantPlanet planet, int switchEW, int switchNS);

// The boxes the planet's disc and Saturn's ring cover in the moons picture.
std::vector<TextBox> PlanetDiscBoxes(GiantPlanet planet);

// The numerals of the satellites that are drawn (not hidden), in the order of the marks: each just
// below its satellite's circle, or, where that would cover a numeral placed before it, a circle,
// the planet's disc or one of the texts already written (taken: the axis labels), at the nearest
// free place above, below or beside (see PlaceLabel): the numerals of satellites closer than a
// numeral's width are staggered instead of written over each other. widthOf: a numeral's width in
// the picture's font; height: its line height. Every numeral stays inside the black field.
struct MoonNumeral {
    int x, y;
    const char* text;
    PictureRgb colour;
};
std::vector<MoonNumeral> MoonNumerals(GiantPlanet planet, const std::vector<MoonMark>& marks,
                                      const std::function<int(const char*)>& widthOf, int height,
                                      const std::vector<TextBox>& taken);

// The ring picture for the tilt B (degrees).
struct RingPicture {
    int x1, y1, x2, y2;   // the ring line
    int letterX, letterY; // the "B" marking its left end
    PictureRgb letterColour;
    std::string valueText; // "B = Tilt Angle of Saturn's Rings = +26.0 °"
};
RingPicture SaturnRingPicture(double B);

// The ring tilt B of the date at 0 h UT (degrees).
double SaturnRingTilt(int year, int month, int day);

// Apparent rectangular coordinates of the satellites of the last moons picture (planet radii),
// satellite I first: four for Jupiter, eight for Saturn. Read them through LastMoonsPicture();
// KeepMoonsPicture changes them.
struct SatelliteCoordinates {
    double X, Y, Z;
};
constexpr int kSatelliteCount = 8;
struct MoonsPicture {
    SatelliteCoordinates Sat[kSatelliteCount] = {};
};

const MoonsPicture& LastMoonsPicture();

// The coordinates of the picture's satellites (the first kSatelliteCount); the others stay.
void KeepMoonsPicture(const std::vector<MoonMark>& marks);
