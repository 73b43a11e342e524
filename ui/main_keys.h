#pragma once

#include <optional>

#include "platform/keys.h"
#include "ui/main_layout.h"

namespace paxte {

// What a key does on the main face: what a click on an element does, and
// the step back where the element's cycle has one.
enum class MainCommand {
  OpenSongs,
  NextMode,
  PreviousMode,
  NextRank,
  PreviousRank,
  NextEdition,
  PreviousEdition,
  Launch,
  ToggleAbout,
};

struct MainKey {
  Key key;
  MainCommand plain;
  MainCommand withShift;
  // The element the key works, which the keyboard mark then shows; none for
  // the information face, which covers them all.
  std::optional<FaceElement> element;
};

inline constexpr MainKey kMainKeys[] = {
    {Key::Enter, MainCommand::OpenSongs, MainCommand::OpenSongs, FaceElement::SongBar},
    {Key::Space, MainCommand::OpenSongs, MainCommand::OpenSongs, FaceElement::SongBar},
    {Key::M, MainCommand::NextMode, MainCommand::PreviousMode, FaceElement::ModeBar},
    {Key::R, MainCommand::NextRank, MainCommand::PreviousRank, FaceElement::RankBar},
    {Key::E, MainCommand::NextEdition, MainCommand::PreviousEdition, FaceElement::EditionBadge},
    {Key::V, MainCommand::Launch, MainCommand::Launch, FaceElement::LaunchButton},
    {Key::I, MainCommand::ToggleAbout, MainCommand::ToggleAbout, std::nullopt},
    {Key::F1, MainCommand::ToggleAbout, MainCommand::ToggleAbout, std::nullopt},
};

// The row of a key the main face answers to. A held key's repeats do nothing:
// one press is one click, so holding V starts one viewer.
constexpr const MainKey* MainKeyFor(const KeyStroke& stroke) {
  if (stroke.repeat) return nullptr;
  for (const MainKey& row : kMainKeys) {
    if (row.key == stroke.key) return &row;
  }
  return nullptr;
}

}  // namespace paxte
