// The short forms that only measure a light time stay within 5e-5 AU of the full series (orders 0
// to 4, as the places add them) from 1700 to 2300: a light time right to 3e-7 day. They keep the
// largest of the published terms, so the full series are the reference.
#include "VSOP87.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Series = double (*)(double);

struct Coordinate {
    const char* name;
    Series orders[5];
    Series lightTime;
};

#define CAELVEX_LIGHT_TIME_COORD(P, C)                                                            \
    {#P "_" #C, {P##_##C##0, P##_##C##1, P##_##C##2, P##_##C##3, P##_##C##4}, P##_##C##LightTime}
#define CAELVEX_LIGHT_TIME_PLANET(P)                                                              \
    CAELVEX_LIGHT_TIME_COORD(P, X), CAELVEX_LIGHT_TIME_COORD(P, Y), CAELVEX_LIGHT_TIME_COORD(P, Z)

const Coordinate kCoordinates[] = {
    CAELVEX_LIGHT_TIME_PLANET(Mercury), CAELVEX_LIGHT_TIME_PLANET(Venus),  CAELVEX_LIGHT_TIME_PLANET(Earth),
    CAELVEX_LIGHT_TIME_PLANET(Mars),    CAELVEX_LIGHT_TIME_PLANET(Jupiter), CAELVEX_LIGHT_TIME_PLANET(Saturn),
    CAELVEX_LIGHT_TIME_PLANET(Uranus),  CAELVEX_LIGHT_TIME_PLANET(Neptune),
};

#undef CAELVEX_LIGHT_TIME_PLANET
#undef CAELVEX_LIGHT_TIME_COORD

double FullSum(const Coordinate& c, double t)
{
    return (((c.orders[0](t) + c.orders[1](t)) + c.orders[2](t)) + c.orders[3](t)) + c.orders[4](t);
}

} // namespace

TEST(LightTimeForms, WithinFiveHundredThousandthsOfAnAuOfTheFullSeriesFrom1700To2300)
{
    for (const Coordinate& c : kCoordinates) {
        double worst = 0.0;
        for (double t = -0.3; t <= 0.3; t += 0.00037) // every 135 days
            worst = std::fmax(worst, std::fabs(c.lightTime(t) - FullSum(c, t)));
        EXPECT_LT(worst, 5e-5) << c.name;
        EXPECT_GT(worst, 0.0) << c.name << ": the short form is not shorter";
    }
}
