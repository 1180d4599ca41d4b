#include "MailWindowsTest.h"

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
#include "wnd/MailWindowsLink.h"
#include "wnd/UITarvoComposeWnd.h"
#include "wnd/UITarvoContentsWnd.h"
#include "wnd/UITarvoInboxWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

// Every button of the mail windows as a plain face of its state.
void AddMailBitmaps() {
  CQPakWriter archive;
  auto add = [&](const fixtures::InterfaceBitmap& f) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
  };
  for (const fixtures::InterfaceBitmap& f : fixtures::PlainDialogButtons()) add(f);
  add(fixtures::PlainBitmap("item\\red_potion.bmp", 24, 24, 0xFFE02020));
  add(fixtures::PlainBitmap("item\\apple.bmp", 24, 24, 0xFF20C020));
  add(fixtures::PlainBitmap("basic_interface\\itemwin_mid.bmp", 32, 32, 0xFF203040));
  add(fixtures::PlainBitmap("basic_interface\\sys_close_off.bmp", 11, 11, 0xFF808080));
  add(fixtures::PlainBitmap("basic_interface\\sys_close_on.bmp", 11, 11, 0xFF909090));
  const auto three = [&](const std::string& name, int w, int h) {
    for (const char* state : {"_out", "_over", "_press"})
      add(fixtures::PlainBitmap(mailwnd::Folder(name + state + ".bmp"), w, h, 0xFF6080A0));
  };
  for (const char* tab : {"default", "admin", "return", "search"})
    three(std::string("btn_listtab_") + tab, 60, 20);
  for (const char* name : {"btn_refresh", "btn_write", "btn_prev", "btn_next", "btn_search"})
    three(name, 18, 16);
  for (const char* name : {"btn_delete", "btn_confirm_id", "btn_send", "btn_receive", "btn_reply"})
    three(name, 40, 18);
  for (const char* name : {"checkbox_on", "checkbox_off"})
    add(fixtures::PlainBitmap(mailwnd::Folder(std::string(name) + ".bmp"), 14, 14, 0xFF303030));
  for (const char* name : {"checkbox_search_on", "checkbox_search_off"})
    add(fixtures::PlainBitmap(mailwnd::Folder(std::string(name) + ".bmp"), 10, 10, 0xFF303030));
  add(fixtures::PlainBitmap(mailwnd::Folder("icon_noti_gotmail.bmp"), 43, 43, 0xFFC0A040));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void LoadMailItems(const TempWorkFolder& folder) {
  ScopedValue<int> service(ServiceType, 1);
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(MailWindowsTest::kPotion, "RedPotion", {})
      .ItemSameUnidentified(MailWindowsTest::kApple, "Apple", {})
      .ItemResNames(MailWindowsTest::kPotion, "red_potion", "red_potion")
      .ItemResNames(MailWindowsTest::kApple, "apple", "apple");
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

void PutU64(Bytes& p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutLe(Bytes& p, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) p.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutField(Bytes& p, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    p.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}
void PutLength(Bytes& p) {
  p[2] = static_cast<std::uint8_t>(p.size());
  p[3] = static_cast<std::uint8_t>(p.size() >> 8);
}
Bytes MailHead(int id) {
  Bytes p;
  PutLe(p, static_cast<std::uint32_t>(id), 2);
  return p;
}

}  // namespace

// ---- The link ----

void MailTestLink::RebuildMailInbox() {
  mailwnd::RebuildInbox();
}
void MailTestLink::NextMailInboxPage() {
  mailwnd::NextInboxPage();
}
void MailTestLink::UpdateMailInbox() {
  mailwnd::UpdateInbox();
}
void MailTestLink::OpenMailContents() {
  mailwnd::OpenContents();
}
void MailTestLink::EndMailItemsRequest() {
  mailwnd::EndItemsRequest();
}
void MailTestLink::EndMailMoneyRequest() {
  mailwnd::EndMoneyRequest();
}
void MailTestLink::MailAttachmentReceived(std::uint8_t flag) {
  mailwnd::AttachmentReceived(flag);
}
void MailTestLink::SetMailRecipient(const std::string& name) {
  mailwnd::SetRecipient(name);
}
void MailTestLink::ShowMailRecipient(std::uint32_t characterId, const std::string& level,
                                     const std::string& job, const std::string& idCode,
                                     const std::string& name) {
  mailwnd::ShowRecipient(characterId, level, job, idCode, name);
}

// ---- The fixture ----

MailWindowsTest::MailWindowsTest() {
  AddMailBitmaps();
  LoadMailItems(folder);
  LoadLoopTexts({{2850, "%d min"},
                 {2851, "%d h"},
                 {2852, "%d d"},
                 {2600, "%s [%d]"},
                 {2464, "Zeny"},
                 {183, "%s %d ea"}});
  RegisterItemWindows();
  mailwnd::RegisterMailWindows();
  WindowClass description;
  description.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
  RegisterWindowClass(kItemCollectionWnd, description);
  g_tarvoSystemMgr.Reset();
  g_tarvoSystemMgr.m_mailCount = 0;
  StartLoop();
  clock.Advance(10000);
  ClearLogs();
}

MailWindowsTest::~MailWindowsTest() {
  Stop();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
  mailwnd::UnregisterMailWindows();
  UnregisterItemWindows();
  UnregisterWindowClass(kItemCollectionWnd);
  g_tarvoSystemMgr.Reset();
  g_clientState.ClearMailAttachments();
  ReleaseFontCache();
}

void MailWindowsTest::FeedList(int box, const std::vector<ListedMail>& mails) {
  FeedListPacket(0x0A7D, box, mails);
}

void MailWindowsTest::FeedListPage(int box, const std::vector<ListedMail>& mails) {
  FeedListPacket(0x09F0, box, mails);
}

void MailWindowsTest::FeedListPacket(int id, int box, const std::vector<ListedMail>& mails) {
  Bytes p = MailHead(id);
  PutLe(p, 0, 2);
  PutLe(p, static_cast<std::uint32_t>(box), 1);
  PutLe(p, static_cast<std::uint32_t>(mails.size()), 1);
  PutLe(p, 1, 1);
  for (const ListedMail& m : mails) {
    PutU64(p, m.id);
    PutLe(p, m.read, 1);
    PutLe(p, m.attachments, 1);
    PutField(p, m.sender, 24);
    PutLe(p, 0, 4);
    PutLe(p, m.secondsLeft, 4);
    PutLe(p, static_cast<std::uint32_t>(m.title.size()), 2);
    PutField(p, m.title, m.title.size());
  }
  PutLength(p);
  FeedAndPass(p);
}

void MailWindowsTest::FeedNewMails(const std::vector<ListedMail>& mails, bool complete) {
  Bytes p = MailHead(0x0AC2);
  PutLe(p, 0, 2);
  PutLe(p, complete ? 1 : 0, 1);
  for (const ListedMail& m : mails) {
    PutLe(p, 0, 1);
    PutU64(p, m.id);
    PutLe(p, m.read, 1);
    PutLe(p, m.attachments, 1);
    PutField(p, m.sender, 24);
    PutLe(p, m.secondsLeft, 4);
    PutLe(p, static_cast<std::uint32_t>(m.title.size()), 2);
    PutField(p, m.title, m.title.size());
  }
  PutLength(p);
  FeedAndPass(p);
}

void MailWindowsTest::FeedContents(int box, std::uint64_t id, const std::string& text, std::int64_t money,
                                   const std::vector<std::pair<int, int>>& items) {
  Bytes p = MailHead(0x09EB);
  PutLe(p, 0, 2);
  PutLe(p, static_cast<std::uint32_t>(box), 1);
  PutU64(p, id);
  PutLe(p, static_cast<std::uint32_t>(text.size()), 2);
  PutU64(p, static_cast<std::uint64_t>(money));
  PutLe(p, static_cast<std::uint32_t>(items.size()), 1);
  PutField(p, text, text.size());
  for (const auto& [count, itemId] : items) {
    Bytes record(49, 0);
    record[0] = static_cast<std::uint8_t>(count);
    record[2] = static_cast<std::uint8_t>(itemId);
    record[3] = static_cast<std::uint8_t>(itemId >> 8);
    record[4] = 1;
    p.insert(p.end(), record.begin(), record.end());
  }
  PutLength(p);
  FeedAndPass(p);
}

void MailWindowsTest::FeedReceived(int packet, std::uint64_t id, int box, int result) {
  Bytes p = AtTableLength(packet);
  for (int i = 0; i < 8; ++i) p[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
  p[10] = static_cast<std::uint8_t>(box);
  p[11] = static_cast<std::uint8_t>(result);
  FeedAndPass(p);
}

void MailWindowsTest::FeedDeleted(int box, std::uint64_t id) {
  Bytes p = AtTableLength(0x09F6);
  p[2] = static_cast<std::uint8_t>(box);
  for (int i = 0; i < 8; ++i) p[3 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
  FeedAndPass(p);
}

void MailWindowsTest::FeedIcon(int flag) {
  Bytes p = AtTableLength(0x09E7);
  p[2] = static_cast<std::uint8_t>(flag);
  FeedAndPass(p);
}

void MailWindowsTest::FeedCompose(const std::string& name) {
  Bytes p = AtTableLength(0x0A12);
  PutText(p, 2, name.substr(0, 23));
  p[26] = 1;
  FeedAndPass(p);
}

void MailWindowsTest::FeedRecipient(std::uint32_t characterId, int job, int level, const std::string& name) {
  Bytes p = AtTableLength(0x0A51);
  Put32(p, 2, characterId);
  p[6] = static_cast<std::uint8_t>(job);
  p[7] = static_cast<std::uint8_t>(job >> 8);
  p[8] = static_cast<std::uint8_t>(level);
  p[9] = static_cast<std::uint8_t>(level >> 8);
  PutText(p, 10, name.substr(0, 23));
  FeedAndPass(p);
}

UIWindow* MailWindowsTest::Window(int id) const {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(id) : nullptr;
}
UITarvoInboxWnd* MailWindowsTest::Inbox() const {
  return dynamic_cast<UITarvoInboxWnd*>(Window(kTarvoInboxWnd));
}
UITarvoComposeWnd* MailWindowsTest::Compose() const {
  return dynamic_cast<UITarvoComposeWnd*>(Window(kTarvoComposeWnd));
}
UITarvoContentsWnd* MailWindowsTest::Contents() const {
  return dynamic_cast<UITarvoContentsWnd*>(Window(kTarvoContentsWnd));
}

UITarvoInboxWnd* MailWindowsTest::OpenInbox(int box, const std::vector<ListedMail>& mails) {
  g_tarvoSystemMgr.m_currentBoxType = static_cast<std::uint8_t>(box);
  UIWindowMgr::GetInstance()->MakeWindow(kTarvoInboxWnd);
  FeedList(box, mails);
  Draw();
  ClearLogs();
  return Inbox();
}

void MailWindowsTest::Draw() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  for (int id : {kOpenMailBoxWnd, kTarvoInboxWnd, kTarvoComposeWnd, kTarvoContentsWnd, kItemWnd})
    if (UIWindow* window = mgr->GetWindow(id)) window->UpdateSurface();
}

void MailWindowsTest::ClickOn(const UIWindow* control) {
  ASSERT_NE(control, nullptr);
  ClickAt(control, control->Width() / 2, control->Height() / 2);
}

void MailWindowsTest::ClickAt(const UIWindow* window, int x, int y) {
  window->GetAbsolutePos(x, y);
  Click(x, y);
}

void MailWindowsTest::Press(int x, int y) {
  mouse.Press(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void MailWindowsTest::Release(int x, int y) {
  mouse.Release(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  // The game mode's input pass: a release drops what is dragged (message 17).
  if (mode) mode->SendMsg(17, x, y);
}

void MailWindowsTest::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
  // The window manager destroys what was closed at its next mouse pass.
  mouse.Idle();
  UIWindowMgr::GetInstance()->ProcessMouse();
  Draw();
}

void MailWindowsTest::RightClick(int x, int y) {
  mouse.RightPress(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
  mouse.RightRelease(x, y);
  UIWindowMgr::GetInstance()->ProcessMouse();
}

void MailWindowsTest::Drag(int fromX, int fromY, int toX, int toY) {
  Press(fromX, fromY);
  mouse.Move(toX, toY);
  UIWindowMgr::GetInstance()->ProcessMouse();
  Release(toX, toY);
  Draw();
}

void MailWindowsTest::TypeInto(const UIWindow* control, const std::string& text) {
  ClickOn(control);
  if (auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow())) {
    edit->SelectAll();
    edit->InsertText(text.c_str());
  }
  Draw();
}

void MailWindowsTest::Key(unsigned vk) {
  const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
  if (!UIWindowMgr::GetInstance()->OnKeyDown(vk, lparam, true))
    if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
  mouse.Idle();
  UIWindowMgr::GetInstance()->ProcessMouse();
  Draw();
}

std::uint64_t MailWindowsTest::U64At(const Bytes& b, std::size_t at) {
  if (at + 8 > b.size()) return ~0ull;
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

std::uint32_t MailWindowsTest::U16At(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8) : 0xFFFFFFFFu;
}

std::uint32_t MailWindowsTest::U32At(const Bytes& b, std::size_t at) {
  return at + 4 <= b.size() ? (U16At(b, at) | U16At(b, at + 2) << 16) : 0xFFFFFFFFu;
}

std::string MailWindowsTest::TextAt(const Bytes& b, std::size_t at, std::size_t width) {
  if (at + width > b.size()) return "<short>";
  std::string text(b.begin() + static_cast<std::ptrdiff_t>(at),
                   b.begin() + static_cast<std::ptrdiff_t>(at + width));
  return text.substr(0, text.find('\0'));
}

std::vector<std::string> MailWindowsTest::ChatLines() const {
  std::vector<std::string> out;
  for (const std::string& e : log.events)
    if (e.rfind("chat ", 0) == 0) out.push_back(e);
  return out;
}
