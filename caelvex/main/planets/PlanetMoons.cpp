// Layout of the moons and rings pictures.
#include "PlanetMoons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAGalileanMoons.h"
#include "AASaturnMoons.h"
#include "AASaturnRings.h"
#include "MathConstants.h"
#include "FormatNumber.h"

namespace {

// Index i stands for the same satellite here, in the planet's legend and in the library's list
// read by MoonMarks, so the orders must change together or moons get wrong numerals.
const char* const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
const char* const kJupiterLegend[] = {"I = Io", "II = Europa", "III = Ganymede", "IV = Callisto"};
const char* const kSaturnLegend[] = {"I = Mimas",   "II = Enceladus", "III = Tethys",   "IV = Dione",
                                     "V = Rhea",    "VI = Titan",     "VII = Hyperion", "VIII = Iapetus"};
constexpr PictureRgb kGrey{210, 210, 210};
constexpr PictureRgb kGreyLabel{180, 180, 180};

// Planet radii from the centre to the field's side: Callisto (26 radii) and Titan (20) always
// fit; Iapetus (up to 59) and Hyperion's far points may not, and are marked at the edge.
double HalfFieldRadii(GiantPlanet planet)
{
    return planet == GiantJupiter ? 36.5 : 45.5;
}

// The planet's disc radius and, for Saturn, the ring's half axes, in planet radii of the
// east-west scale: drawn larger than the planet so that it reads at the picture's size.
double DiscRadii(GiantPlanet planet)
{
    return planet == GiantJupiter ? 1.4 : 1.5;
}
// The ring's box keeps a fixed four to one shape; the tilt for the date does not enter it.
constexpr double kRingHalfWidthRadii = 3.0;
constexpr double kRingHalfHeightRadii = 0.75;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// Far-away values (a satellite cannot be there) kept inside what a pixel can hold.
int PixelOf(double value)
{
    // Converting a double that does not fit an int is undefined, so the value is limited first. A
    // NaN comes out as 30000, because fmin returns its other argument, and the mark then counts as
    // beyond the edge.
    return static_cast<int>(std::fmax(-30000.0, std::fmin(30000.0, value)));
}

TextBox Box(int left, int top, int right, int bottom)
{
    // Never inverted, however small the area.
    return TextBox{left, top, std::max(left + 1, right), std::max(top + 1, bottom)};
}

// The box a satellite's circle (or edge mark) covers.
TextBox CircleBox(const MoonMark& mark, int r)
{
    // Right and bottom are one past the last pixel: radius 3 gives a box 7 pixels wide, the centre
    // and 3 on each side.
    return TextBox{mark.x - r, mark.y - r, mark.x + r + 1, mark.y + r + 1};
}

// An edge mark on a caption moves inward off it along the axes on which it was held at the edge,
// the shorter way; again while it lies on another caption (each caption is passed at most once).
void MoveEdgeMarkOffCaptions(const MoonsLayout& layout, MoonMark* mark)
{
    const int r = layout.moonRadius, gap = kMarkCaptionGap;
    // One pass for each caption bounds the loop even if the moves never find a free place.
    for (std::size_t pass = 0; pass < layout.captions.size(); ++pass) {
        // Taken anew in each pass, since the previous one moved the mark.
        const TextBox circle = CircleBox(*mark, r);
        const TextBox* on = nullptr;
        // The circle is widened by the gap, so a caption that is merely too close counts as well.
        // If several are hit, the last one in the list is the one left behind in this pass.
        for (const TextBox& caption : layout.captions)
            if (Overlap(TextBox{circle.left - gap, circle.top - gap, circle.right + gap, circle.bottom + gap}, caption))
                on = &caption;
        if (!on)
            return;
        // Inward from the left edge is rightwards, from the top edge downwards, and so on.
        const int toX = mark->edgeX < 0 ? on->right + gap + r : on->left - gap - r - 1;
        // Each target leaves exactly the gap between circle and caption. The extra 1 on the right
        // and bottom side makes up for the box's end lying one past the circle's last pixel.
        const int toY = mark->edgeY < 0 ? on->bottom + gap + r : on->top - gap - r - 1;
        // The value -1 marks an axis on which the mark is not held, and the target computed for
        // that axis is then ignored.
        const int moveX = mark->edgeX != 0 ? std::abs(toX - mark->x) : -1;
        const int moveY = mark->edgeY != 0 ? std::abs(toY - mark->y) : -1;
        // Equal distances go sideways. The else branch relies on the mark being held on at least
        // one axis, which PlaceMoon ensures by calling only for marks off the field.
        if (moveX >= 0 && (moveY < 0 || moveX <= moveY))
            mark->x = toX;
        else
            mark->y = toY;
    }
}

} // namespace

std::vector<const char*> MoonLegendTexts(GiantPlanet planet)
{
    if (planet == GiantJupiter)
        return std::vector<const char*>(std::begin(kJupiterLegend), std::end(kJupiterLegend));
    return std::vector<const char*>(std::begin(kSaturnLegend), std::end(kSaturnLegend));
}

// Works from the top down, each step needing the one before: the legend's rows fix where the field
// starts, the field less its frame gives the inside, the inside's width gives the scale, and the
// scale gives the disc and the ring. The captions come last and must be complete before PlaceMoon
// is called, because edge marks are moved off them. The same widthOf has to serve for drawing, or
// the boxes will not match the texts.
MoonsLayout LayoutMoonsPicture(GiantPlanet planet, const TextBox& area, int switchEW, int switchNS,
                               const std::function<int(const char*)>& widthOf, int lineHeight)
{
    MoonsLayout layout{};
    layout.planet = planet;
    // A line height of 0 or less counts as 1, so legend rows still advance.
    const int h = std::max(1, lineHeight);
    const int pad = std::max(2, h / 2);
    // The legend: entries one after the other, a line height apart, in as many rows as the area's
    // width needs.
    const int gap = h;
    const int left = area.left + pad, right = area.right - pad;
    int x = left, y = area.top + pad;
    // Starts empty at the first entry's corner and grows with each entry.
    layout.legendBox = TextBox{left, y, left, y};
    for (const char* text : MoonLegendTexts(planet)) {
        const int w = widthOf(text);
        // The first entry of a row never wraps, so one wider than the whole area stays on its row
        // instead of leaving an empty one above it.
        if (x > left && x + w > right) {
            x = left;
            y += h;
        }
        layout.legend.push_back({x, y, text});
        layout.legendBox.right = std::max(layout.legendBox.right, x + w);
        layout.legendBox.bottom = y + h;
        x += w + gap;
    }

    layout.field = Box(left, layout.legendBox.bottom + pad / 2, right, area.bottom - pad);
    layout.frameWidth = std::max(2, h / 4);
    const TextBox& f = layout.field;
    layout.inside = Box(f.left + layout.frameWidth, f.top + layout.frameWidth, f.right - layout.frameWidth,
                        f.bottom - layout.frameWidth);
    const TextBox& in = layout.inside;
    layout.centreX = (in.left + in.right) / 2;
    layout.centreY = (in.top + in.bottom) / 2;
    // Only the width sets the scale: 730 pixels inside give Jupiter 365 / 36.5 = 10 pixels to a
    // radius. A low field does not shrink the picture; satellites beyond its top or bottom become
    // edge marks.
    layout.pixelsPerRadius = (in.right - in.left) / 2.0 / HalfFieldRadii(planet);
    const double scale = layout.pixelsPerRadius;
    layout.moonRadius = std::max(3, h / 4);
    // At 10 pixels to a radius Jupiter's disc gets a radius of 14 pixels.
    const int discRadius = Round(DiscRadii(planet) * scale);
    layout.disc = TextBox{layout.centreX - discRadius, layout.centreY - discRadius, layout.centreX + discRadius,
                          layout.centreY + discRadius};
    if (planet == GiantSaturn) {
        // At the same scale the ring reaches 30 pixels to each side and 8 up and down, 7.5 being
        // rounded away from zero.
        const int halfWidth = Round(kRingHalfWidthRadii * scale), halfHeight = Round(kRingHalfHeightRadii * scale);
        layout.ring = TextBox{layout.centreX - halfWidth, layout.centreY - halfHeight, layout.centreX + halfWidth,
                              layout.centreY + halfHeight};
    }

    // The labels follow the drawing (PlaceMoon): with a switch at 0 west is on the left and north
    // below; a switch turns its axis round. The planet's name is the title, at the top left
    // whichever way the picture is turned.
    const bool northUp = switchNS != 0;
    const bool eastLeft = switchEW != 0;
    const char* top = northUp ? "North" : "South";
    const char* bottom = northUp ? "South" : "North";
    const char* leftText = eastLeft ? "East" : "West";
    const char* rightText = eastLeft ? "West" : "East";
    const int cx = layout.centreX, cy = layout.centreY;
    layout.axisLabels.push_back({cx - widthOf(top) / 2, in.top + pad, top});
    layout.axisLabels.push_back({cx - widthOf(bottom) / 2, in.bottom - pad - h, bottom});
    // The side labels end at the centre line, so they stand on the horizontal axis instead of
    // across it.
    layout.axisLabels.push_back({in.left + pad, cy - h, leftText});
    layout.axisLabels.push_back({in.right - pad - widthOf(rightText), cy - h, rightText});
    layout.axisLabels.push_back({in.left + pad, in.top + pad, planet == GiantJupiter ? "Jupiter" : "Saturn"});
    // Every label, the planet's name included, becomes an obstacle for the edge marks.
    for (const PictureText& label : layout.axisLabels)
        layout.captions.push_back(TextBox{label.x, label.y, label.x + widthOf(label.text), label.y + h});
    layout.axisLeft = in.left + pad;
    layout.axisRight = in.right - pad;
    // The vertical axis starts below the top label and ends above the bottom one, with half a pad
    // between.
    layout.axisTop = in.top + pad + h + pad / 2;
    layout.axisBottom = in.bottom - pad - h - pad / 2;
    return layout;
}

// Works on its own copy of the mark and leaves X, Y and Z as they were, so the same marks can be
// placed again for another size or other switches.
MoonMark PlaceMoon(const MoonsLayout& layout, MoonMark mark, int switchEW, int switchNS)
{
    const double f = layout.pixelsPerRadius;
    const double x = switchEW == 0 ? layout.centreX - f * mark.X : layout.centreX + f * mark.X;
    // North-south distances are drawn at twice the east-west scale, which spreads satellites lying
    // almost in one line. With 10 pixels to a radius, X = 5.9 and Y = 0.5 put the mark 59 pixels
    // left of the centre and 10 below it when both switches are 0.
    const double y = switchNS == 0 ? layout.centreY + 2.0 * f * mark.Y : layout.centreY - 2.0 * f * mark.Y;
    mark.x = PixelOf(x);
    mark.y = PixelOf(y);
    // The circle stays wholly inside the field's frame: x - r .. x + r within inside.
    const int r = layout.moonRadius;
    const TextBox& in = layout.inside;
    const int lowX = in.left + r, highX = in.right - 1 - r, lowY = in.top + r, highY = in.bottom - 1 - r;
    // The sides are noted before the position is limited, since afterwards nothing would show that
    // the satellite lies farther out.
    mark.edgeX = mark.x < lowX ? -1 : mark.x > highX ? 1 : 0;
    mark.edgeY = mark.y < lowY ? -1 : mark.y > highY ? 1 : 0;
    mark.offField = mark.edgeX != 0 || mark.edgeY != 0;
    if (mark.offField) {
        // The low bound is applied last and wins if the field is narrower than the circle.
        mark.x = std::max(lowX, std::min(highX, mark.x));
        mark.y = std::max(lowY, std::min(highY, mark.y));
        MoveEdgeMarkOffCaptions(layout, &mark);
    }
    // A mark held at the edge is not at its satellite's place, so it is always shown. The test
    // uses the coordinates in radii, not the rounded pixels.
    mark.hidden = !mark.offField && SatelliteHiddenByDisc(mark.X, mark.Y, mark.Z, DrawnDiscOf(layout));
    return mark;
}

// The disc is round in pixels, but Y is drawn at double scale, so in the satellites' coordinates
// it is an ellipse half as high as it is wide: 14 pixels at scale 10 give 1.4 by 0.7.
DrawnDisc DrawnDiscOf(const MoonsLayout& layout)
{
    const double discRadius = (layout.disc.right - layout.disc.left) / 2.0;
    const double f = layout.pixelsPerRadius;
    // Written as a negation so that a NaN scale is caught along with zero. The empty disc returned
    // then hides nothing.
    if (!(f > 0.0))
        return DrawnDisc{0.0, 0.0};
    return DrawnDisc{discRadius / f, discRadius / (2.0 * f)};
}

bool SatelliteHiddenByDisc(double X, double Y, double Z, const DrawnDisc& disc)
{
    // Only a satellite with positive Z, on the far side of the planet, can be hidden; one in front
    // stays visible over the disc.
    if (!(Z > 0.0) || !(disc.halfX > 0.0) || !(disc.halfY > 0.0))
        return false;
    // With half axes 1.4 and 0.7, a satellite at X = 1.0 and Y = 0.2 gives 0.51 + 0.08 = 0.59 and
    // is hidden. One exactly on the outline gives 1 and is shown.
    const double u = X / disc.halfX, v = Y / disc.halfY;
    return u * u + v * v < 1.0;
}

void PlaceMoons(const MoonsLayout& layout, std::vector<MoonMark>* marks, int switchEW, int switchNS)
{
    for (MoonMark& mark : *marks)
        mark = PlaceMoon(layout, mark, switchEW, switchNS);
}

// The marks returned have coordinates, numerals and colours but no pixel position yet; PlaceMoons
// has to run before they are drawn or numbered.
std::vector<MoonMark> MoonMarks(GiantPlanet planet, double jd)
{
    std::vector<MoonMark> marks;
    // The instant is UT; the theories take dynamical time.
    const double jde = CAADynamicalTime::UTC2TT(jd);
    const auto mark = [](const CAA3DCoordinate& c, int i, PictureRgb fill, PictureRgb label) {
        MoonMark m{};
        m.X = c.X;
        m.Y = c.Y;
        m.Z = c.Z;
        m.numeral = kNumerals[i];
        m.fill = fill;
        m.label = label;
        return m;
    };
    if (planet == GiantJupiter) {
        const CAAGalileanMoonsDetails moons = CAAGalileanMoons::Calculate(jde, true);
        const PictureRgb colours[4] = {{209, 156, 70}, {123, 186, 209}, kGrey, kGrey};
        const PictureRgb labels[4] = {{209, 156, 70}, {123, 186, 209}, kGreyLabel, kGreyLabel};
        for (int i = 0; i < 4; ++i)
            marks.push_back(mark(moons[i].ApparentRectangularCoordinates, i, colours[i], labels[i]));
    } else {
        const CAASaturnMoonsDetails moons = CAASaturnMoons::Calculate(jde, true);
        for (int i = 0; i < 8; ++i)
            marks.push_back(mark(moons[i].ApparentRectangularCoordinates, i, kGrey, kGreyLabel));
    }
    return marks;
}

std::vector<TextBox> PlanetDiscBoxes(const MoonsLayout& layout)
{
    // Jupiter's ring box is never set by the layout, so it is not handed out as an obstacle.
    if (layout.planet == GiantJupiter)
        return {layout.disc};
    return {layout.disc, layout.ring};
}

// Marks must have been placed already. Numerals are set in the order of the marks, so earlier
// satellites get the better spots when several crowd together. The result can be shorter than the
// marks, so its index does not identify a satellite; each entry carries its own numeral and
// colour.
std::vector<MoonNumeral> MoonNumerals(const MoonsLayout& layout, const std::vector<MoonMark>& marks,
                                      const std::function<int(const char*)>& widthOf, int height,
                                      const std::vector<TextBox>& taken)
{
    ChartLabels labels = StartChartLabels(RectangleArea(layout.inside));
    for (const TextBox& box : taken)
        ReserveLabel(&labels, box);
    for (const TextBox& box : PlanetDiscBoxes(layout))
        ReserveLabel(&labels, box);
    const int r = layout.moonRadius;
    // All visible circles are reserved before the first numeral is placed; otherwise an early
    // numeral could cover a moon handled later.
    for (const MoonMark& mark : marks)
        if (!mark.hidden)
            ReserveLabel(&labels, CircleBox(mark, r));
    std::vector<MoonNumeral> numerals;
    for (const MoonMark& mark : marks) {
        if (mark.hidden)
            continue;
        const int width = widthOf(mark.numeral);
        // Below the circle; an edge mark on the right or bottom edge has its numeral inward.
        int x = mark.x - width / 2, y = mark.y + r + 2;
        // In the bottom right corner both corrections apply, and the numeral goes up and to the
        // left of the circle.
        if (mark.edgeX > 0)
            x = mark.x - r - 2 - width;
        if (mark.edgeY > 0)
            y = mark.y - r - 2 - height;
        // The preferred spot comes first because the first free one is taken.
        std::vector<std::pair<int, int>> spots = {{x, y}};
        const std::vector<std::pair<int, int>> around = NumeralSpots(CircleBox(mark, r), width, height);
        spots.insert(spots.end(), around.begin(), around.end());
        LabelPlace place = PlaceLabelAtFirstFree(&labels, spots, width, height);
        // With no free spot, one more try is made at the preferred place; if that fails too, the
        // satellite goes without a numeral.
        if (!place.placed)
            place = PlaceLabel(&labels, x, y, width, height, true);
        if (place.placed)
            numerals.push_back({place.x, place.y, mark.numeral, mark.label});
    }
    return numerals;
}

std::vector<std::pair<int, int>> NumeralSpots(const TextBox& circle, int width, int height)
{
    std::vector<std::pair<int, int>> spots;
    const int middleX = (circle.left + circle.right) / 2 - width / 2;
    const int middleY = (circle.top + circle.bottom) / 2 - height / 2;
    // Each round offers eight spots, four beside the circle and four at its corners, two pixels
    // farther out than the last, so nearer spots come first. A height of 12 gives rounds 0, 2 up
    // to 12: seven rounds, 56 spots.
    for (int out = 0; out <= height; out += 2) {
        const int below = circle.bottom + 1 + out, above = circle.top - 1 - out - height;
        const int right = circle.right + kLabelGap + out, left = circle.left - kLabelGap - out - width;
        spots.insert(spots.end(), {{middleX, below},
                                   {middleX, above},
                                   {right, middleY},
                                   {left, middleY},
                                   {circle.right + out, below},
                                   {circle.left - out - width, below},
                                   {circle.right + out, above},
                                   {circle.left - out - width, above}});
    }
    return spots;
}

RingPicture SaturnRingPicture(double B)
{
    RingPicture picture{};
    // Pi to 5 decimals, as the ring picture has always been drawn.
    const double a = kPiTo5Decimals * B / 180.0;
    // The line is 100 units long and turns about (270, 140). Y grows downwards, so a positive tilt
    // lowers the left end: B = 26 gives dx = 44.9 and dy = 21.9, and after truncation the ends
    // (225, 161) and (314, 118).
    const double dx = 50.0 * std::cos(a);
    const double dy = 50.0 * std::sin(a);
    picture.x1 = static_cast<int>(270.0 - dx);
    picture.y1 = static_cast<int>(140.0 + dy);
    picture.x2 = static_cast<int>(270.0 + dx);
    picture.y2 = static_cast<int>(140.0 - dy);
    // The letter stays by the left end, offset upwards for a positive tilt and downwards for a
    // negative one. From -1 to 1 degree, both included, the line is nearly level and the letter
    // keeps a fixed height.
    if (B > 1.0) {
        picture.letterX = static_cast<int>(270.0 - dx - 10.0);
        picture.letterY = static_cast<int>(140.0 + dy - 10.0);
        picture.letterColour = {250, 0, 0};
    } else if (B < -1.0) {
        picture.letterX = static_cast<int>(270.0 - dx - 10.0);
        picture.letterY = static_cast<int>(140.0 + dy + 2.0);
        picture.letterColour = {255, 255, 0};
    } else {
        picture.letterX = static_cast<int>(270.0 - dx - 10.0);
        picture.letterY = 134;
        picture.letterColour = {255, 128, 64};
    }
    picture.valueText = "B = Tilt Angle of Saturn's Rings = " + FixedText(B, 1, "+") + " °";
    return picture;
}

double SaturnRingTilt(const CalendarDate& date)
{
    // The date is read as a Gregorian one in UT, early dates too, and converted because the ring
    // theory takes dynamical time.
    return CAASaturnRings::Calculate(CAADynamicalTime::UTC2TT(CAADate::DateToJD(date.year, date.month, date.day, true)),
                                     true).B;
}

namespace {
// The one piece of state in these functions: written by KeepMoonsPicture and read through
// LastMoonsPicture, whose reference therefore shows later pictures as well.
MoonsPicture lastPicture;
}

const MoonsPicture& LastMoonsPicture()
{
    return lastPicture;
}

void KeepMoonsPicture(const std::vector<MoonMark>& marks)
{
    // Stops at the shorter of the two lengths, so extra marks are dropped. Entries past the end of
    // a short list keep their earlier values: after Jupiter's four marks, only the first four are
    // new.
    for (std::size_t i = 0; i < marks.size() && i < kSatelliteCount; ++i)
        lastPicture.Sat[i] = SatelliteCoordinates{marks[i].X, marks[i].Y, marks[i].Z};
}
