# The backend's message box. It links libX11 only: Xft is opened with dlopen
# when a box is shown, so only its headers (libxft-dev) are needed here, and
# the program's start-up never loads Xft, fontconfig or FreeType.
find_package(X11 REQUIRED)
find_package(Freetype REQUIRED)
if(NOT X11_Xft_INCLUDE_PATH)
  message(FATAL_ERROR "X11/Xft/Xft.h not found: install libxft-dev (scripts/setup)")
endif()

add_library(paxte_x11_box STATIC
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box_layout.cpp
)
target_include_directories(paxte_x11_box PUBLIC ${PROJECT_SOURCE_DIR})
target_include_directories(paxte_x11_box SYSTEM PRIVATE ${X11_Xft_INCLUDE_PATH} ${FREETYPE_INCLUDE_DIRS})
target_link_libraries(paxte_x11_box PUBLIC X11::X11 paxte_core PRIVATE ${CMAKE_DL_LIBS} paxte_warnings)

if(PAXTE_TESTS)
  add_executable(x11_box_tests ${CMAKE_CURRENT_LIST_DIR}/tests/message_box_layout_test.cpp)
  target_link_libraries(x11_box_tests PRIVATE paxte_x11_box)
  paxte_add_gtest(x11_box_tests)
endif()
