#pragma once
// The text dialogs' files and font: the path the orbital-data dialogs chose last (the elements file
// opened from the File menu among them), the file the Text Editor's "Save" writes over, and the
// editor font's settings. Read them through TextEditorSettings(); only the functions below change them.
#include <string>

struct TextEditorState {
    char szFileName[264] = {};     // the path the orbital-data dialogs chose last ("": none)
    char open_Filename[512] = {};  // the file "Save" writes over ("": none), cut to its buffer
    std::string openFilename;      // the same file's whole path
    std::string fontFace = "Times New Roman";  // the editor font: face, size (points), height (logical
    int fontSize = 14, fontHeight = 0, fontWeight = 400, fontItalic = 0;  // units), weight, italic (0 or 1)
};

const TextEditorState& TextEditorSettings();

// The path the orbital-data dialogs chose, cut to its buffer.
void SetDataFilePath(const char* path);
// The file "Save" writes over: both copies.
void SetOpenFileName(const char* path);
// No file to save over, and no chosen path.
void ForgetOpenFileName();
void ForgetDataFilePath();
// The Text Editor's file closed: no file to save over, marked (SceneChange::EditorFile) so that the
// editor shows no file once the command is done.
void CloseEditorFile();
void SetEditorFontSettings(const std::string& face, int size, int height, int weight, int italic);

// Back to the program image's values.
void ResetTextEditorState();
