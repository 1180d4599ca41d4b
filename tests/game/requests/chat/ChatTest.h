#pragma once
// What the chat, social and chat-command tests start from, on top of the skill tests' fixture: the
// player "Aria" with account and character ids, the command table built from the message texts, a
// keyboard whose held keys the test sets, a random source that answers a fixed value, and lines typed
// as the chat input hands them over (the pending chat text, the client state's parser, message 42).
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "game/skills/SkillsTest.h"
#include "platform/api/Window.h"
#include "state/GuildInfo.h"
#include "state/StateRandom.h"
#include "state/WordFilter.h"
#include "support/ScopedValue.h"

// A random source that answers one value (the test sets it).
struct FixedRandom : IStateRandom {
  void Seed(unsigned) override {}
  int Next() override { return value; }
  int value = 0;
};

class ChatTest : public SkillsTest {
 protected:
  ChatTest() {
    plat::SetWindowPort(&keys);
    SetStateRandom(&random);
    g_clientState.SetCharName("Aria");
    g_clientState.BuildChatCommandTable();
    g_guildInfo.Reset();
  }
  ~ChatTest() override {
    Stop();
    plat::SetWindowPort(nullptr);
    SetStateRandom(nullptr);
    g_guildInfo.Reset();
    g_wordFilter.Clear();
  }

  static UIWindowMgr& Windows() { return *UIWindowMgr::GetInstance(); }
  static void Pending(const std::string& text) { Windows().SetChatText(text.c_str()); }
  static std::string PendingText() { return Windows().GetChatText(); }

  // A line typed into the chat input and Enter: the input hands the text over as the pending chat text
  // and runs what the client state's parser makes of it through message 42.
  void Type(const std::string& line) {
    Pending(line);
    ChatCommandId id = 0;
    ChatCommandArgs args;
    g_clientState.ParseChatCommand(line.c_str(), id, args);
    Msg(42, id, Ptr(args[0].c_str()), Ptr(args[1].c_str()), Ptr(args[2].c_str()));
  }
  // A command of the executor with its argument texts, as a window sends it.
  void Command(int id, const std::string& a0 = "", const std::string& a1 = "", const std::string& a2 = "") {
    Msg(42, id, Ptr(a0.c_str()), Ptr(a1.c_str()), Ptr(a2.c_str()));
  }

  // A text request: the id, its total length and the text with its zero.
  static Bytes TextPacket(std::uint16_t id, const std::string& text) {
    Bytes p = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
               static_cast<std::uint8_t>(text.size() + 5), static_cast<std::uint8_t>((text.size() + 5) >> 8)};
    p.insert(p.end(), text.begin(), text.end());
    p.push_back(0);
    return p;
  }
  static Bytes Penalty(std::uint32_t account) { return Cat(Cat({0x49, 0x01}, Le32(account)), {2, 10, 0}); }

  void AddPartyMembers(int count) {
    for (int i = 0; i < count; ++i) {
      PartyMemberInfo member;
      member.valid = 1;
      member.accountId = 3000 + i;
      member.name = "Member" + std::to_string(i);
      g_clientState.m_partyMembers.push_back(member);
    }
  }

  plat::HeadlessWindowPort keys;
  FixedRandom random;
  ScopedValue<int> serverType{ServerType, 0};
  ScopedValue<std::vector<std::uint32_t>> admins{ClientInfo().adminList};
};
