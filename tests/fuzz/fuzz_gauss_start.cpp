// The astrometry file of Gauss's method: any text gives a status, never a date from an
// overflowed integer.
#include <sstream>

#include "APC_VecMat3D.h"
#include "GaussOrbit.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = WriteFuzzFile(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    char object[16];
    apc::Vec3D R_Sun[3], e[3];
    double mjd[3], T_eqx = 0;
    const apc::GaussStatus status = apc::Start(out, name.c_str(), object, sizeof object, R_Sun, e, mjd, T_eqx);
    if (status == apc::GaussOK) {
        for (int k = 0; k < 3; ++k) FUZZ_CHECK(std::isfinite(mjd[k]));
        FUZZ_CHECK(std::isfinite(T_eqx));
    }
    FUZZ_CHECK(std::char_traits<char>::length(object) < sizeof object);
    return 0;
}
