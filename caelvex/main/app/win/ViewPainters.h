#pragma once
// Painters of the main view and of the view dialogs, and the Text Editor's Save As.
#include "MainViewPainter.h"
#include "SkyViewDialogs.h"
#include "TextEditorFiles.h"
