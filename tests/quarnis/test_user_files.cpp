// The files Quarnis reads from outside: the settings file, a script of the user's own and the
// services' answers. Each goes through the disk-file reader (a device or a pipe is refused at once
// with a message naming it, and each is bounded by its size before it is read) and the one text
// decoder.
#include "AnswerFile.h"
#include "ServiceSettings.h"
#include "UserScriptText.h"

#include "../common/ScratchFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// The template `make run-quarnis` writes quarnis.ini from on a fresh clone is a settings file
// Quarnis reads: the public services of the defaults, no credential (the built-in one serves), the
// PATH's python.
TEST(SettingsFile, TheTemplateOfMakeRunQuarnisReadsAsThePublicServices)
{
    const std::string path = std::string(CAELVEX_SOURCE_DIR) + "/quarnis/quarnis-template.ini";
    ServiceSettings settings;
    ASSERT_EQ(ApplySettingsFile(path, SettingsFileOrigin::Named, settings), "");
    const ServiceSettings defaults = DefaultServiceSettings();
    EXPECT_EQ(settings.orbitService, defaults.orbitService);
    EXPECT_EQ(settings.observationService, defaults.observationService);
    EXPECT_EQ(settings.ephemerisService, defaults.ephemerisService);
    EXPECT_EQ(settings.user, "");
    EXPECT_EQ(settings.password, "");
    EXPECT_EQ(settings.python, "");
}

TEST(SettingsFile, IsReadOrLeftOutWithAMessageNamingIt)
{
    const ScratchFile ini("user_files_settings.ini", "[service]\r\norbit_service = http://127.0.0.1:8\r\n");
    ServiceSettings settings = DefaultServiceSettings();
    EXPECT_EQ(ApplySettingsFile(ini.path, SettingsFileOrigin::Named, settings), "");
    EXPECT_EQ(settings.orbitService, "http://127.0.0.1:8");

    // No default file: the defaults serve, without a word. A file QUARNIS_INI names must be there.
    settings = DefaultServiceSettings();
    const std::string absent = ::testing::TempDir() + "user_files_no_such.ini";
    EXPECT_EQ(ApplySettingsFile(absent, SettingsFileOrigin::Default, settings), "");
    EXPECT_EQ(settings.orbitService, DefaultServiceSettings().orbitService);
    const std::string named = ApplySettingsFile(absent, SettingsFileOrigin::Named, settings);
    EXPECT_TRUE(Holds(named, "The settings file cannot be used:\r\n" + absent + "\r\n\r\nIt could not be opened (")) << named;
    EXPECT_TRUE(Holds(named, "QUARNIS_INI names it, so it must be there; only the default file may be missing.")) << named;
    EXPECT_TRUE(Holds(named, "Nothing was run.")) << named;
    EXPECT_EQ(settings.orbitService, DefaultServiceSettings().orbitService);

    // Device names (the three a new user tried), a superscript one among them: refused by name.
    for (const char* device : {"com1", "COM1.ini", "aux", "C:\\COM\xB9.ini"}) {
        const std::string message = ApplySettingsFile(device, SettingsFileOrigin::Default, settings);
        EXPECT_TRUE(Holds(message, std::string("\r\n") + device + "\r\n")) << message;
        EXPECT_TRUE(Holds(message, "It names a device (")) << message;
    }

    // Larger than its bound: refused by its size.
    const ScratchFile large("user_files_large.ini", std::string(kLargestSettingsBytes + 1, ';'));
    const std::string message = ApplySettingsFile(large.path, SettingsFileOrigin::Default, settings);
    EXPECT_TRUE(Holds(message, "It is larger than 64 KB (65,537 bytes)")) << message;
    EXPECT_EQ(settings.orbitService, DefaultServiceSettings().orbitService);
}

namespace {

// The same settings file as each encoding writes it: UTF-16 from the text's own code units, in
// either byte order, after its byte-order mark (FF FE little-endian, FE FF big-endian: the Unicode
// Standard, 3.10), as Notepad's "Unicode" and "Unicode big endian" save it.
std::string Utf16WithMark(const std::u16string& text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A settings file that sets the orbit service and a user whose name holds U+00E9, its section
// first (a mark before "[service]" hid the whole section), with the line end `end` (U+00E9 is
// C3 A9 in UTF-8: the Unicode Standard, table 3-4's scheme).
std::string SettingsText(const std::string& end)
{
    return "[service]" + end + "; the tests' own service" + end + "orbit_service = http://127.0.0.1:8" + end +
        "user = t\xC3\xA9ster" + end;
}

} // namespace

namespace {

// What the settings reach a script with: each service's variables and the python setting.
std::vector<std::pair<std::string, std::string>> ScriptsReceive(const ServiceSettings& settings)
{
    std::vector<std::pair<std::string, std::string>> received;
    for (ScriptService service : {ScriptService::Orbit, ScriptService::Observation, ScriptService::Ephemeris}) {
        const auto variables = ScriptEnvironment(settings, service);
        received.insert(received.end(), variables.begin(), variables.end());
    }
    received.push_back({"python", settings.python});
    return received;
}

} // namespace

// Every form a Windows editor saves a settings file in is read alike: UTF-8 with or without its
// mark, UTF-16 with its mark in either byte order, CR LF, LF or a bare CR (old Macintosh editors),
// mixed too; sections and keys in any case, as Windows' profile reader takes them, and values in
// quotes, which that reader drops (before, the quotes went to the script: "could not be reached").
// Each form's values reach the orbit script's environment as the file sets them, the others
// keeping their defaults.
TEST(SettingsFile, IsReadInEveryFormAnEditorSaves)
{
    const std::u16string utf16 = u"[service]\r\n; the tests' own service\r\norbit_service = http://127.0.0.1:8\r\n"
                                 u"user = t\u00E9ster\r\n";
    const std::string head = "[service]\r\n";
    const struct {
        const char* form;
        std::string bytes;
    } forms[] = {
        {"UTF-8, CR LF", SettingsText("\r\n")},
        {"UTF-8, LF", SettingsText("\n")},
        {"UTF-8, bare CR", SettingsText("\r")},
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBF" + SettingsText("\r\n")},
        {"UTF-8 with its mark, bare CR", "\xEF\xBB\xBF" + SettingsText("\r")},
        {"UTF-16 LE with its mark", Utf16WithMark(utf16, false)},
        {"UTF-16 BE with its mark", Utf16WithMark(utf16, true)},
        {"UTF-8, mixed line ends", "[service]\r; the tests' own service\norbit_service = http://127.0.0.1:8\r\n"
                                   "user = t\xC3\xA9ster"},
        {"sections and keys in other cases", "[other]\r\nfoo = 1\r\n[ Service ]\r\nOrbit_Service = http://127.0.0.1:8"
                                             "\r\nUSER=t\xC3\xA9ster\r\n"},
        {"values in double quotes", head + "orbit_service = \"http://127.0.0.1:8\"\r\nuser = \"t\xC3\xA9ster\"\r\n"},
        {"values in single quotes", head + "orbit_service='http://127.0.0.1:8'\r\nuser\t=\t't\xC3\xA9ster'\r\n"},
        {"tabs around keys and values", head + "\torbit_service\t=\thttp://127.0.0.1:8\t\r\n\tuser =\tt\xC3\xA9ster\r\n"},
        {"other sections around it, with the same keys",
         "[before]\r\nuser = someone\r\n" + head + "orbit_service = http://127.0.0.1:8\r\nuser = t\xC3\xA9ster\r\n"
         "[after]\r\nuser = someone else\r\norbit_service = http://elsewhere\r\n"},
        {"a last line without its end, a comment last", head + "user = t\xC3\xA9ster\r\n# the end\r\n"
                                                              "orbit_service = http://127.0.0.1:8"},
    };
    using Variables = std::vector<std::pair<std::string, std::string>>;
    for (const auto& form : forms) {
        const ScratchFile ini("user_files_form.ini", form.bytes);
        ServiceSettings settings = DefaultServiceSettings();
        EXPECT_EQ(ApplySettingsFile(ini.path, SettingsFileOrigin::Named, settings), "") << form.form;
        EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Orbit),
                  (Variables{{"QUARNIS_ORBIT_SERVICE", "http://127.0.0.1:8"},
                             {"QUARNIS_MPC_USER", "t\xC3\xA9ster"},
                             {"QUARNIS_MPC_PASSWORD", DefaultServiceSettings().password}}))
            << form.form;
        EXPECT_EQ(ScriptEnvironment(settings, ScriptService::Observation),
                  ScriptEnvironment(DefaultServiceSettings(), ScriptService::Observation))
            << form.form;
    }
}

// Values as Windows' profile reader takes them, each as the script's environment receives it: a
// ";" or "#" after a value is part of it (a password may hold them: the default's "##"); quotes
// only as a pair around the whole value; blanks inside a value that is no address kept; every
// setting of the table.
TEST(SettingsFile, EachValueReachesItsScriptAsWritten)
{
    const ScratchFile ini("user_files_values.ini",
                          "; every setting\r\n[service]\r\n"
                          "orbit_service = HTTPS://[::1]:8642/base/\r\n"
                          "observation_service = http://127.0.0.1:1\r\n"
                          "ephemeris_service = 'http://127.0.0.1:8642/cgi-bin/mpeph2.cgi'\r\n"
                          "user = \"rvt qe\" ; mine\r\n"
                          "password = \" p;w ##1 \"\r\n"
                          "python = C:\\Program Files\\Python312\\python.exe\r\n");
    ServiceSettings settings = DefaultServiceSettings();
    ASSERT_EQ(ApplySettingsFile(ini.path, SettingsFileOrigin::Default, settings), "");
    EXPECT_EQ(ScriptsReceive(settings),
              (std::vector<std::pair<std::string, std::string>>{
                  {"QUARNIS_ORBIT_SERVICE", "HTTPS://[::1]:8642/base/"},
                  {"QUARNIS_MPC_USER", "\"rvt qe\" ; mine"},
                  {"QUARNIS_MPC_PASSWORD", " p;w ##1 "},
                  {"QUARNIS_OBSERVATION_SERVICE", "http://127.0.0.1:1"},
                  {"QUARNIS_EPHEMERIS_SERVICE", "http://127.0.0.1:8642/cgi-bin/mpeph2.cgi"},
                  {"python", "C:\\Program Files\\Python312\\python.exe"},
              }));
}

// Anything else is refused whole with a message naming the file, the line and what is wrong, and
// no setting of it is taken (a query then runs not at all, rather than with the defaults). Each
// case from "a section line without its ]" on was read before without a word: it set nothing,
// or something other than it says.
TEST(SettingsFile, AnyOtherFormIsRefusedNamingTheFileAndTheLine)
{
    const std::string head = "[service]\r\norbit_service = http://127.0.0.1:8\r\n";
    const std::string noService = "It has no [service] section, so it sets nothing (";
    const struct {
        const char* form;
        std::string bytes;
        std::string why;
    } refused[] = {
        {"Windows-1252", head + "user = t\xE9ster\r\n", "Line 3, which sets user, holds bytes that are not UTF-8 (from byte 55"},
        {"a NUL in a value", head + std::string("user = te\0ster\r\n", 17), "Line 3, which sets user, holds a NUL character (byte 56"},
        {"UTF-16 without its mark", std::string("[\0s\0e\0", 6), "Line 1 holds a NUL character (byte 1"},
        {"UTF-32", std::string("\xFF\xFE\0\0[\0\0\0", 8), "Line 1 starts with the byte-order mark of UTF-32"},
        {"UTF-16 cut short", Utf16WithMark(u"[service]\r\nuser = x", false) + "x", "Line 2, which sets user, ends in half a UTF-16 character"},
        {"a key [service] does not have", head + "\r\nusr = tester\r\n",
         "Line 4 sets a key that is no setting of [service] (did you mean user?); its settings are orbit_service, observation_service, "
         "ephemeris_service, user, password and python."},
        {"a line that sets nothing", head + "; the service\r\nobservation_service http://h\r",
         "Line 4 sets nothing: a line of a settings file is a section "
         "([service]), a setting (key = value), a comment (starting with ; or #) or empty; write an \"=\" after "
         "observation_service, then its value."},
        // A line is named by its key, what follows it never shown.
        {"a user without its =", head + "; the user\r\nuser tester\r", "Line 4 sets nothing: a line of"},
        {"a password without its =", head + "Password s3cret\r\n",
         "Line 3 sets nothing: a line of a settings file is a section ([service]), a setting (key = value), a "
         "comment (starting with ; or #) or empty; write an \"=\" after password, then its value."},
        {"a bad line after bare CRs", "[service]\rorbit_service = http://x\r\rpasword = y\r", "Line 4 sets a key that is no setting of [service] (did you mean password?)"},
        // Set nothing:
        {"a section line without its ]", "[service\r\norbit_service = http://127.0.0.1:8\r\n",
         "Line 1 opens a section without its \"]\": write the section line alone, its name between [ and ] "
         "([service]), and each setting on a line of its own."},
        {"a misspelt section", "[services]\r\norbit_service = http://127.0.0.1:8\r\n",
         noService + "the section of line 1 is named otherwise: did you mean [service]?). Quarnis reads its settings "
                     "from the lines after a line [service]: "
                     "the section is named [service]."},
        {"the settings before any section", "orbit_service = http://127.0.0.1:8\r\n[service]\r\n",
         "Line 1 sets orbit_service before any section: Quarnis reads its settings from the lines after a line "
         "[service]; write [service] above it."},
        {"an empty file", "", noService + "it has no section line at all)."},
        {"comments alone", "; orbit_service = http://127.0.0.1:8\r\n", noService + "it has no section line at all)."},
        {"the byte-order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + head,
         "Line 1 starts with the byte-order mark (U+FEFF) again, after the file's own"},
        {"UTF-16 with its mark twice", Utf16WithMark(u"\uFEFF[service]\r\nuser = x\r\n", false),
         "Line 1 starts with the byte-order mark (U+FEFF) again"},
        {"a byte-order mark within the text", head + "\xEF\xBB\xBF[other]\r\n",
         "Line 3 holds a byte-order mark (U+FEFF), an invisible character"},
        {"[service] twice", head + "[other]\r\n[service]\r\nuser = x\r\n",
         "Line 4 opens [service] again (line 1 opened it): write each setting once, under the first [service]."},
        {"text after a section's ]", "[service] main\r\norbit_service = http://127.0.0.1:8\r\n",
         "Line 1 opens [service] but has text after its section's \"]\""},
        {"a line of another section that is none", "[notes]\r\nmy own server\r\n" + head,
         "Line 2 sets nothing"},
        // Set something other than it says:
        {"a key twice", head + "user = a\r\nOrbit_Service = http://127.0.0.1:9\r\n",
         "Line 4 sets orbit_service again (line 2 set it): write each setting once."},
        {"a key without its name", head + " = x\r\n", "Line 3 has no key before its \"=\""},
        {"an empty value", head + "user =\r\n",
         "Line 3 sets user to nothing: write its value after the \"=\", or delete the line (or make it a comment) "
         "for its default."},
        {"an empty observation_service", head + "observation_service=\r\n",
         "Line 3 sets observation_service to nothing: write its value after the \"=\", or delete the line (or make "
         "it a comment) for its default, https://data.minorplanetcenter.net."},
        {"an empty python", head + "python = \r\n", "Line 3 sets python to nothing: write its value after the \"=\", "
                                                    "or delete the line (or make it a comment) for its default: the "
                                                    "first python.exe on the PATH."},
        {"empty quotes", head + "user = \"\"\r\n", "Line 3 sets user to nothing"},
        {"a Ctrl-Z after the last value", head + "password = s3cret\x1A",
         "Line 3 holds the control character Ctrl-Z (U+001A), which a settings file never holds"},
        {"a Ctrl-Z line at the end", head + "\x1A", "Line 3 holds the control character Ctrl-Z (U+001A)"},
        {"a C1 control character", head + "user = a\xC2\x85z\r\n", "Line 3 holds the control character U+0085"},
        {"a tab inside a value", head + "password = s3\tcret\r\n",
         "Line 3 sets password to a value that holds a tab (U+0009): no setting holds a control character."},
        {"a comment after an address", "[service]\r\norbit_service = http://127.0.0.1:8 ; my server\r\n",
         "Line 2 sets orbit_service to a value that holds a blank: an address holds "
         "none. A comment after a value is part of the value: write it on a line of its own, starting with ;."},
        {"a no-break space in an address", "[service]\r\nobservation_service = http://127.0.0.1:8\xC2\xA0\r\n",
         "Line 2 sets observation_service to a value that holds a no-break space (U+00A0): "
         "an address holds none; write the address without it."},
        {"an address without its scheme", "[service]\r\norbit_service = 127.0.0.1:8\r\n",
         "Line 2 sets orbit_service to a value that does not start with http:// or https://: write it as "
         "https://minorplanetcenter.net is written."},
        {"an address without its host", "[service]\r\norbit_service = http:///x\r\n", "Line 2 sets orbit_service to a value that names no host after http:// or https://: write it as "
         "https://minorplanetcenter.net is written."},
        {"an address with a port that is none", "[service]\r\norbit_service = http://127.0.0.1:0\r\n",
         "Line 2 sets orbit_service to a value that has a port that is not a number from 1 to 65535: write the "
         "service's port after the host's \":\" (for example http://127.0.0.1:8642)."},
        {"an ephemeris address without its path", "[service]\r\nephemeris_service = https://cgi.minorplanetcenter.net/\r\n",
         "Line 2 sets ephemeris_service to a value that has no path: it is the full "
         "address of the ephemeris service, path included, for example "
         "https://cgi.minorplanetcenter.net/cgi-bin/mpeph2.cgi."},
        {"a python that is not a full path", "[service]\r\npython = python.exe\r\n",
         "Line 2 sets python to a value that is not a full path: name the python.exe to run by its full "
         "path, for example C:\\Python312\\python.exe."},
    };
    const ServiceSettings defaults = DefaultServiceSettings();
    for (const auto& c : refused) {
        const ScratchFile ini("user_files_refused.ini", c.bytes);
        ServiceSettings settings = defaults;
        const std::string message = ApplySettingsFile(ini.path, SettingsFileOrigin::Default, settings);
        EXPECT_TRUE(Holds(message, "The settings file cannot be used:\r\n" + ini.path + "\r\n\r\n" + c.why)) << c.form << ": "
                                                                                                           << message;
        EXPECT_TRUE(Holds(message, "Nothing was run.")) << c.form;
        // No script receives anything of it; the credential's values are never shown.
        EXPECT_EQ(ScriptsReceive(settings), ScriptsReceive(defaults)) << c.form;
        EXPECT_FALSE(Holds(message, "s3")) << c.form;
        EXPECT_FALSE(Holds(message, defaults.user)) << c.form;
        EXPECT_FALSE(Holds(message, defaults.password)) << c.form;
    }
}

#ifdef _WIN32

// A named pipe another process holds: its reading waited until that process let go.
TEST(SettingsFile, ANamedPipeIsRefusedAtOnce)
{
    const char name[] = "\\\\.\\pipe\\quarnis-settings-test";
    HANDLE server = CreateNamedPipeA(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 2, 64, 64, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    ServiceSettings settings = DefaultServiceSettings();
    const std::string message = ApplySettingsFile(name, SettingsFileOrigin::Named, settings);
    EXPECT_TRUE(Holds(message, name)) << message;
    EXPECT_TRUE(Holds(message, "It is not a file on a disk")) << message;
    CloseHandle(server);
}

#else

// A FIFO no process writes to: a plain fopen of it waited for ever.
TEST(SettingsFile, AFifoIsRefusedAtOnce)
{
    const std::string fifo = ::testing::TempDir() + "user_files_settings.fifo";
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ServiceSettings settings = DefaultServiceSettings();
    const std::string message = ApplySettingsFile(fifo, SettingsFileOrigin::Named, settings);
    unlink(fifo.c_str());
    EXPECT_TRUE(Holds(message, "The settings file cannot be used:\r\n" + fifo + "\r\n")) << message;
    EXPECT_TRUE(Holds(message, "It is not a file on a disk")) << message;
}

#endif

// UTF-16 with its byte-order mark becomes UTF-8 (the encodings of U+00E9, U+20AC and U+1D11E:
// The Unicode Standard, tables 3-6 and 3-7); what Python cannot run is refused with the line and
// why (the one text decoder's refusals).
TEST(UserScript, Utf16IsRunAsUtf8AndWhatPythonCannotRunIsRefused)
{
    const std::string utf8 = "print('\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E')\n";
    const std::string little("\xFF\xFEp\0r\0i\0n\0t\0(\0'\0\xE9\0 \0\xAC\x20 \0\x34\xD8\x1E\xDD'\0)\0\r\0\n\0", 36);
    const std::string big("\xFE\xFF\0p\0r\0i\0n\0t\0(\0'\0\xE9\0 \x20\xAC\0 \xD8\x34\xDD\x1E\0'\0)\0\r\0\n", 36);
    std::string problem;
    EXPECT_EQ(UserScriptFromBytes(little, problem), utf8);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(UserScriptFromBytes(big, problem), utf8);
    EXPECT_EQ(problem, "");
    // UTF-8 stays as it is but for its mark (Python reads UTF-8 without one); every line end,
    // a bare CR too, becomes LF.
    EXPECT_EQ(UserScriptFromBytes("\xEF\xBB\xBFx = 1\r\ny = 2", problem), "x = 1\ny = 2\n");
    EXPECT_EQ(UserScriptFromBytes("x = 1\ry = '\xC3\xA9'\r", problem), "x = 1\ny = '\xC3\xA9'\n");
    EXPECT_EQ(UserScriptFromBytes("", problem), "");

    const struct {
        std::string bytes;
        const char* why;
    } refused[] = {
        {little.substr(0, 35), "odd number of bytes"},
        {std::string("\xFF\xFEp\0\x34\xD8p\0", 8), "Line 1 holds half of a UTF-16 surrogate pair without its other half (D834 at byte 4"},
        {std::string("\xFE\xFF\xDD\x1E", 4), "(DD1E at byte 2"},
        {std::string("\xFF\xFE\0\0p\0\0\0", 8), "UTF-32"},
        {std::string("\0\0\xFE\xFF\0\0\0p", 8), "UTF-32"},
        {std::string("x = 1\r\np\0r\0", 11), "Line 2 holds a NUL character (byte 8"},
        // Windows-1252 (or a PEP 263 declaration of another encoding): not UTF-8.
        {"# coding: cp1252\r\ns = 'caf\xE9'\r\n", "Line 2 holds bytes that are not UTF-8 (E9 27 0D"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(UserScriptFromBytes(c.bytes, problem), "");
        EXPECT_TRUE(Holds(problem, c.why)) << problem;
    }
}

TEST(UserScript, IsReadWithinItsBoundAndRefusedUnreadPastIt)
{
    std::string message;
    const ScratchFile utf16("user_files_utf16.py", std::string("\xFF\xFEx\0=\0""1\0", 8));
    EXPECT_EQ(ReadUserScript(utf16.path.c_str(), message), "x=1\n");
    EXPECT_EQ(message, "");

    const ScratchFile largest("user_files_largest.py", std::string(kLargestUserScriptBytes - 1, '#') + "\n");
    EXPECT_EQ(ReadUserScript(largest.path.c_str(), message).size(), kLargestUserScriptBytes);
    EXPECT_EQ(message, "");

    // A script of 512 MB (sparse: no disk taken) is refused by its size; the message says the
    // size, which only the file's length gives (a reading would stop past the bound).
    const ScratchFile huge("user_files_huge.py", "");
    std::filesystem::resize_file(huge.path, std::uintmax_t(512) << 20);
    EXPECT_EQ(ReadUserScript(huge.path.c_str(), message), "");
    EXPECT_EQ(message, "The script cannot be run:\r\n" + huge.path +
                           "\r\n\r\nIt is larger than 1 MB (536,870,912 bytes); it was not read.");

    const ScratchFile zero("user_files_zero.py", std::string("a\0b", 3));
    EXPECT_EQ(ReadUserScript(zero.path.c_str(), message), "");
    EXPECT_TRUE(Holds(message, zero.path + "\r\n\r\nLine 1 holds a NUL character (byte 1 of the file)")) << message;
    EXPECT_EQ(ReadUserScript("com1.py", message), "");
    EXPECT_TRUE(Holds(message, "com1.py\r\n\r\nIt names a device (COM1), not a file.")) << message;
}

// An answer file is read as text by the one decoder: its line ends, whichever, become LF, UTF-16
// with its mark becomes UTF-8, a NUL is kept for the readers to mark; another encoding is no text.
TEST(AnswerFile, IsReadAsTextWhateverItsLineEnds)
{
    const struct {
        const char* form;
        std::string bytes;
    } forms[] = {
        {"LF", "Date,RA\n2025-01-05,01 21 59.9\n"},
        {"CR LF", "Date,RA\r\n2025-01-05,01 21 59.9\r\n"},
        {"bare CR", "Date,RA\r2025-01-05,01 21 59.9\r"},
        {"UTF-16 LE with its mark", Utf16WithMark(u"Date,RA\r\n2025-01-05,01 21 59.9\r\n", false)},
    };
    for (const auto& form : forms) {
        const ScratchFile answer("user_files_answer.csv", form.bytes);
        std::string text = "left over", problem;
        EXPECT_EQ(ReadAnswerFile(answer.path, text, kLargestAnswerBytes, &problem), AnswerRead::Read) << form.form;
        EXPECT_EQ(text, "Date,RA\n2025-01-05,01 21 59.9\n") << form.form;
    }
    // A text not decoded first has its line ends read alike too.
    for (const char* bytes : {"a\nb", "a\r\nb\r\n", "a\rb\r"})
        EXPECT_EQ(TextModeLines(bytes), "a\nb\n") << bytes;
    const ScratchFile nul("user_files_nul.txt", std::string("<name>Er\0os</name>", 18));
    std::string text, problem;
    EXPECT_EQ(ReadAnswerFile(nul.path, text, kLargestAnswerBytes, &problem), AnswerRead::Read);
    EXPECT_EQ(text, std::string("<name>Er\0os</name>", 18));

    const ScratchFile latin("user_files_latin.txt", "<name>Ceres</name>\r\n<name>M\xFCnchen</name>\r\n");
    EXPECT_EQ(ReadAnswerFile(latin.path, text, kLargestAnswerBytes, &problem), AnswerRead::NotText);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Holds(problem, "Line 2 holds bytes that are not UTF-8 (FC 6E 63")) << problem;
    const std::string message = NotTextAnswerMessage("orbit", problem);
    EXPECT_EQ(message, "The answer of the orbit query is no text Quarnis reads (UTF-8, or UTF-16 with its byte-order "
                       "mark); it was not read.\r\n\r\n" + problem + "\r\n\r\nNothing was shown or saved.");
}
