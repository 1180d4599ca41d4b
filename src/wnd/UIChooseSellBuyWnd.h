#pragma once
// The NPC shop's buy-or-sell choice (25), and the base of every accept prompt: a 280 x 120 window over
// the message-box picture with a text viewer and its bitmap buttons. Its own buttons: buy (209, the
// default of Enter) sends mode message 38 and sell (208) mode message 37, both with the NPC's id, and
// hide the window, which stays made while the shop windows run; cancel (170) ends the NPC talk (mode
// message 40) and closes it. Each empties the client state's shop lists.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UIChooseSellBuyWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int kMsgNpcId = 28;
  static constexpr int kIdSell = 208;
  static constexpr int kIdBuy = 209;
  static constexpr int kModeSell = 37;
  static constexpr int kModeBuy = 38;
  static constexpr int kModeEndTalk = 40;
  // The viewer's line width in bytes, and the width that cuts lines at exactly 38 bytes.
  static constexpr int kQuestionWidth = 38;
  static constexpr int kStrictWidth = 138;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  UITextViewer* Viewer() const { return m_textViewer; }
  std::int32_t StoredValue() const { return m_storedValue; }
  // The viewer's lines joined (what the prompt asks).
  std::string Question() const;

  // Window 25 with the window manager (the shop's windows may keep a stand-in until they are built).
  static void Register();

 protected:
  // The class's buttons and its default OK button.
  virtual void MakeButtons(int width, int height);
  // The viewer's text before the opening message.
  virtual std::string FirstText() const;
  // The viewer emptied, then the text added at the width (38: word wrap at 38 bytes; 138: lines cut
  // at 38 bytes).
  void ShowQuestion(const std::string& text, int width = kQuestionWidth);
  void AddQuestionLine(const std::string& text, int width);

  std::int32_t m_storedValue = 0;
  UITextViewer* m_textViewer = nullptr;

 private:
  void Choose(int button);
  void RestoreState(const std::uint8_t* data, std::uint32_t length);
};
