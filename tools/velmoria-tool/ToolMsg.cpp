// velmoria-tool msg: the message table as the client fills it. The Korean service (service type 0)
// takes the built-in texts; the other services read data\msgStringTable.txt from the working folder
// (loose or in archives). Without --service the service type is the one of the working folder's
// clientinfo.xml, as the client started there takes it (0 without a readable one).
//   msg [--service S] [--utf8] N   prints message N: the stored code-page-949 bytes, or with --utf8
//                                  the text converted to UTF-8
//   msg [--service S] --count      prints how many of the 3831 slots hold a text, how many of those
//                                  begin with "/" and how many are empty, and how many of the numbers
//                                  the client asks for (data/MessageNumbers.h) have a text, naming those
//                                  that have none
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "ToolCommands.h"
#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "data/MessageNumbers.h"
#include "platform/api/CodePage.h"
#include "res/ErrorSink.h"
#include "res/ServiceSettings.h"

namespace {

int MsgUsage() {
  std::fprintf(stderr, "usage: velmoria-tool msg [--service S] [--utf8] N | msg [--service S] --count\n");
  return 2;
}

void PrintLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

int PrintCounts() {
  int texts = 0, commands = 0, empty = 0;
  for (int n = 0; n < kMessageCount; ++n) {
    const char* text = GetRawMessageText(n);
    if (std::strcmp(text, "NO MSG") == 0) continue;
    ++texts;
    if (text[0] == '/') ++commands;
    if (text[0] == '\0') ++empty;
  }
  std::printf("texts: %d of %d\ncommands: %d\nempty: %d\n", texts, kMessageCount, commands, empty);
  int used = 0, covered = 0;
  std::string missing;
  for (int n = 0; n < kMessageCount; ++n) {
    if (!IsClientMessageNumber(n)) continue;
    ++used;
    if (std::strcmp(GetRawMessageText(n), "NO MSG") != 0) {
      ++covered;
    } else if (missing.size() < 400) {
      missing += (missing.empty() ? "" : " ") + std::to_string(n);
    }
  }
  std::printf("client's numbers with a text: %d of %d\n", covered, used);
  if (covered < used)
    std::printf("without a text: %s%s\n", missing.c_str(), missing.size() >= 400 ? " ..." : "");
  return 0;
}

// The service type of the working folder's clientinfo.xml; 0 without a readable one.
long FolderServiceType() {
  std::ifstream in("clientinfo.xml", std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ScopedErrorBoxMute quiet;  // a file the client would complain about only leaves the default
  InitClientInfoFromBytes("clientinfo.xml", bytes.data(), bytes.size(), true);
  return GetClientInfoRoot() ? ServiceType : 0;
}

}  // namespace

int CmdMsg(const ToolArgs& args) {
  bool utf8 = false, count = false, serviceGiven = false;
  long service = 0;
  std::string number;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--utf8") {
      utf8 = true;
    } else if (args[i] == "--count") {
      count = true;
    } else if (args[i] == "--service" && i + 1 < args.size()) {
      serviceGiven = true;
      if (!ParseInt(args[++i], service)) {
        std::fprintf(stderr, "velmoria-tool: not a service type: %s\n", args[i].c_str());
        return 2;
      }
    } else if (number.empty() && args[i] != "--service") {
      number = args[i];
    } else {
      return MsgUsage();
    }
  }
  if (count == !number.empty() || (count && utf8)) return MsgUsage();
  long n = 0;
  if (!count && !ParseInt(number, n)) {
    std::fprintf(stderr, "velmoria-tool: not a message number: %s\n", number.c_str());
    return 2;
  }

  if (!serviceGiven) service = FolderServiceType();
  ServiceType = static_cast<int>(service);
  OpenArchives();  // the working folder's table may lie in its archives
  static_assert(kBuiltinMessageSlotCount == kMessageCount);
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  LoadMessageTable();
  if (count) return PrintCounts();

  const char* text = GetMessageText(static_cast<int>(n));
  if (!utf8) {
    PrintLine(text);
    return 0;
  }
  bool ok = false;
  const std::string converted = plat::MultiByteToUtf8(949, text, &ok);
  if (!ok) {
    std::fprintf(stderr, "velmoria-tool: message %ld is not valid code-page-949 text\n", n);
    return 1;
  }
  PrintLine(converted);
  return 0;
}
