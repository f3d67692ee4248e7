# Shared build settings: compiler cache, warnings, sanitizers, output folder and visibility.

find_program(QUOREL_CCACHE ccache)
if(QUOREL_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUOREL_CCACHE})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Every program and library lands in one folder: the program loads its libraries from its own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Symbols stay inside their library unless marked with QUOREL_EXPORT.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 at -O2 and above reports the standard library's own copy inside `"text" + std::string` and inside short
# literal assignments to a std::string as an overlapping memcpy (-Wrestrict; the copy it names is sized 2^63 and
# never runs). Each report was looked at: all are in that inlined library code, none in ours; it is a false alarm of
# GCC 12's analysis, so GCC 12 and older leave the check out.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(QUOREL_WERROR)
  add_compile_options(-Werror)
endif()
if(QUOREL_ASAN)
  add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
endif()
if(QUOREL_UBSAN)
  add_compile_options(-fsanitize=undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=undefined)
endif()

# Unity builds: each target compiles its sources in batches, one translation unit a batch, so the standard, Qt and
# GoogleTest headers are parsed once a batch instead of once a file. Names local to a source (anonymous namespaces,
# static functions) must therefore differ between the sources of one target. -DQUOREL_UNITY=OFF compiles file by
# file, which rebuilds less after a one-file change when the compiler cache does not already hold the batch.
option(QUOREL_UNITY "Compile each target's sources in batches" ON)
if(QUOREL_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# A shared library of ours: symbols bound inside the library first, so that two libraries exporting the
# same names can live in one process.
function(quorel_shared_library target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
  # The fuzz build's coverage counters live in the fuzzing program, so its libraries link with them unresolved.
  if(NOT QUOREL_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# A test executable registered with CTest under a label (unit, widget, pty, display), made under tests/ (which
# finds GoogleTest for all of them). Widget tests run GoogleTest inside a QApplication on the offscreen platform, so
# they need no display; display tests start an X server of their own and skip themselves without one. Every test
# program fails a test that reads a number from a string table that is not loaded or that lacks it
# (tests/support/StringFaults.cpp).
function(quorel_test target label)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;TABLES" ${ARGN})
  set(string_faults ${PROJECT_SOURCE_DIR}/tests/support/StringFaults.cpp)
  if(label STREQUAL "widget")
    find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
    add_executable(${target} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/ui/WidgetTestMain.cpp ${string_faults})
    target_link_libraries(${target} PRIVATE ${T_LIBS} QuorelUi Qt6::Widgets Qt6::Test GTest::gmock GTest::gtest)
  else()
    add_executable(${target} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp ${string_faults})
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  # The mains make the program's own temporary folder (tests/support/OwnTempFolder.h).
  target_link_libraries(${target} PRIVATE QuorelPlatform QuorelTestFolder)
  target_compile_definitions(${target} PRIVATE QUOREL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # TABLES: the program's tests of fixture <target> that take long, each run as a test of its own (CTest runs them
  # side by side) instead of the whole program as one.
  set(tests ${target})
  if(T_TABLES)
    set(tests "")
    foreach(table ${T_TABLES})
      add_test(NAME ${target}.${table} COMMAND ${target} --gtest_filter=${target}.${table})
      list(APPEND tests ${target}.${table})
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
  # A program whose every test skipped itself (a display test without Xvfb) exits with 77
  # (tests/support/SkippedRun.h), which CTest shows as skipped, not passed.
  set_tests_properties(${tests} PROPERTIES LABELS ${label} TIMEOUT 300 SKIP_RETURN_CODE 77)
  if(label STREQUAL "widget")
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# Compiles a data file (a string table, a menu script) into target: the function named function gives back its
# bytes as a std::string_view. The source is made again whenever the data file changes.
function(quorel_embed_text target function file)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DFUNCTION=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# A window area of the program (quorel/<area>) or of the plug-in (vyrpad/<area>): its rules as a plain C++
# library <Name>Model built from model/ (no widgets; tests link it headless), and its windows as a library <Name>
# on top of it. Called from the area's own CMakeLists.txt:
#   quorel_area(QuorelStart MODEL model/A.cpp ... WINDOWS B.cpp ... [MODEL_LIBS ...] [LIBS ...])
# An area without rules of its own yet leaves MODEL out; one without windows yet leaves WINDOWS out.
function(quorel_area name)
  cmake_parse_arguments(A "" "" "MODEL;WINDOWS;MODEL_LIBS;LIBS" ${ARGN})
  if(A_MODEL)
    add_library(${name}Model STATIC ${A_MODEL})
  else()
    add_library(${name}Model INTERFACE)
  endif()
  get_target_property(type ${name}Model TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${name}Model ${scope} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}Model ${scope} QuorelShell QuorelCommon ${A_MODEL_LIBS})
  if(A_WINDOWS)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(${name} STATIC ${A_WINDOWS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${name}Model QuorelUi QuorelResources Qt6::Widgets ${A_LIBS})
  endif()
endfunction()

# A window area of the plug-in (vyrpad/<area>), the twin of quorel_area: its rules as a plain C++ library
# <Name>Model on the plug-in's shell and the relay interfaces of its link layer, and its windows as a library <Name>
# on top of it, with the plug-in's own resources. Called from the area's own CMakeLists.txt:
#   vyrpad_area(VyrpadStart MODEL model/A.cpp ... WINDOWS B.cpp ... [MODEL_LIBS ...] [LIBS ...])
function(vyrpad_area name)
  cmake_parse_arguments(A "" "" "MODEL;WINDOWS;MODEL_LIBS;LIBS" ${ARGN})
  if(A_MODEL)
    add_library(${name}Model STATIC ${A_MODEL})
    set(scope PUBLIC)
  else()
    add_library(${name}Model INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name}Model ${scope} ${PROJECT_SOURCE_DIR})
  # The plug-in's string table, which the rules read by number, is registered wherever they are linked.
  target_link_libraries(${name}Model ${scope} VyrpadShell VyrpadLink QuorelCommon VyrpadResources ${A_MODEL_LIBS})
  if(A_WINDOWS)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(${name} STATIC ${A_WINDOWS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${name}Model QuorelUi VyrpadResources Qt6::Widgets ${A_LIBS})
  endif()
endfunction()

# Build speed. A cold build spends most of its time parsing the same standard, Qt and GoogleTest headers in every
# file and linking test programs full of debug information; these settings cut both without touching the code the
# compiler makes.

# A faster linker: the test programs each link the program's libraries with their debug information, which lld
# copies several times faster than the default linker. The objects are the same, so the compiler cache still
# serves them.
option(QUOREL_FAST_LINK "Link with lld when it is installed" ON)
if(QUOREL_FAST_LINK)
  find_program(QUOREL_LLD ld.lld)
  if(QUOREL_LLD)
    # One thread a link: lld's own thread pool can stall for good on a busy machine (seen in a build on 8 cores),
    # and the build runs several links side by side anyway.
    add_link_options(-fuse-ld=lld -Wl,--threads=1)
  endif()
endif()

# Debug information: the default build (RelWithDebInfo, -O2) keeps line tables and function names (-g1), which is
# what back traces, profilers and sanitizer reports need; the full information (-g: local variables and types in
# the debugger) costs a third of the compile time of a cold build, more in the test programs' large files.
# -DQUOREL_FULL_DEBUG_INFO=ON brings it back, as does a Debug build.
option(QUOREL_FULL_DEBUG_INFO "Full debug information (-g) in the optimised build" OFF)
if(NOT QUOREL_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# Precompiled headers (off unless asked for): four shared headers (plain C++; with Qt; for tests; for tests with
# Qt), each compiled once by a small host target and reused by every target whose sources see the same libraries.
# A target's kind is read from what it links, so a new folder needs nothing of its own. A precompiled header is
# only used with the flags it was made with (position-independent code for libraries, executables for tests),
# hence one host per kind. They stay off by default: GCC 12 then reports the standard library's string copies
# inlined into our code as if they were ours, so the default build would print the optimiser's false alarms, and
# loading a header of 100 to 300 MB costs most of what it saves where page faults are dear (see the README).
# The compiler cache needs the sloppiness scripts/setup.sh sets when QUOREL_PCH is on.
option(QUOREL_PCH "Use precompiled headers" OFF)

set(QUOREL_PCH_STD
  <algorithm> <array> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream> <functional>
  <iterator> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <utility> <vector>)
set(QUOREL_PCH_QT
  <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QString>
  <QTimer> <QWidget>)
set(QUOREL_PCH_GTEST <gmock/gmock.h> <gtest/gtest.h>)

# The libraries target's sources see: its own links and, through them, what they pass on.
function(quorel_compile_dependencies target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  set(seen "")
  while(queue)
    list(POP_FRONT queue lib)
    if(lib MATCHES "^\\$<LINK_ONLY:" OR lib MATCHES "^::@" OR NOT TARGET "${lib}")
      continue()
    endif()
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      set(lib ${aliased})
    endif()
    if(lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quorel_all_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    quorel_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists.txt, when every target exists.
function(quorel_speed_up_build)
  if(NOT QUOREL_PCH)
    return()
  endif()
  # GCC quietly parses the headers again when a precompiled header does not fit; say so instead.
  add_compile_options(-Winvalid-pch)
  set(host_dir ${CMAKE_BINARY_DIR}/pch)
  file(WRITE ${host_dir}/PchHost.cpp "int main() { return 0; }\n")
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  if(QUOREL_TESTS)
    find_package(GTest REQUIRED)
  endif()

  add_library(QuorelPchStd STATIC ${host_dir}/PchHost.cpp)
  target_precompile_headers(QuorelPchStd PRIVATE ${QUOREL_PCH_STD})
  add_library(QuorelPchQt STATIC ${host_dir}/PchHost.cpp)
  target_link_libraries(QuorelPchQt PRIVATE Qt6::Widgets)
  target_precompile_headers(QuorelPchQt PRIVATE ${QUOREL_PCH_STD} ${QUOREL_PCH_QT})
  set(hosts QuorelPchStd QuorelPchQt)
  if(TARGET GTest::gtest)
    add_executable(QuorelPchTest ${host_dir}/PchHost.cpp)
    target_link_libraries(QuorelPchTest PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(QuorelPchTest PRIVATE ${QUOREL_PCH_STD} ${QUOREL_PCH_GTEST})
    add_executable(QuorelPchWidgetTest ${host_dir}/PchHost.cpp)
    target_link_libraries(QuorelPchWidgetTest PRIVATE Qt6::Widgets Qt6::Test GTest::gmock GTest::gtest)
    target_precompile_headers(QuorelPchWidgetTest PRIVATE ${QUOREL_PCH_STD} ${QUOREL_PCH_QT} <QTest>
                              ${QUOREL_PCH_GTEST})
    list(APPEND hosts QuorelPchTest QuorelPchWidgetTest)
  endif()

  quorel_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    if(target IN_LIST hosts)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(imported OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    quorel_compile_dependencies(${target} deps)
    set(qt OFF)
    if("Qt6::Widgets" IN_LIST deps)
      set(qt ON)
    endif()
    if(type STREQUAL "EXECUTABLE")
      # Only test programs: the program and the tools are a file or two each.
      if(NOT "GTest::gtest" IN_LIST deps OR NOT TARGET QuorelPchTest)
        continue()
      endif()
      if(qt AND "Qt6::Test" IN_LIST deps)
        set(host QuorelPchWidgetTest)
      else()
        set(host QuorelPchTest)
      endif()
    elseif(qt)
      set(host QuorelPchQt)
    else()
      set(host QuorelPchStd)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
