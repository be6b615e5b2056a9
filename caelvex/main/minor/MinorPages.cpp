#include "MinorPages.h"

namespace {
MinorPagesState pages;
}

const MinorPagesState& MinorPages()
{
    return pages;
}

void SetMinorEphemerisMonthIndex(int index)
{
    pages.ComboBox9XXIndex = index;
}

void RequestSaveAs()
{
    pages.SaveAsFlag = 1;
}

bool TakeSaveAsRequest()
{
    if (pages.SaveAsFlag != 1)
        return false;
    pages.SaveAsFlag = 0;
    return true;
}
