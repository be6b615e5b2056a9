/*
 * Copies three flags of the sky's record one way, into a dialog's check boxes.
 */
#include "EclipticViewBoxes.h"

#include "DialogFields.h"
#include "ResourceIds.h"
#include "SkyViewState.h"

void CheckEclipticViewBoxes(HWND view)
{
    if (!view)
        return;
    // Only exactly 1 counts as set: a flag of 2 passes false.
    SetCheck(view, IDC_ECLIPTIC_SUN, Sky().Ecliptic_View_Sun_Flag == 1);
    SetCheck(view, IDC_ECLIPTIC_MOON, Sky().Ecliptic_View_Moon_Flag == 1);
    SetCheck(view, IDC_ECLIPTIC_PLANETS, Sky().Ecliptic_View_Planets_Flag == 1);
}
