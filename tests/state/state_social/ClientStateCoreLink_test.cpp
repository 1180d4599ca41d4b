// The client state's link as the window manager asks it: a chat shortcut's "/" line reaches the game
// mode as the command id of the client state's parser, with where its message part begins.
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
  int offset;  // where the message part begins, -1 for none
};

TEST(ClientStateCoreLink, ChatShortcutLinesGoThroughTheChatCommandParser) {
  ScopedValue<int> service(ServiceType, 0);
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  LoadMessageTable();
  g_clientState.BuildChatCommandTable();
  CClientStateCoreLink link(g_clientState);
  const ChatCommandCase cases[] = {
      {"/sit", 22, "", -1},        {"/nosuchcommand", 3, "", -1},
      {"/b  hello all", 1, "", 4}, {"/invite Bob", 184, "Bob", -1},
      {"hello there", -1, "", 0},
  };
  for (const ChatCommandCase& c : cases) {
    std::string args[3];
    int offset = -2;
    EXPECT_EQ(link.ParseChatCommand(c.line, args, offset), c.id) << c.line;
    EXPECT_EQ(args[0], c.firstArg) << c.line;
    EXPECT_EQ(offset, c.offset) << c.line;
  }
  std::string args[3];
  int offset = 0;
  EXPECT_EQ(link.ParseChatCommand(nullptr, args, offset), -1);
  EXPECT_EQ(offset, -1);
  SetBuiltinMessageTable(nullptr, 0);
  ResetMessageTable();
}

}  // namespace
