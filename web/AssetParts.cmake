# The page's assets in four parts, so that a first visit on a slow phone sees
# the game start early and downloads nothing before it needs it:
#
# - the opening (the studio logo's pictures, web/opening-assets.txt) comes in
#   the program's own package, before the first frame;
# - what the title screen needs (its small sprite sheet, its font and the
#   buttons' sounds, web/title-assets.txt) is title.pack, fetched as soon as
#   the program runs; the logo stays up until it is in;
# - everything else but the sounds (the big sheet, fonts, levels) is
#   assets.pack, fetched once the title is up; a tap on the title waits for it;
# - the other sounds are sounds.pack, fetched after that.
#
# Sounds go as Ogg Vorbis (a tenth of the WAV files' size, and decoded by
# every major browser). The desktop's window icon is left out: a page's icon
# is its manifest's. Sets OPENING_PRELOADS (link options), OPENING_ASSET_FILES
# and ASSET_PACKS.
find_program(OGGENC oggenc REQUIRED)
find_program(NODE node REQUIRED)
set(PACKER ${CMAKE_CURRENT_SOURCE_DIR}/pack-assets.mjs)
set(OPENING_LIST ${CMAKE_CURRENT_SOURCE_DIR}/opening-assets.txt)
set(TITLE_LIST ${CMAKE_CURRENT_SOURCE_DIR}/title-assets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OPENING_LIST} ${TITLE_LIST})

file(STRINGS ${OPENING_LIST} opening REGEX "^[^#]")
file(STRINGS ${TITLE_LIST} title REGEX "^[^#]")
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${ASSETS} ${ASSETS}/*)
list(SORT asset_names)

set(OPENING_PRELOADS)
set(OPENING_ASSET_FILES)
set(title_names)
set(title_files)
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
    if(name IN_LIST title)
      list(APPEND title_names ${ogg}=${SOUNDS_DIR}/${ogg})
      list(APPEND title_files ${SOUNDS_DIR}/${ogg})
    else()
      list(APPEND sounds ${ogg})
      list(APPEND sound_files ${SOUNDS_DIR}/${ogg})
    endif()
  elseif(name IN_LIST title)
    list(APPEND title_names ${name}=${ASSETS}/${name})
    list(APPEND title_files ${ASSETS}/${name})
  elseif(NOT name STREQUAL "icon.png")
    list(APPEND rest ${name})
    list(APPEND rest_files ${ASSETS}/${name})
  endif()
endforeach()
foreach(list opening title)
  foreach(name ${${list}})
    if(NOT EXISTS ${ASSETS}/${name})
      message(FATAL_ERROR "web/${list}-assets.txt names ${name}, which the assets do not have")
    endif()
  endforeach()
endforeach()

add_custom_command(OUTPUT ${SITE}/title.pack
  COMMAND ${NODE} ${PACKER} ${SITE}/title.pack ${ASSETS} /assets ${title_names}
  DEPENDS ${PACKER} ${title_files}
  COMMENT "Packing the title's assets for the page" VERBATIM)

add_custom_command(OUTPUT ${SITE}/assets.pack
  COMMAND ${NODE} ${PACKER} ${SITE}/assets.pack ${ASSETS} /assets ${rest}
  DEPENDS ${PACKER} ${rest_files}
  COMMENT "Packing the page's assets" VERBATIM)
add_custom_command(OUTPUT ${SITE}/sounds.pack
  COMMAND ${NODE} ${PACKER} ${SITE}/sounds.pack ${SOUNDS_DIR} /assets ${sounds}
  DEPENDS ${PACKER} ${sound_files}
  COMMENT "Packing the page's sounds" VERBATIM)
set(ASSET_PACKS ${SITE}/title.pack ${SITE}/assets.pack ${SITE}/sounds.pack)
