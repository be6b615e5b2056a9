// spa_calculate on any inputs: accepted inputs give finite, possible angles; a rejected call
// writes nothing.
#include <cstring>

#include "fuzz_input.h"
#include "spa.h"

// Fills one spa_data from the input and calls spa_calculate once. After a refusal the struct must
// equal its copy byte for byte; after a success the results must lie in their ranges, with transit
// and sunrise checked for two of the function codes only.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    spa_data s = {};
    s.year = in.Int();
    s.month = in.Int();
    s.day = in.Int();
    s.hour = in.Int();
    s.minute = in.Int();
    s.second = in.Double();
    s.delta_ut1 = in.Double();
    s.delta_t = in.Double();
    s.timezone = in.Double();
    s.longitude = in.Double();
    s.latitude = in.Double();
    s.elevation = in.Double();
    s.pressure = in.Double();
    s.temperature = in.Double();
    s.slope = in.Double();
    s.azm_rotation = in.Double();
    s.atmos_refract = in.Double();
    // The mask keeps the code within 0 to 3 for negative input too: -1 & 3 is 3.
    s.function = in.Int() & 3;

    const spa_data before = s;
    const int code = spa_calculate(&s);
    if (code != SPA_OK) {
        FUZZ_CHECK(std::memcmp(&s, &before, sizeof s) == 0);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(s.zenith) && s.zenith >= -0.01 && s.zenith <= 180.0);
    // The upper end is open, so exactly 360 fails; NaN fails as well, since its comparisons are
    // false.
    FUZZ_CHECK(s.azimuth >= 0.0 && s.azimuth < 360.0);
    FUZZ_CHECK(s.alpha >= 0.0 && s.alpha < 360.0 && std::fabs(s.delta) <= 90.0);
    FUZZ_CHECK(std::isfinite(s.eot) && std::isfinite(s.r));
    if (s.function == SPA_ALL || s.function == SPA_ZENITH_AZIMUTH_RISE_SET) {
        FUZZ_CHECK(s.suntransit >= 0.0 && s.suntransit < 24.0);
        FUZZ_CHECK(s.sunrise == SPA_NO_EVENT || (s.sunrise >= 0.0 && s.sunrise < 24.0));
    }
    return 0;
}
