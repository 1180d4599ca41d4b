// The client state's link as the window manager asks it: a chat shortcut's "/" line reaches the game
// mode as the command id of the client state's parser.
#include "state/ClientStateCoreLink.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"

namespace {

struct ChatCommandCase {
  const char* line;
  int id;  // -1: ordinary chat, no command
  std::string firstArg;
};

TEST(ClientStateCoreLink, ChatShortcutLinesGoThroughTheChatCommandParser) {
  ScopedValue<int> service(ServiceType, 0);
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  LoadMessageTable();
  g_clientState.BuildChatCommandTable();
  CClientStateCoreLink link(g_clientState);
  const ChatCommandCase cases[] = {
      {"/sit", 22, ""},
      {"/nosuchcommand", 3, ""},
      {"hello there", -1, ""},
  };
  for (const ChatCommandCase& c : cases) {
    std::string args[3];
    EXPECT_EQ(link.ParseChatCommand(c.line, args), c.id) << c.line;
    EXPECT_EQ(args[0], c.firstArg) << c.line;
  }
  std::string args[3];
  EXPECT_EQ(link.ParseChatCommand(nullptr, args), -1);
  SetBuiltinMessageTable(nullptr, 0);
  ResetMessageTable();
}

}  // namespace
