# Every edition of the game is one file in editions/: its name, its step list,
# its ranks, its songs, the entries of a song's block and its pictures. From
# them the build makes the code's rows (core/edition_rows.h), the text that
# names the lists, and the lists of pictures the assets embed; the artwork
# script and the roads read the same files.
# Run as a script (cmake -P) it reads PAXTE_EDITIONS_DIR instead, for its test.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  file(GLOB paxte_edition_files ${PAXTE_EDITIONS_DIR}/*.json)
else()
  file(GLOB paxte_edition_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/editions/*.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paxte_edition_files})
endif()

set(paxte_modes Single Double Couple)
set(paxte_ranks Normal Hard Another Maniac Basic)

function(paxte_edition_fail file message)
  message(FATAL_ERROR "${file}: ${message}")
endfunction()

# Reads one key of an edition's JSON text, or stops naming the file and key.
macro(paxte_edition_get out json file)
  string(JSON ${out} ERROR_VARIABLE paxte_json_error GET "${json}" ${ARGN})
  if(paxte_json_error)
    paxte_edition_fail("${file}" "${paxte_json_error}")
  endif()
endmacro()

# A JSON array as a CMake list.
function(paxte_edition_array out json file)
  string(JSON count ERROR_VARIABLE error LENGTH "${json}" ${ARGN})
  if(error)
    paxte_edition_fail("${file}" "${error}")
  endif()
  set(items)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      paxte_edition_get(item "${json}" "${file}" ${ARGN} ${i})
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# The song groups of "songs": each listed slot's place in the list, 0 for a
# slot the edition lacks; empty for "all" (every slot its own group).
function(paxte_edition_groups out count_out json file)
  string(JSON kind ERROR_VARIABLE error TYPE "${json}" songs)
  if(error)
    paxte_edition_fail("${file}" "${error}")
  endif()
  if(kind STREQUAL "STRING")
    paxte_edition_get(all "${json}" "${file}" songs)
    if(NOT all STREQUAL "all")
      paxte_edition_fail("${file}" "\"songs\" is a list of slots or \"all\", not \"${all}\"")
    endif()
    set(${out} "" PARENT_SCOPE)
    set(${count_out} 32 PARENT_SCOPE)
    return()
  endif()
  paxte_edition_array(songs "${json}" "${file}" songs)
  set(groups)
  foreach(slot RANGE 1 32)
    list(FIND songs ${slot} at)
    math(EXPR group "${at} + 1")
    list(APPEND groups ${group})
  endforeach()
  set(previous 0)
  foreach(slot IN LISTS songs)
    if(NOT slot MATCHES "^[0-9]+$" OR slot LESS_EQUAL previous OR slot GREATER 32)
      paxte_edition_fail("${file}" "\"songs\" must rise from 1 to 32; ${slot} follows ${previous}")
    endif()
    set(previous ${slot})
  endforeach()
  list(LENGTH songs count)
  list(JOIN groups ", " text)
  set(${out} "${text}" PARENT_SCOPE)
  set(${count_out} ${count} PARENT_SCOPE)
endfunction()

# The offsets of "entries" ("double Normal Hard": one entry for both ranks) as
# the rows of a ChartOffsets, by mode and then by rank.
function(paxte_edition_offsets out json file)
  paxte_edition_array(entries "${json}" "${file}" entries)
  foreach(mode IN LISTS paxte_modes)
    foreach(rank IN LISTS paxte_ranks)
      set(offset_${mode}_${rank} 0)
    endforeach()
  endforeach()
  set(number 0)
  foreach(entry IN LISTS entries)
    math(EXPR number "${number} + 1")
    string(REPLACE " " ";" words "${entry}")
    list(POP_FRONT words mode)
    string(SUBSTRING "${mode}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${mode}" 1 -1 rest)
    set(mode "${first}${rest}")
    if(NOT mode IN_LIST paxte_modes OR NOT words)
      paxte_edition_fail("${file}" "entry ${number} \"${entry}\" is not a mode and its ranks")
    endif()
    foreach(rank IN LISTS words)
      if(NOT rank IN_LIST paxte_ranks)
        paxte_edition_fail("${file}" "entry ${number} names no rank \"${rank}\"")
      endif()
      if(NOT offset_${mode}_${rank} EQUAL 0)
        paxte_edition_fail("${file}" "${mode} ${rank} has two entries")
      endif()
      set(offset_${mode}_${rank} ${number})
    endforeach()
  endforeach()
  set(rows)
  foreach(mode IN LISTS paxte_modes)
    set(row)
    foreach(rank IN LISTS paxte_ranks)
      list(APPEND row ${offset_${mode}_${rank}})
    endforeach()
    list(JOIN row ", " row)
    list(APPEND rows "{${row}}")
  endforeach()
  list(JOIN rows ",\n     " rows)
  set(${out} "{{${rows}}}" PARENT_SCOPE)
  list(LENGTH entries count)
  set(${out}_count ${count} PARENT_SCOPE)
endfunction()

# Reads every edition file into paxte_edition_<stored>_<key> variables, in
# the order of their stored numbers, which must run 1, 2, 3... without a gap.
set(PAXTE_EDITION_COUNT 0)
foreach(file IN LISTS paxte_edition_files)
  file(READ ${file} json)
  paxte_edition_get(stored "${json}" "${file}" stored)
  if(DEFINED paxte_edition_${stored}_file)
    paxte_edition_fail("${file}" "stored number ${stored} is also ${paxte_edition_${stored}_file}'s")
  endif()
  set(paxte_edition_${stored}_file ${file})
  set(paxte_edition_${stored}_json "${json}")
  math(EXPR PAXTE_EDITION_COUNT "${PAXTE_EDITION_COUNT} + 1")
endforeach()
if(PAXTE_EDITION_COUNT EQUAL 0)
  message(FATAL_ERROR "editions/ holds no edition file")
endif()
foreach(stored RANGE 1 ${PAXTE_EDITION_COUNT})
  if(NOT DEFINED paxte_edition_${stored}_file)
    message(FATAL_ERROR "editions/: no edition has the stored number ${stored}")
  endif()
endforeach()

# The code's rows, and the lists the rest of the build takes from them.
set(PAXTE_SONG_SCREENS)
set(PAXTE_LIST_FILES)
set(paxte_enumerators)
set(paxte_tables)
set(paxte_rows)
foreach(stored RANGE 1 ${PAXTE_EDITION_COUNT})
  set(file ${paxte_edition_${stored}_file})
  set(json "${paxte_edition_${stored}_json}")
  paxte_edition_get(name "${json}" "${file}" name)
  paxte_edition_get(list "${json}" "${file}" list)
  paxte_edition_get(screen "${json}" "${file}" song_screen)
  paxte_edition_array(ranks "${json}" "${file}" ranks)
  foreach(rank IN LISTS ranks)
    if(NOT rank IN_LIST paxte_ranks)
      paxte_edition_fail("${file}" "\"ranks\" names no rank \"${rank}\"")
    endif()
  endforeach()
  paxte_edition_groups(groups group_count "${json}" "${file}")
  paxte_edition_offsets(offsets "${json}" "${file}")
  string(REPLACE "." "" id "${name}")
  if(NOT id MATCHES "^[0-9A-Za-z]+$")
    paxte_edition_fail("${file}" "the name \"${name}\" must be letters, digits and dots")
  endif()
  list(APPEND paxte_enumerators "V${id} = ${stored}")
  list(JOIN ranks ", " rank_text)
  string(APPEND paxte_tables "inline constexpr Rank kRanks${id}[] = {${rank_text}};\n")
  if(groups STREQUAL "")
    set(groups_ref nullptr)
  else()
    string(APPEND paxte_tables "inline constexpr SongGroups kGroups${id} = {${groups}};\n")
    set(groups_ref "&editions::kGroups${id}")
  endif()
  string(APPEND paxte_tables "inline constexpr ChartOffsets kOffsets${id} = ${offsets};\n")
  math(EXPR badge "${stored} - 1")
  math(EXPR next "${stored} % ${PAXTE_EDITION_COUNT} + 1")
  set(paxte_edition_${stored}_id ${id})
  list(APPEND paxte_rows "{Edition::V${id}, \"${name}\", \"${list}\", editions::kRanks${id}, ${groups_ref}, ${offsets_count}, &editions::kOffsets${id}, \"${screen}\", ${badge}, @next_${next}@}")
  math(EXPR size "${group_count} * ${offsets_count}")
  set(PAXTE_LIST_SIZE_${stored} ${size})
  list(APPEND PAXTE_SONG_SCREENS ${screen})
  list(APPEND PAXTE_LIST_FILES ${list})
endforeach()
foreach(stored RANGE 1 ${PAXTE_EDITION_COUNT})
  set(next_${stored} "Edition::V${paxte_edition_${stored}_id}")
endforeach()
list(JOIN paxte_enumerators ", " paxte_enumerators)
list(JOIN paxte_rows ",\n    " paxte_rows)
string(CONFIGURE "${paxte_rows}" paxte_rows @ONLY)
file(CONFIGURE OUTPUT ${PAXTE_GENERATED}/core/edition_rows.h CONTENT [[
#pragma once
// Made by cmake/Editions.cmake from editions/*.json; do not edit.

namespace paxte {

enum class Edition : std::int32_t { @paxte_enumerators@ };

namespace editions {

using enum Rank;

@paxte_tables@
}  // namespace editions

// In enumerator order.
inline constexpr EditionRow kEditionRows[] = {
    @paxte_rows@,
};

}  // namespace paxte
]] @ONLY)

# "a, b and c": the list files as the help text and the Linux archive's
# README name them.
set(PAXTE_LIST_FILES_TEXT ${PAXTE_LIST_FILES})
list(POP_BACK PAXTE_LIST_FILES_TEXT paxte_last_list)
list(JOIN PAXTE_LIST_FILES_TEXT ", " PAXTE_LIST_FILES_TEXT)
if(PAXTE_LIST_FILES_TEXT STREQUAL "")
  set(PAXTE_LIST_FILES_TEXT ${paxte_last_list})
else()
  string(APPEND PAXTE_LIST_FILES_TEXT " and ${paxte_last_list}")
endif()
file(CONFIGURE OUTPUT ${PAXTE_GENERATED}/app/list_files_text.h CONTENT [[
#pragma once
// Made by cmake/Editions.cmake from editions/*.json; do not edit.
// A macro, so that the help text stays one literal.
#define PAXTE_LIST_FILES_TEXT "@PAXTE_LIST_FILES_TEXT@"
]] @ONLY)
