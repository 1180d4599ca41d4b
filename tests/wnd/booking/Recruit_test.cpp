// The recruiting side of party booking: the recruitment window's ticked jobs, level and map sent as the
// registration, its refusals, the server's acceptance opening the registration window with those jobs,
// the registration window's cancel request, clock and animation, and the job list's change request.
#include <algorithm>
#include <string>
#include <vector>

#include "BookingTest.h"
#include "platform/api/Clock.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "wnd/UIJobListWnd.h"
#include "wnd/UISeekPartyMBWnd.h"
#include "wnd/UISeekPartyWnd.h"

namespace {

constexpr int kRegister = 0x0802;

class RecruitTest : public BookingTest {
 protected:
  void SetUp() override {
    recruit = dynamic_cast<UISeekPartyMBWnd*>(windows->MakeWindow(kSeekPartyMBWnd));
    ASSERT_NE(recruit, nullptr);
    RenderFrame();
    connection.sent.clear();
  }
  void Tick(int code) { ClickControl(recruit->JobBox(code)); }
  // "level map j1 .. j6" of a registration.
  static std::string Fields(const Bytes& p) {
    if (p.size() != 18) return "length " + std::to_string(p.size());
    std::string s = std::to_string(I16At(p, 2)) + " " + std::to_string(I16At(p, 4));
    for (int i = 0; i < 6; ++i) s += " " + std::to_string(I16At(p, 6 + 2 * static_cast<std::size_t>(i)));
    return s;
  }
  std::vector<std::string> Registrations() const {
    std::vector<std::string> out;
    for (const Bytes& p : Sent(kRegister)) out.push_back(Fields(p));
    return out;
  }
  void Accept() {
    Bytes p = Packet(0x0803, 4);
    FeedAndPass(p);
  }
  UISeekPartyMBWnd* recruit = nullptr;
};

TEST_F(RecruitTest, TickedJobsOfSeveralPagesAreSentInPageOrder) {
  // Page 0 (the general roles) shows; the group drop-down shows another page, ticks add up.
  Tick(2);
  Choose(recruit->DropDown(UISeekPartyMBWnd::kIdGroupDrop), 2);  // codes 11 to 23
  EXPECT_EQ(recruit->ShownPage(), 2);
  EXPECT_TRUE(recruit->JobBox(2)->IsHidden());
  for (int code : {11, 12, 20, 23, 19}) Tick(code);
  Choose(recruit->DropDown(UISeekPartyMBWnd::kIdMapDrop), 1);  // Rune's izlude
  TypeInto(recruit->LevelEdit(), "55");
  ClickOn(recruit, UISeekPartyMBWnd::kIdOk);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(Registrations(), std::vector<std::string>{"55 257 2 11 12 19 20 23"});
  EXPECT_EQ(g_clientState.m_partyBookingList.RegisteredLevel, 55);

  // The server accepts: window 164 opens with those jobs, the recruit window closes.
  Accept();
  EXPECT_NE(windows->GetWindow(kSeekPartyWnd), nullptr);
  EXPECT_EQ(windows->GetWindow(kSeekPartyMBWnd), nullptr);
  std::vector<int> jobs;
  for (const auto& [code, selected] : BookingJobSet()) jobs.push_back(code * (selected ? 1 : -1));
  EXPECT_EQ(jobs, (std::vector<int>{2, 11, 12, 19, 20, 23}));
}

TEST_F(RecruitTest, RefusalsSendNothing) {
  struct Case {
    std::vector<int> ticks;
    const char* level;
    const char* box;
  };
  const Case cases[] = {
      {{}, "10", "M1768"},  {{1, 2, 3, 4, 5, 6, 7}, "10", "7 jobs are too many"},
      {{1}, "0", "M1771"},  {{1}, "151", "M1771"},
      {{1}, "1x", "M1770"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    windows->DeleteWindow(kSeekPartyMBWnd);
    RenderFrame();
    recruit = dynamic_cast<UISeekPartyMBWnd*>(windows->MakeWindow(kSeekPartyMBWnd));
    ASSERT_NE(recruit, nullptr);
    RenderFrame();
    for (int code : c.ticks) {
      if (code >= 5) Choose(recruit->DropDown(UISeekPartyMBWnd::kIdGroupDrop), 1);
      Tick(code);
    }
    TypeInto(recruit->LevelEdit(), c.level);
    ClickOn(recruit, UISeekPartyMBWnd::kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_TRUE(Registrations().empty());
  }
}

TEST_F(RecruitTest, RegistrationWindowCancelsClocksAndChangesJobs) {
  Tick(1);
  Tick(3);
  TypeInto(recruit->LevelEdit(), "20");
  ClickOn(recruit, UISeekPartyMBWnd::kIdOk);
  ASSERT_EQ(Registrations(), std::vector<std::string>{"20 256 1 3 -1 -1 -1 -1"});
  Accept();
  auto* registered = dynamic_cast<UISeekPartyWnd*>(windows->GetWindow(kSeekPartyWnd));
  ASSERT_NE(registered, nullptr);

  // The animation of type 2 runs 1 .. 17, 0, one step a second; the clock counts on.
  registered->SetAnimationType(2);
  std::vector<int> frames;
  for (int n = 0; n < 18; ++n) {
    windows->ProcessWindows();
    frames.push_back(registered->Frame());
    clock.Advance(1001);
  }
  EXPECT_EQ(frames.front(), 2);
  EXPECT_EQ(frames[15], 17);
  EXPECT_EQ(frames[16], 0);
  EXPECT_EQ(frames[17], 1);

  // The job list: both jobs ticked; with none ticked nothing is sent.
  ClickOn(registered, UISeekPartyWnd::kIdRewrite);
  auto* jobs = dynamic_cast<UIJobListWnd*>(windows->GetWindow(kJobListWnd));
  ASSERT_NE(jobs, nullptr);
  ASSERT_EQ(jobs->Boxes().size(), 2u);
  for (UICheckBox* box : jobs->Boxes()) {
    EXPECT_EQ(box->GetCheck(), 1);
    ClickControl(box);
  }
  ClickOn(jobs, UIJobListWnd::kIdOk);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"M1767"});
  EXPECT_TRUE(Sent(0x0808).empty());
  ClickControl(jobs->Boxes()[1]);
  ClickOn(jobs, UIJobListWnd::kIdOk);
  ASSERT_EQ(Sent(0x0808).size(), 1u);
  const Bytes change = Sent(0x0808)[0];
  ASSERT_EQ(change.size(), 14u);
  EXPECT_EQ(I16At(change, 2), -1);
  EXPECT_EQ(I16At(change, 4), 3);
  for (std::size_t at = 6; at < 14; at += 2) EXPECT_EQ(I16At(change, at), -1);
  EXPECT_EQ(BookingJobSet().at(1), 0);
  EXPECT_EQ(BookingJobSet().at(3), 1);
  EXPECT_EQ(windows->GetWindow(kJobListWnd), nullptr);

  // Cancel: the request; the window stays until the reply closes it.
  ClickOn(registered, UISeekPartyWnd::kIdCancel);
  ASSERT_EQ(Sent(0x0806).size(), 1u);
  EXPECT_EQ(Sent(0x0806)[0].size(), 2u);
  EXPECT_NE(windows->GetWindow(kSeekPartyWnd), nullptr);
  Bytes reply = Packet(0x0807, 4);
  FeedAndPass(reply);
  EXPECT_EQ(windows->GetWindow(kSeekPartyWnd), nullptr);
}

TEST_F(RecruitTest, RegisteringWhileRegisteredOnlyClosesTheRegistrationWindow) {
  ASSERT_NE(windows->MakeWindow(kSeekPartyWnd), nullptr);
  RenderFrame();
  // The recruit window lies under window 164: the player moves that out of the way first.
  windows->GetWindow(kSeekPartyWnd)->Move(0, 0);
  Tick(1);
  TypeInto(recruit->LevelEdit(), "20");
  ClickOn(recruit, UISeekPartyMBWnd::kIdOk);
  EXPECT_TRUE(Registrations().empty());
  EXPECT_EQ(windows->GetWindow(kSeekPartyWnd), nullptr);
  EXPECT_EQ(windows->GetWindow(kSeekPartyMBWnd), recruit) << "the recruit window stays";
}

TEST_F(RecruitTest, TheRegistrationWindowKeepsTheTimeOfTheRegistration) {
  g_clientState.m_partyBookingList.RegisteredTick = plat::TimeGetTime() - 3723000u;  // 1 h 2 min 3 s ago
  auto* registered = dynamic_cast<UISeekPartyWnd*>(windows->MakeWindow(kSeekPartyWnd));
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->ElapsedMs(), 3723000u);
  RenderFrame();
  const auto& drawn = registered->DrawnTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "01:02:04"), drawn.end()) << "one step already taken";
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Party - 0~15"), drawn.end());
}

TEST_F(RecruitTest, SettingRegisteredJobsStopsAtTheFirstEmptySlot) {
  const std::int16_t codes[6] = {9, 4, -1, 30, 31, 32};
  UISeekPartyWnd::SetRegisteredJobs(codes);
  EXPECT_EQ(BookingJobSet().size(), 2u);
  const std::int16_t full[6] = {63, 62, 61, 60, 59, 58};
  UISeekPartyWnd::SetRegisteredJobs(full);
  EXPECT_EQ(BookingJobSet().size(), 6u);
  EXPECT_EQ(BookingJobSet().begin()->first, 58);
}

}  // namespace
