# Sources of the main program that use Win32 (window, dialogs, painting), apart from WinMain.cpp,
# which holds only the entry point. They form the library that the Windows-side tests link.
set(CAELVEX_MAIN_WIN32_SOURCES
  # Window, dialog frame, menu
  DialogProcedure.cpp
  DialogReset.cpp
  MainWindow.cpp
  MenuCommands.cpp
  PendingPainters.cpp
  ShellServices.cpp
  # Command groups of the dialog procedure
  SunTableCommands.cpp
  MoonTableCommands.cpp
  PlanetTableCommands.cpp
  LocationConversionCommands.cpp
  MinorPlanetCommands.cpp
  SkyViewCommands.cpp
)
