#include "IngameWindowsTest.h"

#include <cstring>

#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "support/core/NumberedMessages.h"
#include "ui/SnapMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"
#include "wnd/UIChatRoomWnd.h"
#include "wnd/UITalkboxTrapInputWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

// The box of the tests: a framed window that keeps nothing; what it was asked goes to Boxes().
class RecordedBox : public UIFrameWnd {};

void AddInterfaceArchive() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("item\\red_potion.bmp", 24, 24, 0xFFE02020));
  add(fixtures::PlainBitmap("item\\knife.bmp", 24, 24, 0xFF909090));
  add(fixtures::PlainBitmap("item\\dagger.bmp", 24, 24, 0xFF606060));
  add(fixtures::PlainBitmap("basic_interface\\itemwin_mid.bmp", 32, 32, 0xFF203040));
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    add(fixtures::PlainBitmap(std::string("sysbox_") + tile + ".bmp", 14, 14, 0xFF4060A0));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadItems(const TempWorkFolder& folder) {
  // The item tables of a service that stores its names as they are.
  ScopedValue<int> service(ServiceType, 1);
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(kPotionId, "Red_Potion", {})
      .ItemSameUnidentified(kKnifeId, "Knife", {})
      .ItemResNames(kPotionId, "red_potion", "red_potion")
      .ItemResNames(kKnifeId, "knife", "dagger");
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

}  // namespace

std::int64_t IngameMode::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                 std::int64_t) {
  Message m{message, v1, v2, v3, {}, {}, {}};
  const auto text = [](std::int64_t v) {
    return v ? std::string(reinterpret_cast<const char*>(static_cast<std::intptr_t>(v))) : std::string();
  };
  switch (message) {
    case 11:
    case 145:
    case 186:
    case 46:
    case 47:
      m.text = text(v1);
      break;
    case 131:
      if (v1) {
        const auto* r = reinterpret_cast<const TrapTextRequest*>(static_cast<std::intptr_t>(v1));
        m.ints = {r->skillId, r->targetX, r->targetY, r->level};
        m.text = r->text ? r->text : "";
      }
      break;
    default:
      break;
  }
  if (message == 11 || message == 42) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) m.pending = mgr->GetChatText();
  }
  messages.push_back(m);
  return 0;
}

void IngameMode::OnUpdate() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->IsModalRunning()) return;
  int answer = kIdYes;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  mgr->SetModalResult(answer);
}

std::vector<int> IngameMode::Ids() const {
  std::vector<int> ids;
  for (const Message& m : messages) ids.push_back(m.id);
  return ids;
}

std::vector<BoxAsked>& IngameWindowsTest::Boxes() {
  static std::vector<BoxAsked> boxes;
  return boxes;
}

IngameWindowsTest::IngameWindowsTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0) {
  AddInterfaceArchive();
  LoadTexts();
  LoadItems(folder_);
  Boxes().clear();
  SetMessageBoxMaker([](const MessageBoxRequest& request) -> UIWindow* {
    Boxes().push_back(BoxAsked{request.text, request.kind});
    auto* box = new RecordedBox;
    box->Create(request.width, request.height);
    return box;
  });
  RegisterIngameWindows();
  g_clientState.SetCharName("Hero");
  mode_ = std::make_unique<IngameMode>();
}

IngameWindowsTest::~IngameWindowsTest() {
  mode_.reset();
  mgr_->DestroyAllWindows();
  UnregisterIngameWindows();
  SetMessageBoxMaker(nullptr);
  g_clientState.SetCharName("");
  ResetMessageTable();
}

void IngameWindowsTest::LoadTexts() {
  LoadNumberedMessages({{939, "Rename to %s?"}, {683, "Pet name %s?"}, {1260, "%Y/%m/%d %H:%M"}});
}

UIWindow* IngameWindowsTest::ChildById(UIWindow* parent, int id) {
  UIWindow* found = nullptr;
  for (UIWindow* child : parent->Children()) {
    if (child && child->Id() == id) found = child;
  }
  return found;
}

void IngameWindowsTest::ClickOn(const UIWindow* control) {
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  mouse_.Press(x + 3, y + 3);
  mgr_->ProcessMouse();
  mouse_.Release(x + 3, y + 3);
  mgr_->ProcessMouse();
}

void IngameWindowsTest::Flush() {
  mouse_.Idle();
  mgr_->ProcessMouse();
}
