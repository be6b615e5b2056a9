// apc::Mjd and CalDat: any int date and any second. A date outside the calendar's range is NaN;
// inside it the MJD is finite and CalDat gives a real date back.
#include "APC_Time.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int year = in.Int(), month = in.Int(), day = in.Int(), hour = in.Int(), minute = in.Int();
    const double second = in.Double();
    const double mjd = apc::Mjd(year, month, day, hour, minute, second);
    const bool inRange = year >= apc::MjdFirstYear && year <= apc::MjdLastYear && month >= 1 && month <= 12 &&
                         std::isfinite(second);
    FUZZ_CHECK(inRange == std::isfinite(mjd));

    int Y, M, D, h, m;
    double s;
    apc::CalDat(mjd, Y, M, D, h, m, s);
    if (std::fabs(mjd) < 1e9) {
        FUZZ_CHECK(M >= 1 && M <= 12 && D >= 1 && D <= 31);
    }
    apc::CalDat(in.Double(), Y, M, D, h, m, s);
    return 0;
}
