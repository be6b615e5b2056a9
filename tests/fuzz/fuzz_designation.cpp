// Quarnis's reader of designations and typed objects: any text names an object or gives why not.
// A designation read is unpacked, reads again as itself with its form, and a number or a comet's
// number is a plain designation (what may go on a command line); an object refused has a message.
#include <string>
#include <vector>

#include "Designation.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const ReadDesignation read = ReadDesignationText(text);
    FUZZ_CHECK(read.unpacked.empty() == (read.form == DesignationForm::None));
    FUZZ_CHECK(UnpackedDesignation(text) == read.unpacked);
    if (read.form != DesignationForm::None) {
        const ReadDesignation again = ReadDesignationText(read.unpacked);
        FUZZ_CHECK(again.unpacked == read.unpacked && again.form == read.form);
        if (PermanentForm(read.form))
            FUZZ_CHECK(IsPlainDesignation(read.unpacked));
    }
    (void)IsPlainDesignation(text);

    const AskedObject asked = ReadAskedObject(text);
    FUZZ_CHECK(asked.typed == text);
    if (asked.problem.empty()) {
        FUZZ_CHECK(!asked.designation.empty());
        FUZZ_CHECK(ReadDesignationText(asked.designation).unpacked == asked.designation);
        FUZZ_CHECK(AskedObjectDesignation(text) == asked.designation);
        FUZZ_CHECK(!NamedObjectText(asked).empty());
    } else {
        FUZZ_CHECK(asked.designation.empty());
        FUZZ_CHECK(!NoObjectMessage(asked).empty());
    }

    // The text's words as a record's designations, asked for as the text reads.
    FuzzInput input(data, size);
    std::vector<std::string> permanent, provisional;
    for (std::string word = input.Token(); !word.empty(); word = input.Token())
        (permanent.size() <= provisional.size() ? permanent : provisional).push_back(word);
    (void)RecordNamesObject(permanent, provisional, read);
    return 0;
}
