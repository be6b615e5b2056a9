// The interpreter's full path and its command line.
#include "PythonCommand.h"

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
        {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2\\.", "C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2"},
        {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2\\..\\32-2",
         "C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2"},
        {"C:\\users\\me\\APPDAT~1\\Local\\Quarnis\\work\\32-2", "C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2"},
    };
    const auto found = spellings.find(path);
    return found == spellings.end() ? path : found->second;
}

// Folders as the system identifies them once opened: each full path is a folder of its own
// (its index made from its key), except the other names of the cases: links and another drive
// lead to the folder they name (and so does every path below them), and "C:\\gone" cannot be
// opened. Drive Y: is a mapped drive that reports its own name as its final path: only its
// volume and index tell that it is the work folders' folder.
FolderIdentity Identified(const std::string& path)
{
    static const char kWork[] = "C:\\users\\me\\AppData\\Local\\Quarnis\\work";
    static const struct {
        std::string name;
        std::string folder;
    } otherNames[] = {
        {"C:\\link to me", "C:\\users\\me"},                        // symbolic link, junction
        {"Z:\\home\\u\\.wine\\drive_c\\users\\me", "C:\\users\\me"}, // the same folder through Z:
        {"S:\\", "C:\\Program Files\\Quarnis"},                      // a substituted drive
        {"C:\\link to a copy", std::string(kWork) + "\\32-2"},       // a link to another copy's folder
        {"C:\\link to work", kWork},                                 // a link to the work folders
        {"Z:\\home\\u\\.wine\\drive_c\\users\\me\\AppData", "C:\\users\\me\\AppData"},
    };
    FolderIdentity identity;
    if (path == "C:\\gone")
        return identity;
    std::string folder = path;
    for (const auto& other : otherNames) {
        const std::size_t length = other.name.size();
        if (path.compare(0, length, other.name) == 0 &&
            (path.size() == length || path[length] == '\\' || other.name.back() == '\\'))
            folder = other.folder + (path.size() > length && other.name.back() == '\\' ? "\\" : "") + path.substr(length);
    }
    identity.known = true;
    identity.finalPath = folder;
    if (path.compare(0, 2, "Y:") == 0)
        folder = kWork + path.substr(2 + (path.size() > 3 ? 0 : 1));
    // Drive X: names another copy's folder, as a link in Wine's dosdevices folder does: its final
    // path is on X:, where no folder of the work folders lies above it.
    if (path.compare(0, 2, "X:") == 0)
        folder = std::string(kWork) + "\\32-2" + path.substr(2 + (path.size() > 3 ? 0 : 1));
    // A folder through a link back up the tree is the work folders' folder itself.
    if (path == std::string(kWork) + "\\33\\back")
        folder = kWork;
    // A file system that reports no file index.
    if (path.compare(0, 7, "C:\\zero") == 0) {
        identity.volume = 7;
        return identity;
    }
    while (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    identity.index = std::hash<std::string>()(folder);
    // Another drive may report another volume serial number: there only the final path agrees.
    identity.volume = path[0] == 'Z' ? 9 : 7;
    return identity;
}

// The folders in a folder, as the cases have them: the work folders hold two copies' folders, one
// with a folder in it, the other a link back up to the work folders; "C:\endless" has a new
// folder in every folder, as a link to its own folder would under a name that grows.
std::vector<std::string> Subfolders(const std::string& folder)
{
    static const std::map<std::string, std::vector<std::string>> inside = {
        {"C:\\users\\me\\AppData\\Local\\Quarnis\\work",
         {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2", "C:\\users\\me\\AppData\\Local\\Quarnis\\work\\33"}},
        {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2", {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2\\inner"}},
        {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\33", {"C:\\users\\me\\AppData\\Local\\Quarnis\\work\\33\\back"}},
    };
    if (folder.compare(0, 10, "C:\\endless") == 0)
        return {folder + "\\e"};
    const auto found = inside.find(folder);
    return found == inside.end() ? std::vector<std::string>() : found->second;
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

    // Only a known identity with a volume serial number and a file index tells a folder apart.
    FolderIdentity c;
    EXPECT_FALSE(IdentifiesOneFolder(c));
    c.known = true;
    c.volume = 7;
    c.index = 42;
    EXPECT_TRUE(IdentifiesOneFolder(c));
    c.index = 0;
    EXPECT_FALSE(IdentifiesOneFolder(c));
    c.index = 42;
    c.volume = 0;
    EXPECT_FALSE(IdentifiesOneFolder(c));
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
        {"C:\\zero;C:\\windows", "C:\\windows\\python.exe"}, // no file index: cannot be told apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPythonOnPath(c.path, forbidden, {}, Resolved, Identified, Subfolders, everywhere), c.found) << c.path;

    // The forbidden folders are resolved too, and identified by any of their names.
    EXPECT_EQ(FindPythonOnPath("C:\\users\\me;D:\\py", {"C:\\users\\me\\dialog\\.."}, {}, Resolved, Identified,
                               Subfolders, everywhere),
              "D:\\py\\python.exe");
    EXPECT_EQ(FindPythonOnPath("C:\\users\\me;D:\\py", {"C:\\link to me"}, {}, Resolved, Identified, Subfolders, everywhere),
              "D:\\py\\python.exe");

    std::set<std::string> files = {"C:\\windows\\python.exe"};
    const auto existing = [&files](const std::string& name) { return files.count(name) > 0; };
    EXPECT_EQ(FindPythonOnPath("C:\\Python312;C:\\windows", {}, {}, Resolved, Identified, Subfolders, existing),
              "C:\\windows\\python.exe");
    EXPECT_EQ(FindPythonOnPath("C:\\Python312", {}, {}, Resolved, Identified, Subfolders, existing), "");
}

TEST(PythonCommand, NothingBelowTheWorkFoldersIsSearchedWhateverTheSpelling)
{
    // Another running copy's folder (and a folder in it) hold a planted python.exe; the work
    // folders' folder is excluded with everything below it, by every name.
    const auto everywhere = [](const std::string&) { return true; };
    const std::vector<std::string> trees = {"C:\\users\\me\\AppData\\Local\\Quarnis\\work"};
    const std::string copy = "C:\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2";
    const std::string entries[] = {
        copy,
        copy + "\\",
        copy + "\\.",                     // resolved to the copy's folder
        copy + "\\..\\32-2",              // likewise
        copy + "\\inner",                 // a folder in it
        "c:\\USERS\\me\\appdata\\local\\quarnis\\WORK\\32-2", // case
        "C:/users/me/AppData/Local/Quarnis/work/32-2",      // slashes
        "C:\\users\\me\\APPDAT~1\\Local\\Quarnis\\work\\32-2", // a short name on the way
        "C:\\users\\me\\AppData\\Local\\Quarnis\\work",     // the work folders themselves
        "C:\\link to a copy",                                // a link to the copy's folder
        "C:\\link to a copy\\inner",
        "C:\\link to work\\32-2",                            // a link above it
        "Z:\\home\\u\\.wine\\drive_c\\users\\me\\AppData\\Local\\Quarnis\\work\\32-2", // through Z:
        "Y:\\32-2",                                          // a drive that keeps its own name
        "Y:\\",
        "X:\\",                                              // a drive that names the copy's folder
        "X:\\inner",                                         // and a folder in it
    };
    for (const std::string& entry : entries)
        EXPECT_EQ(FindPythonOnPath(entry + ";C:\\windows", {}, trees, Resolved, Identified, Subfolders, everywhere),
                  "C:\\windows\\python.exe")
            << entry;
    // Beside the work folders, and above them, is searched.
    for (const char* entry : {"C:\\users\\me\\AppData\\Local\\Quarnis", "C:\\users\\me\\AppData\\Local\\Quarnis\\work2",
                              "C:\\users\\me\\AppData\\Local\\Quarnis\\wor"})
        EXPECT_EQ(FindPythonOnPath(entry, {}, trees, Resolved, Identified, Subfolders, everywhere), std::string(entry) + "\\python.exe")
            << entry;
    // The walk of a tree ends: a link back up it is entered once, an endless one stops at its bound.
    EXPECT_EQ(FindPythonOnPath("X:\\;C:\\windows", {}, {"C:\\endless", trees[0]}, Resolved, Identified, Subfolders,
                               everywhere),
              "C:\\windows\\python.exe");
    // An excluded folder alone is not a tree: a folder below it is searched.
    EXPECT_EQ(FindPythonOnPath("C:\\users\\me\\tools", {"C:\\users\\me"}, {}, Resolved, Identified, Subfolders, everywhere),
              "C:\\users\\me\\tools\\python.exe");
}

TEST(PythonCommand, TheFolderAboveAFullPath)
{
    struct Case {
        const char* path;
        const char* parent;
    } cases[] = {
        {"C:\\a\\b", "C:\\a"},      {"C:\\a\\b\\", "C:\\a"},  {"C:\\a", "C:\\"},
        {"C:\\", ""},               {"c:/x/y", "c:\\x"},      {"\\\\srv\\share\\a\\b", "\\\\srv\\share\\a"},
        {"\\\\srv\\share\\a", "\\\\srv\\share"}, {"\\\\srv\\share", ""}, {"\\\\srv", ""},
        {"relative\\a", ""},        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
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

TEST(FindPythonsOnPath, EveryPythonOfThePathInItsOrderEachOnce)
{
    // All candidates, so that the next is tried when one cannot be started; a folder named twice
    // gives its python.exe once.
    const auto every = [](const std::string&) { return true; };
    EXPECT_EQ(FindPythonsOnPath("C:\\a;D:\\b;c:\\A;relative;C:\\link to me;C:\\gone;E:\\c\\", {"C:\\users\\me"}, {},
                                Resolved, Identified, Subfolders, every),
              (std::vector<std::string>{"C:\\a\\python.exe", "D:\\b\\python.exe", "E:\\c\\python.exe"}));
    EXPECT_TRUE(FindPythonsOnPath("", {}, {}, Resolved, Identified, Subfolders, every).empty());
}
