#pragma once
// A guild's emblem over an actor: message 34 (actor id, guild id, emblem version) sets it up. Once a
// frame it follows the actor, centred above its anchor by 100 lines of a 480-line screen (scaled), and
// takes the size of its emblem; it hides while the actor is not on the screen or the emblem is missing.
// The mouse passes through it.
#include <cstdint>
#include <string>

#include "ui/UIWindow.h"

class UIEmblemWnd : public UIWindow {
 public:
  static constexpr int kLift = 100;

  std::uint32_t ActorId() const { return actorId_; }
  std::int32_t GuildId() const { return guildId_; }
  std::int32_t EmblemVersion() const { return version_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool IsHitTestable() override;
  void OnProcess() override;
  void OnDraw() override;

 private:
  std::uint32_t actorId_ = 0;
  std::int32_t guildId_ = 0, version_ = 0;
  std::string emblem_;
};
