// The settings file, the environment and the password kept from it.
#include "Settings.h"
#include "Surroundings.h"

#include "PythonCommand.h"

#include <windows.h>
#include <shlobj.h>
#include <cstdlib>

namespace {

// The password that the environment held when Quarnis started, kept here only.
std::string g_environmentPassword;

} // namespace

std::string EnvironmentText(const char* name)
{
    char value[32767];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

namespace {

// A variable of the settings; for the password's, once Quarnis has removed it at start, the value
// it had then.
const char* SettingVariable(const char* name)
{
    const char* value = std::getenv(name);
    if ((!value || !*value) && !g_environmentPassword.empty() &&
        std::string(name) == SettingRowOf(&ServiceSettings::password).variable)
        return g_environmentPassword.c_str();
    return value;
}

const char kSettingsFileCaption[] = "Settings File";

// The settings, and why they cannot be used ("" when they can) with the caption of its box.
ServiceSettings SettingsAndProblem(std::string& problem, const char*& caption)
{
    ServiceSettings settings = DefaultServiceSettings();
    const SettingsFileOrigin origin =
        EnvironmentText(kSettingsFileVariable).empty() ? SettingsFileOrigin::Default : SettingsFileOrigin::Named;
    caption = kSettingsFileCaption;
    const std::string path = SettingsFilePath();
    problem = path.empty() ? std::string() : ApplySettingsFile(path, Utf8OfAnsi(path), origin, settings);
    if (problem.empty()) {
        caption = "Settings";
        problem = ApplyEnvironment(SettingVariable, settings);
    }
    return settings;
}

} // namespace

ServiceSettings CurrentSettings()
{
    std::string problem;
    const char* caption = nullptr;
    return SettingsAndProblem(problem, caption);
}

bool SettingsForQuery(HWND window, ServiceSettings& settings)
{
    std::string problem;
    const char* caption = nullptr;
    settings = SettingsAndProblem(problem, caption);
    if (problem.empty())
        return true;
    // The settings file's message quotes its lines, decoded: UTF-8 (the path made UTF-8 with them).
    if (std::string(caption) == kSettingsFileCaption)
        QuarnisTextMessageBox(window, problem, caption, MB_OK | MB_ICONERROR);
    else
        QuarnisMessageBox(window, problem.c_str(), caption, MB_OK | MB_ICONERROR);
    return false;
}

void TakePasswordFromEnvironment()
{
    const char* variable = SettingRowOf(&ServiceSettings::password).variable;
    const std::string password = EnvironmentText(variable);
    if (password.empty())
        return;
    g_environmentPassword = password;
    // Both copies of the environment: the system's, which new processes inherit, and the C
    // runtime's, which getenv reads.
    SetEnvironmentVariableA(variable, nullptr);
    _putenv((std::string(variable) + "=").c_str());
}

namespace {

// The folder of the user's application data: APPDATA when it is a full path, else the system's
// own (the folder APPDATA names when it is set); "" when neither is known. An APPDATA that is not
// set or not a full path made the default file one at the root of the current drive, which
// anyone may write.
std::string ApplicationDataFolder()
{
    const std::string variable = EnvironmentText("APPDATA");
    if (IsFullWindowsPath(variable))
        return variable;
    char folder[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK &&
        IsFullWindowsPath(folder))
        return folder;
    return std::string();
}

} // namespace

std::string SettingsFilePath()
{
    const std::string named = EnvironmentText(kSettingsFileVariable);
    if (!named.empty())
        return named;
    const std::string folder = ApplicationDataFolder();
    return folder.empty() ? std::string() : folder + "\\Quarnis\\quarnis.ini";
}
