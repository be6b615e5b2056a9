// Caelvex's orbital-elements file reader: any text is refused with a message or accepted with
// elements the integration takes as input (an accepted file must never be refused later as bad
// elements; an integration may still stop on its own work bound).
#include <string>
#include <vector>

#include "NumInt.h"
#include "OrbitalElementsFile.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    OrbitalElementsFile file;
    std::string message;
    if (!ParseOrbitalElementsText(text, file, message)) {
        FUZZ_CHECK(!message.empty());
        return 0;
    }
    FUZZ_CHECK(file.e >= 0.0 && file.e < 1.0 && file.a > 0.0);
    (void)PerihelionJulianDay(file);
    const apc::NumIntElements el = IntegrationElements(file);
    // The first date of the ephemeris at the elements' own date: no integration span at all.
    std::vector<apc::NumIntRow> rows;
    const apc::NumIntStatus status =
        apc::NumIntEphemeris(el, el.year, el.month, static_cast<int>(el.day), 0, 1.0, rows);
    FUZZ_CHECK(status != apc::NumInt_BadElements && status != apc::NumInt_NotElliptic &&
               status != apc::NumInt_BadRequest && status != apc::NumInt_TooFarFromEpoch);
    return 0;
}
