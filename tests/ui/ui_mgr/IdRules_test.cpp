// The rules of the window ids, tried with test classes under the game's ids: one window or a new one
// each call, refusals, the effects on other windows, the auxiliary ids, message 34 with the record,
// placement, the class hooks, script placement, detached chat windows and SetWindowVisible.
#include <algorithm>
#include <initializer_list>

#include "UiMgrTest.h"
#include "core/ClientStateLink.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;

class IdRules : public UiMgrTest {};

TEST_F(IdRules, AnIdWithoutAClassMakesNothingAndChangesNothing) {
  JournalWindow* notify = Make(kNotifyLevelUpWnd);
  Take();
  for (int id : std::initializer_list<int>{kBasicInfoWnd, kNewChatWnd, kStatusWnd, kGuildAuxWnd,
                                           kMessengerAuxWnd, kVoMapWnd, kHotKeyWnd, kQuikSlotWnd,
                                           kSeekPartyWnd, kSeekPartyMBWnd, kReplayControlWnd, 346, 1000}) {
    EXPECT_EQ(mgr->MakeWindow(id), nullptr) << id;
    EXPECT_EQ(mgr->GetMemberPointer(id), nullptr) << id;
  }
  EXPECT_EQ(mgr->GetWindow(kNotifyLevelUpWnd), notify) << "11 made nothing, so it closed nothing";
  EXPECT_EQ(mgr->Windows().size(), 1u);
  EXPECT_EQ(mgr->RecentlyOpened(), std::vector<int>{kNotifyLevelUpWnd});
  EXPECT_TRUE(Take().empty()) << "no message 34, no effect";
}

TEST_F(IdRules, OneWindowOrANewOneEachCall) {
  JournalWindow* inventory = Make(kItemWnd);
  EXPECT_EQ(mgr->MakeWindow(kItemWnd), inventory) << "the open one again";
  EXPECT_EQ(mgr->GetMemberPointer(kItemWnd), inventory);
  for (int id : {kWaitWnd, kMonsterInfoWnd}) {
    UIWindow* first = Make(id);
    UIWindow* second = mgr->MakeWindow(id);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << id;
    EXPECT_EQ(mgr->GetWindow(id), second) << "the newest is the window of the id";
    EXPECT_TRUE(mgr->DeleteWindow(id));
    EXPECT_EQ(mgr->GetWindow(id), nullptr);
    EXPECT_NE(std::find(mgr->Windows().begin(), mgr->Windows().end(), first), mgr->Windows().end())
        << "the older one stays open";
  }
  // 187 and 198: no second window while one is open.
  UIWindow* replay = Make(kReplayControlWnd);
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(mgr->MakeWindow(kReplayControlWnd), nullptr);
  EXPECT_EQ(mgr->GetWindow(kReplayControlWnd), replay);
  EXPECT_TRUE(mgr->DeleteWindow(kReplayControlWnd));
  EXPECT_NE(mgr->MakeWindow(kReplayControlWnd), nullptr);
}

TEST_F(IdRules, ThePartyBookingBoxIsRefusedWhileTheBookingWindowIsOpen) {
  RegisterJournalClass(kSeekPartyMBWnd, &journal);
  Make(kSeekPartyWnd);
  EXPECT_EQ(mgr->MakeWindow(kSeekPartyMBWnd), nullptr);
  EXPECT_TRUE(mgr->DeleteWindow(kSeekPartyWnd));
  UIWindow* box = mgr->MakeWindow(kSeekPartyMBWnd);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(mgr->MakeWindow(kSeekPartyMBWnd), nullptr) << "a second request closes it";
  EXPECT_EQ(mgr->GetWindow(kSeekPartyMBWnd), nullptr);
}

TEST_F(IdRules, OpeningAndClosingAffectOtherWindows) {
  Make(kNotifyLevelUpWnd);
  Make(kStatusWnd);
  EXPECT_EQ(mgr->GetWindow(kNotifyLevelUpWnd), nullptr) << "opening 11 closes 21";
  RegisterJournalClass(kMerchantMirrorItemWnd, &journal);
  Make(kMerchantShopMakeWnd);
  EXPECT_NE(mgr->GetWindow(kMerchantMirrorItemWnd), nullptr) << "41 also makes 42";
  RegisterJournalClass(kBuyingStoreMirrorItemWnd, &journal);
  Make(kBuyingStoreMakeWnd);
  EXPECT_NE(mgr->GetWindow(kBuyingStoreMirrorItemWnd), nullptr);
  Make(kOpenMailBoxWnd);
  Make(kTarvoInboxWnd);
  EXPECT_TRUE(mgr->DeleteWindow(kTarvoInboxWnd));
  EXPECT_EQ(mgr->GetWindow(kOpenMailBoxWnd), nullptr) << "closing 263 closes 262";
}

TEST_F(IdRules, TheMessengerAndTheGuildPagesThroughTheirAuxiliaryIds) {
  RegisterJournalClass(kMessengerGroupWnd, &journal);
  RegisterJournalClass(kPartySettingWnd, &journal);
  RegisterJournalClass(kFriendOptionWnd, &journal);
  WindowInfoRecord* messenger = mgr->InfoStore().Find("MESSENGERGROUPWNDINFO");
  ASSERT_NE(messenger, nullptr);
  messenger->Field(kMessengerTabField) = 1;
  UIWindow* w = mgr->MakeWindow(kMessengerAuxWnd);
  ASSERT_EQ(w, mgr->GetWindow(kMessengerGroupWnd));
  Lines lines = Take();
  EXPECT_EQ(lines.back(), "34 msg 6 200 2") << "tab 1 selects the party tab";
  EXPECT_EQ(messenger->Field(kMessengerShowField), 1);
  mgr->MakeWindow(kPartySettingWnd);
  mgr->MakeWindow(kFriendOptionWnd);
  Take();
  EXPECT_TRUE(mgr->DeleteWindow(kMessengerAuxWnd));
  EXPECT_EQ(Take().front(), "34 store") << "its rectangle stored first";
  EXPECT_EQ(mgr->GetWindow(kMessengerGroupWnd), nullptr);
  EXPECT_EQ(mgr->GetWindow(kPartySettingWnd), nullptr) << "closing 34 closes 53 and 68";
  EXPECT_EQ(mgr->GetWindow(kFriendOptionWnd), nullptr);
  EXPECT_EQ(messenger->Field(kMessengerShowField), 0);

  for (int id = kFirstGuildPageWnd; id <= kLastGuildPageWnd; ++id) RegisterJournalClass(id, &journal);
  mgr->InfoStore().Find("GUILDWNDINFO")->Field(kGuildPageField) = 3;
  UIWindow* page = mgr->MakeWindow(kGuildAuxWnd);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page, mgr->GetWindow(kGuildSkillWnd));
  EXPECT_TRUE(mgr->DeleteWindow(kGuildAuxWnd));
  EXPECT_EQ(mgr->GetWindow(kGuildSkillWnd), nullptr);
  EXPECT_FALSE(mgr->DeleteWindow(kGuildAuxWnd)) << "no page open";
}

TEST_F(IdRules, WindowsWithARecordGetItWithMessage34) {
  WindowInfoRecord* status = mgr->InfoStore().Find("STATUSWNDINFO");
  *status = WindowInfoRecord{};
  status->x = 40;
  status->y = 50;
  status->width = 280;
  status->height = 103;
  JournalWindow* w = Make(kStatusWnd);
  EXPECT_EQ(Take(), Lines{"11 msg 34 record 40 50"});
  EXPECT_EQ(w->record, status);
  EXPECT_EQ(w->X(), 40);
  RegisterJournalClass(kChatRoomWnd, &journal);
  mgr->MakeWindow(kChatRoomWnd);
  EXPECT_EQ(Take(), Lines{"28 msg 53 record 500 180"}) << "the chat room gets 53 with its default record";
  Make(kChooseWarpWnd);
  EXPECT_TRUE(Take().empty()) << "39 has no record";
}

TEST_F(IdRules, FirstSizesAndPlacesOnAn800x600Screen) {
  struct Row {
    int id;
    int x, y, w, h;
  } rows[] = {
      {kSelectServerWnd, 265, 295, 280, 200},
      {kLoginWnd, 265, 295, 280, 120},
      {kMakeCharWnd, 325, 137, 150, 326},
      {kSelectCharWnd, 113, 125, 576, 358},
      {kWaitWnd, 265, 375, 280, 120},
      {kLoadingWnd, 300, 460, 240, 15},
      {kItemWnd, 0, 120, 280, 120},
      {kMinimapZoomWnd, 771, 17, 12, 24},
      {kItemDropCntWnd, 280, 250, 182, 46},
      {kSayDialogWnd, 280, 125, 280, 180},
      {kItemStoreWnd, 280, 250, 280, 330},
      {kMakeTargetListWnd, 265, 315, 280, 150},
      {kMakeTargetResultWnd, 265, 315, 280, 120},
      {kNoticeWnd, 113, 100, 600, 400},
      {kVoMapWnd, 0, 0, 800, 600},
      {kZCashWnd, 80, 37, 640, 540},
      {kSelectReplayDataWnd, 260, 140, 280, 311},
      {kReplayControlWnd, 603, 462, 197, 138},
      {kZCashCallWnd, 613, 16, 51, 51},
      {kReplayRECControlWnd, 339, 290, 194, 34},
      {kMergeItemWnd, 400, 300, 1, 1},
      {kOpenMailBoxWnd, 566, 16, 43, 43},
      {kTarvoInboxWnd, 180, 125, 309, 416},
      {kMemorialDunWnd, 0, 310, 200, 150},
  };
  for (const Row& r : rows) {
    UIWindow* w = Make(r.id);
    ASSERT_NE(w, nullptr) << r.id;
    EXPECT_EQ(w->X(), r.x) << r.id;
    EXPECT_EQ(w->Y(), r.y) << r.id;
    EXPECT_EQ(w->Width(), r.w) << r.id;
    EXPECT_EQ(w->Height(), r.h) << r.id;
    EXPECT_EQ(w->Id(), r.id);
    EXPECT_TRUE(w->IsShown());
  }
  // The memorial window at its remembered place; the chat window at its saved height.
  mgr->DeleteWindow(kMemorialDunWnd);
  WindowInfoRecord* memorial = mgr->InfoStore().Find("MEMORIALDUNWNDINFO");
  memorial->x = 33;
  memorial->y = 44;
  UIWindow* m = Make(kMemorialDunWnd);
  EXPECT_EQ(m->X(), 33);
  EXPECT_EQ(m->Y(), 44);
  EXPECT_TRUE(mgr->memorialReopen);
  mgr->InfoStore().Find("CHATWND")->height = 140;
  EXPECT_EQ(Make(kNewChatWnd)->Height(), 140);
}

TEST_F(IdRules, AnOpenWindowAskedForAgain) {
  JournalWindow* alliance = Make(kAllyGuildAcceptWnd);
  alliance->SetShow(false);
  EXPECT_EQ(mgr->MakeWindow(kAllyGuildAcceptWnd), alliance);
  EXPECT_TRUE(alliance->IsShown()) << "shown again";
  JournalWindow* illust = Make(kIllustWnd);
  Add("top", 0, 0, 10, 10);
  EXPECT_EQ(mgr->Windows().front(), illust) << "78 lies at the bottom";
  Take();
  EXPECT_EQ(mgr->MakeWindow(kIllustWnd), illust);
  EXPECT_EQ(Take(), Lines{"78 msg 34 -1"});
  JournalWindow* menu = Make(kTransMenuWnd);
  Add("over", 0, 0, 10, 10);
  menu->SetShow(false);
  mgr->MakeWindow(kTransMenuWnd);
  EXPECT_TRUE(menu->IsShown());
  EXPECT_EQ(mgr->Windows().back(), menu);
  // 114 and 126: shown again with their kind.
  std::vector<std::int64_t> kinds;
  WindowClass cls;
  cls.make = [this](int, int) -> UIWindow* { return new JournalWindow(&journal, ""); };
  cls.request = [&](UIWindow*, WindowRequest request, std::int64_t a1, std::int64_t,
                    std::int64_t) -> std::int64_t {
    if (request == WindowRequest::kSetVariant) kinds.push_back(a1);
    return 0;
  };
  RegisterWindowClass(kMerSkillListWnd, cls);
  UIWindow* skills = mgr->MakeWindow(kMerSkillListWnd);
  skills->SetShow(false);
  mgr->MakeWindow(kMerSkillListWnd);
  EXPECT_TRUE(skills->IsShown());
  EXPECT_EQ(kinds, std::vector<std::int64_t>{1});
}

TEST_F(IdRules, ClassHooksRunInTheirPlaces) {
  std::vector<std::string> order;
  bool allowed = false;
  int variant = -1;
  WindowClass cls;
  cls.make = [&](int, int v) -> UIWindow* {
    variant = v;
    order.push_back("make");
    return new JournalWindow(&order, "w");
  };
  cls.canMake = [&](int) { return allowed; };
  cls.afterMake = [&](UIWindow* w, int id) {
    order.push_back("after " + std::to_string(id) + (w->IsShown() ? " shown" : ""));
  };
  cls.beforeClose = [&](UIWindow*, int id) { order.push_back("closing " + std::to_string(id)); };
  RegisterWindowClass(kMerchantItemWnd, cls);
  EXPECT_EQ(mgr->MakeWindow(kMerchantItemWnd), nullptr) << "the class refuses it (a map property)";
  EXPECT_TRUE(order.empty());
  allowed = true;
  ASSERT_NE(mgr->MakeWindow(kMerchantItemWnd), nullptr);
  EXPECT_TRUE(mgr->DeleteWindow(kMerchantItemWnd));
  EXPECT_EQ(order, (Lines{"make", "after 40 shown", "w msg 34 record", "closing 40", "w store"}));
  EXPECT_EQ(variant, 0);
  // The replay bar's panel state is its variant: 1 while the stream records.
  RecordingReplayRecorder recorder;
  recorder.state = ReplayState::kRecording;
  RegisterWindowClass(kReplayRECControlWnd, cls);
  mgr->MakeWindow(kReplayRECControlWnd);
  EXPECT_EQ(variant, 1);
  mgr->DestroyAllWindows();  // the windows write into this test's journal
}

TEST_F(IdRules, ScriptPlacedWindows) {
  struct Script : IClientStateLink {
    bool GetScriptWindowInfo(int id, int& w, int& h, int& x, int& y) override {
      asked.push_back(id);
      w = 300;
      h = 40;
      x = 512;
      y = 384;
      return true;
    }
    std::vector<int> asked;
  } script;
  SetClientStateLink(&script);
  UIWindow* hotkeys = Make(kHotKeyWnd);
  ASSERT_NE(hotkeys, nullptr);
  EXPECT_EQ(script.asked, std::vector<int>{kHotKeyWnd});
  EXPECT_EQ(hotkeys->X(), 400);  // 512 x 800 / 1024
  EXPECT_EQ(hotkeys->Y(), 300);  // 384 x 600 / 768
  EXPECT_EQ(hotkeys->Width(), 300);
  EXPECT_EQ(mgr->GetMemberPointer(kHotKeyWnd), hotkeys) << "kept as the hotkey window";
  // A remembered place on the screen wins, and 159 gets its record.
  WindowInfoRecord* slots = mgr->InfoStore().Find("QUICKSLOTWNDINFO");
  slots->x = 10;
  slots->y = 20;
  slots->width = 300;
  slots->height = 40;
  Take();
  UIWindow* quick = Make(kQuikSlotWnd);
  EXPECT_EQ(quick->X(), 10);
  EXPECT_EQ(quick->Y(), 20);
  EXPECT_EQ(Take(), Lines{"159 msg 34 record 10 20"});
  SetClientStateLink(nullptr);
}

TEST_F(IdRules, DetachedChatWindowsAreClampedToTheScreen) {
  struct Row {
    int index, x, y, w, h;
    int ex, ey, ew, eh;
  } rows[] = {
      {0, -1, -1, 0, 0, 100, 100, 300, 95},         // defaults
      {2, -1, -1, 200, 60, 120, 140, 200, 60},      // default place of index 2
      {3, 900, 700, 1000, 700, 500, 100, 300, 95},  // too wide, too tall, beyond the right and the bottom
      {4, 50, 60, 120, 80, 50, 60, 120, 80},
  };
  for (const Row& r : rows) {
    std::vector<std::int64_t> indices;
    WindowClass cls;
    cls.make = [this](int, int) -> UIWindow* { return new JournalWindow(&journal, "sub"); };
    cls.request = [&](UIWindow*, WindowRequest request, std::int64_t a1, std::int64_t,
                      std::int64_t) -> std::int64_t {
      if (request == WindowRequest::kSetSubChatIndex) indices.push_back(a1);
      return 0;
    };
    RegisterWindowClass(kSubChatHisWnd, cls);
    UIWindow* w = mgr->MakeSubChatWnd(r.index, r.x, r.y, r.w, r.h);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mgr->MakeSubChatWnd(r.index, 0, 0, 0, 0), w);
    EXPECT_EQ(indices, std::vector<std::int64_t>{r.index});
    EXPECT_EQ((std::vector<int>{w->X(), w->Y(), w->Width(), w->Height()}),
              (std::vector<int>{r.ex, r.ey, r.ew, r.eh}))
        << r.index;
    EXPECT_EQ(mgr->MakeWindow(kSubChatHisWnd), nullptr) << "only through MakeSubChatWnd";
    mgr->DeleteSubChatWnd(r.index);
    EXPECT_EQ(mgr->GetSubChatWnd(r.index), nullptr);
  }
}

TEST_F(IdRules, SetWindowVisibleMakesShowsAndRaises) {
  Make(kQuikSlotWnd);
  JournalWindow* amount = Make(kItemDropCntWnd);
  Add("top", 0, 0, 10, 10);
  mgr->SetWindowVisible(kItemDropCntWnd, false);
  EXPECT_FALSE(amount->IsShown());
  mgr->SetWindowVisible(kItemDropCntWnd, true);
  EXPECT_TRUE(amount->IsShown());
  EXPECT_EQ(mgr->Windows().back(), amount);
  RegisterJournalClass(kShortCutWnd, &journal);
  mgr->SetWindowVisible(kShortCutWnd, false);
  ASSERT_NE(mgr->GetWindow(kShortCutWnd), nullptr) << "the bar is made even to be hidden";
  EXPECT_FALSE(mgr->GetWindow(kShortCutWnd)->IsShown());
  EXPECT_FALSE(mgr->GetWindow(kQuikSlotWnd)->IsShown()) << "the quick slots follow the bar";
  EXPECT_FALSE(mgr->ShortcutBarShown());
  mgr->SetWindowVisible(kShortCutWnd, true);
  EXPECT_TRUE(mgr->GetWindow(kQuikSlotWnd)->IsShown());
  EXPECT_TRUE(mgr->ShortcutBarShown());
  EXPECT_EQ(mgr->GetWindowIdList(), (std::vector<int>{kIdNone, kItemDropCntWnd, kShortCutWnd, kQuikSlotWnd}));
}

}  // namespace

namespace {

// The party booking registration window (164) tells the layers above when it is made and closed.
TEST_F(IdRules, PartyBookingWindowReportsItsFlag) {
  struct Booking : IClientStateLink {
    void PartyBookingWindowChanged(bool open) override { changes.push_back(open); }
    std::vector<bool> changes;
  } booking;
  SetClientStateLink(&booking);
  ASSERT_NE(Make(kSeekPartyWnd), nullptr);
  EXPECT_EQ(mgr->MakeWindow(kSeekPartyMBWnd), nullptr) << "refused while 164 is open";
  mgr->DeleteWindow(kSeekPartyWnd);
  Make(kItemWnd);
  mgr->DeleteWindow(kItemWnd);
  EXPECT_EQ(booking.changes, (std::vector<bool>{true, false}));
  SetClientStateLink(nullptr);
  UnregisterWindowClass(kSeekPartyWnd);
  mgr->DestroyAllWindows();
}

}  // namespace
