// Lookup of the built-in star chart (the rows themselves are generated into SkyChartTable.cpp).
#include "GetSkyViewData.h"

namespace {

const SkyViewSegment kBlankRow = {{0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0}, {1, 0, 0, 0}, 0.0, 3, "", "skip"};

const SkyViewSegment& RowOf(int group, int segment)
{
    // Segments count from 1 to SKY_VIEW_SEGMENTS inclusive, which is why the index table has one
    // column more. A pair out of range reads as the blank row.
    if (group < 0 || group >= SKY_VIEW_GROUPS || segment < 1 || segment > SKY_VIEW_SEGMENTS)
        return kBlankRow;
    const short index = kSkyViewRowIndex[group][segment];
    // A negative index marks a pair that has no row.
    return index < 0 ? kBlankRow : kSkyViewRows[index];
}

}  // namespace

double SkyChartHours(const SkyChartRA& ra)
{
    return ra.hours + ra.minutes / 60.0 + ra.seconds / 3600.0;
}

double SkyChartDegrees(const SkyChartDec& dec)
{
    // The sign goes on each part, so sign -1 with 0 degrees 30 minutes gives -0.5; the whole
    // degrees alone could not carry it. A sign of 0 counts as north.
    const double sigma = dec.sign < 0 ? -1.0 : 1.0;
    return sigma * dec.degrees + sigma * dec.arcminutes / 60.0 + sigma * dec.arcseconds / 3600.0;
}

void GetSkyViewData(int group, int segment, double* ra1, double* dec1, double* ra2, double* dec2,
                    double* magnitude, int* colour, char** starName, char** label)
{
    const SkyViewSegment& row = RowOf(group, segment);
    *ra1 = SkyChartHours(row.ra1);
    *dec1 = SkyChartDegrees(row.dec1);
    *ra2 = SkyChartHours(row.ra2);
    *dec2 = SkyChartDegrees(row.dec2);
    *magnitude = row.magnitude;
    *colour = row.colour;
    // The texts are static and never written through these pointers.
    *starName = const_cast<char*>(row.starName);
    *label = const_cast<char*>(row.label);
}
