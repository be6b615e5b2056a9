/*
 * Joins items with commas, but puts " and " before the last of several.
 */
#include "ListedWords.h"

std::string Listed(const std::vector<std::string>& items)
{
    std::string list;
    for (std::size_t k = 0; k < items.size(); ++k)
        list += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
    return list;
}
