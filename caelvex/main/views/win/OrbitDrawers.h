#pragma once
// The orbit drawers of the orrery: the reference frame and the Sun, the planets, the Earth, the
// Moon and a loaded minor planet. Each draws one body into the frame's device context.
#include <windows.h>

#include "OrbitElementArgs.h"
#include "Planet.h"

// The twenty orrery drawer arguments every drawer begins with.
struct OrreryDrawerArgs {
    HDC* hdcTarget = nullptr;
    int viewWidth = 0, viewHeight = 0;
    double rotX = 0, rotY = 0, rotZ = 0;  // not used: the turn and tilt come from hDrag, vDrag
    double hDrag = 0, vDrag = 0;
    int nameTextFlag = 1, infoTextFlag = 1;
    double orbitScale = 100, orbitSpeed = 0;
    double displayYear = 2000, displayMonth = 1, displayDay = 1;
    double vOffset = 0, hOffset = 0;
    int forward = 1, reverse = 0;
};

int PlanetX_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit);
int Show_Sun(const OrreryDrawerArgs& head);
int Draw_Axis(HDC* hdcTarget, int viewWidth, int viewHeight, double tau, double unusedAngle,
              double rho, double semiMajorAxis, double eccentricity, double vOffsetPixels,
              double hOffsetPixels);
int ImagetoClipboard(HDC* hdcTarget, int unused1, int unused2);

// A body the catalogue has the planet drawer draw (IsOrreryPlanet, Planet.h), whether or not it is
// seen from the Earth: its path, its mark, its name and its phenomena of the displayed date, one
// line each below msgLine's (which is advanced). Draws nothing for the Earth, which has its own
// drawer (Earth_Orbit).
int Planet_Orbit(Planet planet, const OrreryDrawerArgs& head, const OrbitElementArgs& orbit,
                 int* msgLine);

// The loaded minor planet or comet with its name (written whole, leading blanks included).
int Asteroid_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, int* msgLine,
                   const char* name);

// The Earth; its screen point goes out through earthX, earthY (for the Moon drawer). The nine
// arguments the drawer does not use are left out.
int Earth_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, double* earthX,
                double* earthY, int* msgLine);

// The Moon's orbit around the Earth's screen point, then the information panel.
int Moon_Orbit(const OrreryDrawerArgs& head, const OrbitElementArgs& orbit, double earthScreenX,
               double earthScreenY, double perigeeArgument, double meanAnomalyAtEpoch);

// The Moon label and the information panel of the Earth-Moon-Sun view.
void Moon_Info_Panel(HDC* hdcTarget, double displayYear, double displayMonth, double displayDay,
                     int moonX, int moonY);
