#pragma once
// Every error box of the program goes through ShowErrorBox: it flips a full-screen display back to the
// desktop first, then shows a box titled "Error" over the main window (when there is one) and answers
// the box's result. Message-box flags and results are the Win32 numbers of platform/api/MessageBox.h.
int ShowErrorBox(const char* text, unsigned flags = 0);

// The same box showing a number followed by a line break (OK button).
int ShowErrorNumber(int number);
