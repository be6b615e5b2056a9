# Helpers shared by the directory build files.

# caelvex_portable_library(NAME [EXCLUDE file...] [DEPS lib...] [PUBLIC_DEPS lib...])
# A static library of every .cpp in the directory (new files join without editing a build file),
# minus the files named in EXCLUDE. Its include folder is the directory itself: the headers there
# are what it offers. Headers and tables only its own sources read sit in internal/, found by its
# sources alone (and by its tests, which name it). DEPS are the libraries its sources use; they
# reach no user of this one, which declares what it includes itself, so a header of an undeclared
# library fails to compile. PUBLIC_DEPS are those its own headers include. Each links
# platform_trig, so that its sines and cosines are the program's own in both builds, and passes on
# platform_constants, the one definition of pi, which every library, program and test may include.
function(caelvex_portable_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/internal)
      target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/internal)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} platform_trig platform_constants PRIVATE ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS} ${ARG_DEPS} platform_trig platform_constants)
  endif()
endfunction()

# The tests' own code compiles at -O1: the test files were the largest part of each tree's compile
# time at -O2, and -O1 takes about half as long. What they test (the libraries and the programs)
# stays at the tree's -O2. The arithmetic is the same at both levels (SSE2, no contraction, no
# fast-math); a sine and cosine of one angle merged into one sincos call (at -O1 as at -O2) gives
# the sine and cosine that sin and cos give (glibc's natively; in the Windows build platform/trig
# wraps all three).
set(CAELVEX_TEST_OPTIMIZE -O1)

# caelvex_test_pch(TARGET GTEST [WINDOWS]): the test TARGET's sources start from one precompiled
# GoogleTest header (GTEST: the gtest library target of the tree), compiled once for every test of
# the tree: it is most of what each test file compiles. With WINDOWS (a Windows-side test with
# windows), from one precompiled GoogleTest and <windows.h> instead, when every source of TARGET
# includes <windows.h> (tools/without-windows-h.py); otherwise from the GoogleTest one, so that no
# source sees the Win32 declarations and macros it would not see alone. TARGET's C++ sources and
# the precompiled header compile at CAELVEX_TEST_OPTIMIZE (GCC uses a precompiled header only with
# the options it was made with).
function(caelvex_test_pch target gtest)
  set(pch caelvex_test_pch)
  set(headers <gtest/gtest.h>)
  if(ARGV2 STREQUAL "WINDOWS" AND CAELVEX_PYTHON3)
    caelvex_sources_without_windows_h(${target} without)
    if(NOT without)
      set(pch caelvex_windows_test_pch)
      list(APPEND headers <windows.h>)
    endif()
  endif()
  if(NOT TARGET ${pch})
    # Written only when missing or different, so that a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${pch}.cpp
      CONTENT "// The precompiled header of the tests.\n")
    add_library(${pch} OBJECT ${CMAKE_BINARY_DIR}/${pch}.cpp)
    target_link_libraries(${pch} PRIVATE ${gtest})
    target_precompile_headers(${pch} PRIVATE ${headers})
    target_compile_options(${pch} PRIVATE ${CAELVEX_TEST_OPTIMIZE})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${CAELVEX_TEST_OPTIMIZE}>)
endfunction()

find_program(CAELVEX_PYTHON3 python3)

# caelvex_windows_pch(TARGET...): the sources of each Win32 TARGET (of the Windows build) start
# from one precompiled <windows.h>, compiled once for the tree: parsing it is about a third of the
# compile time of each source that includes it. A source that does not include it (directly or
# through the repository's headers) is compiled without it (tools/without-windows-h.py), so that
# every source compiles to the object it compiles to alone.
function(caelvex_windows_pch)
  if(NOT CAELVEX_PYTHON3)
    return()
  endif()
  if(NOT TARGET caelvex_windows_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/caelvex_windows_pch.cpp
      CONTENT "// The precompiled Win32 header of the Windows build.\n")
    add_library(caelvex_windows_pch OBJECT ${CMAKE_BINARY_DIR}/caelvex_windows_pch.cpp)
    target_precompile_headers(caelvex_windows_pch PRIVATE <windows.h>)
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM caelvex_windows_pch)
    caelvex_sources_without_windows_h(${target} without)
    if(without)
      set_source_files_properties(${without} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# caelvex_sources_without_windows_h(TARGET VAR): VAR is the list of TARGET's C and C++ sources (full
# paths) that do not include <windows.h>.
function(caelvex_sources_without_windows_h target var)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(paths)
  foreach(source IN LISTS sources)
    if(source MATCHES "[.](c|cpp)$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
      list(APPEND paths ${path})
    endif()
  endforeach()
  set(without)
  if(paths)
    execute_process(COMMAND ${CAELVEX_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/without-windows-h.py ${paths}
      OUTPUT_VARIABLE without RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "tools/without-windows-h.py failed for ${target}")
    endif()
    string(STRIP "${without}" without)
    string(REPLACE "\n" ";" without "${without}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paths}
      ${CMAKE_SOURCE_DIR}/tools/without-windows-h.py ${CMAKE_SOURCE_DIR}/tools/source_tree.py)
  endif()
  set(${var} "${without}" PARENT_SCOPE)
endfunction()

# caelvex_test_unity(TARGET SOURCES...): the test TARGET's sources are compiled eight to an object
# (a unity batch), which parses the headers and instantiates the templates they share once per
# batch instead of once per file: about half the compile time of the test code. A source that
# declares a name another of the target's sources declares too, brings in a namespace or defines a
# macro is compiled on its own, so that every file keeps the meaning it has alone
# (tools/unity-keep-apart.py; a change to a source runs that check again).
function(caelvex_test_unity target)
  if(NOT CAELVEX_PYTHON3)
    return()
  endif()
  execute_process(COMMAND ${CAELVEX_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/unity-keep-apart.py ${ARGN}
    OUTPUT_VARIABLE apart RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/unity-keep-apart.py failed for ${target}")
  endif()
  string(REPLACE "\n" ";" apart "${apart}")
  set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/tools/unity-keep-apart.py
    ${CMAKE_SOURCE_DIR}/tools/source_tree.py)
endfunction()

# caelvex_unit_test(NAME DIR DEPS lib... [INTERNAL dir...])
# One GoogleTest executable of every .cpp in tests/DIR; each test case becomes a CTest test.
# INTERNAL names library folders (from the top of the source tree) whose internal/ headers the
# tests read, such as a coefficient table they check against its published source.
function(caelvex_unit_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;INTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  caelvex_test_pch(${name} GTest::gtest)
  caelvex_test_unity(${name} ${sources})
  foreach(lib_dir IN LISTS ARG_INTERNAL)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${lib_dir}/internal)
  endforeach()
  target_compile_definitions(${name} PRIVATE
    CAELVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CAELVEX_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${dir}/data")
  # The files a test writes for the code under test go to its scratch folder in the build tree
  # (testing::TempDir() reads TEST_TMPDIR), never to the machine's /tmp.
  set(scratch ${CMAKE_BINARY_DIR}/tests/scratch/${name})
  file(MAKE_DIRECTORY ${scratch})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS native ENVIRONMENT "TEST_TMPDIR=${scratch}/")
endfunction()

# A resource script names its pictures, icons and manifest by file, which the preprocessor's
# depfile does not list (it lists what the script includes). caelvex_resource_files(SCRIPT FILES...)
# records the files SCRIPT names; caelvex_resource_files_depend() makes each recorded script's
# object in the calling folder compile again when one of them changes. A source's properties hold
# only in the folder that sets them, so each folder that compiles a script calls it.
function(caelvex_resource_files script)
  set_property(GLOBAL APPEND PROPERTY CAELVEX_RESOURCE_SCRIPTS ${script})
  set_property(GLOBAL PROPERTY CAELVEX_RESOURCE_FILES_${script} ${ARGN})
  caelvex_resource_files_depend()
endfunction()

function(caelvex_resource_files_depend)
  get_property(scripts GLOBAL PROPERTY CAELVEX_RESOURCE_SCRIPTS)
  foreach(script IN LISTS scripts)
    get_property(files GLOBAL PROPERTY CAELVEX_RESOURCE_FILES_${script})
    set_property(SOURCE ${script} PROPERTY OBJECT_DEPENDS ${files})
  endforeach()
endfunction()
