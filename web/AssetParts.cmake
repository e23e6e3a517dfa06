# The page's assets in three parts, so that a first visit on a slow phone sees
# the game start early and downloads nothing it does not need yet:
#
# - the opening (the studio logo's pictures, web/opening-assets.txt) comes in
#   the program's own package, before the first frame;
# - everything else but the sounds (the sheet, fonts, levels) is assets.pack,
#   fetched once the first frame is drawn; the logo stays up until it is in;
# - the sounds, as Ogg Vorbis (a tenth of the WAV files' size, and decoded by
#   every major browser), are sounds.pack, fetched after that.
#
# The desktop's window icon is left out: a page's icon is its manifest's.
# Sets OPENING_PRELOADS (link options), OPENING_ASSET_FILES and ASSET_PACKS.
find_program(OGGENC oggenc REQUIRED)
find_program(NODE node REQUIRED)
set(PACKER ${CMAKE_CURRENT_SOURCE_DIR}/pack-assets.mjs)
set(OPENING_LIST ${CMAKE_CURRENT_SOURCE_DIR}/opening-assets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OPENING_LIST})

file(STRINGS ${OPENING_LIST} opening REGEX "^[^#]")
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${ASSETS} ${ASSETS}/*)
list(SORT asset_names)

set(OPENING_PRELOADS)
set(OPENING_ASSET_FILES)
set(rest)
set(rest_files)
set(sounds)
set(sound_files)
set(SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
foreach(name ${asset_names})
  if(name IN_LIST opening)
    list(APPEND OPENING_PRELOADS "SHELL:--preload-file ${ASSETS}/${name}@/assets/${name}")
    list(APPEND OPENING_ASSET_FILES ${ASSETS}/${name})
  elseif(name MATCHES "^Audio/(.+)\\.wav$")
    set(ogg Audio/${CMAKE_MATCH_1}.ogg)
    # Quality 3: the music and the effects sound as synthesised, at a tenth of the size.
    add_custom_command(OUTPUT ${SOUNDS_DIR}/${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SOUNDS_DIR}/Audio
      COMMAND ${OGGENC} --quiet --quality=3 --output=${SOUNDS_DIR}/${ogg} ${ASSETS}/${name}
      DEPENDS ${ASSETS}/${name}
      COMMENT "Compressing ${name} for the page" VERBATIM)
    list(APPEND sounds ${ogg})
    list(APPEND sound_files ${SOUNDS_DIR}/${ogg})
  elseif(NOT name STREQUAL "icon.png")
    list(APPEND rest ${name})
    list(APPEND rest_files ${ASSETS}/${name})
  endif()
endforeach()
foreach(name ${opening})
  if(NOT EXISTS ${ASSETS}/${name})
    message(FATAL_ERROR "web/opening-assets.txt names ${name}, which the assets do not have")
  endif()
endforeach()

add_custom_command(OUTPUT ${SITE}/assets.pack
  COMMAND ${NODE} ${PACKER} ${SITE}/assets.pack ${ASSETS} /assets ${rest}
  DEPENDS ${PACKER} ${rest_files}
  COMMENT "Packing the page's assets" VERBATIM)
add_custom_command(OUTPUT ${SITE}/sounds.pack
  COMMAND ${NODE} ${PACKER} ${SITE}/sounds.pack ${SOUNDS_DIR} /assets ${sounds}
  DEPENDS ${PACKER} ${sound_files}
  COMMENT "Packing the page's sounds" VERBATIM)
set(ASSET_PACKS ${SITE}/assets.pack ${SITE}/sounds.pack)
