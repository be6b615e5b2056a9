#pragma once
// The bodies of the Sky View, computed apart from the painting: the Sun, the Moon with its phase
// picture, the seven planets and the loaded minor planet at their places for the frame's instant,
// projected on the chart.
#include "NumInt.h"
#include "Planet.h"
#include "SkyViewChart.h"

struct SkyViewBody {
    double raHours, decDegrees;
    double x, y;  // on the chart
};

// Outline of Mercury's and Venus's discs: black 2 pixels wide when the planet stands more than 2
// degrees of right ascension from the Sun, else the Sun's 1-pixel light grey (for Venus the black
// pen too when Mercury's step chose it).
enum class SkyViewOutline { SunGrey, Black };

struct SkyViewBodies {
    SkyViewBody planet[kPlanetCount];  // by PlanetIndex; the Earth's row is not placed
    SkyViewBody sun;
    double sunAngle;        // RASunXX: (Sun's right ascension - sidereal time) x 15, degrees
    SkyViewOutline mercuryOutline, venusOutline;
    SkyViewBody moon;
    const char* moonPhase;  // ChartMoonPhaseName; "" when none is named: the Moon is then not drawn
    bool minorPlanet;       // placed (elements given and the integration succeeded)
    SkyViewBody minor;
};

// The Moon's picture for a phase name: a disc of half-size 7, light RGB(220, 220, 220) or dark
// black, and vertical lines from (x + c, y - h) to (x + c, y + h) in the other shade.
struct SkyViewMoonPicture {
    bool drawn;
    bool darkFill;
    int lines;
    struct {
        int c, h;
    } line[9];
};
SkyViewMoonPicture SkyViewMoonPictureFor(const char* phaseName);

// Every body for the chart's instant, placed on its disc. `minor` is the loaded minor planet's
// element set, or null when none is shown; `minorDay` is the day it is placed for (0 h UT of the
// chart's year and month, day minorDay). The minor planet's place is kept from the previous call
// while the elements and the day are the same.
void ComputeSkyViewBodies(const SkyViewChart& chart, const apc::NumIntElements* minor, int minorDay,
                          SkyViewBodies* bodies);
