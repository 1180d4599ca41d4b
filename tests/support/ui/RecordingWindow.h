#pragma once
// A window that records the messages its controls send it (texts read where the message carries one)
// and answers scroll requests by taking them whole: 7, 8, 11 and 12 answer their value, 9 and 10 minus
// and plus the page set here. OnDrop calls are recorded too.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIWindow.h"

struct RecordingWindow : UIWindow {
  struct Message {
    UIWindow* sender;
    int id;
    std::int64_t v1, v2, v3, v4;
    std::string text;  // v1 (29, 31, 116) or v2 (6 with 332) read as a text
    bool operator==(const Message& o) const { return id == o.id && v1 == o.v1 && v2 == o.v2; }
  };

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override {
    Message m{sender, message, v1, v2, v3, v4, ""};
    if ((message == kWndMsgSetText || message == kWndMsgAddLine || message == kWndMsgTabRenamed) && v1)
      m.text = reinterpret_cast<const char*>(v1);
    if (message == kWndMsgNotice && v1 == kIdSpeaker && v2) m.text = reinterpret_cast<const char*>(v2);
    messages.push_back(m);
    switch (message) {
      case kWndMsgScrollRows:
      case kWndMsgDragDelta:
      case kWndMsgStepBack:
      case kWndMsgStepForward:
        return acceptScroll ? v1 : 0;
      case kWndMsgPageUp:
        return acceptScroll ? -page : 0;
      case kWndMsgPageDown:
        return acceptScroll ? page : 0;
      default:
        return 0;
    }
  }
  void OnDrop(int x, int y, const ItemDragObject*) override { drops.push_back({x, y}); }

  // The messages as (id, v1, v2) triples, for comparing with a table.
  std::vector<std::vector<std::int64_t>> Triples() const {
    std::vector<std::vector<std::int64_t>> out;
    for (const Message& m : messages) out.push_back({m.id, m.v1, m.v2});
    return out;
  }

  struct Point {
    int x, y;
  };
  std::vector<Message> messages;
  std::vector<Point> drops;
  bool acceptScroll = true;
  int page = 5;
};
