#pragma once
// The settings of the chat room the player owns (window 30): the maker's window, filled from the
// current room (message 34 with its ChatRoomInfo) and answering with mode message 44.
#include <cstdint>

#include "wnd/UIChatRoomMakeWnd.h"

class UIChatRoomChangeWnd : public UIChatRoomMakeWnd {
 public:
  UIChatRoomChangeWnd();

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
