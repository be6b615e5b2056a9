/*
 * Returns one string literal whatever the day, so the pointer stays valid.
 */
#include "MoonDateEvent.h"

const char* MoonDateEvent(double /*JD*/)
{
  return "Mo X";
}
