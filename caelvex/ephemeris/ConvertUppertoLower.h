#pragma once

// The lower-case letter for A to Z; every other character unchanged (no locale involved).
char ConvertUppertoLower(char character);
