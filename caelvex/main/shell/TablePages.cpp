/*
 * Keeps one record for the table pages, handed out by const reference and changed through setters.
 */
#include "TablePages.h"

namespace {
TablePagesState pages;
}

const TablePagesState& TablePages()
{
    return pages;
}

void SetDataPageInUse(DataPage page)
{
    // Rewriting all three flags clears the previous page's.
    pages.sunDataInUse = page == DataPage::Sun ? 1 : 0;
    pages.moonDataInUse = page == DataPage::Moon ? 1 : 0;
    pages.planetDataInUse = page == DataPage::Planet ? 1 : 0;
}

void SetTableMonthIndex(int index)
{
    pages.tableMonthIndex = index;
}

void SetDataPageMonthIndex(int index)
{
    pages.dataPageMonthIndex = index;
}
