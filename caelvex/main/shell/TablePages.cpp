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
    pages.sundataflag = page == DataPage::Sun ? 1 : 0;
    pages.moondataflag = page == DataPage::Moon ? 1 : 0;
    pages.planetdataflag = page == DataPage::Planet ? 1 : 0;
}

void SetTableMonthIndex(int index)
{
    pages.ComboBox9Index = index;
}

void SetDataPageMonthIndex(int index)
{
    pages.ComboBox2DateIndex = index;
}
