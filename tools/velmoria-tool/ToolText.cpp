#include <cstdio>

#include "ToolCommands.h"

int CmdText(const ToolArgs&) {
  std::fprintf(stderr, "velmoria-tool: this command is not built yet\n");
  return 2;
}
