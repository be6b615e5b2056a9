// Pi, defined once for every library, program and test of the tree, as the nearest double.
//
// A few published algorithms and the program's own charts were computed with pi cut to fewer
// digits, and their results are checked to the last digit: those cut values are named here too,
// once each, and every place that uses one says why. New code uses kPi.
#pragma once

constexpr double kPi = 3.14159265358979323846;

// Pi to 5 decimals (3.14159), as the Moon's libration angle, the orrery's axis length and the
// ring tilt of Saturn's moons were computed with.
constexpr double kPiTo5Decimals = 3.14159;

// Pi to 7 decimals (3.1415926), as the star charts were laid out and the minor planet's RA/Dec
// and the lunar calendar's phases were converted with.
constexpr double kPiTo7Decimals = 3.1415926;

// Pi to 8 decimals (3.14159265), as the Sun and Moon data pages and the Moon's phase table were
// computed with.
constexpr double kPiTo8Decimals = 3.14159265;

// Pi to 10 decimals (3.1415926536), as the orbit programs' element conversion was written with.
constexpr double kPiTo10Decimals = 3.1415926536;

// Radians per degree to 10 decimals (0.0174532925), as the orbit programs and the minor planet's
// integration convert their angles.
constexpr double kRadiansPerDegreeTo10Decimals = 0.0174532925;
