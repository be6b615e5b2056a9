// File tools of the library and the reader of the plate-reduction input file (FotoIn.dat).
// Source: the plate-reduction input of Montenbruck and Pfleger, Astronomy on the Personal Computer,
// 4th ed. (Springer, 2000), ch. 12 (Astrometry).
// Failure: the PlateInputStatus returned.
#pragma once

#include <iosfwd>

namespace apc {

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

// True when a file of that name can be opened for reading; false for a null name.
bool FileExists(const char* name);

// Does nothing; all arguments are left unchanged.
void GetFilenames(int argc, char* argv[], char* InputFile, char* OutputFile, char* ThirdFile,
                  bool& InputFound, bool& OutputFound);

}  // namespace apc
