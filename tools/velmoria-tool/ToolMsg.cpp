// velmoria-tool msg N: prints message N of the message table, as stored bytes, the way the client
// loads the table from the working folder (data\msgStringTable.txt, loose or in archives).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ToolCommands.h"
#include "app/core/MsgStringTable.h"

int CmdMsg(const ToolArgs& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: velmoria-tool msg N\n");
    return 2;
  }
  errno = 0;
  char* end = nullptr;
  const long n = std::strtol(args[0].c_str(), &end, 10);
  if (args[0].empty() || *end != '\0' || errno == ERANGE || n < -2147483647L - 1 || n > 2147483647L) {
    std::fprintf(stderr, "velmoria-tool: not a message number: %s\n", args[0].c_str());
    return 2;
  }
  LoadMessageTable();
  const char* text = GetMessageText(static_cast<int>(n));
  std::fwrite(text, 1, std::strlen(text), stdout);
  std::fputc('\n', stdout);
  return 0;
}
