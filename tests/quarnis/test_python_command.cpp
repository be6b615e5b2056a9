// The interpreter's full path and its command line; the names the Save As dialogs propose.
#include "PythonCommand.h"
#include "SaveName.h"

#include <gtest/gtest.h>

#include <set>

TEST(PythonCommand, FullPaths)
{
    for (const char* path : {"C:\\Python312\\python.exe", "c:/py/python.exe", "\\\\server\\share\\python.exe"})
        EXPECT_TRUE(IsFullWindowsPath(path)) << path;
    for (const char* path : {"", "python", "python.exe", ".\\python.exe", "C:python.exe", "\\python.exe",
                             "..\\py\\python.exe", "\\\\?\\C:\\x", "\\\\.\\pipe"})
        EXPECT_FALSE(IsFullWindowsPath(path)) << path;
    EXPECT_TRUE(SameFolder("C:\\Work\\Dir\\", "c:/work/dir"));
    EXPECT_FALSE(SameFolder("C:\\Work\\Dir2", "C:\\Work\\Dir"));
}

TEST(PythonCommand, FirstPythonOnThePathPassingOverTheCurrentAndRelativeFolders)
{
    // Every folder holds a python.exe; the planted ones must never be chosen.
    const auto everywhere = [](const std::string&) { return true; };
    struct Case {
        const char* path;
        const char* current;
        const char* found;
    } cases[] = {
        {"C:\\Python312;C:\\windows", "C:\\users\\me", "C:\\Python312\\python.exe"},
        {"C:\\users\\me\\;C:\\windows", "C:\\users\\me", "C:\\windows\\python.exe"},      // current folder
        {"c:/USERS/me;C:\\windows", "C:\\users\\me", "C:\\windows\\python.exe"},         // same, other spelling
        {".;python;;..\\bin;C:\\windows", "C:\\users\\me", "C:\\windows\\python.exe"},   // relative entries
        {" \"C:\\Program Files\\Python312\" ;C:\\windows", "D:\\", "C:\\Program Files\\Python312\\python.exe"},
        {"C:\\;D:\\x", "Z:\\", "C:\\python.exe"},
        {".;C:\\users\\me", "C:\\users\\me", ""},
        {"", "C:\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPythonOnPath(c.path, c.current, everywhere), c.found) << c.path;

    std::set<std::string> files = {"C:\\windows\\python.exe"};
    const auto existing = [&files](const std::string& name) { return files.count(name) > 0; };
    EXPECT_EQ(FindPythonOnPath("C:\\Python312;C:\\windows", "C:\\", existing), "C:\\windows\\python.exe");
    EXPECT_EQ(FindPythonOnPath("C:\\Python312", "C:\\", existing), "");
}

TEST(PythonCommand, ArgumentsAreQuotedAsTheRuntimeSplitsThem)
{
    struct Case {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"mpc-fetch.py", "mpc-fetch.py"},
        {"C:\\Program Files\\Python312\\python.exe", "\"C:\\Program Files\\Python312\\python.exe\""},
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b c", "\"a\\\\\\\"b c\""},
        {"C:\\dir with blank\\", "\"C:\\dir with blank\\\\\""},
        {"C:\\no\\blank\\", "C:\\no\\blank\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedArgument(c.argument), c.quoted) << c.argument;
    EXPECT_EQ(CommandLineOf({"C:\\Py 3\\python.exe", "mpc-fetch.py", "number", "1P"}),
              "\"C:\\Py 3\\python.exe\" mpc-fetch.py number 1P");
}

TEST(SaveName, EachResultProposesANameOfItsOwnKind)
{
    struct Case {
        const char* last;
        const char* object;
        SavedResult kind;
        const char* proposed;
    } cases[] = {
        {"", "1 Ceres", SavedResult::Elements, "1 Ceres elements.dat"},
        {"C:\\data\\ceres.dat", "433 Eros", SavedResult::Observations, "C:\\data\\433 Eros observations.dat"},
        {"C:\\data\\433 Eros observations.dat", "1P Halley", SavedResult::Ephemeris, "C:\\data\\1P Halley ephemeris.dat"},
        {"D:/x/y.dat", "12P Pons-Brooks ", SavedResult::Elements, "D:/x/12P Pons-Brooks elements.dat"},
        {"", "C/1995 O1: \"Hale|Bopp\"?", SavedResult::Elements, "C-1995 O1- -Hale-Bopp-- elements.dat"},
        {"", "", SavedResult::Ephemeris, "ephemeris.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedSavePath(c.last, c.object, c.kind), c.proposed) << c.object;
}
