/*
 * Subtracts each light travel time, rho / c_light, from its observation time, then scales the
 * pairwise differences by kGauss.
 */
#include "APC_Const.h"
#include "GaussOrbit.h"

namespace apc {

void Retard(const double Mjd[3], const double rho[3], double t[3], double tau[3])
{
    for (int i = 0; i < 3; ++i) t[i] = Mjd[i] - rho[i] / c_light;
    tau[0] = kGauss * (t[2] - t[1]);
    tau[1] = kGauss * (t[2] - t[0]);
    tau[2] = kGauss * (t[1] - t[0]);
}

}  // namespace apc
