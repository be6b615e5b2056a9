// Finding the Python interpreter that runs the query scripts: the python setting, or a
// python.exe on the PATH outside every folder a planted program could sit in.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "ServiceSettings.h"

// Folders whose python.exe is never run: `folders` themselves, `trees` with every folder below them.
struct ForbiddenFolders {
    std::vector<std::string> folders;
    std::vector<std::string> trees;
};
// The current folder, the program's and every folder a file dialog showed; the folder of the
// work folders and this copy's work folder with everything below them (another running copy's
// folder among them).
ForbiddenFolders ForbiddenPythonFolders();

// The python.exe files in the absolute folders of the PATH value that are none of `forbidden`:
// compared as the system resolves their names (".", "..", doubled separators, short names,
// case) and as folders, opened and identified by the final path of the handle and by its volume
// serial number and file index (FindPythonsOnPath): a symbolic link or junction to one of them,
// or the same folder through another drive letter, is that folder. For the trees, every folder
// in them is identified so (links on Windows left out), and so is every folder above the entry.
// A PATH folder that cannot be opened, or whose volume serial number or file index is zero, is
// not searched. In PATH order.
std::vector<std::string> PythonsOnPath(const std::string& pathVariable, const ForbiddenFolders& forbidden);
// The first of them, outside ForbiddenPythonFolders(); empty when there is none.
std::string PythonOnPath(const std::string& pathVariable);

// The interpreter the python setting names, by its full path as the system reads it; empty
// after a message box owned by `owner` (and `refused` true) when the setting names none that
// may run. An empty setting gives "" without a message (the PATH is searched then).
std::string SettingPython(HWND owner, const ServiceSettings& settings, bool& refused);
