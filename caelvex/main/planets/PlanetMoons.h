#pragma once
// Layout of the moons and rings pictures: where the legend, the field, the planet, each satellite,
// label and the ring line go, in client pixels. The painters only draw what these give.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ChartLabels.h"
#include "Instant.h"

struct PictureRgb {
    int r, g, b;
};

struct MoonMark {
    int x, y;            // centre of the satellite's circle (or of its edge mark)
    bool hidden;         // behind the planet's disc as drawn (SatelliteHiddenByDisc): not drawn
    bool offField;       // its place lies outside the field: drawn as a mark at the field's edge
    int edgeX, edgeY;    // the direction of the place from the edge mark: -1, 0 or +1 on each axis
    const char* numeral; // "I" .. "VIII"
    PictureRgb fill;
    PictureRgb label;
    double X, Y, Z;      // apparent rectangular coordinates, planet radii
};

enum GiantPlanet { GiantJupiter, GiantSaturn };

struct PictureText {
    int x, y;
    const char* text;
};

// Where everything of a moons picture goes, for the area it may use (the inside of the dialog's
// frame) and its texts measured in the picture's font. The legend's rows are on top, the black
// field below them fills the rest; sizes follow the area and the font's line height, so the
// picture grows with the dialog.
struct MoonsLayout {
    GiantPlanet planet;
    std::vector<PictureText> legend; // one entry per satellite, "I = Io" .. , in rows above the field
    TextBox legendBox;               // the rows' extent
    TextBox field;                   // the black field with its white frame
    int frameWidth;                  // the frame's width, inside the field
    TextBox inside;                  // the field less its frame: satellites and numerals stay here
    int centreX, centreY;            // the planet's centre
    double pixelsPerRadius;          // east-west scale; north-south is twice as large
    int moonRadius;                  // a satellite's circle
    TextBox disc;                    // the planet's disc
    TextBox ring;                    // Saturn's ring (the ellipse's box); empty for Jupiter
    std::vector<PictureText> axisLabels; // top, bottom, left, right, then the title (the planet's name)
    std::vector<TextBox> captions;       // the boxes the axis labels and the title cover, in their order
    int axisLeft, axisRight, axisTop, axisBottom; // the green cross through the centre
};

// widthOf: a text's width in the picture's font; lineHeight: its line height. A legend entry
// wider than the area gets a row of its own.
MoonsLayout LayoutMoonsPicture(GiantPlanet planet, const TextBox& area, int switchEW, int switchNS,
                               const std::function<int(const char*)>& widthOf, int lineHeight);

// The legend's texts, satellite I first: four for Jupiter, eight for Saturn.
std::vector<const char*> MoonLegendTexts(GiantPlanet planet);

// Satellites of the planet at the UT Julian day (the theories evaluated at TT = UT + Delta T), with
// their coordinates, numerals and colours, not yet placed: four for Jupiter, eight for Saturn.
std::vector<MoonMark> MoonMarks(GiantPlanet planet, double jd);

// The planet's disc as the picture draws it, in planet radii of the satellites' coordinates: its
// half axes along X (east-west) and Y (north-south). The picture draws north-south at twice the
// east-west scale and the disc round (no polar flattening drawn), so a disc of r pixels covers
// r / f radii across and r / 2f up and down.
struct DrawnDisc {
    double halfX, halfY;
};
DrawnDisc DrawnDiscOf(const MoonsLayout& layout);

// Whether the planet hides a satellite at X, Y, Z (planet radii; Z > 0 farther from the Earth than
// the planet's centre): only when it is behind the disc (Z > 0) and its place lies over the disc
// as drawn, on both axes ((X / halfX)^2 + (Y / halfY)^2 < 1). One in front of the disc (in transit)
// or beside it is drawn; so is one whose coordinates are not numbers.
bool SatelliteHiddenByDisc(double X, double Y, double Z, const DrawnDisc& disc);

// Places one satellite in the layout, with the mirror switches (0 or 1). With a switch at 0 a
// satellite west of the planet (X > 0) is drawn left and one north of it (Y > 0) below, as an
// inverting telescope shows them. A place whose circle would reach outside the inside of the field
// becomes an edge mark: the nearest point where the circle fits, with the direction it points; an
// edge mark that would lie on a caption (an axis label or the title) moves inward off it, the
// shortest way that keeps its place along the edge, kMarkCaptionGap pixels clear of it.
constexpr int kMarkCaptionGap = 2;
MoonMark PlaceMoon(const MoonsLayout& layout, MoonMark mark, int switchEW, int switchNS);
void PlaceMoons(const MoonsLayout& layout, std::vector<MoonMark>* marks, int switchEW, int switchNS);

// The boxes the planet's disc and Saturn's ring cover.
std::vector<TextBox> PlanetDiscBoxes(const MoonsLayout& layout);

// The numerals of the satellites that are drawn (not hidden), in the order of the marks: each just
// below its satellite's circle or edge mark (an edge mark on the right or bottom edge: inward of
// it), or, where that would cover a numeral placed before it, a circle, the planet's disc or ring
// or one of the texts already written (taken: the axis labels), at the first free place close
// around the circle (NumeralSpots), and only where all of those are taken at the nearest free
// place of PlaceLabel's wider search: the numerals of satellites closer than a numeral's width are
// staggered instead of written over each other, and each stays beside its own satellite. widthOf:
// a numeral's width in the picture's font; height: its line height. Every numeral stays inside
// the field.
struct MoonNumeral {
    int x, y;
    const char* text;
    PictureRgb colour;
};
std::vector<MoonNumeral> MoonNumerals(const MoonsLayout& layout, const std::vector<MoonMark>& marks,
                                      const std::function<int(const char*)>& widthOf, int height,
                                      const std::vector<TextBox>& taken);

// The top-left corners tried for a numeral of the given size beside a satellite's circle (its
// box, right and bottom exclusive), nearest first: below, above, right and left of it, then the
// four corners, and the same ring again 2, 4, ... pixels farther out, up to a numeral's height
// away. Beside the circle the numeral keeps the charts' gap between texts on one line.
std::vector<std::pair<int, int>> NumeralSpots(const TextBox& circle, int width, int height);

// The ring picture for the tilt B (degrees).
struct RingPicture {
    int x1, y1, x2, y2;   // the ring line
    int letterX, letterY; // the "B" marking its left end
    PictureRgb letterColour;
    std::string valueText; // "B = Tilt Angle of Saturn's Rings = +26.0 °"
};
RingPicture SaturnRingPicture(double B);

// The ring tilt B of the date at 0 h UT (degrees).
double SaturnRingTilt(const CalendarDate& date);

// Apparent rectangular coordinates of the satellites of the last moons picture (planet radii),
// satellite I first: four for Jupiter, eight for Saturn. Read them through LastMoonsPicture();
// KeepMoonsPicture changes them.
struct SatelliteCoordinates {
    double X, Y, Z;
};
constexpr int kSatelliteCount = 8;
struct MoonsPicture {
    SatelliteCoordinates Sat[kSatelliteCount] = {};
};

const MoonsPicture& LastMoonsPicture();

// The coordinates of the picture's satellites (the first kSatelliteCount); the others stay.
void KeepMoonsPicture(const std::vector<MoonMark>& marks);
