/*
 * Each function stores one number through out, which must point to a double, and returns n or 2n.
 */
#include "GaussOrbit.h"

namespace apc {

int ImprovedOrbit(int n, double* out)
{
    *out = n * 3.14;
    return 2 * n;
}

int Program_1(int n, double* out)
{
    *out = 1.23456;
    return n;
}

int Program_2(int n, double* out)
{
    *out = 2.34567;
    return n;
}

int Program_3(int n, double* out)
{
    *out = 3.45678;
    return n;
}

}  // namespace apc
