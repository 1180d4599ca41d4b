#include "BookingTest.h"

#include <lua.hpp>

#include "effect/GroupBWindowsLink.h"
#include "platform/api/Window.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ItemTables.h"
#include "ui/Language.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/WindowFactory.h"
#include "wnd/UIJobListWnd.h"
#include "wnd/UIPartyBookingHelpWnd.h"
#include "wnd/UISeekPartyListWnd.h"
#include "wnd/UISeekPartyMBWnd.h"
#include "wnd/UISeekPartyWnd.h"
#include "wnd/UISerachStoreInfoWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

// Script region 1 "All" (no maps), 2 "Rune" (prontera, izlude), 3 "Schwarz" (einbroch); the window
// placement of the store search window.
constexpr char kBookingScript[] = R"lua(
Regions = { "All", "Rune", "Schwarz" }
Maps = { [1] = {}, [2] = { "prontera", "izlude" }, [3] = { "einbroch" } }
function queryRegionInfo(r)
  if Regions[r] == nil then return 0, nil end
  return r, Regions[r]
end
function queryMapInfo(r, m)
  local t = Maps[r]
  if t == nil or t[m] == nil then return 0, 0, nil, 0, 0, 0 end
  return r, m, t[m], 1, 2, 3
end
function GetPartyBookingHelp(n) return "Help " .. n end
function GetWindowInfo(id)
  if id == 181 then return 450, 400, 100, 50 end
  return 0, 0, 0, 0
end
)lua";

constexpr int kMsgDropDragged = 17;

// The interface bitmaps the windows' buttons are sized from, one plain colour each.
void AddBookingBitmaps() {
  CQPakWriter archive;
  auto add = [&](const std::string& name, int w, int h, std::uint32_t colour) {
    const fixtures::InterfaceBitmap bitmap = fixtures::PlainBitmap(name, w, h, colour);
    archive.Add("data\\texture\\" + std::string(kUiFolder) + bitmap.name, bitmap.bytes);
  };
  for (const char* base : {"btn_ok", "btn_cancel", "btn_find", "btn_rewrite", "battle_field\\btn_help"})
    for (const char* state : {"", "_a", "_b"}) add(std::string(base) + state + ".bmp", 42, 20, 0xFF5A7AACu);
  add("basic_interface\\direct_chat.bmp", 20, 20, 0xFF5A7AACu);
  for (const char* name : {"basic_interface\\sys_close_off.bmp", "basic_interface\\sys_close_on.bmp",
                           "basic_interface\\sys_mini_off.bmp", "basic_interface\\sys_mini_on.bmp"})
    add(name, 10, 10, 0xFF404040u);
  add("checkbox_1.bmp", 12, 12, 0xFF00A000u);
  add("checkbox_0.bmp", 12, 12, 0xFFA00000u);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

}  // namespace

BookingTest::BookingTest() {
  LoadLoopTexts({{1769, "%d jobs are too many"}, {1802, "%d uses left"}, {1754, "Party"}});
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(501, "Red_Potion", {})
      .ItemSameUnidentified(502, "Orange_Potion", {})
      .ItemSameUnidentified(503, "Yellow_Potion", {})
      .ItemSameUnidentified(1201, "Knife", {})
      .ItemSameUnidentified(4001, "Poring_Card", {})
      .Card(4001, "Poring");
  for (int n = 0; n < 20; ++n) data.ItemSameUnidentified(600 + n, "Herb_" + std::to_string(n), {});
  data.WriteFolder(folder.Path());
  LoadItemTables();
  AddBookingBitmaps();
  lua = std::make_unique<CLuaBridge>();
  lua->Open();
  EXPECT_EQ(luaL_dostring(lua->State(), kBookingScript), 0) << lua_tostring(lua->State(), -1);
  lua_settop(lua->State(), 0);
  g_clientState.m_luaHost = lua.get();
  g_clientState.m_partyBookingList.LoadRegionMapTables(lua.get());
  SetComboBoxLink(&comboLink);
  SetGroupBWindowsLink(&groupB);
  UIComboBoxWnd::Register();
  UISeekPartyListWnd::Register();
  UISeekPartyMBWnd::Register();
  UISeekPartyWnd::Register();
  UIJobListWnd::Register();
  UIPartyBookingHelpWnd::Register();
  UISerachStoreInfoWnd::Register();
  WhisperHooks hooks;
  hooks.open = [this](const char* name, const char*, const char*) -> std::int64_t {
    whispers.emplace_back(name ? name : "");
    return 1;
  };
  SetWhisperHooks(hooks);
  BookingJobSet().clear();
  StartLoop();
}

BookingTest::~BookingTest() {
  Stop();
  windows->DestroyAllWindows();
  SetWhisperHooks({});
  for (int id : {kComboBoxWnd, kSeekPartyListWnd, kSeekPartyMBWnd, kSeekPartyWnd, kJobListWnd,
                 kPartyBookingHelpWnd, kSerachStoreInfoWnd})
    UnregisterWindowClass(id);
  SetGroupBWindowsLink(nullptr);
  SetComboBoxLink(nullptr);
  g_clientState.m_luaHost = nullptr;
  g_clientState.m_partyBookingList = CPartyBookingList();
  g_clientState.m_storeSearchResults.clear();
  BookingJobSet().clear();
}

void BookingTest::Click(int x, int y) {
  mouse.Press(x, y);
  windows->ProcessMouse();
  mouse.Release(x, y);
  windows->ProcessMouse();
  mode->SendMsg(kMsgDropDragged, x, y);
  clock.Advance(600);  // the next press is no double click
}

void BookingTest::DoubleClick(int x, int y) {
  mouse.Press(x, y);
  windows->ProcessMouse();
  mouse.Release(x, y);
  windows->ProcessMouse();
  mouse.Press(x, y);
  windows->ProcessMouse();
  mouse.Release(x, y);
  windows->ProcessMouse();
  clock.Advance(600);
}

void BookingTest::RightClick(int x, int y) {
  mouse.RightPress(x, y);
  windows->ProcessMouse();
  mouse.RightRelease(x, y);
  windows->ProcessMouse();
}

void BookingTest::Hover(int x, int y) {
  mouse.Move(x, y);
  windows->ProcessMouse();
}

void BookingTest::Wheel(int x, int y, int delta) {
  mouse.Move(x, y);
  windows->ProcessMouse();
  mouse.Wheel(delta);
  windows->ProcessMouse();
}

void BookingTest::ClickControl(UIWindow* control) {
  ASSERT_NE(control, nullptr);
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  Click(x + 3, y + 3);
}

void BookingTest::ClickOn(UIWindow* parent, int id) {
  ASSERT_NE(parent, nullptr);
  for (UIWindow* child : parent->Children()) {
    if (!child || child->Id() != id || !child->IsShown()) continue;
    ClickControl(child);
    return;
  }
  ADD_FAILURE() << "no control " << id;
}

void BookingTest::TypeInto(UIWindow* edit, const std::string& text) {
  ClickControl(edit);
  for (char c : text) Language().OnChar(static_cast<unsigned char>(c), 0);
}

void BookingTest::Choose(UIWindow* dropDown, int line) {
  ClickControl(dropDown);
  UIWindow* list = windows->GetWindow(kComboBoxWnd);
  ASSERT_NE(list, nullptr) << "the drop-down opened its list";
  Click(list->X() + 4, list->Y() + 16 * line + 4);
  EXPECT_EQ(windows->GetWindow(kComboBoxWnd), nullptr) << "the choice closed the list";
}

std::vector<std::string> BookingTest::BoxTexts() {
  std::vector<std::string> out;
  for (const BoxAsk& box : boxes) out.push_back(box.text);
  boxes.clear();
  return out;
}

Bytes BookingTest::BookingRecord(std::int32_t index, const std::string& leader, int level, int mapCode,
                                 std::vector<int> jobs) {
  Bytes r(48, 0);
  Put32(r, 0, static_cast<std::uint32_t>(index));
  PutText(r, 4, leader);
  Put32(r, 28, 3600);
  support::PutU16(r, 32, static_cast<std::uint16_t>(level));
  support::PutU16(r, 34, static_cast<std::uint16_t>(mapCode));
  jobs.resize(6, -1);
  for (std::size_t i = 0; i < 6; ++i) support::PutU16(r, 36 + 2 * i, static_cast<std::uint16_t>(jobs[i]));
  return r;
}

void BookingTest::RenderFrame() {
  windows->ProcessWindows();
  windows->RenderWindows();
}
