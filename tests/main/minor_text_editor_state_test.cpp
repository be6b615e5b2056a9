// The text dialogs' record keeps the file shown whole, however long its path, in one place; closing
// it forgets the path and the form its text was read in.
#include <gtest/gtest.h>

#include <string>

#include "TextEditorState.h"

namespace {

TEST(TextEditorState, TheFileShownIsKeptWholeAndForgottenWithItsForm)
{
    // 700 characters in Cyrillic: 1,400 bytes, past every buffer the record once cut it to.
    std::string path = "C:\\";
    for (int k = 0; k < 700; ++k)
        path += "\xD0\x96";
    SetEditorFile(path);
    SetOpenFileForm(TextForm::Utf16Little);
    const TextEditorState& state = TextEditorSettings();
    EXPECT_EQ(state.filePath, path);
    ForgetEditorFile();
    EXPECT_EQ(state.filePath, "");
    EXPECT_EQ(state.openFileForm, TextForm::Utf8);
    ResetTextEditorState();
}

} // namespace
