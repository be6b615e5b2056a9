// Variable-order, variable-step Adams predictor-corrector integrator of y' = f(x, y)
// (Shampine-Gordon DE/STEP/INTRP). All arrays are 1-based: element 0 is never read.
// Source: Shampine and Gordon, Computer Solution of Ordinary Differential Equations: the Initial
// Value Problem (Freeman, 1975), in the class form of Montenbruck and Pfleger, Astronomy on the
// Personal Computer, 4th ed. (Springer, 2000), ch. 5.
// Failure: the state returned (DE_ToleranceRaised, DE_StepLimit, DE_StiffSuspected, DE_BadInput).
#pragma once

#include <vector>

namespace apc {

enum DE_STATE : int {
    DE_Start = 1,           // input: first call or restart
    DE_Reached = 2,         // tout reached
    DE_ToleranceRaised = 3, // relerr/abserr raised and returned; call again to continue
    DE_StepLimit = 4,       // 500 steps taken in this call; call again to continue
    DE_StiffSuspected = 5,  // as DE_StepLimit, and the equations appear stiff
    DE_BadInput = 6         // invalid arguments; nothing was done
};

typedef void (*DEfunct)(double x, double y[], double yp[]);

class SolverDE {
public:
    SolverDE(DEfunct F, int Neqn);

    // Integrates from t to tout; y[1..n_eqn] holds the solution at t on entry and on exit.
    void Integ(double y[], double& t, double tout, double& relerr, double& abserr, DE_STATE& State,
               bool PermitTOUT = true);

    // Integrates towards tHorizon from the next start on (PermitTOUT calls only): the first step
    // and the step limit come from the horizon, never from an output time, so the steps taken are
    // the same whatever output times between the start and the horizon are asked for, and a copy
    // of the solver taken between two calls goes on exactly as the original would.
    void SetHorizon(double tHorizon);

private:
    // The error estimates of a trial step at orders k, k-2, k-1, the local error err, and the
    // order knew they favour.
    struct StepErrors {
        double erk, erkm2, erkm1, err;
        int knew;
    };

    void Step(double& X, double y[], double& eps, bool& crash);
    double RoundoffLimit(const double y[]) const;
    void StartIntegration(double X, double y[], double eps, double p5eps, double round);
    void StepCoefficients();
    void Predict(double& X, const double y[]);
    StepErrors EstimateErrors();
    void UndoPrediction();
    bool ShrinkStep(double X, const StepErrors& errors, int ifail, double p5eps);
    void Correct(double X, double y[]);
    void ChooseOrder(StepErrors& errors);
    void ChooseStepSize(double X, double p5eps, double erk);
    void Intrp(double xx, const double y[], double xout, double yout[], double ypout_[]);
    double& Phi(int l, int i) { return phi[l * 17 + i]; }

    DEfunct f;
    int n_eqn;
    std::vector<double> yy, wt, p, yp, ypout;
    std::vector<double> phi;  // n_eqn+1 rows of 17
    double alpha[13], beta[13], v[13], w[13], psi[13];
    double sig[14], g[14];
    double x, h, hold, told, delsgn;
    double horizon;  // NaN: none
    int ns, k, kold;
    bool OldPermit, phase1, start, nornd;
};

}  // namespace apc
