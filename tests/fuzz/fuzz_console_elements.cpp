// GetElm (an element file) and GetEph (the console answers): accepted input gives finite values in
// range; refused input leaves the outputs alone.
#include <sstream>

#include "APC_VecMat3D.h"
#include "NumInt.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    double Mjd0 = 7, a = 7, e = 7, M = 7, T_eqx = 7;
    apc::Mat3D PQR;
    std::ostringstream os;
    if (apc::GetElm(WriteFuzzFile(bytes), Mjd0, a, e, M, PQR, T_eqx, os)) {
        FUZZ_CHECK(std::isfinite(Mjd0) && a > 0.0 && a < apc::MaxSemiMajorAxis && e >= 0.0 && e < 1.0);
        FUZZ_CHECK(std::isfinite(M) && std::isfinite(T_eqx));
    } else {
        FUZZ_CHECK(Mjd0 == 7 && a == 7 && e == 7 && M == 7 && T_eqx == 7);
    }

    std::istringstream is(bytes);
    double start = 7, step = 7, end = 7, eqx = 7;
    if (apc::GetEph(is, os, start, step, end, eqx)) {
        FUZZ_CHECK(std::isfinite(start) && std::isfinite(end) && step > 0.0 && std::isfinite(step));
    } else {
        FUZZ_CHECK(start == 7 && step == 7 && end == 7 && eqx == 7);
    }
    return 0;
}
