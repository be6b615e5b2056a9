#pragma once

// The lower-case letter for A to Z; every other character unchanged (no locale involved).
// Source: the ASCII letters. Failure: none.
char ConvertUppertoLower(char character);
