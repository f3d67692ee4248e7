# Settings of a fuzz build (-DQUOREL_FUZZ=ON): clang only, every library compiled with libFuzzer's coverage
# counters so that the fuzz targets see which paths an input reached. scripts/fuzz.sh adds AddressSanitizer and
# UndefinedBehaviorSanitizer (QUOREL_ASAN, QUOREL_UBSAN).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUOREL_FUZZ needs clang (libFuzzer): configure with CMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
