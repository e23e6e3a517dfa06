# Sounds: every recipe sounds/NAME.sound becomes Audio/NAME.wav, synthesised
# at build time by tools/soundsynth.
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.sound)
file(MAKE_DIRECTORY ${SUGARTRAIL_ASSET_DIR}/Audio)
set(SOUND_OUTPUTS)
foreach(recipe ${SOUND_RECIPES})
  get_filename_component(stem ${recipe} NAME_WE)
  set(wav ${SUGARTRAIL_ASSET_DIR}/Audio/${stem}.wav)
  add_custom_command(OUTPUT ${wav}
    COMMAND soundsynth ${recipe} ${wav}
    # The synthesiser leaves an unchanged file alone; the touch tells make the step is done.
    COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${wav}
    DEPENDS soundsynth ${recipe}
    COMMENT "Synthesising Audio/${stem}.wav" VERBATIM)
  list(APPEND SOUND_OUTPUTS ${wav})
endforeach()
add_custom_target(sound_assets ALL DEPENDS ${SOUND_OUTPUTS})
