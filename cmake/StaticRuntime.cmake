# Links the C++ and GCC runtimes into a Linux program, so the dynamic linker
# has only the C library and Xlib to resolve at start.
# Not under the sanitizers, whose runtimes must come from shared libraries.
function(paxte_link_runtime_statically target)
  if(NOT WIN32 AND NOT PAXTE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
