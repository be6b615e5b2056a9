// Coefficient rows of the planetary perturbation series, one array per (planet, perturber) group
// in the order of evaluation. The rows are generated into APC_PlanetTables.cpp.
// Source: the coefficients of Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed.
// (Springer, 2000), ch. 6 (Planetary Orbits).
#pragma once

namespace apc {

// One row: multiples k of the planet's anomaly and j of the perturber's, time power n, and the
// coefficients of cosine and sine in longitude (lc, ls), radius (rc, rs) and latitude (bc, bs).
// A row with n > 0 multiplies the previous row's cosine and sine by T once more.
struct PertRow {
    int k, j, n;
    double lc, ls, rc, rs, bc, bs;
};

struct PertRows {
    const PertRow* rows;
    int count;
};

extern const PertRows Mercury_Venus, Mercury_Earth, Mercury_Jupiter, Mercury_Saturn;
extern const PertRows Venus_Mercury, Venus_Earth, Venus_Mars, Venus_Jupiter, Venus_Saturn;
extern const PertRows Mars_Venus, Mars_Earth, Mars_Jupiter, Mars_Saturn;
extern const PertRows Jupiter_Saturn, Jupiter_Uranus;
extern const PertRows Saturn_Jupiter, Saturn_Uranus, Saturn_Neptune;
extern const PertRows Uranus_Jupiter, Uranus_Saturn, Uranus_Neptune, Uranus_SaturnPhase2M5;
extern const PertRows Neptune_Jupiter, Neptune_Saturn, Neptune_Uranus;
extern const PertRows Pluto_Jupiter, Pluto_Saturn;

}  // namespace apc
