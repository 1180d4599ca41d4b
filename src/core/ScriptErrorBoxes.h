#pragma once
// Which script failures were already shown in a box. A script that fails on every call, or a file that
// fails again, gives one box; later failures go to the trace. The record is bounded: a process that met
// kMaxShown different failures (files rewritten with new content, many broken functions) shows no more
// boxes and traces the rest, so the record never grows without end.
#include <cstddef>
#include <set>
#include <string>

class ScriptErrorBoxes {
 public:
  static constexpr std::size_t kMaxShown = 256;

  // Whether the failure with this key gets a box now: a key not shown before while the record has room
  // (the key is recorded); false for a key shown before or a full record.
  bool ShowFirst(const std::string& key);
  bool Full() const { return shown_.size() >= kMaxShown; }
  // The start of the trace line of a failure that gets no box.
  const char* TracePrefix() const {
    return Full() ? "script error, no more boxes: " : "script error, shown before: ";
  }

 private:
  std::set<std::string> shown_;
};
