// Quarnis's settings reader: any settings file gives the settings or a refusal naming its line,
// never a part of it. Settings taken hold no NUL, no line end and no blank at either end, and are
// UTF-8; a refused file leaves every setting as it was. Read from its bytes and, through the
// disk-file reader, from a file.
#include <string>

#include "ServiceSettings.h"
#include "TextDecoder.h"
#include "fuzz_input.h"

namespace {

bool SameSettings(const ServiceSettings& a, const ServiceSettings& b)
{
    return a.orbitService == b.orbitService && a.observationService == b.observationService &&
        a.ephemerisService == b.ephemerisService && a.user == b.user && a.password == b.password &&
        a.python == b.python;
}

void CheckSetting(const std::string& value)
{
    FUZZ_CHECK(value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
    FUZZ_CHECK(value.empty() || (value.front() != ' ' && value.back() != ' '));
    std::string text;
    TextProblem problem;
    FUZZ_CHECK(DecodeText(value, text, problem) && text == value.substr(value.compare(0, 3, "\xEF\xBB\xBF") ? 0 : 3));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ServiceSettings defaults = DefaultServiceSettings();
    ServiceSettings settings = defaults;
    const std::string problem = ApplyIniText(bytes, settings);
    if (problem.empty()) {
        for (const std::string* value : {&settings.orbitService, &settings.observationService,
                                         &settings.ephemerisService, &settings.user, &settings.password,
                                         &settings.python})
            CheckSetting(*value);
    } else {
        FUZZ_CHECK(problem.rfind("Line ", 0) == 0);
        FUZZ_CHECK(SameSettings(settings, defaults));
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
