// Quarnis's private work folder, where the query scripts, their parameter files and the service's
// answers live while a query runs, and the query files in it, named by their bare names. Each
// running copy of Quarnis has a folder of its own in %LOCALAPPDATA%\Quarnis\work, named by its
// process id, so that two copies never meet each other's scripts and answers.
#pragma once
#include <string>
#include <windows.h>

#include "AnswerFile.h"

// %LOCALAPPDATA%\Quarnis\work (else %APPDATA%, else the temporary folder), which holds the
// running copies' folders.
std::string WorkFolders();
// This copy's folder: WorkFolders() and this process's id ("\1234"; "\1234-2" when a folder of
// that name stood in the way when it was made).
std::string WorkFolder();
// Makes this copy's folder when it has none (and WorkFolders() when it is missing): always a new
// folder made by this copy, never one that was there before (a folder, file or link of its name
// left by a copy that had this process id is passed over for the next free name). It is kept open
// while the copy runs, so that no other copy can remove or rename it. False after one message box,
// owned by `owner`, naming the folder; with no owner, false without a message.
bool PrepareWorkFolder(HWND owner);
// Removes the folders in WorkFolders() of copies no longer running (named by a process id that no
// running process has), with what is in them. A link is never followed nor removed: one in such a
// folder stays, with the folders that hold it. Each file and folder is opened without following a
// link and deleted through that handle only when it is the one in the folder: not a reparse point,
// its final path its own (under Wine a Unix link is no reparse point and leads to what it names),
// and for a file its only name (a hard link shares its data with a name elsewhere); anything else
// is left, so nothing outside the folder is removed or changed. A running copy's folder, and
// anything that is not such a folder, is left as it is.
void RemoveStaleWorkFolders();
// Removes this copy's folder with what is in it (a link in it is left, as above), at the end of
// the program, after its last query has ended.
void RemoveOwnWorkFolder();
// The full path of a query file in the work folder.
std::string WorkFile(const std::string& fileName);

// Creates the file (a hidden leftover of an earlier run is made normal first, so it never
// blocks the creation), writes the text, hides the file; a failure is printed on standard error,
// a success not at all.
bool WriteHiddenFile(const std::string& fileName, const std::string& text);
// The same for a parameter file, whose failed creation or write its caller reports instead.
bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text);
// Deletes a query file (its hidden or read-only mark first), never through a link: a link of its
// name, or a file that has another name elsewhere, is left (see RemoveStaleWorkFolders). A
// failure is printed on standard error.
void DeleteQueryFile(const std::string& fileName);
// Deletes the file when it exists, without a line when it does not.
void RemoveIfPresent(const std::string& fileName);
bool QueryFileExists(const std::string& fileName);
// Reads a query file of the work folder as text (ReadAnswerFile: refusing one larger than `limit`,
// decoded by the one text decoder, its line ends made LF; on NotText `problem`, when given, says
// the line and why).
AnswerRead ReadQueryFile(const std::string& fileName, std::string& text, std::string* problem = nullptr,
                         std::size_t limit = kLargestAnswerBytes);

// Reads a whole file (any path) in binary, its bytes as they are, through the disk-file reader;
// false when it cannot be opened as a disk file or is larger than kLargestAnswerBytes.
bool ReadWholeFile(const std::string& fileName, std::string& text);

// True when the path names an existing folder.
bool IsFolder(const std::string& path);
