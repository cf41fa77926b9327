# Run after the browser build links (cmake -P, with DIR and TEMPLATE): writes sw.js, whose cache holds
# every file of the build and is named by a hash of them all, so each build is its own version.
cmake_minimum_required(VERSION 3.25)  # its policies: the file search does not follow the header links
file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*.html ${DIR}/*.css ${DIR}/*.js ${DIR}/*.wasm ${DIR}/*.data
     ${DIR}/*.webmanifest ${DIR}/icons/*.png)
list(REMOVE_ITEM files sw.js ridgeline_icons.js ridgeline_icons.wasm)  # the icon program is a build tool
list(FILTER files EXCLUDE REGEX "^(CMakeFiles|test-shots|_deps)/")
list(SORT files)
set(hashes "")
set(listed "\"./\"")
foreach(f ${files})
    file(SHA256 ${DIR}/${f} h)
    string(APPEND hashes "${f} ${h}\n")
    string(APPEND listed ", \"${f}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${listed})
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
