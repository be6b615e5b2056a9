// The text dialogs' record: a path longer than a buffer is cut to it, never written past it, and
// forgetting one name keeps the other.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TextEditorState.h"

namespace {

TEST(TextEditorState, LongPathsAreCutToTheirBuffers)
{
    const std::string path = "C:\\" + std::string(700, 'a') + ".dat";
    SetDataFilePath(path.c_str());
    const TextEditorState& state = TextEditorSettings();
    EXPECT_EQ(std::strlen(state.szFileName), sizeof state.szFileName - 1);
    EXPECT_EQ(std::string(state.szFileName), path.substr(0, sizeof state.szFileName - 1));

    SetOpenFileName(path.c_str());
    EXPECT_EQ(state.openFilename, path);  // the whole path
    EXPECT_EQ(std::string(state.open_Filename), path.substr(0, sizeof state.open_Filename - 1));
    ResetTextEditorState();
}

TEST(TextEditorState, ForgettingTheOpenFileKeepsTheChosenPath)
{
    SetDataFilePath("C:\\orbits\\ceres.dat");
    SetOpenFileName("C:\\orbits\\ceres.dat");
    ForgetOpenFileName();
    const TextEditorState& state = TextEditorSettings();
    EXPECT_EQ(state.openFilename, "");
    EXPECT_STREQ(state.open_Filename, "");
    EXPECT_STREQ(state.szFileName, "C:\\orbits\\ceres.dat");
    ForgetDataFilePath();
    EXPECT_STREQ(state.szFileName, "");
    ResetTextEditorState();
}

} // namespace
