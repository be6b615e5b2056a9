// Whether the rows of a table name each member of a record exactly once: the check beside each of
// Quarnis's tables whose rows name what they fill by a pointer to a member (the settings table,
// the observation script's columns), made by the compiler in a static_assert, since pointers to
// members compare in a constant expression. A row naming another row's member, a row naming none
// and a member without its row are each refused, as is a member of a type no row can name (it
// changes the count of the record's members). Nothing computed at run time; nothing to fail.
#pragma once
#include <cstddef>

// True when the record `Record`, made only of members of type `Field`, has exactly as many members
// as `rows` has rows, and the rows' `memberOfRow` name each of them once (no row names none, no
// two rows the same one).
template <typename Record, typename Field, typename Row, std::size_t Rows>
constexpr bool RowsNameEachMemberOnce(const Row (&rows)[Rows], Field Record::*Row::*memberOfRow)
{
    if (sizeof(Record) % sizeof(Field) != 0 || sizeof(Record) / sizeof(Field) != Rows)
        return false;
    for (std::size_t row = 0; row < Rows; ++row) {
        if (rows[row].*memberOfRow == nullptr)
            return false;
        for (std::size_t other = row + 1; other < Rows; ++other)
            if (rows[row].*memberOfRow == rows[other].*memberOfRow)
                return false;
    }
    return true;
}
