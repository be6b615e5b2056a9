// The Python scripts that the queries write and run, and what their exit status means. The
// scripts take the service addresses and the credential from their environment
// (ServiceSettings.h) and end with a status of their own when something goes wrong, so a failed
// run is never mistaken for an answer.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Designation.h"
#include "ServiceSettings.h"

// Exit statuses of the scripts besides 0 (success).
constexpr int kScriptUnreachable = 3;       // no connection to the service
constexpr int kScriptRefused = 4;           // the service refused the credential (401, 403)
constexpr int kScriptServerError = 5;       // a server error of the service (5xx)
constexpr int kScriptMissingPackage = 6;    // requests, astropy or astroquery cannot be imported
constexpr int kScriptNoData = 7;            // the answer holds no data of the expected form
constexpr int kScriptBadRequest = 8;        // the service did not accept the request (any other 4xx)
constexpr int kScriptTimedOut = 9;          // the whole run passed its deadline (the script's or Quarnis's)
constexpr int kScriptCut = 10;              // the connection ended before the whole answer arrived
constexpr int kScriptAnnouncedTooLarge = 11; // the answer announced a length over kLargestAnswerBytes
constexpr int kScriptAnswerTooLarge = 12;   // the answer passed kLargestAnswerBytes while being read
constexpr int kScriptUnpackedTooLarge = 13; // a packed answer passed kLargestAnswerBytes while unpacked
constexpr int kScriptRedirected = 14;       // the service answered with a redirect (never followed)
constexpr int kScriptCancelled = 15;        // the user cancelled the query (Quarnis ended the script)
constexpr int kScriptUnknownPacking = 16;   // the answer is packed in a form other than gzip or deflate
constexpr int kScriptRedirectedToItself = 17; // a redirect to the very address asked (never followed)
constexpr int kScriptDamaged = 18;          // a packed answer without its end or with a bad check
constexpr int kScriptNotText = 19;          // an answer in no text encoding the scripts read
constexpr int kScriptDamagedDeflate = 20;   // kScriptDamaged for a deflate answer
constexpr int kScriptUnpackedDeflateTooLarge = 21; // kScriptUnpackedTooLarge for a deflate answer
constexpr int kScriptCredentialUnsendable = 22; // the credential cannot be sent (Basic authentication, UTF-8)

// The days of an ephemeris: the rows the ephemeris script asks for. The script reads the page's
// tables row by row before astroquery reads them: a row that does not read (any column that
// astroquery reads out of its place, form or range) is left out, and of each object's others (the
// object its table names) the first kEphemerisRowsKept are kept (twice the days, so that a page
// that starts early or repeats a day still brings the days asked for; Quarnis sorts them out).
// The script tells what it left out, the page's tables and the object of each row kept in the
// file kRowsLeftOutFile beside its table (ReadEphemerisPageReport, EphemerisList.h).
constexpr int kEphemerisDays = 20;
constexpr int kEphemerisRowsKept = 2 * kEphemerisDays;
constexpr const char* kRowsLeftOutFile = "MPC_left_out.txt";

// A script of quarnis/scripts/py (ScriptTexts.h) filled with its values (name and value): a line
// "{{?NAME}}..." is kept, without its mark, only when NAME has a value other than ""; a line that
// is "{{NAME}}" alone becomes NAME's value (which brings its own line ends); "{{NAME}}" within a
// line becomes its value. A mark whose name has no value stays as it is. The values are the
// program's own (the answer limit, file names, the days of an ephemeris, the service's path, the
// pieces every script shares): what a query asks reaches its script through its parameter files,
// its checked command line and its environment, never through the script's text.
std::string FilledScript(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);

// The orbit search's parameter for a designation of this form (the service's own names): "number"
// for a number or a periodic comet's number ("433", "1P"), "designation" for a provisional one
// ("2015 AB1", "C/1995 O1").
const char* OrbitSearchParameter(DesignationForm form);
// The orbit scripts take their parameters as name and value pairs on the command line; a value
// that is no plain designation (IsPlainDesignation: "2015 AB1" has a blank) is never put there:
// the command line ends with the parameter's name alone and the script reads its value from this
// file of the work folder.
constexpr const char* kOrbitValueFile = "orbitValue.dat";

std::string MinorPlanetOrbitScript();
std::string CometOrbitScript();
std::string ObservationScript();
std::string MinorPlanetEphemerisScript();
std::string CometEphemerisScript();

// The script echo keeps this many characters at most: the last scripts, never an ever-growing text.
constexpr std::size_t kEchoLimit = 16384;

// The echo's text after `script` is added to `shown`: the end of both, cut at the start of a
// line so that it holds at most `limit` characters (a single script longer than that keeps
// its last `limit` characters).
std::string KeptEchoText(const std::string& shown, const std::string& script, std::size_t limit);

// The words that name a kind of query in its messages, each kind carrying its own: what it asks
// for ("orbital elements") and the service that answers it ("orbit search").
struct QueryWords {
    const char* asked;
    const char* service;
};

// The message box text for a query run of the kind `words` names, whose script calls `service`,
// that ended with `status` (not 0): it names the query (what it asked for, and of which object
// when one is given: as typed, or as the answer named it), the service, which limit an answer
// passed, and advice that fits that query: the setting of the service's address, and the
// credential's settings only when the query sent them (ServiceSendsCredential), each named from
// its row of kSettingRows; how long a query may run, the deadline its script ran under
// (`deadlineMilliseconds`, the runner's: QueryDeadline).
std::string ScriptFailureMessage(int status, const QueryWords& words, ScriptService service, const std::string& object,
                                 unsigned deadlineMilliseconds);

// The text of the window shown while a query runs: what it asks for (of `object` when given) and
// of which service, for how many seconds it has run, when Quarnis ends it (the deadline it runs
// under, `deadlineMilliseconds`), and that Cancel ends it. A script of the user's own (no words)
// is named as such.
std::string QueryRunningText(const QueryWords* words, const std::string& object, unsigned seconds,
                             unsigned deadlineMilliseconds);
// The text of that window once the script has ended well and its answer is being shown: which
// service answered, and what is shown (of `object` when given).
std::string QueryShowingText(const QueryWords& words, const std::string& object);

// The message when a query is asked for while another one runs (`running` is its running text's
// first line).
std::string QueryAlreadyRunningMessage(const std::string& running);

// The message box text when a script of the user's own passed the deadline it ran under
// (`deadlineMilliseconds`) and was ended.
std::string UserScriptTimedOutMessage(unsigned deadlineMilliseconds);
// The message box text when the user cancelled a script of the user's own.
std::string UserScriptCancelledMessage();
// The message box text when a script of the user's own ended by itself with exit status `status`
// (the process's exit code, read as unsigned): 0, that it ran; 9009, that no Python was found
// behind the python.exe started (Windows' own status for a command not found, which the app
// alias of the Microsoft Store gives when Python is not installed); any other, that it ended with
// an error, with that status. Each but the first quotes `errorLines`, the last lines the script
// wrote to its error stream (LastErrorStreamLines), or says that it wrote none.
constexpr unsigned kPythonNotFoundStatus = 9009;
std::string UserScriptEndedMessage(unsigned status, const std::vector<std::string>& errorLines);

// The message box texts when no Python can be run: none found on the PATH, a python setting that
// is not a full path or names no program (".exe"; the setting refused is named, never its value),
// an interpreter that could not be started (its path, which was used).
std::string PythonMissingMessage();
std::string PythonSettingMessage();
std::string PythonNotProgramMessage();
std::string PythonNotStartedMessage(const std::string& path);
// When the python setting is empty and no python.exe found on the PATH could be started: each one
// tried, in the PATH's order.
std::string PythonNoneStartedMessage(const std::vector<std::string>& tried);
