#pragma once
// The card illustration (window 47): a title bar, the card's large picture and its name. The view
// button of an item description sends message 62 (the card's item id text, identified flag); the same
// card again, or an item that is no card, closes the window.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UICardItemIllustWnd : public UIFrameWnd {
 public:
  enum : int { kMsgShowCard = 62 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const std::string& IllustrationPath() const { return path_; }
  const std::string& CardIdText() const { return cardId_; }
  int Identified() const { return identified_; }

  static void Register();

 private:
  std::string path_;
  std::string cardId_;
  std::string name_;
  int identified_ = 0;
};
