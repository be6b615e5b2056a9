// The designations of the table that Quarnis and the stand-in service both read
// (data/designations.txt, whose comment names the Minor Planet Center's pages "New- And Old-Style
// Minor Planet Designations" and "Cometary Designation System" that its rows follow): Quarnis reads
// each as written and packed as the one designation the table gives, permanent or provisional as
// the element of an observation record that names it, and a record so named is the object's.
#include "Designation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

struct DesignationRow {
    std::string written, unpacked, packed, record;
};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = line.find(" | ", from);
        fields.push_back(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            return fields;
        from = bar + 3;
    }
}

std::vector<DesignationRow> DesignationTable()
{
    std::ifstream file(std::string(CAELVEX_TEST_DATA) + "/designations.txt");
    std::vector<DesignationRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() == 4)
            rows.push_back({fields[0], fields[1], fields[2], fields[3]});
        else
            ADD_FAILURE() << "not a row of four fields: " << line;
    }
    return rows;
}

} // namespace

TEST(Designation, TheDesignationsTableIsReadAsTheServiceWritesIt)
{
    const std::vector<DesignationRow> rows = DesignationTable();
    ASSERT_GE(rows.size(), 20u);
    for (const DesignationRow& row : rows) {
        SCOPED_TRACE(row.written);
        const ReadDesignation written = ReadDesignationText(row.written);
        EXPECT_EQ(written.unpacked, row.unpacked);
        EXPECT_EQ(PermanentForm(written.form), row.record == "permID");
        if (row.packed != "-") {
            EXPECT_EQ(UnpackedDesignation(row.packed), row.unpacked) << row.packed;
        }
        // A record that names the object in its element, unpacked or packed, is the object's; in
        // the other element it is not (a provisional designation is never a record's permID).
        for (const std::string& id : {row.unpacked, row.packed}) {
            if (id == "-")
                continue;
            const std::vector<std::string> named = {id}, none;
            const bool permanent = row.record == "permID";
            EXPECT_TRUE(RecordNamesObject(permanent ? named : none, permanent ? none : named, written)) << id;
            EXPECT_FALSE(RecordNamesObject(permanent ? none : named, permanent ? named : none, written)) << id;
        }
        // Typed into a selection list, it asks for that designation.
        const AskedObject asked = ReadAskedObject(row.written);
        EXPECT_EQ(asked.designation, row.unpacked);
        EXPECT_TRUE(asked.problem.empty()) << asked.problem;
    }
}

// What follows a comet's number after "/" is not asked for: it stands as a name typed after it, so
// the result says when it is not the object's name.
TEST(Designation, WhatFollowsACometsNumberAfterASlashIsTypedAfterIt)
{
    const struct {
        const char* typed;
        const char* designation;
        const char* typedName;
    } cases[] = {
        {"1P/Halley", "1P", "Halley"},
        {"1I/2017 U1", "1I", "2017 U1"},
        {"2I/Borisov", "2I", "Borisov"},
        {"73P-B/Schwassmann-Wachmann", "73P-B", "Schwassmann-Wachmann"},
        {"1P", "1P", ""},
        {"C/1995 O1", "C/1995 O1", ""},
        {"C/1995 O1 Hale-Bopp", "C/1995 O1", "Hale-Bopp"},
    };
    for (const auto& c : cases) {
        const AskedObject asked = ReadAskedObject(c.typed);
        EXPECT_EQ(asked.designation, c.designation) << c.typed;
        EXPECT_EQ(asked.typedName, c.typedName) << c.typed;
    }
    // A fragment's letter stands after one "-"; anything else there is no designation.
    for (const char* none : {"73P-", "73P-1", "73P-BC", "73P--B", "73PB"})
        EXPECT_EQ(UnpackedDesignation(none), "") << none;
}
