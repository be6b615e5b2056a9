// Quarnis's settings reader: any settings file gives the settings or a refusal naming its line (or
// that it has no [service] section), never a part of it. Every setting taken is one its row of
// kSettingRows accepts (SettingValueProblem: no control character, an address with its scheme and
// host and no blank), not empty, UTF-8 without a byte-order mark; a refused file leaves every
// setting as it was, and its message, quoting no text of the file, is the program's own ASCII
// words. Read from its bytes and, through the disk-file reader, from a file.
#include <string>

#include "ServiceSettings.h"
#include "TextDecoder.h"
#include "fuzz_input.h"

namespace {

bool SameSettings(const ServiceSettings& a, const ServiceSettings& b)
{
    for (const SettingRow& row : kSettingRows)
        if (a.*row.field != b.*row.field)
            return false;
    return true;
}

void CheckSetting(const SettingRow& row, const std::string& value)
{
    FUZZ_CHECK(!value.empty());
    FUZZ_CHECK(SettingValueProblem(row, value).empty());
    FUZZ_CHECK(value.find("\xEF\xBB\xBF") == std::string::npos);
    std::string text;
    TextProblem problem;
    FUZZ_CHECK(DecodeText(value, text, problem) && text == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ServiceSettings defaults = DefaultServiceSettings();
    ServiceSettings settings = defaults;
    const std::string problem = ApplyIniText(bytes, settings);
    if (problem.empty()) {
        for (const SettingRow& row : kSettingRows)
            if (settings.*row.field != defaults.*row.field)
                CheckSetting(row, settings.*row.field);
    } else {
        FUZZ_CHECK(problem.rfind("Line ", 0) == 0 || problem.rfind("It has no [service] section", 0) == 0);
        FUZZ_CHECK(SameSettings(settings, defaults));
        for (const char c : problem)
            FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
    }

    // The same bytes as a file: the same outcome, the message naming the file.
    ServiceSettings fromFile = defaults;
    const std::string name = WriteFuzzFile(bytes);
    const std::string message = ApplySettingsFile(name, SettingsFileOrigin::Named, fromFile);
    if (size <= kLargestSettingsBytes) {
        FUZZ_CHECK(message.empty() == problem.empty());
        FUZZ_CHECK(SameSettings(fromFile, settings));
    }
    FUZZ_CHECK(message.empty() || message.find(name) != std::string::npos);
    return 0;
}
