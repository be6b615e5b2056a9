// The interpreter's full path and its command line; the names the Save As dialogs propose.
#include "PythonCommand.h"
#include "SaveName.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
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

namespace {

// What the system's path resolution gives for the spellings the cases use (GetFullPathName and
// the long names, as Windows documents them): every other full path stands for itself.
std::string Resolved(const std::string& path)
{
    static const std::map<std::string, std::string> spellings = {
        {"C:\\users\\me\\.", "C:\\users\\me"},
        {"C:\\users\\me\\dialog\\..", "C:\\users\\me"},
        {"C:\\users\\\\me", "C:\\users\\me"},
        {"C:\\users\\me.", "C:\\users\\me"},
        {"C:\\PROGRA~1\\Quarnis", "C:\\Program Files\\Quarnis"},
        {"C:\\tools\\..\\Python312", "C:\\Python312"},
        {"C:\\bad", ""},
    };
    const auto found = spellings.find(path);
    return found == spellings.end() ? path : found->second;
}

// Folders as the system identifies them once opened: each full path is a folder of its own
// (its index made from its key), except the other names of the cases: links and another drive
// lead to the folder they name, and "C:\\gone" cannot be opened.
FolderIdentity Identified(const std::string& path)
{
    static const std::map<std::string, std::string> otherNames = {
        {"C:\\link to me", "C:\\users\\me"},                       // symbolic link, junction
        {"Z:\\home\\u\\.wine\\drive_c\\users\\me", "C:\\users\\me"}, // the same folder through Z:
        {"S:\\", "C:\\Program Files\\Quarnis"},                       // a substituted drive
    };
    FolderIdentity identity;
    if (path == "C:\\gone")
        return identity;
    const auto other = otherNames.find(path);
    const std::string folder = other == otherNames.end() ? path : other->second;
    identity.known = true;
    identity.finalPath = folder;
    identity.index = std::hash<std::string>()(folder);
    // Another drive may report another volume serial number: there only the final path agrees.
    identity.volume = path[0] == 'Z' ? 9 : 7;
    return identity;
}

} // namespace

TEST(PythonCommand, FolderIdentitiesAgreeOnTheirFinalPathOrTheirIndexOnOneVolume)
{
    FolderIdentity a, b;
    EXPECT_FALSE(SameFolderIdentity(a, b)); // unknown: never the same
    a.known = b.known = true;
    a.volume = b.volume = 1;
    a.index = b.index = 42;
    EXPECT_TRUE(SameFolderIdentity(a, b));
    b.volume = 2;
    EXPECT_FALSE(SameFolderIdentity(a, b));
    a.finalPath = "C:\\Users\\Me\\";
    b.finalPath = "c:/users/me";
    EXPECT_TRUE(SameFolderIdentity(a, b));
}

TEST(PythonCommand, FirstPythonOnThePathPassingOverForbiddenFoldersWhateverTheirSpelling)
{
    // Every folder holds a python.exe; the planted ones must never be chosen.
    const auto everywhere = [](const std::string&) { return true; };
    const std::vector<std::string> forbidden = {"C:\\users\\me", "C:\\Program Files\\Quarnis"};
    struct Case {
        const char* path;
        const char* found;
    } cases[] = {
        {"C:\\Python312;C:\\windows", "C:\\Python312\\python.exe"},
        {"C:\\users\\me\\;C:\\windows", "C:\\windows\\python.exe"},       // trailing separator
        {"c:/USERS/me;C:\\windows", "C:\\windows\\python.exe"},            // case and slashes
        {"C:\\users\\me\\.;C:\\windows", "C:\\windows\\python.exe"},       // "." after it
        {"C:\\users\\me\\dialog\\..;C:\\windows", "C:\\windows\\python.exe"}, // ".." into it
        {"C:\\users\\\\me;C:\\windows", "C:\\windows\\python.exe"},      // doubled separator
        {"C:\\users\\me.;C:\\windows", "C:\\windows\\python.exe"},        // trailing dot
        {"C:\\PROGRA~1\\Quarnis;C:\\windows", "C:\\windows\\python.exe"}, // short name of the program's folder
        {".;python;;..\\bin;C:\\windows", "C:\\windows\\python.exe"},     // relative entries
        {"C:\\bad;C:\\windows", "C:\\windows\\python.exe"},               // no full path for it
        {"C:\\tools\\..\\Python312", "C:\\Python312\\python.exe"},         // run as resolved
        {" \"C:\\Program Files\\Python312\" ;C:\\windows", "C:\\Program Files\\Python312\\python.exe"},
        {"C:\\;D:\\x", "C:\\python.exe"},
        {".;C:\\users\\me\\.", ""},
        {"", ""},
        // Other names of the forbidden folders, and a folder that cannot be opened.
        {"C:\\link to me;C:\\windows", "C:\\windows\\python.exe"},
        {"Z:\\home\\u\\.wine\\drive_c\\users\\me;C:\\windows", "C:\\windows\\python.exe"},
        {"S:\\;C:\\windows", "C:\\windows\\python.exe"},
        {"C:\\gone;C:\\windows", "C:\\windows\\python.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPythonOnPath(c.path, forbidden, Resolved, Identified, everywhere), c.found) << c.path;

    // The forbidden folders are resolved too, and identified by any of their names.
    EXPECT_EQ(FindPythonOnPath("C:\\users\\me;D:\\py", {"C:\\users\\me\\dialog\\.."}, Resolved, Identified,
                               everywhere),
              "D:\\py\\python.exe");
    EXPECT_EQ(FindPythonOnPath("C:\\users\\me;D:\\py", {"C:\\link to me"}, Resolved, Identified, everywhere),
              "D:\\py\\python.exe");

    std::set<std::string> files = {"C:\\windows\\python.exe"};
    const auto existing = [&files](const std::string& name) { return files.count(name) > 0; };
    EXPECT_EQ(FindPythonOnPath("C:\\Python312;C:\\windows", {}, Resolved, Identified, existing),
              "C:\\windows\\python.exe");
    EXPECT_EQ(FindPythonOnPath("C:\\Python312", {}, Resolved, Identified, existing), "");
}

TEST(PythonCommand, OnlyAProgramFileIsRun)
{
    for (const char* path : {"C:\\py\\python.exe", "C:\\py\\PYTHON.EXE", "\\\\srv\\py\\python.Exe"})
        EXPECT_TRUE(NamesProgramFile(path)) << path;
    for (const char* path : {"C:\\py\\python.bat", "C:\\py\\python.cmd", "C:\\py\\python", "C:\\py\\python.exe.bat",
                             "C:\\py\\python.com", ".exe", ""})
        EXPECT_FALSE(NamesProgramFile(path)) << path;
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
        const char* documents;
        const char* object;
        SavedResult kind;
        const char* proposed;
    } cases[] = {
        {"", "", "1 Ceres", SavedResult::Elements, "1 Ceres elements.dat"},
        {"", "C:\\users\\me\\Documents", "1 Ceres", SavedResult::Elements, "C:\\users\\me\\Documents\\1 Ceres elements.dat"},
        {"", "C:\\users\\me\\Documents\\", "433 Eros", SavedResult::Ephemeris,
         "C:\\users\\me\\Documents\\433 Eros ephemeris.dat"},
        {"C:\\data\\ceres.dat", "C:\\users\\me\\Documents", "433 Eros", SavedResult::Observations,
         "C:\\data\\433 Eros observations.dat"},
        {"C:\\data\\433 Eros observations.dat", "", "1P Halley", SavedResult::Ephemeris, "C:\\data\\1P Halley ephemeris.dat"},
        {"D:/x/y.dat", "", "12P Pons-Brooks ", SavedResult::Elements, "D:/x/12P Pons-Brooks elements.dat"},
        {"", "", "C/1995 O1: \"Hale|Bopp\"?", SavedResult::Elements, "C-1995 O1- -Hale-Bopp-- elements.dat"},
        {"", "", "", SavedResult::Ephemeris, "ephemeris.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedSavePath(c.last, c.documents, c.object, c.kind), c.proposed) << c.object;
}

TEST(FindPythonsOnPath, EveryPythonOfThePathInItsOrderEachOnce)
{
    // All candidates, so that the next is tried when one cannot be started; a folder named twice
    // gives its python.exe once.
    const auto every = [](const std::string&) { return true; };
    EXPECT_EQ(FindPythonsOnPath("C:\\a;D:\\b;c:\\A;relative;C:\\link to me;C:\\gone;E:\\c\\", {"C:\\users\\me"},
                                Resolved, Identified, every),
              (std::vector<std::string>{"C:\\a\\python.exe", "D:\\b\\python.exe", "E:\\c\\python.exe"}));
    EXPECT_TRUE(FindPythonsOnPath("", {}, Resolved, Identified, every).empty());
}
