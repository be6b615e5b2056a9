#pragma once
// The text dialogs' files and font: the path the orbital-data dialogs chose last (the elements file
// opened from the File menu among them), the file the Text Editor's "Save" writes over, and the
// editor font's settings. Read them through TextEditorSettings(); only the functions below change them.
#include <string>

#include "TextDecoder.h"

struct TextEditorState {
    char szFileName[264] = {};     // the path the orbital-data dialogs chose last ("": none), UTF-8
    char open_Filename[512] = {};  // the file "Save" writes over ("": none), cut to its buffer
                                   // between characters (Save writes over openFilename)
    std::string openFilename;      // the same file's whole path
    TextForm openFileForm = TextForm::Utf8;  // the form its text was read in, which a save keeps
    std::string fontFace = "Times New Roman";  // the editor font: face, size (points), height (logical
    int fontSize = 14, fontHeight = 0, fontWeight = 400, fontItalic = 0;  // units), weight, italic (0 or 1)
};

const TextEditorState& TextEditorSettings();

// The path the orbital-data dialogs chose (UTF-8), cut to its buffer between characters.
void SetDataFilePath(const char* path);
// The file "Save" writes over: both copies.
void SetOpenFileName(const char* path);
// The form (TextDecoder.h) of the text last read into a text dialog: its saves write that form, so
// a Notepad "Unicode" file stays one and no character of it is lost. UTF-8 without a mark (for
// plain ASCII the bytes the dialogs always wrote) once no file is open.
void SetOpenFileForm(TextForm form);
// No file to save over (its form forgotten), and no chosen path.
void ForgetOpenFileName();
void ForgetDataFilePath();
// The Text Editor's file closed: no file to save over, marked (SceneChange::EditorFile) so that the
// editor shows no file once the command is done.
void CloseEditorFile();
// A file's bytes as a text dialog's edit shows them: decoded by the one decoder (a NUL refused, at
// which the edit would end the text), each line ended by CR LF as an edit control breaks lines;
// the form it was read in into `form`. False, `text` empty, with `reason` a clause naming the line
// and why ("line 2 holds bytes that are not UTF-8 (...): the file is in another encoding, such as
// Windows-1252 ...; save it as UTF-8, or as UTF-16 with its byte-order mark.") otherwise.
bool EditorTextOfFile(const std::string& bytes, std::string& text, TextForm& form, std::string& reason);

void SetEditorFontSettings(const std::string& face, int size, int height, int weight, int italic);

// Back to the program image's values.
void ResetTextEditorState();
