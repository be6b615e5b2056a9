#pragma once
// The Sky View of the main view ("Sky View with Orbiting Planets"): a polar chart of the sky around
// the north celestial pole with the built-in star chart and the Sun, the planets, the loaded minor
// planet and the Moon. Draw_Screens calls Draw_Sky_View once per frame in the Sky View, with its
// off-screen device context; the window size comes from MainWindowFrame(), which the
// painter's prologue has measured.
#include <windows.h>

#include <string>
#include <vector>

#include "ChartLabels.h"
#include "SkyViewChart.h"

// The whole Sky View block of one frame, in order: Sky_View_Chart, Sky_View_Bodies,
// Sky_View_Overlay.
void Draw_Sky_View(HWND mainWindow, HDC memDc);

// The instant (HOUR, MINUTE and the displayed date) and its sidereal time, the background, the
// chart disc with its daylight tint, the star-table loop (lines, dots, names, marks, equator,
// ecliptic) and the two rings around the disc.
void Sky_View_Chart(HWND mainWindow, HDC memDc);
// Neptune, Uranus, Saturn, Jupiter, the minor planet, Mars, the Sun, Mercury, Venus and the Moon,
// for the instant that Sky_View_Chart set.
void Sky_View_Bodies(HDC memDc);
// The outer mask, the compass letters, the hour control (reads the horizontal scroll bar into
// HOUR and MINUTE for the next frame) with its texts, and the tips.
void Sky_View_Overlay(HWND mainWindow, HDC memDc);

// The chart of the last frame: the instant its chart, clock and caption show, and its geometry.
const SkyViewChart& SkyViewFrameChart();

// The names the last frame wrote on the chart (stars, figures, marks, bodies), each at the place
// the label layout gave it, in the order written.
struct SkyViewName {
    std::string text;
    TextBox box;
};
const std::vector<SkyViewName>& SkyViewFrameNames();
