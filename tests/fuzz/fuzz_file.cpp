// The private file of the harnesses that read files by name: one per process, rewritten each run.
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz_input.h"

std::string WriteFuzzFile(const std::string& bytes)
{
    static const std::string name = "/tmp/caelvex-fuzz-" + std::to_string(getpid()) + ".txt";
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return name;
}
