// Solar position: the Sun's geocentric and topocentric place, equation of time, incidence on a
// tilted surface and the times of sunrise, transit and sunset, after the Solar Position Algorithm
// of Reda and Andreas (NREL technical report TP-560-34302, revised January 2008), about
// +-0.0003 degrees in zenith and azimuth for -2000..6000.
//
// Fill the inputs of an spa_data record, call spa_calculate. It returns SPA_OK (0) when every input
// lies in its accepted range and the outputs were computed; otherwise the code of the first input
// out of range, and then NO output field is written: a caller that zero-initialises the record
// (spa_data s = {};) can tell an uncomputed result by its unchanged fields, and must not show them.
#pragma once

// Which outputs spa_calculate computes (the `function` field). Zenith, azimuth, the geocentric and
// topocentric place and the equation of time are computed for every code.
enum {
    SPA_ZENITH_AZIMUTH = 0,             // zenith and azimuth only
    SPA_ZENITH_AZIMUTH_INCIDENCE = 1,   // plus the incidence angle on the surface
    SPA_ZENITH_AZIMUTH_RISE_SET = 2,    // plus sunrise, transit and sunset
    SPA_ALL = 3                         // everything
};

// Result codes of spa_calculate: 0, or the number of the first input out of range (published
// ranges 1-17 first, then the physical ranges 18-20).
enum {
    SPA_OK = 0,
    SPA_INVALID_YEAR = 1,           // -2000 <= year <= 6000
    SPA_INVALID_MONTH = 2,          // 1 <= month <= 12
    SPA_INVALID_DAY = 3,            // 1 <= day <= 31 (a day past the month's end runs into the next month)
    SPA_INVALID_HOUR = 4,           // 0 <= hour <= 24
    SPA_INVALID_MINUTE = 5,         // 0 <= minute <= 59, and 0 when hour is 24
    SPA_INVALID_SECOND = 6,         // 0 <= second < 60, and 0 when hour is 24
    SPA_INVALID_DELTA_T = 7,        // |delta_t| <= 8000 s
    SPA_INVALID_TIMEZONE = 8,       // |timezone| <= 18 h
    SPA_INVALID_LONGITUDE = 9,      // |longitude| <= 180 deg
    SPA_INVALID_LATITUDE = 10,      // |latitude| <= 90 deg
    SPA_INVALID_ELEVATION = 11,     // -6500000 m <= elevation, finite
    SPA_INVALID_PRESSURE = 12,      // 0 <= pressure <= 5000 mbar
    SPA_INVALID_TEMPERATURE = 13,   // -273 < temperature <= 6000 deg C
    SPA_INVALID_SLOPE = 14,         // |slope| <= 360 deg (checked for functions 1 and 3)
    SPA_INVALID_AZM_ROTATION = 15,  // |azm_rotation| <= 360 deg (checked for functions 1 and 3)
    SPA_INVALID_ATMOS_REFRACT = 16, // |atmos_refract| <= 5 deg
    SPA_INVALID_DELTA_UT1 = 17,     // -1 < delta_ut1 < 1 s
    // Physical ranges, checked after the published ones above: inside those, values can still
    // drive the refraction and parallax formulas to impossible angles.
    SPA_UNPHYSICAL_TEMPERATURE = 18, // -100 <= temperature <= 100 deg C (273 + temperature is the
                                     // air's absolute temperature in the refraction formula)
    SPA_UNPHYSICAL_REFRACTION = 19,  // 0 <= atmos_refract <= 2 deg (beyond 4.84 the refraction
                                     // formula reaches its pole at -5.11 deg)
    SPA_UNPHYSICAL_ELEVATION = 20,   // elevation <= 100000 m (an observer within the atmosphere)
    SPA_NO_RECORD = -1              // spa_calculate was given no record
};

// Value of sunrise, sunset and their hour angles on a day the Sun's centre does not cross the
// rising altitude (polar day or night).
const double SPA_NO_EVENT = -99999.0;

struct spa_data {
    // ---- Inputs ----
    int year;             // calendar year (Gregorian from 15 October 1582, Julian before)
    int month;            // 1..12
    int day;              // 1..31
    int hour;             // local standard time, 0..24; 24 only as 24:00:00, which is accepted and
                          // computed as the next day's 0 h (across month and year ends)
    int minute;           // 0..59
    double second;        // 0 <= second < 60; 60 (a leap second or a split that rounded up) is
                          // rejected with SPA_INVALID_SECOND, not carried into the minute
    double delta_ut1;     // UT1 - UTC, seconds
    double delta_t;       // TT - UT1, seconds
    double timezone;      // hours, positive east of Greenwich
    double longitude;     // observer, degrees, negative west
    double latitude;      // observer, degrees, negative south
    double elevation;     // observer, metres
    double pressure;      // annual mean local pressure, millibars
    double temperature;   // annual mean local temperature, deg C
    double slope;         // surface slope from the horizontal, degrees
    double azm_rotation;  // surface azimuth rotation from south, negative toward east, degrees
    double atmos_refract; // refraction at sunrise and sunset, degrees (0.5667 typical)
    int function;         // SPA_ZENITH_AZIMUTH .. SPA_ALL

    // ---- Intermediate results ----
    double jc;            // Julian century (UT)
    double jde;           // Julian ephemeris day (TT)
    double jce;           // Julian ephemeris century
    double jme;           // Julian ephemeris millennium
    double l;             // Earth heliocentric longitude, degrees [0, 360)
    double b;             // Earth heliocentric latitude, degrees
    double theta;         // geocentric longitude, degrees [0, 360)
    double beta;          // geocentric latitude, degrees
    double x0;            // mean elongation of the Moon from the Sun, degrees
    double x1;            // mean anomaly of the Sun, degrees
    double x2;            // mean anomaly of the Moon, degrees
    double x3;            // Moon's argument of latitude, degrees
    double x4;            // longitude of the Moon's ascending node, degrees
    double del_psi;       // nutation in longitude, degrees
    double del_epsilon;   // nutation in obliquity, degrees
    double epsilon0;      // mean obliquity, arcseconds
    double epsilon;       // true obliquity, degrees
    double del_tau;       // aberration correction, degrees
    double lambda;        // apparent Sun longitude, degrees (not reduced)
    double nu0;           // Greenwich mean sidereal time, degrees [0, 360)
    double xi;            // equatorial horizontal parallax of the Sun, degrees
    double del_alpha;     // parallax in right ascension, degrees
    double alpha_prime;   // topocentric right ascension, degrees (not reduced)
    double delta_prime;   // topocentric declination, degrees
    double h_prime;       // topocentric local hour angle, degrees (not reduced)
    double e0;            // topocentric elevation without refraction, degrees
    double del_e;         // refraction correction, degrees
    double azimuth_astro; // topocentric azimuth westward from south, degrees [0, 360)
    double m;             // Sun's mean longitude, degrees [0, 360)

    // ---- Results ----
    double jd;            // Julian day (UT): local time minus the zone, plus delta_ut1
    double r;             // Earth-Sun distance, AU
    double nu;            // Greenwich apparent sidereal time, degrees (not reduced after nutation)
    double alpha;         // geocentric apparent right ascension, degrees [0, 360)
    double delta;         // geocentric apparent declination, degrees
    double h;             // observer local hour angle (geocentric), degrees [0, 360)
    double e;             // topocentric elevation angle with refraction, degrees
    double zenith;        // topocentric zenith angle, degrees
    double azimuth;       // topocentric azimuth eastward from north, degrees [0, 360)
    double incidence;     // incidence angle on the surface, degrees (functions 1 and 3)
    double eot;           // equation of time, minutes
    double srha;          // sunrise hour angle, degrees (functions 2 and 3)
    double ssha;          // sunset hour angle, degrees
    double sta;           // Sun altitude at transit, degrees
    double suntransit;    // local sun transit time, fractional hours [0, 24)
    double sunrise;       // local sunrise time, fractional hours [0, 24)
    double sunset;        // local sunset time, fractional hours [0, 24)
};

// Computes the outputs of `spa` selected by its `function`; see the result codes above.
int spa_calculate(spa_data* spa);
