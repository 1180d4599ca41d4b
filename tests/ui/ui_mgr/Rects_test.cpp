// Saved rectangles: every record written under "UIRectInfo" and read back by a new manager, windows
// storing their placement before they go, and every validator putting an invalid record back to its
// defaults.
#include "UiMgrTest.h"
#include "platform/api/Registry.h"
#include "ui/UIWindow.h"

namespace {

using plat::RegRoot;

class Rects : public UiMgrTest {
 protected:
  void SetValue(const std::string& name, std::int32_t v) {
    plat::RegSetDword(RegRoot::kLocalMachine, CWindowInfoStore::RegistryKey(), name,
                      static_cast<std::uint32_t>(v));
  }
  bool GetValue(const std::string& name, std::int32_t& v) {
    std::uint32_t u = 0;
    if (!plat::RegGetDword(RegRoot::kLocalMachine, CWindowInfoStore::RegistryKey(), name, u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
  }
};

TEST_F(Rects, ANewManagerReadsWhatTheLastOneSaved) {
  EXPECT_EQ(CWindowInfoStore::RegistryKey(), "Software\\Quandor Soft\\Velmoria\\UIRectInfo");
  JournalWindow* status = Make(kStatusWnd);
  status->Move(120, 130);
  WindowInfoRecord* chat = mgr->InfoStore().Find("CHATWND");
  chat->x = 5;
  chat->y = 400;
  chat->height = 150;
  chat->Field(kChatStickOnField) = 0;
  mgr->InfoStore().Find("ITEMWNDINFO")->Field(5) = 2;  // CURTAB
  mgr->DestroyAllWindows();                            // the status window stores its place
  EXPECT_TRUE(mgr->SaveRectInfo());
  std::int32_t v = 0;
  ASSERT_TRUE(GetValue("STATUSWNDINFO.X", v));
  EXPECT_EQ(v, 120);
  ASSERT_TRUE(GetValue("M_CHATWNDHEIGHT", v));
  EXPECT_EQ(v, 150);
  ASSERT_TRUE(GetValue("ITEMWNDINFO.CURTAB", v));
  EXPECT_EQ(v, 2);
  ASSERT_TRUE(GetValue("MESSENGERGROUPWNDINFO.RADIO", v));
  EXPECT_EQ(v, 1);

  UIWindowMgr::DestroyInstance();
  ASSERT_TRUE(UIWindowMgr::CreateInstance());
  mgr->SetScreenSize(800, 600);
  mgr->LoadRectInfo();
  const WindowInfoRecord* s = mgr->InfoStore().Find("STATUSWNDINFO");
  EXPECT_EQ(s->x, 120);
  EXPECT_EQ(s->y, 130);
  EXPECT_EQ(s->width, 280);
  EXPECT_EQ(s->height, 103);
  EXPECT_EQ(mgr->InfoStore().Find("CHATWND")->height, 150);
  EXPECT_EQ(mgr->InfoStore().Find("CHATWND")->Field(kChatStickOnField), 0);
  EXPECT_EQ(mgr->InfoStore().Find("ITEMWNDINFO")->Field(5), 2);
  RegisterJournalClass(kStatusWnd, &journal);
  Take();
  UIWindow* again = mgr->MakeWindow(kStatusWnd);
  EXPECT_EQ(again->X(), 120) << "the window placed itself by its record";
  EXPECT_EQ(Take(), std::vector<std::string>{"11 msg 34 record 120 130"});
}

TEST_F(Rects, EveryValidatorResetsAnInvalidRecord) {
  struct Row {
    const char* record;
    std::vector<std::pair<const char*, std::int32_t>> values;
    std::vector<std::int32_t> expected;  // fields from 0
  } rows[] = {
      // Messenger: at least 140 x 155, on the screen, tab 0 or 1; else 300, 200, 140, 155, hidden, tab 1.
      {"MESSENGERGROUPWNDINFO",
       {{"X", 10}, {"Y", 10}, {"W", 140}, {"H", 155}, {"SHOW", 1}, {"RADIO", 0}},
       {10, 10, 140, 155, 1, 0}},
      {"MESSENGERGROUPWNDINFO", {{"X", 10}, {"Y", 10}, {"W", 139}, {"H", 155}}, {300, 200, 140, 155, 0, 1}},
      {"MESSENGERGROUPWNDINFO",
       {{"X", 10}, {"Y", 10}, {"W", 140}, {"H", 155}, {"RADIO", 2}},
       {300, 200, 140, 155, 0, 1}},
      {"MESSENGERGROUPWNDINFO", {{"X", 700}, {"Y", 10}, {"W", 140}, {"H", 155}}, {300, 200, 140, 155, 0, 1}},
      // Friend options: exactly 280 x 120 on the screen.
      {"FRIENDOPTIONWNDINFO", {{"X", 0}, {"Y", 0}, {"W", 280}, {"H", 120}}, {0, 0, 280, 120}},
      {"FRIENDOPTIONWNDINFO", {{"X", 0}, {"Y", 0}, {"W", 281}, {"H", 120}}, {200, 120, 280, 120}},
      // Guild pages: exactly 400 x 317, page 0 to 6.
      {"GUILDWNDINFO", {{"X", 5}, {"Y", 5}, {"W", 400}, {"H", 317}, {"PAGE", 6}}, {5, 5, 400, 317, 6}},
      {"GUILDWNDINFO", {{"X", 5}, {"Y", 5}, {"W", 400}, {"H", 317}, {"PAGE", 7}}, {0, 34, 400, 317, 0}},
      {"GUILDWNDINFO", {{"X", -1}, {"Y", 5}, {"W", 400}, {"H", 317}}, {0, 34, 400, 317, 0}},
      // Chat room and skill list: at least 280 x 120 on the screen.
      {"CHATROOMWNDINFO", {{"X", 520}, {"Y", 480}, {"W", 280}, {"H", 120}}, {520, 480, 280, 120}},
      {"CHATROOMWNDINFO", {{"X", 521}, {"Y", 480}, {"W", 280}, {"H", 120}}, {500, 180, 280, 120}},
      {"SKILLLISTWNDINFO", {{"X", 0}, {"Y", 0}, {"W", 279}, {"H", 400}}, {360, 200, 280, 240}},
      // Emotion windows and the battlefield: a positive size on the screen.
      {"EMOTIONWNDINFO", {{"X", 0}, {"Y", 0}, {"W", 0}, {"H", 10}}, {200, 150, 375, 280}},
      {"EMOTIONLISTWNDINFO", {{"X", 1}, {"Y", 2}, {"W", 3}, {"H", 4}}, {1, 2, 3, 4}},
      {"EMOTIONLISTWNDINFO", {{"X", 600}, {"Y", 2}, {"W", 246}, {"H", 330}}, {200, 200, 246, 330}},
      {"BATTLEFIELDWNDINFO", {{"X", 0}, {"Y", 300}, {"W", 280}, {"H", 360}}, {350, 150, 280, 360}},
      // Rectangles of the other windows: unset, or a positive size on the screen.
      {"STATUSWNDINFO", {{"X", 700}, {"Y", 0}, {"W", 280}, {"H", 103}, {"ORGHEIGHT", 300}}, {0, 0, 0, 0, 0}},
      {"STATUSWNDINFO",
       {{"X", 7}, {"Y", 8}, {"W", 280}, {"H", 17}, {"ORGHEIGHT", 300}},
       {7, 8, 280, 17, 300}},
      {"ITEMSTOREWNDINFO_3", {{"X", -5}, {"Y", 0}, {"W", 140}, {"H", 145}}, {0, 0, 0, 0}},
      // The memorial position: none or a point on the screen.
      {"MEMORIALDUNWNDINFO", {{"X", 10}, {"Y", 10}}, {10, 10}},
      {"MEMORIALDUNWNDINFO", {{"X", 10}, {"Y", 900}}, {-1, -1}},
  };
  for (const Row& r : rows) {
    UIWindowMgr::DestroyInstance();
    registry_.Deserialize("");
    for (const auto& [field, v] : r.values) SetValue(std::string(r.record) + "." + field, v);
    ASSERT_TRUE(UIWindowMgr::CreateInstance());
    mgr->SetScreenSize(800, 600);
    mgr->LoadRectInfo();
    const WindowInfoRecord* rec = mgr->InfoStore().Find(r.record);
    ASSERT_NE(rec, nullptr) << r.record;
    std::vector<std::int32_t> got;
    for (std::size_t i = 0; i < r.expected.size(); ++i) got.push_back(rec->Field(static_cast<int>(i)));
    EXPECT_EQ(got, r.expected) << r.record << " " << r.values.size();
  }
  // The chat window's values: a place on the screen and a height that fits, else the defaults.
  UIWindowMgr::DestroyInstance();
  registry_.Deserialize("");
  SetValue("M_CHATWNDY", 590);
  SetValue("M_CHATWNDHEIGHT", 700);
  ASSERT_TRUE(UIWindowMgr::CreateInstance());
  mgr->SetScreenSize(800, 600);
  mgr->LoadRectInfo();
  const WindowInfoRecord* chat = mgr->InfoStore().Find("CHATWND");
  EXPECT_EQ(chat->y, 0);
  EXPECT_EQ(chat->height, kDefaultChatHeight);
  EXPECT_EQ(chat->Field(kChatStickOnField), 1);
  // LoadDefaultRects: the battlefield record at 350, 150, 280 x 360.
  mgr->InfoStore().Find("BATTLEFIELDWNDINFO")->x = 1;
  mgr->LoadDefaultRects();
  EXPECT_EQ(mgr->InfoStore().Find("BATTLEFIELDWNDINFO")->x, 350);
}

TEST_F(Rects, AStoreThatCannotBeWrittenSaysSo) {
  registry_.failSetValue = true;
  EXPECT_FALSE(mgr->SaveRectInfo());
}

}  // namespace
