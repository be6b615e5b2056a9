// Caelvex's orbital-elements file reader: any bytes are refused with a message or accepted with
// elements the integration takes as input (an accepted file must never be refused later as bad
// elements; an integration may still stop on its own work bound). The bytes go through the one
// text decoder first, so every form an editor saves is fuzzed with them: a message shows every
// control character as a mark (none stands in it), and an accepted file saved again in another
// form of the decoder (UTF-16 either way, UTF-8 with its mark) reads back to the same elements.
#include <cstring>
#include <string>
#include <vector>

#include "NumInt.h"
#include "OrbitalElementsFile.h"
#include "TextDecoder.h"
#include "fuzz_input.h"

namespace {

bool HoldsControlCharacter(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return true;
    return false;
}

bool SameElements(const OrbitalElementsFile& a, const OrbitalElementsFile& b)
{
    return std::strcmp(a.name, b.name) == 0 && a.e == b.e && a.a == b.a && a.i == b.i && a.node == b.node &&
           a.peri == b.peri && a.M == b.M && a.n == b.n && a.epochJd == b.epochJd &&
           a.perihelionJd == b.perihelionJd && a.periodYears == b.periodYears;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    OrbitalElementsFile file;
    std::string message;
    if (!ParseOrbitalElementsText(bytes, file, message)) {
        FUZZ_CHECK(!message.empty());
        FUZZ_CHECK(!HoldsControlCharacter(message));
        return 0;
    }
    FUZZ_CHECK(message.empty());
    FUZZ_CHECK(file.e >= 0.0 && file.e < 1.0 && file.a > 0.0);
    (void)PerihelionJulianDay(file);
    const apc::NumIntElements el = IntegrationElements(file);
    // The first date of the ephemeris at the elements' own date: no integration span at all.
    std::vector<apc::NumIntRow> rows;
    const apc::NumIntStatus status =
        apc::NumIntEphemeris(el, el.year, el.month, static_cast<int>(el.day), 0, 1.0, rows);
    FUZZ_CHECK(status != apc::NumInt_BadElements && status != apc::NumInt_NotElliptic &&
               status != apc::NumInt_BadRequest && status != apc::NumInt_TooFarFromEpoch);

    // The same text in the decoder's other forms reads to the same elements.
    std::string text;
    TextProblem problem;
    FUZZ_CHECK(DecodeText(bytes, text, problem));
    for (TextForm form : {TextForm::Utf8WithMark, TextForm::Utf16Little, TextForm::Utf16Big}) {
        OrbitalElementsFile again;
        FUZZ_CHECK(ParseOrbitalElementsText(EncodedText(text, form), again, message));
        FUZZ_CHECK(SameElements(file, again));
    }
    return 0;
}
