# Pictures: every SVG under art/sheet/ becomes a frame of the sprite sheet
# TP/TP.plist (frame name = file name with .png), packed and encrypted with the
# texture key; every SVG under art/single/ becomes a texture of its own at the
# root of the assets (gray.svg becomes gray.jpg, which the game opens as JPEG).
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

file(GLOB SHEET_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/sheet/*.svg)
set(SHEET_PNGS)
foreach(svg ${SHEET_SVGS})
  sugartrail_render_svg(${svg} ${ART_WORK_DIR}/sheet png)
  list(APPEND SHEET_PNGS ${png})
endforeach()

set(SHEET_PLIST ${SUGARTRAIL_ASSET_DIR}/TP/TP.plist)
add_custom_command(OUTPUT ${SHEET_PLIST} ${SUGARTRAIL_ASSET_DIR}/TP/TP.png
  COMMAND sheetpack pack --key ${SUGARTRAIL_TEXTURE_KEY} --out ${SHEET_PLIST}
          --border 3 --extrude 2 ${SHEET_PNGS}
  # The packer leaves unchanged files alone; the touch tells make the step is done.
  COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${SHEET_PLIST} ${SUGARTRAIL_ASSET_DIR}/TP/TP.png
  DEPENDS sheetpack ${SHEET_PNGS}
  COMMENT "Packing the sprite sheet" VERBATIM)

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

add_custom_target(art_assets ALL DEPENDS ${SHEET_PLIST} ${SINGLE_TEXTURES})

# One page with every frame and single texture and its name, for review.
find_file(CONTACT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
set(CONTACT_SHEET ${CMAKE_BINARY_DIR}/contact-sheet.png)
add_custom_target(contact-sheet
  COMMAND sheetpack contact --key ${SUGARTRAIL_TEXTURE_KEY} --plist ${SHEET_PLIST}
          --font ${CONTACT_FONT} --out ${CONTACT_SHEET} ${SINGLE_TEXTURES}
  DEPENDS art_assets sheetpack
  BYPRODUCTS ${CONTACT_SHEET}
  COMMENT "Drawing the contact sheet ${CONTACT_SHEET}" VERBATIM)
