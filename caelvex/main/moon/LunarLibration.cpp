#include "LunarLibration.h"

#include <cmath>
#include <cstdlib>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AAPhysicalMoon.h"
#include "MoonText.h"
#include "MathConstants.h"

LunarLibration ComputeLunarLibration(const CalendarDate& date)
{
    // 0 h UT of the date, at which the theories are evaluated in dynamical time.
    const double jd = CAADynamicalTime::UTC2TT(CAADate::DateToJD(date.year, date.month, date.day, true));
    LunarLibration result;
    result.lambda = CAAMoon::EclipticLongitude(jd);
    result.beta = CAAMoon::EclipticLatitude(jd);
    const CAAPhysicalMoonDetails details = CAAPhysicalMoon::CalculateGeocentric(jd);
    result.l = details.ldash + details.ldash2;
    result.b = details.bdash + details.bdash2;
    // The position angle as the arcsine gives it (-90 to 90), rounded to 2 decimals through its
    // text, then taken into 0 to 360.
    double P = details.P > 180 ? details.P - 360 : details.P;
    P = std::atof(MoonFixed(P, 2).c_str());
    if (P < 0)
        P += 360;
    result.P = P;
    return result;
}

double LibrationDotAngle(double l, double b, double P)
{
    double a = 0;
    if (l != 0) {
        // Pi to 5 decimals, as the dot has always been placed.
        a = std::atan(std::fabs(b) / std::fabs(l)) * 180 / kPiTo5Decimals;
        if (l < 0 && b >= 0)
            a = 180 - a;
        else if (l < 0 && b < 0)
            a = a + 180;
        else if (l > 0 && b < 0)
            a = -a;
    }
    if (P >= 0 && P <= 45)
        a += P;
    else if (P >= 315 && P < 360)
        a -= 360 - P;
    return a;
}

LibrationDot LibrationDotPosition(double l, double b, double P)
{
    const double theta = 3.1415 * LibrationDotAngle(l, b, P) / 180;
    return {static_cast<int>(144 + 115 * std::cos(theta)), static_cast<int>(166 - 115 * std::sin(theta))};
}
