// The manager's messages: chat lines kept in pieces of at most 94 bytes (between characters) while no
// chat window exists and given to it in order when it opens, "No Msg" dropped, white for colour 0; the
// other kinds reaching their windows; the pending chat text; the friend request packet.
#include <cstring>

#include "UiMgrTest.h"
#include "core/ClientStateLink.h"
#include "net/PacketText.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;

class Chat : public UiMgrTest {
 protected:
  std::int64_t Send(int kind, const char* text, std::int64_t colour = 0, std::int64_t a3 = 0,
                    const char* name = nullptr) {
    return mgr->SendMsg(kind, reinterpret_cast<std::intptr_t>(text), colour, a3,
                        reinterpret_cast<std::intptr_t>(name));
  }
};

TEST_F(Chat, LinesWaitInPiecesUntilTheChatWindowOpens) {
  // 200 bytes of code page 949: "A" then 99 two-byte syllables and one "B".
  std::string line = "A";
  for (int i = 0; i < 99; ++i) line += HANGUL_GA;
  line += "B";
  ASSERT_EQ(line.size(), 200u);
  EXPECT_EQ(Send(kMgrChatLine, line.c_str(), 0x0000FF, 3, "someone"), 0);
  EXPECT_EQ(Send(kMgrChatLine, "No Msg"), 0);
  EXPECT_EQ(Send(kMgrChatLine, "NO MSG"), 0);
  Send(kMgrChatLine, "second", 0);
  const std::vector<UIWindowMgr::PendingChatLine>& pending = mgr->PendingChatLines();
  ASSERT_EQ(pending.size(), 4u);
  std::string joined;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_LE(pending[i].text.size(), UIWindowMgr::kChatPieceBytes);
    EXPECT_EQ(pending[i].colour, 0x0000FFu);
    EXPECT_EQ(pending[i].kind, 3);
    EXPECT_EQ(pending[i].name, "someone");
    joined += pending[i].text;
  }
  EXPECT_EQ(pending[0].text.size(), 93u)
      << "the syllable that would straddle byte 94 moves to the next piece";
  EXPECT_EQ(pending[1].text.size(), 94u);
  EXPECT_EQ(pending[2].text.size(), 13u);
  EXPECT_EQ(joined, line);
  EXPECT_EQ(pending[3].colour, 0xFFFFFFu) << "colour 0 is white";

  Take();
  Make(kNewChatWnd);
  Lines lines = Take();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1 msg 37 A" + line.substr(1, 92) + " 255");
  EXPECT_EQ(lines[3], "1 msg 37 second 16777215");
  EXPECT_TRUE(mgr->PendingChatLines().empty());
  // With the window open a line goes straight to it.
  Send(kMgrChatLine, "now", 0x00FF00);
  EXPECT_EQ(Take(), Lines{"1 msg 37 now 65280"});
  Send(kMgrChatLine, "No Msg");
  EXPECT_TRUE(Take().empty());
}

TEST_F(Chat, AChatlessRunKeepsABoundedList) {
  for (int i = 0; i < 2000; ++i) Send(kMgrChatLine, "line");
  EXPECT_LE(mgr->PendingChatLines().size(), 512u);
}

TEST_F(Chat, TheOtherKindsReachTheirWindows) {
  Make(kNewChatWnd)->SetShow(false);
  Make(kLoadingWnd);
  Make(kChatRoomWnd);
  Take();
  Send(kMgrChatLine2, "two", 0x123456);
  mgr->SendMsg(kMgrChatSizeStep, 2);
  mgr->SendMsg(kMgrShowChat);
  mgr->SendMsg(kMgrLoadingValue, 55);
  Send(kMgrChatRoomLine, "room", 0xFF);
  EXPECT_EQ(Take(), (Lines{"1 msg 115 two 1193046", "1 msg 15 2 0", "1 msg 16 0 0", "7 msg 17 55 0",
                           "28 msg 37 room 255"}));
  EXPECT_TRUE(mgr->GetWindow(kNewChatWnd)->IsShown());
  mgr->SendMsg(kMgrCursorType, 4);
  mgr->SendMsg(kMgrCursorFrame, 2);
  EXPECT_EQ(mgr->CursorType(), 4);
  EXPECT_EQ(mgr->CursorFrame(), 2);
  // Saving logs and opening whispers belong to their window classes.
  EXPECT_EQ(mgr->SendMsg(kMgrSaveChatLogs), 0);
  EXPECT_EQ(Send(kMgrOpenWhisper, "friend"), 0);
  std::vector<std::string> asked;
  SetWhisperHooks(WhisperHooks{[&](const char* name, const char*, const char*) -> std::int64_t {
                                 asked.push_back(name);
                                 return 1;
                               },
                               nullptr});
  EXPECT_EQ(Send(kMgrOpenWhisper, "friend"), 1);
  EXPECT_EQ(asked, Lines{"friend"});
  EXPECT_EQ(mgr->OpenWhisperWindow("friend", "hi", 0, 0), 0);
}

TEST_F(Chat, PendingTextWhisperNamesAndFriends) {
  mgr->SetPendingChatText("hello there");
  EXPECT_EQ(mgr->GetChatText(), "hello there");
  mgr->ClearChatText();
  EXPECT_EQ(mgr->GetChatText(), "");
  mgr->AddWhisperPartner("Ann");
  EXPECT_TRUE(mgr->WhisperPartners().empty()) << "no chat window";
  Make(kNewChatWnd);
  mgr->AddWhisperPartner("Ann");
  mgr->AddWhisperPartner("Ann");
  mgr->SelectWhisperName("Bob");
  EXPECT_EQ(mgr->WhisperPartners(), (Lines{"Ann", "Bob"}));
  EXPECT_EQ(mgr->SelectedWhisperName(), "Bob");
  EXPECT_FALSE(mgr->IsFriend("Ann"));
  struct Friends : IClientStateLink {
    bool IsFriend(const char* name) override { return std::strcmp(name, "Ann") == 0; }
  } friends;
  SetClientStateLink(&friends);
  EXPECT_TRUE(mgr->IsFriend("Ann"));
  EXPECT_FALSE(mgr->IsFriend(nullptr));
  SetClientStateLink(nullptr);
  int p = 0;
  mgr->RememberPointer(&p);
  mgr->RememberPointer(&p);
  EXPECT_EQ(mgr->RememberedPointerCount(), 1u);
}

TEST_F(Chat, TheFriendRequestCarriesANameCutBetweenCharacters) {
  // 22 ASCII bytes and one two-byte syllable: 24 bytes would leave no room for the ending zero.
  std::string name(22, 'n');
  name += HANGUL_GA;
  std::vector<std::uint8_t> bytes = UIWindowMgr::MakeFriendRequest(name.c_str());
  ASSERT_EQ(bytes.size(), 26u);
  EXPECT_EQ(bytes[0], 0x02);
  EXPECT_EQ(bytes[1], 0x02);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[2])), std::string(22, 'n'));
  EXPECT_EQ(bytes[24], 0);
  EXPECT_EQ(bytes[25], 0);
  bytes = UIWindowMgr::MakeFriendRequest("Ann");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[2])), "Ann");
  // The packet table names it (the test server's log and the packet decoder print it).
  EXPECT_EQ(DescribePacket(bytes.data(), static_cast<int>(bytes.size()), kToServer),
            "0x0202 add a friend, 26 bytes\n  name: \"Ann\"\n");
  EXPECT_FALSE(mgr->SendAddFriendRequest(nullptr));
  EXPECT_TRUE(mgr->SendAddFriendRequest("Ann")) << "sent (dropped, as nothing is connected)";
}

}  // namespace
