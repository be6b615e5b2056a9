#pragma once
// Painting of the two chart dialogs: the Ecliptic View (301) and the Ecliptic - Equator View (398).
#include <windows.h>

#include <string>

#include "SkyEclipticView.h"

// Draw the "Ecliptic View" (dialog 301) and the "Ecliptic - Equator View" (dialog 398).
int Projection_View(HWND dialog, HDC unused);
int Sky_View(HWND dialog, HDC unused);
// The chart of the Ecliptic View and of the Ecliptic - Equator View drawn again for the date
// their fields show (nothing before the dialog is made): their redraws in the scene (Scene.h).
void DrawEclipticChart();
void DrawSkyViewChart();

// What one painting of the Ecliptic View marks on its chart.
struct EclipticViewMarks {
    EclipticViewPlaces places;
    bool drawSun, drawMoon, drawPlanets;
    bool drawMinorPlanet;        // the minor planet is drawn (MinorPlanetDrawn) and was placed
    double minorPlanetRA, minorPlanetDec;
    std::string minorPlanetName;
};

// Draws the season labels and the marks onto dc, whose origin is the chart bitmap's top left
// (the bitmap itself already drawn). Every pen, brush and font made here is deleted before return.
void PaintEclipticMarks(HDC dc, const EclipticViewMarks& marks);

// The monthly chart of month 1 to 12 drawn at (x, y) of dc, 525 x 525 pixels of the dialog's
// 96-DPI layout, from its twice-size bitmap when the dialog is drawn above scale 1; false (nothing
// drawn) for another month or a bitmap that cannot be loaded.
bool PaintMonthlySkyChart(HWND dialog, HDC dc, int month, int x, int y);

// The loaded minor planet's elements as the views integrate them (IntegrationInputOf), read from
// MinorPlanetState() without changing it: the integration starts at the file's epoch with its mean
// anomaly. False when the object is not drawn (MinorPlanetDrawn: none loaded, or a file without a
// perihelion date).
bool MinorPlanetElementsToIntegrate(apc::NumIntElements* elements);

// Releases the Ecliptic View's chart bitmap (the view's OK).
void ReleaseEclipticViewBitmap();

