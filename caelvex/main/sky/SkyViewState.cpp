/*
 * Holds the one SkyViewState behind Sky(); of its setters only SetSkyViewTime marks the scene, so
 * callers redraw after the others.
 */
#include "SkyViewState.h"

#include "Scene.h"

namespace {
SkyViewState state;
}

const SkyViewState& Sky()
{
    return state;
}

void SetSkyViewTime(int hour, int minute)
{
    // The raw pair is compared, so going from 18 h 60 m to 19 h 0 m still marks a change.
    if (state.HOUR == hour && state.MINUTE == minute)
        return;
    state.HOUR = hour;
    state.MINUTE = minute;
    MarkSceneChanged(SceneChange::SkyViewTime);
}

void SetChosenStar(const std::string& name, double raHours, double decDegrees)
{
    state.StarName = name;
    state.RAStar = raHours;
    state.DecStar = decDegrees;
}

void SetEclipticViewOption(int SkyViewState::*option, int value)
{
    state.*option = value;
}

void ResetSkyViewState()
{
    state = SkyViewState();
}
