# Helpers shared by the directory build files.

# caelvex_portable_library(NAME DIR [EXCLUDE file...] [DEPS lib...])
# A static library of every .cpp in the directory (new files join without editing a build file),
# minus the files named in EXCLUDE. Headers are found from the directory itself. Each links
# platform_trig, so that its sines and cosines are the program's own in both builds.
function(caelvex_portable_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} platform_trig)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} platform_trig)
  endif()
endfunction()

# caelvex_unit_test(NAME DIR DEPS lib...)
# One GoogleTest executable of every .cpp in tests/DIR; each test case becomes a CTest test.
function(caelvex_unit_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    CAELVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CAELVEX_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${dir}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS native)
endfunction()
