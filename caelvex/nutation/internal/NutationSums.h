#pragma once

// The two sums of the 63-term series at one Julian day (used as given), in units of 0.0001":
// the nutation in longitude (the sine terms) and in obliquity (the cosine terms). One pass over
// the terms; each term's sine and cosine come from those of the five fundamental arguments by the
// addition theorem (MultipleAngles.h). The last few instants' sums are
// kept per thread: the places that need both (the Sun's longitude and the obliquity it is turned
// with, the Moon's likewise) ask for the same instant one after the other.
// A NaN or infinite JD gives NaN sums.
struct NutationSums {
    double longitude;  // delta psi, 0.0001"
    double obliquity;  // delta epsilon, 0.0001"
};

NutationSums NutationSumsAt(double JD);
