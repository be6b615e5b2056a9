#pragma once
// The built-in star chart of the Sky View: constellation figures (groups 0 to 50), hour meridians
// around the north celestial pole (51), arcs of declination circles (52 to 62) and the ecliptic- and
// celestial-pole markers (63). Coordinates are right ascension and declination, equinox J2000.0.

enum { SKY_VIEW_GROUPS = 64, SKY_VIEW_SEGMENTS = 20 };

struct SkyChartRA {
    int hours, minutes, seconds;
};
// The sign is kept apart from the whole degrees, so a declination between 0 and -1 degree keeps it.
struct SkyChartDec {
    int sign;  // +1 north, -1 south
    int degrees, arcminutes, arcseconds;
};

// One row: a segment from end 1 to end 2, the magnitude of the star at end 1 (or a kind code: 6 hour
// meridian, 7 declination arc, 8 ecliptic-pole marker, 10 celestial-pole marker), the dot colour
// code (1 to 4), the star name and the label ("skip" for a row that is not drawn, "x" for a row
// drawn without texts).
struct SkyViewSegment {
    SkyChartRA ra1;
    SkyChartDec dec1;
    SkyChartRA ra2;
    SkyChartDec dec2;
    double magnitude;
    int colour;
    const char* starName;
    const char* label;
};

extern const SkyViewSegment kSkyViewRows[];
extern const short kSkyViewRowIndex[SKY_VIEW_GROUPS][SKY_VIEW_SEGMENTS + 1];

// The row of (group, segment), with both ends converted to hours and degrees. A pair the table does
// not define reads as the blank row: label "skip", empty star name, both ends at 0 h and 0 degrees,
// magnitude 0, colour 3. The text pointers refer to static storage.
void GetSkyViewData(int group, int segment, double* ra1, double* dec1, double* ra2, double* dec2,
                    double* magnitude, int* colour, char** starName, char** label);

// Hours h + m / 60 + s / 3600 and degrees d + m / 60 + s / 3600 with the row's sign on every part,
// added in that order.
double SkyChartHours(const SkyChartRA& ra);
double SkyChartDegrees(const SkyChartDec& dec);
