// NumIntEphemeris on any elements and request: a status, and with NumInt_OK count + 1 finite
// rows. The library bounds the count, span and work, so each run ends quickly.
#include <vector>

#include "NumInt.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    apc::NumIntElements el;
    el.a = in.Double();
    el.e = in.Double();
    el.i = in.Double();
    el.Omega = in.Double();
    el.omega = in.Double();
    el.M = in.Double();
    el.year = in.Int();
    el.month = in.Int();
    el.day = in.Double();
    el.equinox = in.Double();
    const int year = in.Int(), month = in.Int(), day = in.Int(), count = in.Int();
    const double step = in.Double();
    const apc::NumIntForces forces = in.Int() == 1 ? apc::NumInt_Planets : apc::NumInt_SunOnly;

    std::vector<apc::NumIntRow> rows;
    const apc::NumIntStatus status = apc::NumIntEphemeris(el, year, month, day, count, step, rows, forces);
    if (status == apc::NumInt_OK) FUZZ_CHECK(rows.size() == static_cast<size_t>(count) + 1);
    for (const apc::NumIntRow& r : rows) {
        FUZZ_CHECK(std::isfinite(r.mjd) && std::isfinite(r.delta));
        for (int k = 0; k < 3; ++k)
            FUZZ_CHECK(std::isfinite(r.r[apc::xyz_index(k)]) && std::isfinite(r.r_equ[apc::xyz_index(k)]));
    }
    FUZZ_CHECK(apc::NumIntStatusText(status)[0] != '\0');
    return 0;
}
