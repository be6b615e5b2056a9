#pragma once
// The offsets of stars on the fixed charts: the same table as the planets' offsets.
int Get_x_Offset_Star(int m, double x);
int Get_y_Offset_Star(int m, double x);
