# The game's icon, the boy's head, for the desktop's menu: drawn at the sizes
# of the icon theme, and installed with the game's assets by `make install`.
set(ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/art/sheet/head_boy.svg)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${ICON_DIR})
set(ICON_PNGS)
foreach(size 48 64 128 256)
  set(png ${ICON_DIR}/sugartrail-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --keep-aspect-ratio --output=${png} ${ICON_SVG}
    DEPENDS ${ICON_SVG}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME sugartrail.png)
endforeach()
# The same head among the game's assets, for the window the game opens.
set(WINDOW_ICON ${SUGARTRAIL_ASSET_DIR}/icon.png)
add_custom_command(OUTPUT ${WINDOW_ICON}
  COMMAND ${RSVG_CONVERT} --format=png --width=128 --height=128 --keep-aspect-ratio --output=${WINDOW_ICON} ${ICON_SVG}
  DEPENDS ${ICON_SVG}
  COMMENT "Drawing the window icon" VERBATIM)
add_custom_target(icons ALL DEPENDS ${ICON_PNGS} ${WINDOW_ICON})
install(FILES ${ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps RENAME sugartrail.svg)
install(DIRECTORY ${SUGARTRAIL_ASSET_DIR}/ DESTINATION share/games/sugartrail/assets)
