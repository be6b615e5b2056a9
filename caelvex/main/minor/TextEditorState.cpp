/*
 * Keeps one record of the text dialogs' file and font, and turns file bytes into edit text.
 * Decoding hands its results back through parameters and leaves the record alone, so the path and
 * form of a newly read file must be stored by separate calls.
 */
#include "TextEditorState.h"

#include "Scene.h"
#include "TextDecoder.h"
#include "TextLines.h"

namespace {
TextEditorState state;
} // namespace

const TextEditorState& TextEditorSettings()
{
    return state;
}

void SetEditorFile(const std::string& path)
{
    state.filePath = path;
}

void SetOpenFileForm(TextForm form)
{
    state.openFileForm = form;
}

void ForgetEditorFile()
{
    state.filePath.clear();
    state.openFileForm = TextForm::Utf8;
}

bool EditorTextOfFile(const std::string& bytes, std::string& text, TextForm& form, std::string& reason)
{
    TextProblem problem;
    if (!DecodeText(bytes, text, problem, NulCharacters::Refused)) {
        // On this path form keeps the value the caller passed in.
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
    ForgetEditorFile();
    MarkSceneChanged(SceneChange::EditorFile);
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
