# The browser build's engine libraries (included by CMakeLists.txt under emcmake). SDL2, Bullet and
# SQLite come from the prefix scripts/web-deps.sh builds from Debian's sources; WebGL2, OpenAL and
# the browser's file systems from emscripten's own libraries; glm and stb are Debian's headers.
set(RIDGELINE_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps.sh printed")
if(NOT EXISTS "${RIDGELINE_WEB_DEPS}/.complete")
    message(FATAL_ERROR "no browser dependency prefix at '${RIDGELINE_WEB_DEPS}': run `make web`, which builds it")
endif()
set(prefix ${RIDGELINE_WEB_DEPS})

# Header-only libraries: links to their Debian folders, so /usr/include itself never joins the path.
set(RL_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${RL_WEB_HEADERS})
foreach(folder glm stb)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh --web")
    endif()
    if(NOT IS_SYMLINK ${RL_WEB_HEADERS}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${RL_WEB_HEADERS}/${folder} SYMBOLIC)
    endif()
endforeach()
set(RL_STB_DIR ${RL_WEB_HEADERS}/stb)

add_library(rl_web_glm INTERFACE)
target_include_directories(rl_web_glm SYSTEM INTERFACE ${RL_WEB_HEADERS})
# A plain (not system) include folder: emscripten puts its own SDL 1.2 headers among the system
# ones, and <SDL.h> must find SDL2's first.
add_library(rl_web_sdl2 INTERFACE)
target_include_directories(rl_web_sdl2 INTERFACE ${prefix}/include/SDL2)
target_link_libraries(rl_web_sdl2 INTERFACE ${prefix}/lib/libSDL2.a)
add_library(rl_web_sqlite STATIC IMPORTED)
set_target_properties(rl_web_sqlite PROPERTIES IMPORTED_LOCATION ${prefix}/lib/libsqlite3.a
                      INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include)
add_library(rl_web_bullet INTERFACE)
target_include_directories(rl_web_bullet SYSTEM INTERFACE ${prefix}/include/bullet)
target_link_libraries(rl_web_bullet INTERFACE ${prefix}/lib/libBulletDynamics.a
                      ${prefix}/lib/libBulletCollision.a ${prefix}/lib/libLinearMath.a)

set(RL_ENGINE_LIBS rl_web_sdl2 rl_web_sqlite rl_web_bullet)
set(RL_ENGINE_PUBLIC_LIBS rl_web_glm)
set(RL_ENGINE_EXCLUDE ${RL_NATIVE_BACKEND})
# libc++ 13 keeps the coroutine names under std::experimental (see src/platform/core/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The program as the page loads it: ridgeline.js, ridgeline.wasm and ridgeline.data (fonts), with the
# page beside them.
function(ridgeline_web_page target)
    set(page ${CMAKE_SOURCE_DIR}/web)
    set_target_properties(${target} PROPERTIES SUFFIX .js)
    set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    set(preload "")
    foreach(font ${fonts})
        # The fonts keep their place in the build's file system, where the GUI looks for them.
        list(APPEND preload "SHELL:--preload-file ${font}@${font}")
    endforeach()
    target_link_options(${target} PRIVATE
        -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -lopenal -lidbfs.js
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=2097152
        -sENVIRONMENT=web -sEXIT_RUNTIME=0
        "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','ccall','UTF8ToString']"
        "-sEXPORTED_FUNCTIONS=['_main','_ridgeline_state','_free','_ridgeline_back','_ridgeline_in_view','_ridgeline_safe_insets']"
        "SHELL:--pre-js ${page}/engine_hooks.js"
        ${preload})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page}/engine_hooks.js ${fonts})
    file(GLOB page_files CONFIGURE_DEPENDS ${page}/*.html ${page}/*.css ${page}/page.js ${page}/*.webmanifest)
    foreach(file ${page_files})
        get_filename_component(name ${file} NAME)
        configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
    endforeach()
    # The manifest's icons: the icon program runs under node at build time. Compiled synchronously:
    # this emscripten's loader would otherwise fetch() its .wasm by file path, which node's fetch refuses.
    target_link_options(ridgeline_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
        -sWASM_ASYNC_COMPILATION=0)
    set(icons ${CMAKE_BINARY_DIR}/icons/icon-180.png ${CMAKE_BINARY_DIR}/icons/icon-192.png
              ${CMAKE_BINARY_DIR}/icons/icon-512.png ${CMAKE_BINARY_DIR}/icons/icon-maskable-512.png)
    add_custom_command(OUTPUT ${icons}
        COMMAND node $<TARGET_FILE:ridgeline_icons> ${CMAKE_BINARY_DIR}/icons
        DEPENDS ridgeline_icons
        VERBATIM)
    # Every file of the build kept for playing offline, under this build's own version.
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
        COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DTEMPLATE=${page}/sw.js.in
                -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
        DEPENDS ${target} ${page_files} ${icons} ${page}/sw.js.in ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
        VERBATIM)
    add_custom_target(${target}_offline ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
endfunction()
