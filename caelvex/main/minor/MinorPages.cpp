/*
 * Keeps the dialog choices in one record, where repeated Save As requests before a take merge into
 * one.
 */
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
    pages.minorEphemerisMonthIndex = index;
}

void RequestSaveAs()
{
    pages.saveAsWaiting = 1;
}

bool TakeSaveAsRequest()
{
    if (pages.saveAsWaiting != 1)
        return false;
    pages.saveAsWaiting = 0;
    return true;
}
