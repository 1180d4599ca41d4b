#include "support/ProcessRun.h"

#include <sys/wait.h>

#include <cstdio>

ProcessRun RunInFolder(const std::string& folder, const std::string& program, const std::string& args) {
  const std::string cmd = "cd '" + folder + "' && '" + program + "' " + args + " 2>&1";
  ProcessRun r;
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.out += buf;
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}
