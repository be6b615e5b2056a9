#pragma once
// The simulated instant's fields for writing: for the simulation clock's own sources and the tests
// that set up a state no verb reaches (a time of day, a date that was never applied). Nothing
// else includes this header; the build finds it only for them.
#include "SimulatedInstant.h"

SimulatedInstant& InstantFields();
