# Levels: assets/Maps/<mode>/N.txt and Level.txt are copied into the built
# assets, each file only when it changed. The shipped levels are checked by
# ctest with levelkit: every level must load, be solvable under its mode's
# rules, and the progress files must match the level files.
set(LEVELS_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Maps)
file(GLOB_RECURSE LEVEL_FILES CONFIGURE_DEPENDS RELATIVE ${LEVELS_SOURCE_DIR} ${LEVELS_SOURCE_DIR}/*.txt)
set(LEVEL_OUTPUTS)
foreach(level ${LEVEL_FILES})
  set(out ${SUGARTRAIL_ASSET_DIR}/Maps/${level})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${LEVELS_SOURCE_DIR}/${level} ${out}
    DEPENDS ${LEVELS_SOURCE_DIR}/${level}
    VERBATIM)
  list(APPEND LEVEL_OUTPUTS ${out})
endforeach()
add_custom_target(levels ALL DEPENDS ${LEVEL_OUTPUTS})

add_test(NAME shipped_levels_check COMMAND levelkit check ${LEVELS_SOURCE_DIR})
set_tests_properties(shipped_levels_check PROPERTIES LABELS unit)
