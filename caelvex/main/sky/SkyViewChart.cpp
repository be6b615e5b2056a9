#include "SkyViewChart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AADate.h"
#include "AASidereal.h"
#include "EventClock.h"
#include "GetSkyViewData.h"
#include "GetSkyViewXYPosition.h"
#include "GetSolarRaDecByJulian.h"
#include "MathConstants.h"

namespace {

// The star-table projection returns x this many pixels to the left.
constexpr int kProjectionShift = 308;
// The disc's radius in the main window's usual size (960 x 768), at which the visibility test's
// circle lies kProjectionShift pixels right of the pole.
constexpr double kUsualRadius = 316;
// The margins around the disc: above it, and below it to the window's bottom (the clock's row);
// at the sides at least its 6-pixel border and 2 more inside the frame, which is the window less
// 40 pixels of its width.
constexpr int kTopMargin = 8, kBottomMargin = 128, kSideMargin = 48;
// The smallest disc drawn, in a window too small for a chart.
constexpr int kSmallestRadius = 10;

// The heights of the visibility test are folded at the line that is the window's top row in the
// usual window, 324 pixels above the centre at a radius of 316.
constexpr double kFoldAboveCentre = 324;

bool Visible(const SkyViewGeometry& g, double x, double y)
{
    const double fold = g.yCentre - kFoldAboveCentre * g.radius / kUsualRadius;
    const double dx = x - g.testX;
    const double dy = std::fabs(y - fold) - (g.testY - fold);
    return std::sqrt(dx * dx + dy * dy) < 2 * g.radius;
}

double IntoDay(double hours)
{
    if (hours > 24)
        hours -= 24;
    if (hours < 0)
        hours += 24;
    return hours;
}

int DotHalfSize(double magnitude)
{
    if (magnitude > 1)
        return 1;
    if (magnitude > -2)
        return 2;
    return 3;
}

const char* Text(const char* text)
{
    return text && *text ? text : nullptr;
}

}  // namespace

SkyViewGeometry SkyViewGeometryFor(int winWidth, int winHeight)
{
    SkyViewGeometry g;
    const int band = winHeight - kTopMargin - kBottomMargin;
    g.radius = std::max(std::min(band / 2, winWidth / 2 - kSideMargin), kSmallestRadius);
    g.xCentre = winWidth / 2;
    g.yCentre = kTopMargin + band / 2;
    g.xStart = static_cast<int>(g.xCentre - g.radius);
    g.xEnd = static_cast<int>(g.xCentre + g.radius);
    g.yStart = static_cast<int>(g.yCentre - g.radius);
    g.yEnd = static_cast<int>(g.yCentre + g.radius);
    g.poleY = g.yCentre - g.radius / 2;
    g.testX = g.xCentre + kProjectionShift * g.radius / kUsualRadius - kProjectionShift;
    g.testY = g.poleY;
    return g;
}

SkyViewChart SkyViewChartFor(const CalendarDate& date, const ClockTime& time, const SkyViewGeometry& geometry)
{
    // The minute the clock text shows, carried into the next hour and day by the clock rounding
    // of the tables; the chart is drawn for that minute.
    const MinuteOfDay shown = NearestMinute(InstantAt(date, time).julianDayUt());
    const CalendarDate day = {static_cast<int>(shown.year), static_cast<int>(shown.month), static_cast<int>(shown.day)};
    const Instant instant = InstantAt(day, {shown.hour, shown.minute, 0});
    const int daysAfter = static_cast<int>(std::lround(shown.dayStart - InstantAt(date).julianDayUt()));
    return SkyViewChart{instant.date(), instant, shown.hour, daysAfter,
                        CAASidereal::MeanGreenwichSiderealTime(instant.julianDayUt()), geometry};
}

SkyViewClockTexts SkyViewClockTextsOf(const SkyViewChart& chart)
{
    const ClockTime& clock = chart.instant.time();
    std::string minutes = std::to_string(clock.minute);
    if (chart.daysAfter > 0)
        minutes += " (+" + std::to_string(chart.daysAfter) + "d)";
    return SkyViewClockTexts{std::to_string(clock.hour), minutes};
}

SkyViewTint SkyViewTintAt(int month, int wholeHour)
{
    if (wholeHour < 6 || wholeHour > 19)
        return SkyViewTint::Night;
    const bool summerHalf = month >= 4 && month <= 9;
    const int twilightFrom = summerHalf ? 6 : 8, twilightTo = summerHalf ? 19 : 18;
    const int dayFrom = summerHalf ? 8 : 10, dayTo = summerHalf ? 17 : 16;
    if (month < 1 || month > 12)
        return SkyViewTint::Night;
    if (wholeHour >= dayFrom && wholeHour <= dayTo)
        return SkyViewTint::Day;
    if (wholeHour >= twilightFrom && wholeHour <= twilightTo)
        return SkyViewTint::Twilight;
    return SkyViewTint::Night;
}

void SkyViewHourFromScroll(int position, int* hour, int* minute)
{
    if (position < 0)
        position = 0;
    if (position <= 60) {
        *hour = 0;
        *minute = position;
        return;
    }
    *hour = (position - 1) / 60;
    *minute = position - 60 * *hour;
}

SkyPoint SkyViewProject(const SkyViewGeometry& g, double siderealHours, double raHours, double decDegrees)
{
    // Pi to 7 decimals, as the star-table projection lays out the chart.
    const double angle = (raHours - siderealHours) * 15 * kPiTo7Decimals / 180;
    const double r = g.radius - decDegrees * g.radius / 90;
    return {g.xCentre - r * std::sin(angle), g.poleY + r * std::cos(angle)};
}

SkyViewRowDrawing SkyViewRow(const SkyViewGeometry& g, double siderealHours, int group, int segment)
{
    SkyViewRowDrawing row = {};
    double ra1, dec1, ra2, dec2, magnitude;
    int colour;
    char* starName;
    char* label;
    GetSkyViewData(group, segment, &ra1, &dec1, &ra2, &dec2, &magnitude, &colour, &starName, &label);
    ra1 = IntoDay(ra1);
    ra2 = IntoDay(ra2);
    if (group == 51)
        dec2 = 80;  // the hour marks run from +87 to +80 degrees
    row.colour = colour;
    if (std::strcmp(label, "skip") == 0)
        return row;
    row.drawn = true;
    if (magnitude == 6)
        row.kind = SkyViewRowDrawing::Meridian;
    else if (magnitude == 7)
        row.kind = SkyViewRowDrawing::DeclinationArc;
    else if (magnitude == 8)
        row.kind = SkyViewRowDrawing::EclipticPole;
    else if (magnitude == 10)
        row.kind = SkyViewRowDrawing::CelestialPole;
    else
        row.kind = SkyViewRowDrawing::Figure;

    GetSkyViewXYPosition(static_cast<int>(g.radius), static_cast<int>(g.xCentre), static_cast<int>(g.yCentre),
                         static_cast<int>(g.poleY), 0, 0, siderealHours, ra1, dec1, ra2, dec2, &row.x1, &row.y1,
                         &row.x2, &row.y2);
    row.end1Visible = Visible(g, row.x1, row.y1);
    const bool end2Visible = Visible(g, row.x2, row.y2);
    row.x1 += kProjectionShift;
    row.x2 += kProjectionShift;
    // A declination mark is drawn as soon as its first end is on the chart.
    row.line = row.end1Visible && (end2Visible || row.kind == SkyViewRowDrawing::DeclinationArc);
    if (!row.end1Visible)
        return row;
    const bool kindCode = magnitude == 6 || magnitude == 7 || magnitude == 8 || magnitude == 9 || magnitude == 10;
    if (dec1 != 0 && magnitude != 0 && !kindCode)
        row.dotHalfSize = DotHalfSize(magnitude);
    if (row.kind == SkyViewRowDrawing::Meridian)
        row.hourText = Text(starName);
    if (std::strcmp(label, "x") != 0 && magnitude != 6 && magnitude != 7) {
        row.label = Text(label);
        row.starName = Text(starName);
    }
    return row;
}

void SkyViewSunPlace(double julianDay, double* raHours, double* decDegrees)
{
    double lambda, beta, epsilon;
    GetSolarRaDecByJulian(julianDay, true, *raHours, *decDegrees, lambda, beta, epsilon);
}

std::vector<SkyPoint> SkyViewEclipticPoints(const SkyViewGeometry& g, double siderealHours, int year, int wholeHour)
{
    // The Sun's places depend on the year and hour only; a frame turns them with its sidereal time.
    struct Path {
        int year = 0, hour = -1;
        std::vector<double> ra, dec;
    };
    static Path path;
    if (path.year != year || path.hour != wholeHour || path.ra.empty()) {
        static const int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        path.ra.clear();
        path.dec.clear();
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= kMonthDays[month - 1]; ++day) {
                double ra = 0, dec = 0;
                SkyViewSunPlace(CAADate(year, month, day, wholeHour, 0, 0, true).Julian(), &ra, &dec);
                path.ra.push_back(ra);
                path.dec.push_back(dec);
            }
        path.year = year;
        path.hour = wholeHour;
    }
    std::vector<SkyPoint> points;
    points.reserve(path.ra.size());
    for (size_t k = 0; k < path.ra.size(); ++k)
        points.push_back(SkyViewProject(g, siderealHours, path.ra[k], path.dec[k]));
    return points;
}
