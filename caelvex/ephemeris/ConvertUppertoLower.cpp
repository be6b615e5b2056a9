/*
 * Shifts a capital by its offset from 'A': 'C' is 2 on, giving 'c'.
 */
#include "ConvertUppertoLower.h"

char ConvertUppertoLower(char character)
{
    if (character >= 'A' && character <= 'Z') {
        return static_cast<char>(character - 'A' + 'a');
    }
    return character;
}
