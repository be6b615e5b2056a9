/*
 * Keeps the date tools' choices in one object private to this file, read through a const reference
 * and changed only by the setters, which store the index as given.
 */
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
    tools.selectDateMonthChoice = index;
}

void SetSelectDateMonthIndex(int index)
{
    tools.selectDateMonthIndex = index;
}

void SetSelectDateMonth(int index)
{
    tools.selectDateMonthChoice = index;
    tools.selectDateMonthIndex = index;
}

void SetDateStepIndex(int index)
{
    tools.dateStepIndex = index;
}
