// Layout of the moons and rings pictures.
#include "PlanetMoons.h"

#include <cmath>
#include <cstdio>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAGalileanMoons.h"
#include "AASaturnMoons.h"
#include "AASaturnRings.h"
#include "MathConstants.h"

namespace {

const char* const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
constexpr PictureRgb kGrey{210, 210, 210};
constexpr PictureRgb kGreyLabel{180, 180, 180};
constexpr int kCentreX = 410;
constexpr int kCentreY = 140;

} // namespace

MoonMark PlaceMoon(GiantPlanet planet, double X, double Y, double Z, int switchEW, int switchNS)
{
    const double f = planet == GiantJupiter ? 10.0 : 8.0;
    const int bandLeft = planet == GiantJupiter ? 396 : 398;
    const int bandRight = planet == GiantJupiter ? 424 : 422;
    MoonMark mark{};
    const double x = switchEW == 0 ? kCentreX - f * X : kCentreX + f * X;
    const double y = switchNS == 0 ? kCentreY + 2.0 * f * Y : kCentreY - 2.0 * f * Y;
    // Far-away values (a satellite cannot be there) are kept inside what a pixel can hold.
    mark.x = static_cast<int>(std::fmax(-30000.0, std::fmin(30000.0, x)));
    mark.y = static_cast<int>(std::fmax(-30000.0, std::fmin(30000.0, y)));
    mark.hidden = mark.x > bandLeft && mark.x < bandRight && Z > 0.0;
    mark.X = X;
    mark.Y = Y;
    mark.Z = Z;
    mark.fill = kGrey;
    mark.label = kGreyLabel;
    return mark;
}

std::vector<MoonMark> MoonMarks(GiantPlanet planet, double jd, int switchEW, int switchNS)
{
    std::vector<MoonMark> marks;
    // The instant is UT; the theories take dynamical time.
    const double jde = CAADynamicalTime::UTC2TT(jd);
    if (planet == GiantJupiter) {
        const CAAGalileanMoonsDetails moons = CAAGalileanMoons::Calculate(jde, true);
        const PictureRgb colours[4] = {{209, 156, 70}, {123, 186, 209}, kGrey, kGrey};
        const PictureRgb labels[4] = {{209, 156, 70}, {123, 186, 209}, kGreyLabel, kGreyLabel};
        for (int i = 0; i < 4; ++i) {
            const CAA3DCoordinate& c = moons[i].ApparentRectangularCoordinates;
            MoonMark mark = PlaceMoon(planet, c.X, c.Y, c.Z, switchEW, switchNS);
            mark.numeral = kNumerals[i];
            mark.fill = colours[i];
            mark.label = labels[i];
            marks.push_back(mark);
        }
    } else {
        const CAASaturnMoonsDetails moons = CAASaturnMoons::Calculate(jde, true);
        for (int i = 0; i < 8; ++i) {
            const CAA3DCoordinate& c = moons[i].ApparentRectangularCoordinates;
            MoonMark mark = PlaceMoon(planet, c.X, c.Y, c.Z, switchEW, switchNS);
            mark.numeral = kNumerals[i];
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<PictureText> MoonLegend(GiantPlanet planet)
{
    if (planet == GiantJupiter)
        return {{60, 20, "I = Io"}, {110, 20, "II = Europa"}, {197, 20, "III = Ganymede"}, {310, 20, "IV = Callisto"}};
    return {{60, 20, "I = Mimas"}, {138, 20, "II = Enceladus"}, {240, 20, "III = Tethys"},
            {320, 20, "IV = Dione"}, {400, 20, "V = Rhea"},      {480, 20, "VI = Titan"},
            {560, 20, "VII = Hyperion"}, {663, 20, "VIII = Iapetus"}};
}

std::vector<PictureText> MoonAxisLabels(GiantPlanet planet, int switchEW, int switchNS)
{
    const char* name = planet == GiantJupiter ? "Jupiter" : "Saturn";
    // The labels follow the drawing (PlaceMoon), the same for both planets: with a switch at 0 a
    // satellite west of the planet (X > 0) is drawn left and one north of it (Y > 0) below, so the
    // picture shows the sky as an inverting telescope does; a switch turns its axis round. The
    // planet's name is the picture's title and stays at the top left whichever way it is turned.
    const bool northUp = switchNS != 0;
    const bool eastLeft = switchEW != 0;
    std::vector<PictureText> labels;
    labels.push_back({393, 50, northUp ? "North" : "South"});
    labels.push_back({393, 220, northUp ? "South" : "North"});
    labels.push_back({90, 127, eastLeft ? "East" : "West"});
    labels.push_back({700, 127, eastLeft ? "West" : "East"});
    labels.push_back({52, 50, name});
    return labels;
}

std::vector<TextBox> PlanetDiscBoxes(GiantPlanet planet)
{
    if (planet == GiantJupiter)
        return {TextBox{396, 126, 424, 154}};
    return {TextBox{398, 128, 422, 152}, TextBox{386, 134, 434, 146}};
}

std::vector<MoonNumeral> MoonNumerals(GiantPlanet planet, const std::vector<MoonMark>& marks,
                                      const std::function<int(const char*)>& widthOf, int height,
                                      const std::vector<TextBox>& taken)
{
    // Inside the white frame of the black field.
    ChartLabels labels = StartChartLabels(RectangleArea(TextBox{46, 44, 777, 249}));
    for (const TextBox& box : taken)
        ReserveLabel(&labels, box);
    for (const TextBox& box : PlanetDiscBoxes(planet))
        ReserveLabel(&labels, box);
    for (const MoonMark& mark : marks)
        if (!mark.hidden)
            ReserveLabel(&labels, TextBox{mark.x - 3, mark.y - 3, mark.x + 4, mark.y + 4});
    std::vector<MoonNumeral> numerals;
    for (const MoonMark& mark : marks) {
        if (mark.hidden)
            continue;
        const LabelPlace place = PlaceLabel(&labels, mark.x - 2, mark.y + 5, widthOf(mark.numeral), height, true);
        if (place.placed)
            numerals.push_back({place.x, place.y, mark.numeral, mark.label});
    }
    return numerals;
}

RingPicture SaturnRingPicture(double B)
{
    RingPicture picture{};
    // Pi to 5 decimals, as the ring picture has always been drawn.
    const double a = kPiTo5Decimals * B / 180.0;
    const double dx = 50.0 * std::cos(a);
    const double dy = 50.0 * std::sin(a);
    picture.x1 = static_cast<int>(270.0 - dx);
    picture.y1 = static_cast<int>(140.0 + dy);
    picture.x2 = static_cast<int>(270.0 + dx);
    picture.y2 = static_cast<int>(140.0 - dy);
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
    char value[48];
    std::snprintf(value, sizeof value, "%.1f", B);
    picture.valueText = std::string("B = Tilt Angle of Saturn's Rings = ") + (B > 0.0 ? "+" : "") + value + " \xB0";
    return picture;
}

double SaturnRingTilt(int year, int month, int day)
{
    return CAASaturnRings::Calculate(CAADynamicalTime::UTC2TT(CAADate::DateToJD(year, month, day, true)), true).B;
}

namespace {
MoonsPicture lastPicture;
}

const MoonsPicture& LastMoonsPicture()
{
    return lastPicture;
}

void KeepMoonsPicture(const std::vector<MoonMark>& marks)
{
    for (std::size_t i = 0; i < marks.size() && i < kSatelliteCount; ++i)
        lastPicture.Sat[i] = SatelliteCoordinates{marks[i].X, marks[i].Y, marks[i].Z};
}
