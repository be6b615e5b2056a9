#include "TextEditorState.h"

#include "FormatNumber.h"
#include "Scene.h"
#include "TextLines.h"

namespace {
TextEditorState state;
}

const TextEditorState& TextEditorSettings()
{
    return state;
}

void SetDataFilePath(const char* path)
{
    CopyToBuffer(state.szFileName, sizeof state.szFileName, path);
}

void SetOpenFileName(const char* path)
{
    state.openFilename = path;
    CopyToBuffer(state.open_Filename, sizeof state.open_Filename, path);
}

void SetOpenFileForm(TextForm form)
{
    state.openFileForm = form;
}

void ForgetOpenFileName()
{
    state.openFilename.clear();
    state.open_Filename[0] = '\0';
    state.openFileForm = TextForm::Utf8;
}

bool EditorTextOfFile(const std::string& bytes, std::string& text, TextForm& form, std::string& reason)
{
    TextProblem problem;
    if (!DecodeText(bytes, text, problem, NulCharacters::Refused)) {
        reason = TextProblemClause(problem) + ".";
        return false;
    }
    text = WithCrLf(text);
    form = TextFormOf(bytes);
    reason.clear();
    return true;
}

void CloseEditorFile()
{
    ForgetOpenFileName();
    MarkSceneChanged(SceneChange::EditorFile);
}

void ForgetDataFilePath()
{
    state.szFileName[0] = '\0';
}

void SetEditorFontSettings(const std::string& face, int size, int height, int weight, int italic)
{
    state.fontFace = face;
    state.fontSize = size;
    state.fontHeight = height;
    state.fontWeight = weight;
    state.fontItalic = italic;
}

void ResetTextEditorState()
{
    state = TextEditorState();
}
