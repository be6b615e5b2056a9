#include "TextEditorState.h"

#include "FormatNumber.h"
#include "Scene.h"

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

void ForgetOpenFileName()
{
    state.openFilename.clear();
    state.open_Filename[0] = '\0';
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
