#pragma once
// The message-box port: a title, a text and Win32-numbered button flags; blocks until answered and
// answers the Win32 result number, or kIdNotShown when no box could be shown. The headless backend prints
// every box to stderr and answers at once with the default button, keeping nothing; tests install a recorder
// and choose the answer.
#include <string>

namespace plat {

// Button flags and results keep their Win32 numbers, which the game code compares against.
enum : unsigned { kMbOk = 0x0, kMbOkCancel = 0x1, kMbYesNo = 0x4, kMbIconError = 0x10, kMbIconInfo = 0x40 };
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };
// The answer of a port that could not show the box at all (as a Win32 message box answers 0 when it
// fails); the text was printed on stderr.
enum : int { kIdNotShown = 0 };

class IMessageBoxPort {
 public:
  virtual ~IMessageBoxPort() = default;
  virtual int Show(const std::string& title, const std::string& text, unsigned flags, bool owned) = 0;
};

// The port in use. SetMessageBoxPort(nullptr) restores the headless port.
IMessageBoxPort& MessageBoxPort();
void SetMessageBoxPort(IMessageBoxPort* port);

// The answer of a box's default button: YES for yes/no boxes, otherwise OK.
int DefaultBoxAnswer(unsigned flags);

}  // namespace plat
