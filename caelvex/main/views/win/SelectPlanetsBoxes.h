#pragma once
// The check boxes of "Select Planets": for each body of the catalogue the box that draws it and the
// box that draws its orbit. Their control ids come from the body's place in the catalogue: the
// drawn boxes from IDC_SELECT_PLANETS_GROUP + 2 on, two apart, then the orbit boxes likewise. The
// dialog script writes the resource's ids by the same rule from the same catalogue
// (SelectPlanetsIds.h); the build stops here when they were written for another catalogue.
// The dialog's commands and its reset find the boxes through this one table.
#include <array>

#include "Planet.h"
#include "ResourceIds.h"

struct SelectPlanetsBoxes {
    Planet planet;
    int orbitBox;  // the planet drawn (OrreryView::ShowOrbit)
    int pathBox;   // its orbit drawn (OrreryView::ShowOrbitPath)
};

constexpr int kFirstSelectPlanetsBox = IDC_SELECT_PLANETS_GROUP + 2;

constexpr SelectPlanetsBoxes SelectPlanetsBoxesOf(Planet planet)
{
    return {planet, kFirstSelectPlanetsBox + 2 * PlanetIndex(planet),
            kFirstSelectPlanetsBox + 2 * (kPlanetCount + PlanetIndex(planet))};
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

static_assert(SELECT_PLANETS_BODY_COUNT == kPlanetCount,
              "Select Planets' ids were written for another body catalogue: run tools/gen_caelvex_dialogs.py");
static_assert(SelectPlanetsBoxesOf(Planet::Mercury).orbitBox == IDC_SELECT_MERCURY &&
                  SelectPlanetsBoxesOf(Planet::Mercury).pathBox == IDC_SELECT_MERCURY_PATH &&
                  IDC_SELECT_PLANETS_OK == kFirstSelectPlanetsBox + 4 * kPlanetCount,
              "the resource's box ids follow the catalogue as this table does: the group's id + 2 + 2 k, then the orbit boxes");
static_assert(NoBoxIsAnotherControl(), "no box of Select Planets has the id of another control of the dialog");

} // namespace select_planets_checks
