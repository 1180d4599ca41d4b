#include "CharInfoTest.h"

#include "core/MainWindow.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/CharInfoSampleFiles.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/SnapMgr.h"
#include "ui/UIFrameWnd.h"
#include "wnd/CharInfoWindows.h"
#include "writers/GameDataBuilder.h"

namespace {

// The windows the character windows open that this program does not test: plain framed windows.
constexpr int kCharInfoDoubles[] = {
    kItemWnd,      kEscOptionWnd,    kButtonsOfBasicWnd,   kChatRoomMakeWnd,
    kChatRoomWnd,  kMerchantItemWnd, kMerchantShopMakeWnd, kMerchantItemMyShopWnd,
    kBookWnd,      kOptionWnd,       kNewSkillListWnd,     kQuestWnd,
    kVoMapWnd,     kDetailLevelWnd,  kShortCutWnd,         kPetInfoWnd,
    kEmotionWnd,   kEmotionListWnd,  kChatRoomChangeWnd,   kItemParamChangeDisplayWnd,
    kMergeItemWnd, kExchangeWnd};

class CharInfoDoubleWnd : public UIFrameWnd {};

void AddCharInfoArchive() {
  CQPakWriter archive;
  const std::string root = "data\\texture\\" + std::string(kUiFolder);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawCharInfoInterface())
    archive.Add(root + f.name, f.bytes);
  for (const char* name :
       {"sys_mini_off", "sys_mini_on", "sys_close_off", "sys_close_on", "sys_base_off", "sys_base_on"}) {
    const fixtures::InterfaceBitmap b =
        fixtures::PlainBitmap(std::string("basic_interface\\") + name + ".bmp", 11, 11, 0xFF405070);
    archive.Add(root + b.name, b.bytes);
  }
  for (const char* name : {"checkbox_0", "checkbox_1"}) {
    const fixtures::InterfaceBitmap b = fixtures::PlainBitmap(std::string(name) + ".bmp", 12, 12, 0xFF808080);
    archive.Add(root + b.name, b.bytes);
  }
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadCharInfoItems(const TempWorkFolder& folder) {
  ScopedValue<int> service(ServiceType, 1);
  fixtures::GameDataBuilder data;
  data.Item(kTestKnife, "Knife", {"A small blade."}, "Dagger", {"Unknown dagger."})
      .ItemSlotCount(kTestKnife, 2)
      .ItemResNames(kTestKnife, "knife", "dagger")
      .ItemSameUnidentified(kTestCap, "Cap", {"A cap."})
      .ItemLocation(kTestCap, 0x300)
      .ItemSameUnidentified(kTestCard, "Poring Card", {"A card."})
      .Card(kTestCard, "Lucky", false, "poring")
      .ItemSameUnidentified(kTestCard2, "Orc Card", {"Another card."})
      .Card(kTestCard2, "of Might", true, "orc")
      .ItemSameUnidentified(kTestBook, "Old Book", {"Pages."})
      .BookItem(kTestBook)
      .ItemSameUnidentified(kTestPotion, "Red Potion", {"Heals."})
      .ItemSlotCount(kTestPotion, 9);  // more than the four card slots an item has
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

}  // namespace

CharInfoTest::CharInfoTest() {
  LoadLoopTexts({{1995, "Base Lv. %d"},
                 {1996, "Job Lv. %d"},
                 {1997, "Zeny : %s"},
                 {1992, "Weight : %3d / %3d"},
                 {3068, "HP"},
                 {3069, "SP"},
                 {1361, "%s's equipment"},
                 {446, "Double"},
                 {183, "%s %d ea"}});
  AddCharInfoArchive();
  LoadCharInfoItems(folder_);
  for (int id : kCharInfoDoubles) {
    WindowClass cls;
    cls.make = [this](int windowId, int) -> UIWindow* {
      madeDoubles.push_back(windowId);
      return new CharInfoDoubleWnd;
    };
    RegisterWindowClass(id, cls);
  }
  RegisterCharInfoWindows();
  g_clientState.SetCharName("Hero");
  GetSnapMgr().Clear();
}

CharInfoTest::~CharInfoTest() {
  Stop();
  windows->DestroyAllWindows();
  UnregisterCharInfoWindows();
  for (int id : kCharInfoDoubles) UnregisterWindowClass(id);
  GetSnapMgr().Clear();
  g_clientState.SetCharName("");
  ReleaseFontCache();
}

UIWindow* CharInfoTest::ChildById(const UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children())
    if (child && child->Id() == id) found = child;
  return found;
}

void CharInfoTest::Parameter(int type, std::int32_t value) {
  Bytes p = Packet(0x00B0, 8);
  support::PutU16(p, 2, static_cast<std::uint16_t>(type));
  Put32(p, 4, static_cast<std::uint32_t>(value));
  FeedAndPass(p);
}

void CharInfoTest::LongParameter(int type, std::int32_t value) {
  Bytes p = Packet(0x00B1, 8);
  support::PutU16(p, 2, static_cast<std::uint16_t>(type));
  Put32(p, 4, static_cast<std::uint32_t>(value));
  FeedAndPass(p);
}

void CharInfoTest::StatBlock(int points, const int (&stats)[6], const int (&costs)[6],
                             const int (&derived)[14]) {
  Bytes p = Packet(0x00BD, 44);
  support::PutU16(p, 2, static_cast<std::uint16_t>(points));
  for (int i = 0; i < 6; ++i) {
    p[static_cast<std::size_t>(4 + 2 * i)] = static_cast<std::uint8_t>(stats[i]);
    p[static_cast<std::size_t>(5 + 2 * i)] = static_cast<std::uint8_t>(costs[i]);
  }
  for (int i = 0; i < 14; ++i)
    support::PutU16(p, static_cast<std::size_t>(16 + 2 * i), static_cast<std::uint16_t>(derived[i]));
  FeedAndPass(p);
}

void CharInfoTest::ClickAt(const UIWindow* w, int x, int y) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  mouse_.Press(ax + x, ay + y);
  windows->ProcessMouse();
  mouse_.Release(ax + x, ay + y);
  windows->ProcessMouse();
  clock.Advance(1000);
}

void CharInfoTest::DoubleClickAt(const UIWindow* w, int x, int y) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  for (int n = 0; n < 2; ++n) {
    mouse_.Press(ax + x, ay + y);
    windows->ProcessMouse();
    mouse_.Release(ax + x, ay + y);
    windows->ProcessMouse();
  }
  clock.Advance(1000);
}

void CharInfoTest::RightClickAt(const UIWindow* w, int x, int y) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  mouse_.RightPress(ax + x, ay + y);
  windows->ProcessMouse();
  mouse_.RightRelease(ax + x, ay + y);
  windows->ProcessMouse();
  clock.Advance(1000);
}

void CharInfoTest::HoverAt(const UIWindow* w, int x, int y) {
  int ax = 0, ay = 0;
  w->GetAbsolutePos(ax, ay);
  mouse_.Move(ax + x, ay + y);
  windows->ProcessMouse();
  mouse_.Idle();
  windows->ProcessMouse();
}

void CharInfoTest::Settle() {
  mouse_.Idle();
  windows->ProcessMouse();
  clock.Advance(1000);
}

std::vector<std::string> CharInfoTest::Drawn(UIWindow* w) {
  if (!w) return {};
  windows->ProcessWindows();
  w->RefreshAll();
  w->UpdateSurface();
  std::vector<std::string> texts = w->DrawnTexts();
  for (UIWindow* child : w->Children())
    if (child) texts.insert(texts.end(), child->DrawnTexts().begin(), child->DrawnTexts().end());
  return texts;
}

bool CharInfoTest::Holds(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

std::vector<std::string> CharInfoTest::ScreenTexts() {
  windows->ProcessWindows();
  windows->RenderWindows();
  return windows->DrawnTexts();
}

InventoryItem CharInfoTest::Item(int index, int itemId, int type, std::uint32_t location, int count) {
  InventoryItem item;
  item.index = index;
  item.SetItemId(itemId);
  item.type = type;
  item.location = location;
  item.count = count;
  item.identified = 1;
  return item;
}
