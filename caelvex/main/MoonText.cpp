/*
 * Formats numbers for the Moon's texts and computes the Moon's phase angle and illuminated
 * fraction at an instant. The functions keep no state of their own.
 */
#include "MoonText.h"

#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "AAMoonIlluminatedFraction.h"
#include "AANutation.h"
#include "AASun.h"
#include "FormatNumber.h"
#include "GetLunarRaDecByJulian.h"

std::string MoonFixed(double value, int decimals)
{
    char text[64];
    FormatNumber(value, FixedNotation, decimals, text);
    return text;
}

std::string MoonInt(int value)
{
    return std::to_string(value);
}

std::string MoonTwoDigits(int value)
{
    // Only a one-character text is padded: 7 becomes "07", while 12 and -5 stay as they are.
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

std::string MoonRun(int n, char c)
{
    // The test comes before the cast because a negative n would turn into a huge length.
    return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string();
}

MoonIllumination MoonIlluminationAt(double jd)
{
    double moonRa = 0, moonDec = 0;
    GetLunarRaDecByJulian(jd, moonRa, moonDec);
    // The Sun's place and the obliquity are taken in terrestrial time, while the Moon's position
    // is asked for with jd itself.
    const double tt = CAADynamicalTime::UTC2TT(jd);
    const double sunLongitude = CAASun::ApparentEclipticLongitude(tt, true);
    const double sunLatitude = CAASun::ApparentEclipticLatitude(tt, true);
    const double epsilon = CAANutation::TrueObliquityOfEcliptic(tt);
    // The elongation is taken between two equatorial positions, so the Sun's ecliptic place is
    // converted first.
    const CAA2DCoordinate sun = CAACoordinateTransformation::Ecliptic2Equatorial(sunLongitude, sunLatitude, epsilon);
    const double elongation = CAAMoonIlluminatedFraction::GeocentricElongation(moonRa, moonDec, sun.X, sun.Y);
    MoonIllumination result;
    // The last two arguments are the same for every jd, so the phase angle varies only with the
    // elongation.
    result.phaseAngle = CAAMoonIlluminatedFraction::PhaseAngle(elongation, 368410, 149971520);
    result.fraction = CAAMoonIlluminatedFraction::IlluminatedFraction(result.phaseAngle);
    return result;
}
