// The query scripts and the service settings.
#include "QueryScripts.h"
#include "ServiceSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::map<std::string, std::string> g_environment;

const char* LookUp(const char* name)
{
    auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

} // namespace

TEST(QueryScripts, LinesEndWithCrLfAndHoldNoCredential)
{
    for (const std::string& script : {MinorPlanetOrbitScript(), CometOrbitScript(), ObservationScript(),
                                      MinorPlanetEphemerisScript(), CometEphemerisScript()}) {
        for (std::size_t k = 0; k < script.size(); ++k)
            if (script[k] == '\n') {
                ASSERT_TRUE(k > 0 && script[k - 1] == '\r') << "bare LF at " << k;
            }
        EXPECT_EQ(script.find(DefaultServiceSettings().password), std::string::npos);
        EXPECT_EQ(script.find(DefaultServiceSettings().user), std::string::npos);
        EXPECT_NE(script.find("Contacting Minor Planet Center"), std::string::npos);
    }
}

TEST(QueryScripts, PathsAndResultFiles)
{
    EXPECT_NE(MinorPlanetOrbitScript().find("/web_service/search_orbits\""), std::string::npos);
    EXPECT_NE(CometOrbitScript().find("/web_service/search_comet_orbits\""), std::string::npos);
    EXPECT_NE(MinorPlanetOrbitScript().find("The data has been written to file MPC_data.txt"), std::string::npos);
    EXPECT_EQ(CometOrbitScript().find("The data has been written to file"), std::string::npos);
    EXPECT_NE(ObservationScript().find("\"/api/get-obs\""), std::string::npos);
    EXPECT_NE(ObservationScript().find("MPC_obs_data.txt"), std::string::npos);
    EXPECT_NE(MinorPlanetEphemerisScript().find("MPC.get_ephemeris"), std::string::npos);
    EXPECT_NE(CometEphemerisScript().find("\"MPC_data.csv\""), std::string::npos);
}

TEST(QueryScripts, EveryFailureStatusHasItsOwnMessage)
{
    struct Case {
        int status;
        const char* says;
    } cases[] = {
        {kScriptUnreachable, "could not be reached"},
        {kScriptRefused, "refused the query's credential (HTTP 401 or 403)"},
        {kScriptServerError, "server error (HTTP 5xx)"},
        {kScriptBadRequest, "bad request, HTTP 4xx"},
        {kScriptMissingPackage, "package"},
        {kScriptNoData, "holds no data for this object"},
        {1, "status 1"},
    };
    std::set<std::string> messages;
    for (const Case& c : cases) {
        const std::string message = ScriptFailureMessage(c.status);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find(DefaultServiceSettings().password), std::string::npos);
        messages.insert(message);
    }
    EXPECT_EQ(messages.size(), sizeof cases / sizeof cases[0]);
    EXPECT_NE(PythonNotStartedMessage("C:\\Py\\python.exe").find("C:\\Py\\python.exe"), std::string::npos);
    EXPECT_NE(PythonSettingMessage("python").find("\"python\" is not a full path"), std::string::npos);
}

TEST(QueryScripts, StatusesOfErrorAnswersAreDecidedInOnePlace)
{
    // Each script checks its answers with the one check_status; the ephemeris script hooks it
    // into astroquery's session, which otherwise reads any error page as a page without data.
    for (const std::string& script : {MinorPlanetOrbitScript(), CometOrbitScript(), ObservationScript(),
                                      MinorPlanetEphemerisScript(), CometEphemerisScript()}) {
        EXPECT_NE(script.find("def check_status(response"), std::string::npos);
        EXPECT_NE(script.find("sys.exit(8)"), std::string::npos);
    }
    EXPECT_NE(CometEphemerisScript().find("MPC._session.hooks[\"response\"].append(check_status)"), std::string::npos);
}

TEST(ServiceSettings, DefaultsThenIniThenEnvironment)
{
    ServiceSettings settings = DefaultServiceSettings();
    EXPECT_EQ(settings.orbitService, "https://minorplanetcenter.net");
    EXPECT_EQ(settings.user, "rvt_qe");
    EXPECT_EQ(settings.password, "tql##kz");

    ApplyIniText("; service of the tests\r\n[other]\r\nuser=nobody\r\n[service]\r\n orbit_service = http://127.0.0.1:5000 \r\n"
                 "password=s3cret\r\nunknown=1\r\n",
                 settings);
    EXPECT_EQ(settings.orbitService, "http://127.0.0.1:5000");
    EXPECT_EQ(settings.user, "rvt_qe");
    EXPECT_EQ(settings.password, "s3cret");

    g_environment = {{"QUARNIS_ORBIT_SERVICE", "http://127.0.0.1:6000"}, {"QUARNIS_MPC_USER", ""}};
    ApplyEnvironment(LookUp, settings);
    EXPECT_EQ(settings.orbitService, "http://127.0.0.1:6000");
    EXPECT_EQ(settings.user, "rvt_qe"); // an empty variable changes nothing

    EXPECT_EQ(settings.python, "");
    ApplyIniText("[service]\r\npython = C:\\Python312\\python.exe\r\n", settings);
    EXPECT_EQ(settings.python, "C:\\Python312\\python.exe");
    g_environment = {{"QUARNIS_PYTHON", "D:\\py\\python.exe"}};
    ApplyEnvironment(LookUp, settings);
    EXPECT_EQ(settings.python, "D:\\py\\python.exe");
}

TEST(ServiceSettings, EachScriptReceivesOnlyTheSettingsItUses)
{
    ServiceSettings settings = DefaultServiceSettings();
    settings.password = "s3cret";
    using Variables = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
              (Variables{{"QUARNIS_ORBIT_SERVICE", "https://minorplanetcenter.net"},
                         {"QUARNIS_MPC_USER", "rvt_qe"},
                         {"QUARNIS_MPC_PASSWORD", "s3cret"}}));
    EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Observation),
              (Variables{{"QUARNIS_OBSERVATION_SERVICE", "https://data.minorplanetcenter.net"}}));
    EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Ephemeris),
              (Variables{{"QUARNIS_EPHEMERIS_SERVICE", "https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi"}}));
    EXPECT_TRUE(ScriptEnvironment(settings, ScriptService::None).empty());
}

TEST(ServiceSettings, ChildEnvironmentDropsEveryQuarnisVariableOfItsOwn)
{
    // A credential in Quarnis's own environment reaches no script but through the script's list.
    const std::vector<std::string> parent = {"Path=C:\\windows", "QUARNIS_MPC_PASSWORD=from-the-user",
                                             "quarnis_mpc_user=someone", "=C:=C:\\work", "TEMP=C:\\tmp",
                                             "QUARNIS_PYTHON=C:\\py\\python.exe", "QUARNISX=kept"};
    EXPECT_EQ(ChildEnvironment(parent, {{"QUARNIS_OBSERVATION_SERVICE", "http://127.0.0.1:1"}}),
              (std::vector<std::string>{"=C:=C:\\work", "Path=C:\\windows", "QUARNISX=kept",
                                        "QUARNIS_OBSERVATION_SERVICE=http://127.0.0.1:1", "TEMP=C:\\tmp"}));
    EXPECT_EQ(ChildEnvironment(parent, {}),
              (std::vector<std::string>{"=C:=C:\\work", "Path=C:\\windows", "QUARNISX=kept", "TEMP=C:\\tmp"}));
}
