/*
 * Turns perihelion distance, time and eccentricity into a semi-major axis, mean motion and mean
 * anomaly, then prints them with the angles as labelled lines. The overload without a calendar
 * date takes today's UTC date from the system clock and passes it to the dated one, which does the
 * arithmetic and output.
 */
#include <cmath>
#include <ctime>
#include <iomanip>
#include <ostream>

#include "AADate.h"
#include "APC_Const.h"
#include "GaussOrbit.h"

namespace apc {

namespace {

// General notation with the given significant digits, right-aligned in the given width.
void Number(std::ostream& out, double value, int digits, int width)
{
    // With a fixed or scientific flag left on the stream, setprecision would count decimals
    // instead of significant digits.
    out.unsetf(std::ios::floatfield);
    out << std::right << std::setprecision(digits) << std::setw(width) << value << std::endl;
}

}  // namespace

std::ostream& DumpElem(std::ostream& out, double Mjd_p, double q, double ecc, double inc,
                       double Omega, double omega, double /*T_eqx*/, int year, int month, int day)
{
    // Needs ecc below 1. For q = 1 and ecc = 0.5, a is 2 au, P about 1033.1 days and n about 0.348
    // degrees per day.
    const double a = q / (1.0 - ecc);
    const double P = std::pow(a, 1.5) * 365.256898326;
    const double n = 360.0 / P;
    const double JD_e = CAADate(year, month, static_cast<double>(day), 0.0, 0.0, 0.0, true);
    const double JD_p = Mjd_p + 2400000.5;
    // Not reduced to 0 to 360: an epoch 100 days before perihelion at 0.348 degrees per day gives
    // -34.8.
    const double M = (JD_e - JD_p) * n;

    out << " Eccentricity (e) = ";
    Number(out, ecc, 8, 10);
    out << " Semi-major axis (a) (units au) = ";
    Number(out, a, 8, 10);
    out << " Inclination (i) (units deg.) = ";
    Number(out, inc * Deg, 8, 10);
    out << " Long. of ascending node (node) (units deg.) = ";
    Number(out, Omega * Deg, 8, 10);
    out << " Arg. of perihelion (peri)  (units deg.) = ";
    Number(out, omega * Deg, 8, 10);
    out << " Mean Anomaly at Epoch (M) (units deg.) = ";
    Number(out, M, 8, 10);
    out << " Mean Motion (n) (units deg./day) = ";
    Number(out, n, 8, 10);
    out << " Epoch (tx) (Julian Day) = ";
    // Eight digits would leave a seven-digit Julian day one decimal, so both dates are printed
    // with 18.
    Number(out, JD_e, 18, 10);
    out << " Perihelion date (tp) (Julian Day) = ";
    Number(out, JD_p, 18, 18);
    return out;
}

std::ostream& DumpElem(std::ostream& out, double Mjd_p, double q, double ecc, double inc,
                       double Omega, double omega, double T_eqx)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* utc = std::gmtime(&now);  // read at once, on the one GUI thread
    if (!utc) return DumpElem(out, Mjd_p, q, ecc, inc, Omega, omega, T_eqx, 2000, 1, 1);
    return DumpElem(out, Mjd_p, q, ecc, inc, Omega, omega, T_eqx, utc->tm_year + 1900,
                    utc->tm_mon + 1, utc->tm_mday);
}

}  // namespace apc
