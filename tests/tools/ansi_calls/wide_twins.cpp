// A fixture of the narrow-call check: the calls of with_narrow.cpp through their wide twins, a path
// made from UTF-8 by std::filesystem::u8path, and GetProcAddress of wide functions' names.
#include <windows.h>

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Results are folded into one sum: pointer results count 0 or 1 through their comparison with
// nullptr, integer results are added as returned.
int WideCalls(const wchar_t* name, const std::string& utf8)
{
    int sum = 0;
    if (FILE* file = _wfopen(name, L"rb"))
        std::fclose(file);
    sum += _wfreopen(name, L"rb", stdin) != nullptr;
    if (FILE* pipe = _wpopen(name, L"r"))
        _pclose(pipe);
    sum += _wgetenv(name) != nullptr;
    sum += _wsystem(name) + _wremove(name) + _wrename(name, name);
    sum += _wopen(name, _O_RDONLY);
    struct _stat status;
    sum += _wstat(name, &status);
    sum += _wchdir(name) + _wmkdir(name) + _waccess(name, 0) + _wputenv(name);
    // Each list names the program twice, as the file to run and as its argv[0], and must end with
    // nullptr. A successful _wexecl replaces the process and does not return.
    sum += static_cast<int>(_wspawnl(_P_WAIT, name, name, nullptr) + _wexecl(name, name, nullptr));
    const std::filesystem::path path = std::filesystem::u8path(utf8);
    std::ifstream in(path);
    // The braces matter: with parentheses around name this line would declare a function called
    // out instead of opening a stream.
    std::ofstream out(std::filesystem::path{name});
    in.open(path);
    sum += std::filesystem::exists(path) + static_cast<int>(path.u8string().size());
    HMODULE user = GetModuleHandleW(L"user32.dll");
    HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
    sum += GetProcAddress(user, "MessageBoxW") != nullptr;
    sum += GetProcAddress(runtime, "_wgetenv") != nullptr;
    return sum;
}
