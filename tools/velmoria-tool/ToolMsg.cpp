#include <cstdio>

#include "ToolCommands.h"

int CmdMsg(const ToolArgs&) {
  std::fprintf(stderr, "velmoria-tool: this command is not built yet\n");
  return 2;
}
