// File tools of the library and the reader of the plate-reduction input file (FotoIn.dat). Every
// input file is read through the disk-file reader (DiskFile.h): a device or a pipe is not read, and
// a file longer than kLargestInputFileBytes is refused by its size.
// Source: the plate-reduction input of Montenbruck and Pfleger, Astronomy on the Personal Computer,
// 4th ed. (Springer, 2000), ch. 12 (Astrometry).
// Failure: the PlateInputStatus returned.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <sstream>

namespace apc {

// The largest input file of the library's readers (orbital elements, three observations, a plate
// of at most MaxObj objects): 64 KB, far above the few dozen lines of at most 81 characters
// their formats hold.
constexpr std::size_t kLargestInputFileBytes = std::size_t(64) << 10;

// Puts the whole input file into `in` (at most kLargestInputFileBytes of a disk file); false, and
// `in` left as it was, when it is not read (none, a device name, a device or a pipe, too long).
bool ReadInputFile(const char* file, std::istringstream& in);

// Plate-reduction limits: objects per plate, one name buffer (12 characters and the zero),
// parameters per coordinate.
const int MaxObj = 30;
const int StrLen = 13;
const int NEst = 3;

enum PlateInputStatus {
    PlateInputOK = 0,
    PlateInputUnreadable = 1,    // the file cannot be opened
    PlateInputBadCentre = 2,     // the first line holds no plate centre
    PlateInputBadObject = 3      // an object line holds no coordinates; N counts the objects before it
};

// Reads the plate centre (RA0, Dec0, radians) and up to MaxObj objects: Name (blank-padded to 12
// characters when the line goes on), measured x, y, and for a reference star (name beginning
// with '*') its RA and Dec in radians (0 for the others). N is set to the number of objects read
// (it keeps the caller's value when none was). Writes " Input data file: <file>" and an empty line
// to out. The list ends at the end of the file, an empty line or the 30th object.
int GetInputX(std::ostream& out, const char* file, double& RA0, double& Dec0, int& N,
              char Name[][StrLen], double RA[], double Dec[], double x[], double y[]);

// True when a disk file of that name can be opened for reading; false for a null name, a device
// or a pipe.
bool FileExists(const char* name);

// Does nothing; all arguments are left unchanged.
void GetFilenames(int argc, char* argv[], char* InputFile, char* OutputFile, char* ThirdFile,
                  bool& InputFound, bool& OutputFound);

}  // namespace apc
