# Writes OUTPUT, a C++ source that holds the text of each Python script of SCRIPTS (a list of .py
# files) as a string constant: name.py becomes kScriptText_name. Run at build time
# (cmake -P), so the program always carries the scripts as they are in the repository.
set(out "// Generated at build time by quarnis/scripts/py/embed.cmake from the scripts of quarnis/scripts/py:\n// edit those, never this file.\n#include \"ScriptTexts.h\"\n\n")
foreach(script IN LISTS SCRIPTS)
  get_filename_component(name "${script}" NAME_WE)
  file(READ "${script}" text)
  string(FIND "${text}" ")PYTEXT\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${script} holds the end mark of the C++ raw string )PYTEXT\"")
  endif()
  string(APPEND out "extern const char kScriptText_${name}[] = R\"PYTEXT(${text})PYTEXT\";\n")
endforeach()
# Written only when it changed, so nothing is rebuilt for nothing.
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL out)
  file(WRITE "${OUTPUT}" "${out}")
endif()
