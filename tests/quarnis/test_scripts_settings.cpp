// The query scripts and the service settings.
#include "QueryScripts.h"
#include "ServiceSettings.h"

#include <gtest/gtest.h>

#include <map>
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

TEST(QueryScripts, EveryFailureStatusHasItsMessage)
{
    EXPECT_NE(ScriptFailureMessage(kCommandNotFound).find("Python could not be started"), std::string::npos);
    EXPECT_NE(ScriptFailureMessage(kScriptRefused).find("refused"), std::string::npos);
    EXPECT_NE(ScriptFailureMessage(kScriptUnreachable).find("could not be reached"), std::string::npos);
    EXPECT_NE(ScriptFailureMessage(kScriptMissingPackage).find("package"), std::string::npos);
    EXPECT_NE(ScriptFailureMessage(1).find("status 1"), std::string::npos);
    for (int status : {1, kScriptUnreachable, kScriptRefused, kScriptHttpError, kScriptMissingPackage,
                       kScriptUnexpectedAnswer, kCommandNotFound})
        EXPECT_EQ(ScriptFailureMessage(status).find(DefaultServiceSettings().password), std::string::npos);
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

    const auto variables = ScriptEnvironment(settings);
    ASSERT_EQ(variables.size(), 5u);
    EXPECT_EQ(variables[4].first, "QUARNIS_MPC_PASSWORD");
    EXPECT_EQ(variables[4].second, "s3cret");
}
