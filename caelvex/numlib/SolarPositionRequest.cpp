/*
 * Builds a blank SPA request and lays the default observer, weather and surface over it.
 */
#include "SolarPositionRequest.h"

spa_data DefaultSolarPositionRequest()
{
    // The empty braces zero the fields not assigned below, which would otherwise be indeterminate.
    spa_data request = {};
    request.latitude = kDefaultObserverLatitude;
    request.longitude = kDefaultObserverLongitude;
    request.elevation = kDefaultObserverElevation;
    request.pressure = kDefaultPressure;
    request.temperature = kDefaultTemperature;
    request.slope = kDefaultSlope;
    request.azm_rotation = kDefaultAzimuthRotation;
    request.atmos_refract = kDefaultRefraction;
    request.function = SPA_ALL;
    return request;
}
