/* A python.exe that someone placed where Quarnis must never look for Python: it only leaves the
 * file "planted-ran.txt" beside itself, so a test sees that it ran. */
#include <windows.h>
#include <string.h>

int main(void)
{
    char path[MAX_PATH] = {0};
    DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH - 20);
    char* slash = strrchr(path, '\\');
    if (length == 0 || !slash)
        return 2;
    strcpy(slash + 1, "planted-ran.txt");
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return 0;
}
