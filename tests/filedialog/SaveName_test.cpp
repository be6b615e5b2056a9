// The name a Save As proposes for an object's result, in both programs (Quarnis's result windows,
// Caelvex's Save Orbital Elements As).
#include "SaveName.h"

#include <gtest/gtest.h>

// The folder of the last path wins over the documents folder, and with neither the proposal is a
// bare file name. Characters Windows bars from file names each become one hyphen, so C/1995 O1:
// starts the name as C-1995 O1-.
TEST(SaveName, EachResultProposesANameOfItsOwnKind)
{
    // last is a full file path of which only the folder survives, ending in either slash;
    // documents is a folder, with or without its closing backslash.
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
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed object tells which
    // row failed.
    for (const Case& c : cases)
        EXPECT_EQ(ProposedSavePath(c.last, c.documents, c.object, c.kind), c.proposed) << c.object;
}
