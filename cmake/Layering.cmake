# The layers, checked when the build is configured: the core sees nothing but
# itself and the standard library, and the ui sees the core, the pixels and
# the platform interfaces, never a backend or a system header. Every source
# shares one include root, so the rule is read from the #include lines.
function(paxte_check_layer folder forbidden what)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*${forbidden}")
    if(includes)
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
      list(GET includes 0 first)
      message(FATAL_ERROR "${name} includes ${what}: ${first}")
    endif()
  endforeach()
endfunction()

set(system_headers "<(windows|shellapi|X11/|unistd|fcntl|spawn|poll|signal|dlfcn|sys/)")
paxte_check_layer(core "\"(ui|platform|pixels|app|assets)/" "a layer above the core")
paxte_check_layer(core "${system_headers}" "a system header")
paxte_check_layer(ui "\"(platform/(x11|win32|posix|fake)|app)/" "a backend")
paxte_check_layer(ui "${system_headers}" "a system header")
paxte_check_layer(pixels "\"(ui|platform|app)/" "a layer above the pixels")
