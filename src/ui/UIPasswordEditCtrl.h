#pragma once
// A masked edit box for a secret: every character shows as the mask character, its text is never drawn
// or traced, and its bytes live in one buffer reserved when the box is made (typing never moves them
// into a new buffer and leaves no copy behind). Wipe overwrites that buffer with zeros and empties the
// box; the box wipes itself when it is destroyed.
#include "ui/UIEditCtrl.h"

class UIPasswordEditCtrl : public UIEditCtrl {
 public:
  static constexpr char kMask = '*';
  // The most bytes the box may ever hold: its buffer is reserved at this size.
  static constexpr int kMaxBytes = 255;

  UIPasswordEditCtrl();
  ~UIPasswordEditCtrl() override;

  // Every byte of the buffer (the text and what earlier edits left behind it) becomes 0; the box is
  // empty afterwards.
  void Wipe();

  // As the edit box's, in the reserved buffer (the length is held to kMaxBytes) and without a copy of
  // the text.
  void SetText(const char* text) override;
  void InsertText(const char* text) override;
  void OnDestroy() override;

 private:
  void WipeBytes();
};
