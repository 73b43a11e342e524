# The Linux program as small as its code: each function and datum in a
# section of its own, the ones nothing reaches dropped at link time, and the
# relative relocations packed (DT_RELR) where binutils and glibc know them.
# The linker keeps its own script, so the builds that distributions make (PIE
# off, full RELRO, link-time optimisation, another linker) lay the program out
# as they expect. The Windows toolchain files set the same sections and
# collection.
include(CheckLinkerFlag)
if(NOT WIN32)
  add_compile_options(-ffunction-sections -fdata-sections)
  # Fatal warnings: a linker that does not know it (lld 14) only warns.
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs,--fatal-warnings" PAXTE_PACKED_RELOCS)
endif()

function(paxte_link_small target)
  if(WIN32)
    return()
  endif()
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1
                      $<$<BOOL:${PAXTE_PACKED_RELOCS}>:-Wl,-z,pack-relative-relocs>)
endfunction()
