#pragma once

#include "DeviceContext.h"

// Moves the date (month, day, year) one day forward in place, with the month lengths of
// MonthLength: a day at or past its month's length becomes the 1st of the next month, December
// runs into January of the next year. The device context is not used. Returns 0, or 1 with the
// date unchanged when it is not one IsSteppableDate (MonthLength.h) takes.
int AddDaytoDays(HDC* dc, int* month, int* day, int* year);
