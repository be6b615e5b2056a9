// Solar Position Algorithm (Reda and Andreas, NREL/TP-560-34302, revised 2008).
// Angles are in degrees unless a name says radians; every step is in double precision.

#include "spa.h"

#include <cmath>

#include "spa_tables.h"
#include "MathConstants.h"

namespace {

const double SUN_RADIUS = 0.26667;          // apparent radius of the Sun, degrees
const double EARTH_AXIS_RATIO = 0.99664719; // polar / equatorial radius
const double EARTH_RADIUS_M = 6378140.0;    // equatorial radius, metres
const double J2000 = 2451545.0;

double rad(double degrees) { return degrees * (kPi / 180.0); }
double deg(double radians) { return radians * (180.0 / kPi); }

// x reduced to [0, 360). A tiny negative x would round to exactly 360; that is 0 as well.
double limit_degrees(double x)
{
    double limited = x - 360.0 * std::floor(x / 360.0);
    return limited >= 360.0 ? 0.0 : limited;
}

// x reduced to [-180, 180].
double limit_degrees_180(double x)
{
    double limited = limit_degrees(x);
    return limited > 180.0 ? limited - 360.0 : limited;
}

// Fraction of x in [0, 1).
double limit_zero_to_one(double x)
{
    double limited = x - std::floor(x);
    return limited >= 1.0 ? 0.0 : limited;
}

// asin and acos of arguments that rounding may push a hair past +-1.
double asin_deg(double x) { return deg(std::asin(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x))); }
double acos_deg(double x) { return deg(std::acos(x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x))); }

double polynomial(const double* coefficients, int count, double x)
{
    double sum = 0.0;
    for (int i = count - 1; i >= 0; --i) sum = sum * x + coefficients[i];
    return sum;
}

// ---- Input validation ----

// Written as "not inside" so that a NaN is out of range as well.
bool inside(double x, double low, double high) { return x >= low && x <= high; }

int validate_inputs(const spa_data& s)
{
    if (s.year < -2000 || s.year > 6000) return SPA_INVALID_YEAR;
    if (s.month < 1 || s.month > 12) return SPA_INVALID_MONTH;
    if (s.day < 1 || s.day > 31) return SPA_INVALID_DAY;
    if (s.hour < 0 || s.hour > 24) return SPA_INVALID_HOUR;
    if (s.minute < 0 || s.minute > 59 || (s.hour == 24 && s.minute > 0)) return SPA_INVALID_MINUTE;
    // A second of 60 (a leap second, or a date split that rounded up) is rejected, not carried
    // into the minute: the caller's split is what has to carry it.
    if (!(s.second >= 0.0 && s.second < 60.0) || (s.hour == 24 && s.second > 0.0))
        return SPA_INVALID_SECOND;
    if (!inside(s.delta_t, -8000.0, 8000.0)) return SPA_INVALID_DELTA_T;
    if (!inside(s.timezone, -18.0, 18.0)) return SPA_INVALID_TIMEZONE;
    if (!inside(s.longitude, -180.0, 180.0)) return SPA_INVALID_LONGITUDE;
    if (!inside(s.latitude, -90.0, 90.0)) return SPA_INVALID_LATITUDE;
    if (!(s.elevation >= -6500000.0 && std::isfinite(s.elevation))) return SPA_INVALID_ELEVATION;
    if (!inside(s.pressure, 0.0, 5000.0)) return SPA_INVALID_PRESSURE;
    if (!(s.temperature > -273.0 && s.temperature <= 6000.0)) return SPA_INVALID_TEMPERATURE;
    bool surface = s.function == SPA_ZENITH_AZIMUTH_INCIDENCE || s.function == SPA_ALL;
    if (surface && !inside(s.slope, -360.0, 360.0)) return SPA_INVALID_SLOPE;
    if (surface && !inside(s.azm_rotation, -360.0, 360.0)) return SPA_INVALID_AZM_ROTATION;
    if (!inside(s.atmos_refract, -5.0, 5.0)) return SPA_INVALID_ATMOS_REFRACT;
    if (!(s.delta_ut1 > -1.0 && s.delta_ut1 < 1.0)) return SPA_INVALID_DELTA_UT1;
    if (!inside(s.temperature, -100.0, 100.0)) return SPA_UNPHYSICAL_TEMPERATURE;
    if (!inside(s.atmos_refract, 0.0, 2.0)) return SPA_UNPHYSICAL_REFRACTION;
    if (!(s.elevation <= 100000.0)) return SPA_UNPHYSICAL_ELEVATION;
    return SPA_OK;
}

// ---- Time ----

// Whether a calendar date is in the Gregorian calendar (from 15 October 1582) or the Julian one.
// The choice is made on the date as written, before the time zone moves the instant, so every
// hour of 4 October 1582 stays Julian (its 24 h is 15 October's 0 h) and 15 October stays
// Gregorian in any zone. (Testing the Julian-reckoned day number against 2299160 instead would
// move the afternoon of 4 October back ten days.)
bool is_gregorian_date(int year, int month, int day)
{
    if (year != 1582) return year > 1582;
    return month > 10 || (month == 10 && day >= 15);
}

// Julian day of a date with a day fraction. A day fraction below 1 or past the month's end runs
// into the neighbouring month, so 24 h of the 31st is the next month's 0 h and 29 February of a
// common year is 1 March.
double julian_day(int year, int month, double day_fraction, bool gregorian)
{
    double y = year;
    double m = month;
    if (month < 3) {
        y -= 1.0;
        m += 12.0;
    }
    double jd = std::trunc(365.25 * (y + 4716.0)) + std::trunc(30.6001 * (m + 1.0)) + day_fraction - 1524.5;
    if (gregorian) {
        double a = std::trunc(y / 100.0);
        jd += 2.0 - a + std::trunc(a / 4.0);
    }
    return jd;
}

// Julian day (UT) of the record's local clock reading.
double record_julian_day(const spa_data& s)
{
    double minutes = s.minute + (s.second + s.delta_ut1) / 60.0;
    double hours = s.hour - s.timezone + minutes / 60.0;
    return julian_day(s.year, s.month, s.day + hours / 24.0, is_gregorian_date(s.year, s.month, s.day));
}

void set_time_scales(spa_data& s)
{
    s.jc = (s.jd - J2000) / 36525.0;
    s.jde = s.jd + s.delta_t / 86400.0;
    s.jce = (s.jde - J2000) / 36525.0;
    s.jme = s.jce / 10.0;
}

// ---- Earth heliocentric place ----

double series_sum(const spa_term_series& series, double jme)
{
    double sum = 0.0;
    for (int i = 0; i < series.count; ++i) {
        const spa_periodic_term& t = series.terms[i];
        sum += t.a * std::cos(t.b + t.c * jme);
    }
    return sum;
}

// (X0 + X1*JME + X2*JME^2 + ...) / 1e8 for the series of one quantity.
double earth_value(const spa_term_series* series, int count, double jme)
{
    double sums[SPA_EARTH_L_COUNT];
    for (int i = 0; i < count; ++i) sums[i] = series_sum(series[i], jme);
    return polynomial(sums, count, jme) / 1e8;
}

// ---- Nutation and obliquity ----

void set_nutation(spa_data& s)
{
    double t = s.jce;
    s.x0 = 297.85036 + 445267.111480 * t - 0.0019142 * t * t + t * t * t / 189474.0;
    s.x1 = 357.52772 + 35999.050340 * t - 0.0001603 * t * t - t * t * t / 300000.0;
    s.x2 = 134.96298 + 477198.867398 * t + 0.0086972 * t * t + t * t * t / 56250.0;
    s.x3 = 93.27191 + 483202.017538 * t - 0.0036825 * t * t + t * t * t / 327270.0;
    s.x4 = 125.04452 - 1934.136261 * t + 0.0020708 * t * t + t * t * t / 450000.0;
    const double x[5] = {s.x0, s.x1, s.x2, s.x3, s.x4};

    double sum_psi = 0.0;
    double sum_epsilon = 0.0;
    for (int i = 0; i < SPA_NUTATION_TERM_COUNT; ++i) {
        const spa_nutation_term& term = spa_nutation_terms[i];
        double argument = 0.0;
        for (int k = 0; k < 5; ++k) argument += term.y[k] * x[k];
        argument = rad(argument);
        sum_psi += (term.a + term.b * t) * std::sin(argument);
        sum_epsilon += (term.c + term.d * t) * std::cos(argument);
    }
    // Coefficients are in 0.0001 arcsec: 3600 * 10000 of them make a degree.
    s.del_psi = sum_psi / 36000000.0;
    s.del_epsilon = sum_epsilon / 36000000.0;
}

// Mean obliquity of the ecliptic in arcseconds, U = JME / 10.
double mean_obliquity(double jme)
{
    static const double coefficients[] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                                          -39.05,    7.12,     27.87, 5.79,    2.45};
    return polynomial(coefficients, 11, jme / 10.0);
}

// ---- Geocentric place and sidereal time (depend on the instant only) ----

void set_geocentric(spa_data& s)
{
    set_time_scales(s);

    s.l = limit_degrees(deg(earth_value(spa_earth_l, SPA_EARTH_L_COUNT, s.jme)));
    s.b = deg(earth_value(spa_earth_b, SPA_EARTH_B_COUNT, s.jme));
    s.r = earth_value(spa_earth_r, SPA_EARTH_R_COUNT, s.jme);
    s.theta = limit_degrees(s.l + 180.0);
    s.beta = -s.b;

    set_nutation(s);
    s.epsilon0 = mean_obliquity(s.jme);
    s.epsilon = s.epsilon0 / 3600.0 + s.del_epsilon;
    s.del_tau = -20.4898 / (3600.0 * s.r);
    s.lambda = s.theta + s.del_psi + s.del_tau;

    // Sidereal time runs on UT (jd, jc), not on the ephemeris time.
    s.nu0 = limit_degrees(280.46061837 + 360.98564736629 * (s.jd - J2000) + 0.000387933 * s.jc * s.jc -
                          s.jc * s.jc * s.jc / 38710000.0);
    s.nu = s.nu0 + s.del_psi * std::cos(rad(s.epsilon));

    double lambda_rad = rad(s.lambda);
    double epsilon_rad = rad(s.epsilon);
    double beta_rad = rad(s.beta);
    s.alpha = limit_degrees(deg(std::atan2(std::sin(lambda_rad) * std::cos(epsilon_rad) -
                                               std::tan(beta_rad) * std::sin(epsilon_rad),
                                           std::cos(lambda_rad))));
    s.delta = asin_deg(std::sin(beta_rad) * std::cos(epsilon_rad) +
                       std::cos(beta_rad) * std::sin(epsilon_rad) * std::sin(lambda_rad));
}

// ---- Observer ----

void set_topocentric(spa_data& s)
{
    s.h = limit_degrees(s.nu + s.longitude - s.alpha);

    double latitude_rad = rad(s.latitude);
    double h_rad = rad(s.h);
    double delta_rad = rad(s.delta);
    s.xi = 8.794 / (3600.0 * s.r);
    double xi_rad = rad(s.xi);
    double u = std::atan(EARTH_AXIS_RATIO * std::tan(latitude_rad));
    double x = std::cos(u) + s.elevation / EARTH_RADIUS_M * std::cos(latitude_rad);
    double y = EARTH_AXIS_RATIO * std::sin(u) + s.elevation / EARTH_RADIUS_M * std::sin(latitude_rad);

    double denominator = std::cos(delta_rad) - x * std::sin(xi_rad) * std::cos(h_rad);
    double del_alpha_rad = std::atan2(-x * std::sin(xi_rad) * std::sin(h_rad), denominator);
    s.del_alpha = deg(del_alpha_rad);
    s.alpha_prime = s.alpha + s.del_alpha;
    s.delta_prime = deg(std::atan2((std::sin(delta_rad) - y * std::sin(xi_rad)) * std::cos(del_alpha_rad),
                                   denominator));
    s.h_prime = s.h - s.del_alpha;
}

// Refraction by the standard atmosphere scaled to the site, applied only while the Sun's upper
// limb is not below the apparent horizon (the formula is meaningless further down).
double refraction_correction(double e0, double pressure, double temperature, double atmos_refract)
{
    if (e0 < -(SUN_RADIUS + atmos_refract)) return 0.0;
    return (pressure / 1010.0) * (283.0 / (273.0 + temperature)) * 1.02 /
           (60.0 * std::tan(rad(e0 + 10.3 / (e0 + 5.11))));
}

void set_horizontal(spa_data& s)
{
    double latitude_rad = rad(s.latitude);
    double delta_prime_rad = rad(s.delta_prime);
    double h_prime_rad = rad(s.h_prime);

    s.e0 = asin_deg(std::sin(latitude_rad) * std::sin(delta_prime_rad) +
                    std::cos(latitude_rad) * std::cos(delta_prime_rad) * std::cos(h_prime_rad));
    s.del_e = refraction_correction(s.e0, s.pressure, s.temperature, s.atmos_refract);
    s.e = s.e0 + s.del_e;
    s.zenith = 90.0 - s.e;

    s.azimuth_astro = limit_degrees(deg(std::atan2(
        std::sin(h_prime_rad),
        std::cos(h_prime_rad) * std::sin(latitude_rad) - std::tan(delta_prime_rad) * std::cos(latitude_rad))));
    s.azimuth = limit_degrees(s.azimuth_astro + 180.0);
}

void set_incidence(spa_data& s)
{
    double zenith_rad = rad(s.zenith);
    double slope_rad = rad(s.slope);
    s.incidence = acos_deg(std::cos(zenith_rad) * std::cos(slope_rad) +
                           std::sin(slope_rad) * std::sin(zenith_rad) * std::cos(rad(s.azimuth_astro - s.azm_rotation)));
}

// Equation of time in minutes, brought into (-20, 20].
void set_equation_of_time(spa_data& s)
{
    static const double coefficients[] = {280.4664567, 360007.6982779, 0.03032028, 1.0 / 49931.0,
                                          -1.0 / 15300.0, -1.0 / 2000000.0};
    s.m = limit_degrees(polynomial(coefficients, 6, s.jme));
    double minutes = 4.0 * (s.m - 0.0057183 - s.alpha + s.del_psi * std::cos(rad(s.epsilon)));
    if (minutes > 20.0)
        minutes -= 1440.0;
    else if (minutes < -20.0)
        minutes += 1440.0;
    s.eot = minutes;
}

// ---- Sunrise, transit and sunset ----

// Geocentric place at 0 h of a Julian day, with TT taken as UT (as the rising-time method asks).
spa_data geocentric_at(double jd_zero_hour)
{
    spa_data day = {};
    day.jd = jd_zero_hour;
    set_geocentric(day);
    return day;
}

// Quadratic interpolation of the three daily values at fraction n of the middle day.
// A difference of 2 or more is a wrap of the right ascension through 360 degrees.
double interpolate(const double values[3], double n)
{
    double a = values[1] - values[0];
    double b = values[2] - values[1];
    if (std::fabs(a) >= 2.0) a = limit_zero_to_one(a);
    if (std::fabs(b) >= 2.0) b = limit_zero_to_one(b);
    return values[1] + n * (a + b + (b - a) * n) / 2.0;
}

double local_hours(double day_fraction_ut, double timezone)
{
    return 24.0 * limit_zero_to_one(day_fraction_ut + timezone / 24.0);
}

// Times of the day of the record's calendar date (counted from its 0 h UT), in local hours.
void set_rise_transit_set(spa_data& s)
{
    const double h0_prime = -(SUN_RADIUS + s.atmos_refract); // altitude of the centre at rising
    double jd0 = julian_day(s.year, s.month, s.day, is_gregorian_date(s.year, s.month, s.day));
    spa_data days[3] = {geocentric_at(jd0 - 1.0), geocentric_at(jd0), geocentric_at(jd0 + 1.0)};
    double nu = days[1].nu;
    double alphas[3] = {days[0].alpha, days[1].alpha, days[2].alpha};
    double deltas[3] = {days[0].delta, days[1].delta, days[2].delta};

    double latitude_rad = rad(s.latitude);
    double m_transit = limit_zero_to_one((alphas[1] - s.longitude - nu) / 360.0);
    double cos_h0 = (std::sin(rad(h0_prime)) - std::sin(latitude_rad) * std::sin(rad(deltas[1]))) /
                    (std::cos(latitude_rad) * std::cos(rad(deltas[1])));
    bool rises = cos_h0 >= -1.0 && cos_h0 <= 1.0;
    double h0 = rises ? acos_deg(cos_h0) : 0.0;

    // Index 0 transit, 1 rise, 2 set.
    double m[3] = {m_transit, limit_zero_to_one(m_transit - h0 / 360.0), limit_zero_to_one(m_transit + h0 / 360.0)};
    double hour_angle[3];
    double altitude[3];
    double declination[3];
    for (int i = 0; i < 3; ++i) {
        double n = m[i] + s.delta_t / 86400.0;
        double alpha_i = interpolate(alphas, n);
        declination[i] = interpolate(deltas, n);
        hour_angle[i] = limit_degrees_180(nu + 360.985647 * m[i] + s.longitude - alpha_i);
        altitude[i] = asin_deg(std::sin(latitude_rad) * std::sin(rad(declination[i])) +
                               std::cos(latitude_rad) * std::cos(rad(declination[i])) * std::cos(rad(hour_angle[i])));
    }

    s.sta = altitude[0];
    s.suntransit = local_hours(m[0] - hour_angle[0] / 360.0, s.timezone);
    if (!rises) {
        s.srha = s.ssha = s.sunrise = s.sunset = SPA_NO_EVENT;
        return;
    }
    s.srha = hour_angle[1];
    s.ssha = hour_angle[2];
    double times[3];
    for (int i = 1; i < 3; ++i)
        times[i] = m[i] + (altitude[i] - h0_prime) / (360.0 * std::cos(rad(declination[i])) * std::cos(latitude_rad) *
                                                      std::sin(rad(hour_angle[i])));
    s.sunrise = local_hours(times[1], s.timezone);
    s.sunset = local_hours(times[2], s.timezone);
}

} // namespace

int spa_calculate(spa_data* spa)
{
    if (spa == nullptr) return SPA_NO_RECORD;
    int code = validate_inputs(*spa);
    if (code != SPA_OK) return code;

    // Work on a copy so that the record changes only when everything has been computed.
    spa_data s = *spa;
    s.jd = record_julian_day(s);
    set_geocentric(s);
    set_topocentric(s);
    set_horizontal(s);
    set_equation_of_time(s);
    if (s.function == SPA_ZENITH_AZIMUTH_INCIDENCE || s.function == SPA_ALL) set_incidence(s);
    if (s.function == SPA_ZENITH_AZIMUTH_RISE_SET || s.function == SPA_ALL) set_rise_transit_set(s);
    *spa = s;
    return SPA_OK;
}
