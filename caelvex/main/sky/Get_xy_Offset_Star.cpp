/*
 * Passes month and hour on unchanged, so both lookups give Get_xy_Offset's results.
 */
#include "Get_xy_Offset_Star.h"

#include "Get_xy_Offset.h"

int Get_x_Offset_Star(int m, double x)
{
    return Get_x_Offset(m, x);
}

int Get_y_Offset_Star(int m, double x)
{
    return Get_y_Offset(m, x);
}
