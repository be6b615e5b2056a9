// The built-in object lists of the selection dialogs.
#include "ObjectLists.h"

#include <string>

// Rows 0 to 49 hold numbers 1 to 50; after them each group opens with three heading rows, so "433
// Eros" is row 53. An object can stand in two groups ("1566 Icarus" under NEO's and PHO's), and
// the numbers don't rise throughout ("4034 Vishnu" precedes "2201 Oljato"), so a search can
// neither stop at a larger number nor take a second match for another object. A new row needs
// kAsteroidRows raised with it: too many rows don't compile, and too few leave empty ones at the
// end.
const char AsteroidList[kAsteroidRows][kAsteroidRowWidth] = {
    "1 Ceres", "2 Pallas", "3 Juno", "4 Vesta",
    "5 Astraea", "6 Hebe", "7 Iris", "8 Flora",
    "9 Metis", "10 Hygiea", "11 Parthenope", "12 Victoria",
    "13 Egeria", "14 Irene", "15 Eunomia", "16 Psyche",
    "17 Thetis", "18 Melpomene", "19 Fortunata", "20 Massalia",
    "21 Lutetia", "22 Kalliope", "23 Thalia", "24 Themis",
    "25 Phocaea", "26 Proserpina", "27 Euterpe", "28 Bellona",
    "29 Amphitrite", "30 Urania", "31 Euphrosyne", "32 Pomona",
    "33 Polyhymnia", "34 Circe", "35 Leukothea", "36 Atalante",
    "37 Fides", "38 Leda", "39 Laetitia", "40 Harmonia",
    "41 Daphne", "42 Isis", "43 Ariadne", "44 Nysa",
    "45 Eugenia", "46 Hestia", "47 Aglaja", "48 Doris",
    "49 Pales", "50 Virginia", "====================", "NEO's",
    "====================", "433 Eros", "719 Albert", "887 Alinda",
    "1036 Ganymed", "1221 Amor", "1566 Icarus", "1580 Betulia",
    "1620 Geographos", "1627 Ivar", "1685 Toro", "1862 Apollo",
    "1863 Antinous", "1864 Daedalus", "1865 Cerberus", "1866 Sisyphus",
    "1915 Quetzalcoatl", "1916 Boreas", "1917 Cuyo", "1943 Anteros",
    "1980 Tezcatlipoca", "1981 Midas", "2059 Baboquivari", "2061 Anza",
    "2062 Aten", "2063 Bacchus", "2100 Ra-Shalom", "2101 Adonis",
    "2102 Tantalus", "2135 Aristaeus", "3838 Epona", "4015 Wilson-Harrington",
    "4034 Vishnu", "2201 Oljato", "2202 Pele", "2212 Hephaistos",
    "2329 Orthos", "2340 Hathor", "2368 Beltrovata", "2608 Seneca",
    "3102 Krok", "3103 Eger", "3122 Florence", "3199 Nefertiti",
    "3200 Phaethon", "3271 Ul", "3288 Seleusus", "3352 McAuliffe",
    "3360 Syrinx", "3361 Orpheus", "3362 Khufu", "====================",
    "PHO's", "====================", "1566 Icarus", "1620 Geographos",
    "1862 Apollo", "1981 Midas", "2101 Adonis", "2102 Tantalus",
    "2135 Aristaeus", "2201 Oljato", "2340 Hathor", "3122 Florence",
    "3200 Phaethon", "3361 Orpheus", "3362 Khufu", "3671 Dionysus",
    "3757 Anagolay", "4015 Wilson-Harrington", "4034 Vishnu", "4179 Toutatis",
    "4183 Cumo", "4450 Pan", "4486 Mithra", "4581 Asclepius",
    "4660 Nereus", "4769 Castalia", "5011 Ptah", "6239 Minos",
    "6489 Golevka", "11500 Tomaiyowit", "12923 Zephyr", "14827 Hypnos",
    "25143 Itokawa", "37655 Illapa", "65803 Didymos", "66391 Moshup",
    "99942 Apophis", "101955 Bennu", "136795 Tatsunokingo", "====================",
    "TNO's", "====================", "15760 Albion", "15810 Arawn",
    "19521 Chaos", "20000 Varuna", "28978 Ixion", "38083 Rhadamanthus",
    "38628 Huya", "42355 Typhon", "50000 Quaoar", "53311 Deucalion",
    "55565 Aya", "55637 Uni", "58534 Logos", "65489 Ceto",
    "66652 Borasisi", "78799 Xewioso", "79360 Sila-Nunarm", "88611 Teharonhiawako",
    "90377 Sedna", "90482 Orcus", "90568 Goibniu", "134340 Pluto",
    "136108 Haumea", "136199 Eris", "136472 Makemake", "145451 Rumina",
    "145452 Ritona", "148780 Altjira", "174567 Varda",
};

// Numbers rise but have gaps (1P, 4P, 6P), so a row can't be worked out from a comet's number. A
// name alone may fit two comets: "Tempel" is both 9P and 10P, "Neujmin" both 28P and 42P. Names
// can hold blanks ("32P Comas Sola"), so only the first blank ends the number. A row has room for
// 34 characters and its closing zero.
const char CometList[kCometRows][kCometRowWidth] = {
    "1P Halley", "4P Faye", "6P d'Arrest'", "7P Pons-Winnecke",
    "8P Tuttle", "9P Tempel", "10P Tempel", "11P Tempel-Swift-LINEAR",
    "12P Pons-Brooks ", "13P Olbers", "14P Wolf", "15P Finlay",
    "16P Brooks", "17P Holmes", "19P Borrelly", "21P Giacobini-Zinner",
    "22P Kopff", "23P Brorsen-Metcalf", "24P Schaumasse", "26P Grigg-Skjellerup",
    "27P Crommelin", "28P Neujmin", "29P Schwassmann-Wachmann", "30P Reinmuth",
    "31P Schwassmann-Wachmann", "32P Comas Sola", "33P Daniel", "35P Herschel-Rigollet",
    "36P Whipple", "37P Forbes", "38P Stephan-Oterma", "39P Oterma",
    "40P Vaisala", "41P Tuttle-Giacobini-Kresak", "42P Neujmin", "43P Wolf-Harrington",
    "44P Reinmuth", "45P Honda-Mrkos-Pajdusakova", "46P Wirtanen", "47P Ashbrook-Jackson",
    "48P Johnson", "49P Arend-Rigaux", "50P Arend",
};

// `text` must be a zero-terminated string and not null.
bool IsHeadingRow(const char* text)
{
    // The copy makes the comparisons below compare characters, not addresses.
    const std::string row = text;
    // An empty row also has no character other than "=", hence the separate test for it. A
    // separator may have any length, while the headings must match exactly, case included: "neo's"
    // is no heading.
    return (!row.empty() && row.find_first_not_of('=') == std::string::npos) || row == "NEO's" || row == "PHO's" ||
        row == "TNO's";
}
