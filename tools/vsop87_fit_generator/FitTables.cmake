# The one definition of how the tables of VSOP87 fits are made, for both places that make them:
# the plain native tree (caelvex/vsop87/CMakeLists.txt, with the generator built from its own
# series library) and the generator's own tree (CMakeLists.txt here, built for the build machine
# when the programs are cross-built or instrumented, and shared by those trees).

# The bodies, in the order of the generator's body numbers (0 = Mercury).
set(VSOP87_FIT_BODIES Mercury Venus Earth Mars Jupiter Saturn Uranus Neptune)

# vsop87_series_sources(OUT VSOP87_DIR): the sources of the series and of the fit of one interval
# in VSOP87_DIR (the folder caelvex/vsop87), all the generator needs besides its own source.
function(vsop87_series_sources out vsop87_dir)
  file(GLOB series CONFIGURE_DEPENDS ${vsop87_dir}/*_VSOP87.cpp)
  set(${out} ${series} ${vsop87_dir}/VSOP87FitCore.cpp PARENT_SCOPE)
endfunction()

# vsop87_fit_table_files(OUT DIR): the table sources written into DIR, VSOP87FitTable<Body>.cpp.
function(vsop87_fit_table_files out dir)
  set(tables)
  foreach(name IN LISTS VSOP87_FIT_BODIES)
    list(APPEND tables ${dir}/VSOP87FitTable${name}.cpp)
  endforeach()
  set(${out} ${tables} PARENT_SCOPE)
endfunction()

# add_vsop87_fit_tables(OUT GENERATOR DIR): a command per body that runs the generator target
# GENERATOR to write the body's table into DIR; OUT: the table sources, for a target to compile or
# wait for.
function(add_vsop87_fit_tables out generator dir)
  vsop87_fit_table_files(tables ${dir})
  set(body 0)
  foreach(name table IN ZIP_LISTS VSOP87_FIT_BODIES tables)
    add_custom_command(OUTPUT ${table}
      COMMAND ${generator} ${body} ${table}
      DEPENDS ${generator}
      COMMENT "Fitting the VSOP87 series of ${name} over 1899-2101"
      VERBATIM)
    math(EXPR body "${body} + 1")
  endforeach()
  set(${out} ${tables} PARENT_SCOPE)
endfunction()
