# The rest of the site beside the program: the page, its glue and style, the
# manifest and icons for "add to home screen", and the service worker, whose
# list of files and version (a hash of every file) are written last, so that a
# new build replaces what a player's browser keeps for offline play.
set(PAGE ${CMAKE_CURRENT_SOURCE_DIR}/page)
foreach(file index.html page.css page.js manifest.webmanifest)
  configure_file(${PAGE}/${file} ${SITE}/${file} COPYONLY)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_SVG ${PROJECT_SOURCE_DIR}/assets/art/sheet/head_boy.svg)
set(ICONS)
foreach(size 192 512)
  set(icon ${SITE}/icons/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/icons
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --keep-aspect-ratio --output=${icon} ${ICON_SVG}
    DEPENDS ${ICON_SVG}
    COMMENT "Drawing the page's ${size} px icon" VERBATIM)
  list(APPEND ICONS ${icon})
endforeach()
# The icon a phone may cut to its own shape (a circle, a rounded square): the
# head inside the middle 56%, well within the circle every shape keeps, on a
# background that fills the whole square.
set(MASKABLE_ICON ${SITE}/icons/icon-maskable-512.png)
add_custom_command(OUTPUT ${MASKABLE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/icons
  COMMAND ${RSVG_CONVERT} --format=png --width=288 --height=288 --keep-aspect-ratio --page-width=512 --page-height=512
          --left=112 --top=112 "--background-color=\#f7b733" --output=${MASKABLE_ICON} ${ICON_SVG}
  DEPENDS ${ICON_SVG}
  COMMENT "Drawing the page's maskable icon" VERBATIM)
list(APPEND ICONS ${MASKABLE_ICON})

set(SERVICE_WORKER ${SITE}/sw.js)
add_custom_command(OUTPUT ${SERVICE_WORKER}
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE} -DTEMPLATE=${PAGE}/sw.js -DOUT=${SERVICE_WORKER}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/ServiceWorker.cmake
  DEPENDS sugartrail_web ${ICONS} ${ASSET_PACKS} ${PAGE}/sw.js ${CMAKE_CURRENT_SOURCE_DIR}/ServiceWorker.cmake
          ${PAGE}/index.html ${PAGE}/page.css ${PAGE}/page.js ${PAGE}/manifest.webmanifest
  COMMENT "Listing the site's files for the service worker" VERBATIM)
add_custom_target(site ALL DEPENDS ${SERVICE_WORKER})
