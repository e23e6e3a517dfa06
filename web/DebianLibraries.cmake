# The C and C++ libraries the engine links, compiled for the browser from the
# Debian source packages that fetch-sources.sh unpacked into WEB_SOURCES, under
# the target names the desktop build's packages give them, so the engine links
# them the same way on both.
function(web_library name)
  cmake_parse_arguments(L "" "" "SOURCES;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC ${L_INCLUDES})
  target_compile_definitions(${name} PRIVATE ${L_DEFINES})
  # Their own sources, as Debian ships them: our warnings are not theirs to fix.
  target_compile_options(${name} PRIVATE -w)
endfunction()

# zstd: the packed sprite sheet. Only the plain C code: no x86 assembly, no threads.
set(ZSTD_LIB ${WEB_SOURCES}/libzstd/lib)
file(GLOB WEB_ZSTD_SOURCES ${ZSTD_LIB}/common/*.c ${ZSTD_LIB}/compress/*.c ${ZSTD_LIB}/decompress/*.c)
web_library(web_zstd SOURCES ${WEB_ZSTD_SOURCES} INCLUDES ${ZSTD_LIB} DEFINES ZSTD_DISABLE_ASM)
add_library(PkgConfig::LIBZSTD ALIAS web_zstd)

# libdeflate: the CRC of the packed sheet.
set(DEFLATE_DIR ${WEB_SOURCES}/libdeflate)
file(GLOB WEB_DEFLATE_SOURCES ${DEFLATE_DIR}/lib/*.c)
web_library(web_deflate SOURCES ${WEB_DEFLATE_SOURCES} INCLUDES ${DEFLATE_DIR})
add_library(PkgConfig::LIBDEFLATE ALIAS web_deflate)

# pugixml: the property lists of the sheet and the particles.
set(PUGIXML_SRC ${WEB_SOURCES}/pugixml/src)
web_library(web_pugixml SOURCES ${PUGIXML_SRC}/pugixml.cpp INCLUDES ${PUGIXML_SRC})
add_library(pugixml::pugixml ALIAS web_pugixml)
