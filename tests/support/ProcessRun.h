#pragma once
// Runs a program as a child process in a given working folder and collects what it wrote to its
// standard output and error streams, for tests of the command-line tools.
#include <string>

struct ProcessRun {
  int status = -1;  // the exit status; -1 when the program did not run or did not exit normally
  std::string out;  // standard output and standard error together, in the order written
};

// Runs `program` with `args` (a shell-quoted argument text, may be empty) in `folder`.
ProcessRun RunInFolder(const std::string& folder, const std::string& program, const std::string& args);
