// The amount prompt, the alliance prompt and the trap text prompt.
#include <climits>

#include "IngameWindowsTest.h"
#include "platform/api/Window.h"
#include "ui/UIEditCtrl.h"
#include "ui/UITextViewer.h"
#include "wnd/IngameWindows.h"
#include "wnd/UIAllyGuildAcceptWnd.h"
#include "wnd/UICntWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"

namespace {}  // namespace

using PromptsTest = IngameWindowsTest;

TEST_F(PromptsTest, AmountsAreReadAsLeadingNumbersSaturated) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"12ab", 12},
               {"x", 0},
               {"", 0},
               {"-5", -5},
               {"+7", 7},
               {"-", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"2147483648", INT_MAX},
               {"-2147483648", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(UICntWnd::ParseAmount(c.text), c.value) << c.text;
}

TEST_F(PromptsTest, AmountPromptSendsItsMessageOrClosesSilently) {
  UICntWnd* w = UICntWnd::Open(151, "M389");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NumberField()->GetText(), "1");
  EXPECT_EQ(w->ModeMessage(), 151);
  EXPECT_EQ(w->Width(), 182);
  w->SendMsg(nullptr, kWndMsgEscape);
  EXPECT_TRUE(Mgr().IsQueued(w));
  EXPECT_TRUE(mode_->messages.empty());
  Flush();
  UICntWnd* again = UICntWnd::Open(152, "M390");
  again->NumberField()->SetText("12ab");
  again->SendMsg(nullptr, kWndMsgEnter);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({152}));
  EXPECT_EQ(mode_->messages[0].v1, 12);
  EXPECT_TRUE(Mgr().IsQueued(again));
}

// The window manager's amount prompt is this window while the in-game windows are registered (the
// fixture registers them).
TEST_F(PromptsTest, WindowManagerOpensTheAmountPrompt) {
  auto* w = dynamic_cast<UICntWnd*>(Mgr().OpenAmountPrompt(152, "M390"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ModeMessage(), 152);
  EXPECT_EQ(w->Width(), UICntWnd::kWidth);
  UnregisterIngameWindows();
  EXPECT_EQ(Mgr().OpenAmountPrompt(151, "M389"), nullptr) << "unregistered";
  RegisterIngameWindows();
}

TEST_F(PromptsTest, AlliancePromptAnswersAndEscapeLeavesItOpen) {
  auto* w = Make<UIAllyGuildAcceptWnd>(kAllyGuildAcceptWnd);
  ASSERT_NE(w, nullptr);
  const std::string name(24, 'G');
  w->SendMsg(nullptr, UIAllyGuildAcceptWnd::kMsgRequest, 4321, V(name.c_str()));
  std::string shown = w->Viewer()->GetText();
  shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
  EXPECT_NE(shown.find("(" + name + ")"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("deal"), std::string::npos);
  w->SendMsg(nullptr, kWndMsgEscape);
  EXPECT_EQ(Mgr().GetWindow(kAllyGuildAcceptWnd), w);
  w->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_EQ(Mgr().GetWindow(kAllyGuildAcceptWnd), nullptr);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({120}));
  EXPECT_EQ(mode_->messages[0].v1, 4321);
  EXPECT_EQ(mode_->messages[0].v2, 1);
  Flush();
  auto* refuse = Make<UIAllyGuildAcceptWnd>(kAllyGuildAcceptWnd);
  refuse->SendMsg(nullptr, UIAllyGuildAcceptWnd::kMsgRequest, 9, V("X"));
  refuse->SendMsg(nullptr, kWndMsgNotice, kIdCancel);
  EXPECT_EQ(mode_->messages.back().v2, 0);
}

// The Escape key as the player presses it, through the window manager: the alliance prompt and the trap
// text prompt stay open and answer nothing; their buttons still answer.
TEST_F(PromptsTest, EscapeKeyLeavesTheAllianceAndTrapPromptsOpen) {
  const std::int32_t skill[4] = {125, 10, 20, 0};
  const struct {
    int window;
    int message;
    std::int64_t v1, v2;
  } cases[] = {{kAllyGuildAcceptWnd, UIAllyGuildAcceptWnd::kMsgRequest, 4321, V("Pond Club")},
               {kTalkboxTrapInputWnd, UITalkboxTrapInputWnd::kMsgSkill, V(skill), 0}};
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    UIWindow* w = Mgr().MakeWindow(c.window);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, c.message, c.v1, c.v2);
    Mgr().OnKeyDown(plat::kVkEscape, lparam, true);
    EXPECT_FALSE(Mgr().IsQueued(w)) << "still open";
    EXPECT_TRUE(mode_->messages.empty()) << "nothing answered";
    w->SendMsg(nullptr, kWndMsgNotice, kIdCancel);
    EXPECT_TRUE(Mgr().IsQueued(w)) << "cancel closes it";
    Flush();
    mode_->messages.clear();
  }
}

TEST_F(PromptsTest, TwoTrapPromptsSendTheirOwnValues) {
  auto* a = Make<UITalkboxTrapInputWnd>(kTalkboxTrapInputWnd);
  auto* b = Make<UITalkboxTrapInputWnd>(kTalkboxTrapInputWnd);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, a);
  const std::int32_t va[4] = {125, 10, 20, 0}, vb[4] = {125, 30, 40, 5};
  a->SendMsg(nullptr, UITalkboxTrapInputWnd::kMsgSkill, V(va));
  b->SendMsg(nullptr, UITalkboxTrapInputWnd::kMsgSkill, V(vb));
  a->TextField()->SetText("first");
  b->TextField()->SetText("second");
  b->SendMsg(nullptr, kWndMsgEscape);
  EXPECT_FALSE(Mgr().IsQueued(b));
  b->SendMsg(nullptr, kWndMsgEnter);
  a->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  ASSERT_EQ(mode_->Ids(), std::vector<int>({131, 131}));
  EXPECT_EQ(mode_->messages[0].ints, std::vector<std::int32_t>({125, 30, 40, 5}));
  EXPECT_EQ(mode_->messages[0].text, "second");
  EXPECT_EQ(mode_->messages[1].ints, std::vector<std::int32_t>({125, 10, 20, 0}));
  EXPECT_EQ(mode_->messages[1].text, "first");
  EXPECT_TRUE(Mgr().IsQueued(a));
  EXPECT_TRUE(Mgr().IsQueued(b));
  // Cancel closes without a message.
  auto* c = Make<UITalkboxTrapInputWnd>(kTalkboxTrapInputWnd);
  c->SendMsg(nullptr, kWndMsgNotice, kIdCancel);
  EXPECT_TRUE(Mgr().IsQueued(c));
  EXPECT_EQ(mode_->Ids().size(), 2u);
}
