// The query scripts and the service settings.
#include "AnswerFile.h"
#include "address_forms.h"
#include "QueryScripts.h"
#include "ServiceSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace {

// The words of the three kinds of query, as the table of kinds gives them.
const QueryWords kOrbitWords = {"orbital elements", "orbit search"};
const QueryWords kObservationWords = {"observations", "observation service"};
const QueryWords kEphemerisWords = {"ephemeris", "ephemeris service"};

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
        {kScriptTimedOut, "the service did not answer within a minute"},
        {kScriptCut, "was cut before the whole answer arrived"},
        {kScriptAnnouncedTooLarge, "announced an answer larger than 16 MB"},
        {kScriptAnswerTooLarge, "sent more than 16 MB"},
        {kScriptUnpackedTooLarge, "unpacks to more than 16 MB"},
        {kScriptUnknownPacking, "packed in a form that Quarnis does not unpack"},
        {kScriptRedirected, "a redirect to another address"},
        {kScriptRedirectedToItself, "a redirect to the query's own address (HTTP 3xx), which would never end"},
        {kScriptCancelled, "was cancelled: Quarnis ended its script"},
        {kScriptDamaged, "the answer was cut short or damaged: the Minor Planet Center's orbit search sent a packed "
                         "(gzip) answer"},
        {kScriptDamagedDeflate, "the answer was cut short or damaged: the Minor Planet Center's orbit search sent a "
                                "packed (deflate) answer"},
        {kScriptUnpackedDeflateTooLarge, "sent a packed (deflate) answer that unpacks to more than 16 MB"},
        {kScriptNotText, "is not in a text encoding Quarnis reads"},
        {kScriptCredentialUnsendable, "its script could not send the query's credential"},
        {1, "status 1"},
    };
    std::set<std::string> messages;
    for (const Case& c : cases) {
        const std::string message =
            ScriptFailureMessage(c.status, kOrbitWords, ScriptService::Orbit, "433", kQueryDeadlineMilliseconds);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find(DefaultServiceSettings().password), std::string::npos);
        messages.insert(message);
    }
    EXPECT_EQ(messages.size(), sizeof cases / sizeof cases[0]);
    EXPECT_NE(PythonNotStartedMessage("C:\\Py\\python.exe").find("C:\\Py\\python.exe"), std::string::npos);
    EXPECT_EQ(PythonSettingMessage().rfind("The python setting is not a full path.", 0), 0u);
    EXPECT_EQ(PythonNotProgramMessage().rfind("The python setting names no program.", 0), 0u);
}

TEST(QueryScripts, MessagesNameTheQueryTheServiceAndTheAdviceThatFitsIt)
{
    struct Case {
        QueryWords words;
        ScriptService service;
        const char* query;   // what the message says failed
        const char* setting; // the address setting it points to
    } cases[] = {
        {kOrbitWords, ScriptService::Orbit, "The query for the orbital elements of 1P Halley failed", "orbit_service setting"},
        {kObservationWords, ScriptService::Observation, "The query for the observations of 1P Halley failed", "observation_service setting"},
        {kEphemerisWords, ScriptService::Ephemeris, "The query for the ephemeris of 1P Halley failed", "ephemeris_service setting"},
        // A kind of its own on the orbit search says its own words, never another kind's.
        {{"orbit's uncertainty", "orbit search"}, ScriptService::Orbit,
         "The query for the orbit's uncertainty of 1P Halley failed", "orbit_service setting"},
    };
    for (const Case& c : cases) {
        for (int status : {kScriptUnreachable, kScriptRefused, kScriptServerError, kScriptBadRequest, kScriptNoData,
                           kScriptTimedOut, kScriptCut, kScriptAnnouncedTooLarge, kScriptAnswerTooLarge,
                           kScriptUnpackedTooLarge, kScriptRedirected}) {
            const std::string message =
                ScriptFailureMessage(status, c.words, c.service, "1P Halley", kQueryDeadlineMilliseconds);
            EXPECT_EQ(message.rfind(c.query, 0), 0u) << message;
            // Only the orbit searches send a credential: no other message speaks of a password.
            EXPECT_EQ(message.find("password") != std::string::npos,
                      c.service == ScriptService::Orbit && status == kScriptRefused)
                << message;
        }
        for (int status : {kScriptUnreachable, kScriptBadRequest, kScriptRedirected})
            EXPECT_NE(ScriptFailureMessage(status, c.words, c.service, "1P", kQueryDeadlineMilliseconds).find(c.setting),
                      std::string::npos);
    }
    // Only the orbit search is handed the credential.
    EXPECT_TRUE(ServiceSendsCredential(ScriptService::Orbit));
    EXPECT_FALSE(ServiceSendsCredential(ScriptService::Observation));
    EXPECT_FALSE(ServiceSendsCredential(ScriptService::Ephemeris));
    EXPECT_FALSE(ServiceSendsCredential(ScriptService::None));
    EXPECT_NE(ScriptFailureMessage(kScriptRefused, kObservationWords, ScriptService::Observation, "433",
                                   kQueryDeadlineMilliseconds)
                  .find("This query sends no credential"),
              std::string::npos);
}

TEST(QueryScripts, EveryScriptEndsItselfAtItsDeadlineAndTellsACutConnection)
{
    for (const std::string& script : {MinorPlanetOrbitScript(), CometOrbitScript(), ObservationScript(),
                                      MinorPlanetEphemerisScript(), CometEphemerisScript()}) {
        // The watchdog starts before the slow imports and ends the whole run with its status.
        const std::size_t watchdog = script.find("watchdog.start()");
        ASSERT_NE(watchdog, std::string::npos);
        EXPECT_LT(watchdog, script.find("from astroquery.mpc import MPC"));
        // Its deadline is Quarnis's alone: no seconds of its own (55 s, and 60 s for each wait, were).
        EXPECT_NE(script.find("deadline = float(os.environ[\"QUARNIS_DEADLINE\"])"), std::string::npos);
        EXPECT_EQ(script.find("QUARNIS_DEADLINE\", "), std::string::npos);
        EXPECT_NE(script.find("threading.Timer(deadline, give_up)"), std::string::npos);
        EXPECT_EQ(script.find("timeout=60"), std::string::npos);
        EXPECT_NE(script.find("os._exit(9)"), std::string::npos);
        EXPECT_NE(script.find("leave(10, "), std::string::npos);
    }
}

TEST(QueryScripts, EveryAnswerIsReadAsAStreamWithTheLimitOfTheAnswerFile)
{
    // The scripts' limit is the one Quarnis reads an answer file with.
    const std::string limit = "ANSWER_LIMIT = " + std::to_string(kLargestAnswerBytes) + "\r\n";
    for (const std::string& script : {MinorPlanetOrbitScript(), CometOrbitScript(), ObservationScript()}) {
        EXPECT_NE(script.find(limit), std::string::npos);
        EXPECT_NE(script.find("stream=True"), std::string::npos);
        EXPECT_NE(script.find("allow_redirects=False"), std::string::npos);
        EXPECT_NE(script.find("hooks={\"response\": read_answer}"), std::string::npos);
    }
    for (const std::string& script : {MinorPlanetEphemerisScript(), CometEphemerisScript()}) {
        EXPECT_NE(script.find(limit), std::string::npos);
        EXPECT_NE(script.find("MPC._session.hooks[\"response\"].insert(0, read_answer)"), std::string::npos);
    }
}

TEST(ServiceSettings, TheScriptsDeadlineComesBeforeQuarnissOwn)
{
    struct Case {
        unsigned quarnis;
        const char* script;
    } cases[] = {
        {60000, "55.0"}, // the README's minute: the script gives up five seconds before
        {12000, "11.0"}, // at least one second before
        {6500, "5.5"},
        {1500, "1.0"},   // never below one second
        {0, "1.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptDeadlineText(c.quarnis), c.script) << c.quarnis;
}

// How long a query may run is said in plain words, and every message that says it words the
// deadline it is given: the one the runner ends the script at (QueryDeadline). Before, each
// worded the default minute whatever deadline the runner had.
TEST(ServiceSettings, TheDeadlineIsSaidInWordsFromItsOneValue)
{
    const struct {
        unsigned milliseconds;
        const char* words;
    } cases[] = {
        {60000, "a minute"}, {120000, "2 minutes"}, {90000, "90 seconds"}, {30000, "30 seconds"},
        {1000, "a second"},  {1999, "a second"},    {0, "a second"},       {2500, "2 seconds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationWords(c.milliseconds), c.words) << c.milliseconds;
    for (unsigned milliseconds : {kQueryDeadlineMilliseconds, 3000u, 120000u}) {
        const std::string deadline = DurationWords(milliseconds);
        EXPECT_NE(ScriptFailureMessage(kScriptTimedOut, kOrbitWords, ScriptService::Orbit, "", milliseconds)
                      .find("within " + deadline + "."),
                  std::string::npos);
        EXPECT_NE(QueryRunningText(&kOrbitWords, "", 1, milliseconds).find("Quarnis ends it after " + deadline + "."),
                  std::string::npos);
        EXPECT_NE(QueryRunningText(nullptr, "", 1, milliseconds).find("Quarnis ends it after " + deadline + "."),
                  std::string::npos);
        EXPECT_EQ(UserScriptTimedOutMessage(milliseconds).rfind("The script did not end within " + deadline + ".", 0),
                  0u);
    }
}

TEST(ServiceSettings, AnEphemerisAddressWithoutItsPathIsNamed)
{
    for (const char* address : {"https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi",
                                 "http://127.0.0.1:8642/cgi-bin/mpeph2.cgi", "http://host/x?y=1"})
        EXPECT_EQ(EphemerisAddressProblem(address), "") << address;
    for (const char* address : {"https://cgi.minorplanetcenter.net", "https://cgi.minorplanetcenter.net/",
                                "http://127.0.0.1:8642//", "http://host?x=1", "http://host/#a", ""}) {
        const std::string message = EphemerisAddressProblem(address);
        EXPECT_EQ(message.rfind("The ephemeris_service setting has no path.", 0), 0u) << message;
    }
}

TEST(QueryScripts, TheEchoKeepsOnlyItsLastPart)
{
    EXPECT_EQ(KeptEchoText("a\r\nb\r\n", "c\r\n", 100), "a\r\nb\r\nc\r\n");
    // Cut at the start of a line: "line 1" goes whole, nothing of it stays.
    EXPECT_EQ(KeptEchoText("line 1\r\nline 2\r\n", "line 3\r\n", 17), "line 2\r\nline 3\r\n");
    EXPECT_EQ(KeptEchoText("", "0123456789", 4), "6789"); // one long line keeps its end
    // Fifty queries' scripts stay within the limit, the last script whole at the end.
    std::string shown;
    for (int k = 0; k < 50; ++k)
        shown = KeptEchoText(shown, MinorPlanetOrbitScript(), kEchoLimit);
    EXPECT_LE(shown.size(), kEchoLimit);
    EXPECT_EQ(shown.substr(shown.size() - MinorPlanetOrbitScript().size()), MinorPlanetOrbitScript());
}

TEST(QueryScripts, TheRunningWindowSaysWhatRunsForHowLongAndThatCancelEndsIt)
{
    EXPECT_EQ(QueryRunningText(&kOrbitWords, "1 Ceres", 12, kQueryDeadlineMilliseconds),
              "Asking the Minor Planet Center's orbit search for the orbital elements of 1 Ceres.\r\n"
              "Running for 12 s; Quarnis ends it after a minute.\r\nCancel ends the query now.");
    EXPECT_EQ(QueryRunningText(&kEphemerisWords, "", 0, kQueryDeadlineMilliseconds).rfind(
                  "Asking the Minor Planet Center's ephemeris service for the ephemeris.\r\n", 0),
              0u);
    EXPECT_EQ(QueryRunningText(nullptr, "1 Ceres", 3, kQueryDeadlineMilliseconds),
              "Your Python script is running.\r\nRunning for 3 s; Quarnis ends it after a minute.\r\n"
              "Cancel ends it now.");
    EXPECT_EQ(QueryShowingText(kObservationWords, "433 Eros"),
              "The Minor Planet Center's observation service has answered.\r\nQuarnis is showing the observations "
              "of 433 Eros.");
    EXPECT_EQ(QueryShowingText(kEphemerisWords, ""),
              "The Minor Planet Center's ephemeris service has answered.\r\nQuarnis is showing the ephemeris.");
    EXPECT_EQ(QueryAlreadyRunningMessage("Asking ...").rfind("A query is running:\r\nAsking ...\r\n\r\nWait", 0), 0u);
}

TEST(QueryScripts, StatusesOfErrorAnswersAreDecidedInOnePlace)
{
    // Each script reads its answers with the one read_answer; the ephemeris script hooks it into
    // astroquery's session, which otherwise reads any error page as a page without data.
    for (const std::string& script : {MinorPlanetOrbitScript(), CometOrbitScript(), ObservationScript(),
                                      MinorPlanetEphemerisScript(), CometEphemerisScript()}) {
        EXPECT_NE(script.find("def read_answer(response"), std::string::npos);
        EXPECT_NE(script.find("leave(5 if code >= 500 else 8, "), std::string::npos);
    }
}

TEST(ServiceSettings, DefaultsThenIniThenEnvironment)
{
    ServiceSettings settings = DefaultServiceSettings();
    EXPECT_EQ(settings.orbitService, "https://minorplanetcenter.net");
    EXPECT_EQ(settings.user, "rvt_qe");
    EXPECT_EQ(settings.password, "tql##kz");

    EXPECT_EQ(ApplyIniText("; service of the tests\r\n[other]\r\nuser=nobody\r\nunknown=1\r\n[service]\r\n"
                           " orbit_service = http://127.0.0.1:5000 \r\npassword=s3cret\r\n",
                           settings),
              "");
    EXPECT_EQ(settings.orbitService, "http://127.0.0.1:5000");
    EXPECT_EQ(settings.user, "rvt_qe");
    EXPECT_EQ(settings.password, "s3cret");

    g_environment = {{"QUARNIS_ORBIT_SERVICE", "http://127.0.0.1:6000"}, {"QUARNIS_MPC_USER", ""}};
    EXPECT_EQ(ApplyEnvironment(LookUp, settings), "");
    EXPECT_EQ(settings.orbitService, "http://127.0.0.1:6000");
    EXPECT_EQ(settings.user, "rvt_qe"); // an empty variable changes nothing

    EXPECT_EQ(settings.python, "");
    EXPECT_EQ(ApplyIniText("[service]\r\npython = C:\\Python312\\python.exe\r\n", settings), "");
    EXPECT_EQ(settings.python, "C:\\Python312\\python.exe");
    g_environment = {{"QUARNIS_PYTHON", "D:\\py\\python.exe"}};
    EXPECT_EQ(ApplyEnvironment(LookUp, settings), "");
    EXPECT_EQ(settings.python, "D:\\py\\python.exe");
}

// One row for each setting: every member of ServiceSettings has one (kSettingRows' static_assert),
// none is named twice, and each variable is one that no script inherits from Quarnis's own
// environment (ChildEnvironment drops QUARNIS_ variables), so a script has a setting only from its
// row. Adding a key without its member and row could not compile; before, a key added to the list
// of keys alone made the reader write past its array of members.
TEST(ServiceSettings, EachSettingIsOneRowOfTheTable)
{
    std::set<std::string> keys, variables;
    std::set<const std::string*> fields; // the member each row fills, in one value
    const ServiceSettings settings;
    for (const SettingRow& row : kSettingRows) {
        keys.insert(row.key);
        variables.insert(row.variable);
        fields.insert(&(settings.*row.field));
        EXPECT_EQ(std::string(row.variable).rfind("QUARNIS_", 0), 0u) << row.variable;
        EXPECT_EQ(&SettingRowOf(row.field), &row) << row.key;
        // Each row's default is a value of its own kind (python's empty one: the PATH's python.exe).
        if (*row.defaultValue) {
            EXPECT_EQ(SettingValueProblem(row, row.defaultValue), "") << row.key;
        }
    }
    const std::size_t rows = sizeof kSettingRows / sizeof kSettingRows[0];
    EXPECT_EQ(keys.size(), rows);
    EXPECT_EQ(variables.size(), rows);
    EXPECT_EQ(fields.size(), rows);
    // Each key of the file fills its own member.
    for (const SettingRow& row : kSettingRows) {
        ServiceSettings read = DefaultServiceSettings();
        const std::string value = row.kind == SettingKind::ProgramPath ? "C:\\p\\python.exe"
            : row.kind == SettingKind::User || row.kind == SettingKind::Password ? "h/x"
                                                                                 : "http://h/x";
        EXPECT_EQ(ApplyIniText(std::string("[service]\n") + row.key + " = " + value + "\n", read), "") << row.key;
        EXPECT_EQ(read.*row.field, value) << row.key;
    }
    EXPECT_EQ(SettingWords(CredentialSettings()), "the user and password settings (quarnis.ini or QUARNIS_MPC_USER "
                                                   "and QUARNIS_MPC_PASSWORD)");
    EXPECT_EQ(SettingWords({AddressSettingOf(ScriptService::Ephemeris)}),
              "the ephemeris_service setting (quarnis.ini or QUARNIS_EPHEMERIS_SERVICE)");
    EXPECT_EQ(AddressSettingOf(ScriptService::None), nullptr);
}

// A variable gets the checks a line of the file gets; one that fails is named with why, and no
// variable is taken. No value refused is shown (the test of the table of mistyped values below).
TEST(ServiceSettings, AVariableIsCheckedAsTheFileIsAndNamedWhenRefused)
{
    const struct {
        const char* variable;
        std::string value;
        const char* why;
    } refused[] = {
        {"QUARNIS_ORBIT_SERVICE", "minorplanetcenter.net",
         "QUARNIS_ORBIT_SERVICE holds a value that does not start with http:// or https://"},
        {"QUARNIS_OBSERVATION_SERVICE", "https://", "holds a value that names no host after http:// or https://"},
        {"QUARNIS_OBSERVATION_SERVICE", "http://127.0.0.1:86420", "has a port that is not a number from 1 to 65535"},
        {"QUARNIS_ORBIT_SERVICE", " http://127.0.0.1:8", "holds a value that holds a blank: an address holds none"},
        {"QUARNIS_EPHEMERIS_SERVICE", "https://cgi.minorplanetcenter.net", "holds a value that has no path: it is the full address"},
        {"QUARNIS_EPHEMERIS_SERVICE", "http://h/\x1A", "holds a value that holds the control character Ctrl-Z (U+001A)"},
        {"QUARNIS_MPC_PASSWORD", "s3cret\t", "QUARNIS_MPC_PASSWORD holds a value that holds a tab (U+0009)"},
        {"QUARNIS_MPC_USER", "m4tt\x1B", "QUARNIS_MPC_USER holds a value that holds the control character U+001B"},
        {"QUARNIS_PYTHON", "python.exe", "QUARNIS_PYTHON holds a value that is not a full path"},
    };
    for (const auto& c : refused) {
        // The variable refused first (a map keeps the first of two), beside an orbit service it does not let in.
        g_environment = {{c.variable, c.value}, {"QUARNIS_ORBIT_SERVICE", "http://127.0.0.1:6000"}};
        ServiceSettings settings = DefaultServiceSettings();
        const std::string message = ApplyEnvironment(LookUp, settings);
        EXPECT_EQ(message.rfind(std::string("The environment variable ") + c.variable + " cannot be used:\r\n\r\n", 0),
                  0u) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_NE(message.find("Nothing was run."), std::string::npos) << message;
        if (std::string(c.variable).find("_MPC_") != std::string::npos) {
            EXPECT_EQ(message.find(c.value.substr(0, 4)), std::string::npos) << message;
        }
        EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
                  ScriptEnvironment(DefaultServiceSettings(), ScriptService::Orbit)) << c.variable;
        EXPECT_EQ(settings.python, "") << c.variable;
    }
    // Taken as they are: what each reaches a script's environment with.
    g_environment = {{"QUARNIS_ORBIT_SERVICE", "HTTPS://[::1]:8642/base"}, {"QUARNIS_MPC_USER", " me "},
                     {"QUARNIS_MPC_PASSWORD", "\"p;w #1\""}, {"QUARNIS_PYTHON", "\\\\server\\py\\python.exe"}};
    ServiceSettings settings = DefaultServiceSettings();
    EXPECT_EQ(ApplyEnvironment(LookUp, settings), "");
    using Variables = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
              (Variables{{"QUARNIS_ORBIT_SERVICE", "HTTPS://[::1]:8642/base"},
                         {"QUARNIS_MPC_USER", " me "},
                         {"QUARNIS_MPC_PASSWORD", "\"p;w #1\""}}));
    EXPECT_EQ(settings.python, "\\\\server\\py\\python.exe");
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

// An address with a user part ("name:password@" before its host) is refused, in the file and in
// the environment alike, whatever else is wrong with it: the message names the setting, says that
// the credential goes in user and password, and never quotes the user part (it quoted the whole
// address: 'sets orbit_service to "http://alice:s3cr3t@", which names no host'). Before, such an
// address was taken, and the orbit search sent the user and password settings instead without a
// word. A user with a colon, which Basic authentication cannot send, is refused as well, its value
// never shown.
TEST(ServiceSettings, AnAddressCarriesNoCredentialAndNoMessageQuotesOne)
{
    const std::string addresses[] = {
        "http://alice:s3cr3t@127.0.0.1:8642",
        "https://alice:s3cr3t@minorplanetcenter.net/",
        "http://alice:s3cr3t@",
        "http://alice:s3cr3t@host:99999",
        "http://alice:s3cr3t@ho st",
        "alice:s3cr3t@minorplanetcenter.net",
        "HTTP://alice:s3cr3t@[::1]:8642/x?y=1",
    };
    const std::string advice = "the credential in the user and password settings";
    for (const SettingRow& row : kSettingRows) {
        if (row.kind != SettingKind::ServiceAddress && row.kind != SettingKind::EphemerisAddress)
            continue;
        for (const std::string& address : addresses) {
            SCOPED_TRACE(std::string(row.key) + " = " + address);
            ServiceSettings settings = DefaultServiceSettings();
            const std::string fromFile =
                ApplyIniText(std::string("[service]\r\n") + row.key + " = " + address + "\r\n", settings);
            EXPECT_EQ(fromFile.rfind(std::string("Line 2 sets ") + row.key + " to a value that holds a user part", 0),
                      0u) << fromFile;
            g_environment = {{row.variable, address}};
            const std::string fromEnvironment = ApplyEnvironment(LookUp, settings);
            EXPECT_NE(fromEnvironment.find(std::string(row.variable) + " holds a value that holds a user part"),
                      std::string::npos) << fromEnvironment;
            for (const std::string& message : {fromFile, fromEnvironment}) {
                EXPECT_NE(message.find(advice), std::string::npos) << message;
                EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
                EXPECT_EQ(message.find("alice"), std::string::npos) << message;
            }
            EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
                      ScriptEnvironment(DefaultServiceSettings(), ScriptService::Orbit));
        }
    }
    // Lines that are no setting, or not one of [service], quote no user part either.
    for (const char* line : {"orbit_service http://alice:s3cr3t@host", "http://alice:s3cr3t@host = x",
                                    "[http://alice:s3cr3t@host"}) {
        ServiceSettings settings = DefaultServiceSettings();
        const std::string message = ApplyIniText(std::string("[service]\r\n") + line + "\r\n", settings);
        EXPECT_EQ(message.rfind("Line 2", 0), 0u) << message;
        EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
    }
    // A "@" after the host is no user part.
    ServiceSettings settings = DefaultServiceSettings();
    EXPECT_EQ(ApplyIniText("[service]\r\nephemeris_service = http://127.0.0.1:8642/cgi-bin/a@b/c@d\r\n", settings), "");
    // A user with a colon.
    const std::string colon = ApplyIniText("[service]\r\nuser = alice:s3cr3t\r\n", settings);
    EXPECT_EQ(colon.rfind("Line 2 sets user to a value that holds a colon (:)", 0), 0u) << colon;
    g_environment = {{"QUARNIS_MPC_USER", "alice:s3cr3t"}};
    const std::string variable = ApplyEnvironment(LookUp, settings);
    EXPECT_NE(variable.find("QUARNIS_MPC_USER holds a value that holds a colon (:)"), std::string::npos) << variable;
    for (const std::string& message : {colon, variable})
        EXPECT_EQ(message.find("alice"), std::string::npos) << message;
    // A user and password beyond ASCII are taken as they are written, to be sent as UTF-8.
    g_environment = {{"QUARNIS_MPC_USER", "J\xC3\xBCrgen_\xC3\x85s\xC3\xA9"},
                     {"QUARNIS_MPC_PASSWORD", "pw_\xC3\xA9\xC3\x9F\xE4\xB8\xAD"}};
    EXPECT_EQ(ApplyEnvironment(LookUp, settings), "");
    EXPECT_EQ(settings.user, "J\xC3\xBCrgen_\xC3\x85s\xC3\xA9");
    EXPECT_EQ(settings.password, "pw_\xC3\xA9\xC3\x9F\xE4\xB8\xAD");
    g_environment.clear();
}

// True when the message holds four bytes in a row of the secret (hexadecimal digits of its bytes
// are looked for by the callers where the decoder would give them).
bool HoldsPartOf(const std::string& message, const std::string& secret)
{
    for (std::size_t k = 0; k + 4 <= secret.size(); ++k)
        if (message.find(secret.substr(k, 4)) != std::string::npos)
            return true;
    return false;
}

// No message quotes any text of a line or value it refuses, since a mistyped line may hold the
// credential: it names the line by its number and the setting it sets, and says in words what is
// wrong. The table holds the forms users wrote, each with a secret that the message must not hold
// four bytes of. Last round's rule (quote the text before "=", ":" or a blank; quote a known key's
// value without "@", "?" or "#") still quoted what a user wrote: an address whose "@host" is
// missing ('sets orbit_service to "http://alice:s3cr3tFile", which has the port "s3cr3tFile"'), a
// password on the next line ('Line 5, which starts "s3cr3tTwo", sets nothing'), a section named
// with it ("its sections: [s3cr3tSec]"), key and value swapped. The round before quoted "passwd
// s3cr3tA" whole, advised "write [service password = s3cr3tF]", quoted a mistyped address with its
// user part, and showed a password of another encoding as hexadecimal bytes.
TEST(ServiceSettings, NoMessageQuotesAnyTextOfALineOrValueItRefuses)
{
    const std::string head = "[service]\r\n; the credential\r\n";
    const struct {
        std::string file;
        std::string secret;
        std::string starts; // the message's start
    } cases[] = {
        // An address whose "@host" is missing or written otherwise.
        {head + "orbit_service = http://alice:s3cr3tFile\r\n", "s3cr3tFile",
         "Line 3 sets orbit_service to a value that has a port that is not a number from 1 to 65535: write its "
         "digits alone after the host's \":\" (for example http://127.0.0.1:8642); a credential is written in the "
         "user and password settings, never in an address."},
        {head + "orbit_service = http://alice:s3cr3tAt%40127.0.0.1:18834\r\n", "s3cr3tAt",
         "Line 3 sets orbit_service to a value that has a port that is not a number"},
        {head + "observation_service = http://alice:s3cr3tSl/x\r\n", "s3cr3tSl",
         "Line 3 sets observation_service to a value that has a port that is not a number"},
        {head + "orbit_service = http://alice:s3cr3tBl host\r\n", "s3cr3tBl",
         "Line 3 sets orbit_service to a value that holds a blank: an address holds none; write the address without it."},
        // A password continued on the next line, or on a line of its own holding a blank, or in
        // bytes that are not UTF-8.
        {head + "password = s3cr3tOne\r\n    s3cr3tTwo more\r\n", "s3cr3tTwo",
         "Line 4 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; a value is written whole on the line of its key, and does not go "
         "on to the next line."},
        {head + "password = s3cr3tOne\r\n    s3cr3tTwo more\r\n", "s3cr3tOne", "Line 4 sets nothing"},
        {head + "s3cr3tOwn two\r\n", "s3cr3tOwn", "Line 3 sets nothing: a line of a settings file is a section"},
        {head + "hunt s3cr\xE9tDe\r\n", "hunt s3cr\xE9tDe",
         "Line 3 holds bytes that are not UTF-8 (from byte 38 of the file): the file is in another encoding"},
        // A section header holding it.
        {"[s3cr3tSec]\r\npassword = x\r\n", "s3cr3tSec",
         "It has no [service] section, so it sets nothing (its section of line 1 is named otherwise). Quarnis "
         "reads its settings from the lines after a line [service]: the section is named [service]."},
        {"[s3cr3tSec]\r\n[other s3cr3tSec]\r\n", "s3cr3tSec",
         "It has no [service] section, so it sets nothing (its sections of lines 1 and 2 are named otherwise)."},
        {head + "[s3cr3tTc] x\r\n", "s3cr3tTc",
         "Line 3 has text after its section's \"]\": write the section line alone, and each setting or comment on "
         "a line of its own (a comment starting with ;)."},
        {head + "[s3cr3tTe x\r\n", "s3cr3tTe",
         "Line 3 opens a section without its \"]\": write the section line alone, its name between [ and ] "
         "([service]), and each setting on a line of its own."},
        // Key and value swapped.
        {head + "s3cr3tYa = password\r\n", "s3cr3tYa",
         "Line 3 sets a key that is no setting of [service], with the name of the setting password as its value: a "
         "setting is written with its key before the \"=\" and its value after it (password = its value)."},
        {head + "s3cr3tYb password\r\n", "s3cr3tYb",
         "Line 3 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; to set password, write password = and its value."},
        {"s3cr3tYc = password\r\n[service]\r\n", "s3cr3tYc", "Line 1 sets a key before any section"},
        // Last round's forms.
        {head + "passwd s3cr3tA\r\n", "s3cr3tA",
         "Line 3 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; to set password, write password = and its value."},
        {head + "pasword s3cr3tB\r\n", "s3cr3tB", "Line 3 sets nothing:"},
        {head + "pw: s3cr3tC\r\n", "s3cr3tC", "Line 3 sets nothing:"},
        {head + "password s3cr3tD\r\n", "s3cr3tD",
         "Line 3 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; write an \"=\" after password, then its value."},
        {head + "[service] password = s3cr3tE\r\n", "s3cr3tE",
         "Line 3 opens [service] but has text after its section's \"]\": write the section line alone"},
        {head + "[service]password=s3cr3tE\r\n", "s3cr3tE", "Line 3 opens [service] but has text after"},
        {head + "[service password = s3cr3tF\r\n", "s3cr3tF", "Line 3 opens a section without its \"]\""},
        {head + "[s3cr3tG\r\n", "s3cr3tG", "Line 3 opens a section without its \"]\""},
        {head + "s3cr3tH\r\n", "s3cr3tH", "Line 3 sets nothing: a line of a settings file"},
        {head + "password s3cr3tI = x\r\n", "s3cr3tI",
         "Line 3 sets a key that is no setting of [service] (did you mean password?); its settings are "
         "orbit_service, observation_service, ephemeris_service, user, password and python."},
        {head + "orbit_service = https:/alice:s3cr3tJ@127.0.0.1:8651\r\n", "s3cr3tJ",
         "Line 3 sets orbit_service to a value that holds a user part"},
        {head + "orbit_service = http:///alice:s3cr3tK@127.0.0.1\r\n", "s3cr3tK",
         "Line 3 sets orbit_service to a value that holds a user part"},
        {head + "orbit_service = http//alice:s3cr3tL@host\r\n", "s3cr3tL",
         "Line 3 sets orbit_service to a value that holds a user part"},
        {head + "orbit_service = http:/\\alice:s3cr3tM@host\r\n", "s3cr3tM",
         "Line 3 sets orbit_service to a value that holds a user part"},
        {head + "orbit_service = http://host:8/?user=alice&pw=s3cr3tN\r\n", "s3cr3tN",
         "Line 3 sets orbit_service to a value that has a query"},
        {head + "orbit_service = http://host:s3cr3tO@/\r\n", "s3cr3tO",
         "Line 3 sets orbit_service to a value that holds a user"},
        {head + "orbit_service = http://host:8o/x@s3cr3tP\r\n", "s3cr3tP",
         "Line 3 sets orbit_service to a value that has a port that is not a number from 1 to 65535"},
        {head + "orbit_service http://alice:s3cr3tQ@host\r\n", "s3cr3tQ",
         "Line 3 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; write an \"=\" after orbit_service, then its value."},
        {head + "http://alice:s3cr3tR@host = x\r\n", "s3cr3tR", "Line 3 sets a key that is no setting of [service]"},
        {head + "[http://alice:s3cr3tS@host\r\n", "s3cr3tS", "Line 3 opens a section without its \"]\""},
        {head + "python = s3cr3tT\r\n", "s3cr3tT", "Line 3 sets python to a value that is not a full path"},
        // A password in another encoding: Windows-1252's e acute (E9), which is not UTF-8.
        {head + "password = s3cr3t\xE9U\r\n", "s3cr3t\xE9U",
         "Line 3, which sets password, holds bytes that are not UTF-8 (from byte 46 of the file): the file is "
         "in another encoding"},
        {head + "s3cr\xE9tV = x\r\n", "s3cr\xE9tV", "Line 3 holds bytes that are not UTF-8 (from byte 33 of the file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ServiceSettings settings = DefaultServiceSettings();
        const std::string message = ApplyIniText(c.file, settings);
        EXPECT_EQ(message.rfind(c.starts, 0), 0u) << message;
        EXPECT_FALSE(HoldsPartOf(message, c.secret)) << message;
        EXPECT_EQ(message.find("alice"), std::string::npos) << message;
        // Nor its bytes written as hexadecimal digits, as the decoder's own message gives them.
        EXPECT_EQ(message.find("E9"), std::string::npos) << message;
        EXPECT_EQ(message.find("73 33"), std::string::npos) << message;
        EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
                  ScriptEnvironment(DefaultServiceSettings(), ScriptService::Orbit));
    }
    // A password in UTF-16 with half a surrogate pair: the unit (DBAD) is not shown either.
    const std::u16string utf16 = u"\uFEFF[service]\r\npassword = s3\xDBAD\r\n";
    std::string bytes;
    for (char16_t unit : utf16) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    ServiceSettings settings = DefaultServiceSettings();
    const std::string message = ApplyIniText(bytes, settings);
    EXPECT_EQ(message.rfind("Line 2, which sets password, holds half of a UTF-16 surrogate pair without its "
                            "other half (at byte ", 0), 0u) << message;
    EXPECT_EQ(message.find("DBAD"), std::string::npos) << message;
    // The environment's boxes quote no text of a value they refuse, for any address variable.
    const struct {
        std::string value;
        const char* why;
    } values[] = {
        {"http://alice:s3cr3tFile", "holds a value that has a port that is not a number from 1 to 65535"},
        {"http://alice:s3cr3tFile%40127.0.0.1:18834", "holds a value that has a port that is not a number"},
        {"http://alice:s3cr3tFile/x", "holds a value that has a port that is not a number"},
        {"http://alice:s3cr3tFile host", "holds a value that holds a blank"},
        {"https:/alice:s3cr3tFile@127.0.0.1", "holds a value that holds a user part"},
        {"http://h/?pw=s3cr3tFile", "holds a value that has a query"},
        {"http://h/x#s3cr3tFile", "holds a value that has a fragment"},
        {"s3cr3tFile", "holds a value that does not start with http:// or https://"},
    };
    for (const SettingRow& row : kSettingRows) {
        if (row.kind != SettingKind::ServiceAddress && row.kind != SettingKind::EphemerisAddress)
            continue;
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(row.variable) + "=" + v.value);
            g_environment = {{row.variable, v.value}};
            ServiceSettings fromVariable = DefaultServiceSettings();
            const std::string variable = ApplyEnvironment(LookUp, fromVariable);
            EXPECT_EQ(variable.rfind(std::string("The environment variable ") + row.variable + " cannot be used:\r\n\r\n" +
                                         row.variable + " " + v.why, 0),
                      0u) << variable;
            EXPECT_FALSE(HoldsPartOf(variable, "s3cr3tFile")) << variable;
            EXPECT_EQ(variable.find("alice"), std::string::npos) << variable;
        }
    }
    g_environment.clear();
}

// A key that is none of [service]'s settings is answered with the setting it reads as, mistyped
// (a letter or two off, or its start, or it with more after it), and with none when it reads as
// none: the message names a key of the program, never the user's.
TEST(ServiceSettings, AMisspeltKeyIsAnsweredWithTheSettingItIsNearest)
{
    const struct {
        const char* key;
        const char* meant; // "" when none
    } cases[] = {
        {"usr", "user"},         {"Users", "user"},         {"passwd", "password"},      {"PassWort", "password"},
        {"orbit-service", "orbit_service"}, {"orbitservice", "orbit_service"}, {"orbit", "orbit_service"},
        {"observation", "observation_service"}, {"ephemeris", "ephemeris_service"}, {"python3", "python"},
        {"pw", ""},              {"hunt", ""},              {"s3cr3t", ""},              {"url", ""},
        {"pass", "password"},
    };
    for (const auto& c : cases) {
        ServiceSettings settings = DefaultServiceSettings();
        const std::string message = ApplyIniText(std::string("[service]\r\n") + c.key + " = x\r\n", settings);
        const std::string hint = std::string(" (did you mean ") + c.meant + "?)";
        EXPECT_EQ(message.find(" (did you mean ") != std::string::npos, *c.meant != 0) << message;
        if (*c.meant) {
            EXPECT_NE(message.find(hint), std::string::npos) << message;
        }
    }
}

// An address is taken only when the scripts' HTTP library can use it (address_forms.h, whose
// verdicts of the library test_script_runs.cpp checks by asking it), in the file and the
// environment alike; a refusal says what is wrong and what to write. A query or a fragment sent
// the request to "/" (RFC 3986, section 3: the path ends at "?" or "#"); ":018831" was taken "as
// urllib3's parse_url reads it", which the scripts' urllib3 1.26 refuses, and the orbit search
// failed with "the service could not be reached".
TEST(ServiceSettings, AnAddressIsTakenOnlyWhenTheScriptsLibraryCanUseIt)
{
    const SettingRow& row = SettingRowOf(&ServiceSettings::observationService);
    for (const AddressForm& form : kAddressForms) {
        const std::string address = WithPort(form.address, "18831");
        SCOPED_TRACE(address);
        ServiceSettings settings = DefaultServiceSettings();
        const std::string fromFile =
            ApplyIniText("[service]\r\nobservation_service = " + address + "\r\n", settings);
        g_environment = {{row.variable, address}};
        ServiceSettings fromVariable = DefaultServiceSettings();
        const std::string fromEnvironment = ApplyEnvironment(LookUp, fromVariable);
        if (!*form.problem) {
            EXPECT_EQ(fromFile, "");
            EXPECT_EQ(fromEnvironment, "");
            EXPECT_EQ(settings.observationService, address);
            EXPECT_EQ(fromVariable.observationService, address);
            continue;
        }
        EXPECT_EQ(fromFile.rfind(std::string("Line 2 sets observation_service to a value that ") + form.problem, 0), 0u)
            << fromFile;
        EXPECT_NE(fromEnvironment.find(std::string(row.variable) + " holds a value that " + form.problem),
                  std::string::npos) << fromEnvironment;
        // Each says what to write: an example, or the way to write it.
        std::string lower = fromFile;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(lower.find("write"), std::string::npos) << fromFile;
        EXPECT_EQ(settings.observationService, DefaultServiceSettings().observationService);
        EXPECT_EQ(fromVariable.observationService, DefaultServiceSettings().observationService);
    }
    g_environment.clear();
}
