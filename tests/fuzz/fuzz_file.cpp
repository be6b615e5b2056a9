// The private file of the harnesses that read files by name: one per process, rewritten each run,
// in the harnesses' folder of the build tree, and removed when the process ends normally (a crash
// leaves it there, in the build tree, beside libFuzzer's copy of the input).
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz_input.h"

namespace {

struct FuzzFile {
    std::string name = std::string(CAELVEX_FUZZ_FILE_DIR) + "/caelvex-fuzz-" + std::to_string(getpid()) + ".txt";
    ~FuzzFile() { std::remove(name.c_str()); }
};

} // namespace

std::string WriteFuzzFile(const std::string& bytes)
{
    static const FuzzFile file;
    std::ofstream f(file.name, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.name;
}
