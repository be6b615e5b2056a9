// Running a query's script: the interpreter started by its full path in the work folder, held to
// the query's deadline, with a window in front of the main window that says what runs and offers
// Cancel, while every window of Quarnis keeps answering. One query runs at a time.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

#include "QueryScripts.h"
#include "ScriptErrorStream.h"
#include "ServiceSettings.h"

// How long a query may run, in milliseconds (0: the one minute of kQueryDeadlineMilliseconds);
// tests shorten it. QueryDeadline is that value: the one the runner ends a script at, that its
// script receives (ScriptDeadlineText) and that every message saying how long a query may run words.
void SetQueryDeadline(unsigned milliseconds);
unsigned QueryDeadline();

// Runs a script of the work folder with its arguments: the interpreter by its full path (the
// python setting, which must name a ".exe", or each python.exe of the PATH in turn until one
// starts: PythonSearch.h), the work folder as its current folder, no console window, an
// environment holding only the settings `run.service` needs and the script's own deadline. While it
// runs a window says what runs and offers Cancel, and every window of Quarnis keeps answering
// (messages are dispatched). Sets `status` to the script's exit status; to kScriptTimedOut after
// ending a script (and what it started) that ran past the query's deadline (then
// `endedAtDeadline`, when given, is set true); to kScriptCancelled when the user cancelled it
// (then `cancelled`, when given, is set true). False when no interpreter could be started (after
// one message box owned by `owner`), when another query runs (after one message box), or when
// Quarnis was closed meanwhile (the script ended, nothing told).
//
// `readAnswer`, when given, reads what a script that ended with status 0 left: it runs on a
// thread of its own while the running window stays up, the windows keep answering and Cancel
// still works (it then finds *stop not 0 and should return soon; the query ends with
// kScriptCancelled). It must touch no window. Once it has read the answer of a script that ended
// well, and `answeredWindow` is given, the query's window stays up, saying that the answer is
// being shown, and *answeredWindow is that window: the caller, the owner of the run, closes it
// once the result shows (or before a message says there is none). Otherwise the window closes
// when the script's run ends (*answeredWindow null).
using AnswerReader = std::function<void(const volatile long* stop)>;
// What a script run is for: the service it calls, the settings it runs with (the python setting
// and the service's own), the object the running window names ("" for a user's own script), and
// the words of its kind of query that the running window says (null for a user's own script).
struct ScriptRun {
    ScriptService service = ScriptService::None;
    ServiceSettings settings;
    std::string object;
    const QueryWords* words = nullptr;
};
//
// `errorStream`, when given, receives the end of what the script wrote to its error stream
// (ScriptErrorStream.h: read through a pipe as it comes, only its last bytes kept); otherwise the
// script's streams are Quarnis's own.
bool RunPythonScript(HWND owner, const ScriptRun& run, const std::vector<std::string>& scriptAndArguments,
                     int& status, bool* endedAtDeadline = nullptr, bool* cancelled = nullptr,
                     const AnswerReader& readAnswer = nullptr, HWND* answeredWindow = nullptr,
                     ErrorStreamTail* errorStream = nullptr);

// True while a query's script runs.
bool QueryRunning();
// The window that shows the running query, or null.
HWND QueryRunningWindow();
// Cancel of the running query: ends its script and what it started at once; the query then
// ends with kScriptCancelled. Nothing when no query runs.
void CancelQuery();
// When a query runs (a run is in progress, ScriptRunScope): one message box owned by `owner`
// saying so, and true (the caller starts nothing). True and nothing said once Quarnis is to close
// (ClosingAsked). False otherwise.
bool RefuseWhileQueryRuns(HWND owner);

// A command's whole run of a script, from its first step to its result shown (a Get's, a user's
// script's), made by the owner of the run once it has checked that no other runs. While one lives
// a run is in progress: no other run starts (RefuseWhileQueryRuns), and closing Quarnis waits for
// its end (CloseWaitsForRun), so no window that the run fills, shows or destroys goes while one of
// its steps still runs (a query's steps dispatch messages: a close taken there destroyed every
// dialog under the frames that were filling them). `words` and `object` name the query in the
// refusal (null words: a user's own script). Runs do not nest; the scope made inside another is
// a step of that run. When the outermost scope ends and a close was asked meanwhile, the main
// window is asked to close again (posted, so it closes once every frame of the run has returned).
class ScriptRunScope {
public:
    ScriptRunScope(const QueryWords* words, const std::string& object);
    ~ScriptRunScope();
    ScriptRunScope(const ScriptRunScope&) = delete;
    ScriptRunScope& operator=(const ScriptRunScope&) = delete;
};
// True while a run is in progress.
bool RunInProgress();
// Asked when Quarnis is to close (File > Exit, the main window's close): when a run is in
// progress, cancels its query (its script ends at once), keeps the close for the run's end and
// returns true, and the caller closes nothing now; from then on Quarnis is closing
// (SetMainWindowClosing: nothing more is told, no command acts). False when no run is in progress.
bool CloseWaitsForRun();
// True once closing was asked during a run: the run then tells nothing more (no result, no
// message), it only ends, and nothing else starts.
bool ClosingAsked();
// Asked by the owner of a run once its script has ended, before it tells how the run ended (a
// result, a box): a close of the main window already waiting in its queue (WM_CLOSE posted, the
// window menu's Close, File > Exit) is taken now, as the close during the run that it is (a box
// telling the end would drop it: a command posted while a box is up reaches no window). True
// when Quarnis is then closing (ClosingAsked).
bool CloseAskedBeforeTheEnd();
