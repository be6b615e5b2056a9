// The settings file, the environment and the password kept from it.
#include "Settings.h"
#include "Surroundings.h"

#include <windows.h>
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

// A variable of the settings: the password taken at start in place of its variable, which is gone.
const char* SettingVariable(const char* name)
{
    if (!g_environmentPassword.empty() && std::string(name) == SettingRowOf(&ServiceSettings::password).variable)
        return g_environmentPassword.c_str();
    return std::getenv(name);
}

// The settings, and why they cannot be used ("" when they can) with the caption of its box.
ServiceSettings SettingsAndProblem(std::string& problem, const char*& caption)
{
    ServiceSettings settings = DefaultServiceSettings();
    const SettingsFileOrigin origin =
        EnvironmentText(kSettingsFileVariable).empty() ? SettingsFileOrigin::Default : SettingsFileOrigin::Named;
    caption = "Settings File";
    problem = ApplySettingsFile(SettingsFilePath(), origin, settings);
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

std::string SettingsFilePath()
{
    const std::string named = EnvironmentText(kSettingsFileVariable);
    if (!named.empty())
        return named;
    return EnvironmentText("APPDATA") + "\\Quarnis\\quarnis.ini";
}
