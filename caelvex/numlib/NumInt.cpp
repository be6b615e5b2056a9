// Perturbed orbit of a minor planet.
#include "NumInt.h"
#include "ElementRanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>

#include <pthread.h>

#include "AADate.h"
#include "APC_DE.h"
#include "APC_IO.h"
#include "APC_Kepler.h"
#include "APC_Planets.h"
#include "APC_PrecNut.h"
#include "APC_Sun.h"
#include "APC_Time.h"
#include "MathConstants.h"

namespace apc {

namespace {

// Gravitational parameters (AU^3/d^2) indexed by PlanetType; Pluto is not used.
const double GM[10] = {
    GM_Sun,
    GM_Sun / 6023600.0,   // Mercury
    GM_Sun / 408523.5,    // Venus
    GM_Sun / 328900.5,    // Earth with the Moon
    GM_Sun / 3098710.0,   // Mars
    GM_Sun / 1047.355,    // Jupiter
    GM_Sun / 3498.5,      // Saturn
    GM_Sun / 22869.0,     // Uranus
    GM_Sun / 19314.0,     // Neptune
    GM_Sun / 3000000.0,   // Pluto
};

Vec3D SunAccel(const Vec3D& r_)
{
    const double d = Norm(r_);
    return (-GM_Sun / (d * d * d)) * r_;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The heliocentric place of a planet (ecliptic and equinox J2000) from its series.
Vec3D SeriesPlace(int planet, double Mjd)
{
    const double T = (Mjd - MJD_J2000) / 36525.0;
    return PrecMatrix_Ecl(T, 0.0) * PertPosition(PlanetType(planet), T);
}

// Beside the steps the integration takes (a few days) the planets but Mercury move slowly: their
// places come from Chebyshev series fitted to SeriesPlace at the Chebyshev nodes of fixed
// intervals of the time axis (counted from J2000, about a third of the planet's period at most),
// so that a planet's series is evaluated 16 times an interval instead of at every step. A fitted
// place is within 2e-12 AU of the series' (the acceleration changes by about 1e-15 of the Sun's
// pull, far below the integrator's tolerance of 1e-10), and it depends only on its instant, never
// on what was evaluated before. Mercury and the Earth are taken from their series at every
// instant (Mercury's intervals would need more nodes than steps, and the Earth's series holds the
// month's wobble about the Earth-Moon barycentre).
const int FitNodes = 16;
const double FitSpan[Neptune + 1] = {0, 0, 64.0, 0, 128.0, 1024.0, 1024.0, 1024.0, 1024.0};  // days; 0: the series

bool Fitted(int planet) { return FitSpan[planet] > 0.0; }

struct PlanetFit {
    bool made = false;
    double start = 0.0;  // the interval's first instant
    double coefficients[3][FitNodes];  // x, y, z
};

thread_local PlanetFit fits[Neptune + 1];

// The nodes as fractions of an interval, and the cosines that turn the places there into the
// series' coefficients.
struct FitTables {
    double node[FitNodes];
    double cosine[FitNodes][FitNodes];
};

const FitTables& Tables()
{
    static const FitTables tables = [] {
        FitTables t;
        for (int j = 0; j < FitNodes; j++) {
            t.node[j] = 0.5 * (1.0 + std::cos(kPi * (j + 0.5) / FitNodes));
            for (int k = 0; k < FitNodes; k++) t.cosine[k][j] = std::cos(kPi * k * (j + 0.5) / FitNodes);
        }
        return t;
    }();
    return tables;
}

const PlanetFit& FitFor(int planet, double Mjd)
{
    const double span = FitSpan[planet];
    const double start = MJD_J2000 + span * std::floor((Mjd - MJD_J2000) / span);
    PlanetFit& fit = fits[planet];
    if (fit.made && SameBits(fit.start, start)) return fit;
    const FitTables& tables = Tables();
    Vec3D places[FitNodes];
    for (int j = 0; j < FitNodes; j++) places[j] = SeriesPlace(planet, start + span * tables.node[j]);
    for (int c = 0; c < 3; c++) {
        for (int k = 0; k < FitNodes; k++) {
            double sum = 0.0;
            for (int j = 0; j < FitNodes; j++) sum += tables.cosine[k][j] * places[j][xyz_index(c)];
            fit.coefficients[c][k] = (2.0 / FitNodes) * sum;
        }
    }
    fit.start = start;
    fit.made = true;
    return fit;
}

// The fitted place by Clenshaw's recurrence.
Vec3D FittedPlace(int planet, double Mjd)
{
    const PlanetFit& fit = FitFor(planet, Mjd);
    const double u = 2.0 * (Mjd - fit.start) / FitSpan[planet] - 1.0;
    double place[3];
    for (int c = 0; c < 3; c++) {
        const double* coefficient = fit.coefficients[c];
        double b1 = 0.0, b2 = 0.0;
        for (int k = FitNodes - 1; k >= 1; k--) {
            const double b = 2.0 * u * b1 - b2 + coefficient[k];
            b2 = b1;
            b1 = b;
        }
        place[c] = u * b1 - b2 + 0.5 * coefficient[0];
    }
    return Vec3D(place[0], place[1], place[2]);
}

// The heliocentric positions of Mercury..Neptune (ecliptic and equinox J2000) at one instant,
// and the accelerations the planets give the Sun (the indirect terms), which do not depend on the
// body's position either.
struct PlanetPlaces {
    double Mjd;
    Vec3D r[Neptune + 1];
    Vec3D indirect[Neptune + 1];
};

// The integrator evaluates the forces twice at each instant it reaches (after the prediction and
// after the correction): the body has moved between the two, the planets have not. The last
// instant's places are kept and used again.
thread_local bool lastPlacesKept = false;
thread_local PlanetPlaces lastPlaces;

const PlanetPlaces& PlanetPlacesAt(double Mjd)
{
    if (lastPlacesKept && SameBits(lastPlaces.Mjd, Mjd)) return lastPlaces;
    const double T = (Mjd - MJD_J2000) / 36525.0;
    const Mat3D P = PrecMatrix_Ecl(T, 0.0);  // ecliptic of date to J2000
    lastPlaces.Mjd = Mjd;
    for (int p = Mercury; p <= Neptune; p++) {
        const Vec3D r_p = Fitted(p) ? FittedPlace(p, Mjd) : P * PertPosition(PlanetType(p), T);  // SeriesPlace
        const double rn = Norm(r_p);
        lastPlaces.r[p] = r_p;
        lastPlaces.indirect[p] = (-GM[p]) * (r_p / (rn * rn * rn));
    }
    lastPlacesKept = true;
    return lastPlaces;
}

}  // namespace

Vec3D PlanetPlace(PlanetType planet, double Mjd)
{
    if (planet < Mercury || planet > Neptune) return Vec3D(0.0, 0.0, 0.0);
    return Fitted(planet) ? FittedPlace(planet, Mjd) : SeriesPlace(planet, Mjd);
}

Vec3D Accel(double Mjd, const Vec3D& r_)
{
    Vec3D a = SunAccel(r_);

    const PlanetPlaces& places = PlanetPlacesAt(Mjd);
    for (int p = Mercury; p <= Neptune; p++) {
        const Vec3D& r_p = places.r[p];
        const Vec3D d = r_ - r_p;
        const double dn = Norm(d);
        a += (-GM[p]) * (d / (dn * dn * dn));  // direct
        a += places.indirect[p];               // indirect: the Sun's acceleration by the planet
    }
    return a;
}

namespace {

thread_local long forceEvaluations = 0;

void StoreDerivative(double y[], double dydt[], const Vec3D& a)
{
    ++forceEvaluations;
    dydt[0] = 0.0;
    for (int i = 1; i <= 3; i++) dydt[i] = y[i + 3];
    for (int i = 4; i <= 6; i++) dydt[i] = a[xyz_index(i - 4)];
}

}  // namespace

void F(double t, double y[], double dydt[])
{
    StoreDerivative(y, dydt, Accel(t, Vec3D(y[1], y[2], y[3])));
}

void F_SunOnly(double, double y[], double dydt[])
{
    StoreDerivative(y, dydt, SunAccel(Vec3D(y[1], y[2], y[3])));
}

long NumIntForceEvaluations() { return forceEvaluations; }

namespace {

// Interrupted Integ calls (500 steps each, or raised tolerances) allowed in one operation: about
// a million steps, thousands of years of a main-belt orbit, a few seconds; ends any runaway.
const int MaxRestarts = 2000;

// MJD of a Gregorian calendar date; the day may carry a fraction.
double GregorianMjd(int year, int month, double day)
{
    return CAADate::DateToJD(year, month, day, true) - 2400000.5;
}

bool Finite(const double y[])
{
    for (int l = 1; l <= 6; l++)
        if (!std::isfinite(y[l])) return false;
    return true;
}

// An integration in progress: the solver and all it goes on with, and the force evaluations it
// has made since the elements' epoch.
struct Carry {
    SolverDE solver;
    double Y[7];  // Y[0] is never read
    double t;
    double relerr, abserr;
    DE_STATE State;
    long evaluations;
};

// Integrates to tout, continuing interrupted calls; relerr and abserr keep raised values. Gives up
// when the integration from the epoch needs more than NumIntMaxEvaluations force evaluations;
// restarts counts the interrupted calls of one operation.
NumIntStatus IntegrateTo(Carry& c, double tout, int& restarts)
{
    for (;;) {
        const long before = forceEvaluations;
        c.solver.Integ(c.Y, c.t, tout, c.relerr, c.abserr, c.State, true);
        c.evaluations += forceEvaluations - before;
        if (c.State == DE_BadInput) return NumInt_IntegratorFailed;
        if (!Finite(c.Y)) return NumInt_NotFinite;
        if (c.evaluations > NumIntMaxEvaluations) return NumInt_TooManySteps;
        if (c.State <= DE_Reached) return NumInt_OK;
        if (++restarts > MaxRestarts) return NumInt_TooManySteps;
    }
}

// The integration of one element set from its epoch in one direction, kept for later calls (the
// next day of a view, a table's later start date): the states every StopSpacing days from the
// epoch and at the furthest date reached. The solver integrates towards a horizon beyond any date
// asked for, so that its steps do not depend on the dates asked for: going on from a kept state
// gives the very bits an integration from the epoch gives.
struct Way {
    NumIntElements elements;
    NumIntForces forces;
    double direction;          // +1 towards later dates, -1 towards earlier ones
    std::vector<Carry> stops;  // the epoch first, then every StopSpacing days
    Carry furthest;
};

const double StopSpacing = 32.0;  // days
const std::size_t MaxStops = std::size_t(NumIntMaxSpanDays / StopSpacing) + 2;
const std::size_t KeptWays = 2;

// The ways this thread keeps, the most recently used last, freed at the thread's end. They are held
// in a thread-specific slot whose destructor the thread library calls with them when the thread
// ends: a thread_local object with a destructor is destroyed by MinGW's runtime after the thread's
// storage is gone, which crashes any thread that ends after integrating; the slot's destructor
// reads nothing of that storage. A thread keeps at most KeptWays ways.
void FreeKeptWays(void* ways)
{
    delete static_cast<std::vector<Way>*>(ways);
}

// The slot, made once; false when the thread library had no slot left.
bool KeptWaysKey(pthread_key_t* key)
{
    static pthread_key_t made;
    static const bool ok = pthread_key_create(&made, FreeKeptWays) == 0;
    *key = made;
    return ok;
}

std::vector<Way>& KeptWaysOfThisThread()
{
    pthread_key_t key;
    if (!KeptWaysKey(&key)) {
        // Without a slot the ways are kept for the whole run (never more than KeptWays a thread).
        thread_local std::vector<Way>* unfreed = new std::vector<Way>();
        return *unfreed;
    }
    auto* ways = static_cast<std::vector<Way>*>(pthread_getspecific(key));
    if (!ways) {
        ways = new std::vector<Way>();
        pthread_setspecific(key, ways);
    }
    return *ways;
}

bool SameElements(const NumIntElements& a, const NumIntElements& b)
{
    return SameBits(a.a, b.a) && SameBits(a.e, b.e) && SameBits(a.i, b.i) && SameBits(a.Omega, b.Omega) &&
           SameBits(a.omega, b.omega) && SameBits(a.M, b.M) && a.year == b.year && a.month == b.month &&
           SameBits(a.day, b.day) && SameBits(a.equinox, b.equinox);
}

// The kept way of these elements in this direction, or a new one that starts at the epoch.
Way& WayFor(const NumIntElements& elements, NumIntForces forces, double direction, double Mjd0,
            const double Y0[7])
{
    std::vector<Way>& keptWays = KeptWaysOfThisThread();
    for (std::size_t k = 0; k < keptWays.size(); k++) {
        const Way& w = keptWays[k];
        if (w.forces == forces && w.direction == direction && SameElements(w.elements, elements)) {
            std::rotate(keptWays.begin() + long(k), keptWays.begin() + long(k) + 1, keptWays.end());
            return keptWays.back();
        }
    }
    if (keptWays.size() >= KeptWays) keptWays.erase(keptWays.begin());
    Carry start = {SolverDE(forces == NumInt_SunOnly ? F_SunOnly : F, 6), {}, Mjd0, 1e-10, 0.0, DE_Start, 0};
    std::copy(Y0, Y0 + 7, start.Y);
    start.solver.SetHorizon(Mjd0 + direction * 2.0 * NumIntMaxSpanDays);
    keptWays.push_back(Way{elements, forces, direction, {start}, start});
    return keptWays.back();
}

// The kept state nearest before tout along the way (tout itself included).
Carry StartFor(const Way& way, double tout)
{
    if ((tout - way.furthest.t) * way.direction >= 0.0) return way.furthest;
    for (std::size_t k = way.stops.size(); k-- > 1;)
        if ((tout - way.stops[k].t) * way.direction >= 0.0) return way.stops[k];
    return way.stops.front();
}

// Integrates c along the way to tout, keeping the states at the stops passed.
NumIntStatus IntegrateAlong(Way& way, Carry& c, double tout, int& restarts)
{
    // Room for the stops up to tout at once, so that the kept states are not moved again and again.
    const double ahead = (tout - way.stops.back().t) * way.direction / StopSpacing;
    if (ahead >= 1.0)
        way.stops.reserve(std::min(MaxStops, way.stops.size() + std::size_t(std::min(ahead, double(MaxStops)))));
    while (way.stops.size() < MaxStops) {
        const double last = way.stops.back().t;
        const double next = last + way.direction * StopSpacing;
        // Only from the last stop on, and only to stops before tout.
        if ((c.t - last) * way.direction < 0.0 || (next - c.t) * way.direction < 0.0 ||
            (tout - next) * way.direction <= 0.0)
            break;
        const NumIntStatus status = IntegrateTo(c, next, restarts);
        if (status != NumInt_OK) return status;
        way.stops.push_back(c);
    }
    const NumIntStatus status = IntegrateTo(c, tout, restarts);
    if (status == NumInt_OK && (c.t - way.furthest.t) * way.direction > 0.0) way.furthest = c;
    return status;
}

bool ElementsFinite(const NumIntElements& el)
{
    const double v[] = {el.a, el.e, el.i, el.Omega, el.omega, el.M, el.day, el.equinox};
    for (double x_ : v)
        if (!std::isfinite(x_)) return false;
    return true;
}

// Angles as an element file gives them (the table both programs check files with): inclination
// 0 to 180 degrees, the others within one turn either way.
bool AnglesInRange(double i, double Omega, double omega, double M)
{
    return OrbitValueAccepted(OrbitInclination, i) && OrbitValueAccepted(OrbitNode, Omega) &&
           OrbitValueAccepted(OrbitPerihelionArgument, omega) && OrbitValueAccepted(OrbitMeanAnomaly, M);
}

// The elements' epoch: a year where the planets' series and the precession hold, as in a file.
bool EpochYearInRange(int year)
{
    return year >= MinEquinoxYear && year <= MaxEquinoxYear;
}

// A calendar date the integration can start from or list: the day may carry a fraction.
bool CalendarDate(int year, int month, double day)
{
    return year >= MjdFirstYear && year <= MjdLastYear && month >= 1 && month <= 12 && day >= 0.0 &&
           day < 32.0;
}

bool RowFinite(const NumIntRow& row)
{
    const double v[] = {row.mjd,    row.r[x],     row.r[y],     row.r[z],
                        row.delta,  row.r_equ[x], row.r_equ[y], row.r_equ[z]};
    for (double x_ : v)
        if (!std::isfinite(x_)) return false;
    return true;
}

}  // namespace

NumIntStatus NumIntEphemeris(const NumIntElements& elements, int year, int month, int day, int count,
                             double step, std::vector<NumIntRow>& rows, NumIntForces forces)
{
    rows.clear();
    if (!ElementsFinite(elements)) return NumInt_BadElements;
    if (!(elements.a > 0.0 && elements.e >= 0.0 && elements.e < 1.0)) return NumInt_NotElliptic;
    if (!OrbitValueAccepted(OrbitSemiMajorAxis, elements.a) ||
        !(elements.equinox >= MinEquinoxYear && elements.equinox <= MaxEquinoxYear) ||
        !AnglesInRange(elements.i, elements.Omega, elements.omega, elements.M) ||
        !CalendarDate(elements.year, elements.month, elements.day) || !EpochYearInRange(elements.year) ||
        !PerihelionOutsideSun(elements.a, elements.e))
        return NumInt_BadElements;
    if (count < 0 || count > NumIntMaxCount || !(step > 0.0 && std::isfinite(step)) || !CalendarDate(year, month, day))
        return NumInt_BadRequest;

    const double T_eqx = (int(elements.equinox) - 2000) / 100.0;
    const double Mjd0 = GregorianMjd(elements.year, elements.month, elements.day);
    const double MjdStart = GregorianMjd(year, month, day);
    const double MjdLast = MjdStart + count * step;
    if (!(std::fabs(MjdStart - Mjd0) <= NumIntMaxSpanDays && std::fabs(MjdLast - Mjd0) <= NumIntMaxSpanDays))
        return NumInt_TooFarFromEpoch;

    const double toRad = kRadiansPerDegreeTo10Decimals;
    const Mat3D PQR = PrecMatrix_Ecl(T_eqx, 0.0) *
                      GaussVec(elements.Omega * toRad, elements.i * toRad, elements.omega * toRad);
    const Mat3D P = PrecMatrix_Ecl(0.0, T_eqx);

    Vec3D r_, v;
    Ellip(GM_Sun, elements.M * toRad, elements.a, elements.e, r_, v);
    r_ = PQR * r_;
    v = PQR * v;
    const double Y0[7] = {0.0, r_[x], r_[y], r_[z], v[x], v[y], v[z]};

    // Along the kept way from the epoch to the first date; rows that turn back towards the epoch
    // go on from there on their own.
    const double direction = MjdStart >= Mjd0 ? 1.0 : -1.0;
    Way& way = WayFor(elements, forces, direction, Mjd0, Y0);
    Carry c = StartFor(way, MjdStart);
    int restarts = 0;
    NumIntStatus status = IntegrateAlong(way, c, MjdStart, restarts);
    if (status != NumInt_OK) return status;
    const bool rowsAlongTheWay = step * direction > 0.0;

    const Mat3D Ecl2Equ = Ecl2EquMatrix(T_eqx);
    rows.reserve(std::size_t(count) + 1);
    for (int n = 0; n <= count; n++) {
        const double tout = MjdStart + n * step;
        status = rowsAlongTheWay ? IntegrateAlong(way, c, tout, restarts) : IntegrateTo(c, tout, restarts);
        if (status != NumInt_OK) return status;
        const double t = c.t;
        const double* Y = c.Y;

        NumIntRow row;
        row.mjd = t;
        row.r = P * Vec3D(Y[1], Y[2], Y[3]);
        const Vec3D vel = P * Vec3D(Y[4], Y[5], Y[6]);

        const double T = (t - MJD_J2000) / 36525.0;
        const Vec3D R_Sun = PrecMatrix_Ecl(T, T_eqx) * SunPos(T);

        Vec3D r_geo = row.r + R_Sun;
        row.delta = Norm(r_geo);
        r_geo = r_geo - (0.00578 * row.delta) * vel;  // light time, 0.00578 d/AU
        row.r_equ = Ecl2Equ * r_geo;
        if (!RowFinite(row)) return NumInt_NotFinite;
        rows.push_back(row);
    }
    return NumInt_OK;
}

void NumIntForgetIntegrations()
{
    KeptWaysOfThisThread().clear();
}

const char* NumIntStatusText(NumIntStatus status)
{
    switch (status) {
    case NumInt_OK: return "The orbit was integrated.";
    case NumInt_NotElliptic:
        return "The orbital elements do not describe an elliptic orbit (0 <= e < 1 and a > 0 are needed).";
    case NumInt_BadElements: return "The orbital elements cannot be used (a value is out of range).";
    case NumInt_BadRequest: return "The dates of the ephemeris cannot be used.";
    case NumInt_IntegratorFailed: return "The orbit integration failed (invalid parameters).";
    case NumInt_TooManySteps: return "The orbit integration needs too many steps and was stopped.";
    case NumInt_NotFinite: return "The orbit integration gave no finite position.";
    case NumInt_TooFarFromEpoch:
        return "The ephemeris lies more than 100 years from the epoch of the orbital elements.";
    }
    return "The orbit integration failed.";
}

std::ostream& WriteElm(std::ostream& os, double Mjd, double a, double e, double i, double Omega,
                       double omega, double M, double T_eqx)
{
    os << "  Epoch (y m d)           " << "  " << std::setprecision(2) << DateTime(Mjd, DateFracDay)
       << std::endl
       << "  Semi-major axis (a)     " << std::setprecision(7) << std::setw(14) << a << " AU" << std::endl
       << "  Eccentricity (e)        " << std::setprecision(7) << std::setw(14) << e << std::endl
       << "  Inclination (i)         " << std::setprecision(5) << std::setw(12) << Deg * i << " deg"
       << std::endl
       << "  Long. of ascending node " << std::setprecision(5) << std::setw(12) << Deg * Omega << " deg"
       << std::endl
       << "  Argument of perihelion  " << std::setprecision(5) << std::setw(12) << Deg * omega << " deg"
       << std::endl
       << "  Mean anomaly (M)        " << std::setprecision(5) << std::setw(12) << Deg * M << " deg"
       << std::endl
       << "  Equinox                 " << std::setprecision(2) << std::setw(9) << 100.0 * T_eqx + 2000.0
       << std::endl
       << std::endl;
    return os;
}

namespace {

void SkipLine(std::istream& is) { is.ignore(81, '\n'); }

}  // namespace

bool GetElm(const std::string& filename, double& Mjd0, double& a, double& e, double& M, Mat3D& PQR,
            double& T_eqx0, std::ostream& os)
{
    std::istringstream inp;
    if (!ReadInputFile(filename.c_str(), inp)) return false;

    int year = 0, month = 0;
    double day = 0, a_ = 0, e_ = 0, i_ = 0, Omega_ = 0, omega_ = 0, M_ = 0, eqx = 0;
    inp >> year >> month >> day; SkipLine(inp);
    inp >> a_; SkipLine(inp);
    inp >> e_; SkipLine(inp);
    inp >> i_; SkipLine(inp);
    inp >> Omega_; SkipLine(inp);
    inp >> omega_; SkipLine(inp);
    inp >> M_; SkipLine(inp);
    inp >> eqx; SkipLine(inp);
    if (inp.fail()) return false;
    // Every value finite, an elliptic orbit, and a date the calendar holds before any of it is
    // turned into an integer.
    const double values[] = {day, a_, e_, i_, Omega_, omega_, M_, eqx};
    for (double v_ : values)
        if (!std::isfinite(v_)) return false;
    if (!(a_ > 0.0 && a_ < MaxSemiMajorAxis && e_ >= 0.0 && e_ < 1.0)) return false;
    if (!AnglesInRange(i_, Omega_, omega_, M_)) return false;
    if (!(day >= 0.0 && day < 32.0) || !(eqx >= MinEquinoxYear && eqx <= MaxEquinoxYear)) return false;
    const double epoch = Mjd(year, month, int(day)) + (day - int(day));
    if (!std::isfinite(epoch)) return false;

    i_ *= Rad;
    Omega_ *= Rad;
    omega_ *= Rad;
    M_ *= Rad;

    Mjd0 = epoch;
    a = a_;
    e = e_;
    M = M_;
    T_eqx0 = (eqx - 2000.0) / 100.0;
    PQR = GaussVec(Omega_, i_, omega_);

    os << " Orbital elements from file " << filename << ":" << std::endl << std::endl;
    WriteElm(os, Mjd0, a, e, i_, Omega_, omega_, M, T_eqx0);
    return true;
}

bool GetEph(std::istream& is, std::ostream& os, double& MjdStart, double& Step, double& MjdEnd,
            double& T_eqx)
{
    int year, month, day, days;
    double hour, hours, eqx;

    os << " Begin and end of the ephemeris: " << std::endl;
    os << "  First date (yyyy mm dd hh.hhh)           ... ";
    is >> year >> month >> day >> hour; SkipLine(is);
    if (is.fail()) return false;
    const double start = Mjd(year, month, day) + hour / 24.0;
    if (!std::isfinite(start)) return false;

    os << "  Final date (yyyy mm dd hh.hhh)           ... ";
    is >> year >> month >> day >> hour; SkipLine(is);
    if (is.fail()) return false;
    const double end = Mjd(year, month, day) + hour / 24.0;
    if (!std::isfinite(end)) return false;

    os << "  Step size (dd hh.hh)                     ... ";
    is >> days >> hours; SkipLine(is);
    if (is.fail()) return false;
    os << std::endl;

    os << " Desired equinox of the ephemeris (yyyy.y) ... ";
    is >> eqx; SkipLine(is);
    if (is.fail()) return false;
    const double step = days + hours / 24.0;
    if (!(step > 0.0 && std::isfinite(step)) || !(eqx >= MinEquinoxYear && eqx <= MaxEquinoxYear))
        return false;

    MjdStart = start;
    MjdEnd = end;
    Step = step;
    T_eqx = (eqx - 2000.0) / 100.0;
    return true;
}

}  // namespace apc
