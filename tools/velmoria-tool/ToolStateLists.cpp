// velmoria-tool state idcode N... | lookalike A B: the client state's name services, to check the
// display code's digit table and the look-alike rule from the command line.
//   idcode N...    prints the display code of each id (0 to 4294967295), one a line (an empty line
//                  for 0)
//   lookalike A B  prints 0 when B looks like A (I and l count as the same letter), else 1
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ToolCommands.h"
#include "state/ClientState.h"

namespace {

bool ParseId(const std::string& text, std::uint32_t& out) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v > 0xFFFFFFFFull) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

}  // namespace

int CmdStateLists(const ToolArgs& args) {
  if (args.empty()) return StateUsage();
  if (args[0] == "idcode") {
    if (args.size() < 2) return StateUsage();
    std::string out;
    for (std::size_t i = 1; i < args.size(); ++i) {
      std::uint32_t id = 0;
      if (!ParseId(args[i], id)) return StateUsage();
      out += CClientState::MakeIdDisplayCode(id) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
  }
  if (args[0] == "lookalike") {
    if (args.size() != 3) return StateUsage();
    std::printf("%d\n", CClientState::CompareLookalikeName(args[1].c_str(), args[2].c_str()));
    return 0;
  }
  return StateUsage();
}
