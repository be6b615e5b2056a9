// The tables the query scripts leave for Quarnis (the ephemeris's MPC_data.csv, the observations'
// MPC_obs_data.txt): comma-separated values whose first line names the columns, read record by
// record and each column found by its name. Values as RFC 4180 writes them (Python's csv module,
// astropy's csv writer): a value in double quotes may hold commas, doubled quotes ("" for ") and
// line ends; any other value runs to the next comma or line end as it stands.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The next record of `text` from `next` on: its values in `values`, where it stands in `begin` and
// `end` (its line end after it); `next` moves past its line end. Records end at LF, CR LF or a
// bare CR outside quotes; a line of blanks and tabs only is no record and is passed over. False
// at the end of the text.
bool NextTableRecord(const std::string& text, std::size_t& next, std::vector<std::string>& values, std::size_t& begin,
                     std::size_t& end);

// Where the column named `name` stands among the names of a table's first record (each read
// without the blanks, tabs and quotes at its ends); `names.size()` when the table does not name it.
std::size_t NamedColumn(const std::vector<std::string>& names, const std::string& name);
