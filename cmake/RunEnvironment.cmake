# The environment of every program the build and the tests run: the drawing
# of the pictures, the tests, the screenshot tool, the benchmarks.

option(ACOUSTICS_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ACOUSTICS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fonts of their own, so that layouts and pictures come out the same on every
# machine, whatever fonts it has installed.
set(ACOUSTICS_FONT_CACHE ${CMAKE_BINARY_DIR}/fontconfig-cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${CMAKE_BINARY_DIR}/fonts.conf @ONLY)

# acoustics_run_env(<out-var> [NO_LEAK_CHECK])
# Sets <out-var> to a list of NAME=value entries for ENVIRONMENT properties and
# `cmake -E env`. In a sanitizer build it carries the sanitizers' run-time
# options; NO_LEAK_CHECK turns leak detection off for that program.
#
# intercept_tls_get_addr=0: GCC 12's LeakSanitizer on glibc 2.36 can fault in
# its own tracer ("Tracer caught signal 11") while walking a dynamic-TLS entry
# that glibc has left half-filled, depending on which libraries a process
# loads. Without the interception it keeps finding leaks and no longer crashes.
function(acoustics_run_env out)
  cmake_parse_arguments(arg "NO_LEAK_CHECK" "" "" ${ARGN})
  set(env
    "FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/fonts.conf"
    # A desktop's theme and style are the developer's, not the tests'.
    "QT_QPA_PLATFORMTHEME="
    "QT_STYLE_OVERRIDE=")
  if(ACOUSTICS_SANITIZE)
    if(arg_NO_LEAK_CHECK)
      set(leaks "detect_leaks=0")
    else()
      # Full stacks, so that a leak report shows where the memory came from.
      set(leaks "detect_leaks=1:fast_unwind_on_malloc=0")
    endif()
    list(APPEND env
      "ASAN_OPTIONS=intercept_tls_get_addr=0:${leaks}"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set(${out} ${env} PARENT_SCOPE)
endfunction()
