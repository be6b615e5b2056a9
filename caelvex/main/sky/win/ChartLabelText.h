#pragma once
// Writes a chart's name where it covers no name written before it (see ChartLabels.h), measured in
// the font selected into the device context.
#include <windows.h>

#include "ChartLabels.h"

// Writes the text at the free place nearest (x, y) with the dc's font and colour; nothing when no
// place lies within the chart's area, nor when every place is taken unless the text mayOverlap (a
// body's name), nor when the same text was written for the same (x, y) before (a name is written
// once for one point). Without a layout (null) the text goes at (x, y). True when written, with the box
// it covers in *written (when given).
bool WriteChartLabel(HDC dc, ChartLabels* labels, int x, int y, const char* text, bool mayOverlap,
                     TextBox* written = nullptr);

// The box the text covers at (x, y) in the dc's font.
TextBox MeasuredLabelBox(HDC dc, int x, int y, const char* text);
