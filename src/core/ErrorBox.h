#pragma once
// The error sink of the running program: it flips a full-screen display back to the desktop, then
// shows the text in a box titled "Error" over the main window (when there is one). The application
// installs it at start-up; reports go through ShowErrorBox (res/ErrorSink.h).
//
// Where the system shows no box (no desktop service for it), the text is still printed on stderr by the
// message-box port, the caller gets the careful answer (OK for a notice, Cancel or No for a question)
// and the text waits: the modes' per-frame pass shows it in the interface's own message box over the
// client's windows (ShowPendingErrorBoxes), one after the other. Boxes may come from any thread; they
// are drawn on the main thread only.
#include <cstddef>
#include <string>
#include <vector>

#include "res/ErrorSink.h"

class CErrorBox : public IErrorSink {
 public:
  int Show(const char* text, unsigned flags) override;
};

// Installs the program's error box as the error sink (and removes it).
void InstallErrorBox();
void RemoveErrorBox();

// At most this many texts wait to be drawn; a text already waiting is not added twice.
constexpr std::size_t kMaxPendingErrorBoxes = 16;

// A box the system could not show, kept to be drawn (any thread).
void QueueDrawnBox(const std::string& title, const std::string& text);

// Main thread, once a frame: shows the waiting texts in the interface's box (through the window
// manager's link), each until it is answered; what cannot be shown now stays for a later frame.
void ShowPendingErrorBoxes();
// The texts waiting ("title: text", tests), and emptying the queue.
std::vector<std::string> PendingErrorBoxes();
void ClearPendingErrorBoxes();
