// The texts of the query scripts, as the files of quarnis/scripts/py hold them, built into the
// program when it is built (py/embed.cmake): the pieces every script starts with, each script's
// own part, with the marks FilledScript fills (QueryScripts.h).
#pragma once

extern const char kScriptText_imports[];      // the deadline's watchdog and the imports
extern const char kScriptText_fetch[];        // reading an answer with its limits
extern const char kScriptText_orbit[];        // the orbit searches
extern const char kScriptText_observations[]; // the observations
extern const char kScriptText_ephemeris[];    // the ephemeris
extern const char kScriptText_places[];       // the ephemeris places written from their angles
