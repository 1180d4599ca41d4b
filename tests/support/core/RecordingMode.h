#pragma once
// A mode that records the messages sent to it, installed as the mode controller's current mode of a
// given type for its lifetime (the script functions and windows reach the current mode this way).
#include <cstdint>
#include <vector>

#include "core/Mode.h"
#include "core/ModeController.h"

struct RecordingMode : CMode {
  explicit RecordingMode(int modeType = kModeGame) {
    g_modeController.current = this;
    g_modeController.currentType = modeType;
  }
  ~RecordingMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
  }
  RecordingMode(const RecordingMode&) = delete;
  RecordingMode& operator=(const RecordingMode&) = delete;

  struct Message {
    int id;
    std::int64_t v1, v2, v3, v4;
  };
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    messages.push_back({message, v1, v2, v3, v4});
    return CMode::SendMsg(message, v1, v2, v3, v4);
  }
  std::vector<Message> messages;
};
