// The built-in lists and the designation taken from an object text.
#include "Designation.h"
#include "ObjectLists.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ObjectLists, RowsAsListed)
{
    EXPECT_STREQ(AsteroidList[0], "1 Ceres");
    EXPECT_STREQ(AsteroidList[49], "50 Virginia");
    EXPECT_STREQ(AsteroidList[51], "NEO's");
    EXPECT_STREQ(AsteroidList[53], "433 Eros");
    EXPECT_STREQ(AsteroidList[81], "2135 Aristaeus");
    EXPECT_STREQ(AsteroidList[82], "3838 Epona");
    EXPECT_STREQ(AsteroidList[85], "2201 Oljato");
    EXPECT_STREQ(AsteroidList[104], "PHO's");
    EXPECT_STREQ(AsteroidList[142], "136795 Tatsunokingo");
    EXPECT_STREQ(AsteroidList[144], "TNO's");
    EXPECT_STREQ(AsteroidList[174], "174567 Varda");
    EXPECT_STREQ(CometList[0], "1P Halley");
    EXPECT_STREQ(CometList[2], "6P d'Arrest'");
    EXPECT_STREQ(CometList[8], "12P Pons-Brooks ");
    EXPECT_STREQ(CometList[42], "50P Arend");
}

TEST(ObjectLists, OnlyTheNineSeparatorAndHeadingRowsAreRejected)
{
    int headings = 0;
    for (const auto& row : AsteroidList) {
        EXPECT_LT(std::strlen(row), static_cast<std::size_t>(kAsteroidRowWidth));
        if (IsHeadingRow(row))
            ++headings;
        else
            EXPECT_TRUE(row[0] >= '0' && row[0] <= '9') << row;
    }
    EXPECT_EQ(headings, 9);
    for (const auto& row : CometList)
        EXPECT_FALSE(IsHeadingRow(row)) << row;
    EXPECT_FALSE(IsHeadingRow(""));
    // Typed texts that start as the heading rows do are objects: names of the lists and
    // designations ("P/2019 LD2", packed survey designations).
    for (const char* typed : {"Pallas", "Thetis", "Nysa", "Tempel", "P/2019 LD2", "PLS2040", "T1S3138", "Neujmin"})
        EXPECT_FALSE(IsHeadingRow(typed)) << typed;
}

// A typed or picked text is read as the service reads an object: the whole designation it holds
// (a provisional designation with its blank, any case, any blanks; a packed designation; a comet),
// or a name of the lists in any case, or a designation followed by a name. The unpacked forms and
// the packed ones follow the Minor Planet Center's description of packed designations
// (minorplanetcenter.net/iau/info/PackedDes.html: "K15A01B" is 2015 AB1, "0001P" is 1P,
// "CJ95O010" is C/1995 O1) and its 80-column observation format. The first word alone, as the
// reading before took it, asked "2015 AB1" as number 2015 and sent "Ceres", "00433", "K15A01B"
// and "1P" as they stood.
TEST(Designation, ATypedTextIsReadAsTheServiceReadsAnObject)
{
    struct Case {
        const char* typed;
        const char* designation; // what the queries send ("" refused)
        DesignationForm form;
        const char* named;       // what the result windows name
        const char* typedName;   // the words typed after the designation
    } cases[] = {
        {"1 Ceres", "1", DesignationForm::Number, "1 Ceres", "Ceres"},
        {"  433   Eros", "433", DesignationForm::Number, "433 Eros", "Eros"},
        {"(433) Eros", "433", DesignationForm::Number, "433 Eros", "Eros"},
        {"((1))", "1", DesignationForm::Number, "1 Ceres", ""},
        {"433 Ceres", "433", DesignationForm::Number, "433 Eros", "Ceres"},
        {"00433", "433", DesignationForm::Number, "433 Eros", ""},
        {"12345", "12345", DesignationForm::Number, "12345", ""},
        {"Ceres", "1", DesignationForm::Number, "1 Ceres", ""},
        {"eros", "433", DesignationForm::Number, "433 Eros", ""},
        {"CERES", "1", DesignationForm::Number, "1 Ceres", ""},
        {"Comas Sola", "32P", DesignationForm::PeriodicComet, "32P Comas Sola", ""},
        {"2015 AB1", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"2015 ab1", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"2015  AB1", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"2015\tAB1 ", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"2015AB1", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"K15A01B", "2015 AB1", DesignationForm::Provisional, "2015 AB1", ""},
        {"2015 AB1 Foo", "2015 AB1", DesignationForm::Provisional, "2015 AB1", "Foo"},
        {"2040 P-L", "2040 P-L", DesignationForm::Provisional, "2040 P-L", ""},
        {"1P", "1P", DesignationForm::PeriodicComet, "1P Halley", ""},
        {"1p", "1P", DesignationForm::PeriodicComet, "1P Halley", ""},
        {"0001p", "1P", DesignationForm::PeriodicComet, "1P Halley", ""},
        {"1P/Halley", "1P", DesignationForm::PeriodicComet, "1P Halley", "Halley"},
        {"1P Halley", "1P", DesignationForm::PeriodicComet, "1P Halley", "Halley"},
        {"12P Pons-Brooks ", "12P", DesignationForm::PeriodicComet, "12P Pons-Brooks", "Pons-Brooks"},
        {"6P d'Arrest'", "6P", DesignationForm::PeriodicComet, "6P d'Arrest'", "d'Arrest'"},
        {"C/1995 O1", "C/1995 O1", DesignationForm::CometProvisional, "C/1995 O1", ""},
        {"c/1995 o1 Hale-Bopp", "C/1995 O1", DesignationForm::CometProvisional, "C/1995 O1", "Hale-Bopp"},
        {"CJ95O010", "C/1995 O1", DesignationForm::CometProvisional, "C/1995 O1", ""},
        // Texts that name no object.
        {"Vulcan", "", DesignationForm::None, "", ""},
        {"1&calc Ceres", "", DesignationForm::None, "", ""},
        {"Tempel", "", DesignationForm::None, "", ""},
        {"k15a01b", "", DesignationForm::None, "", ""},
        {"   ", "", DesignationForm::None, "", ""},
        {"0", "", DesignationForm::None, "", ""},
    };
    for (const Case& c : cases) {
        const AskedObject object = ReadAskedObject(c.typed);
        EXPECT_EQ(object.designation, c.designation) << '"' << c.typed << '"';
        EXPECT_EQ(object.form, c.form) << '"' << c.typed << '"';
        EXPECT_EQ(NamedObjectText(object), c.named) << '"' << c.typed << '"';
        EXPECT_EQ(object.typedName, c.typedName) << '"' << c.typed << '"';
        EXPECT_EQ(object.problem.empty(), c.designation[0] != 0) << '"' << c.typed << '"';
        EXPECT_EQ(object.typed, c.typed);
    }
    // The comets' designations are comets' wherever they are typed.
    EXPECT_TRUE(CometForm(ReadAskedObject("1p").form));
    EXPECT_TRUE(CometForm(ReadAskedObject("C/1995 O1").form));
    EXPECT_FALSE(CometForm(ReadAskedObject("2015 AB1").form));
}

// A text that names no object is refused with a message that names what was typed, its control
// characters shown as marks, and why.
TEST(Designation, ATextThatNamesNoObjectIsRefusedNamingWhatWasTyped)
{
    EXPECT_EQ(NoObjectMessage(ReadAskedObject("Vulcan")),
              "\"Vulcan\" names no object the Minor Planet Center reads: it is no designation and no name of the "
              "lists.\r\n\r\nType a number (433), a name of the lists (Eros), a provisional designation (2015 AB1, "
              "packed K15A01B) or a comet's designation (1P, C/1995 O1).\r\nNothing was searched.");
    const std::string marked = NoObjectMessage(ReadAskedObject(std::string("1\x01&calc\x7f", 8)));
    EXPECT_EQ(marked.substr(0, 22), "\"1[0x01]&calc[DEL]\" na");
    // A name that two objects of the lists carry names neither: both are named.
    EXPECT_NE(NoObjectMessage(ReadAskedObject("tempel")).find("(9P Tempel, 10P Tempel)"), std::string::npos);
}

TEST(Designation, OnlyPlainDesignationCharactersPass)
{
    for (const char* good : {"1", "433", "1P", "C/1995", "2001-QB"})
        EXPECT_TRUE(IsPlainDesignation(good)) << good;
    for (const char* bad : {"", "1&calc", "1|x", "1>out", "\"1\"", "1^", "%PATH%", "1;2", "a b"})
        EXPECT_FALSE(IsPlainDesignation(bad)) << bad;
}

// The examples of the Minor Planet Center's description of packed designations, and the forms of
// the 80-column observation format: each packed form gives its unpacked designation, each
// unpacked form itself.
TEST(Designation, PackedAndUnpackedFormsGiveOneDesignation)
{
    struct Case {
        const char* text;
        const char* unpacked;
    } cases[] = {
        {"433", "433"},          {"(433)", "433"},        {"00433", "433"},        {"00001", "1"},
        {"A0345", "100345"},     {"a0017", "360017"},     {"K3289", "203289"},     {"~0000", "620000"},
        {"~000z", "620061"},     {"~AZaz", "3140113"},    {"~zzzz", "15396335"},   {"1995 XA", "1995 XA"},
        {"J95X00A", "1995 XA"},  {"J95X01L", "1995 XL1"}, {"J95F13B", "1995 FB13"}, {"J98SA8Q", "1998 SQ108"},
        {"J98SC7V", "1998 SV127"}, {"J98SG2S", "1998 SS162"}, {"K99AJ3Z", "2099 AZ193"}, {"K08Aa0A", "2008 AA360"},
        {"K07Tf8A", "2007 TA418"}, {"2015 AB1", "2015 AB1"}, {"2015AB1", "2015 AB1"}, {"K15A01B", "2015 AB1"},
        {"2040 P-L", "2040 P-L"}, {"PLS2040", "2040 P-L"}, {"T1S3138", "3138 T-1"}, {"T2S1010", "1010 T-2"},
        {"T3S4101", "4101 T-3"}, {"1P", "1P"},             {"1P/Halley", "1P"},     {"0001P", "1P"},
        {"0073P", "73P"},        {"C/1995 O1", "C/1995 O1"}, {"CJ95O010", "C/1995 O1"}, {"DJ93F02b", "D/1993 F2-B"},
        {"CK20F030", "C/2020 F3"}, {" 433 ", "433"},
        // Blanks of any kind read alike, and the letters of the unpacked forms in any case.
        {"1\t", "1"},           {"\t1 ", "1"},           {"2015 ab1", "2015 AB1"}, {"2015 \t AB1", "2015 AB1"},
        {"1p", "1P"},            {"0001p", "1P"},         {"1p/halley", "1P"},     {"c/1995 o1", "C/1995 O1"},
        {"2040 p-l", "2040 P-L"},
        // None of these is a designation.
        {"Ceres", ""},           {"0", ""},               {"", ""},                {"k15a01b", ""},
        {"K15A01", ""},          {"~00!0", ""},           {"C/1995", ""},          {"X0ab1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnpackedDesignation(c.text), c.unpacked) << '"' << c.text << '"';
}

TEST(Designation, TheObjectAskedForIsNamedByEveryFormOfItsDesignationOrByItsListedName)
{
    EXPECT_EQ(AskedObjectDesignation("433"), "433");
    EXPECT_EQ(AskedObjectDesignation("Ceres"), "1");
    EXPECT_EQ(AskedObjectDesignation("eros"), "433");
    EXPECT_EQ(AskedObjectDesignation("Halley"), "1P");
    EXPECT_EQ(AskedObjectDesignation("Vulcan"), "");
    const ReadDesignation ceres = ReadDesignationText("1");
    const ReadDesignation ab1 = ReadDesignationText("K15A01B");
    struct Case {
        std::vector<std::string> permanent, provisional;
        const ReadDesignation& asked;
        bool names;
    } cases[] = {
        {{"1"}, {}, ceres, true},
        {{"00001"}, {}, ceres, true},
        {{" 1 "}, {}, ceres, true},
        {{"1\t"}, {}, ceres, true},
        {{"10"}, {}, ceres, false},
        {{}, {"K15A01B"}, ceres, false},
        {{"1"}, {"1943 XB"}, ceres, true},
        // The object of a record with a permanent designation is that one: 433 is no record of 1,
        // and a <provID> of "1" is no provisional designation at all.
        {{"433"}, {"1"}, ceres, false},
        {{}, {"1"}, ceres, false},
        {{}, {"2015 AB1"}, ab1, true},
        {{}, {"K15A01B"}, ab1, true},
        {{"2015 AB1"}, {}, ab1, false},
        {{"500000"}, {"2015 AB1"}, ab1, true},
        {{"1P"}, {}, ReadDesignationText("1P"), true},
        {{"1p"}, {}, ReadDesignationText("1P"), true},
        {{"0001p"}, {}, ReadDesignationText("1P"), true},
        {{"1P/Halley"}, {}, ReadDesignationText("1P"), true},
        {{}, {"1P"}, ReadDesignationText("1P"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordNamesObject(c.permanent, c.provisional, c.asked), c.names)
            << (c.permanent.empty() ? "" : c.permanent[0]) << " / " << (c.provisional.empty() ? "" : c.provisional[0])
            << " asked " << c.asked.unpacked;
    }
    // Nothing names an object that is none.
    EXPECT_FALSE(RecordNamesObject({"vulcan"}, {"vulcan"}, ReadDesignationText("Vulcan")));
}
