// The one decoder of text from outside: any bytes give a text or a refusal with its line. A text
// given is UTF-8 without a CR (every line end one LF), which decodes again to itself (but for a
// leading mark, which a second reading takes for the file's own); a NUL stands in it only where
// the caller keeps NULs, and keeping them changes nothing else. Written back in a form with its
// mark (EncodedText), it reads again as itself.
#include <string>

#include "TextDecoder.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string refusing, keeping;
    TextProblem problem, kept;
    const bool read = DecodeText(bytes, refusing, problem, NulCharacters::Refused);
    const bool readKept = DecodeText(bytes, keeping, kept, NulCharacters::Kept);
    if (!read) {
        FUZZ_CHECK(refusing.empty());
        FUZZ_CHECK(problem.line >= 1 && problem.line <= size + 1);
        FUZZ_CHECK(!problem.what.empty());
        FUZZ_CHECK(TextProblemSentence(problem).rfind("Line ", 0) == 0);
    } else {
        FUZZ_CHECK(refusing.find('\0') == std::string::npos);
        FUZZ_CHECK(readKept && keeping == refusing);
    }
    if (!readKept) {
        FUZZ_CHECK(!read && keeping.empty());
        return 0;
    }
    FUZZ_CHECK(keeping.find('\r') == std::string::npos);
    FUZZ_CHECK(keeping.size() <= size + size / 2);
    std::string again;
    TextProblem none;
    FUZZ_CHECK(DecodeText(keeping, again, none, NulCharacters::Kept));
    const bool marked = keeping.compare(0, 3, "\xEF\xBB\xBF") == 0;
    FUZZ_CHECK(again == (marked ? keeping.substr(3) : keeping));
    // Written back in each form with a mark, the text reads again as itself, in that form; its
    // UTF-16 code units give it back too. (A text that starts with a NUL, which no saved text
    // holds, written as UTF-16 LE starts with FF FE 00 00: UTF-32's mark, refused.)
    for (TextForm form : {TextForm::Utf8WithMark, TextForm::Utf16Little, TextForm::Utf16Big}) {
        if (form == TextForm::Utf16Little && !keeping.empty() && keeping[0] == '\0')
            continue;
        const std::string written = EncodedText(keeping, form);
        FUZZ_CHECK(TextFormOf(written) == form);
        FUZZ_CHECK(DecodeText(written, again, none, NulCharacters::Kept));
        FUZZ_CHECK(again == keeping);
    }
    FUZZ_CHECK(Utf8Text(Utf16Units(keeping)) == keeping);
    return 0;
}
