// Writes the observations script as Quarnis fills it to standard output, for the script's own fuzz
// run (fuzz_observation_script.py), which runs it on mutated answers.
#include <cstdio>
#include <string>

#include "QueryScripts.h"

int main()
{
    const std::string script = ObservationScript();
    return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() ? 0 : 1;
}
