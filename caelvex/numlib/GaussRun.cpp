/*
 * Runs a whole Gauss orbit determination and returns its elements, status and report text in one
 * GaussRun. Start fills the observation arrays, GaussMethod then runs once per solution, and
 * DumpElem writes the last solution's elements to the report.
 */
#include <sstream>

#include "GaussOrbit.h"

namespace apc {

GaussRun RunGaussOrbit(const char* astrometryFile, int year, int month, int day)
{
    GaussRun run = {};
    std::ostringstream report;
    Vec3D R_Sun[3], e[3];
    double Mjd[3];
    run.status = Start(report, astrometryFile, run.name, sizeof run.name, R_Sun, e, Mjd, run.T_eqx);
    if (run.status != GaussOK) return run;

    bool warned = false;
    int n = 0;
    run.n_sol = 1;
    do {
        ++n;
        const GaussStatus status = GaussMethod(R_Sun, e, Mjd, n, run.n_sol, run.Mjd_p, run.q,
                                               run.ecc, run.inc, run.Omega, run.omega);
        if (status == GaussNoConvergence) {
            // Not fatal: the loop goes on to the next solution, and the final status tells the
            // caller.
            warned = true;
        } else if (status != GaussOK) {
            run.status = status;
            return run;
        }
    } while (n < run.n_sol);

    if (year == 0)
        DumpElem(report, run.Mjd_p, run.q, run.ecc, run.inc, run.Omega, run.omega, run.T_eqx);
    else
        DumpElem(report, run.Mjd_p, run.q, run.ecc, run.inc, run.Omega, run.omega, run.T_eqx,
                 year, month, day);
    run.status = warned ? GaussNoConvergence : GaussOK;
    run.report = report.str();
    return run;
}

}  // namespace apc
