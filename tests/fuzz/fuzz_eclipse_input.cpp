// The eclipse program's input: any date, step and hour, and any answer to the ET-UT prompt.
#include <sstream>

#include "Eclipse.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int year = in.Int(), month = in.Int(), day = in.Int(), stepMin = in.Int();
    const double hour = in.Double();
    std::istringstream answer(in.Rest());
    std::ostringstream out;
    double start = 7, step = 7, end = 7, dT = 7;
    if (apc::GetInput(answer, out, year, month, day, stepMin, hour, start, step, end, dT)) {
        FUZZ_CHECK(std::isfinite(start) && std::isfinite(end) && step > 0.0 && start < end);
    }
    return 0;
}
