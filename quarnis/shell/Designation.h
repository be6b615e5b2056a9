// The object a query asks for, read from the text typed or picked in a selection list as the
// Minor Planet Center reads an object, and the designations that answers' records give.
// Source: the Minor Planet Center's pages "New- And Old-Style Minor Planet Designations" and
// "Cometary Designation System", its description of packed designations and its 80-column
// observation format. The designations that Quarnis and the stand-in service read alike are listed
// in tests/quarnis/data/designations.txt.
#pragma once
#include <string>
#include <vector>

// True when the designation is not empty and holds only letters, digits, "/" and "-": the
// characters of minor-planet and comet designations, and none that a command processor or a
// file name would read as anything but text.
bool IsPlainDesignation(const std::string& designation);

// The forms of a designation: a minor planet's number, a periodic or interstellar comet's number
// ("1P", "1I", a fragment "73P-B"), a minor planet's provisional or survey designation
// ("2015 AB1", "2040 P-L"), a comet's provisional designation ("C/1995 O1").
enum class DesignationForm { None, Number, PeriodicComet, Provisional, CometProvisional };

// A number or a periodic comet's number: the designation an object keeps for good.
bool PermanentForm(DesignationForm form);
bool CometForm(DesignationForm form);

// A designation in the unpacked form the Minor Planet Center writes, with its form.
struct ReadDesignation {
    std::string unpacked;
    DesignationForm form = DesignationForm::None;
};

// The designation of a text in its packed or unpacked form: a number ("433", "(433)", packed
// "00433"; "A0345" is 100345, "~0000" 620000), a minor planet's provisional designation ("2015 AB1",
// "2015AB1", packed "K15A01B"; "J95X00A" is "1995 XA"), a survey designation ("2040 P-L", packed
// "PLS2040"; "T1S3138" is "3138 T-1"), a periodic comet's number ("1P", "1P/Halley", packed "0001P";
// D and I alike: "1I/2017 U1", "2I/Borisov"; a fragment "73P-B") and a comet's provisional
// designation ("C/1995 O1", packed "CJ95O010";
// "PJ30J01b" is "P/1930 J1-B"). Blanks of any kind (tab, CR, LF) around it are dropped and a run of
// them inside it is one blank; the letters of the unpacked forms are read in any case ("2015 ab1",
// "1p", "0001p", "c/1995 o1"), those of the packed minor-planet forms as written (their case is
// part of the value). Form None and "" when the text is none of these (a name, a number 0, a value
// out of form).
ReadDesignation ReadDesignationText(const std::string& text);
std::string UnpackedDesignation(const std::string& text);

// The object a typed or picked text asks for.
struct AskedObject {
    std::string typed;       // the text as typed or picked
    std::string designation; // unpacked ("433", "2015 AB1", "1P", "C/1995 O1"); "" when the text names none
    DesignationForm form = DesignationForm::None;
    std::string listedName;  // the built-in lists' name of that object ("Eros"); "" when not listed
    std::string typedName;   // the words typed after the designation ("Ceres" of "433 Ceres")
    std::string problem;     // why the text names no object ("" when it names one)
};

// Reads a typed or picked text as the service reads an object: the whole text a designation
// (ReadDesignationText: "2015  ab1", "K15A01B", "1p", "C/1995 O1"); or the name of an object of the
// built-in lists, any case ("eros"); or a designation followed by a name ("433 Eros", "(433) Eros",
// "2015 AB1 Foo", "C/1995 O1 Hale-Bopp"; what follows a comet's number after "/" counts as such a
// name: "Halley" of "1P/Halley", "2017 U1" of "1I/2017 U1"). A name that two objects of the lists carry ("Tempel") and
// any other text name no object, with `problem` saying why.
AskedObject ReadAskedObject(const std::string& typed);

// The unpacked designation of the object a text asks for (ReadAskedObject); "" when it names none.
std::string AskedObjectDesignation(const std::string& text);

// The object as the result windows name it: its designation and the lists' name when they have
// one ("433 Eros", "2015 AB1", "1P Halley").
std::string NamedObjectText(const AskedObject& object);

// The message that refuses a text naming no object: what was typed, control characters shown as
// marks (VisibleText), why, and the forms that are read.
std::string NoObjectMessage(const AskedObject& object);

// True when one of an observation record's designations names the object asked for (its unpacked
// designation `asked`, with its form): a record names its object by its permanent designation
// (<permID>, read as a number or a periodic comet's number only) when the object asked for has
// one; a provisional designation asked for is named by the record's provisional designation
// (<provID>, read as a provisional designation only). So a <provID> of "1" names no object, and a
// record of 433 whose <provID> is anything is no record of 1.
bool RecordNamesObject(const std::vector<std::string>& permanentIds, const std::vector<std::string>& provisionalIds,
                       const ReadDesignation& asked);
