#pragma once
// Reading the two lowercase hexadecimal digits of one byte, as the programs' own Python scripts
// write them (the observations table's \xHH escapes, the ephemeris report's first row). Only
// 0-9 and a-f: what those writers never produce (capitals, signs, blanks) does not read.
// Returns false, `byte` unchanged, when either character is another.

bool ByteOfHexDigits(char high, char low, char& byte);
