#pragma once
// The NPC's number input (56): an edit line holding "0" at first, taking the keys at once; OK or
// Enter with a text sends the leading number of the text (mode message 99 with the NPC's id, the value
// held to the 32-bit range) and closes the window; an empty text sends nothing. While the mail compose
// window is open it takes no message.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

class UINpcEditDialogWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 176;
  static constexpr int kHeight = 46;
  static constexpr int kMsgNpcId = 28;
  static constexpr int kModeNumber = 99;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return m_edit; }
  std::int32_t NpcId() const { return m_npcId; }

  static void Register();

 protected:
  // Escape (the default cancel, the frame's close id): the input is left and the conversation ended, so
  // the server and the world click hear of it. True when `id` was that press.
  bool LeaveOnEscape(int id, int windowId);

  // The edit line: its byte limit and first text.
  void MakeEdit(int width, int maxLength, const char* text);

  UIEditCtrl* m_edit = nullptr;
  std::int32_t m_npcId = -1;
};
