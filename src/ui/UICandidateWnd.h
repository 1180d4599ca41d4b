#pragma once
// Window 51: the input method's candidate list when the port offers one (the desktop's input method
// draws its own panel otherwise). Message 65 with an ImeCandidatePage gives the texts of the current page
// (at most nine) and the four numbers; the window lists them numbered 1 to 9 with the selected one
// highlighted and "page / pages" under them, and places itself under the focused edit's caret (beside
// the keystroke window). The mouse passes through it: the candidates are chosen with the keyboard.
#include <string>
#include <vector>

#include "ui/UIWindow.h"

class UICandidateWnd : public UIWindow {
 public:
  static constexpr int kRowHeight = kDefaultFontHeight + 4;
  static constexpr int kPadding = 4;
  static constexpr std::uint32_t kBackColour = 0xFFFFFFF0u;
  static constexpr std::uint32_t kBorderColour = 0xFF606060u;
  static constexpr std::uint32_t kSelectedColour = 0xFFC8D8F8u;

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool IsHitTestable() override { return false; }
  // Closes itself once the list is gone without a message saying so (the focus moved).
  void OnProcess() override;
  void OnDraw() override;

  const std::vector<std::string>& Texts() const { return texts_; }
  // The four numbers of message 65: selected - page start, (selected + 8) / 9, (count + 8) / 9, count on
  // the page.
  int SelectedOnPage() const { return selectedOnPage_; }
  int SelectedPage() const { return selectedPage_; }
  int Pages() const { return pages_; }
  int CountOnPage() const { return countOnPage_; }

 private:
  std::vector<std::string> texts_;
  int selectedOnPage_ = 0, selectedPage_ = 0, pages_ = 0, countOnPage_ = 0;
};
