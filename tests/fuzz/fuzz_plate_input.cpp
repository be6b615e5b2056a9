// The plate-reduction input file: any text gives a status, names stay within their buffers.
#include <cstring>
#include <sstream>

#include "APC_IO.h"
#include "fuzz_input.h"

// Puts the fuzz bytes in a file for GetInputX to read into arrays of MaxObj entries, then checks
// the object count whatever the status.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = WriteFuzzFile(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    double RA0 = 0, Dec0 = 0, RA[apc::MaxObj], Dec[apc::MaxObj], x[apc::MaxObj], y[apc::MaxObj];
    char names[apc::MaxObj][apc::StrLen];
    int N = 0;
    const int status = apc::GetInputX(out, name.c_str(), RA0, Dec0, N, names, RA, Dec, x, y);
    FUZZ_CHECK(N >= 0 && N <= apc::MaxObj);
    // names starts uninitialised, so only its first N entries, after a success, are searched.
    if (status == apc::PlateInputOK)
        for (int k = 0; k < N; ++k) FUZZ_CHECK(std::memchr(names[k], '\0', apc::StrLen) != nullptr);
    return 0;
}
