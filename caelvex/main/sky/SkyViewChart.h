#pragma once
// What the Sky View ("Sky View with Orbiting Planets") draws, computed apart from the painting: the
// instant and its sidereal time, the chart's geometry for the window size, the daylight tint, the
// hour set by the scroll bar, and every row of the built-in star chart as it is drawn.
#include <string>
#include <vector>

#include "Instant.h"

// The chart disc for a main window of win_width x win_height (outer size, in the pixels the frame
// is laid out in): as large as the window's height and width both leave room for, centred across
// the window and in the band above the clock's row, so that the chart is one shape at every size.
struct SkyViewGeometry {
    double radius;            // CircleRadius R: pixels from the pole to declination 0
    double xCentre, yCentre;  // X_Centre, Y_Centre: centre of the disc
    int xStart, xEnd, yStart, yEnd;  // the disc's bounding box
    double poleY;             // Y_Temp2: the celestial pole, R / 2 above the centre
    // The centre of the circle of radius 2R the star chart's ends are drawn within, in the
    // projection's coordinates (308 pixels left of the screen's): at the pole's height, as far
    // right of the pole as 308 pixels are at a radius of 316, so the chart keeps its shape.
    double testX, testY;
};
SkyViewGeometry SkyViewGeometryFor(int winWidth, int winHeight);

// The chart of a frame: the displayed date at HOUR:MINUTE UT (hour 0 to 24, minute 0 to 60 as the
// scroll bar sets them), rounded to the nearest minute and carried into the next hour and day
// (18 h 60 m is 19 h 0 m, 24 h 30 m the next day's 0 h 30 m), and the sidereal time there, on a
// disc. One instant: the chart is drawn for it and its clock text (SkyViewClockTexts) shows it.
// Computed from those inputs alone, by the painter for each frame and by whoever checks what a
// frame shows.
struct SkyViewChart {
    CalendarDate date;        // YearP, MonthP, DayP: the date of the instant (the next day past 24 h)
    Instant instant;          // JDXX: the date at HOUR:MINUTE UT, at a whole minute
    int wholeHour;            // HourP: the instant's hour, 0 to 23
    int daysAfter;            // 0, or 1 when the instant lies on the day after the date asked
    double siderealHours;     // GST: mean sidereal time of Greenwich, the chart's reference right ascension
    SkyViewGeometry geometry;
};
SkyViewChart SkyViewChartFor(const CalendarDate& date, const ClockTime& time, const SkyViewGeometry& geometry);

// The time bar's clock texts of a chart, written after "Hours = " and "Minutes = ": the chart's
// instant on a clock of 0 to 23 h and 0 to 59 m ("19" and "0", never "18" and "60"); an instant
// on the day after the date shown says so: "0" and "30 (+1d)".
struct SkyViewClockTexts {
    std::string hours, minutes;
};
SkyViewClockTexts SkyViewClockTextsOf(const SkyViewChart& chart);

// The disc's colour for the month and whole hour: night, twilight RGB(40, 40, 80) or day
// RGB(80, 80, 150).
enum class SkyViewTint { Night, Twilight, Day };
SkyViewTint SkyViewTintAt(int month, int wholeHour);

// HOUR and MINUTE for a position of the horizontal scroll bar (0 to 1500): bands of 60 positions,
// position p being p minutes after 0 h (0 to 60 in the first band, 1 to 60 in the others), so the
// bar runs from 0 h 0 m to 24 h 60 m without going back.
void SkyViewHourFromScroll(int position, int* hour, int* minute);

// A point of right ascension (hours) and declination (degrees) on the chart: the reference right
// ascension straight below the pole, right ascension increasing to the left (east).
struct SkyPoint {
    double x, y;
};
SkyPoint SkyViewProject(const SkyViewGeometry& g, double siderealHours, double raHours, double decDegrees);

// One row of the star chart as the frame draws it. Texts are null when not written.
struct SkyViewRowDrawing {
    bool drawn;             // false for a row labelled "skip"
    double x1, y1, x2, y2;  // both ends on the screen
    bool line;              // the grey segment from end 1 to end 2
    bool end1Visible;       // the dot, texts and markers need it
    int colour;             // 1 to 4
    int dotHalfSize;        // 0: no dot
    enum Kind { Figure, Meridian, DeclinationArc, EclipticPole, CelestialPole } kind;
    const char* label;      // font 11 x 7 at (x1 - 5, y1 + 3)
    const char* starName;   // font 9 x 6 at (x1 + 5, y1 - 4)
    const char* hourText;   // a meridian's hour, font 11 x 6 at (x2 - 3, y2 + 3)
};
SkyViewRowDrawing SkyViewRow(const SkyViewGeometry& g, double siderealHours, int group, int segment);

// The ecliptic as the Sun's path through the year at the whole hour: one point for every day of a
// 366-day calendar (29 February in every year), projected for the frame's sidereal time.
std::vector<SkyPoint> SkyViewEclipticPoints(const SkyViewGeometry& g, double siderealHours, int year, int wholeHour);

// The Sun's apparent right ascension (hours) and declination (degrees) at a UT Julian day.
void SkyViewSunPlace(double julianDay, double* raHours, double* decDegrees);
