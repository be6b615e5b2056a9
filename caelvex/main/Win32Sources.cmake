# Sources of the main program that use Win32 (window, dialogs, painting), apart from WinMain.cpp,
# which holds only the entry point. They form the library that the Windows-side tests link.
set(CAELVEX_MAIN_WIN32_SOURCES
  # Window, dialog frame, menu
  DialogProcedure.cpp
  DialogReset.cpp
  MainWindow.cpp
  MenuCommands.cpp
  ShellServices.cpp
  # Command groups of the dialog procedure
  SunTableCommands.cpp
  MoonTableCommands.cpp
  PlanetTableCommands.cpp
  LocationConversionCommands.cpp
  MinorPlanetCommands.cpp
  SkyViewCommands.cpp
  # moon: painters of the lunar calendar and libration
  LunarPainters.cpp
  # planets: the moons and rings painters
  PlanetMoonsPainter.cpp
  # views: the main view painter
  MainViewPainter.cpp
  # sky: the Sky View, Ecliptic View and monthly chart painters
  SkyViewPainter.cpp
  SkyViewDialogs.cpp
  # sun: date checks, table tab windows, page initialisers, the Sun data page
  DateChecksReset.cpp
  TabWindows.cpp
  PageInitialisers.cpp
  SunDataPageWin.cpp
  SolarEclipsePathWin.cpp
  # location: orrery controls and help dialogs (the group file above calls them)
  OrreryControlsCommands.cpp
  HelpDialogsCommands.cpp
  # minor: orbital-elements file menu, Text Editor files, file dialogs
  MinorPlanetFileMenu.cpp
  TextEditorFiles.cpp
  FileDialogs.cpp
)
