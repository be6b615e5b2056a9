// The name that a Save As dialog proposes.
#include "SaveName.h"

#include <cstring>

// Joins a folder, the cleaned object text and a suffix fixed by the kind of result; it never looks
// at the disk, so the folder may be missing or the name already taken.
std::string ProposedSavePath(const std::string& lastPath, const std::string& defaultFolder,
                             const std::string& objectText, SavedResult kind)
{
    const std::size_t slash = lastPath.find_last_of("\\/");
    std::string folder = slash == std::string::npos ? std::string() : lastPath.substr(0, slash + 1);
    if (folder.empty() && !defaultFolder.empty()) {
        const char last = defaultFolder.back();
        folder = defaultFolder + (last == '\\' || last == '/' ? "" : "\\");
    }
    std::string object;
    const std::size_t first = objectText.find_first_not_of(" \t");
    if (first != std::string::npos)
        object = objectText.substr(first, objectText.find_last_not_of(" \t") - first + 1);
    // The cast keeps UTF-8 bytes of 128 and up, negative where char is signed, from passing for
    // control characters. "C/2020 F3" becomes "C-2020 F3".
    for (char& c : object)
        if (static_cast<unsigned char>(c) < 32 || std::strchr("\\/:*?\"<>|", c))
            c = '-';
    const char* suffix = kind == SavedResult::Elements ? "elements.dat"
        : kind == SavedResult::Observations            ? "observations.dat"
                                                       : "ephemeris.dat";
    return folder + (object.empty() ? "" : object + " ") + suffix;
}
