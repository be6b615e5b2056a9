// File > Open Python+Astroquery File.
#include "UserScript.h"
#include "Diagnostics.h"
#include "ModalToProgram.h"
#include "QueryScripts.h"
#include "ScriptErrorStream.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "Surroundings.h"
#include "UserScriptText.h"
#include "WorkFolder.h"

#include <string>
#include <vector>

int OpenPythonFile(HWND window)
{
    // Asked for behind a box or a file dialog: no dialog opens over it, and nothing is said.
    if (!FileDialogMayOpen() || RefuseWhileQueryRuns(window))
        return 1;
    std::vector<char> buffer(kFileNameChars, '\0');
    const char* fileName = buffer.data();
    if (!ChooseOpenFile(window, buffer.data())) {
        QuarnisMessageBox(window, "No file selected.", "Open File", MB_OK);
        return 1;
    }
    if (PathTooLong(fileName)) {
        QuarnisMessageBox(window, PathTooLongMessage(fileName).c_str(), "Open File", MB_OK | MB_ICONERROR);
        return 1;
    }
    // Read only when it is a disk file (a device name, "com1", would wait for ever for a byte) of
    // at most kLargestUserScriptBytes, refused by its size unread: the window keeps answering.
    std::string message;
    const std::string script = ReadUserScript(fileName, message);
    if (!message.empty()) {
        DiagnosticError("Error: Could not use the file " + std::string(fileName));
        QuarnisMessageBox(window, message.c_str(), "Error", MB_OK);
        return 1;
    }
    // The settings name the Python that runs it; a script of the user's own receives none of the
    // service settings.
    ServiceSettings settings;
    if (!SettingsForQuery(window, settings) || !PrepareWorkFolder(window) ||
        !WriteHiddenUserScript("mpc-fetch.py", script))
        return 1;
    // Every end is told: a script ended at the deadline or by Cancel, and one that ended by
    // itself, with its exit status and, when that is not 0, the last lines of its error stream.
    int status = 0;
    bool ended = false;
    bool cancelled = false;
    ErrorStreamTail errors;
    const bool ran = RunPythonScript(window, {ScriptService::None, settings, ""}, {"mpc-fetch.py"}, status, &ended,
                                     &cancelled, nullptr, nullptr, &errors);
    DeleteQueryFile("mpc-fetch.py");
    if (!ran)
        return 0;
    if (ended) {
        QuarnisMessageBox(window, UserScriptTimedOutMessage().c_str(), "Open File", MB_OK | MB_ICONERROR);
    } else if (cancelled) {
        QuarnisMessageBox(window, UserScriptCancelledMessage().c_str(), "Open File", MB_OK | MB_ICONINFORMATION);
    } else {
        const unsigned code = static_cast<unsigned>(status);
        if (code != 0)
            DiagnosticError("The user's script ended with exit status " + std::to_string(code));
        QuarnisMessageBox(window, UserScriptEndedMessage(code, LastErrorStreamLines(errors)).c_str(), "Open File",
                          MB_OK | (code == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
    }
    return 0;
}
