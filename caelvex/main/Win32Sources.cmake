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
  TabWindowsPending.cpp
  SolarEclipsePathWin.cpp
  # location: orrery controls and help dialogs (the group file above calls them)
  OrreryControlsCommands.cpp
  HelpDialogsCommands.cpp
  # minor: orbital-elements file menu, Text Editor files, file dialogs
  MinorPlanetFileMenu.cpp
  TextEditorFiles.cpp
  FileDialogs.cpp
)
# sun: the tab windows call the Moon and Planet Data pages' fillers; while a page's command file
# does not define its filler yet, TabWindowsPending.cpp stands in for it.
foreach(pending IN ITEMS "MoonTableCommands.cpp|CalculateMoonDataX|MOON" "PlanetTableCommands.cpp|CalculatePlanetDataTableDlg|PLANET")
  string(REPLACE "|" ";" pending "${pending}")
  list(GET pending 0 pending_file)
  list(GET pending 1 pending_function)
  list(GET pending 2 pending_page)
  set(pending_found "")
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${pending_file})
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/${pending_file} pending_found REGEX "^void ${pending_function}\\(")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${pending_file})
  endif()
  if(NOT pending_found)
    set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/TabWindowsPending.cpp APPEND PROPERTY
      COMPILE_DEFINITIONS CAELVEX_PENDING_${pending_page}_DATA_PAGE)
  endif()
endforeach()
