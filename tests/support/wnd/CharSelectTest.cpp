#include "support/wnd/CharSelectTest.h"

#include <cstring>

#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "res/TimeStamp.h"
#include "samples/CharSelectSamples.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/UIResourceMgr.h"
#include "support/core/NumberedMessages.h"
#include "ui/SnapMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/CharSelectWindows.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/UIMakeCharWnd.h"
#include "wnd/UIMessageBox.h"
#include "wnd/UISelectCharWnd.h"

std::vector<std::string> g_otherWindows;
std::int64_t g_renameEntry = 0;

namespace {

constexpr int kOtherIds[] = {kMenuWnd, kChangeNameWnd, kSecondPasswordInputWnd, kSecondPasswordEditWnd};

struct OtherWindow : RecordingWindow {
  explicit OtherWindow(int id) : id(id) { g_otherWindows.push_back("make " + std::to_string(id)); }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    g_otherWindows.push_back(std::to_string(id) + " " + std::to_string(message));
    if (id == kChangeNameWnd && message == kWndMsgInfoRecord) g_renameEntry = v1;
    return RecordingWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
  int id;
};

void AddArchive() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("colorchip.bmp", 32, 8, 0xFFE8E8E8));
  for (const fixtures::InterfaceBitmap& f : fixtures::DrawLoginRoadBitmaps()) add(f);
  for (const fixtures::SampleFile& f : fixtures::CharSelectBitmaps()) archive.Add("data\\" + f.name, f.bytes);
  for (const fixtures::SampleFile& f : fixtures::CharacterSpriteFiles())
    archive.Add("data\\" + f.name, f.bytes);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadTexts() {
  LoadNumberedMessages({
      {823, "M823 blocked until %s"},
      {2097, "%02d/%02d %02d:%02d:%02d"},
      {2420, "M2420 slot %d code %d"},
  });
}

}  // namespace

CharSelectMode::CharSelectMode() {
  g_modeController.current = this;
  g_modeController.currentType = kModeLogin;
}

CharSelectMode::~CharSelectMode() {
  if (g_modeController.current == this) g_modeController.current = nullptr;
}

CharacterRecord* CharSelectMode::Find(int slot) {
  for (CharacterRecord& r : list)
    if (r.CharId() != 0 && r.Slot() == slot) return &r;
  return nullptr;
}

std::int64_t CharSelectMode::SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) {
  if (message == 8)
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(Find(static_cast<int>(v1))));
  if (message == 10016) return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(defaults));
  Message m{message, v1, {}, {}};
  if (message == 10015 && v1) m.text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
  if (message == 10017 && v1) {
    const auto* values = reinterpret_cast<const std::int32_t*>(static_cast<std::intptr_t>(v1));
    m.values.assign(values, values + 8);
  }
  messages.push_back(m);
  return 0;
}

std::vector<int> CharSelectMode::Ids() const {
  std::vector<int> ids;
  for (const Message& m : messages) ids.push_back(m.id);
  return ids;
}

void CharSelectMode::OnUpdate() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->IsModalRunning()) return;
  CharBoxSeen seen;
  if (auto* box = dynamic_cast<UIMessageBox*>(mgr->GetModalBox())) seen.text = box->ShownText();
  seen.answer = kIdOk;
  if (!answers.empty()) {
    seen.answer = answers.front();
    answers.pop_front();
  }
  boxes.push_back(seen);
  mgr->SetModalResult(seen.answer);
}

CharSelectTest::CharSelectTest()
    : service_(ServiceType, 0),
      server_(ServerType, 0),
      language_(LanguageKind, 0),
      codePage_(ServiceCodePage, 949),
      multi_(MultiCodePageMode, 0) {
  CClientState& state = g_clientState;
  state.BuildJobSpriteNameTable();
  state.BuildJobDisplayNames();
  CUIResourceMgr::CreateInstance();
  AddArchive();
  LoadTexts();
  RegisterLoginRoadWindows();
  RegisterCharSelectWindows();
  for (int id : kOtherIds) {
    WindowClass cls;
    cls.make = [](int wid, int) -> UIWindow* { return new OtherWindow(wid); };
    RegisterWindowClass(id, std::move(cls));
  }
  g_otherWindows.clear();
  g_renameEntry = 0;
  SetSlotMenuLink(&menu_);
  state.m_accountId = 2000123;
  state.m_accountSex = 1;
  state.m_charCount = 0;
  state.m_selectedSlot = 0;
  state.m_newCharRecord.Clear();
  state.m_secondPasswordState = 0;
  state.m_changedNameCharId = 0;
  std::memset(state.m_changedName, 0, sizeof state.m_changedName);
  state.SetBlockedChars(nullptr, 0);
  SetSlots(3, 0, 0, 3, 3);
  mode_ = std::make_unique<CharSelectMode>();
  mode_->list.reserve(300);
}

CharSelectTest::~CharSelectTest() {
  mgr_->DestroyAllWindows();
  mode_.reset();
  SetSlotMenuLink(nullptr);
  SetEmailAddressWndMaker(nullptr);
  for (int id : kOtherIds) UnregisterWindowClass(id);
  UnregisterCharSelectWindows();
  UnregisterLoginRoadWindows();
  CUIResourceMgr::DestroyInstance();
  CTimeStamp::SetNowForTest(nullptr);
  ResetMessageTable();
  g_clientState.SetBlockedChars(nullptr, 0);
}

void CharSelectTest::UseSamples() {
  for (const CharacterRecord& r : fixtures::SampleCharacters()) mode_->list.push_back(r);
}

void CharSelectTest::SetSlots(int normal, int premium, int billing, int usable, int creatable) {
  CClientState& s = g_clientState;
  s.m_normalSlots = normal;
  s.m_premiumSlots = premium;
  s.m_billingSlots = billing;
  s.m_usableSlotLimit = usable;
  s.m_creatableSlotLimit = creatable;
}

CharacterRecord& CharSelectTest::AddCharacter(std::int32_t id, int slot, int sex, int job) {
  CharacterRecord r;
  r.SetCharId(id);
  r.SetSlot(slot);
  r.SetSex(sex);
  r.SetJob(job);
  r.SetHairStyle(2);
  r.SetName("Char" + std::to_string(id));
  r.SetMapName("prontera.gat");
  mode_->list.push_back(r);
  return mode_->list.back();
}

UISelectCharWnd* CharSelectTest::OpenSelect() {
  return dynamic_cast<UISelectCharWnd*>(mgr_->MakeWindow(kSelectCharWnd));
}

UIMakeCharWnd* CharSelectTest::OpenMake() {
  return dynamic_cast<UIMakeCharWnd*>(mgr_->MakeWindow(kMakeCharWnd));
}

void CharSelectTest::Click(int x, int y) {
  mouse_.Press(x, y);
  mgr_->ProcessMouse();
  mouse_.Release(x, y);
  mgr_->ProcessMouse();
}

void CharSelectTest::ClickOn(const UIWindow* control) {
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  Click(x + 3, y + 3);
}

void CharSelectTest::RightClickOn(const UIWindow* control) {
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  mouse_.RightPress(x + 3, y + 3);
  mgr_->ProcessMouse();
  mouse_.RightRelease(x + 3, y + 3);
  mgr_->ProcessMouse();
}

void CharSelectTest::SetSavedSlot(std::uint32_t value) {
  plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, kProgramRegistryKey);
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "CURSLOT", value);
}

std::uint32_t CharSelectTest::SavedSlot() {
  std::uint32_t v = 0xFFFFFFFFu;
  plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "CURSLOT", v);
  return v;
}

void CharSelectTest::Draw(UIWindow* w) {
  w->Invalidate();
  w->UpdateSurface();
}
