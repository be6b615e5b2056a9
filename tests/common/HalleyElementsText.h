#pragma once
// The orbital-elements file of 1P/Halley as Quarnis saves it from the stand-in's answer: JPL
// Small-Body Database elements at their epoch 1994 Feb 17.0 TT, shared by the Windows-side tests of
// saving the file and of drawing a comet's long orbit.
inline constexpr char kHalleyElementsText[] =
    "Orbital Elements\r\n"
    "Comet: 1P Halley\r\n"
    "Eccentricity (e) =  0.9671429\r\n"
    "Semi-major axis (a) (units au) =  17.8341443\r\n"
    "Inclination (i) (units deg.) =  162.2626906\r\n"
    "Long of ascending node (node) (units deg.) =  58.4200810\r\n"
    "Arg of perihelion (peri) (units deg.) =  111.3324851\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  38.38425\r\n"
    "Mean daily motion (n) (units deg./day) =  0.01308656\r\n"
    "Epoch (tx) (Julian Day) =  2449400.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2446467.3953\r\n"
    "Period =  75.32 years\r\n"
    "Last Observation Date Used =  1994-01-11\r\n";
