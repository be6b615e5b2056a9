// Lunar series: geocentric ecliptic and equatorial position of the Moon.
#include "APC_Moon.h"

#include <cmath>

#include "APC_Math.h"
#include "APC_PrecNut.h"

namespace apc {

namespace {

// Computes the Moon's geocentric position in two ways: a long trigonometric series that also gives
// distance, and a short one that gives direction only. For the long series, one object is set up
// for the time T with mean angles and tables of their multiples, the coefficient rows are
// accumulated into running sums, and the sums are turned into longitude, latitude and distance at
// the end. The set-up has to come first, because it resets the sums and fills the tables that the
// rows read. The equatorial form rotates the long result, while the short series works without the
// tables.
const int o = 6;            // index offset of the multiple tables
const int dim = 2 * o + 1;  // multiples -6 .. +6

// Sine of x revolutions.
double Sine(double x) { return std::sin(pi2 * Frac(x)); }

// Solar perturbation row: coefficients in longitude, argument of latitude, latitude amplitude
// and parallax (arcseconds), then the multiples of l, l', F and D.
struct SolRow {
    // AddSol multiplies cl and cS by the sine of the row's angle, and cg and cP by its cosine.
    double cl, cS, cg, cP;
    int p, q, r, s;
};

const SolRow SolRows[104] = {
    {13.902, 14.06, -0.001, 0.2607, 0, 0, 0, 4},
    {0.403, -4.01, 0.394, 0.0023, 0, 0, 0, 3},
    {2369.912, 2373.36, 0.601, 28.2333, 0, 0, 0, 2},
    {-125.154, -112.79, -0.725, -0.9781, 0, 0, 0, 1},
    {1.979, 6.98, -0.445, 0.0433, 1, 0, 0, 4},
    {191.953, 192.72, 0.029, 3.0861, 1, 0, 0, 2},
    {-8.466, -13.51, 0.455, -0.1093, 1, 0, 0, 1},
    {22639.5, 22609.07, 0.079, 186.5398, 1, 0, 0, 0},
    {18.609, 3.59, -0.094, 0.0118, 1, 0, 0, -1},
    {-4586.465, -4578.13, -0.077, 34.3117, 1, 0, 0, -2},
    {3.215, 5.44, 0.192, -0.0386, 1, 0, 0, -3},
    {-38.428, -38.64, 0.001, 0.6008, 1, 0, 0, -4},
    {-0.393, -1.43, -0.092, 0.0086, 1, 0, 0, -6},
    {-0.289, -1.59, 0.123, -0.0053, 0, 1, 0, 4},
    {-24.42, -25.1, 0.04, -0.3, 0, 1, 0, 2},
    {18.023, 17.93, 0.007, 0.1494, 0, 1, 0, 1},
    {-668.146, -126.98, -1.302, -0.3997, 0, 1, 0, 0},
    {0.56, 0.32, -0.001, -0.0037, 0, 1, 0, -1},
    {-165.145, -165.06, 0.054, 1.9178, 0, 1, 0, -2},
    {-1.877, -6.46, -0.416, 0.0339, 0, 1, 0, -4},
    {0.213, 1.02, -0.074, 0.0054, 2, 0, 0, 4},
    {14.387, 14.78, -0.017, 0.2833, 2, 0, 0, 2},
    {-0.586, -1.2, 0.054, -0.01, 2, 0, 0, 1},
    {769.016, 767.96, 0.107, 10.1657, 2, 0, 0, 0},
    {1.75, 2.01, -0.018, 0.0155, 2, 0, 0, -1},
    {-211.656, -152.53, 5.679, -0.3039, 2, 0, 0, -2},
    {1.225, 0.91, -0.03, -0.0088, 2, 0, 0, -3},
    {-30.773, -34.07, -0.308, 0.3722, 2, 0, 0, -4},
    {-0.57, -1.4, -0.074, 0.0109, 2, 0, 0, -6},
    {-2.921, -11.75, 0.787, -0.0484, 1, 1, 0, 2},
    {1.267, 1.52, -0.022, 0.0164, 1, 1, 0, 1},
    {-109.673, -115.18, 0.461, -0.949, 1, 1, 0, 0},
    {-205.962, -182.36, 2.056, 1.4437, 1, 1, 0, -2},
    {0.233, 0.36, 0.012, -0.0025, 1, 1, 0, -3},
    {-4.391, -9.66, -0.471, 0.0673, 1, 1, 0, -4},
    {0.283, 1.53, -0.111, 0.006, 1, -1, 0, 4},
    {14.577, 31.7, -1.54, 0.2302, 1, -1, 0, 2},
    {147.687, 138.76, 0.679, 1.1528, 1, -1, 0, 0},
    {-1.089, 0.55, 0.021, 0.0, 1, -1, 0, -1},
    {28.475, 23.59, -0.443, -0.2257, 1, -1, 0, -2},
    {-0.276, -0.38, -0.006, -0.0036, 1, -1, 0, -3},
    {0.636, 2.27, 0.146, -0.0102, 1, -1, 0, -4},
    {-0.189, -1.68, 0.131, -0.0028, 0, 2, 0, 2},
    {-7.486, -0.66, -0.037, -0.0086, 0, 2, 0, 0},
    {-8.096, -16.35, -0.74, 0.0918, 0, 2, 0, -2},
    {-5.741, -0.04, 0.0, -0.0009, 0, 0, 2, 2},
    {0.255, 0.0, 0.0, 0.0, 0, 0, 2, 1},
    {-411.608, -0.2, 0.0, -0.0124, 0, 0, 2, 0},
    {0.584, 0.84, 0.0, 0.0071, 0, 0, 2, -1},
    {-55.173, -52.14, 0.0, -0.1052, 0, 0, 2, -2},
    {0.254, 0.25, 0.0, -0.0017, 0, 0, 2, -3},
    {0.025, -1.67, 0.0, 0.0031, 0, 0, 2, -4},
    {1.06, 2.96, -0.166, 0.0243, 3, 0, 0, 2},
    {36.124, 50.64, -1.3, 0.6215, 3, 0, 0, 0},
    {-13.193, -16.4, 0.258, -0.1187, 3, 0, 0, -2},
    {-1.187, -0.74, 0.042, 0.0074, 3, 0, 0, -4},
    {-0.293, -0.31, -0.002, 0.0046, 3, 0, 0, -6},
    {-0.29, -1.45, 0.116, -0.0051, 2, 1, 0, 2},
    {-7.649, -10.56, 0.259, -0.1038, 2, 1, 0, 0},
    {-8.627, -7.59, 0.078, -0.0192, 2, 1, 0, -2},
    {-2.74, -2.54, 0.022, 0.0324, 2, 1, 0, -4},
    {1.181, 3.32, -0.212, 0.0213, 2, -1, 0, 2},
    {9.703, 11.67, -0.151, 0.1268, 2, -1, 0, 0},
    {-0.352, -0.37, 0.001, -0.0028, 2, -1, 0, -1},
    {-2.494, -1.17, -0.003, -0.0017, 2, -1, 0, -2},
    {0.36, 0.2, -0.012, -0.0043, 2, -1, 0, -4},
    {-1.167, -1.25, 0.008, -0.0106, 1, 2, 0, 0},
    {-7.412, -6.12, 0.117, 0.0484, 1, 2, 0, -2},
    {-0.311, -0.65, -0.032, 0.0044, 1, 2, 0, -4},
    {0.757, 1.82, -0.105, 0.0112, 1, -2, 0, 2},
    {2.58, 2.32, 0.027, 0.0196, 1, -2, 0, 0},
    {2.533, 2.4, -0.014, -0.0212, 1, -2, 0, -2},
    {-0.344, -0.57, -0.025, 0.0036, 0, 3, 0, -2},
    {-0.992, -0.02, 0.0, 0.0, 1, 0, 2, 2},
    {-45.099, -0.02, 0.0, -0.001, 1, 0, 2, 0},
    {-0.179, -9.52, 0.0, -0.0833, 1, 0, 2, -2},
    {-0.301, -0.33, 0.0, 0.0014, 1, 0, 2, -4},
    {-6.382, -3.37, 0.0, -0.0481, 1, 0, -2, 2},
    {39.528, 85.13, 0.0, -0.7136, 1, 0, -2, 0},
    {9.366, 0.71, 0.0, -0.0112, 1, 0, -2, -2},
    {0.202, 0.02, 0.0, 0.0, 1, 0, -2, -4},
    {0.415, 0.1, 0.0, 0.0013, 0, 1, 2, 0},
    {-2.152, -2.26, 0.0, -0.0066, 0, 1, 2, -2},
    {-1.44, -1.3, 0.0, 0.0014, 0, 1, -2, 2},
    {0.384, -0.04, 0.0, 0.0, 0, 1, -2, -2},
    {1.938, 3.6, -0.145, 0.0401, 4, 0, 0, 0},
    {-0.952, -1.58, 0.052, -0.013, 4, 0, 0, -2},
    {-0.551, -0.94, 0.032, -0.0097, 3, 1, 0, 0},
    {-0.482, -0.57, 0.005, -0.0045, 3, 1, 0, -2},
    {0.681, 0.96, -0.026, 0.0115, 3, -1, 0, 0},
    {-0.297, -0.27, 0.002, -0.0009, 2, 2, 0, -2},
    {0.254, 0.21, -0.003, 0.0, 2, -2, 0, -2},
    {-0.25, -0.22, 0.004, 0.0014, 1, 3, 0, -2},
    {-3.996, 0.0, 0.0, 0.0004, 2, 0, 2, 0},
    {0.557, -0.75, 0.0, -0.009, 2, 0, 2, -2},
    {-0.459, -0.38, 0.0, -0.0053, 2, 0, -2, 2},
    {-1.298, 0.74, 0.0, 0.0004, 2, 0, -2, 0},
    {0.538, 1.14, 0.0, -0.0141, 2, 0, -2, -2},
    {0.263, 0.02, 0.0, 0.0, 1, 1, 2, 0},
    {0.426, 0.07, 0.0, -0.0006, 1, 1, -2, -2},
    {-0.304, 0.03, 0.0, 0.0003, 1, -1, 2, 0},
    {-0.372, -0.19, 0.0, -0.0027, 1, -1, -2, 2},
    {0.418, 0.0, 0.0, 0.0, 0, 0, 4, 0},
    {-0.33, -0.04, 0.0, 0.0, 3, 0, 2, 0},
};

// These rows feed latitude alone, as a sum added beside the main term in sin S.
struct NRow {
    double cN;
    int p, q, r, s;
};

// The third row stands for 44.297 sin(l + F - 2D). The limits on the multiples are those of
// SolRows.
const NRow NRows[10] = {
    {-526.069, 0, 0, 1, -2}, {-3.352, 0, 0, 1, -4}, {44.297, 1, 0, 1, -2}, {-6.0, 1, 0, 1, -4},
    {20.599, -1, 0, 1, 0},   {-30.598, -1, 0, 1, -2}, {-24.649, -2, 0, 1, 0}, {-2.0, -2, 0, 1, -2},
    {-22.571, 0, 1, 1, -2},  {10.985, 0, -1, 1, -2},
};

// Series engine of the lunar theory: multiples of l, l', F, D scaled by their factors.
class ILE_Pert {
public:
    void Init(double T);
    void AddSol(double cl, double cS, double cg, double cP, int p, int q, int r, int s);
    void AddN(double cN, int p, int q, int r, int s);
    void Planetary(double T);
    double lambda() const;
    double beta() const;
    double dist() const;

private:
    void Term(int p, int q, int r, int s, double& x, double& y) const;

    // Set in Init and read again in beta, so that the F column and the main latitude term carry
    // the same scale.
    double gammaCorr;
    // Arcseconds. No constructor sets these, so they hold nothing usable before Init.
    double sumLon, sumS, sumGamma, sumPar, sumN;
    double meanLon, anomMoon, anomSun, argLat, elong;
    // The first index is o + multiple and the second is the angle: 0 for l, 1 for l', 2 for F, 3
    // for D.
    double cosTab[dim][4], sinTab[dim][4];
};

// Prepares the object for one T: resets the sums, corrects the mean angles for slow variations,
// then builds the tables from the corrected angles. A second call starts a new evaluation.
void ILE_Pert::Init(double T)
{
    sumLon = sumS = sumGamma = sumN = 0.0;
    // The parallax sum starts at its constant part, because the rows hold only periodic terms.
    sumPar = 3422.7;

    // Long-period perturbations
    const double S1 = Sine(0.19833 + 0.05611 * T);
    // Arguments are in revolutions with T in centuries, so a rate of 0.04508 means a period of
    // about 22 centuries.
    const double S2 = Sine(0.27869 + 0.04508 * T);
    const double S3 = Sine(0.16827 - 0.36903 * T);
    const double S4 = Sine(0.34734 - 5.37261 * T);
    const double S5 = Sine(0.10498 - 5.37899 * T);
    const double S6 = Sine(0.42681 - 0.41855 * T);
    const double S7 = Sine(0.14943 - 5.37511 * T);

    // These corrections are in arcseconds and are divided by Arcs where they join the angles in
    // radians.
    const double dL0 = 0.84 * S1 + 0.31 * S2 + 14.27 * S3 + 7.26 * S4 + 0.28 * S5 + 0.24 * S6;
    const double dl = 2.94 * S1 + 0.31 * S2 + 14.27 * S3 + 9.34 * S4 + 1.12 * S5 + 0.83 * S6;
    const double dls = -6.40 * S1 - 1.89 * S6;
    const double dF = 0.21 * S1 + 0.31 * S2 + 14.27 * S3 - 88.70 * S4 - 15.30 * S5 + 0.24 * S6 - 1.86 * S7;
    // The elongation is the Moon's mean longitude minus the Sun's, so its correction is the
    // difference of theirs.
    const double dD = dL0 - dls;

    // Must be known before the factor array below, whose F entry depends on it.
    gammaCorr = -3.332e-6 * Sine(0.59734 - 5.37261 * T) - 5.39e-7 * Sine(0.35498 - 5.37899 * T) -
                6.4e-8 * Sine(0.39943 - 5.37511 * T);

    // Mean arguments with the long-period corrections
    meanLon = pi2 * Frac(0.60643382 + 1336.85522467 * T - 0.00000313 * T * T) + dL0 / Arcs;
    // Whole turns are dropped before scaling to radians, which keeps the angle small and its
    // digits meaningful. At T = 1 the sum is 1325.92733248 revolutions, so 0.92733248 remains, or
    // about 5.8266 radians before the correction.
    anomMoon = pi2 * Frac(0.37489701 + 1325.55240982 * T + 0.00002565 * T * T) + dl / Arcs;
    anomSun = pi2 * Frac(0.99312619 + 99.99735956 * T - 0.00000044 * T * T) + dls / Arcs;
    argLat = pi2 * Frac(0.25909118 + 1342.2278298 * T - 0.00000892 * T * T) + dF / Arcs;
    elong = pi2 * Frac(0.82736186 + 1236.85308708 * T - 0.00000397 * T * T) + dD / Arcs;

    const double args[4] = {anomMoon, anomSun, argLat, elong};
    const int maxMult[4] = {4, 3, 4, 6};
    // The factors scale the amplitude of a term, not its angle. The one for l' changes with T, so
    // terms containing the Sun's anomaly slowly change in size.
    const double factor[4] = {1.000002208, 0.997504612 - 0.002495388 * T,
                              1.000002708 + 139.978 * gammaCorr, 1.0};
    for (int a = 0; a < 4; a++) {
        cosTab[o][a] = 1.0;
        sinTab[o][a] = 0.0;
        cosTab[o + 1][a] = factor[a] * std::cos(args[a]);
        sinTab[o + 1][a] = factor[a] * std::sin(args[a]);
        // Cosine is even and sine is odd, so a negative multiple needs only a sign change and
        // keeps the same factor.
        cosTab[o - 1][a] = cosTab[o + 1][a];
        sinTab[o - 1][a] = -sinTab[o + 1][a];
        for (int m = 2; m <= maxMult[a]; m++) {
            // Multiple m comes from m - 1 and 1 by the addition theorem, without new sine or
            // cosine calls. The factor is multiplied in at each step, so multiple m carries its
            // m-th power: for 2l' at T = 0 that is 0.997504612 squared, about 0.995015.
            AddThe(cosTab[o + m - 1][a], sinTab[o + m - 1][a], cosTab[o + 1][a], sinTab[o + 1][a],
                   cosTab[o + m][a], sinTab[o + m][a]);
            cosTab[o - m][a] = cosTab[o + m][a];
            sinTab[o - m][a] = -sinTab[o + m][a];
        }
    }
}

// Gives the cosine (x) and sine (y) of p l + q l' + r F + s D, scaled by the factors of the angles
// used. It starts from angle zero and adds one angle at a time. With 1, 1, 0, -2 it joins the
// entries for l, l' and -2D and skips F.
void ILE_Pert::Term(int p, int q, int r, int s, double& x, double& y) const
{
    const int mult[4] = {p, q, r, s};
    x = 1.0;
    y = 0.0;
    // x and y are both input and output of AddThe here, so AddThe must finish reading them before
    // it writes.
    for (int a = 0; a < 4; a++)
        if (mult[a] != 0) AddThe(x, y, cosTab[o + mult[a]][a], sinTab[o + mult[a]][a], x, y);
}

// One evaluation of the row's angle serves four sums, with sines for the two angles and cosines
// for the latitude amplitude and the parallax.
void ILE_Pert::AddSol(double cl, double cS, double cg, double cP, int p, int q, int r, int s)
{
    double x, y;
    Term(p, q, r, s, x, y);
    sumLon += cl * y;
    sumS += cS * y;
    sumGamma += cg * x;
    sumPar += cP * x;
}

void ILE_Pert::AddN(double cN, int p, int q, int r, int s)
{
    double x, y;
    Term(p, q, r, s, x, y);
    sumN += cN * y;
}

// Adds further sine terms to longitude only. Their angles depend on T directly and not on the
// tables, but Init must still run first, since it would wipe them out.
void ILE_Pert::Planetary(double T)
{
    sumLon += 0.82 * Sine(0.7736 - 62.5512 * T) + 0.31 * Sine(0.0466 - 125.1025 * T) +
              0.35 * Sine(0.5785 - 25.1042 * T) + 0.66 * Sine(0.4591 + 1335.8075 * T) +
              0.64 * Sine(0.3130 - 91.5680 * T) + 1.14 * Sine(0.1480 + 1331.2898 * T) +
              0.21 * Sine(0.5918 + 1056.5859 * T) + 0.44 * Sine(0.5784 + 1322.8595 * T) +
              0.24 * Sine(0.2275 - 5.7374 * T) + 0.28 * Sine(0.2965 + 2.6929 * T) +
              0.33 * Sine(0.3132 + 6.3368 * T);
}

double ILE_Pert::lambda() const { return Modulo(meanLon + sumLon / Arcs, pi2); }

double ILE_Pert::beta() const
{
    // The argument of latitude gets its own periodic corrections from cS, which differ from those
    // of longitude.
    const double S = argLat + sumS / Arcs;
    // The same expression as the F entry of factor in Init; the two have to change together.
    const double fac = 1.000002708 + 139.978 * gammaCorr;
    // The amplitude 18519.7 arcseconds is about 5.14 degrees. The periodic part of the amplitude
    // is added before scaling, while the sin 3S term and the AddN rows stay unscaled.
    return ((18519.699999999997 + sumGamma) * fac * std::sin(S) - 6.24 * std::sin(3 * S) + sumN) / Arcs;
}

// Distance is the Earth's radius over the parallax in radians. With the constant part alone,
// 0.999953253 * 3422.7 is about 3422.54 arcseconds, which gives about 60.27 Earth radii.
double ILE_Pert::dist() const { return R_Earth * Arcs / (0.999953253 * sumPar); }

}  // namespace

Vec3D MoonPos(double T)
{
    // A new object for each call, so no sums carry over from one time to the next.
    ILE_Pert pert;
    pert.Init(T);
    for (const SolRow& w : SolRows) pert.AddSol(w.cl, w.cS, w.cg, w.cP, w.p, w.q, w.r, w.s);
    for (const NRow& w : NRows) pert.AddN(w.cN, w.p, w.q, w.r, w.s);
    pert.Planetary(T);
    return Vec3D(Polar(pert.lambda(), pert.beta(), pert.dist()));
}

Vec3D MoonEqu(double T)
{
    // The vector is turned from ecliptic to equator first and nutation applies after that;
    // rotations do not commute, so the order matters.
    return NutMatrix(T) * Ecl2EquMatrix(T) * MoonPos(T);
}

void MiniMoon(double T, double& RA, double& Dec)
{
    const double eps = 0.40909280420293637;  // 23.43929111 deg

    // L0 stays in revolutions, unlike the angles below, because dL is added to it as a fraction of
    // a turn.
    const double L0 = Frac(0.606433 + 1336.855225 * T);  // revolutions
    const double l = pi2 * Frac(0.374897 + 1325.552410 * T);
    const double ls = pi2 * Frac(0.993133 + 99.997361 * T);
    const double D = pi2 * Frac(0.827361 + 1236.853086 * T);
    const double F = pi2 * Frac(0.259086 + 1342.227825 * T);

    const double dL = +22640 * std::sin(l) - 4586 * std::sin(l - 2 * D) + 2370 * std::sin(2 * D) +
                      769 * std::sin(2 * l) - 668 * std::sin(ls) - 412 * std::sin(2 * F) -
                      212 * std::sin(2 * l - 2 * D) - 206 * std::sin(l + ls - 2 * D) +
                      192 * std::sin(l + 2 * D) - 165 * std::sin(ls - 2 * D) - 125 * std::sin(D) -
                      110 * std::sin(l + ls) + 148 * std::sin(l - ls) - 55 * std::sin(2 * F - 2 * D);
    // The 412 sin 2F cancels the same term inside dL, and 541 sin ls reduces its -668 to -127.
    // This matches the cS column of SolRows, where those two rows hold -0.2 and -126.98.
    const double S = F + (dL + 412 * std::sin(2 * F) + 541 * std::sin(ls)) / Arcs;
    const double h = F - 2 * D;
    // The larger rows of NRows, rounded to whole arcseconds.
    const double N = -526 * std::sin(h) + 44 * std::sin(l + h) - 31 * std::sin(-l + h) -
                     23 * std::sin(ls + h) + 11 * std::sin(-ls + h) - 25 * std::sin(-2 * l + F) +
                     21 * std::sin(-l + F);

    // One revolution has 1296000 arcseconds, so the leading 22640 moves the longitude by up to
    // 0.01747 of a turn, about 6.29 degrees.
    const double l_Moon = pi2 * Frac(L0 + dL / 1296000);
    const double b_Moon = (18520.0 * std::sin(S) + N) / Arcs;

    // Only the direction is needed, so the distance is set to 1. The tilt eps is fixed and does
    // not follow T.
    Vec3D e = R_x(-eps) * Vec3D(Polar(l_Moon, b_Moon, 1.0));
    RA = e[phi];
    Dec = e[theta];
}

}  // namespace apc
