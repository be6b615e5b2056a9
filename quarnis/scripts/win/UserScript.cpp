// File > Open Python+Astroquery File.
#include "UserScript.h"
#include "Diagnostics.h"
#include "DiskFile.h"
#include "QueryScripts.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "Surroundings.h"
#include "TextLines.h"
#include "WorkFolder.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

int OpenPythonFile(HWND window)
{
    if (RefuseWhileQueryRuns(window))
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
    // Read only when it is a disk file: a device name ("com1") would wait for ever for a byte.
    std::string reason;
    std::FILE* input = OpenDiskFileForReading(fileName, reason);
    if (!input) {
        const std::string message = std::string("The file could not be opened:\r\n") + fileName + "\r\n\r\n" +
            static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0]))) + reason.substr(1);
        DiagnosticError("Error: Could not open the file " + std::string(fileName));
        QuarnisMessageBox(window, message.c_str(), "Error", MB_OK);
        return 1;
    }
    std::string text;
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, input)) > 0)
        text.append(block, count);
    std::fclose(input);
    // The script with LF line ends, each line ended by one.
    std::string script;
    for (const std::string& line : TextLines(text))
        script += line + "\n";
    if (!PrepareWorkFolder(window) || !WriteHiddenUserScript("mpc-fetch.py", script))
        return 1;
    // A script of the user's own receives none of the service settings.
    // Its own exit status says nothing to Quarnis: only a script that had to be ended, at the
    // deadline or by Cancel, is told.
    int status = 0;
    bool ended = false;
    bool cancelled = false;
    const bool ran = RunPythonScript(window, {ScriptService::None, CurrentSettings(), ""}, {"mpc-fetch.py"}, status, &ended,
                                     &cancelled);
    DeleteQueryFile("mpc-fetch.py");
    if (ran && ended)
        QuarnisMessageBox(window, UserScriptTimedOutMessage().c_str(), "Open File", MB_OK | MB_ICONERROR);
    else if (ran && cancelled)
        QuarnisMessageBox(window, UserScriptCancelledMessage().c_str(), "Open File", MB_OK | MB_ICONINFORMATION);
    return 0;
}
