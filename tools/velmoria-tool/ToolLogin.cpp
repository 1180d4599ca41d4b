// velmoria-tool login decode FILE [--from-client]: prints every packet of a captured byte stream of the
// login flow (the servers' packets, or with --from-client the client's requests) with its name and
// fields, as the packet table's rows describe them. Password fields show only their length.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "ToolCommands.h"
#include "net/PacketText.h"

namespace {

int LoginUsage() {
  std::fprintf(stderr, "usage: velmoria-tool login decode FILE [--from-client]\n");
  return 2;
}

}  // namespace

int CmdLogin(const ToolArgs& args) {
  if (args.empty() || args[0] != "decode") return LoginUsage();
  bool fromClient = false;
  std::string file;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--from-client") {
      fromClient = true;
    } else if (file.empty()) {
      file = args[i];
    } else {
      return LoginUsage();
    }
  }
  if (file.empty()) return LoginUsage();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "velmoria-tool: cannot open %s\n", file.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const std::string text = DecodePacketStream(bytes, fromClient ? kToServer : kToClient);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
