#pragma once
// Layout of the moons and rings pictures: where each satellite, label and the ring line go, in
// client pixels. The painters only draw what these give.
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

struct MoonMark {
    int x, y;            // centre of the satellite's circle
    bool hidden;         // behind the planet's disc: not drawn
    const char* numeral; // "I" .. "VIII"
    Rgb fill;
    Rgb label;
    double X, Y, Z;      // apparent rectangular coordinates, planet radii
};

enum GiantPlanet { GiantJupiter, GiantSaturn };

// Satellites of the planet at the Julian day (UT used as given), placed with the mirror
// switches (0 or 1): four for Jupiter, eight for Saturn.
std::vector<MoonMark> MoonMarks(GiantPlanet planet, double jd, int switchEW, int switchNS);

// Placement of one satellite from its coordinates (exposed for checks of the formulas).
MoonMark PlaceMoon(GiantPlanet planet, double X, double Y, double Z, int switchEW, int switchNS);

struct PlacedText {
    int x, y;
    const char* text;
};

// The legend at y = 20 and the four axis labels for the switches.
std::vector<PlacedText> MoonLegend(GiantPlanet planet);
std::vector<PlacedText> MoonAxisLabels(GiantPlanet planet, int switchEW, int switchNS);

// The ring picture for the tilt B (degrees).
struct RingPicture {
    int x1, y1, x2, y2;   // the ring line
    int letterX, letterY; // the "B" marking its left end
    Rgb letterColour;
    std::string valueText; // "B = Tilt Angle of Saturn's Rings = +26.0 °"
};
RingPicture SaturnRingPicture(double B);

// The ring tilt B of the date at 0 h UT (degrees).
double SaturnRingTilt(int year, int month, int day);
