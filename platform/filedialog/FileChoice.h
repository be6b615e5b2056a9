// Choosing a file, the one way both programs do it: a request in UTF-8 (open or save, title,
// filter, extension, folder, proposed name) in, the path chosen out, whole, or nothing when the
// user cancelled. No caller sizes a buffer: the call gives the system's dialog one for the longest
// path Windows knows and hands back what it chose as a std::string.
// What the programs keep around every file dialog is kept here: the dialog is modal to the whole
// program (ModalUpScope), none opens over another or over a box (FileDialogMayOpen), it starts in
// the folder asked for, else the proposed path's, else the user's Documents, its OK is guarded
// (FileNameGuard.h: a name refused by its box inside the dialog, which the box holds), and
// comdlg32 is loaded only when first wanted (or in a program's idle time). What the dialog gives
// back is checked by the same rules as its OK: a path Windows cannot take (MAX_PATH UTF-16 units
// or more, half of a character, a device, a name the file system would change) is named in a box
// of the program's own that says why, never taken for a Cancel.
// Units: path lengths in UTF-16 code units, as Windows counts them. Failure: a FileChoice that is
// no choice (Cancelled, or Refused after its box). Source: the Win32 common dialog's request
// (OPENFILENAMEW) and the limit of a path (MAX_PATH, 260 with its ending NUL).
#pragma once
#include <windows.h>

#include <commdlg.h>

#include <string>

enum class FileDialogKind { Open, Save };

struct FileRequest {
    FileDialogKind kind = FileDialogKind::Open;
    HWND owner = nullptr;    // the window asking: the shown top-level window holding it owns the dialog
    std::string title;       // the dialog's caption; "" for the system's own ("Open", "Save As")
    std::string filter;      // pairs of a name and its patterns, each ended by '|': "Data Files (*.dat)|*.dat|"
    std::string extension;   // added to a name typed without one ("dat"); "" for none
    std::string folder;      // where the dialog starts when it exists; else the proposed path's folder, else Documents
    std::string proposed;    // the name, or whole path, in the name field as the dialog comes up
    // The program's own box (UTF-8 texts), in which a path the dialog gave and Windows cannot take
    // is named; nullptr: a box of the system's, modal to the program.
    void (*box)(HWND owner, const std::string& text, const char* caption) = nullptr;
};

enum class FileChoiceEnd {
    Chosen,    // `path` holds the file chosen
    Cancelled, // the user cancelled, or no dialog could open (another file dialog or a box is up)
    Refused,   // the dialog gave a path that Windows cannot take, and the box said why
};

struct FileChoice {
    FileChoiceEnd end = FileChoiceEnd::Cancelled;
    std::string path; // UTF-8, whole
    explicit operator bool() const { return end == FileChoiceEnd::Chosen; }
};

// Shows the Open or Save As dialog for the request and gives back what the user chose. Chosen,
// the path is one Windows can take. The dialog's caption of the box about a path is "File Name".
FileChoice ChooseFile(const FileRequest& request);

// The system's dialog call, which a test replaces (the request as Windows gets it: texts in
// UTF-16, the name field's buffer of kFileNameChars units): TRUE when a file was chosen, its path
// then in dialog->lpstrFile. nullptr puts GetOpenFileNameW / GetSaveFileNameW back.
typedef BOOL (*SystemFileDialog)(OPENFILENAMEW* dialog, bool save);
void SetSystemFileDialog(SystemFileDialog call);
// The system's own dialog (comdlg32's, loaded when first wanted), which a replacement may hand a
// request on to; FALSE, nothing chosen, when comdlg32 cannot be had.
BOOL CommonFileDialog(OPENFILENAMEW* dialog, bool save);

// Loads comdlg32 (with the shell libraries it brings) when it is not loaded yet: a program calls
// it in its idle time after start-up, so that its first file dialog does not wait for the loading
// (about a quarter of a second under Wine); linked to the program, it added 60 ms to every start.
void LoadFileDialogLibrary();

// The user's Documents folder (UTF-8), or "" when there is none that exists.
std::string DocumentsFolder();
// True when the path names a folder that exists now.
bool FolderExists(const std::string& path);
// The folder of a file's path ("" when it names none, or that folder does not exist now).
std::string ExistingFolderOf(const std::string& path);
