// Where the query scripts find the Minor Planet Center and with which credential: a setting
// read from "quarnis.ini" beside the program and from environment variables (which win), with
// the public service as default. The scripts receive it through their environment only.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct ServiceSettings {
    std::string orbitService;       // base address of /web_service/search_orbits
    std::string observationService; // base address of /api/get-obs
    std::string ephemerisService;   // full address of the ephemeris service
    std::string user;
    std::string password;
};

// Environment variable of each setting, also the name under which the script reads it.
extern const char kOrbitServiceVariable[];
extern const char kObservationServiceVariable[];
extern const char kEphemerisServiceVariable[];
extern const char kUserVariable[];
extern const char kPasswordVariable[];

ServiceSettings DefaultServiceSettings();

// Applies the keys of the "[service]" section of an ini text: orbit_service,
// observation_service, ephemeris_service, user, password. Other sections, comments (";" or
// "#") and unknown keys are ignored; blanks around keys and values are dropped.
void ApplyIniText(const std::string& iniText, ServiceSettings& settings);

// Applies the environment variables that are set and not empty; `lookup` is getenv or a stand-in.
void ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings);

// The variables that a script needs, name and value.
std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings);
