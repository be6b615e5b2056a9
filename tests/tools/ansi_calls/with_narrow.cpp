// A fixture of the narrow-call check: each call of the C and C++ runtime that takes or gives a path,
// the environment or a command line in narrow characters, a std::filesystem::path of a narrow
// string, and GetProcAddress of an ANSI function's name and of a narrow C runtime function's name.
#include <windows.h>

#include <direct.h>
#include <dirent.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int NarrowCalls(const char* name, const std::string& text)
{
    int sum = 0;
    if (FILE* file = std::fopen(name, "rb"))
        std::fclose(file);
    sum += std::freopen(name, "rb", stdin) != nullptr;
    if (FILE* pipe = _popen(name, "r"))
        _pclose(pipe);
    sum += std::getenv(name) != nullptr;
    sum += std::system(name) + std::remove(name) + std::rename(name, name);
    sum += _open(name, _O_RDONLY);
    struct _stat status;
    sum += _stat(name, &status);
    if (DIR* folder = opendir(name))
        closedir(folder);
    sum += _chdir(name) + _mkdir(name) + _access(name, 0) + _putenv(name);
    char temporary[L_tmpnam];
    sum += std::tmpnam(temporary) != nullptr;
    sum += static_cast<int>(_spawnl(_P_WAIT, name, name, nullptr) + _execl(name, name, nullptr));
    wchar_t wide[8];
    sum += static_cast<int>(std::mbstowcs(wide, name, 8));
    std::ifstream in(name);
    std::ofstream out(text);
    std::fstream both(name);
    in.open(text);
    sum += std::filesystem::exists(std::filesystem::path(text));
    HMODULE user = GetModuleHandleW(L"user32.dll");
    HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
    sum += GetProcAddress(user, "MessageBoxA") != nullptr;
    sum += GetProcAddress(runtime, "getenv") != nullptr;
    return sum;
}
