#pragma once
// The NPC dialogue window (16): the NPC's lines in a text viewer and, at the bottom right, the button
// the script offers: "next" (mode message 22) or "close" (mode message 89), each answered with the
// NPC's id. A "next" click removes the button and marks the text, so that the following line starts a
// new page; a second click within 300 ms of the last "next" (or menu OK) counts for nothing. While
// the mail compose window is open it takes no message. The login road opens it larger for the
// agreement, with its own buttons and answer message (message 80).
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UITextViewer;
struct WindowInfoRecord;

class UISayDialogWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 180;
  // Messages of this window.
  enum : int {
    kMsgShowNext = 25,
    kMsgText = 26,        // text, NPC id, wrap width in bytes (0: 35)
    kMsgRemoveNext = 32,  // the server moved on: no default button, "next" removed
    kMsgShowClose = 63,
    kMsgClear = 75,
    kMsgSetAnswer = 80,     // the mode message the buttons send
    kMsgAddButton = 85,     // button id, bitmap base name
    kMsgRemoveButton = 86,  // button id
  };
  // The mode messages its buttons send.
  static constexpr int kModeNext = 22;
  static constexpr int kModeClose = 89;

  void Resize(int width, int height) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UITextViewer* Viewer() const { return m_textViewer; }
  const std::vector<UIBitmapButton*>& Buttons() const { return m_buttons; }
  UIBitmapButton* FindButton(int id) const;
  std::int32_t NpcId() const { return m_npcId; }
  int ClickMessage() const { return m_clickMessage; }
  bool ClearsOnNextText() const { return m_clearOnNextText != 0; }

  static void Register();

 private:
  void OnButton(int id, std::int64_t userValue, std::int64_t recordedNpc);
  void AddButton(int id, const char* name);
  void RemoveButton(int id);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);

  UITextViewer* m_textViewer = nullptr;
  std::vector<UIBitmapButton*> m_buttons;
  int m_clickMessage = kModeNext;
  std::int32_t m_npcId = 0;
  WindowInfoRecord* m_infoRecord = nullptr;
  std::int32_t m_clearOnNextText = 0;
};
