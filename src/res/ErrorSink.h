#pragma once
#include <string>

// Every error box of the program goes through ShowErrorBox. The text goes to the error sink in use;
// the application installs the one that flips a full-screen display back to the desktop and shows a
// box titled "Error" over the main window. Without one, the box is shown through the message-box port
// with no owner window. Message-box flags and results are the Win32 numbers of platform/api/MessageBox.h.
class IErrorSink {
 public:
  virtual ~IErrorSink() = default;
  // Shows the text and answers the box's result.
  virtual int Show(const char* text, unsigned flags) = 0;
};

// The sink in use; nullptr restores the default. The caller keeps ownership.
void SetErrorSink(IErrorSink* sink);

int ShowErrorBox(const char* text, unsigned flags = 0);

// A text of the client (in its code page, ServiceCodePage) as the system's message box takes it: UTF-8.
std::string SystemBoxText(const std::string& text);

// The same box showing a number followed by a line break (OK button).
int ShowErrorNumber(int number);

// While one lives on a thread, ShowErrorBox on that thread shows nothing and answers 1 (OK): the
// resource cache mutes the boxes of a load it has reported once already.
class ScopedErrorBoxMute {
 public:
  ScopedErrorBoxMute();
  ~ScopedErrorBoxMute();
  ScopedErrorBoxMute(const ScopedErrorBoxMute&) = delete;
  ScopedErrorBoxMute& operator=(const ScopedErrorBoxMute&) = delete;
};
