#pragma once
// The NPC's text input (100): an edit line of at most 70 bytes; OK or Enter with a text sends it (mode
// message 165 with the NPC's id) and closes the window, unless it holds a forbidden word: then the
// text turns red, the chat shows message text 14 and the window stays.
#include <cstdint>

#include "wnd/UINpcEditDialogWnd.h"

class UINpcTextEditDialogWnd : public UINpcEditDialogWnd {
 public:
  static constexpr int kWidth = 346;
  static constexpr int kHeight = 46;
  static constexpr int kModeText = 165;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  static void Register();
};
