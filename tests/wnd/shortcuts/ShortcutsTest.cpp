#include "ShortcutsTest.h"

#include <algorithm>
#include <lua.hpp>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"
#include "state/SkillEntry.h"
#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"
#include "writers/GameDataBuilder.h"

namespace {

// The hot-key script of the tests. Window list n is script list n + 1: list 1 holds the 38 keys of the
// shortcut slots (F1 to F9 for the first row), list 2 32 actions (its entry 30 hidden by the client,
// entry 31 the movement key), list 3 37 actions (two pages), its entry 5 without a name.
constexpr char kHotKeyScript[] = R"lua(
Lists = { [1] = {}, [2] = {}, [3] = {} }
for i = 0, 37 do Lists[1][i] = { key = 0, mod = 0, desc = "", name = "Slot " .. (i + 1) } end
for i = 0, 8 do Lists[1][i].key = 112 + i; Lists[1][i].desc = "F" .. (i + 1) end
for i = 0, 31 do Lists[2][i] = { key = 0, mod = 0, desc = "", name = "Action " .. i } end
Lists[2][0] = { key = 65, mod = 18, desc = "Alt+A", name = "Items" }
Lists[2][1] = { key = 83, mod = 18, desc = "Alt+S", name = "Skills" }
Lists[2][2] = { key = 81, mod = 18, desc = "", name = "Quests" }
Lists[2][31] = { key = 0, mod = 0, desc = "", name = "Move" }
for i = 0, 36 do Lists[3][i] = { key = 0, mod = 0, desc = "", name = "Extra " .. i } end
Lists[3][5].name = ""
Defaults = {}
for l = 1, 3 do
  Defaults[l] = {}
  for i, e in pairs(Lists[l]) do Defaults[l][i] = { key = e.key, mod = e.mod, desc = e.desc, name = e.name } end
end
Defaults[2][1] = { key = 75, mod = 18, desc = "Alt+K", name = "Skills" }
function GetOriginalHotKeyListSize(list)
  local n = 0
  for _ in pairs(Lists[list] or {}) do n = n + 1 end
  return n
end
local function entry(t, list, index)
  local e = t[list] and t[list][index]
  if e == nil then return 0, 0, "", "" end
  return e.key, e.mod, e.desc, e.name
end
function GetHotKey(list, index) return entry(Lists, list, index) end
function GetUserHotKeyInfo(list, index) return entry(Lists, list, index) end
function GetOriginalHotKeyInfo(list, index) return entry(Defaults, list, index) end
Changes = {}
function ChangeUserHotKey(list, index, name, key, mod)
  Changes[#Changes + 1] = list .. " " .. index .. " " .. name .. " " .. key .. " " .. mod
end
SavedFile = ""
function SaveUserHotKeys(name)
  SavedFile = name
  local f = io.open(name, "w")
  if not f then return end
  for _, change in ipairs(Changes) do f:write(string.format("Saved[#Saved + 1] = %q\n", change)) end
  f:close()
end
function GetKeyDes(key, mod)
  if mod ~= 0 then return "M" .. mod .. "+K" .. key end
  return "K" .. key
end
Behaviours = { [112] = 0, [113] = 1, [114] = 2, [115] = 3, [116] = 4, [117] = 5, [118] = 6, [119] = 7,
               [120] = 8, [123] = 117 }
function GetBehaviorOfHotKey(key, mod)
  if mod == 0 and Behaviours[key] ~= nil then return Behaviours[key] end
  return -1
end
function GetLevelUseSpAmount(id, level) return level * 3 end
function GetSkillName(id) return "Skill" .. id end
function GetWindowInfo(id)
  if id == 159 then return 77, 34, 900, 0 end
  if id == 156 then return 446, 430, 100, 50 end
  return 0, 0, 0, 0
end
)lua";

constexpr int kMsgDropDragged = 17;

// The interface bitmaps the windows are drawn and sized from, one plain colour each.
void AddShortcutBitmaps() {
  CQPakWriter archive;
  auto add = [&](const std::string& name, int w, int h, std::uint32_t colour) {
    const fixtures::InterfaceBitmap bitmap = fixtures::PlainBitmap(name, w, h, colour);
    archive.Add("data\\texture\\" + std::string(kUiFolder) + bitmap.name, bitmap.bytes);
  };
  add("basic_interface\\shortitem_bg.bmp", 280, 33, 0xFF8090A0u);
  add("basic_interface\\quickslot.bmp", 77, 34, 0xFF8090A0u);
  add("basic_interface\\sys_close_off.bmp", 10, 10, 0xFF404040u);
  add("basic_interface\\sys_close_on.bmp", 10, 10, 0xFF606060u);
  add("basic_interface\\arw_left.bmp", 12, 12, 0xFF303030u);
  add("basic_interface\\arw_right.bmp", 12, 12, 0xFF303030u);
  add("btn_resize.bmp", 14, 14, 0xFF202020u);
  add("checkbox_1.bmp", 12, 12, 0xFF00A000u);
  add("checkbox_0.bmp", 12, 12, 0xFFA00000u);
  add("item\\al_heal.bmp", 24, 24, 0xFF40C040u);
  for (const char* base : {"btn_ok", "btn_cancel", "btn_reset", "btn_close"})
    for (const char* state : {"", "_a", "_b"}) add(std::string(base) + state + ".bmp", 42, 20, 0xFF5A7AACu);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}
constexpr int kReqShortcut = 0x02BA;

}  // namespace

ShortcutsTest::ShortcutsTest() {
  LoadLoopTexts({{183, "%s x %d"},
                 {184, "[%s] %s x %d"},
                 {1226, "Read %s?"},
                 {1489, "%s has that key. Take it?"},
                 {1707, "Keys saved in %s: %s"}});
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(kPotion, "Red_Potion", {})
      .ItemSameUnidentified(kArrow, "Arrow", {})
      .ItemSameUnidentified(kScroll, "Odd_Scroll", {});
  data.WriteFolder(folder.Path());
  LoadItemTables();
  AddShortcutBitmaps();
  lua = std::make_unique<CLuaBridge>();
  lua->Open();
  RunScript(kHotKeyScript);
  g_clientState.m_luaHost = lua.get();
  g_clientState.SizeSkillValueTables();
  SetClientStateLink(&stateLink);
  UIShortCutWnd::Register();
  UIQuikSlotWnd::Register();
  UIHotKeyWnd::Register();
  CCooltimerMgr::CreateInstance();
  windows->SetAfterWindowHook(&CCooltimerMgr::FlushAfterWindow);
  CGameMode::s_skillCooldowns.clear();
}

ShortcutsTest::~ShortcutsTest() {
  Stop();
  windows->DestroyAllWindows();
  windows->SetAfterWindowHook(nullptr);
  CGameMode::s_skillCooldowns.clear();
  CCooltimerMgr::DestroyInstance();
  for (int id : {kShortCutWnd, kQuikSlotWnd, kHotKeyWnd}) UnregisterWindowClass(id);
  SetClientStateLink(nullptr);
  g_clientState.m_luaHost = nullptr;
  g_clientState.m_shortCutIcons.clear();
  g_clientState.m_quikSlotIcons.clear();
}

void ShortcutsTest::RunScript(const std::string& source) {
  ASSERT_EQ(luaL_dostring(lua->State(), source.c_str()), 0) << lua_tostring(lua->State(), -1);
  lua_settop(lua->State(), 0);
}

void ShortcutsTest::Enter() {
  StartLoop();
  ASSERT_NE(Bar(), nullptr) << "the map entry shows the bar";
  ASSERT_NE(Quick(), nullptr) << "and the quick slots";
  mode->modeMessages.clear();
  connection.sent.clear();
}

UIShortCutWnd* ShortcutsTest::Bar() const {
  return dynamic_cast<UIShortCutWnd*>(windows->GetWindow(kShortCutWnd));
}

UIQuikSlotWnd* ShortcutsTest::Quick() const {
  return dynamic_cast<UIQuikSlotWnd*>(windows->GetWindow(kQuikSlotWnd));
}

void ShortcutsTest::GiveSkill(int id, int level, const char* idName, int spCost) {
  SkillEntry entry;
  entry.valid = 1;
  entry.skillId = static_cast<std::uint32_t>(id);
  entry.targetType = 4;  // on oneself
  entry.level = level;
  entry.spCost = spCost;
  entry.idName = idName;
  g_clientState.UpdatePlayerSkill(entry, true);
}

void ShortcutsTest::GiveItem(int index, int itemId, int type, int count, std::uint32_t location,
                             bool identified) {
  InventoryItem item;
  item.Clear();
  item.index = index;
  item.SetItemId(itemId);
  item.type = type;
  item.count = count;
  item.location = location;
  item.identified = identified ? 1 : 0;
  g_clientState.AddInventoryItem(item, true);
}

void ShortcutsTest::FeedShortcutList(const std::vector<SlotValue>& slots) {
  Bytes p = Packet(0x07D9, 2 + 7 * kShortcutSlotCount);
  for (const SlotValue& s : slots) {
    const std::size_t at = 2 + 7 * static_cast<std::size_t>(s.index);
    p[at] = static_cast<std::uint8_t>(s.kind);
    Put32(p, at + 1, static_cast<std::uint32_t>(s.id));
    p[at + 5] = static_cast<std::uint8_t>(s.level);
    p[at + 6] = static_cast<std::uint8_t>(s.level >> 8);
  }
  FeedAndPass(p);
}

namespace {
std::string SlotText(const ShortcutSlot& slot) {
  const ShortcutSlot s = slot;
  return std::to_string(s.kind) + " " + std::to_string(s.id) + " " + std::to_string(s.count);
}
}  // namespace

std::string ShortcutsTest::Stored(int n) {
  return SlotText(TableSlot(n));
}

std::string ShortcutsTest::Shown(int slot) const {
  return SlotText(Bar()->ShownSlot(slot));
}

std::string ShortcutsTest::ShownQuick(int column) const {
  return SlotText(Quick()->ShownSlot(column));
}

void ShortcutsTest::SlotPoint(int slot, int& x, int& y) const {
  x = Bar()->X() + UIShortCutWnd::IconX(slot) + 12;
  y = Bar()->Y() + UIShortCutWnd::IconY(slot) + 12;
}

void ShortcutsTest::QuickPoint(int column, int& x, int& y) const {
  x = Quick()->X() + UIQuikSlotWnd::GetSlotX(column) + 12;
  y = Quick()->Y() + UIQuikSlotWnd::kIconY + 8;
}

void ShortcutsTest::Click(int x, int y) {
  mouse.Press(x, y);
  windows->ProcessMouse();
  mouse.Release(x, y);
  windows->ProcessMouse();
  mode->SendMsg(kMsgDropDragged, x, y);
}

void ShortcutsTest::DoubleClick(int x, int y) {
  Click(x, y);
  Click(x, y);  // within the double-click time: the clock stands
}

void ShortcutsTest::RightClick(int x, int y) {
  mouse.RightPress(x, y);
  windows->ProcessMouse();
  mouse.RightRelease(x, y);
  windows->ProcessMouse();
}

void ShortcutsTest::ClickOn(UIWindow* parent, int id) {
  for (UIWindow* child : parent->Children()) {
    if (!child || child->Id() != id) continue;
    int x = 0, y = 0;
    child->GetAbsolutePos(x, y);
    Click(x + 3, y + 3);
    return;
  }
  ADD_FAILURE() << "no control " << id;
}

void ShortcutsTest::Drag(int fromX, int fromY, int toX, int toY) {
  mouse.Press(fromX, fromY);
  windows->ProcessMouse();
  mouse.Move(toX, toY);
  windows->ProcessMouse();
  Drop(toX, toY);
}

void ShortcutsTest::Drop(int x, int y) {
  mouse.Release(x, y);
  windows->ProcessMouse();
  mode->SendMsg(kMsgDropDragged, x, y);
  clock.Advance(600);  // the next press is no double click
}

void ShortcutsTest::Key(unsigned key) {
  windows->OnKeyDown(key, 0, true);
}

std::vector<std::string> ShortcutsTest::ShortcutRequests() const {
  std::vector<std::string> out;
  for (const Bytes& p : connection.Of(kReqShortcut)) {
    if (p.size() != 11) {
      out.push_back("length " + std::to_string(p.size()));
      continue;
    }
    const int slot = p[2] | p[3] << 8;
    const int id = static_cast<int>(p[5] | p[6] << 8 | p[7] << 16 | static_cast<std::uint32_t>(p[8]) << 24);
    const int level = static_cast<std::int16_t>(p[9] | p[10] << 8);
    out.push_back(std::to_string(slot) + " " + std::to_string(p[4]) + " " + std::to_string(id) + " " +
                  std::to_string(level));
  }
  return out;
}

std::vector<std::string> ShortcutsTest::ModeMessages(int id) const {
  std::vector<std::string> out;
  const std::string prefix = std::to_string(id) + " ";
  for (const std::string& m : mode->modeMessages)
    if (m.rfind(prefix, 0) == 0) out.push_back(m);
  return out;
}

std::vector<std::string> ShortcutsTest::Fans() {
  std::vector<std::string> out;
  for (const RenderPrimitive* p : renderer.ListPrimitives(CSceneRenderer::ListForFlags(0x201))) {
    if (p->vertexCount < 3 || p->vertices[0].diffuse != CCooldownDisplay::kSlotColour) continue;
    out.push_back(std::to_string(static_cast<int>(p->vertices[0].x)) + " " +
                  std::to_string(static_cast<int>(p->vertices[0].y)) + " " + std::to_string(p->vertexCount));
  }
  return out;
}

void ShortcutsTest::RenderFrame() {
  renderer.ResetRenderLists();
  windows->ProcessWindows();
  windows->RenderWindows();
}

std::vector<std::string> ShortcutsTest::ScriptChanges() {
  std::vector<std::string> out;
  lua_State* L = lua->State();
  lua_getglobal(L, "Changes");
  const int n = static_cast<int>(lua_objlen(L, -1));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, -1, i);
    out.emplace_back(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
  return out;
}

std::string ShortcutsTest::ScriptSavedFile() {
  lua_State* L = lua->State();
  lua_getglobal(L, "SavedFile");
  std::string saved = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
  lua_settop(L, 0);
  return saved;
}
