#include "TablesWindowState.h"

namespace {
TablesWindowsState state;
}

const TablesWindowsState& TablesWindows()
{
    return state;
}

void MarkTablesOpenedFromMenu()
{
    state.TabSelectedFlag = 1;
}

void SetOpenTableSet(TableSet set)
{
    state.SunTabFlag = set == TableSet::Sun ? 1 : 0;
    state.MoonTabFlag = set == TableSet::Moon ? 1 : 0;
    state.PlanetTabFlag = set == TableSet::Planet ? 1 : 0;
}

bool RequestTablesItemsBack()
{
    if (state.TabSelectedFlag != 1)
        return false;
    state.EndDialogFlag = 1;
    return true;
}

bool TakeTablesItemsRequest()
{
    if (state.EndDialogFlag != 1)
        return false;
    state.EndDialogFlag = 0;
    state.TabSelectedFlag = 0;
    return true;
}
