# tvl_library(<folder> DEPS <libs...> [QT <Qt targets...>] [EXCLUDE <subfolders...>]
#             [MODULES <header> <function>])
# One static library per folder, its sources globbed recursively; EXCLUDE leaves out subfolders
# that build as libraries of their own. MODULES names the folder's module list: the header that
# declares it and the function that hands it out; tvl_write_module_order() puts it in layer order.
function(tvl_library name)
  cmake_parse_arguments(A "" "" "DEPS;QT;LIBS;EXCLUDE;MODULES" ${ARGN})
  if(A_MODULES)
    tvl_modules(${name} ${A_MODULES})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(sub IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(tvl_${name} STATIC ${srcs})
  # Sixteen sources to a unit: alone, a source spent most of its time loading the precompiled header
  # and parsing the same headers again, and a cold build on two cores took past the half hour; two
  # units of eight window sources took 20 s of processor, the same sixteen as one 15 s. Names a source
  # keeps to itself (anonymous namespace, static, macros) must therefore differ across its whole
  # folder: such names carry their file's name, and a source's macros are undefined at its end.
  set_target_properties(tvl_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  target_include_directories(tvl_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tvl_${name} PUBLIC ${A_DEPS} ${A_QT} ${A_LIBS})
  if("Qt6::Widgets" IN_LIST A_QT)
    tvl_precompiled_header(tvl_${name} ${CMAKE_SOURCE_DIR}/cmake/pch_qt.h fenetres)
  else()
    tvl_precompiled_header(tvl_${name} ${CMAKE_SOURCE_DIR}/cmake/pch_std.h donnees)
  endif()
endfunction()

# tvl_precompiled_header(<target> <header> <kind>): the header precompiled for the target, only where
# it pays: folders of ten sources or more. Window folders take Qt's headers, test folders the test
# framework as well, the other folders the standard library alone (most of what their sources
# parse: about a fifth of their compile time is saved). One header per kind, built once by a target of its
# own and reused by every target of that kind (each target built its own: some 11 s and 230 MB
# apiece, the same bytes). GCC refuses a header built with a macro the source does not define, so
# the kind's target carries only the macros of the libraries every user links (TVL_PCH_LIBS_<kind>);
# a user's further macros are harmless as long as the header never mentions them. GCC's
# precompiled header is seen by ccache through -fpch-preprocess, with the sloppiness set on the
# launcher (top CMakeLists.txt): the sources that use it are cached like the others.
set(TVL_PCH_SOURCES_MIN 10)
set(TVL_PCH_LIBS_fenetres Qt6::Widgets)
set(TVL_PCH_LIBS_donnees Qt6::Core)
set(TVL_PCH_LIBS_tests_fenetres Qt6::Widgets GTest::gtest)
set(TVL_PCH_LIBS_tests Qt6::Core GTest::gtest)
function(tvl_precompiled_header cible entete sorte)
  get_target_property(sources ${cible} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources nombre)
  if(nombre LESS TVL_PCH_SOURCES_MIN)
    return()
  endif()
  set(donneur tvl_pch_${sorte})
  if(NOT TARGET ${donneur})
    add_library(${donneur} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_vide.cpp)
    target_link_libraries(${donneur} PRIVATE ${TVL_PCH_LIBS_${sorte}})
    target_precompile_headers(${donneur} PRIVATE ${entete})
    tvl_pch_options(${donneur})
  endif()
  target_precompile_headers(${cible} REUSE_FROM ${donneur})
  tvl_pch_options(${cible})
endfunction()

# The options a header's builder and its users share.
function(tvl_pch_options cible)
  if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${cible} PRIVATE -fpch-preprocess)
  endif()
  # GCC 12 takes the standard library's own string copies for out-of-bounds accesses once they come
  # from a precompiled header (the same sources compile clean without it): those warnings, raised
  # inside the library's code, are off where a header is used.
  get_target_property(t ${cible} NAME)
  # The test programs' own code unoptimised (tvl_test): the header they share must be built alike.
  if(t MATCHES "^tvl_pch_tests" AND CMAKE_BUILD_TYPE STREQUAL "Test")
    target_compile_options(${cible} PRIVATE -O0)
  endif()
  if(t MATCHES "^(test_|tvl_pch_tests)" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${cible} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
      -Wno-restrict)
  endif()
endfunction()

# tvl_modules(<layer> <header> <function>): the layer's module list, for a folder that builds
# otherwise than through tvl_library.
function(tvl_modules layer header fonction)
  set_property(GLOBAL PROPERTY TVL_MODULES_${layer} "${header};${fonction}")
endfunction()

# tvl_write_module_order(): for each layer, a source that hands out the module lists of every layer
# up to it, lowest first (ModulesDesCouches, platform/Modules.h). The program takes the last one,
# each test executable the one of its layer.
function(tvl_write_module_order)
  set(includes "")
  set(appels "")
  foreach(layer IN LISTS TVL_LAYERS)
    get_property(m GLOBAL PROPERTY TVL_MODULES_${layer})
    if(m)
      list(GET m 0 header)
      list(GET m 1 fonction)
      string(APPEND includes "#include \"${header}\"\n")
      string(APPEND appels "        ${fonction}(),\n")
    endif()
    set(contenu "// Written by CMake from the MODULES of each folder's CMakeLists.txt, in layer order: do not edit.\n#include \"platform/Modules.h\"\n${includes}\nnamespace tvl {\n\nstd::vector<ListeModules> ModulesDesCouches() {\n    return {\n${appels}    };\n}\n\n} // namespace tvl\n")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ordre-modules/OrdreModules_${layer}.cpp CONTENT "${contenu}")
  endforeach()
endfunction()

# The module order up to the layer: what the test main of that layer and the program initialise.
function(tvl_module_order_source layer out)
  set(${out} ${CMAKE_BINARY_DIR}/ordre-modules/OrdreModules_${layer}.cpp PARENT_SCOPE)
endfunction()

# A test unit takes up to some 2.5 GB: on a machine of many processors and little memory, `make test`
# (-j of every processor) would run out of it; Ninja runs at most one such unit per 3 GB.
cmake_host_system_information(RESULT TVL_MEMOIRE_MO QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR TVL_UNITES_TESTS_MAX "${TVL_MEMOIRE_MO} / 3000")
if(TVL_UNITES_TESTS_MAX LESS 1)
  set(TVL_UNITES_TESTS_MAX 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tvl_unites_tests=${TVL_UNITES_TESTS_MAX})

# tvl_test(<folder> LAYER <layer> [COUT <s>] [LOTS <n>] [PAR_UNITE <n>] DEPS <libs...>): one GoogleTest executable per tests/<folder>, run
# through ctest. The shared test main initialises the module lists of every layer up to LAYER.
function(tvl_test name)
  cmake_parse_arguments(A "" "LAYER;COUT;LOTS;PAR_UNITE" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  list(FIND TVL_LAYERS ${A_LAYER} rang)
  if(rang LESS 0)
    message(FATAL_ERROR "tvl_test(${name}): LAYER ${A_LAYER} is no layer of TVL_LAYERS")
  endif()
  tvl_module_order_source(${A_LAYER} ordre)
  add_executable(test_${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp ${ordre})
  list(FIND TVL_LAYERS controls rang_controls)
  # From the window layer up, the test main runs a QApplication.
  if(rang GREATER_EQUAL rang_controls)
    target_compile_definitions(test_${name} PRIVATE TVL_TEST_FENETRES=1)
  endif()
  target_compile_definitions(test_${name} PRIVATE
    TVL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TVL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Every layer whose modules the test main starts is linked.
  set(couches)
  foreach(l IN LISTS TVL_LAYERS)
    if(TARGET tvl_${l})
      list(APPEND couches tvl_${l})
    endif()
    if(l STREQUAL A_LAYER)
      break()
    endif()
  endforeach()
  target_link_libraries(test_${name} PRIVATE ${A_DEPS} ${couches} GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # Below the window layer the header holds no widget.
  if(rang GREATER_EQUAL rang_controls)
    tvl_precompiled_header(test_${name} ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h tests_fenetres)
  else()
    tvl_precompiled_header(test_${name} ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h tests)
  endif()
  # The test sources are compiled sixty-four to a unit (PAR_UNITE): alone, a source spent some 4 s of
  # its 6 s loading the precompiled header and parsing the project's and Qt's headers, and each unit
  # emits again the same inline and template code; four units of sixteen took some 100 s of
  # processor, the same sixty-four sources as one 56 s (2.2 GB, hence the pool above). Always on, so
  # that two sources of a folder defining the same name in their anonymous namespaces (or leaving a
  # macro defined) fail at once for everyone: such names must differ across the whole folder, since
  # adding a source shifts the batches after it. GCC warns of a test built on a fixture of an
  # anonymous namespace once its source is included.
  if(NOT A_PAR_UNITE)
    set(A_PAR_UNITE 64)
  endif()
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${A_PAR_UNITE}
    JOB_POOL_COMPILE tvl_unites_tests)
  # The tests' own code is compiled unoptimised: optimising a unit of test bodies cost a third of its
  # compile time, and what the tests run is the libraries' code, optimised as the program's.
  if(CMAKE_BUILD_TYPE STREQUAL "Test")
    target_compile_options(test_${name} PRIVATE -O0)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # Each program runs whole, in a random order: a test that leaves state behind for another one shows,
  # whichever two they are. `make test` draws the seed and prints it (GTEST_RANDOM_SEED replays an
  # order). Split into shards the programs took no less wall time on two cores (the sum of their
  # work is the same) and hid the leaks between shards. COUT: the seconds the program takes, so that
  # ctest starts the longest first.
  # LOTS: a program too long for one process under load (test_app came to its timeout on two busy
  # cores) runs as that many shards, each a process of its own (own data and settings folders, see
  # TestMain.cpp). A test's shard follows from its place in the program, not from the seed, and the
  # shuffle orders all the program's tests before the shard keeps its own: each shard runs its tests
  # in the whole run's order for that seed, and `test_x --gtest_shuffle` with the seed replays them all
  # in one process.
  if(A_LOTS)
    math(EXPR dernier "${A_LOTS} - 1")
    foreach(lot RANGE ${dernier})
      add_test(NAME test_${name}.lot${lot} COMMAND test_${name} --gtest_shuffle)
      set_tests_properties(test_${name}.lot${lot} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${A_LOTS};GTEST_SHARD_INDEX=${lot}")
      if(A_COUT)
        math(EXPR cout "${A_COUT} / ${A_LOTS}")
        set_tests_properties(test_${name}.lot${lot} PROPERTIES COST ${cout})
      endif()
    endforeach()
    return()
  endif()
  add_test(NAME test_${name} COMMAND test_${name} --gtest_shuffle)
  set_tests_properties(test_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(A_COUT)
    set_tests_properties(test_${name} PROPERTIES COST ${A_COUT})
  endif()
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

# tvl_write_link_closure(<file>): for each layer library, every library it links, directly or
# through others (imported Qt targets included), one layer a line: "<layer>: <lib> <lib> ...".
# The layer test reads it: a folder that is no window folder must not reach Qt Widgets.
function(_tvl_link_closure cible)
  if(NOT TARGET ${cible})
    return()
  endif()
  get_target_property(reel ${cible} ALIASED_TARGET)
  if(reel)
    set(cible ${reel})
  endif()
  get_target_property(importe ${cible} IMPORTED)
  get_target_property(genre ${cible} TYPE)
  set(liens)
  if(NOT importe AND NOT genre STREQUAL "INTERFACE_LIBRARY")
    get_target_property(liens ${cible} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${cible} INTERFACE_LINK_LIBRARIES)
  foreach(l IN LISTS liens interface)
    if(NOT l OR l MATCHES "-NOTFOUND$")
      continue()
    endif()
    # $<LINK_ONLY:x> and the like: the name inside
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" l "${l}")
    get_property(vus GLOBAL PROPERTY TVL_LIENS_VUS)
    if(l MATCHES "^\\$<" OR l IN_LIST vus)
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY TVL_LIENS_VUS ${l})
    _tvl_link_closure(${l})
  endforeach()
endfunction()

function(tvl_write_link_closure fichier)
  set(contenu "")
  foreach(layer IN LISTS TVL_LAYERS)
    if(TARGET tvl_${layer})
      set_property(GLOBAL PROPERTY TVL_LIENS_VUS "")
      _tvl_link_closure(tvl_${layer})
      get_property(vus GLOBAL PROPERTY TVL_LIENS_VUS)
      list(JOIN vus " " texte)
      string(APPEND contenu "${layer}: ${texte}\n")
    endif()
  endforeach()
  file(WRITE ${fichier} "${contenu}")
endfunction()
