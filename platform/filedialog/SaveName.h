// The name that a Save As dialog proposes: one of the result's own kind, for the object shown,
// in the folder last saved to.
#pragma once
#include <string>

enum class SavedResult { Elements, Observations, Ephemeris };

// "<object> elements.dat", "<object> observations.dat" or "<object> ephemeris.dat" in the folder of
// `lastPath` (the path chosen in the last Save As), or in `defaultFolder` (the user's Documents
// folder) when there is no last path; with neither, the bare name. The object text is trimmed,
// and characters a file name cannot hold become "-".
std::string ProposedSavePath(const std::string& lastPath, const std::string& defaultFolder,
                             const std::string& objectText, SavedResult kind);
