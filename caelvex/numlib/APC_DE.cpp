// Adams predictor-corrector integrator.
#include "APC_DE.h"

#include <cmath>

namespace apc {

namespace {

const int maxnum = 500;  // steps per call
const double umach = 2.220446049250313e-16;
const double twou = 2.0 * umach;
const double fouru = 4.0 * umach;

const double gstr[14] = {1.0,     0.5,     0.0833,  0.0417,  0.0264,  0.0188,  0.0143,
                         0.0114,  0.00936, 0.00789, 0.00679, 0.00592, 0.00524, 0.00468};
const double two[14] = {1.0,   2.0,   4.0,    8.0,    16.0,   32.0,   64.0,
                        128.0, 256.0, 512.0, 1024.0, 2048.0, 4096.0, 8192.0};

double sign(double a, double b) { return (b >= 0.0) ? std::fabs(a) : -std::fabs(a); }
double max(double a, double b) { return (a > b) ? a : b; }
double min(double a, double b) { return (a < b) ? a : b; }

}  // namespace

SolverDE::SolverDE(DEfunct F, int Neqn)
    : f(F), n_eqn(Neqn), yy(Neqn + 1), wt(Neqn + 1), p(Neqn + 1), yp(Neqn + 1), ypout(Neqn + 1),
      phi(std::size_t(Neqn + 1) * 17), alpha(), beta(), v(), w(), psi(), sig(), g(), x(0.0), h(0.0),
      hold(0.0), told(0.0), delsgn(0.0), horizon(std::nan("")), ns(0), k(0), kold(0), OldPermit(false),
      phase1(false), start(false), nornd(false)
{
}

void SolverDE::Integ(double y[], double& t, double tout, double& relerr, double& abserr,
                     DE_STATE& State, bool PermitTOUT)
{
    if (t == tout) return;

    const double epsilon = max(relerr, abserr);
    // Non-finite times, tolerances or states would let the step loop run without end.
    bool finite = std::isfinite(t) && std::isfinite(tout) && std::isfinite(relerr) &&
                  std::isfinite(abserr);
    for (int l = 1; l <= n_eqn && finite; l++) finite = std::isfinite(y[l]);
    if (n_eqn < 1 || relerr < 0.0 || abserr < 0.0 || epsilon <= 0.0 || State > DE_BadInput ||
        (State != DE_Start && t != told) || !finite) {
        State = DE_BadInput;
        return;
    }

    const double del = tout - t;
    const double absdel = std::fabs(del);
    const bool towardsHorizon = PermitTOUT && std::isfinite(horizon) && (horizon - t) * del > 0.0;
    const double tend = towardsHorizon ? horizon : (PermitTOUT ? t + 100.0 * del : tout);
    int nostep = 0;
    int kle4 = 0;
    bool stiff = false;
    const double releps = relerr / epsilon;
    const double abseps = abserr / epsilon;

    if (State == DE_Start || !OldPermit || delsgn * del <= 0.0) {
        start = true;
        x = t;
        for (int l = 1; l <= n_eqn; l++) yy[l] = y[l];
        delsgn = sign(1.0, del);
        const double aim = towardsHorizon ? horizon : tout;
        h = sign(max(fouru * std::fabs(x), std::fabs(aim - x)), aim - x);
    }

    for (;;) {
        // Towards a horizon, the point reached is compared with tout itself, so that the decision
        // does not depend on where this call started.
        if (towardsHorizon ? (x - tout) * delsgn >= 0.0 : std::fabs(x - t) >= absdel) {
            Intrp(x, yy.data(), tout, y, ypout.data());
            State = DE_Reached;
            t = tout;
            told = t;
            OldPermit = PermitTOUT;
            return;
        }

        if (!PermitTOUT && std::fabs(tout - x) < fouru * std::fabs(x)) {
            h = tout - x;
            f(x, yy.data(), yp.data());
            for (int l = 1; l <= n_eqn; l++) y[l] = yy[l] + h * yp[l];
            State = DE_Reached;
            t = tout;
            told = t;
            OldPermit = PermitTOUT;
            return;
        }

        if (nostep >= maxnum) {
            State = stiff ? DE_StiffSuspected : DE_StepLimit;
            for (int l = 1; l <= n_eqn; l++) y[l] = yy[l];
            t = x;
            told = t;
            OldPermit = true;
            return;
        }

        h = sign(min(std::fabs(h), std::fabs(tend - x)), h);
        double wmax = 0.0;
        for (int l = 1; l <= n_eqn; l++) {
            wt[l] = releps * std::fabs(yy[l]) + abseps;
            wmax = max(wmax, wt[l]);
        }
        // A component that is exactly zero under a pure relative test (an orbit in the
        // reference plane) would get weight 0 and divide by it: it takes the largest weight.
        for (int l = 1; l <= n_eqn; l++)
            if (!(wt[l] > 0.0)) wt[l] = (wmax > 0.0) ? wmax : 1.0;

        double eps = epsilon;
        bool crash;
        Step(x, yy.data(), eps, crash);

        if (crash) {
            State = DE_ToleranceRaised;
            relerr = eps * releps;
            abserr = eps * abseps;
            for (int l = 1; l <= n_eqn; l++) y[l] = yy[l];
            t = x;
            told = t;
            OldPermit = true;
            return;
        }

        nostep++;
        kle4++;
        if (kold > 4) kle4 = 0;
        if (kle4 >= 50) stiff = true;
    }
}

void SolverDE::SetHorizon(double tHorizon) { horizon = tHorizon; }

// One step of the integrator from X: the step is tried, shrunk and tried again until its error
// estimate is within eps, then corrected; the order and the size of the next step are chosen.
// crash: the step or eps is too small for the machine's precision (eps is raised to what can be
// met), or the error estimate is not a number.
void SolverDE::Step(double& X, double y[], double& eps, bool& crash)
{
    if (std::fabs(h) < fouru * std::fabs(X)) {
        h = sign(fouru * std::fabs(X), h);
        crash = true;
        return;
    }

    const double p5eps = 0.5 * eps;
    crash = false;
    g[1] = 1.0;
    g[2] = 0.5;
    sig[1] = 1.0;

    const double round = RoundoffLimit(y);
    if (p5eps < round) {
        eps = 2.0 * round * (1.0 + fouru);
        crash = true;
        return;
    }

    if (start) StartIntegration(X, y, eps, p5eps, round);

    StepErrors errors;
    for (int ifail = 1;; ifail++) {
        StepCoefficients();
        const double xold = X;
        Predict(X, y);
        errors = EstimateErrors();
        if (errors.err <= eps) break;

        // Failed step: restore x, phi, psi and retry with a smaller step
        phase1 = false;
        X = xold;
        UndoPrediction();

        // An error estimate that is not a number never shrinks with the step: at x = 0 the
        // step-size test below could not end the halving.
        if (std::isnan(errors.err)) {
            crash = true;
            return;
        }

        if (!ShrinkStep(X, errors, ifail, p5eps)) {
            crash = true;
            eps = eps + eps;
            return;
        }
    }

    Correct(X, y);
    ChooseOrder(errors);
    ChooseStepSize(X, p5eps, errors.erk);
}

// The size of the rounding error of y in the weighted norm.
double SolverDE::RoundoffLimit(const double y[]) const
{
    double round = 0.0;
    for (int l = 1; l <= n_eqn; l++) round += (y[l] / wt[l]) * (y[l] / wt[l]);
    return twou * std::sqrt(round);
}

// The first step: the derivative at X as the first difference, an initial step size, order 1.
void SolverDE::StartIntegration(double X, double y[], double eps, double p5eps, double round)
{
    f(X, y, yp.data());
    double sum = 0.0;
    for (int l = 1; l <= n_eqn; l++) {
        Phi(l, 1) = yp[l];
        Phi(l, 2) = 0.0;
        sum += (yp[l] / wt[l]) * (yp[l] / wt[l]);
    }
    sum = std::sqrt(sum);
    double absh = std::fabs(h);
    if (eps < 16.0 * sum * h * h) absh = 0.25 * std::sqrt(eps / sum);
    h = sign(max(absh, fouru * std::fabs(X)), h);
    hold = 0.0;
    k = 1;
    kold = 0;
    start = false;
    phase1 = true;
    nornd = true;
    if (p5eps <= 100.0 * round) {
        nornd = false;
        for (int l = 1; l <= n_eqn; l++) Phi(l, 15) = 0.0;
    }
}

// The coefficients of the current step: ns counts the steps of the same size; those that do not
// change with a constant step are computed only when the order k reaches ns.
void SolverDE::StepCoefficients()
{
    const int kp1 = k + 1;
    const int kp2 = k + 2;

    if (h != hold) ns = 0;
    if (ns <= kold) ns++;
    const int nsp1 = ns + 1;

    if (k < ns) return;

    beta[ns] = 1.0;
    alpha[ns] = 1.0 / ns;
    double temp1 = h * ns;
    sig[nsp1] = 1.0;
    for (int i = nsp1; i <= k; i++) {
        const double temp2 = psi[i - 1];
        psi[i - 1] = temp1;
        beta[i] = beta[i - 1] * psi[i - 1] / temp2;
        temp1 = temp2 + h;
        alpha[i] = h / temp1;
        sig[i + 1] = i * alpha[i] * sig[i];
    }
    psi[k] = temp1;

    if (ns > 1) {
        if (k > kold) {
            v[k] = 1.0 / (k * kp1);
            for (int j = 1; j <= ns - 2; j++) {
                const int i = k - j;
                v[i] = v[i] - alpha[j + 1] * v[i + 1];
            }
        }
        const double temp5 = alpha[ns];
        for (int iq = 1; iq <= kp1 - ns; iq++) {
            v[iq] = v[iq] - temp5 * v[iq + 1];
            w[iq] = v[iq];
        }
        g[nsp1] = w[1];
    } else {
        for (int iq = 1; iq <= k; iq++) {
            v[iq] = 1.0 / (iq * (iq + 1));
            w[iq] = v[iq];
        }
    }

    for (int i = ns + 2; i <= kp1; i++) {
        const double temp6 = alpha[i - 1];
        for (int iq = 1; iq <= kp2 - i; iq++) w[iq] = w[iq] - temp6 * w[iq + 1];
        g[i] = w[1];
    }
}

// The predicted solution p at X + h (X is advanced) and the derivative there in yp.
void SolverDE::Predict(double& X, const double y[])
{
    const int kp1 = k + 1;
    const int kp2 = k + 2;

    // Change phi to phi star
    for (int i = ns + 1; i <= k; i++)
        for (int l = 1; l <= n_eqn; l++) Phi(l, i) = beta[i] * Phi(l, i);

    for (int l = 1; l <= n_eqn; l++) {
        Phi(l, kp2) = Phi(l, kp1);
        Phi(l, kp1) = 0.0;
        p[l] = 0.0;
    }
    for (int j = 1; j <= k; j++) {
        const int i = kp1 - j;
        const double temp2 = g[i];
        for (int l = 1; l <= n_eqn; l++) {
            p[l] = p[l] + temp2 * Phi(l, i);
            Phi(l, i) = Phi(l, i) + Phi(l, i + 1);
        }
    }
    if (nornd) {
        for (int l = 1; l <= n_eqn; l++) p[l] = y[l] + h * p[l];
    } else {
        for (int l = 1; l <= n_eqn; l++) {
            const double tau = h * p[l] - Phi(l, 15);
            p[l] = y[l] + tau;
            Phi(l, 16) = (p[l] - y[l]) - tau;
        }
    }
    X = X + h;
    f(X, p.data(), yp.data());
}

// The local error of the step at orders k, k-1 and k-2, and the order the estimates favour.
SolverDE::StepErrors SolverDE::EstimateErrors()
{
    const int kp1 = k + 1;
    const int km1 = k - 1;
    const int km2 = k - 2;
    const double absh = std::fabs(h);

    StepErrors e;
    e.erkm2 = 0.0;
    e.erkm1 = 0.0;
    e.erk = 0.0;
    for (int l = 1; l <= n_eqn; l++) {
        const double temp3 = 1.0 / wt[l];
        const double temp4 = yp[l] - Phi(l, 1);
        if (km2 > 0) e.erkm2 += ((Phi(l, km1) + temp4) * temp3) * ((Phi(l, km1) + temp4) * temp3);
        if (km2 >= 0) e.erkm1 += ((Phi(l, k) + temp4) * temp3) * ((Phi(l, k) + temp4) * temp3);
        e.erk += (temp4 * temp3) * (temp4 * temp3);
    }
    if (km2 > 0) e.erkm2 = absh * sig[km1] * gstr[km2] * std::sqrt(e.erkm2);
    if (km2 >= 0) e.erkm1 = absh * sig[k] * gstr[km1] * std::sqrt(e.erkm1);
    const double temp5 = absh * std::sqrt(e.erk);
    e.err = temp5 * (g[k] - g[kp1]);
    e.erk = temp5 * sig[kp1] * gstr[k];
    e.knew = k;
    if (km2 > 0) {
        if (max(e.erkm1, e.erkm2) <= e.erk) e.knew = km1;
    } else if (km2 == 0) {
        if (e.erkm1 <= 0.5 * e.erk) e.knew = km1;
    }
    return e;
}

// phi and psi as they were before the prediction of a step that failed.
void SolverDE::UndoPrediction()
{
    for (int i = 1; i <= k; i++) {
        const double temp1 = 1.0 / beta[i];
        for (int l = 1; l <= n_eqn; l++) Phi(l, i) = temp1 * (Phi(l, i) - Phi(l, i + 1));
    }
    for (int i = 2; i <= k; i++) psi[i - 1] = psi[i] - h;
}

// After the ifail-th failure: half the step (less after three failures), order 1 from the third;
// false when the step has become too small for the precision at X (h is then the smallest step).
bool SolverDE::ShrinkStep(double X, const StepErrors& errors, int ifail, double p5eps)
{
    double temp2 = 0.5;
    if (ifail > 3 && p5eps < 0.25 * errors.erk) temp2 = std::sqrt(p5eps / errors.erk);
    h = temp2 * h;
    k = ifail >= 3 ? 1 : errors.knew;
    if (std::fabs(h) < fouru * std::fabs(X)) {
        h = sign(fouru * std::fabs(X), h);
        return false;
    }
    return true;
}

// The successful step: the corrected solution into y, the derivative there, the differences updated.
void SolverDE::Correct(double X, double y[])
{
    const int kp1 = k + 1;
    const int kp2 = k + 2;
    kold = k;
    hold = h;

    const double temp1 = h * g[kp1];
    if (nornd) {
        for (int l = 1; l <= n_eqn; l++) y[l] = p[l] + temp1 * (yp[l] - Phi(l, 1));
    } else {
        for (int l = 1; l <= n_eqn; l++) {
            const double rho = temp1 * (yp[l] - Phi(l, 1)) - Phi(l, 16);
            y[l] = p[l] + rho;
            Phi(l, 15) = (y[l] - p[l]) - rho;
        }
    }
    f(X, y, yp.data());

    for (int l = 1; l <= n_eqn; l++) {
        Phi(l, kp1) = yp[l] - Phi(l, 1);
        Phi(l, kp2) = Phi(l, kp1) - Phi(l, kp2);
    }
    for (int i = 1; i <= k; i++)
        for (int l = 1; l <= n_eqn; l++) Phi(l, i) = Phi(l, i) + Phi(l, kp1);
}

// The order of the next step, and errors.erk the error estimate at that order.
void SolverDE::ChooseOrder(StepErrors& errors)
{
    const int kp1 = k + 1;
    const int kp2 = k + 2;
    const int km1 = k - 1;
    const double absh = std::fabs(h);

    double erkp1 = 0.0;
    if (errors.knew == km1 || k == 12) phase1 = false;

    if (phase1) {
        k = kp1;
        errors.erk = erkp1;
    } else if (errors.knew == km1) {
        k = km1;
        errors.erk = errors.erkm1;
    } else if (kp1 <= ns) {
        for (int l = 1; l <= n_eqn; l++) erkp1 += (Phi(l, kp2) / wt[l]) * (Phi(l, kp2) / wt[l]);
        erkp1 = absh * gstr[kp1] * std::sqrt(erkp1);
        if (k > 1) {
            if (errors.erkm1 <= min(errors.erk, erkp1)) {
                k = km1;
                errors.erk = errors.erkm1;
            } else if (erkp1 < errors.erk && k != 12) {
                k = kp1;
                errors.erk = erkp1;
            }
        } else if (erkp1 < 0.5 * errors.erk) {
            k = kp1;
            errors.erk = erkp1;
        }
    }
}

// The size of the next step from the error estimate erk at the chosen order: doubled while
// starting or when the error is very small, reduced when it is above half of eps.
void SolverDE::ChooseStepSize(double X, double p5eps, double erk)
{
    const double absh = std::fabs(h);
    if (phase1 || p5eps >= erk * two[k + 1]) {
        h = 2.0 * h;
    } else if (p5eps < erk) {
        const double r = std::pow(p5eps / erk, 1.0 / (k + 1));
        h = sign(max(absh * max(0.5, min(0.9, r)), fouru * std::fabs(X)), h);
    }
}

void SolverDE::Intrp(double xx, const double y[], double xout, double yout[], double ypout_[])
{
    double gi[14], rho[14], wi[14];

    const double hi = xout - xx;
    const int ki = kold + 1;
    const int kip1 = ki + 1;

    gi[1] = 1.0;
    rho[1] = 1.0;
    for (int i = 1; i <= ki; i++) wi[i] = 1.0 / i;

    double term = 0.0;
    for (int j = 2; j <= ki; j++) {
        const double psijm1 = psi[j - 1];
        const double gamma = (hi + term) / psijm1;
        const double eta = hi / psijm1;
        for (int i = 1; i <= kip1 - j; i++) wi[i] = gamma * wi[i] - eta * wi[i + 1];
        gi[j] = wi[1];
        rho[j] = gamma * rho[j - 1];
        term = psijm1;
    }

    for (int l = 1; l <= n_eqn; l++) {
        ypout_[l] = 0.0;
        yout[l] = 0.0;
    }
    for (int j = 1; j <= ki; j++) {
        const int i = kip1 - j;
        for (int l = 1; l <= n_eqn; l++) {
            yout[l] = yout[l] + gi[i] * Phi(l, i);
            ypout_[l] = ypout_[l] + rho[i] * Phi(l, i);
        }
    }
    for (int l = 1; l <= n_eqn; l++) yout[l] = y[l] + hi * yout[l];
}

}  // namespace apc
