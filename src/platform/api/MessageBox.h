#pragma once
// The message-box port: a title, a text and Win32-numbered button flags; blocks until answered and
// answers the Win32 result number. The headless backend records every box, prints it to stderr and
// answers at once; tests read the record and choose the answer.
#include <string>
#include <vector>

namespace plat {

// Button flags and results keep their Win32 numbers, which the game code compares against.
enum : unsigned { kMbOk = 0x0, kMbOkCancel = 0x1, kMbYesNo = 0x4, kMbIconError = 0x10, kMbIconInfo = 0x40 };
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

struct MessageBoxRecord {
  std::string title;
  std::string text;
  unsigned flags = 0;
  bool owned = false;  // shown over the main window
};

class IMessageBoxPort {
 public:
  virtual ~IMessageBoxPort() = default;
  virtual int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) = 0;
};

// The port in use. SetMessageBoxPort(nullptr) restores the default recording port.
IMessageBoxPort& MessageBoxPort();
void SetMessageBoxPort(IMessageBoxPort* port);

// Records every box and answers `answer` (by default OK, or YES for yes/no boxes).
class RecordingMessageBoxPort : public IMessageBoxPort {
 public:
  int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) override;
  std::vector<MessageBoxRecord> shown;
  int answer = 0;       // 0: OK or YES, whichever fits the buttons
  bool quiet = false;   // when set, nothing is printed to stderr
};

// The recording port that is in use when no other is installed (headless runs).
RecordingMessageBoxPort& DefaultMessageBoxRecorder();

// Installs a fresh quiet recording port for the lifetime of a scope (tests).
class ScopedMessageBoxRecorder : public RecordingMessageBoxPort {
 public:
  ScopedMessageBoxRecorder() { quiet = true; SetMessageBoxPort(this); }
  ~ScopedMessageBoxRecorder() override { SetMessageBoxPort(nullptr); }
  ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
  ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;
};

}  // namespace plat
