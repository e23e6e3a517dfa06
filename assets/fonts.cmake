# Fonts: free faces from Debian packages (deps/debian-packages.txt), copied
# under the file names the game opens.
#   "Marker Felt.ttf"            friendly hand-lettered face  <- Comic Neue Bold
#   "SFUVAGRoundedRegular.TTF"   rounded sans                 <- Quicksand Bold
#   "UTM Arruba.ttf"             bold display face for titles <- Leckerli One
find_file(FONT_MARKER ComicNeue-Bold.otf PATHS /usr/share/fonts/opentype/comic-neue REQUIRED NO_DEFAULT_PATH)
find_file(FONT_ROUNDED Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED NO_DEFAULT_PATH)
find_file(FONT_DISPLAY LeckerliOne-Regular.ttf PATHS /usr/share/fonts/truetype/leckerli-one REQUIRED NO_DEFAULT_PATH)

set(FONT_OUTPUTS)
foreach(pair "${FONT_MARKER}|Marker Felt.ttf" "${FONT_ROUNDED}|SFUVAGRoundedRegular.TTF"
             "${FONT_DISPLAY}|UTM Arruba.ttf")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  set(target "${SUGARTRAIL_ASSET_DIR}/fonts/${name}")
  add_custom_command(OUTPUT "${target}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SUGARTRAIL_ASSET_DIR}/fonts"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${target}"
    DEPENDS "${source}" VERBATIM)
  list(APPEND FONT_OUTPUTS "${target}")
endforeach()
add_custom_target(font_assets ALL DEPENDS ${FONT_OUTPUTS})
