#pragma once
// The Sun Data page's recomputation for the date and time in its fields (the location commands
// and "Change Location" call it); CalculateSunDataTableDlg (PageInitialisers.h) fills it for now.
void RecomputeSunDataForItsFields();
