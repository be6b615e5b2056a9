#pragma once
// The boxes of the names (stars, constellations, equator, ecliptic) printed in the Ecliptic View's
// chart picture (bitmap 140), in its pixels; written by tools/gen_sky_charts.py with the picture.
#include "ChartLabels.h"

extern const TextBox kEclipticChartNames[];
extern const int kEclipticChartNameCount;
