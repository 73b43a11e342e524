#pragma once

#include <functional>
#include <map>

namespace paxte {

// Which window saw the first press of each key that is held down. The system
// repeats a held key to whichever window has the focus then, so a key that
// picked a song and hid the song window would go on in the main window: a
// repeat counts only in the window of its press, as the release of a click
// does. Windows are told apart by any pointer that names them.
class HeldKeys {
 public:
  enum class Press { Dropped, First, Repeat };

  // A press of the key `code` reaching `window`. `wasDown`: the key was down
  // already, as the system says (Windows does with each press) or, where it
  // does not, as IsHeld says.
  Press Pressed(unsigned code, const void* window, bool wasDown);
  void Released(unsigned code) { holders_.erase(code); }
  bool IsHeld(unsigned code) const { return holders_.count(code) != 0; }
  bool AnyHeld() const { return !holders_.empty(); }
  // Lets go of every key that `isDown` says is up: its release went to another
  // program while that one had the focus.
  void KeepOnly(const std::function<bool(unsigned)>& isDown);
  void Clear() { holders_.clear(); }

 private:
  std::map<unsigned, const void*> holders_;
};

}  // namespace paxte
