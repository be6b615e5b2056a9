/*
 * Corrects a heliocentric position and velocity so that the places computed from them fit the
 * observed ones, one least-squares step a call. A first pass stores the observations, the Sun's
 * places and the series factors in keptFit. Each pass then computes the places of the current
 * state, shifts each of the six components in turn to get numerical derivatives, and solves the
 * normal equations for the corrections. A further pass needs an earlier success, since it starts
 * from the stored state. keptFit and passTables are shared by all calls, so two fits cannot be
 * interleaved.
 */
#include "Improve.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>
#include <utility>
#include <algorithm>

#include "AADate.h"
#include "OrbitPrograms.h"
#include "PosVel.h"
#include "SolarPositionRequest.h"
#include "spa.h"
#include "MathConstants.h"

namespace apc {

bool SunVector(double JD, double* RR)
{
    spa_data s = DefaultSolarPositionRequest();
    long Y, Mo, D, H, Mi;
    CAADate(JD, true).Get(Y, Mo, D, H, Mi, s.second);
    s.year = static_cast<int>(Y);
    s.month = static_cast<int>(Mo);
    s.day = static_cast<int>(D);
    s.hour = static_cast<int>(H);
    s.minute = static_cast<int>(Mi);
    s.delta_t = 67;
    if (spa_calculate(&s) != SPA_OK) return false;
    // spa_calculate gives right ascension and declination in degrees and the distance in AU; alpha
    // 90, delta 0 and r 1 make the vector (0, 1, 0).
    const double a = s.alpha * kPi / 180, d = s.delta * kPi / 180;
    RR[1] = s.r * std::cos(d) * std::cos(a);
    RR[2] = s.r * std::cos(d) * std::sin(a);
    RR[3] = s.r * std::sin(d);
    return true;
}

namespace {

const double Q1 = 0.017453293;   // degrees to radians of this module
const double AB = 0.005775519;   // light time for one AU, days
const double JDOffset = 2440000;
const int MaxUniversalSteps = 100;
const int MaxLightTimeSteps = 20;
const int NMax = ImproveMaxObservations;

// Everything that persists between passes.
struct ImproveModule {
    bool hasState = false;   // a first pass has stored observations and corrected a state
    int NP = 0;
    double PC = 0;
    double K = 0, M = 0, EC = 0;
    std::string name, epoch;
    double TA[NMax + 1] = {}, AO[NMax + 1] = {}, DO[NMax + 1] = {};
    // T[0] is the epoch of the state, T[i] the instant the light of observation i left the object.
    // It starts at TA[i], POS_SUB lowers it by the light time, and later calls start from the
    // lowered value.
    double T[NMax + 1] = {};
    double E0[7] = {};
    double RR[NMax + 1][4] = {};
    // B[k] is 1/k! for k from 1 to 19, the factors of the series in POS_SUB.
    double B[20] = {};
};

ImproveModule keptFit;

// Working tables of one pass.
struct PassTables {
    // Row 0 of Ry and V is the state at the epoch and row i the state at T[i]; P is the vector
    // from the Earth to the object and LL its unit vector.
    double Ry[NMax + 1][4], V[NMax + 1][4], P[NMax + 1][4], LL[NMax + 1][4];
    // Column 0 holds the places from the uncorrected state, column m those with component m
    // shifted.
    double AC[NMax + 1][7], DC[NMax + 1][7];
    double DA[NMax + 1], DD[NMax + 1];
    double PE[7], CE[7];
    // Rows 1 to NP are for right ascension, the next NP for declination; columns 1 to 6 are the
    // derivatives, column 7 the residuals.
    double X[2 * NMax + 1][8];
    double A[7][8];
    double XU[7];
};

PassTables passTables;

double FNMG(const double* v) { return FNMG2(v[1], v[2], v[3]); }
double FNVS(const double* v) { return FNVS2(v[1], v[2], v[3]); }
double FNDP(const double* a, const double* b) { return FNDP2(a[1], a[2], a[3], b[1], b[2], b[3]); }

// Heliocentric state at T[i] from the state at T[i-1] (universal variables), with light time;
// AX, DX: the computed right ascension (hours) and declination (degrees) of observation i.
bool POS_SUB(int i, double& AX, double& DX)
{
    const double sM = std::sqrt(keptFit.M);
    const double* B = keptFit.B;
    for (int lightStep = 0;; ++lightStep) {
        // K scales the days, so velocities are per 1/K days; with K = 0.0172 that is about 58
        // days.
        const double Delta = sM * keptFit.K * (keptFit.T[i] - keptFit.T[i - 1]);
        const double r0 = FNMG(passTables.Ry[i - 1]);
        const double d0 = FNDP(passTables.Ry[i - 1], passTables.V[i - 1]) / sM;
        // Reciprocal of the semi-major axis: positive for an ellipse, zero for a parabola,
        // negative for a hyperbola. The series below take either sign and zero, so no case needs a
        // branch.
        const double alpha = 2 / r0 - FNVS(passTables.V[i - 1]) / keptFit.M;
        const double c0 = 1 - alpha * r0;
        // The first guess is exact for a circle: r0 = 1 and a speed squared equal to M give alpha
        // = 1 and c0 = d0 = 0, so FX is 0 at once.
        double x = Delta / r0, C = 0, U = 0, S = 0;
        for (int step = 0;; ++step) {
            const double x2 = x * x, z = x2 * alpha, x3 = x2 * x;
            // Nested form of C = x^2 (1/2! - z/4! + ...) and, below, U = x^3 (1/3! - z/5! + ...),
            // both ending at the z^8 term, the last with a factor in B.
            C = x2 * (B[2] - z * (B[4] - z * (B[6] - z * (B[8] - z * (B[10] - z * (B[12] - z * (B[14] - z * (B[16] - z * B[18]))))))));
            U = x3 * (B[3] - z * (B[5] - z * (B[7] - z * (B[9] - z * (B[11] - z * (B[13] - z * (B[15] - z * (B[17] - z * B[19]))))))));
            S = x - alpha * U;
            const double FX = r0 * x + c0 * U + d0 * C - Delta;
            if (std::fabs(FX) < 1e-7) break;
            // A NaN fails the test above too, so it ends here instead of looping for ever.
            if (step >= MaxUniversalSteps) return false;
            // The divisor is the derivative of FX and equals the distance from the Sun at x, the
            // same expression as r below.
            x = x - FX / (r0 + c0 * C + d0 * S);
        }
        const double f = 1 - C / r0;
        const double gg = (r0 * S + d0 * C) / sM;
        const double r = r0 + c0 * C + d0 * S;
        const double fdot = -sM * S / (r * r0);
        const double gdot = 1 - C / r;
        for (int k = 1; k <= 3; ++k) {
            passTables.Ry[i][k] = passTables.Ry[i - 1][k] * f + passTables.V[i - 1][k] * gg;
            passTables.V[i][k] = passTables.Ry[i - 1][k] * fdot + passTables.V[i - 1][k] * gdot;
            passTables.P[i][k] = passTables.Ry[i][k] + keptFit.RR[i][k];
        }
        const double rho = FNMG(passTables.P[i]);
        const double tau = AB * rho;
        // While T[i] is still TA[i] the difference is the whole light time: 2 AU give 0.01155
        // days, so the step is repeated to the earlier instant. The limit of 1e-5 days is about
        // 0.9 s.
        if (keptFit.T[i] - (keptFit.TA[i] - tau) < 1e-5) {
            for (int k = 1; k <= 3; ++k) passTables.LL[i][k] = passTables.P[i][k] / rho;
            break;
        }
        if (lightStep >= MaxLightTimeSteps || !std::isfinite(tau)) return false;
        // Observation i + 1 measures its interval from this corrected instant, so it has to be
        // stored and not just used here.
        keptFit.T[i] = keptFit.TA[i] - tau;
    }
    const double cd = std::sqrt(1 - passTables.LL[i][3] * passTables.LL[i][3]);
    const double cx = passTables.LL[i][1] / cd, sx = passTables.LL[i][2] / cd;
    AX = ArcFromCosSin(cx, sx, Q1) / (15 * Q1);
    DX = FNASN2(passTables.LL[i][3]) / Q1;
    return std::isfinite(AX) && std::isfinite(DX);
}

// Places of all observations from the state s (1-based, six components) into column m.
bool ComputePlaces(const double* s, int m)
{
    for (int k = 1; k <= 3; ++k) {
        passTables.Ry[0][k] = s[k];
        passTables.V[0][k] = s[k + 3];
    }
    // The order matters: POS_SUB starts from row i - 1, and row 0 was set above. A failure leaves
    // the rest of the column unfilled.
    for (int i = 1; i <= keptFit.NP; ++i)
        if (!POS_SUB(i, passTables.AC[i][m], passTables.DC[i][m])) return false;
    return true;
}

// Normal equations of X and their solution XU by elimination with the pivot search of the
// original program; false when the matrix is singular: a pivot at rounding level (the observations
// of a solvable problem leave pivots above 1e-7 of the largest diagonal element, those of a
// rank-deficient one below 1e-15) or a solution that is not finite.
bool MGRESS_SUB()
{
    // Two equations an observation: the minimum of three observations gives six, just enough for
    // the six unknowns.
    const int NM = 6, NE = 2 * keptFit.NP;
    for (int j = 1; j <= NM; ++j)
        for (int k = 1; k <= NM + 1; ++k) {
            double sum = 0;
            for (int i = 1; i <= NE; ++i) sum += passTables.X[i][j] * passTables.X[i][k];
            passTables.A[j][k] = sum;
        }
    double largest = 0;
    for (int j = 1; j <= NM; ++j) largest = std::max(largest, std::fabs(passTables.A[j][j]));
    const double tiny = 1e-12 * largest;
    for (int i = 1; i <= NM - 1; ++i) {
        int pivot = i;
        double best = std::fabs(passTables.A[i][i]);
        for (int j = i + 1; j <= NM; ++j) {
            // The search stops at the first smaller entry: of 3, 5, 4, 9 it takes 5 and does not
            // reach 9. An equal entry is taken.
            if (std::fabs(passTables.A[j][i]) < best) break;
            best = std::fabs(passTables.A[j][i]);
            pivot = j;
        }
        if (pivot != i)
            for (int k = i; k <= NM + 1; ++k) std::swap(passTables.A[i][k], passTables.A[pivot][k]);
        if (std::fabs(passTables.A[i][i]) <= tiny) return false;
        for (int j = i + 1; j <= NM; ++j) {
            // A[j][i] is the factor for the whole row, so it is cleared only after the loop.
            for (int k = i + 1; k <= NM + 1; ++k) passTables.A[j][k] = passTables.A[j][k] - passTables.A[i][k] * passTables.A[j][i] / passTables.A[i][i];
            passTables.A[j][i] = 0;
        }
    }
    if (std::fabs(passTables.A[NM][NM]) <= tiny) return false;
    passTables.XU[NM] = passTables.A[NM][NM + 1] / passTables.A[NM][NM];
    for (int i = NM - 1; i >= 1; --i) {
        double sum = 0;
        for (int k = i + 1; k <= NM; ++k) sum += passTables.A[i][k] * passTables.XU[k];
        passTables.XU[i] = (passTables.A[i][NM + 1] - sum) / passTables.A[i][i];
    }
    // A NaN pivot passes the comparisons with tiny and is caught here.
    for (int m = 1; m <= NM; ++m)
        if (!std::isfinite(passTables.XU[m])) return false;
    return true;
}

void WriteOpening(std::ostream& out, double T0)
{
    out << std::setw(15) << "Two-Body Orbit Improvement" << std::endl;
    out << "Method of Least Squares" << std::endl;
    out << "\n" << std::endl;
    out << "You need at least 3 or more observations of the object's position. \n" << std::endl;
    out << std::setprecision(10) << "\n";
    out << "Object Name: " << keptFit.name << std::endl;
    out << "Epoch: " << keptFit.epoch << std::endl;
    out << "Gravitational Constant: " << keptFit.K << std::endl;
    out << "T[0]: " << T0 << std::endl;
    out << "Number of Positions: " << keptFit.NP << std::endl;
    out << "\nE0[1] to E0[3] is the initial X Y Z position of the object" << std::endl;
    out << "E0[1]: " << keptFit.E0[1] << "   " << "E0[2]: " << keptFit.E0[2] << "   " << "E0[3]: " << keptFit.E0[3] << std::endl;
    out << "\nE0[4] to E0[6] is the initial Vx Vy Vz velocity of the object" << std::endl;
    out << "E0[4]: " << keptFit.E0[4] << "   " << "E0[5]: " << keptFit.E0[5] << "   " << "E0[6]: " << keptFit.E0[6] << std::endl;
}

// Steps 1 to 7 of a first pass: store the inputs and observations, the Sun and the series.
int FirstPass(std::ostream& out, std::istream& in, const double* TA, const double* AO,
              const double* DO, int n, int PC, double obliquity, const std::string& name,
              const std::string& epoch, double K, double mass, double T0, const double* E)
{
    // Drops the previous fit first, so a first pass that fails from here on leaves nothing for a
    // further pass.
    keptFit = ImproveModule();
    keptFit.EC = obliquity;
    keptFit.name = name;
    keptFit.epoch = epoch;
    keptFit.M = mass;
    keptFit.K = K;
    keptFit.T[0] = T0;
    for (int m = 1; m <= 6; ++m) keptFit.E0[m] = E[m];
    keptFit.NP = n;
    keptFit.PC = PC;
    WriteOpening(out, T0);
    if (n <= 2) {
        out << "\nNote: There are an insufficient number of observations.\n" << std::endl;
        PressEnter(out, in, "\nEnd of Main Program - Close this box before recompiling.\n");
        return OrbitTooFewObservations;
    }
    for (int j = 1; j <= n; ++j) {
        keptFit.TA[j] = TA[j];
        keptFit.AO[j] = AO[j];
        keptFit.DO[j] = DO[j];
        keptFit.T[j] = TA[j];
    }
    out << "\n\nRead Time and Position Observations   AO[] is the RA of the object and DO[] is the Declination\n" << std::endl;
    out << "TA[]" << "       " << "AO[]" << "      " << "DO[]" << "\n";
    out << "\n" << std::endl;
    for (int j = 1; j <= n; ++j) {
        int Yr, Mo, D, H, Mi;
        double S;
        CalendarOfJulianDay(keptFit.TA[j] + JDOffset, Yr, Mo, D, H, Mi, S);
        out << "Julian Day " << keptFit.TA[j] + JDOffset << std::endl;
        out << "Year " << Yr << "    " << "Month " << Mo << "    " << "Day " << D << "    " << std::endl;
    }
    out << "\n";
    out << "Calculate Time and Position of the Dynamical Center (Sun) for each Time\n" << std::endl;
    out << "TX[]" << "       " << "RR[1] (X)" << "     " << "RR[2] (Y)" << "     " << "RR[3] (Z)" << "\n";
    // The Sun is taken at the instant the light arrives, since that fixes where the observer is;
    // these vectors therefore stay valid when T changes and serve later passes too.
    for (int j = 1; j <= n; ++j)
        if (!SunVector(keptFit.TA[j] + JDOffset, keptFit.RR[j])) return OrbitSunUnavailable;
    out << "\n\n" << std::endl;
    out << "Read Time and Position of the Dynamical Center (Sun) for each Time\n" << std::endl;
    out << "TX[]" << "       " << "RR[1] (X)" << "  " << "RR[2] (Y)" << "   " << "RR[3] (Z)" << "\n";
    keptFit.B[1] = 1;
    for (int j = 2; j <= 19; ++j) keptFit.B[j] = keptFit.B[j - 1] / j;
    out << "\n\nTwo-Body Orbit Improvement" << "\n";
    out << "\n" << name << "  " << epoch << "\n";
    out << "T[0]" << "  " << T0 << "\n";
    out << "\nImproved Position and Velocity Elements" << "\n";
    for (int m = 1; m <= 6; ++m) out << "E[" << m << "]" << "  " << E[m] << "\n";
    out << "\n\nPress Enter Key to Continue : ";
    out << "\nDynamical Center (Sun))" << "\n";
    out << std::setprecision(10) << "\nTX[]" << "      " << "RR[1] (X))" << "    " << "RR[2] (Y))"
        << "    " << "RR[3] (Z))" << "\n";
    return OrbitOK;
}

// Steps 8 to 11, on the stored state.
int CorrectionPass(std::ostream& out, std::istream& in, double* DAout, double* DDout, double* DE)
{
    const int n = keptFit.NP;
    if (!ComputePlaces(keptFit.E0, 0)) return OrbitNoConvergence;
    out << "\nResiduals in RA and Dec" << "\n";
    out << std::setprecision(10) << "\nTA[i]" << "        " << "DA[i]" << "             " << "DD[i]" << "\n";
    for (int i = 1; i <= n; ++i) {
        // Observed 0.01 h against computed 23.99 h is -23.98 h, which wraps to 0.02 h.
        passTables.DA[i] = WrapHours(keptFit.AO[i] - passTables.AC[i][0]);
        passTables.DD[i] = keptFit.DO[i] - passTables.DC[i][0];
        out << keptFit.TA[i] << "    " << passTables.DA[i] << "    " << passTables.DD[i] << "\n";
    }
    // Handed out before the correction is solved, so they belong to the state this pass started
    // from and reach the caller even if a later step fails.
    for (int i = 1; i <= n; ++i) {
        DAout[i] = passTables.DA[i];
        DDout[i] = passTables.DD[i];
    }
    for (int m = 1; m <= 6; ++m) {
        for (int j = 1; j <= 6; ++j) passTables.CE[j] = keptFit.E0[j];
        // With PC = 1 a component of -0.5 is shifted by 0.005. A component that is zero gives no
        // shift to divide by, and ends the pass.
        passTables.PE[m] = std::fabs(keptFit.E0[m] * keptFit.PC / 100);
        if (passTables.PE[m] == 0 || !std::isfinite(passTables.PE[m])) return OrbitZeroChange;
        passTables.CE[m] = keptFit.E0[m] + passTables.PE[m];
        if (!ComputePlaces(passTables.CE, m)) return OrbitNoConvergence;
    }
    for (int i = 1; i <= n; ++i) {
        for (int m = 1; m <= 6; ++m) {
            // Radians per unit of the component, so the solution comes out in the units of the
            // state; the wrap covers a shift that carries the place across 0 h.
            passTables.X[i][m] = WrapHours(passTables.AC[i][m] - passTables.AC[i][0]) * (15 * Q1) / passTables.PE[m];
            passTables.X[n + i][m] = (passTables.DC[i][m] - passTables.DC[i][0]) * Q1 / passTables.PE[m];
        }
        passTables.X[i][7] = 15 * Q1 * passTables.DA[i];
        passTables.X[n + i][7] = Q1 * passTables.DD[i];
    }
    if (!MGRESS_SUB()) return OrbitSingular;

    out << "\nPercent Change" << "\n";
    out << "PC = " << keptFit.PC << "%" << "\n";
    out << "\nDifferential Corrections" << "\n";
    for (int m = 1; m <= 6; ++m) {
        DE[m] = passTables.XU[m];
        out << "\nDE[" << m << "]  " << DE[m];
    }
    for (int m = 1; m <= 6; ++m) keptFit.E0[m] = keptFit.E0[m] + DE[m];
    out << "\nImproved Elements of Position and Velocity" << "\n";
    for (int m = 1; m <= 6; ++m) out << "\nE[" << m << "]  " << keptFit.E0[m];
    out << "\n\nConclude by Printing New Residuals Using Improved Elements" << "\n";
    out << "\n" << keptFit.name << "\n";
    PressEnter(out, in, "\n\nEnd of Main Program - Close this box before recompiling.\n");
    return OrbitOK;
}

}  // namespace

// 23.5 gives floor(35.5 / 24) = 1 and so -0.5; 12 gives -12.
double WrapHours(double dRA) { return dRA - 24 * std::floor((dRA + 12) / 24); }

void ImproveReset() { keptFit = ImproveModule(); }

int Improve(std::ostream& out, std::istream& in, double* DAout, double* DDout, const double* TA,
            const double* AO, const double* DO, int n, int PC, double obliquity,
            std::string name, std::string epoch, double K, double mass, double T0, double E1,
            double E2, double E3, double E4, double E5, double E6, int pass, double& E1out,
            double& E2out, double& E3out, double& E4out, double& E5out, double& E6out,
            double& DE1out, double& DE2out, double& DE3out, double& DE4out, double& DE5out,
            double& DE6out)
{
    if (pass == 0) {
        // This refusal and the next come before FirstPass clears anything, so an earlier fit
        // survives them. The count is checked before the copy because the tables end at index 25.
        if (n > ImproveMaxObservations) return OrbitTooManyObservations;
        if (PC == 0) return OrbitZeroChange;
        const double E[7] = {0, E1, E2, E3, E4, E5, E6};
        const int status = FirstPass(out, in, TA, AO, DO, n, PC, obliquity, name, epoch, K, mass, T0, E);
        if (status != OrbitOK) {
            keptFit.hasState = false;
            return status;
        }
    } else if (!keptFit.hasState) {
        return OrbitNoStoredState;
    }
    double DE[7] = {};
    // CorrectionPass moves the light-corrected times T as well as E0, so the whole module is saved
    // for the restore below.
    const ImproveModule before = keptFit;
    const int status = CorrectionPass(out, in, DAout, DDout, DE);
    if (status != OrbitOK) {
        // A first pass that failed leaves nothing to improve further; a further pass that failed
        // keeps the state the previous pass corrected.
        if (pass == 0) {
            keptFit.hasState = false;
        } else {
            keptFit = before;
        }
        return status;
    }
    // Set only after a complete correction; a further pass is refused without it.
    keptFit.hasState = true;
    E1out = keptFit.E0[1];
    E2out = keptFit.E0[2];
    E3out = keptFit.E0[3];
    E4out = keptFit.E0[4];
    E5out = keptFit.E0[5];
    E6out = keptFit.E0[6];
    DE1out = DE[1];
    DE2out = DE[2];
    DE3out = DE[3];
    DE4out = DE[4];
    DE5out = DE[5];
    DE6out = DE[6];
    return OrbitOK;
}

}  // namespace apc
