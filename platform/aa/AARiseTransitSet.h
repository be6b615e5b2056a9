// Rising, transit and setting of a body from its places on three consecutive days
// (textbook chapter 15).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 15.
// Failure: an event that does not happen in the day has its validity flag false and its value 0.
#pragma once

class CAARiseTransitSet
{
public:
    // JD: 0 h UT of the day. Alpha1..3 (hours) and Delta1..3 (degrees): the body's apparent
    // places at 0 h UT of the day before, the day and the day after. Longitude in degrees,
    // positive west; Latitude in degrees, positive north; h0 the standard altitude in degrees
    // (-0.8333 Sun, -0.5667 stars and planets, 0.125 Moon).
    // Rise, Transit and Set come back in hours of UT from 0 h of the day, reduced into [0, 24):
    // an event tied to the day's transit can belong to the day before or after. An event that
    // does not occur (the body stays above or below h0 all day) has its flag false and the
    // value 0, never a made-up time; the transit always occurs.
    static void Calculate(double JD, double Alpha1, double Delta1, double Alpha2, double Delta2,
                          double Alpha3, double Delta3, double Longitude, double Latitude,
                          double h0, double& Rise, double& Transit, double& Set,
                          bool& bRiseValid, bool& bTransitValid, bool& bSetValid);
};
