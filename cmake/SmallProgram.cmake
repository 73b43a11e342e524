# The Linux program as small as its code: each function and datum in a
# section of its own, the ones nothing reaches dropped at link time, and the
# relative relocations packed (DT_RELR) where binutils and glibc know them.
# The functions that a start runs (app/start_order.txt, written by
# scripts/start_order) go first in the code, together, so that a start reads
# few pages of it; a name the code no longer has matches nothing, harmlessly.
# The Windows toolchain files set the same sections and collection.
include(CheckLinkerFlag)
if(NOT WIN32)
  add_compile_options(-ffunction-sections -fdata-sections)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" PAXTE_PACKED_RELOCS)

  # The linker's own script for this link, with the start's functions first
  # in its code section (kept in .text, where debuggers and profilers look for
  # functions). A constructor or destructor is named by its complete-object
  # symbol (C1, D1) but lies in the section of its base-object one (C2, D2).
  set(order_file ${PROJECT_SOURCE_DIR}/app/start_order.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${order_file})
  file(STRINGS ${order_file} start_functions)
  # The C runtime's own entry and start functions (_start, frame_dummy) come
  # in plain .text sections, which would otherwise lie after all the code.
  set(patterns "*(.text.startup .text.startup.*)\n    *crt1.o(.text .text.*)\n")
  string(APPEND patterns "    *crti.o(.text .text.*)\n    *crtbegin*.o(.text .text.*)\n")
  foreach(name IN LISTS start_functions)
    string(REGEX REPLACE "([CD])1E" "\\12E" base "${name}")
    string(APPEND patterns "    *(.text.${name})\n")
    if(NOT base STREQUAL name)
      string(APPEND patterns "    *(.text.${base})\n")
    endif()
  endforeach()
  set(probe ${PROJECT_BINARY_DIR}/CMakeFiles/start_order_probe.cpp)
  file(WRITE ${probe} "int main() {}\n")
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${probe} -o ${PROJECT_BINARY_DIR}/CMakeFiles/start_order_probe
            -Wl,--gc-sections -Wl,-O1 -Wl,-z,pack-relative-relocs -Wl,--verbose
    OUTPUT_VARIABLE linker_said RESULT_VARIABLE probe_failed ERROR_QUIET)
  set(code_start "*(.text.unlikely .text.*_unlikely .text.unlikely.*)")
  string(FIND "${linker_said}" "${code_start}" at)
  if(NOT probe_failed AND at GREATER -1 AND linker_said MATCHES "\n=+\n(.*)\n=+\n")
    string(REPLACE "${code_start}" "${patterns}    ${code_start}" script "${CMAKE_MATCH_1}")
    # The read-only data goes before the code, beside the headers, so that
    # what a start reads of the file lies in one stretch of it: the kernel
    # maps whole blocks of the page cache around each page read. The data that
    # no start reads stays after the code.
    set(rodata "  .rodata         : { *(.rodata .rodata.* .gnu.linkonce.r.*) }\n")
    set(text_segment "  . = ALIGN(CONSTANT (MAXPAGESIZE));\n  .init")
    string(FIND "${script}" "${rodata}" rodata_at)
    string(FIND "${script}" "${text_segment}" text_at)
    if(rodata_at GREATER -1 AND text_at GREATER -1)
      string(REPLACE "${rodata}" "  .paxte_unread   : { *(.paxte_unread) }\n" script "${script}")
      string(REPLACE "${text_segment}" "${rodata}${text_segment}" script "${script}")
    endif()
    set(PAXTE_START_ORDER_SCRIPT ${PROJECT_BINARY_DIR}/generated/start_order.ld)
    file(CONFIGURE OUTPUT ${PAXTE_START_ORDER_SCRIPT} CONTENT "${script}\n")
  else()
    message(STATUS "The linker's script was not found: the start's functions keep the linker's order")
  endif()
endif()

function(paxte_link_small target)
  if(WIN32)
    return()
  endif()
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1
                      $<$<BOOL:${PAXTE_PACKED_RELOCS}>:-Wl,-z,pack-relative-relocs>)
  if(PAXTE_START_ORDER_SCRIPT)
    target_link_options(${target} PRIVATE -Wl,-T,${PAXTE_START_ORDER_SCRIPT})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PAXTE_START_ORDER_SCRIPT})
  endif()
endfunction()
