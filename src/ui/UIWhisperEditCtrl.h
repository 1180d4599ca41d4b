#pragma once
// The whisper-name edit of the chat window: at most 24 bytes, with the names whispered to remembered
// (the last 10, newest first, each once) and a selected index (-1 none) that the chat window reads,
// selects and removes. Up and Down step through the names, putting the selected one into the box.
#include <string>
#include <vector>

#include "ui/UIEditCtrl.h"

class UIWhisperEditCtrl : public UIEditCtrl {
 public:
  static constexpr int kMaxNameLength = 24;
  static constexpr std::size_t kMaxNames = 10;

  UIWhisperEditCtrl();

  // Puts a name first (moving it there when it is already known); nothing for an empty name.
  void AddName(const char* name);
  // Forgets a name by index; the selection is cleared.
  void RemoveName(int index);
  // Selects a name and puts it into the box (-1: none, the box keeps its text).
  void SelectName(int index);
  int SelectedIndex() const { return selected_; }
  const std::vector<std::string>& Names() const { return names_; }

  bool OnEditKey(int key) override;

 private:
  std::vector<std::string> names_;
  int selected_ = -1;
};
