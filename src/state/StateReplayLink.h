#pragma once
// What the client state asks of the replay player, which sits above it: whether a replay is being
// played back, and the stream's storage option (storage items are kept during playback only while it
// is on). The replay installs its link at start-up; until then nothing is played back.
#include <cstdint>

class IStateReplayLink {
 public:
  virtual ~IStateReplayLink() = default;

  virtual bool IsPlayingBack();
  // The stream's storage option byte (0: off).
  virtual std::uint8_t StorageOption();
};

// The link in use; SetStateReplayLink(nullptr) restores the default (no replay). The caller keeps
// ownership.
IStateReplayLink& StateReplayLink();
void SetStateReplayLink(IStateReplayLink* link);
