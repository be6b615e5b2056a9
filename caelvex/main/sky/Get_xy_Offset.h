#pragma once
// Small pixel corrections of the fixed charts, looked up by month (1 to 12) and right ascension in
// hours. A month outside 1 to 12, or an hour that the month's rows do not cover, gives 0.
int Get_x_Offset(int m, double x);
int Get_y_Offset(int m, double x);

// One row of the offset table: month m, hours lo <= x < hi, and the offsets.
struct ChartOffsetRow {
    int month;
    double lo, hi;
    int dx, dy;
};
// The offset row for (m, x), or nullptr when none holds x.
const ChartOffsetRow* FindChartOffsetRow(int m, double x);
