#pragma once
// The check boxes of "Select Planets": for each body of the catalogue the box that draws it and the
// box that draws its orbit. Their control ids come from the body's place in the catalogue: the
// drawn boxes from IDC_SELECT_MERCURY on, two apart, then the orbit boxes likewise; the resource's
// names for them are checked against that here, and none may be another control of the dialog.
// The dialog's commands and its reset find the boxes through this one table.
#include <array>

#include "Planet.h"
#include "ResourceIds.h"

struct SelectPlanetsBoxes {
    Planet planet;
    int orbitBox;  // the planet drawn (OrreryView::ShowOrbit)
    int pathBox;   // its orbit drawn (OrreryView::ShowOrbitPath)
};

constexpr SelectPlanetsBoxes SelectPlanetsBoxesOf(Planet planet)
{
    return {planet, IDC_SELECT_MERCURY + 2 * PlanetIndex(planet),
            IDC_SELECT_MERCURY + 2 * (kPlanetCount + PlanetIndex(planet))};
}

constexpr std::array<SelectPlanetsBoxes, kPlanetCount> AllSelectPlanetsBoxes()
{
    std::array<SelectPlanetsBoxes, kPlanetCount> boxes{};
    for (std::size_t k = 0; k < kPlanets.size(); ++k)
        boxes[k] = SelectPlanetsBoxesOf(kPlanets[k]);
    return boxes;
}

inline constexpr std::array<SelectPlanetsBoxes, kPlanetCount> kSelectPlanetsBoxes = AllSelectPlanetsBoxes();

namespace select_planets_checks {

// The resource's names of the boxes (the dialog template uses them).
constexpr SelectPlanetsBoxes kNamedBoxes[] = {
    {Planet::Mercury, IDC_SELECT_MERCURY, IDC_SELECT_MERCURY_PATH},
    {Planet::Venus, IDC_SELECT_VENUS, IDC_SELECT_VENUS_PATH},
    {Planet::Earth, IDC_SELECT_EARTH, IDC_SELECT_EARTH_PATH},
    {Planet::Mars, IDC_SELECT_MARS, IDC_SELECT_MARS_PATH},
    {Planet::Jupiter, IDC_SELECT_JUPITER, IDC_SELECT_JUPITER_PATH},
    {Planet::Saturn, IDC_SELECT_SATURN, IDC_SELECT_SATURN_PATH},
    {Planet::Uranus, IDC_SELECT_URANUS, IDC_SELECT_URANUS_PATH},
    {Planet::Neptune, IDC_SELECT_NEPTUNE, IDC_SELECT_NEPTUNE_PATH},
};

constexpr bool NamesAreTheCatalogues()
{
    for (const SelectPlanetsBoxes& named : kNamedBoxes) {
        const SelectPlanetsBoxes boxes = SelectPlanetsBoxesOf(named.planet);
        if (named.orbitBox != boxes.orbitBox || named.pathBox != boxes.pathBox)
            return false;
    }
    return true;
}

// The dialog's other controls.
constexpr int kOtherControls[] = {IDC_SELECT_PLANETS_GROUP, IDC_SELECT_PLANETS_OK};

constexpr bool NoBoxIsAnotherControl()
{
    for (const SelectPlanetsBoxes& boxes : kSelectPlanetsBoxes)
        for (int other : kOtherControls)
            if (boxes.orbitBox == other || boxes.pathBox == other)
                return false;
    return true;
}

static_assert(InPlanetOrder(kNamedBoxes), "every body of the catalogue has its two boxes in the resource, in catalogue order");
static_assert(NamesAreTheCatalogues(), "the resource's box ids are the catalogue's: IDC_SELECT_MERCURY + 2 k, then the orbit boxes");
static_assert(NoBoxIsAnotherControl(), "no box of Select Planets has the id of another control of the dialog");

} // namespace select_planets_checks
