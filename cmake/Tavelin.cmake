# tvl_library(<folder> DEPS <libs...> [QT <Qt targets...>] [EXCLUDE <subfolders...>])
# One static library per folder, its sources globbed recursively; EXCLUDE leaves out subfolders
# that build as libraries of their own.
function(tvl_library name)
  cmake_parse_arguments(A "" "" "DEPS;QT;LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(sub IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(tvl_${name} STATIC ${srcs})
  target_include_directories(tvl_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tvl_${name} PUBLIC ${A_DEPS} ${A_QT} ${A_LIBS})
  if(A_QT)
    target_precompile_headers(tvl_${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_qt.h)
  endif()
endfunction()

# tvl_test(<folder> DEPS <libs...>): one GoogleTest executable per tests/<folder>, run through ctest.
# LAYER tells the shared test main which module lists to initialise.
function(tvl_test name)
  cmake_parse_arguments(A "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
  target_compile_definitions(test_${name} PRIVATE TVL_TEST_LAYER=${A_LAYER}
    TVL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TVL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(test_${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tvl_existing_layers(<var>): the layer libraries built so far, lowest first.
function(tvl_existing_layers out)
  set(layers)
  foreach(layer IN LISTS TVL_LAYERS)
    if(TARGET tvl_${layer})
      list(APPEND layers tvl_${layer})
    endif()
  endforeach()
  set(${out} ${layers} PARENT_SCOPE)
endfunction()
