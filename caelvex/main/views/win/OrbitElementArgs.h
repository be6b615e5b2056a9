#pragma once
// The thirteen orbit element arguments an orbit drawer takes after the orrery drawer arguments
// (OrbitDrawers.h): where the drawn body's screen point goes, the orbit's elements (AU and
// degrees) and the epoch they are of. Plain data: nothing to fail.

struct OrbitElementArgs {
    double* outX = nullptr;
    double* outY = nullptr;
    double* outZ = nullptr;
    double eccentricity = 0, semiMajorAxis = 1, ascendingNode = 0, inclination = 0;
    double meanLongitude = 0, perihelionLongitude = 0;
    double epochYear = 2000, epochMonth = 1, epochDay = 1;
    int showOrbit = 1;
};
