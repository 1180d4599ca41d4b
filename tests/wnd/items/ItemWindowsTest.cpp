#include "ItemWindowsTest.h"

#include "core/Mouse.h"
#include "platform/api/Window.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ItemTables.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "wnd/ItemWindows.h"
#include "wnd/UIItemBaseWnd.h"
#include "wnd/UIItemWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

constexpr int kListHeader = 4;
constexpr int kNamedListHeader = 28;

void AddItemBitmaps() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("item\\red_potion.bmp", 24, 24, ItemWindowsTest::kPotionColour));
  add(fixtures::PlainBitmap("item\\knife.bmp", 24, 24, 0xFF909090));
  add(fixtures::PlainBitmap("item\\apple.bmp", 24, 24, 0xFF20C020));
  add(fixtures::PlainBitmap("basic_interface\\itemwin_mid.bmp", 32, 32, 0xFF203040));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadItemData(const TempWorkFolder& folder) {
  ScopedValue<int> service(ServiceType, 1);
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(ItemWindowsTest::kPotion, "RedPotion", {})
      .Item(ItemWindowsTest::kKnife, "Knife", {}, "Dagger?", {})
      .ItemSameUnidentified(ItemWindowsTest::kApple, "Apple", {})
      .ItemResNames(ItemWindowsTest::kPotion, "red_potion", "red_potion")
      .ItemResNames(ItemWindowsTest::kKnife, "knife", "knife")
      .ItemResNames(ItemWindowsTest::kApple, "apple", "apple");
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

// An item record of the fifth version: normal (24 bytes) or equipment (31 bytes).
Bytes ListRecord(const ListedItem& item, bool equipment) {
  Bytes r(equipment ? 31 : 24, 0);
  ActorPacketsTest::Put(r, 0, 2, item.index);
  ActorPacketsTest::Put(r, 2, 2, item.itemId);
  ActorPacketsTest::Put(r, 4, 1, item.type);
  if (equipment) {
    ActorPacketsTest::Put(r, 5, 4, item.locations);
    ActorPacketsTest::Put(r, 9, 4, item.worn);
    ActorPacketsTest::Put(r, 30, 1, (item.identified ? 1 : 0) | (item.favourite ? 4 : 0));
  } else {
    ActorPacketsTest::Put(r, 5, 2, item.count);
    ActorPacketsTest::Put(r, 7, 4, item.worn);
    ActorPacketsTest::Put(r, 23, 1, (item.identified ? 1 : 0) | (item.favourite ? 2 : 0));
  }
  return r;
}

Bytes ItemList(int id, int header, const std::vector<ListedItem>& items, bool equipment) {
  Bytes p(static_cast<std::size_t>(header), 0);
  for (const ListedItem& item : items) {
    const Bytes r = ListRecord(item, equipment);
    p.insert(p.end(), r.begin(), r.end());
  }
  support::PutU16(p, 0, static_cast<std::uint16_t>(id));
  support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
  return p;
}

}  // namespace

ItemWindowsTest::ItemWindowsTest() {
  AddItemBitmaps();
  LoadItemData(folder);
  LoadTextsWith({{183, "%s %d ea"},
                 {2551, "%s [%d] %d ea"},
                 {1226, "wrap %s?"},
                 {1704, "at most %d"},
                 {3744, "%d/%d %d/%d"},
                 {1312, "pay %d and %d free?"},
                 {1253, "pay %d?"},
                 {1857, "free %s C"},
                 {1858, "own %s C"},
                 {1465, "A"},
                 {2050, "B"},
                 {1471, "C"},
                 {2051, "D"}});
  RegisterItemWindows();
  for (int id : OtherWindowIds()) {
    WindowClass c;
    c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
    RegisterWindowClass(id, c);
  }
  StartLoop();
  clock.Advance(10000);
  ClearLogs();
}

ItemWindowsTest::~ItemWindowsTest() {
  Stop();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
  UnregisterItemWindows();
  for (int id : OtherWindowIds()) UnregisterWindowClass(id);
  ReleaseFontCache();
}

void ItemWindowsTest::FeedNormalItems(const std::vector<ListedItem>& items) {
  FeedAndPass(ItemList(0x0991, kListHeader, items, false));
}

void ItemWindowsTest::FeedEquipment(const std::vector<ListedItem>& items) {
  FeedAndPass(ItemList(0x0992, kListHeader, items, true));
}

void ItemWindowsTest::FeedCartItems(const std::vector<ListedItem>& items) {
  FeedAndPass(ItemList(0x0993, kListHeader, items, false));
}

void ItemWindowsTest::FeedStorageItems(const std::vector<ListedItem>& items) {
  FeedAndPass(ItemList(0x0995, kNamedListHeader, items, false));
}

void ItemWindowsTest::FeedCartLoad(int count, int limit, int weight, int weightLimit) {
  Bytes p = Make(0x0121, 14, false);
  Put(p, 2, 2, count);
  Put(p, 4, 2, limit);
  Put(p, 6, 4, weight);
  Put(p, 10, 4, weightLimit);
  FeedAndPass(p);
}

UIWindow* ItemWindowsTest::Window(int id) const {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(id) : nullptr;
}

UIItemWnd* ItemWindowsTest::OpenInventory() {
  return dynamic_cast<UIItemWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kItemWnd));
}

void ItemWindowsTest::ScreenPoint(const UIWindow* window, int wx, int wy, int& x, int& y) {
  x = wx;
  y = wy;
  window->GetAbsolutePos(x, y);
}

void ItemWindowsTest::CellPoint(const UIItemBaseWnd* window, int column, int row, int& x, int& y) {
  ScreenPoint(window, UIItemBaseWnd::kGridLeft + UIItemBaseWnd::kCell * column + 16,
              UIItemBaseWnd::kGridTop + UIItemBaseWnd::kCell * row + 16, x, y);
}

void ItemWindowsTest::Press(int x, int y) {
  mouse.Press(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void ItemWindowsTest::Release(int x, int y) {
  mouse.Release(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  // The game mode's input pass: a release drops what is dragged (message 17).
  mode->SendMsg(17, x, y);
}

void ItemWindowsTest::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void ItemWindowsTest::DoubleClick(int x, int y) {
  Click(x, y);
  Click(x, y);
}

void ItemWindowsTest::Drag(int fromX, int fromY, int toX, int toY) {
  Press(fromX, fromY);
  mouse.Move(toX, toY);
  UIWindowMgr::GetInstance()->ProcessMouse();
  Release(toX, toY);
}

void ItemWindowsTest::Wheel(int x, int y, int delta) {
  mouse.Move(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  mouse.Wheel(delta);
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void ItemWindowsTest::RightClick(int x, int y) {
  mouse.RightPress(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  mouse.RightRelease(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void ItemWindowsTest::Hover(int x, int y) {
  mouse.Move(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  mouse.Idle();
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void ItemWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (UIWindowMgr::GetInstance()->OnKeyDown(vk, lparam, true)) return;
  if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
}

void ItemWindowsTest::Type(const char* text) {
  if (auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow())) edit->InsertText(text);
}

std::uint32_t ItemWindowsTest::U16At(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8) : 0xFFFFFFFFu;
}

std::uint32_t ItemWindowsTest::U32At(const Bytes& b, std::size_t at) {
  if (at + 4 > b.size()) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
         static_cast<std::uint32_t>(b[at + 3]) << 24;
}
