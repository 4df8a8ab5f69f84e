# The compiler settings of every Sternwippe build, in one place: the program
# and its tests (top-level CMakeLists.txt), the browser core (web/) and the
# benchmarks' extra libraries (bench/).
#
# The model computes in the 80-bit extended format and must give the same
# bits on every compiler and processor, so the compiler may never rewrite
# its arithmetic: no relaxed floating-point mode (-fno-fast-math), no contraction of a * b + c into a fused
# multiply-add (-ffp-contract=off; MSVC /fp:strict). The x87 unit's precision
# is not a compiler flag: the model's entry points select 64 bits at run time
# (ExtendedPrecisionScope).

# sternwippe_compile_flags([NO_INT128]): warnings and exact arithmetic for
# every target of the calling directory and the directories below it.
# NO_INT128 makes the software format's 128-bit helpers use 32-bit halves
# instead of the compiler's unsigned __int128 there (as MSVC and WebAssembly
# compute).
function(sternwippe_compile_flags)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_INT128" "" "")
  if(MSVC)
    add_compile_options(/W4 /fp:strict)
  else()
    add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
  endif()
  if(arg_NO_INT128)
    add_compile_definitions(STERNWIPPE_NO_INT128)
  endif()
endfunction()

# sternwippe_number_type(<target> <soft> [NO_INT128]): the back end of the
# number type for a library built from the numeric layer's sources, and for
# everything that links it: C++20, SW_SOFT_EXTENDED 1 for the software
# format or 0 for the x87 unit, and with NO_INT128 the 32-bit halves.
function(sternwippe_number_type target soft)
  cmake_parse_arguments(PARSE_ARGV 2 arg "NO_INT128" "" "")
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(soft)
    target_compile_definitions(${target} PUBLIC SW_SOFT_EXTENDED=1)
  else()
    target_compile_definitions(${target} PUBLIC SW_SOFT_EXTENDED=0)
  endif()
  if(arg_NO_INT128)
    target_compile_definitions(${target} PUBLIC STERNWIPPE_NO_INT128)
  endif()
endfunction()
