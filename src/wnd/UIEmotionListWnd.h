#pragma once
// The emotion list (window 87): the player's emotions as sprite buttons, 30 to a page (5 x 6), with page
// buttons (301, 302) and a label of the page and the page count. The emotion scripts say how many there
// are, which sprite action each shows, its chat text and how it is performed. A click puts the emotion's
// chat text into the focused line of the chat shortcut window (86) when that is open, else into the chat
// window's input line; a double-click has the scripts perform it. Its place is kept in its record.
#include <cstdint>
#include <vector>

#include "ui/UIFrameWnd.h"

class UISpriteButton;
class UITextButton;
struct WindowInfoRecord;

class UIEmotionListWnd : public UIFrameWnd {
 public:
  static constexpr int kPageSize = 30;
  static constexpr int kCellStep = 47, kButtonSize = 40, kGridX = 11, kGridY = 28;
  enum : int { kIdEmotion = 268, kIdPrevPage = 301, kIdNextPage = 302 };
  // The most emotions the window lays out, whatever the script answers.
  static constexpr int kMaxEmotions = 30 * 100;

  UIEmotionListWnd();

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int EmotionCount() const { return count_; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int HoveredCell() const { return hovered_; }
  const std::vector<UISpriteButton*>& Buttons() const { return buttons_; }
  UITextButton* PrevButton() const { return prev_; }
  UITextButton* NextButton() const { return next_; }

  static void Register();

 private:
  void LayOutPage();
  bool HoversEmotion() const;
  int HoveredIndex() const { return (page_ - 1) * kPageSize + hovered_; }

  int lastHovered_ = -1;
  int hovered_ = -1;
  WindowInfoRecord* record_ = nullptr;
  int count_ = 0;
  std::vector<UISpriteButton*> buttons_;
  UITextButton* prev_ = nullptr;
  UITextButton* next_ = nullptr;
  int page_ = 1;
  int pageCount_ = 0;
};
