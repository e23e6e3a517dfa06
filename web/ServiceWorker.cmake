# cmake -DSITE=folder -DTEMPLATE=sw.js -DOUT=file -P ServiceWorker.cmake
# Writes the service worker from its template: @FILES@ becomes the list of
# the site's files (paths from the site's top, the page itself as "./"), and
# @VERSION@ a hash of all of them, so that any change makes a new worker.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(listed "\"./\"")
set(digest "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest "${file} ${hash}\n")
  string(APPEND listed ",\n  \"${file}\"")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} text)
string(REPLACE "@FILES@" "${listed}" text "${text}")
string(REPLACE "@VERSION@" "${version}" text "${text}")
file(WRITE ${OUT}.new "${text}")
file(RENAME ${OUT}.new ${OUT})
