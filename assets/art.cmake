# Pictures: every SVG under art/sheet/ becomes a frame of one of the game's two
# sprite sheets (frame name = file name with .png), packed and encrypted with
# the texture key. The pictures of the title screen (art/title-pictures.txt)
# make the small sheet TP/Title.plist, so that a page on a slow connection can
# show the title before the rest of the art has arrived; every other picture
# is in TP/TP.plist. Every SVG under art/single/ becomes a texture of its own
# at the root of the assets (gray.svg becomes gray.jpg, which the game opens as JPEG).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ART_WORK_DIR ${CMAKE_BINARY_DIR}/asset-work/art)
file(MAKE_DIRECTORY ${ART_WORK_DIR}/sheet ${SUGARTRAIL_ASSET_DIR}/TP)

# Renders one SVG at its own size; the PNG path comes back in out_var.
function(sugartrail_render_svg svg out_dir out_var)
  get_filename_component(stem ${svg} NAME_WE)
  set(png ${out_dir}/${stem}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing ${stem}.png" VERBATIM)
  set(${out_var} ${png} PARENT_SCOPE)
endfunction()

set(TITLE_PICTURE_LIST ${CMAKE_CURRENT_SOURCE_DIR}/art/title-pictures.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TITLE_PICTURE_LIST})
file(STRINGS ${TITLE_PICTURE_LIST} TITLE_PICTURES REGEX "^[^#]")

file(GLOB SHEET_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/sheet/*.svg)
set(SHEET_PNGS)
set(TITLE_SHEET_PNGS)
set(SHEET_PICTURES)
foreach(svg ${SHEET_SVGS})
  sugartrail_render_svg(${svg} ${ART_WORK_DIR}/sheet png)
  get_filename_component(picture ${png} NAME)
  list(APPEND SHEET_PICTURES ${picture})
  if(picture IN_LIST TITLE_PICTURES)
    list(APPEND TITLE_SHEET_PNGS ${png})
  else()
    list(APPEND SHEET_PNGS ${png})
  endif()
endforeach()
foreach(picture ${TITLE_PICTURES})
  if(NOT picture IN_LIST SHEET_PICTURES)
    message(FATAL_ERROR "art/title-pictures.txt names ${picture}, which art/sheet/ does not draw")
  endif()
endforeach()

# Packs the PNGs into the sheet NAME (TP/NAME.plist and TP/NAME.png).
function(sugartrail_pack_sheet name)
  set(plist ${SUGARTRAIL_ASSET_DIR}/TP/${name}.plist)
  add_custom_command(OUTPUT ${plist} ${SUGARTRAIL_ASSET_DIR}/TP/${name}.png
    COMMAND sheetpack pack --key ${SUGARTRAIL_TEXTURE_KEY} --out ${plist}
            --border 3 --extrude 2 ${ARGN}
    # The packer leaves unchanged files alone; the touch tells make the step is done.
    COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${plist} ${SUGARTRAIL_ASSET_DIR}/TP/${name}.png
    DEPENDS sheetpack ${ARGN}
    COMMENT "Packing the sprite sheet ${name}" VERBATIM)
endfunction()
sugartrail_pack_sheet(Title ${TITLE_SHEET_PNGS})
sugartrail_pack_sheet(TP ${SHEET_PNGS})
set(SHEET_PLIST ${SUGARTRAIL_ASSET_DIR}/TP/TP.plist)
set(TITLE_SHEET_PLIST ${SUGARTRAIL_ASSET_DIR}/TP/Title.plist)

file(GLOB SINGLE_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/single/*.svg)
set(SINGLE_TEXTURES)
foreach(svg ${SINGLE_SVGS})
  get_filename_component(stem ${svg} NAME_WE)
  if(stem STREQUAL "gray")
    sugartrail_render_svg(${svg} ${ART_WORK_DIR} png)
    set(jpg ${SUGARTRAIL_ASSET_DIR}/${stem}.jpg)
    add_custom_command(OUTPUT ${jpg}
      COMMAND sheetpack jpeg ${png} ${jpg} 92
      COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${jpg}
      DEPENDS sheetpack ${png} VERBATIM)
    list(APPEND SINGLE_TEXTURES ${jpg})
  else()
    sugartrail_render_svg(${svg} ${SUGARTRAIL_ASSET_DIR} png)
    list(APPEND SINGLE_TEXTURES ${png})
  endif()
endforeach()

add_custom_target(art_assets ALL DEPENDS ${TITLE_SHEET_PLIST} ${SHEET_PLIST} ${SINGLE_TEXTURES})

# One page with every frame and single texture and its name, for review.
find_file(CONTACT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
set(CONTACT_SHEET ${CMAKE_BINARY_DIR}/contact-sheet.png)
add_custom_target(contact-sheet
  COMMAND sheetpack contact --key ${SUGARTRAIL_TEXTURE_KEY} --plist ${TITLE_SHEET_PLIST} --plist ${SHEET_PLIST}
          --font ${CONTACT_FONT} --out ${CONTACT_SHEET} ${SINGLE_TEXTURES}
  DEPENDS art_assets sheetpack
  BYPRODUCTS ${CONTACT_SHEET}
  COMMENT "Drawing the contact sheet ${CONTACT_SHEET}" VERBATIM)
