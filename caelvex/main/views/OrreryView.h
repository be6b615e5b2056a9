#pragma once
// The orrery view of the main window: which view it shows, its scale, the scroll positions that
// turn it, the offset of its centre, and which bodies it draws (the speed and direction of its
// motion are the simulation clock's rate, SimulationClock.h). Read it through Orrery(); only the functions below change it, and each change they make is
// marked (SceneChange::OrrerySettings, Scene.h), so the main view is drawn again once the command is done.
#include <array>
#include <string>

#include "OrreryProjection.h"
#include "Planet.h"

// A flag for each planet, by PlanetIndex (1: on).
using PlanetFlags = std::array<int, kPlanetCount>;

// At start every planet is drawn, and the orbits of the planets out to Jupiter.
constexpr PlanetFlags PlanetsDrawnAtStart()
{
    PlanetFlags flags{};
    for (Planet planet : kPlanets)
        flags[PlanetIndex(planet)] = 1;
    return flags;
}

constexpr PlanetFlags OrbitsDrawnAtStart()
{
    PlanetFlags flags{};
    for (Planet planet : kPlanets)
        flags[PlanetIndex(planet)] = PlanetIndex(planet) <= PlanetIndex(Planet::Jupiter) ? 1 : 0;
    return flags;
}

// The view the main window shows, one of the Orbits menu's four.
enum class OrreryMode {
    OrbitingPlanets,  // the planets about the Sun (the opening screen)
    EarthMoonSun,     // the Earth, the Moon and the Sun at a fixed scale
    ApparentSun,      // the Sun's apparent place seen from the Earth
    Sky,              // the sky seen from the observer's place
};

struct OrreryView {
    OrreryMode mode = OrreryMode::OrbitingPlanets;     // the view shown
    double OrbScale = 100.0;                           // the scale drawn
    double scaleBarPosition = 100.0;                   // the "Orbit Scale" bar's position
    double tiltPosition = 100.0;                       // the vertical scroll bar's position: the tilt
    double rotationPosition = 100.0;                   // the horizontal scroll bar's position: the rotation
    double VoffsetMain = 0, HoffsetMain = 0;           // the centre's offset (AU)
    char RotXBuf[32] = "0", RotZBuf[20] = "0";         // the offsets as typed
    PlanetFlags ShowOrbit = PlanetsDrawnAtStart();     // planet drawn
    PlanetFlags ShowOrbitPath = OrbitsDrawnAtStart();  // its orbit drawn
    int ShowAstOrbit = 1, ShowAstOrbitPath = 1;        // the minor planet and its orbit
    // The View menu's options (1: on): status line, date, tips, planet names, perihelion texts
    // (each of the last two with the drawers' copy), tool bar.
    int statusLineShown = 1, dateShown = 1, tipsShown = 0;
    int planetNamesOption = 1, planetNamesDrawn = 1, perihelionTextsOption = 0, perihelionTextsDrawn = 1;
    int toolBarShown = 1;
};

const OrreryView& Orrery();

// How the view's scroll bars turn and tilt the orrery and the Offset dialog moves its centre, as
// the drawers take them.
OrreryFraming FramingOf(const OrreryView& view);

void SetOrreryViewMode(OrreryMode mode);

// The Earth Moon Sun view's fixed scale.
constexpr double kEarthMoonSunScale = 350.0;

void SetOrbitScale(double scale);
// The "Orbit Scale" bar's position; the scale drawn follows it except at the Earth Moon Sun view's
// fixed scale.
void SetScaleBarPosition(double position);
void SetTiltPosition(double position);
void SetRotationPosition(double position);
// The centre's offset and the texts it was typed as (cut to the record's buffers).
void SetViewOffsets(double vertical, double horizontal, const std::string& verticalText,
                    const std::string& horizontalText);

void SetPlanetShown(Planet planet, int shown);
void SetPlanetPathShown(Planet planet, int shown);
void SetMinorPlanetShown(int shown);
// One of the View menu's options above, e.g. SetViewOption(&OrreryView::dateShown, 0).
void SetViewOption(int OrreryView::*option, int value);

// Back to the program image's orrery view.
void ResetOrreryView();
