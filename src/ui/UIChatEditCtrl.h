#pragma once
// The chat input line: an edit box with the lines sent from it (AddToHistory keeps the last 30). Up and
// Down walk back and forth through them, putting the line into the box; past the newest the box is
// empty again.
#include <deque>
#include <string>

#include "ui/UIEditCtrl.h"

class UIChatEditCtrl : public UIEditCtrl {
 public:
  static constexpr std::size_t kMaxHistory = 30;

  // Appends the box's current line to the history (not an empty one), dropping the oldest beyond 30.
  void AddToHistory();
  const std::deque<std::string>& History() const { return history_; }

  bool OnEditKey(int key) override;

 private:
  std::deque<std::string> history_;
  int browsing_ = -1;  // the history line shown, -1 none
};
