#pragma once
// The chat-ban list (window 103) of administrator accounts: the chat bans the client logged for the
// current server against one player (the id it was given with message 34), each with its length and
// time, and a "Command" drop-down (window 26) whose rows ban for a time (yellow-name accounts), lift a
// ban (administrators: game mode message 151 with 30000 minutes) or shorten one (administrators), the
// timed ones through an amount prompt. It redraws when the number of logged bans changes.
#include <cstddef>
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIProhibitListWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 500, kHeight = 400;
  static constexpr int kIdCommand = 253;
  static constexpr int kModeShorten = 151, kModeLengthen = 152;
  static constexpr int kLiftMinutes = 30000;
  static constexpr int kTextTitle = 714, kTextRows[3] = {719, 720, 721};
  static constexpr int kTextShorten = 389, kTextLengthen = 390;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Kind() const { return m_kind; }

  static void Register();

 private:
  void OpenCommandList();
  void RunCommand(std::int64_t row);

  std::size_t m_recordCount = 0;
  std::int32_t m_kind = 0;
};
