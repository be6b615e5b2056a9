/*
 * Loads a small text file whole into a string stream and parses a measured plate from it.
 * GetInputX fetches the text through ReadInputFile, takes the plate centre from the first line and
 * then one object per line. ReadRADec converts the coordinates of both the centre and the
 * reference stars. SkipLine drops the rest of each parsed line, so that the next read starts at
 * the beginning of a line.
 */
#include "APC_IO.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "APC_Const.h"
#include "APC_Math.h"
#include "DiskFile.h"

namespace apc {

namespace {

void SkipLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// "h m s" two characters, a sign character, "d m s": right ascension and declination, radians.
bool ReadRADec(std::istream& in, double& RA, double& Dec)
{
    int h = 0, m = 0, d = 0, dm = 0;
    double s = 0, ds = 0;
    if (!(in >> h >> m >> s)) return false;
    // get() does not skip blanks as >> would, so the sign is exactly the third character after the
    // seconds and a blank there counts as plus.
    char c[3];
    for (char& ch : c) {
        const int got = in.get();
        if (got == std::char_traits<char>::eof()) return false;
        ch = static_cast<char>(got);
    }
    if (!(in >> d >> dm >> ds)) return false;
    RA = Ddd(h, m, s) * 0.2617993877991494;  // pi/12 per hour
    Dec = Ddd(d, dm, ds) * Rad;
    if (c[2] == '-') Dec = -Dec;  // the separate sign keeps -00 30 00 negative
    return true;
}

}  // namespace

int GetInputX(std::ostream& out, const char* file, double& RA0, double& Dec0, int& N,
              char Name[][StrLen], double RA[], double Dec[], double x[], double y[])
{
    std::istringstream in;
    if (!ReadInputFile(file, in)) return PlateInputUnreadable;
    out << " Input data file: " << file << "\n\n";

    // These 13 characters are dropped whatever they hold; the hours of the centre are read after
    // them.
    for (int k = 0; k < 13; ++k)
        if (in.get() == std::char_traits<char>::eof()) return PlateInputBadCentre;
    if (!ReadRADec(in, RA0, Dec0)) return PlateInputBadCentre;
    SkipLine(in);

    for (int i = 0; i < MaxObj; ++i) {
        if (in.peek() == std::char_traits<char>::eof()) break;
        in.get(Name[i], StrLen, '\n');
        if (in.fail()) break;  // an empty line ends the list
        std::size_t len = std::strlen(Name[i]);
        // The read stops at the line feed, so a CR stays in a short name and must go before the
        // length test.
        if (len > 0 && Name[i][len - 1] == '\r') Name[i][--len] = '\0';
        if (len == 0) break;  // an empty CR LF line
        if (!(in >> x[i] >> y[i])) return PlateInputBadObject;
        if (Name[i][0] == '*') {
            if (!ReadRADec(in, RA[i], Dec[i])) return PlateInputBadObject;
        } else {
            RA[i] = Dec[i] = 0.0;
        }
        SkipLine(in);
        N = i + 1;
    }
    return PlateInputOK;
}

bool ReadInputFile(const char* file, std::istringstream& in)
{
    std::string text;
    std::string reason;
    if (ReadDiskFile(file, kLargestInputFileBytes, text, reason) != DiskRead::Read) return false;
    in.str(text);
    // str() replaces the text but keeps the state flags; a stream already read to its end would
    // otherwise refuse the new text.
    in.clear();
    return true;
}

bool FileExists(const char* name)
{
    std::string reason;
    std::FILE* file = name ? OpenDiskFileForReading(name, reason) : nullptr;
    if (file) std::fclose(file);
    return file != nullptr;
}

void GetFilenames(int, char*[], char*, char*, char*, bool&, bool&) {}

}  // namespace apc
