#include <cstdio>

#include "ToolCommands.h"

int CmdClientInfo(const ToolArgs&) {
  std::fprintf(stderr, "velmoria-tool: this command is not built yet\n");
  return 2;
}
