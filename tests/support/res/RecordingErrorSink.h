#pragma once
// Catches the error boxes of every layer (ShowErrorBox) for its lifetime instead of showing them.
#include <string>
#include <vector>

#include "res/ErrorSink.h"

struct RecordingErrorSink : IErrorSink {
  RecordingErrorSink() { SetErrorSink(this); }
  ~RecordingErrorSink() override { SetErrorSink(nullptr); }
  RecordingErrorSink(const RecordingErrorSink&) = delete;
  RecordingErrorSink& operator=(const RecordingErrorSink&) = delete;

  int Show(const char* text, unsigned) override {
    texts.push_back(text ? text : "");
    return 1;  // OK
  }
  std::vector<std::string> texts;
};
