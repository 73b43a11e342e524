#pragma once

namespace paxte {

// The names other programs see: window classes and captions kept from the
// original program, so tools that find its windows by them still do.
inline constexpr const char* kMainWindowClass = "Tfrm_main";
inline constexpr const char* kMainWindowCaption = "frm_main";
inline constexpr const char* kSongWindowClass = "Tfrm_Songs2";
inline constexpr const char* kSongWindowCaption = "frm_Songs2";

}  // namespace paxte
