// The query scripts run by the real Python (Debian's /usr/bin/python3 with requests, astropy and
// astroquery) against the local stand-in service, natively: how they take packed answers, text
// encodings and ephemeris pages, and what they leave for Quarnis to read. The Windows-side tests
// run the same scripts through Quarnis under Wine.
#ifndef _WIN32

#include "AnswerFile.h"
#include "address_forms.h"
#include "EphemerisList.h"
#include "ObservationList.h"
#include "QueryScripts.h"
#include "ServiceSettings.h"
#include "VisibleText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const char kPython[] = "/usr/bin/python3";

std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteWhole(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool Exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// Starts a program with these arguments and environment in `folder`; its process id, or -1.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& folder)
{
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (folder + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string here(4096, '\0');
    if (!getcwd(&here[0], here.size()))
        return -1;
    if (chdir(folder.c_str()) != 0)
        return -1;
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (chdir(here.c_str()) != 0)
        return -1;
    return pid;
}

std::string Inherited(const char* name)
{
    const char* value = std::getenv(name);
    return std::string(name) + "=" + (value ? value : "");
}

// The stand-in on a free port of 127.0.0.1 for the whole suite, and a work folder for the scripts.
class ScriptRuns : public testing::Test {
protected:
    static std::string folder;
    static std::string work;
    static int port;
    static pid_t standIn;

    static void SetUpTestSuite()
    {
        std::string name = testing::TempDir() + "quarnis-scripts-XXXXXX";
        if (!mkdtemp(&name[0]))
            return;
        folder = name;
        work = folder + "/work";
        mkdir(work.c_str(), 0700);
        // It lives as long as this process does (or until the stop file), however slowly the suite
        // runs; the test waits for its port, or for its end when it could not listen.
        standIn = Start({kPython, std::string(CAELVEX_SOURCE_DIR) + "/tools/mpc_standin.py", "--port-file",
                         folder + "/port", "--log", folder + "/log", "--mode-file", folder + "/mode", "--stop-file",
                         folder + "/stop", "--credential-file", folder + "/credential", "--owner",
                         std::to_string(getpid())},
                        {Inherited("PATH")}, folder);
        while (standIn > 0 && !Exists(folder + "/port")) {
            if (waitpid(standIn, nullptr, WNOHANG) == standIn) {
                standIn = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        port = standIn > 0 ? std::atoi(ReadWhole(folder + "/port").c_str()) : 0;
    }
    static void TearDownTestSuite()
    {
        WriteWhole(folder + "/stop", "");
        if (standIn > 0)
            waitpid(standIn, nullptr, 0);
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    void SetUp() override
    {
        if (!Exists(kPython))
            GTEST_SKIP() << "no " << kPython;
        ASSERT_NE(port, 0) << "the stand-in did not start";
    }

    // Runs `script` in the work folder with the stand-in answering in `mode`, after writing the
    // parameter files; the script's exit status.
    int Run(const std::string& script, const std::string& mode,
            const std::map<std::string, std::string>& parameters = {},
            const std::vector<std::string>& arguments = {"number", "433"})
    {
        std::system(("rm -f '" + work + "'/*").c_str());
        WriteWhole(folder + "/mode", mode);
        for (const auto& parameter : parameters)
            WriteWhole(work + "/" + parameter.first, parameter.second);
        WriteWhole(work + "/script.py", script);
        const std::string service = serviceAddress.empty() ? "http://127.0.0.1:" + std::to_string(port) : serviceAddress;
        std::vector<std::string> command = {kPython, "script.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = {
            Inherited("PATH"), Inherited("HOME"), "QUARNIS_ORBIT_SERVICE=" + service,
            "QUARNIS_OBSERVATION_SERVICE=" + service, "QUARNIS_EPHEMERIS_SERVICE=" + service + "/cgi-bin/mpeph2.cgi",
            "QUARNIS_MPC_USER=" + user, "QUARNIS_MPC_PASSWORD=" + password};
        if (!deadline.empty())
            environment.push_back("QUARNIS_DEADLINE=" + deadline);
        const pid_t pid = Start(command, environment, work);
        int status = -1;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        errors = ReadWhole(work + "/stderr.txt");
        return WEXITSTATUS(status);
    }
    std::string Result(const char* name) { return ReadWhole(work + "/" + name); }
    // The stand-in's log lines since the last call.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        std::istringstream log(ReadWhole(folder + "/log"));
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        WriteWhole(folder + "/log", "");
        return lines;
    }

    std::string errors;
    std::string serviceAddress; // every service's address when not the stand-in's
    std::string deadline = ScriptDeadlineText(kQueryDeadlineMilliseconds); // QUARNIS_DEADLINE, none when ""
    std::string user = "rvt_qe", password = "tql##kz"; // the credential the orbit scripts are handed
};

std::string ScriptRuns::folder;
std::string ScriptRuns::work;
int ScriptRuns::port = 0;
pid_t ScriptRuns::standIn = -1;

// The observation answer as the service sends it plain: what every other form must give back.
TEST_F(ScriptRuns, PackedAnswersAreTakenOnlyWholeWithAGoodCheck)
{
    ASSERT_EQ(Run(ObservationScript(), "ok", {{"obsName.dat", "433"}}), 0) << errors;
    const std::string plain = Result("MPC_obs_data.txt");
    ASSERT_NE(plain.find("2015-03-07T21:04:00.12Z"), std::string::npos);
    // A gzip stream (RFC 1952) ends with an 8-byte trailer, the CRC32 of the unpacked bytes and
    // their length modulo 2^32: without it, or with either wrong, the stream is not whole.
    struct Case {
        const char* mode;
        int status;
    } cases[] = {
        {"gzip 0", 0},
        {"gzip-cut 50", kScriptDamaged},
        {"gzip-cut 95", kScriptDamaged},
        {"gzip-no-trailer", kScriptDamaged},
        {"gzip-bad-length", kScriptDamaged},
        {"gzip-bad-crc", kScriptDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Run(ObservationScript(), c.mode, {{"obsName.dat", "433"}}), c.status) << errors;
        if (c.status == 0)
            EXPECT_EQ(Result("MPC_obs_data.txt"), plain);
        else
            EXPECT_FALSE(Exists(work + "/MPC_obs_data.txt"));
    }
    // The orbit search and the ephemeris take their answers through the same reading.
    EXPECT_EQ(Run(MinorPlanetOrbitScript(), "gzip-no-trailer"), kScriptDamaged) << errors;
    EXPECT_EQ(Run(CometEphemerisScript(), "gzip-cut 95", {{"EphNumber.dat", "1P"}, {"EphDate.dat", "2025-1-5"}}),
              kScriptDamaged)
        << errors;
}

TEST_F(ScriptRuns, TextInUtf16WithItsMarkIsReadAndOtherEncodingsAreRefused)
{
    ASSERT_EQ(Run(ObservationScript(), "ok", {{"obsName.dat", "433"}}), 0) << errors;
    const std::string plain = Result("MPC_obs_data.txt");
    // UTF-16 with its byte-order mark gives back the very UTF-8 text (a round trip).
    EXPECT_EQ(Run(ObservationScript(), "utf16", {{"obsName.dat", "433"}}), 0) << errors;
    EXPECT_EQ(Result("MPC_obs_data.txt"), plain);
    EXPECT_EQ(Run(MinorPlanetOrbitScript(), "utf16"), 0) << errors;
    EXPECT_NE(Result("MPC_data.txt").find("<name>Eros</name>"), std::string::npos);
    // Without its mark, and text with a byte that UTF-8 does not have: refused.
    for (const char* mode : {"utf16-no-mark", "latin1"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Run(ObservationScript(), mode, {{"obsName.dat", "433"}}), kScriptNotText) << errors;
        EXPECT_EQ(Run(MinorPlanetOrbitScript(), mode), kScriptNotText) << errors;
    }
}

// A page with odd rows: each is left out before astroquery reads the page, counted, and the first
// quoted; the rows around them are written as the page gives them (the column format of the
// ephemeris service's table: date, then h m s and sign d m s, each field within its range).
TEST_F(ScriptRuns, OddRowsOfAnEphemerisPageAreLeftOutAndCountedNotCarried)
{
    const std::map<std::string, std::string> days = {{"EphNumber.dat", "1P"}, {"EphDate.dat", "2025-1-5"}};
    ASSERT_EQ(Run(CometEphemerisScript(), "odd-eph all", days), 0) << errors;
    const std::string table = Result("MPC_data.csv");
    // Rows 2 to 11 of 20 (month 13, year -4000, a hex right ascension, a shifted row, 60 minutes of
    // time and of arc, 60 seconds, February 30, a magnitude wider than its column, a row cut after
    // its declination) are left out; the 10 others are there, unchanged.
    int rows = 0;
    for (char c : table)
        rows += c == '\n';
    EXPECT_EQ(rows, 1 + 10) << table;
    EXPECT_NE(table.find("2025-01-05 00:00:00.000,8:00:00.0,5:00:00"), std::string::npos) << table;
    EXPECT_NE(table.find("2025-01-16 00:00:00.000,8:33:00.0,7:45:00"), std::string::npos) << table;
    EXPECT_EQ(table.find("9:00:00.0"), std::string::npos) << table;
    EXPECT_EQ(table.find("2025-01-06"), std::string::npos) << table;
    const std::string row = "2025 13 06 000000 08 03 00.0 +05 15 00";
    std::string hex;
    for (unsigned char c : row) {
        hex += "0123456789abcdef"[c >> 4];
        hex += "0123456789abcdef"[c & 15];
    }
    const std::string report = Result(kRowsLeftOutFile);
    EXPECT_EQ(report.substr(0, report.find(hex)), "beyond 0\nunreadable 10 date ") << report;
    // A page of odd rows only: an empty table and the rows told, not a failure of the query.
    ASSERT_EQ(Run(CometEphemerisScript(), "odd-eph every", days), 0) << errors;
    EXPECT_EQ(Result("MPC_data.csv"), "Date,RA,Dec\n");
    EXPECT_EQ(Result(kRowsLeftOutFile).substr(0, 30), "beyond 0\nunreadable 20 date 32") << Result(kRowsLeftOutFile);
}

namespace {

int CountRowLines(const std::string& text)
{
    int rows = 0;
    for (char c : text)
        rows += c == '\n';
    return rows;
}

} // namespace

// Every column of a row that astroquery reads is checked before it is taken: one odd row after the
// declination is one row left out, not a page refused (the old script took such rows, and
// astroquery then refused the whole page). The columns are those of the service's page as
// astroquery's own tests keep it: date 0-16, h m s 18-27, d m s 29-37, then Delta 39-46, r 47-55,
// El. 56-61, Ph. 62-68, V 69-72, motion 73-80 and P.A. 81-89 (both ends counted). Each table names
// its object in its first line, and the report gives each row kept its object.
TEST_F(ScriptRuns, EveryColumnOfARowIsCheckedAndEachRowKeepsItsObject)
{
    const std::map<std::string, std::string> days = {{"EphNumber.dat", "1P"}, {"EphDate.dat", "2025-1-5"}};
    struct Case {
        const char* mode;
        int rows;           // rows written to the table
        const char* report; // the report's start
    } cases[] = {
        {"ok", 20, "beyond 0\ntables 1\nobject 20 0001P\n"},
        {"odd-eph wide-mag", 19, "beyond 0\nunreadable 1 wide:magnitude:motion 32303235"},
        {"odd-eph cut-after-dec", 19, "beyond 0\nunreadable 1 cut:delta 32303235"},
        {"other-eph", 40, "beyond 0\ntables 1\nobject 1 K15A01B\nobject 1 0001P\nobject 1 K15A01B\n"},
        {"reverse-eph", 20, "beyond 0\ntables 1\nobject 20 0001P\n"},
        {"two-tables-eph", 40, "beyond 0\ntables 2\nobject 20 0001P\nobject 20 K15A01B\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Run(CometEphemerisScript(), c.mode, days), 0) << errors;
        EXPECT_EQ(CountRowLines(Result("MPC_data.csv")), 1 + c.rows) << Result("MPC_data.csv");
        const std::string report = Result(kRowsLeftOutFile);
        EXPECT_EQ(report.substr(0, std::string(c.report).size()), c.report) << report;
    }
    // The other object's rows are there as the page gave them, 10 hours of right ascension away.
    ASSERT_EQ(Run(CometEphemerisScript(), "other-eph", days), 0) << errors;
    EXPECT_NE(Result("MPC_data.csv").find("2025-01-05 00:00:00.000,18:00:00.0,5:00:00\n"
                                          "2025-01-05 00:00:00.000,8:00:00.0,5:00:00\n"),
              std::string::npos)
        << Result("MPC_data.csv");
}

// The places of the page reach the table as the page gives them: rows at the edge of a carry
// (59.9 s, 59", 23 59 59.9 h, signs near 0 degrees) each in the list's form of the page's own
// digits (a round trip), every day listed. astropy's Angle formatting (5.2.1) wrote 01 21 59.9 as
// 1:22:00.0, +25 24 59 as 25:25:00 and 23 59 59.9 as 24:00:00.0, a day that the list then left
// out.
TEST_F(ScriptRuns, EphemerisPlacesAreWrittenAsThePageGivesThem)
{
    // tools/mpc_standin.py's CARRY_PLACES, as the page writes them, in the list's form.
    const char* const places[] = {
        "1:21:59.9,25:24:59",   "23:59:59.9,-0:00:59", "12:59:59.9,-5:59:59",  "0:00:00.0,89:59:59",
        "9:09:59.9,-0:59:59",   "23:59:59.9,59:59:59", "5:59:59.9,-89:59:59",  "0:59:59.9,0:00:00",
        "11:11:11.1,-0:00:00",  "18:29:59.9,9:59:59",  "3:03:03.0,-45:00:00",  "21:59:59.9,44:59:59",
        "0:00:59.9,-12:34:59",  "14:14:59.9,0:00:01",  "7:29:59.9,-29:59:59",  "22:22:22.2,33:33:33",
        "16:59:59.9,-67:59:59", "23:00:00.0,90:00:00", "19:59:59.9,-90:00:00", "10:00:59.9,1:01:59",
    };
    ASSERT_EQ(Run(CometEphemerisScript(), "carry-eph", {{"EphNumber.dat", "1P"}, {"EphDate.dat", "2025-1-5"}}), 0)
        << errors;
    const std::string table = Result("MPC_data.csv");
    std::string expected = "Date,RA,Dec\n";
    for (int k = 0; k < 20; ++k)
        expected += "2025-01-" + std::string(k + 5 < 10 ? "0" : "") + std::to_string(k + 5) + " 00:00:00.000," +
            places[k] + "\n";
    EXPECT_EQ(table, expected);
    // Quarnis lists every day, none left out.
    const EphemerisPieces pieces = ReadEphemerisAnswer(table, AskedDays{CalendarDate{2025, 1, 5}, 20});
    EXPECT_EQ(pieces.days, 20);
    EXPECT_EQ(EphemerisNotesText(pieces), "");
}

// A service whose host cannot be reached in any way ends each script with the status of a refused
// connection (the message "could not be reached"): a name that does not resolve, and a host that is
// no host name (a 300-character label, an empty label), which requests let through as urllib3's
// own error (the orbit and observation scripts ended with Python's status 1, the ephemeris with
// "no data").
TEST_F(ScriptRuns, AHostThatCannotBeReachedIsToldAsUnreachable)
{
    const std::map<std::string, std::string> files = {
        {"obsName.dat", "433"}, {"EphNumber.dat", "433"}, {"EphDate.dat", "2025-1-5"}};
    const std::string hosts[] = {
        "http://" + std::string(300, 'a'),
        "http://a..b",
        "http://no-such-host.invalid",
        "http://127.0.0.1:1",
    };
    for (const std::string& host : hosts) {
        SCOPED_TRACE(host.substr(0, 40));
        serviceAddress = host;
        EXPECT_EQ(Run(MinorPlanetOrbitScript(), "ok", files), kScriptUnreachable) << errors;
        EXPECT_EQ(Run(ObservationScript(), "ok", files), kScriptUnreachable) << errors;
        EXPECT_EQ(Run(MinorPlanetEphemerisScript(), "ok", files), kScriptUnreachable) << errors;
    }
    serviceAddress.clear();
}

// Every address Quarnis takes is one the scripts' HTTP library takes, at the port Quarnis reads,
// and sends to the service's path (the stand-in answers those that name it); each it refuses that
// the library takes is one the library would send elsewhere than it seems to say. The library is
// asked (address_reading.py, under the Python the scripts run under), never assumed: ":018831"
// was taken "as urllib3's parse_url reads it", and the scripts' urllib3 refuses it as no address.
TEST_F(ScriptRuns, EveryAddressQuarnisTakesIsOneTheScriptsLibraryUses)
{
    const std::string standIn = std::to_string(port);
    ASSERT_EQ(standIn.size(), 5u) << "the forms of address_forms.h need a port of five digits";
    std::string list;
    for (const AddressForm& form : kAddressForms)
        list += WithPort(form.address, standIn) + "\n";
    WriteWhole(work + "/addresses.txt", list);
    const pid_t pid = Start({kPython, std::string(CAELVEX_SOURCE_DIR) + "/tests/quarnis/address_reading.py",
                             "addresses.txt", "--ask"},
                            {Inherited("PATH"), Inherited("HOME")}, work);
    int status = -1;
    ASSERT_TRUE(pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << ReadWhole(work + "/stderr.txt");
    std::istringstream lines(ReadWhole(work + "/stdout.txt"));
    const SettingRow& row = SettingRowOf(&ServiceSettings::orbitService);
    for (const AddressForm& form : kAddressForms) {
        const std::string address = WithPort(form.address, standIn);
        SCOPED_TRACE(address);
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream words(line);
        std::string verdict, host, readPort, path, asked;
        words >> verdict >> host >> readPort >> path >> asked;
        EXPECT_EQ(verdict, form.library) << line;
        const bool taken = SettingValueProblem(row, address).empty();
        EXPECT_EQ(taken, !*form.problem);
        if (!taken)
            continue;
        EXPECT_EQ(readPort, WithPort(form.port, standIn)) << line;
        const std::string servicePath = "/web_service/search_orbits";
        EXPECT_TRUE(path.size() >= servicePath.size() && path.substr(path.size() - servicePath.size()) == servicePath)
            << line;
        if (host == "127.0.0.1" && readPort == standIn) {
            EXPECT_EQ(asked, "answered") << line;
        }
    }
    TakeLog();
}

// A script's deadline is the one Quarnis hands it: without one it runs not at all (it had 55 s of its
// own, whatever Quarnis's), and it ends itself there, with its status, while the service is silent.
// The deadline counts from the script's start, Python's imports included, so on a busy machine it
// may pass before the request is sent: what holds at any speed is the deadline's status and at
// most one request, the one asked (the silent service holds it for ten minutes, so only the
// deadline can end the run). The runs without a deadline come first: a request of the silent run
// may be logged after its script has ended, and would be counted as theirs.
TEST_F(ScriptRuns, AScriptEndsAtTheDeadlineQuarnisHandsItAndHasNoOtherOne)
{
    const std::map<std::string, std::string> files = {
        {"obsName.dat", "433"}, {"EphNumber.dat", "433"}, {"EphDate.dat", "2025-1-5"}};
    TakeLog();
    deadline.clear();
    for (const std::string& script : {MinorPlanetOrbitScript(), ObservationScript(), MinorPlanetEphemerisScript()}) {
        EXPECT_NE(Run(script, "ok", files), 0);
        EXPECT_NE(errors.find("QUARNIS_DEADLINE"), std::string::npos) << errors;
    }
    EXPECT_TRUE(TakeLog().empty());
    deadline = ScriptDeadlineText(2000);
    EXPECT_EQ(Run(ObservationScript(), "silent", files), kScriptTimedOut) << errors;
    EXPECT_NE(errors.find("did not answer in time"), std::string::npos) << errors;
    const std::vector<std::string> requests = TakeLog();
    EXPECT_LE(requests.size(), 1u);
    for (const std::string& request : requests)
        EXPECT_NE(request.find("\"path\": \"/api/get-obs\""), std::string::npos) << request;
    deadline = ScriptDeadlineText(kQueryDeadlineMilliseconds);
    WriteWhole(folder + "/mode", "ok");
}

// A damaged deflate answer (the zlib format, or a raw deflate stream without its header) has its
// own status, so that its message says deflate; a damaged gzip answer keeps its own.
TEST_F(ScriptRuns, ADamagedDeflateAnswerIsToldAsDeflate)
{
    for (const char* mode : {"deflate-cut 50", "raw-deflate-cut 95"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Run(ObservationScript(), mode, {{"obsName.dat", "433"}}), kScriptDamagedDeflate) << errors;
    }
    EXPECT_EQ(Run(ObservationScript(), "gzip-cut 50", {{"obsName.dat", "433"}}), kScriptDamaged) << errors;
}

// A provisional designation reaches each service whole, with its blank, in the form each takes:
// the orbit search as its "designation" parameter, read from the script's parameter file (a value
// with a blank never goes on a command line), the observations as the one designation asked, the
// ephemeris as the object's text.
// Each script of quarnis/scripts/py, as Quarnis fills and writes it, runs under Python against
// the stand-in: it ends well, asks its own service and leaves its answer; no mark of the script
// files is left unfilled.
TEST_F(ScriptRuns, EveryScriptRunsUnderPythonAgainstTheStandIn)
{
    const std::map<std::string, std::string> ephemerisFiles = {{"EphNumber.dat", "433"}, {"EphDate.dat", "2025-1-5"}};
    struct Case {
        const char* name;
        std::string script;
        std::map<std::string, std::string> parameters;
        std::vector<std::string> arguments;
        const char* path;
        const char* answer;
        const char* answerHolds;
    } cases[] = {
        {"minor planet orbit", MinorPlanetOrbitScript(), {}, {"number", "433"}, "/web_service/search_orbits",
         "MPC_data.txt", "<name>Eros</name>"},
        {"comet orbit", CometOrbitScript(), {}, {"number", "1P"}, "/web_service/search_comet_orbits", "MPC_data.txt",
         "<name>Halley</name>"},
        {"observations", ObservationScript(), {{"obsName.dat", "433"}}, {}, "/api/get-obs", "MPC_obs_data.txt",
         "permID,provID,stn,obsTime,ra,dec,missing,doubled\n433,,G96,2015-03-07T21:04:00.12Z,150.6259,-7.5042,"},
        {"minor planet ephemeris", MinorPlanetEphemerisScript(), ephemerisFiles, {}, "/cgi-bin/mpeph2.cgi",
         "MPC_data.csv", "Date,RA,Dec"},
        {"comet ephemeris", CometEphemerisScript(), {{"EphNumber.dat", "1P"}, {"EphDate.dat", "2025-1-5"}}, {},
         "/cgi-bin/mpeph2.cgi", "MPC_data.csv", "Date,RA,Dec"},
    };
    TakeLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.script.find("{{"), std::string::npos);
        ASSERT_EQ(Run(c.script, "ok", c.parameters, c.arguments), 0) << errors;
        const std::vector<std::string> log = TakeLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(std::string("\"path\": \"") + c.path + "\""), std::string::npos) << log[0];
        EXPECT_NE(Result(c.answer).find(c.answerHolds), std::string::npos) << Result(c.answer).substr(0, 400);
    }
}

// A page whose lines end in CR LF or in a bare CR (old Macintosh line ends) gives the table an
// ordinary page gives (a bare CR was read as no line end at all: "holds no data").
TEST_F(ScriptRuns, EveryKindOfLineEndOfThePageIsRead)
{
    const std::map<std::string, std::string> files = {{"EphNumber.dat", "433"}, {"EphDate.dat", "2025-1-5"}};
    ASSERT_EQ(Run(MinorPlanetEphemerisScript(), "ok", files), 0) << errors;
    const std::string table = Result("MPC_data.csv");
    ASSERT_NE(table.find("2025-01-24"), std::string::npos) << table;
    for (const char* mode : {"crlf-eph", "cr-eph"}) {
        ASSERT_EQ(Run(MinorPlanetEphemerisScript(), mode, files), 0) << mode << ": " << errors;
        EXPECT_EQ(Result("MPC_data.csv"), table) << mode;
    }
}

// The marks of the script files: a line kept or dropped by its value, a line that is a mark
// alone replaced by its value's lines, marks within a line; a mark without a value stays.
TEST(FilledScript, MarksAreFilledByTheirValues)
{
    const std::string text = "a {{X}} b {{X}}\n{{?F}}kept\n{{?E}}dropped\n{{L}}\nend {{UNKNOWN}}\n";
    EXPECT_EQ(FilledScript(text, {{"X", "1"}, {"F", "yes"}, {"E", ""}, {"L", "one\ntwo\n"}}),
              "a 1 b 1\nkept\none\ntwo\nend {{UNKNOWN}}\n");
    EXPECT_EQ(FilledScript(text, {{"X", ""}, {"L", ""}}), "a  b \nend {{UNKNOWN}}\n");
}

TEST_F(ScriptRuns, AProvisionalDesignationIsAskedWholeOfEachService)
{
    TakeLog();
    ASSERT_EQ(Run(MinorPlanetOrbitScript(), "ok", {{kOrbitValueFile, "2015 AB1"}}, {"designation"}), 0) << errors;
    std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"query\": {\"designation\": [\"2015 AB1\"]}"), std::string::npos) << log[0];
    // The stand-in knows the elements of 2015 AB1 (an object without a name).
    EXPECT_NE(Result("MPC_data.txt").find("<semimajor_axis>2.4321567</semimajor_axis>"), std::string::npos);
    EXPECT_EQ(Result("MPC_data.txt").find("<name>"), std::string::npos);
    // A number still comes on the command line, as "number".
    ASSERT_EQ(Run(MinorPlanetOrbitScript(), "ok", {}, {"number", "433"}), 0) << errors;
    log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"query\": {\"number\": [\"433\"]}"), std::string::npos) << log[0];

    ASSERT_EQ(Run(ObservationScript(), "ok", {{"obsName.dat", "2015 AB1"}}), 0) << errors;
    log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\\\"desigs\\\": [\\\"2015 AB1\\\"]"), std::string::npos) << log[0];
    // The stand-in names the object by its provisional designation.
    EXPECT_NE(Result("MPC_obs_data.txt").find("\n,2015 AB1,G96,"), std::string::npos);

    ASSERT_EQ(Run(MinorPlanetEphemerisScript(), "ok", {{"EphNumber.dat", "2015 AB1"}, {"EphDate.dat", "2025-1-5"}}),
              0)
        << errors;
    log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TextArea=2015+AB1"), std::string::npos) << log[0];
}

// The answer read by a JSON parser and the XML it carries by an XML parser: records are the
// <optical> elements by their local name, values their child elements' text. Before, records and
// values were found by searching for literal texts: an unclosed record took the next record's
// place and the next record went unsaid, records with attributes or a namespace prefix and every
// record of an answer whose JSON writes "<" as \u003c were left out without a word, a
// commented-out right ascension was listed and of two the first was taken.
TEST_F(ScriptRuns, ObservationsAreReadByAJsonAndAnXmlParser)
{
    struct Case {
        const char* kind;
        std::size_t listed;
        std::size_t leftOut;
        const char* problem;  // why the first record was left out, or why the answer was refused
    } cases[] = {
        {"unclosed", 0, 0, "its observations (XML) do not read at line 43, column 7: mismatched tag"},
        {"attributes", 5, 0, ""},
        {"escaped", 5, 0, ""},
        {"comment", 5, 0, ""},
        {"doubled", 4, 1, "the observation of 2015-03-09T21:04:02 gives its right ascension (<ra>) twice"},
        {"doctype", 0, 0,
         "its observations (XML) do not read at line 2, column 16: it has a document type declaration (<!DOCTYPE>), "
         "which the service's format (ADES) does not have; Quarnis reads no such document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(Run(ObservationScript(), std::string("odd-xml ") + c.kind, {{"obsName.dat", "433"}}), 0) << errors;
        const ObservationRows read = ObservationRowsOfAnswer(Result("MPC_obs_data.txt"), kMostObservationLines, "433");
        EXPECT_EQ(read.rows.size(), c.listed);
        EXPECT_EQ(read.leftOut, c.leftOut);
        EXPECT_EQ(read.otherObjects, 0u);
        EXPECT_EQ(c.listed == 0 ? read.refused : read.firstProblem, c.problem);
        if (c.listed == 5) {
            // The stand-in's first observation: 150.6259 degrees (in "comment" written with a
            // character reference and CDATA, after the commented-out 99.9), -7.5042 degrees.
            EXPECT_EQ(ObservationRowLine(read.rows[0]),
                      "2015-03-07 T 21:04:00               10 h  2 m  30.22 s       - [7 °  30 '  15.12 \" ]\r\n");
            EXPECT_EQ(read.rows[0].station, "G96");
        }
    }
}

// A credential beyond ASCII reaches the service as the UTF-8 bytes of "user:password" (RFC 7617,
// section 2.1), which the stand-in alone accepts: before, requests encoded it as Latin-1, so a
// letter within Latin-1 was sent as another byte (the service refused it: status 4) and one beyond
// it ended the script with Python's status 1. A credential that cannot be sent so (bytes that are no
// UTF-8 in the environment, a colon in the user) ends the script with its own status before any
// request, and its error line never shows the credential.
TEST_F(ScriptRuns, TheCredentialIsSentAsUtf8OrNotAtAll)
{
    const struct {
        const char* name;
        std::string user, password;
    } sent[] = {
        {"Latin-1 letters", "J\xC3\xBCrgen_\xC3\x85s\xC3\xA9", "pw_\xC3\xA9\xC3\x9F"},
        {"beyond Latin-1", "J\xC3\xBCrgen_\xC3\x85s\xC3\xA9", "pw_\xC3\xA9\xC3\x9F\xE4\xB8\xAD"},
        {"a no-break space", "rvt_qe", "pw\xC2\xA0x"},
        {"ASCII", "rvt_qe", "tql##kz"},
    };
    TakeLog();
    for (const auto& c : sent) {
        SCOPED_TRACE(c.name);
        WriteWhole(folder + "/credential", c.user + "\n" + c.password + "\n");
        user = c.user;
        password = c.password;
        EXPECT_EQ(Run(MinorPlanetOrbitScript(), "ok"), 0) << errors;
        const std::vector<std::string> log = TakeLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("\"auth\": \"ok\""), std::string::npos) << log[0];
    }
    const struct {
        const char* name;
        std::string user, password;
    } unsendable[] = {
        {"a password of bytes that are no UTF-8", "rvt_qe", "pw_\xE9\xDF"},
        {"a user of bytes that are no UTF-8", "J\xFCrgen", "tql##kz"},
        {"a colon in the user", "rvt:qe", "tql##kz"},
    };
    for (const auto& c : unsendable) {
        SCOPED_TRACE(c.name);
        user = c.user;
        password = c.password;
        EXPECT_EQ(Run(MinorPlanetOrbitScript(), "ok"), kScriptCredentialUnsendable) << errors;
        EXPECT_NE(errors.find("credential"), std::string::npos) << errors;
        EXPECT_EQ(errors.find(c.password), std::string::npos) << errors;
        EXPECT_TRUE(TakeLog().empty());
    }
    unlink((folder + "/credential").c_str());
    user = "rvt_qe";
    password = "tql##kz";
}

// A carriage return in a value (alone, before a line feed, twice, beside a comma) stays in its
// value, in the station, the time and the designation alike: one record, its value read back as
// the answer gave it, through the text decoder as Quarnis reads the table. Before, the csv writer
// left a value with a bare CR unquoted and the reader ended the record there: a station "G&#13;96"
// gave a row that did not read and one more left out, two CRs one more, and a CR in <permID> was
// counted once as unreadable and once as of another object.
TEST_F(ScriptRuns, ACarriageReturnInAValueStaysInItsValue)
{
    const struct {
        const char* form;
        const char* text; // what the answer's character references give
    } forms[] = {{"cr", "\r"}, {"crlf", "\r\n"}, {"crcr", "\r\r"}, {"crcomma", "\r,"}};
    for (const auto& form : forms) {
        for (const char* element : {"stn", "obsTime", "designation"}) {
            SCOPED_TRACE(std::string(element) + " " + form.form);
            ASSERT_EQ(Run(ObservationScript(), std::string("cr-obs ") + element + " " + form.form,
                          {{"obsName.dat", "433"}}),
                      0)
                << errors;
            std::string table;
            ASSERT_EQ(ReadAnswerFile(work + "/MPC_obs_data.txt", table, kLargestObservationTableBytes), AnswerRead::Read);
            const ObservationRows read = ObservationRowsOfAnswer(table, kMostObservationLines, "433");
            const std::string in = element;
            // The stand-in's second record: station G96, time 2015-03-08T21:04:01.12Z, of 433; the
            // return stands after the value's first character.
            EXPECT_EQ(read.rows.size(), in == "stn" ? 5u : 4u);
            EXPECT_EQ(read.leftOut, in == "obsTime" ? 1u : 0u);
            EXPECT_EQ(read.otherObjects, in == "designation" ? 1u : 0u);
            if (in == "stn" && read.rows.size() == 5) {
                EXPECT_EQ(read.rows[1].station, std::string("G") + form.text + "96");
            }
            if (in == "obsTime") {
                EXPECT_EQ(read.firstProblem,
                          "the observation of \"2" + VisibleText(form.text) +
                              "015-03-08T21:04:01.12Z\" has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, "
                              "the years 1000-3000, month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)");
            }
            if (in == "designation") {
                EXPECT_EQ(read.firstOtherObject, "it names \"4" + VisibleText(form.text) + "33\"");
            }
        }
    }
}

// Every answer the script cannot read ends in the one refusal saying why, and where when there is
// a where, with nothing listed; never in a traceback. Before, a station given by the JSON escape of
// half a surrogate pair ended the script in a UnicodeEncodeError and arrays nested 100,000 deep in
// a RecursionError (Python's status 1: "the query script ended with an error"), and a JSON cut
// short was "no data for this object".
TEST_F(ScriptRuns, AnAnswerTheScriptCannotReadIsOneRefusalSayingWhy)
{
    const struct {
        const char* kind;
        const char* refused; // the refusal starts so
    } cases[] = {
        // The second record's station: line 16 of the stand-in's document, after "      <stn>".
        {"surrogate", "its observations (XML) do not read at line 16, column 12: U+D800 is half of a surrogate pair, "
                      "no character"},
        {"deep", "its JSON nests its arrays and objects too deeply to be read"},
        {"not-json", "its JSON does not read at line 1, column "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(Run(ObservationScript(), std::string("hostile-obs ") + c.kind, {{"obsName.dat", "433"}}), 0) << errors;
        EXPECT_EQ(errors.find("Traceback"), std::string::npos) << errors;
        std::string table;
        ASSERT_EQ(ReadAnswerFile(work + "/MPC_obs_data.txt", table, kLargestObservationTableBytes), AnswerRead::Read);
        const ObservationRows read = ObservationRowsOfAnswer(table, kMostObservationLines, "433");
        EXPECT_EQ(read.refused.rfind(c.refused, 0), 0u) << read.refused;
        EXPECT_TRUE(read.rows.empty());
    }
}

// A time with an offset is listed in UT, and one without its zone is left out and said. The
// stand-in's second record is given as 2015-03-09T02:04:01.12+05:00, which is its plain time
// 2015-03-08T21:04:01.12Z; its third without its Z.
TEST_F(ScriptRuns, ATimeWithAnOffsetIsListedInUniversalTime)
{
    ASSERT_EQ(Run(ObservationScript(), "ok", {{"obsName.dat", "433"}}), 0) << errors;
    const ObservationRows plain = ObservationRowsOfAnswer(Result("MPC_obs_data.txt"), kMostObservationLines, "433");
    ASSERT_EQ(plain.rows.size(), 5u);
    ASSERT_EQ(Run(ObservationScript(), "zone-obs", {{"obsName.dat", "433"}}), 0) << errors;
    const ObservationRows read = ObservationRowsOfAnswer(Result("MPC_obs_data.txt"), kMostObservationLines, "433");
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(ObservationRowLine(read.rows[1]), ObservationRowLine(plain.rows[1]));
    EXPECT_EQ(read.leftOut, 1u);
    EXPECT_EQ(read.firstProblem, "the observation of 2015-03-09T21:04:02 gives its time \"2015-03-09T21:04:02.12\" "
                                 "without its zone (Z for UT, or an offset such as +05:00); Quarnis does not guess it");
}

// The densest answer, empty records of 10 bytes, makes a table within kObservationTableGrowth times
// its size, which Quarnis reads; the table's heading is the names of Quarnis's table of the
// record's columns, from which the script's names are filled.
TEST_F(ScriptRuns, TheDensestAnswerMakesATableWithinItsLimit)
{
    const std::size_t records = 100000;
    ASSERT_EQ(Run(ObservationScript(), "empty-obs " + std::to_string(records), {{"obsName.dat", "433"}}), 0) << errors;
    std::string table;
    ASSERT_EQ(ReadAnswerFile(work + "/MPC_obs_data.txt", table, kLargestObservationTableBytes), AnswerRead::Read);
    EXPECT_LE(table.size(), kObservationTableGrowth * records * std::string("<optical/>").size() + 4096);
    std::string heading;
    for (const ObservationTableColumn& column : kObservationTableColumns)
        heading += (heading.empty() ? "" : ",") + std::string(column.name);
    EXPECT_EQ(table.substr(0, table.find('\n')), heading);
    const ObservationRows read = ObservationRowsOfAnswer(table, kMostObservationLines, "");
    EXPECT_EQ(read.leftOut, records);
    EXPECT_EQ(read.firstProblem, "a record has no date and time");
}

} // namespace

#endif
