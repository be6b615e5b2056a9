// A file a native test writes for the code under test to read by name: in the test's scratch
// folder (testing::TempDir(), which CTest points into the build tree) and removed when the object
// goes, so that no run leaves it behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

struct ScratchFile {
    // Writes `bytes` to the file `name` of the scratch folder.
    ScratchFile(const std::string& name, const std::string& bytes) : path(::testing::TempDir() + name)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~ScratchFile() { std::remove(path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
};
