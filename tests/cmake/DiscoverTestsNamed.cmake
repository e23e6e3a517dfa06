# Lists a GoogleTest program's tests for ctest, as gtest_discover_tests does,
# and then gives typed tests readable names.
#
# A typed suite named by a name generator lists itself as
#     PathCommands/Arcade.  # TypeParam = GamingArcade
# CMake's own discovery (3.25) only understands the numbered form
# "PathCommands/0." and otherwise pastes the whole line into the name:
#     PathCommands.UndoPays<PathCommands/Arcade.  # TypeParam = GamingArcade>
# which `ctest -R` can hardly pick. This runs that discovery unchanged and then
# renames each such test to what it runs: PathCommands/Arcade.UndoPays (the
# program is still started with the same --gtest_filter).
#
# Run in script mode with the variables gtest_discover_tests passes.
include("${CMAKE_ROOT}/Modules/GoogleTestAddTests.cmake")

file(READ "${CTEST_FILE}" listed)
string(REGEX REPLACE
  "([A-Za-z0-9_]+)\\.([A-Za-z0-9_/]+)<[A-Za-z0-9_]+/([A-Za-z0-9_]+)\\. +# TypeParam = [^>]*>"
  "\\1/\\3.\\2" renamed "${listed}")
if(NOT renamed STREQUAL listed)
  file(WRITE "${CTEST_FILE}" "${renamed}")
endif()
