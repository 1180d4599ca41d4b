// The amount prompt as the chat-ban menu entries open it: the minutes typed into its field, confirmed
// with Enter, reach the server as the ban or lift request, and the client's ban log keeps and compares
// the minutes that request carried.
#include <string>
#include <vector>

#include "NpcWindowsTest.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "state/StateWorldLink.h"
#include "support/TempWorkFolder.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "wnd/UICntWnd.h"
#include "world/WorldStateLink.h"

namespace {

class AmountPromptTest : public NpcWindowsTest {
 protected:
  AmountPromptTest() {
    SetStateWorldLink(&worldLink);
    StartTalk();
    g_clientState.m_prohibitLog.clear();
  }
  ~AmountPromptTest() override {
    g_clientState.m_prohibitLog.clear();
    SetStateWorldLink(nullptr);
  }
  CWorldStateLink worldLink;  // the log finds the banned player among the world's actors
  TempWorkFolder folder;      // where the log file is written
};

// 152 gives the menu's target a ban and logs it, 151 lifts one and drops the latest logged ban unless
// the lift is shorter. The request holds 0 to 30000 minutes; the log holds the same.
TEST_F(AmountPromptTest, ChatBanMinutesTypedAreTheMinutesSentAndLogged) {
  struct Step {
    int message;  // 152 ban, 151 lift
    const char* typed;
    int type;               // the request's type byte
    int minutes;            // the request's minutes
    std::size_t logged;     // bans logged afterwards
    std::vector<int> kept;  // their minutes
  } steps[] = {
      {152, "10", 1, 10, 1, {10}},
      {152, "-5", 1, 0, 2, {10, 0}},
      {152, "999999", 1, 30000, 3, {10, 0, 30000}},
      {151, "-1", 0, 0, 3, {10, 0, 30000}},  // a lift of nothing is shorter than the logged ban
      {151, "+30000", 0, 30000, 2, {10, 0}},
      {151, "12ab", 0, 12, 1, {10}},  // not shorter than the 0 logged last
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    mode->m_popupTargetId = kTalkNpc;
    connection.sent.clear();
    UICntWnd* prompt = UICntWnd::Open(s.message, "minutes");
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(GetFocusWindow(), prompt->NumberField()) << "the field takes the keys";
    Type(s.typed);
    Key(plat::kVkReturn);
    Flush();
    const std::vector<Bytes> sent = Requests(0x0149);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(U32At(sent[0], 2), kTalkNpc);
    EXPECT_EQ(sent[0][6], s.type);
    EXPECT_EQ(U16At(sent[0], 7), s.minutes);
    std::vector<int> kept;
    for (const ChatBanRecord& r : g_clientState.m_prohibitLog) kept.push_back(r.minutes);
    EXPECT_EQ(g_clientState.m_prohibitLog.size(), s.logged);
    EXPECT_EQ(kept, s.kept);
  }
}

}  // namespace
