#include "DateTools.h"

namespace {
DateToolsState tools;
}

const DateToolsState& DateTools()
{
    return tools;
}

void SetSelectDateMonthChoice(int index)
{
    tools.ComboBoxDateIndex = index;
}

void SetSelectDateMonthIndex(int index)
{
    tools.ComboBox1Index = index;
}

void SetSelectDateMonth(int index)
{
    tools.ComboBoxDateIndex = index;
    tools.ComboBox1Index = index;
}

void SetDateStepIndex(int index)
{
    tools.ComboBoxIndex = index;
}
