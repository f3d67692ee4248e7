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

# A shared library of ours: symbols bound inside the library first, so that two libraries exporting the
# same names can live in one process.
function(quorel_shared_library target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
  # The fuzz build's coverage counters live in the fuzzing program, so its libraries link with them unresolved.
  if(NOT QUOREL_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# A test executable registered with CTest under a label (unit, widget, pty). Widget tests run GoogleTest
# inside a QApplication on the offscreen platform, so they need no display.
function(quorel_test target label)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(label STREQUAL "widget")
    find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
    add_executable(${target} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/ui/WidgetTestMain.cpp)
    target_link_libraries(${target} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::Test GTest::gmock GTest::gtest)
  else()
    add_executable(${target} ${T_SOURCES})
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${target} PRIVATE QUOREL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT 300)
  if(label STREQUAL "widget")
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
  target_link_libraries(${name}Model ${scope} VyrpadShell VyrpadLink QuorelCommon ${A_MODEL_LIBS})
  if(A_WINDOWS)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(${name} STATIC ${A_WINDOWS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${name}Model QuorelUi VyrpadResources Qt6::Widgets ${A_LIBS})
  endif()
endfunction()
