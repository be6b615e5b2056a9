#pragma once
// The check boxes of "Select Planets": for each planet the box that draws it and the box that
// draws its orbit. The dialog's commands and its reset find the boxes through this one table.
#include <iterator>

#include "Planet.h"
#include "ResourceIds.h"

struct SelectPlanetsBoxes {
    Planet planet;
    int orbitBox;  // the planet drawn (OrreryView::ShowOrbit)
    int pathBox;   // its orbit drawn (OrreryView::ShowOrbitPath)
};

inline constexpr SelectPlanetsBoxes kSelectPlanetsBoxes[] = {
    {Planet::Mercury, IDC_SELECT_MERCURY, IDC_SELECT_MERCURY_PATH},
    {Planet::Venus, IDC_SELECT_VENUS, IDC_SELECT_VENUS_PATH},
    {Planet::Earth, IDC_SELECT_EARTH, IDC_SELECT_EARTH_PATH},
    {Planet::Mars, IDC_SELECT_MARS, IDC_SELECT_MARS_PATH},
    {Planet::Jupiter, IDC_SELECT_JUPITER, IDC_SELECT_JUPITER_PATH},
    {Planet::Saturn, IDC_SELECT_SATURN, IDC_SELECT_SATURN_PATH},
    {Planet::Uranus, IDC_SELECT_URANUS, IDC_SELECT_URANUS_PATH},
    {Planet::Neptune, IDC_SELECT_NEPTUNE, IDC_SELECT_NEPTUNE_PATH},
};
static_assert(InPlanetOrder(kSelectPlanetsBoxes), "every planet has its two boxes, in planet order");
