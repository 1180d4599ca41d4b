#pragma once
// The trade request prompt (32), and the base of the other accept prompts: OK (169, also Enter) and
// cancel (170) under the question; Escape presses nothing. Another player's request (message 50 with
// the name, the character number and the level) shows "(name)" and message text 93, and under it the
// number spelt in letters with the level; OK accepts (mode message 50 with 3), cancel refuses (4), and
// either closes the prompt. It keeps the placement record it is given (message 34).
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIChooseSellBuyWnd.h"

struct WindowInfoRecord;

class UIExchangeAcceptWnd : public UIChooseSellBuyWnd {
 public:
  static constexpr int kMsgRequest = 50;
  static constexpr int kModeAnswer = 50;
  static constexpr int kAccept = 3;
  static constexpr int kRefuse = 4;

  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  // The name the prompt shows (its state record).
  const std::string& ShownName() const { return m_shownName; }
  // The second line's number: its decimal digits, each written as a letter.
  static std::string NumberLetters(std::uint32_t number);
  // The second line of a request, or "" when the number is not above 0 or the level not 1 to 99.
  static std::string RequesterLine(std::int32_t number, std::int32_t level);

  // Window 32, and the size and place every prompt is made at.
  static void Register();
  static UIWindow* MakePrompt(UIWindow* window, int id);

 protected:
  void MakeButtons(int width, int height) override;
  std::string FirstText() const override;
  // What every prompt does with a message it does not answer itself: 34 (the placement record) and the
  // frame's messages.
  std::int64_t PromptMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                         std::int64_t v4);
  // A message 123's bytes (nothing for an empty one).
  static bool StateBytes(std::int64_t v1, std::int64_t v2, const std::uint8_t*& data, std::uint32_t& length);
  // The name records of a prompt's state: begin, the name, end; and its reading (the name of the
  // record, or false).
  void WriteNameRecords(std::vector<std::uint8_t>& out, std::uint16_t begin, std::uint16_t name,
                        std::uint16_t end) const;
  static bool ReadNameRecord(std::int64_t v1, std::int64_t v2, std::uint16_t begin, std::uint16_t name,
                             std::uint16_t end, std::string& out);

  WindowInfoRecord* m_infoRecord = nullptr;
  std::string m_shownName;

 private:
  void Answer(int button);
};
