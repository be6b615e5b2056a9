// Where the query scripts find the Minor Planet Center and with which credential.
#include "ServiceSettings.h"
#include "DiskFile.h"
#include "TextDecoder.h"
#include "TextLines.h"
#include "VisibleText.h"

#include <algorithm>
#include <cctype>

const char kOrbitServiceVariable[] = "QUARNIS_ORBIT_SERVICE";
const char kObservationServiceVariable[] = "QUARNIS_OBSERVATION_SERVICE";
const char kEphemerisServiceVariable[] = "QUARNIS_EPHEMERIS_SERVICE";
const char kUserVariable[] = "QUARNIS_MPC_USER";
const char kPasswordVariable[] = "QUARNIS_MPC_PASSWORD";
const char kPythonVariable[] = "QUARNIS_PYTHON";
const char kSettingsFileVariable[] = "QUARNIS_INI";
const char kDeadlineVariable[] = "QUARNIS_DEADLINE";

std::string ScriptDeadlineText(unsigned quarnisMilliseconds)
{
    const unsigned margin = quarnisMilliseconds / 12 > 1000 ? quarnisMilliseconds / 12 : 1000;
    const unsigned script = quarnisMilliseconds > margin + 1000 ? quarnisMilliseconds - margin : 1000;
    return std::to_string(script / 1000) + "." + std::to_string(script % 1000 / 100);
}

std::string EphemerisAddressProblem(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathStart = address.find_first_of("/?#", hostStart);
    bool hasPath = false;
    if (pathStart != std::string::npos && address[pathStart] == '/') {
        const std::size_t first = address.find_first_not_of('/', pathStart);
        hasPath = first != std::string::npos && address[first] != '?' && address[first] != '#';
    }
    if (hasPath)
        return std::string();
    return "The ephemeris_service setting \"" + address + "\" has no path.\r\n\r\nIt must be the full address of "
           "the ephemeris service, path included, for example " + DefaultServiceSettings().ephemerisService +
           " (quarnis.ini or QUARNIS_EPHEMERIS_SERVICE). Nothing was searched.";
}

ServiceSettings DefaultServiceSettings()
{
    ServiceSettings settings;
    settings.orbitService = "https://minorplanetcenter.net";
    settings.observationService = "https://data.minorplanetcenter.net";
    settings.ephemerisService = "https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi";
    settings.user = "rvt_qe";
    settings.password = "tql##kz";
    return settings;
}

namespace {

// The settings of "[service]" by their keys, in the order messages list them.
const char* const kSettingKeys[] = {"orbit_service", "observation_service", "ephemeris_service", "user", "password",
                                    "python"};

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string* SettingOfKey(const std::string& key, ServiceSettings& settings)
{
    std::string* const fields[] = {&settings.orbitService, &settings.observationService, &settings.ephemerisService,
                                   &settings.user,         &settings.password,           &settings.python};
    const std::string lower = LowerCase(key);
    for (std::size_t k = 0; k < sizeof kSettingKeys / sizeof kSettingKeys[0]; ++k)
        if (lower == kSettingKeys[k])
            return fields[k];
    return nullptr;
}

std::string SettingKeyList()
{
    std::string list;
    const std::size_t count = sizeof kSettingKeys / sizeof kSettingKeys[0];
    for (std::size_t k = 0; k < count; ++k)
        list += std::string(k == 0 ? "" : k + 1 == count ? " and " : ", ") + kSettingKeys[k];
    return list;
}

// The section a line "[name]" opens, as written between its brackets; false when the line opens none.
bool SectionOfLine(const std::string& line, std::string& section)
{
    const std::size_t close = line.find(']');
    if (line.empty() || line[0] != '[' || close == std::string::npos)
        return false;
    section = Trimmed(line.substr(1, close - 1), " \t");
    return true;
}

std::string LineProblem(std::size_t line, const std::string& what)
{
    return "Line " + std::to_string(line) + " " + what + ".";
}

} // namespace

std::string ApplyIniText(const std::string& iniBytes, ServiceSettings& settings)
{
    std::string text;
    TextProblem decoding;
    if (!DecodeText(iniBytes, text, decoding, NulCharacters::Refused))
        return TextProblemSentence(decoding);
    ServiceSettings read = settings;
    bool inService = false;
    std::size_t number = 0;
    std::size_t next = 0, begin = 0, end = 0;
    while (NextTextLine(text, next, begin, end)) {
        ++number;
        const std::string line = Trimmed(text.substr(begin, end - begin), " \t");
        std::string section;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (SectionOfLine(line, section)) {
            inService = LowerCase(section) == "service";
            continue;
        }
        if (!inService)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return LineProblem(number, "of [service], \"" + VisibleText(line, 40) +
                                           "\", sets nothing: a line there is a setting (key = value), a comment "
                                           "(; or #) or empty");
        const std::string key = Trimmed(line.substr(0, equals), " \t");
        std::string* setting = SettingOfKey(key, read);
        if (!setting)
            return LineProblem(number, "sets \"" + VisibleText(key, 40) + "\", which is no setting of [service]; its "
                                           "settings are " + SettingKeyList());
        *setting = Trimmed(line.substr(equals + 1), " \t");
    }
    settings = read;
    return std::string();
}

void ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings)
{
    const std::pair<const char*, std::string*> pairs[] = {
        {kOrbitServiceVariable, &settings.orbitService},
        {kObservationServiceVariable, &settings.observationService},
        {kEphemerisServiceVariable, &settings.ephemerisService},
        {kUserVariable, &settings.user},
        {kPasswordVariable, &settings.password},
        {kPythonVariable, &settings.python},
    };
    for (const auto& pair : pairs) {
        const char* value = lookup(pair.first);
        if (value && *value)
            *pair.second = value;
    }
}

std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings,
                                                                   ScriptService service)
{
    switch (service) {
    case ScriptService::Orbit:
        return {{kOrbitServiceVariable, settings.orbitService},
                {kUserVariable, settings.user},
                {kPasswordVariable, settings.password}};
    case ScriptService::Observation:
        return {{kObservationServiceVariable, settings.observationService}};
    case ScriptService::Ephemeris:
        return {{kEphemerisServiceVariable, settings.ephemerisService}};
    case ScriptService::None:
        break;
    }
    return {};
}

namespace {

std::string UpperName(const std::string& entry)
{
    // "=C:=C:\dir" entries of the command processor start with "=": their name runs to the second "=".
    const std::size_t equals = entry.find('=', entry.empty() || entry[0] != '=' ? 0 : 1);
    std::string name = entry.substr(0, equals);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& parentEntries,
                                          const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> entries;
    for (const std::string& entry : parentEntries)
        if (UpperName(entry).rfind("QUARNIS_", 0) != 0)
            entries.push_back(entry);
    for (const auto& variable : variables)
        entries.push_back(variable.first + "=" + variable.second);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) { return UpperName(a) < UpperName(b); });
    return entries;
}

std::string ApplySettingsFile(const std::string& path, SettingsFileOrigin origin, ServiceSettings& settings)
{
    std::string ini;
    std::string reason;
    const DiskRead read = ReadDiskFile(path.c_str(), kLargestSettingsBytes, ini, reason);
    std::string problem;
    if (read == DiskRead::Read)
        problem = ApplyIniText(ini, settings);
    else if (read == DiskRead::Absent && origin == SettingsFileOrigin::Default)
        return std::string();
    else if (read == DiskRead::Absent)
        problem = ReasonSentence(reason) + " " + kSettingsFileVariable +
            " names it, so it must be there; only the default file may be missing.";
    else
        problem = ReasonSentence(reason);
    if (problem.empty())
        return std::string();
    return "The settings file cannot be used:\r\n" + path + "\r\n\r\n" + problem +
        "\r\n\r\nQuarnis reads its settings from the file that " + kSettingsFileVariable +
        " names, else from %APPDATA%\\Quarnis\\quarnis.ini. Nothing was run.";
}
