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

ServiceSettings SettingsAndProblem(std::string& problem)
{
    ServiceSettings settings = DefaultServiceSettings();
    const SettingsFileOrigin origin =
        EnvironmentText(kSettingsFileVariable).empty() ? SettingsFileOrigin::Default : SettingsFileOrigin::Named;
    problem = ApplySettingsFile(SettingsFilePath(), origin, settings);
    if (!g_environmentPassword.empty())
        settings.password = g_environmentPassword;
    ApplyEnvironment([](const char* name) -> const char* { return std::getenv(name); }, settings);
    return settings;
}

} // namespace

ServiceSettings CurrentSettings()
{
    std::string problem;
    return SettingsAndProblem(problem);
}

bool SettingsForQuery(HWND window, ServiceSettings& settings)
{
    std::string problem;
    settings = SettingsAndProblem(problem);
    if (problem.empty())
        return true;
    QuarnisMessageBox(window, problem.c_str(), "Settings File", MB_OK | MB_ICONERROR);
    return false;
}

void TakePasswordFromEnvironment()
{
    const std::string password = EnvironmentText(kPasswordVariable);
    if (password.empty())
        return;
    g_environmentPassword = password;
    // Both copies of the environment: the system's, which new processes inherit, and the C
    // runtime's, which getenv reads.
    SetEnvironmentVariableA(kPasswordVariable, nullptr);
    _putenv((std::string(kPasswordVariable) + "=").c_str());
}

std::string SettingsFilePath()
{
    const std::string named = EnvironmentText(kSettingsFileVariable);
    if (!named.empty())
        return named;
    return EnvironmentText("APPDATA") + "\\Quarnis\\quarnis.ini";
}
