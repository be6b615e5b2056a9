// The control ids of "Select Planets" (300), written by tools/gen_caelvex_dialogs.py from the
// body catalogue (kPlanetRows of caelvex/ephemeris/Planet.h); do not edit: change the catalogue
// and run the script. The group box, then for each body in the catalogue's order the box that
// draws it (from the group's id + 2 on, two apart), then each body's orbit box likewise, then OK.
#pragma once

#define SELECT_PLANETS_BODY_COUNT 8
#define IDC_SELECT_PLANETS_GROUP 1800
#define IDC_SELECT_MERCURY 1802
#define IDC_SELECT_VENUS 1804
#define IDC_SELECT_EARTH 1806
#define IDC_SELECT_MARS 1808
#define IDC_SELECT_JUPITER 1810
#define IDC_SELECT_SATURN 1812
#define IDC_SELECT_URANUS 1814
#define IDC_SELECT_NEPTUNE 1816
#define IDC_SELECT_MERCURY_PATH 1818
#define IDC_SELECT_VENUS_PATH 1820
#define IDC_SELECT_EARTH_PATH 1822
#define IDC_SELECT_MARS_PATH 1824
#define IDC_SELECT_JUPITER_PATH 1826
#define IDC_SELECT_SATURN_PATH 1828
#define IDC_SELECT_URANUS_PATH 1830
#define IDC_SELECT_NEPTUNE_PATH 1832
#define IDC_SELECT_PLANETS_OK 1834
