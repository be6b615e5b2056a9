#pragma once
// The file operations of the text dialogs: the Text Editor (dialog 376, edit 5004), and the Orbital
// Data (394, edit 838) and Observation Log (395, edit 7406) dialogs, which nothing shows yet. Files
// are loaded and saved whole: read by the one disk-file reader and made text by the one decoder
// (UTF-8 with or without its mark, UTF-16 LE or BE with its mark, lines ended by LF, CR LF or CR;
// another encoding and a NUL refused, naming the line, the encoding and what to save instead), shown
// as wide-character text with CR LF line ends, and saved in the form the text was read in (UTF-8
// without a mark for a text from no file: for plain ASCII the bytes these dialogs always wrote).
// One implementation serves the three; a TextFileDialog row holds what sets each apart.
#include <windows.h>

#include <cstddef>
#include <string>

#include "WindowHandles.h"

struct TextFileDialog {
    const char* name;             // the dialog's name in messages
    WindowField dialog;           // its handle, created elsewhere (null while it does not exist)
    int edit;                     // the edit control that holds the text
    int startFocus;               // the control the start-up focuses
    const char* filter;           // the file dialogs' filter (pairs of a name and patterns, each ended by '|')
    const char* defaultExtension; // added to a name typed without one
    bool keepsPath;               // its dialogs propose the file shown, and a Save As makes its file the one shown
    bool proposesObjectName;      // its Save As proposes the loaded object's name ("1 Ceres elements.dat")
    const char* saveAsTitle;      // Save As sets the title to this and the file shown (also when cancelled)
    const char* saveFailedText;   // first line of the message of a failed save
    int fontHeightAfterOpen;      // an Open that loaded sets a font of this height (0: none)
    HFONT* font;                  // the font this dialog's edit has from us, released when replaced
    std::size_t largestBytes;     // a longer file is refused by its size, unread
};

// Files larger than this are not taken into the Text Editor or the Observation Log (an edit holds
// its text whole in memory): 64 MB.
constexpr std::size_t kLargestTextBytes = std::size_t(64) << 20;

extern const TextFileDialog kTextEditorFiles;
extern const TextFileDialog kOrbitalDataFiles;
extern const TextFileDialog kObservationLogFiles;

// Clears the edit, gives it the editor font (Verdana 12 pt) and focuses the start-up control.
void StartUpTextFileDialog(const TextFileDialog& files);

// Reads the whole file (a disk file of at most files.largestBytes, DiskFile.h, then decoded,
// TextDecoder.h) into the edit, keeps its form for the saves (TextEditorState.h) and gives the edit
// the editor font; the edit gets the focus. 1 when the file was read and the edit took the text,
// else 0, the edit as it was, and, when `reason` is given, why ("it is larger than 16 KB ...",
// "line 2 holds bytes that are not UTF-8 ...").
// The path is UTF-8.
int LoadTextFile(const TextFileDialog& files, const char* path, std::string* reason = nullptr);

// Writes the whole text of edit to path (UTF-8), in the form of the text last read (TextEditorState.h's
// openFileForm): into a new file of a unique name beside it first, which
// then replaces path, so a failed save never truncates or loses the file, and no other file is
// touched. 1 when a non-empty text was written completely, else 0 (an empty text and a file
// marked read-only are refused).
int SaveFile(HWND edit, const char* path);

// The Open (save 0) or Save As (save non-zero) dialog, then the load or save; failures (a
// target marked read-only named, a file refused with why) are reported in a message box owned by
// owner. A file opened becomes the one "Save" writes over only once it is read. 0 after a reported
// failure, 1 otherwise (also when the user cancels).
int TextFileOpenSave(const TextFileDialog& files, HWND owner, int save);

// Save As, then the title set to files.saveAsTitle and the path, also when the dialog was cancelled.
int TextFileSaveAs(const TextFileDialog& files, HWND owner);

// Writes the edit over the file shown (TextEditorState's filePath) when there is one (safely,
// as SaveFile); a file marked read-only, or a write that fails, is reported in a message box
// naming it. Returns 0.
int SaveTextFileToCurrent(const TextFileDialog& files);

// The Text Editor's operations under their own names.
// The Text Editor as the Orbital Data window of an opened orbital elements file: the bytes the file
// was read and checked from (ReadOrbitalElementsFile) shown as LoadTextFile shows a file's, so the
// file is read once.
int ShowElementsFileText(const std::string& bytes, std::string& reason);
void TextEditorStartUpDlg(HINSTANCE instance, HWND window);
int DoFileSave(HWND window);

// Save As dialog for the Text Editor's text (save = 1).
int DoFileOpenSave(HWND owner, int save);
