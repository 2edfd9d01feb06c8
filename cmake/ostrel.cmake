# Helpers every package's CMakeLists.txt uses, so a package declares only
# its sources, its tests and what it links.

# ostrel_library(<name> SOURCES ... [DEPS ...])
# A static library whose headers are included from src/ ("utils/maputils/maputils.h").
# A library with no sources becomes an INTERFACE (header-only) target.
function(ostrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} Threads::Threads)
  endif()
endfunction()

# ostrel_test(<name> SOURCES ... [DEPS ...])
# One GoogleTest binary, registered as one CTest entry.
function(ostrel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main Threads::Threads)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# ostrel_tests(PREFIX <prefix> SOURCES <x>_test.cpp ... DEPS ...)
# One ostrel_test a source, each linking DEPS: the one of <x>_test.cpp is
# named <prefix><x>_test.
function(ostrel_tests)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;DEPS" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(stem ${source} NAME_WE)
    ostrel_test(${ARG_PREFIX}${stem} SOURCES ${source} DEPS ${ARG_DEPS})
  endforeach()
endfunction()
