#pragma once
// The error sink of the running program: it flips a full-screen display back to the desktop, then
// shows the text in a box titled "Error" over the main window (when there is one). The application
// installs it at start-up; reports go through ShowErrorBox (res/ErrorSink.h).
#include "res/ErrorSink.h"

class CErrorBox : public IErrorSink {
 public:
  int Show(const char* text, unsigned flags) override;
};

// Installs the program's error box as the error sink (and removes it).
void InstallErrorBox();
void RemoveErrorBox();
