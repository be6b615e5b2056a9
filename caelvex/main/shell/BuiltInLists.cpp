/*
 * Holds the fixed texts for the dialogs' combo boxes as read-only pointer arrays sized by the
 * header's constants, so an initialiser that is too long fails to compile, while one that is too
 * short leaves null pointers at its end.
 */
#include "BuiltInLists.h"

// Calendar order: index 0 is January, so a month's number is its index plus one.
const char* const kMonthNames[kMonthCount] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

// An entry carries no value besides its text and position, so inserting one shifts the index of
// those after it.
const char* const kIncrementNames[kIncrementCount] = {"One Day", "One Month", "Three Months", "Six Months",
                                                      "One Year"};


// The first and the last entry clear the star selection.
const char* const kStarListNames[kStarCount] = {
    "Cancel",
    "Almach (Andromeda)",
    "Sadalsuud (Aquarius)",
    "Hamal (Aries)",
    "Capella (Auriga)",
    "Altair (Aquila)",
    "Arcturus (Bootes)",
    "Acubens (Cancer)",
    "Sirius (Canis Major)",
    "Procyon (Canis Minor)",
    "Deneb Algedi (Capricornus)",
    "Schedar (Cassiopeia)",
    "Alderamin (Cepheus)",
    "Deneb (Cygnus)",
    "Thuban (Draco)",
    "Castor (Gemini)",
    "Pollux (Gemini)",
    "Kornephoros (Hercules)",
    "Denebola (Leo)",
    "Regulus (Leo)",
    "Zubeneschamali (Libra)",
    "Vega (Lyra)",
    "Rasalhague (Ophiuchus)",
    "Betelgeuse (Orion)",
    "Rigel (Orion)",
    "Algenib (Pegasus)",
    "Markab (Pegasus)",
    "Mirfak (Perseus)",
    "Algol (Perseus)",
    "Al Rischa (Pisces)",
    "Kaus Australis (Sagittarius)",
    "Antares (Scorpius)",
    "Aldebaran (Taurus)",
    "Mizar (Ursa Major)",
    "Alioth (Ursa Major)",
    "Dubhe (Ursa Major)",
    "Merak (Ursa Major)",
    "Spica (Virgo)",
    "Cancel",
};
