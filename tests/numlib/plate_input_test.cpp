// Plate-reduction input: plate centre, object lines, reference stars, the end of the list, and
// files that cannot be read.
#include "APC_IO.h"

#include "APC_Const.h"

#include "../common/ScratchFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace apc;

namespace {

// The plate file of a case, removed after it.
std::string PlateFileName(const std::string& tag) { return "fotoin_" + tag + ".dat"; }

// The start values -1 and -7 cannot come from a good plate file, so a test can tell an output that
// was never written from one that was read.
struct Plate {
    int status;
    double RA0 = -1, Dec0 = -1;
    int N = -7;
    char Name[MaxObj][StrLen] = {};
    double RA[MaxObj] = {}, Dec[MaxObj] = {}, x[MaxObj] = {}, y[MaxObj] = {};
    std::string out;
};

Plate Read(const std::string& path)
{
    Plate p;
    std::ostringstream out;
    p.status = GetInputX(out, path.c_str(), p.RA0, p.Dec0, p.N, p.Name, p.RA, p.Dec, p.x, p.y);
    p.out = out.str();
    return p;
}

// The declination has its minus sign on zero degrees. A reader that takes the degrees as a plain
// number loses the sign and gets +0.5 instead of -0.5 degrees.
const char* Centre = "Plate centre  01 00 00.0  -00 30 00  comment\n";

std::string Objects(int count, const char* eol = "\n")
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        char line[80];
        // The name fills 12 columns, as in the plate file. Each object has its own y, -2 for the
        // first and one less for each further one, so y tells which line was read.
        std::snprintf(line, sizeof line, "Obj%-9d %6.2f %6.2f%s", i + 1, 1.0 + i, -2.0 - i, eol);
        s += line;
    }
    return s;
}

}  // namespace

TEST(GetInputX, CentreStarsAndObjects)
{
    // A line that starts with an asterisk is a reference star and carries its right ascension and
    // declination after x and y; other objects have only x and y. Text after the needed values is
    // ignored.
    const std::string text = std::string(Centre) +
                             "*           10.5  -3.25  01 02 03.0  +10 20 30  star\n"
                             "Asteroid     1.25   2.5\n"
                             "*Star2      -1.0    0.0  23 59 59.9  -45 00 00\n";
    const ScratchFile file(PlateFileName("basic"), text);
    const Plate p = Read(file.path);
    ASSERT_EQ(PlateInputOK, p.status);
    EXPECT_EQ(" Input data file: " + file.path + "\n\n", p.out);
    // The plate text above, converted by hand: 01 00 00.0 = 15 deg, -00 30 00 = -0.5 deg, and so on.
    EXPECT_NEAR(15.0 * Rad, p.RA0, 1e-15);
    EXPECT_NEAR(-0.5 * Rad, p.Dec0, 1e-15);
    ASSERT_EQ(3, p.N);
    EXPECT_STREQ("*           ", p.Name[0]);
    // 1 h 2 m 3 s is 1.0341667 h, times 15 gives 15.5125 degrees, then radians.
    EXPECT_NEAR((1 + 2 / 60.0 + 3 / 3600.0) * 15 * Rad, p.RA[0], 1e-14);
    EXPECT_NEAR((10 + 20 / 60.0 + 30 / 3600.0) * Rad, p.Dec[0], 1e-14);
    EXPECT_EQ(10.5, p.x[0]);
    EXPECT_EQ(-3.25, p.y[0]);
    EXPECT_STREQ("Asteroid    ", p.Name[1]);
    EXPECT_EQ(0.0, p.RA[1]);
    EXPECT_EQ(0.0, p.Dec[1]);
    EXPECT_EQ(2.5, p.y[1]);
    EXPECT_NEAR(-45 * Rad, p.Dec[2], 1e-15);
}

TEST(GetInputX, EndOfTheList)
{
    struct Case {
        const char* tag;
        std::string text;
        int N;
    };
    std::string noFinalEol = std::string(Centre) + Objects(3);
    noFinalEol.pop_back();
    // Reading stops at 30 objects or at the first empty line, and objects after that line are not
    // read. With CR LF line ends the empty line still holds a CR and must count as empty.
    const std::vector<Case> cases = {
        {"35_objects", std::string(Centre) + Objects(35), 30},
        {"empty_line", std::string(Centre) + Objects(5) + "\n" + Objects(3), 5},
        {"crlf_empty_line", std::string(Centre) + Objects(5, "\r\n") + "\r\n" + Objects(3, "\r\n"), 5},
        {"no_final_line_end", noFinalEol, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const ScratchFile file(PlateFileName(c.tag), c.text);
        const Plate p = Read(file.path);
        EXPECT_EQ(PlateInputOK, p.status);
        EXPECT_EQ(c.N, p.N);
        // The last object kept must be line N of the list: for N = 5 its y is -6, for N = 30 it is
        // -31.
        EXPECT_EQ(-2.0 - (c.N - 1), p.y[c.N - 1]);
    }
}

TEST(GetInputX, UnreadableFilesAreReported)
{
    struct Case {
        const char* tag;
        std::string text;
        int status;
        int N;
    };
    // N is written only once an object has been read. A broken third line leaves N = 2, while a
    // bad centre, a bad first object or an empty list leaves the caller's value, the last even
    // with an OK status. A caller must therefore set N beforehand.
    const std::vector<Case> cases = {
        {"centre_only_label", "Plate centre \n", PlateInputBadCentre, -7},
        {"centre_text", "Plate centre  ab cd ef +00 30 00\n", PlateInputBadCentre, -7},
        {"object_without_y", std::string(Centre) + Objects(2) + "Broken       1.0\n" + Objects(1), PlateInputBadObject, 2},
        {"star_without_place", std::string(Centre) + "*Star        1.0 2.0\n", PlateInputBadObject, -7},
        {"no_objects", std::string(Centre), PlateInputOK, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const ScratchFile file(PlateFileName(c.tag), c.text);
        const Plate p = Read(file.path);
        EXPECT_EQ(c.status, p.status);
        EXPECT_EQ(c.N, p.N);
    }
    const Plate missing = Read(::testing::TempDir() + "fotoin_does_not_exist.dat");
    EXPECT_EQ(PlateInputUnreadable, missing.status);
    EXPECT_EQ(-7, missing.N);
    // The line with the file name is written only for a file that could be opened.
    EXPECT_TRUE(missing.out.empty());
}

TEST(FileTools, FileExists)
{
    // A null name is a valid question and is answered with false.
    EXPECT_FALSE(FileExists(nullptr));
    EXPECT_FALSE(FileExists((::testing::TempDir() + "fotoin_does_not_exist.dat").c_str()));
    const ScratchFile file(PlateFileName("exists"), "x");
    EXPECT_TRUE(FileExists(file.path.c_str()));
}
