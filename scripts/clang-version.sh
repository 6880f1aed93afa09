# The one clang release the project builds its fuzzers with and formats with:
# the compiler, its sanitizer and fuzzer runtime and clang-format come from it.
# Sourced by the install and format scripts; the fuzz preset in
# CMakePresets.json names the same release (clang-14, clang++-14).
CLANG_VERSION=14
