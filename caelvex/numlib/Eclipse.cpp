/*
 * Follows the Moon's shadow axis to the Earth and turns the point where it lands into longitude,
 * latitude and duration. GetInput sets the time window and ET - UT; Central then adds that
 * difference to a UT instant and has Intersect do the geometry in dynamical time. Central calls
 * Intersect a second time for an instant 6 s earlier, to measure how fast the shadow moves. The
 * position fits for the Moon and the Sun are shared by all these calls.
 */
#include "Eclipse.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>

#include "APC_Cheb.h"
#include "APC_Math.h"
#include "APC_Moon.h"
#include "APC_Sun.h"
#include "APC_Time.h"

namespace apc {

namespace {

const double Interval = 1.0 / 36525.0;                      // one day in Julian centuries
const double FAC = 0.996647;                                // polar / equatorial radius
const double dt_L = 8.32 / (1440.0 * 36525.0);              // light time from the Sun
const double dt_D = 6.0 / (86400.0 * 36525.0);              // step of the duration estimate
const double omega = pi2 * 1.002738 * 36525.0;              // Earth's rotation, rad per century
// Multiplied by sin(2 lat), so the shift is nil at the equator and poles and a full 0.1924 degrees
// at latitude 45.
const double LatitudeCorrection = 0.0033580134808370897;    // 0.1924 deg, geocentric to geodetic

// The Moon's and the Sun's geocentric equatorial positions, fitted one day at a time.
Cheb3D ChebMoonEqu(MoonEqu, 10, Interval);
Cheb3D ChebSunEqu(SunEqu, 5, Interval);

}  // namespace

bool GetInput(std::istream& in, std::ostream& out, int year, int month, int day, int step_min,
              double hour, double& Mjd_start, double& step, double& Mjd_end, double& ETminUT_sec)
{
    // The hour test is written as a negation so that NaN fails it too.
    if (step_min <= 0 || !(hour >= 0.0 && hour <= 24.0)) return false;
    const double Mjd_0 = Mjd(year, month, day, 0, 0, 0);
    if (!std::isfinite(Mjd_0)) return false;
    step = step_min / 1440.0;
    // Rounds to the nearest step: hour 10.26 with a 10-minute step is 61.56 steps, which becomes
    // 62, or 10:20.
    const double centre = Mjd_0 + step * std::floor(hour / 24.0 / step + 0.5);
    Mjd_start = centre - 0.25;
    Mjd_end = centre + 0.25;

    double proposal = 0.0;
    bool valid = false;
    ETminUT((centre - MJD_J2000) / 36525.0, proposal, valid);
    ETminUT_sec = proposal;
    out << " Difference ET-UT (proposal:" << std::fixed << std::setprecision(1) << std::setw(6)
        << proposal << " sec) ... ";

    double answer;
    // Read into a separate variable because a failed extraction may overwrite its target, which
    // would lose the proposal.
    if (in >> answer) ETminUT_sec = answer;
    // The failed state has to be cleared first, or ignore would skip nothing.
    in.clear();
    in.ignore(81, '\n');
    return true;
}

void Intersect(double T, Vec3D& r_obs, Vec3D& e, double& D_umbra, enPhase& phase)
{
    Vec3D r_M = ChebMoonEqu.Value(T);
    Vec3D r_S = AU * ChebSunEqu.Value(T - dt_L);
    // Stretching z by 1 / FAC turns the flattened Earth into a sphere of radius R_Earth, so a
    // plain line and sphere intersection is enough.
    r_M = Vec3D(r_M[x], r_M[y], r_M[z] / FAC);
    r_S = Vec3D(r_S[x], r_S[y], r_S[z] / FAC);

    const double d = Norm(r_M - r_S);
    e = (r_M - r_S) / d;

    // Distance from the Moon along the axis to the point nearest the Earth's centre. Delta is
    // R_Earth squared minus the square of that miss distance r0, so it is positive when the axis
    // hits.
    const double s0 = -Dot(r_M, e);
    const double Delta = s0 * s0 + R_Earth * R_Earth - Dot(r_M, r_M);
    const double r0 = std::sqrt(R_Earth * R_Earth - Delta);

    D_umbra = 2.0 * (s0 / d * (R_Sun - R_Moon) - R_Moon);
    const double D_penumbra = 2.0 * (s0 / d * (R_Sun - R_Moon) + R_Moon);

    if (r0 < R_Earth) {
        // The smaller root is the crossing on the side facing the Moon; the other is where the
        // axis leaves the Earth.
        const double s = s0 - std::sqrt(Delta);
        r_obs = r_M + s * e;
        r_obs = Vec3D(r_obs[x], r_obs[y], r_obs[z] * FAC);
        // The surface is nearer the Moon than the plane used above, so the diameter is smaller
        // here and can change sign, turning annular into total.
        D_umbra = 2.0 * (s / d * (R_Sun - R_Moon) - R_Moon);
        phase = (D_umbra > 0.0) ? PhaseAnnularCentral : PhaseTotalCentral;
    } else {
        if (r0 < R_Earth + std::fabs(D_umbra) / 2.0)
            phase = (D_umbra > 0.0) ? PhaseAnnularNonCentral : PhaseTotalNonCentral;
        else if (r0 < R_Earth + std::fabs(D_penumbra) / 2.0)
            phase = PhasePartial;
        else
            phase = PhaseNone;
        r_obs = Vec3D(0.0, 0.0, 0.0);
    }
}

void Central(double Mjd_UT, double ETminUT_sec, double& lambda, double& phi, double& duration,
             enPhase& phase)
{
    const double T = (Mjd_UT + ETminUT_sec / 86400.0 - MJD_J2000) / 36525.0;
    Vec3D r_obs, e;
    double D_umbra;
    Intersect(T, r_obs, e, D_umbra, phase);

    lambda = phi = duration = 0.0;
    // Relies on the order of enPhase: both central phases come after PhaseTotalNonCentral.
    if (phase <= PhaseTotalNonCentral) return;

    // Surface point in Earth-fixed coordinates: the frame turned by the sidereal time.
    const double gmst = GMST(Mjd_UT);
    const double c = std::cos(gmst), s = std::sin(gmst);
    Vec3D r_G(c * r_obs[x] + s * r_obs[y], -s * r_obs[x] + c * r_obs[y], r_obs[z]);
    // Brings the longitude into -pi to pi: 350 degrees becomes 530, then 170, then -10. The index
    // needs apc:: because the parameter phi hides it.
    lambda = Modulo(pi + r_G[apc::phi], pi2) - pi;
    const double lat = r_G[apc::theta];
    phi = lat + LatitudeCorrection * std::sin(2.0 * lat);

    // Duration: how fast the shadow moves over the turning Earth, across the axis.
    Vec3D r_2, e_2;
    double D_2;
    enPhase phase_2;
    Intersect(T - dt_D, r_2, e_2, D_2, phase_2);
    if (phase_2 <= PhaseTotalNonCentral) return;  // the axis met the Earth only now
    const double w = -omega * dt_D;
    // Carries r_obs back 6 s with the Earth's rotation before subtracting, so dr is the shadow's
    // motion relative to the ground.
    const Vec3D dr(r_2[x] - r_obs[x] + r_obs[y] * w, r_2[y] - r_obs[y] - r_obs[x] * w,
                   r_2[z] - r_obs[z]);
    const Vec3D dr_perp = dr - Dot(dr, e) * e;
    // 0.1 is the 6 s step in minutes: a 200 km shadow that moved 4 km lasts 5 minutes.
    duration = 0.1 * std::fabs(D_umbra) / Norm(dr_perp);
}

}  // namespace apc
