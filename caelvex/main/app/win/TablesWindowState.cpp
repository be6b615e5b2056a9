/*
 * Keeps one record for the process: an opening from the menu is marked, closing turns that mark
 * into a request, and the next tick takes the request and clears both.
 */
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
    state.openedFromMenu = 1;
}

void SetOpenTableSet(TableSet set)
{
    // All three flags are rewritten together, so at most one is ever 1.
    state.sunTablesOpen = set == TableSet::Sun ? 1 : 0;
    state.moonTablesOpen = set == TableSet::Moon ? 1 : 0;
    state.planetTablesOpen = set == TableSet::Planet ? 1 : 0;
}

bool RequestTablesItemsBack()
{
    if (state.openedFromMenu != 1)
        return false;
    state.tablesItemsRequested = 1;
    return true;
}

bool TakeTablesItemsRequest()
{
    if (state.tablesItemsRequested != 1)
        return false;
    state.tablesItemsRequested = 0;
    state.openedFromMenu = 0;
    return true;
}
