#pragma once
// The text dialogs' file and font: the file the text windows show (the elements file opened from
// the File menu among them), which "Save" writes over and their file dialogs propose, and the
// editor font's settings. Read them through TextEditorSettings(); only the functions below change
// them.
#include <string>

#include "TextDecoder.h"

struct TextEditorState {
    std::string filePath;          // the file shown, whole, UTF-8 ("": none)
    TextForm openFileForm = TextForm::Utf8;  // the form its text was read in, which a save keeps
    std::string fontFace = "Times New Roman";  // the editor font: face, size (points), height (logical
    int fontSize = 14, fontHeight = 0, fontWeight = 400, fontItalic = 0;  // units), weight, italic (0 or 1)
};

const TextEditorState& TextEditorSettings();

// The file shown (UTF-8, whole): one read into a text window, or one a Save As wrote.
void SetEditorFile(const std::string& path);
// The form (TextDecoder.h) of the text last read into a text dialog: its saves write that form, so
// a Notepad "Unicode" file stays one and no character of it is lost. UTF-8 without a mark (for
// plain ASCII the bytes the dialogs always wrote) once no file is open.
void SetOpenFileForm(TextForm form);
// No file shown: none to save over, none proposed, its form forgotten.
void ForgetEditorFile();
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
