// Placeholder date query of the Moon: answers "Mo X" for every date. Nothing calls it.
#pragma once

const char* MoonDateEvent(double JD);
