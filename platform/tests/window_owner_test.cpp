/*
 * Checks OwnerOf, which gives a window spec's owner only when that owner is the main window, gives
 * null when the spec names none, and otherwise throws PaxteError naming the window's caption.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "platform/window_owner.h"

namespace paxte {
namespace {

// A window that does nothing: only its address counts.
class StubWindow final : public Window {
 public:
  Bitmap& Face() override { return face_; }
  void Present(const Bitmap&) override {}
  void Show() override {}
  void ShowModal() override {}
  void RequestClose() override {}
  void Hide() override {}
  void Minimize() override {}
  void BeginMove() override {}
  WindowPos Position() const override { return {}; }
  void SetPosition(WindowPos) override {}

 private:
  Bitmap face_;
};

TEST(OwnerOf, OnlyTheMainWindowMayOwn) {
  StubWindow main;
  StubWindow other;
  const auto spec = [](Window* owner) {
    WindowSpec songs;
    songs.caption = "Songs";
    songs.owner = owner;
    return songs;
  };
  // Both pointers are null here, so the window type has to be given explicitly.
  EXPECT_EQ(OwnerOf<StubWindow>(spec(nullptr), nullptr), nullptr);
  EXPECT_EQ(OwnerOf(spec(nullptr), &main), nullptr);
  EXPECT_EQ(OwnerOf(spec(&main), &main), &main);
  // Whether or not a main window exists, any other owner is refused.
  for (StubWindow* mainWindow : {&main, static_cast<StubWindow*>(nullptr)}) {
    try {
      OwnerOf(spec(&other), mainWindow);
      // Reached only if OwnerOf did not throw.
      ADD_FAILURE() << "another owner taken";
    } catch (const PaxteError& e) {
      EXPECT_STREQ(e.what(), "The window \"Songs\" is owned by a window other than the main one.");
    }
  }
}

}  // namespace
}  // namespace paxte
