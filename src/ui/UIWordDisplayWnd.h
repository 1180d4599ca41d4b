#pragma once
// A word under an actor (its side in a battle, as the game words it): message 34 (actor id) sets it up.
// Once a frame it takes the actor's word and follows the actor, centred 34 lines of a 480-line screen
// (scaled) under its anchor, sized to the word; it hides while the actor is not on the screen or has no
// word. The word is drawn white on a black outline; the mouse passes through it.
#include <cstdint>
#include <string>

#include "ui/UIWindow.h"

class UIWordDisplayWnd : public UIWindow {
 public:
  static constexpr int kDrop = 34;
  static constexpr std::uint32_t kWordColour = 0xFFFFFF;
  static constexpr std::uint32_t kOutlineColour = 0x000000;

  std::uint32_t ActorId() const { return actorId_; }
  const std::string& Word() const { return word_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool IsHitTestable() override;
  void OnProcess() override;
  void OnDraw() override;

 private:
  std::uint32_t actorId_ = 0;
  std::string word_;
};
