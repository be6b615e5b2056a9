#include "TextEditorState.h"

#include "FormatNumber.h"
#include "Scene.h"
#include "TextDecoder.h"
#include "TextLines.h"

namespace {
TextEditorState state;

// A UTF-8 path into a buffer: cut between characters, never inside one.
template <std::size_t N>
void CopyPath(char (&buffer)[N], const char* path)
{
    CopyToBuffer(buffer, N, StartWithin(path ? path : "", N - 1).c_str());
}
} // namespace

const TextEditorState& TextEditorSettings()
{
    return state;
}

void SetDataFilePath(const char* path)
{
    CopyPath(state.szFileName, path);
}

void SetOpenFileName(const char* path)
{
    state.openFilename = path;
    CopyPath(state.open_Filename, path);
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
