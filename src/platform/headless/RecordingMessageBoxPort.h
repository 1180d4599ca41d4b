#pragma once
// A message-box port that records every box and answers what its user chooses: tests check the boxes,
// tools turn them into their own error texts.
#include <string>
#include <vector>

#include "platform/api/MessageBox.h"

namespace plat {

struct MessageBoxRecord {
  std::string title;
  std::string text;
  unsigned flags = 0;
  bool owned = false;  // shown over the main window
};

// Records every box and answers `answer` (by default the default button: OK, or YES for yes/no boxes).
class RecordingMessageBoxPort : public IMessageBoxPort {
 public:
  int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) override;
  std::vector<MessageBoxRecord> shown;
  int answer = 0;         // 0: the default button
  bool quiet = false;     // when set, nothing is printed to stderr
  bool notShown = false;  // when set, every box answers kIdNotShown (the system could show none)
};

// Installs a fresh quiet recorder for the lifetime of a scope, then puts back the port that was in use
// (so that recorders nest).
class ScopedMessageBoxRecorder : public RecordingMessageBoxPort {
 public:
  ScopedMessageBoxRecorder() : previous_(&MessageBoxPort()) {
    quiet = true;
    SetMessageBoxPort(this);
  }
  ~ScopedMessageBoxRecorder() override { SetMessageBoxPort(previous_); }
  ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
  ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;

 private:
  IMessageBoxPort* previous_;
};

}  // namespace plat
