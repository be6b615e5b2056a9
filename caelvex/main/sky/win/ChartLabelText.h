#pragma once
// Writes a chart's name where it covers no name written before it (see ChartLabels.h), measured in
// the font selected into the device context.
#include <windows.h>

#include "ChartLabels.h"

// Writes the text at the free place nearest (x, y) with the dc's font and colour; nothing when no
// place lies within the chart's area. Without a layout (null) the text goes at (x, y).
void WriteChartLabel(HDC dc, ChartLabels* labels, int x, int y, const char* text);

// The box the text covers at (x, y) in the dc's font.
TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text);
