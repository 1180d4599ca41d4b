// The window manager: state, lifetimes, making and closing windows by id, the window list.
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>

#include "core/ClientStateLink.h"
#include "core/ModeController.h"
#include "math/Saturating.h"
#include "render/DCBitmap.h"
#include "ui/ReplayLink.h"
#include "ui/SnapMgr.h"
#include "ui/UIWindow.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

template <class C>
bool Contains(const C& c, const UIWindow* w) {
  return std::find(c.begin(), c.end(), w) != c.end();
}

// Ids kept over a map change: the chat windows.
bool IsChatWindowId(int id) {
  return id == kNewChatWnd || id == kSubChatHisWnd || id == kSubChatMiniWnd;
}

}  // namespace

UIWindowMgr::UIWindowMgr() {
  InitWindowFlags();
}

UIWindowMgr::~UIWindowMgr() {
  // Windows still open go with the manager (without touching its maps while they go).
  std::vector<UIWindow*> windows;
  windows.swap(windows_);
  std::vector<UIWindow*> queued;
  queued.swap(queue_);
  byId_.clear();
  members_.clear();
  subChat_.clear();
  madeIds_.clear();
  for (UIWindow* w : queued) {
    if (w && !w->Parent() && !Contains(windows, w)) windows.push_back(w);
  }
  destroying_ = true;
  for (UIWindow* w : windows) UIWindow::Destroy(w);
  ::ReleaseCaptureWindow();
  ::SetFocusWindow(nullptr);
}

// ---- Screen, records ----

void UIWindowMgr::SetScreenSize(int width, int height) {
  SetUiScreenSize(width, height);
  RecenterWallpaper();
}
int UIWindowMgr::ScreenWidth() const {
  return UiScreenWidth();
}
int UIWindowMgr::ScreenHeight() const {
  return UiScreenHeight();
}

void UIWindowMgr::LoadRectInfo() {
  records_.Load(UiScreenWidth(), UiScreenHeight());
}
bool UIWindowMgr::SaveRectInfo() {
  return records_.Save();
}
void UIWindowMgr::LoadDefaultRects() {
  records_.LoadDefaults();
}

WindowInfoRecord* UIWindowMgr::GetInfoRecord(int id) {
  const WindowRule* rule = FindWindowRule(id);
  if (!rule) {
    const WindowClass* cls = FindWindowClass(id);
    rule = cls ? cls->rule : nullptr;
  }
  return rule && rule->record ? Records().Find(rule->record) : nullptr;
}

// ---- Forgetting and destroying ----

void UIWindowMgr::Forget(UIWindow* window, bool fromList) {
  if (!window) return;
  if (!destroying_) ::ForgetUiWindow(window);  // capture and focus (and hover, drop target below)
  OnWindowHidden(window);
  if (WithinWindow(modalBox_, window)) modalBox_ = nullptr;
  if (WithinWindow(routeTarget_, window)) routeTarget_ = nullptr;
  if (WithinWindow(lastPressTarget_, window)) {
    lastPressTarget_ = nullptr;
    pressTargetClosed_ = true;
  }
  if (WithinWindow(rightPressTop_, window)) rightPressTop_ = nullptr;
  for (auto it = byId_.begin(); it != byId_.end();) {
    if (WithinWindow(it->second, window)) {
      Untrack(it->first);
      it = byId_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto* map : {&members_, &subChat_}) {
    for (auto it = map->begin(); it != map->end();) {
      it = WithinWindow(it->second, window) ? map->erase(it) : std::next(it);
    }
  }
  auto drop = [&](std::vector<UIWindow*>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [&](UIWindow* w) { return WithinWindow(w, window); }),
            v.end());
  };
  drop(atBottom_);
  drop(pendingRefresh_);
  if (fromList) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    for (std::vector<UIWindow*>* pass : passes_)
      std::replace(pass->begin(), pass->end(), window, (UIWindow*)nullptr);
  }
}

void UIWindowMgr::OnWindowHidden(UIWindow* window) {
  if (WithinWindow(hover_, window)) hover_ = nullptr;
  if (WithinWindow(dropTarget_, window)) dropTarget_ = nullptr;
}

void UIWindowMgr::OnWindowDestroyed(UIWindow* window) {
  if (destroying_) return;
  Forget(window, true);
  madeIds_.erase(window);
  queue_.erase(std::remove(queue_.begin(), queue_.end(), window), queue_.end());
  std::replace(flushing_.begin(), flushing_.end(), window, (UIWindow*)nullptr);
  for (std::size_t i = 0; i < walk_.size(); ++i) {
    if (walk_[i] == window) walkAlive_[i] = false;
  }
}

bool UIWindowMgr::IsQueued(const UIWindow* window) const {
  return Contains(queue_, window);
}

void UIWindowMgr::PostDestroyWindow(UIWindow* window) {
  if (!window || IsQueued(window)) return;
  Forget(window, true);
  queue_.push_back(window);
  // A child stays in its parent until it is destroyed: hidden, it is neither drawn nor hit meanwhile.
  if (window->Parent()) window->SetShow(false);
}

void UIWindowMgr::DestroyWindowNow(UIWindow* window) {
  if (!window) return;
  queue_.erase(std::remove(queue_.begin(), queue_.end(), window), queue_.end());
  Forget(window, true);
  window->StoreInfo();
  if (UIWindow* parent = window->Parent()) {
    parent->RemoveChild(window, true);
  } else {
    UIWindow::Destroy(window);
  }
}

void UIWindowMgr::FlushDestroyQueue() {
  // Destroying a window may queue others (its OnDestroy): until nothing is left.
  while (!queue_.empty()) {
    flushing_.swap(queue_);
    queue_.clear();
    for (std::size_t i = 0; i < flushing_.size(); ++i) {
      if (UIWindow* w = flushing_[i]) {
        flushing_[i] = nullptr;
        DestroyWindowNow(w);
      }
    }
    flushing_.clear();
  }
}

void UIWindowMgr::DestroyAllWindows() {
  std::vector<UIWindow*> all = windows_;
  for (UIWindow* w : all) {
    // Inside a pass over the windows, or while a box asks its question, they go at the next mouse pass.
    if (KeepsWindowsAlive()) {
      PostDestroyWindow(w);
    } else if (Contains(windows_, w)) {
      DestroyWindowNow(w);
    }
  }
  if (!KeepsWindowsAlive()) FlushDestroyQueue();
}

void UIWindowMgr::DestroyWindowsForMapChange() {
  std::vector<UIWindow*> all = windows_;
  for (UIWindow* w : all) {
    auto made = madeIds_.find(w);
    if (made != madeIds_.end() && IsChatWindowId(made->second)) continue;
    if (KeepsWindowsAlive()) {
      PostDestroyWindow(w);
    } else if (Contains(windows_, w)) {
      DestroyWindowNow(w);
    }
  }
  if (!KeepsWindowsAlive()) FlushDestroyQueue();
}

// ---- The list ----

void UIWindowMgr::AddWindow(UIWindow* window) {
  if (!window || IsQueued(window)) return;
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  windows_.push_back(window);
}

void UIWindowMgr::AddWindowAtBottom(UIWindow* window) {
  if (!window || IsQueued(window)) return;
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  windows_.insert(windows_.begin(), window);
  if (!Contains(atBottom_, window)) atBottom_.push_back(window);
}

void UIWindowMgr::BringToTop(UIWindow* window) {
  auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end() || it + 1 == windows_.end()) return;
  windows_.erase(it);
  windows_.push_back(window);
}

std::vector<int> UIWindowMgr::GetWindowIdList() const {
  std::vector<int> ids;
  ids.reserve(windows_.size());
  for (const UIWindow* w : windows_) ids.push_back(w->Id());
  return ids;
}

UIWindow* UIWindowMgr::GetWindow(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

UIWindow* UIWindowMgr::GetMemberPointer(int id) const {
  auto it = members_.find(id);
  return it == members_.end() ? nullptr : it->second;
}

const WindowClass* UIWindowMgr::ClassOf(const UIWindow* window) const {
  auto it = madeIds_.find(window);
  return it == madeIds_.end() ? nullptr : FindWindowClass(it->second);
}

void UIWindowMgr::Track(int id) {
  if (IsUntrackedWindowId(id)) return;
  Untrack(id);
  recent_.push_back(id);
}

void UIWindowMgr::Untrack(int id) {
  recent_.erase(std::remove(recent_.begin(), recent_.end(), id), recent_.end());
}

// ---- Making windows ----

namespace {

const WindowRule* RuleOf(int id, const WindowClass& cls) {
  const WindowRule* rule = FindWindowRule(id);
  return rule ? rule : cls.rule;
}

// The password keypads' places: values drawn again (two more drawn and dropped between tries) until
// they fall inside the band. A screen too small to hold the band would draw for ever: the tries are
// bounded, and the window then stands in the middle of its room.
void PlaceKeypad(bool storage, int width, int height, int& x, int& y) {
  constexpr int kTries = 1000;
  if (storage) {
    for (int i = 0; i < kTries; ++i) {
      x = std::rand() % 400;
      y = std::rand() % 300;
      if (x >= 101 && x <= 399 && y > 100) break;
      std::rand();
      std::rand();
    }
    x = ScreenCenteredX(x);
    y = ScaleToScreenHeight(y);
    return;
  }
  const int roomW = UiScreenWidth() - width, roomH = UiScreenHeight() - height;
  bool found = false;
  for (int i = 0; i < kTries && roomW > 2 && roomH > 2; ++i) {
    x = std::rand() % roomW;
    y = std::rand() % roomH;
    if (x > roomW / 2 && x < roomW && y > roomH / 2 && y < roomH) {
      found = true;
      break;
    }
    std::rand();
    std::rand();
  }
  if (!found) {
    x = std::max(0, roomW / 2);
    y = std::max(0, roomH / 2);
  }
}

}  // namespace

UIWindow* UIWindowMgr::MakeWindow(int id) {
  if (id == kGuildAuxWnd) {
    // A record the pages cannot use (moved off the screen, another size) starts over on the first page.
    Records().ValidateRecord(kGuildRecord, UiScreenWidth(), UiScreenHeight());
    const WindowInfoRecord* record = Records().Find(kGuildRecord);
    const int page = record ? std::clamp(record->Field(kGuildPageField), 0, 6) : 0;
    return MakeWindow(kFirstGuildPageWnd + page);
  }
  if (id == kMessengerAuxWnd) {
    UIWindow* messenger = MakeWindow(kMessengerGroupWnd);
    const WindowInfoRecord* record = Records().Find(kMessengerRecord);
    if (messenger && record)
      messenger->SendMsg(nullptr, kWndMsgNotice, kIdRadio, record->Field(kMessengerTabField) == 1 ? 2 : 1);
    return messenger;
  }
  const WindowClass* cls = FindWindowClass(id);
  if (!cls) return nullptr;
  const WindowRule* rule = RuleOf(id, *cls);
  if (!rule) return nullptr;
  if (rule->placement == Placement::kScript) return MakeScriptPlacedWindow(id);
  if (rule->instance == WindowInstance::kSubChat) return nullptr;  // MakeSubChatWnd only

  if (id == kSeekPartyMBWnd) {
    // Refused while the booking window is open; an open one is closed by the request.
    if (GetWindow(kSeekPartyWnd)) return nullptr;
    if (GetWindow(id)) {
      DeleteWindow(id);
      return nullptr;
    }
  }
  if (UIWindow* open = GetWindow(id)) {
    switch (rule->instance) {
      case WindowInstance::kRefusedWhileOpen:
        return nullptr;
      case WindowInstance::kNewEachCall:
        break;
      default:
        switch (rule->whenOpen) {
          case WhenOpen::kReturn:
            break;
          case WhenOpen::kShow:
            open->SetShow(true);
            break;
          case WhenOpen::kShowWithKind:
            open->SetShow(true);
            if (cls->request) cls->request(open, WindowRequest::kSetVariant, rule->variant, 0, 0);
            break;
          case WhenOpen::kShowToTop:
            open->SetShow(true);
            BringToTop(open);
            break;
          case WhenOpen::kInfoMinusOne:
            open->SendMsg(nullptr, kWndMsgInfoRecord, -1);
            break;
        }
        return open;
    }
  }
  if (cls->canMake && !cls->canMake(id)) return nullptr;

  int width = rule->width < 0 ? UiScreenWidth() : rule->width;
  int height = rule->height < 0 ? UiScreenHeight() : rule->height;
  if (id == kNewChatWnd) {
    if (const WindowInfoRecord* chat = Records().Find(kChatWindowRecord); chat && chat->height > 0)
      height = chat->height;
  }
  int x = 0, y = 0;
  bool placed = true;
  switch (rule->placement) {
    case Placement::kFormula:
      PlaceByRule(*rule, width, height, UiScreenWidth(), UiScreenHeight(), x, y);
      break;
    case Placement::kRandom:
      x = std::rand() % std::max(1, UiScreenWidth() - width + 1);
      y = std::rand() % std::max(1, UiScreenHeight() - height + 1);
      break;
    case Placement::kStorePasswordRandom:
    case Placement::kSecondPasswordRandom:
      PlaceKeypad(rule->placement == Placement::kStorePasswordRandom, width, height, x, y);
      break;
    case Placement::kMemorial: {
      const WindowInfoRecord* at = Records().Find(kMemorialRecord);
      if (at && at->x >= 0 && at->y >= 0) {
        x = at->x;
        y = at->y;
      } else {
        PlaceByRule(*rule, width, height, UiScreenWidth(), UiScreenHeight(), x, y);
      }
      break;
    }
    default:
      placed = false;
      break;
  }
  return MakeFromRule(id, *rule, *cls, width, height, placed, x, y);
}

UIWindow* UIWindowMgr::MakeFromRule(int id, const WindowRule& rule, const WindowClass& cls, int width,
                                    int height, bool placed, int x, int y) {
  int variant = rule.variant;
  if (id == kReplayRECControlWnd) variant = IsReplayRecording() ? 1 : 0;
  UIWindow* w = cls.make(id, variant);
  if (!w) return nullptr;
  // A size of 0 x 0: the class created the window at its own size.
  if (width > 0 && height > 0) w->Create(width, height);
  w->SetId(id);
  if (placed) w->Move(x, y);
  if (rule.atBottom) {
    AddWindowAtBottom(w);
  } else {
    windows_.push_back(w);
  }
  byId_[id] = w;
  madeIds_[w] = id;
  RecordReplayOpenEvent(id);
  if (rule.member) members_[id] = w;
  if (id == kSeekPartyWnd) ClientStateLink().PartyBookingWindowChanged(true);
  w->SetShow(true);
  if (rule.snap) UpdateSnapRect(w);
  if (rule.toTop) BringToTop(w);
  Track(id);
  AfterOpen(id, w, rule, cls);
  return GetWindow(id) == w ? w : nullptr;
}

void UIWindowMgr::AfterOpen(int id, UIWindow* w, const WindowRule& rule, const WindowClass& cls) {
  for (const WindowEffect& e : OpenClosesEffects()) {
    if (e.id == id) DeleteWindow(e.other);
  }
  if (cls.afterMake) cls.afterMake(w, id);
  if (GetWindow(id) != w) return;  // the hook closed it
  if (rule.record && rule.infoMessage) {
    if (WindowInfoRecord* record = Records().Find(rule.record))
      w->SendMsg(nullptr, rule.infoMessage, reinterpret_cast<std::intptr_t>(record));
  }
  if (id == kMessengerGroupWnd) {
    if (WindowInfoRecord* record = Records().Find(kMessengerRecord)) record->Field(kMessengerShowField) = 1;
  }
  if (id == kMemorialDunWnd) memorialReopen = true;
  if (id == kNewChatWnd) DeliverPendingChat(w);
  for (const WindowEffect& e : OpenMakesEffects()) {
    if (e.id == id) MakeWindow(e.other);
  }
  // The basic window brings back a messenger that was open.
  if (id == kBasicInfoWnd) {
    const WindowInfoRecord* record = Records().Find(kMessengerRecord);
    if (record && record->Field(kMessengerShowField)) MakeWindow(kMessengerAuxWnd);
  }
}

UIWindow* UIWindowMgr::MakeScriptPlacedWindow(int id) {
  if (UIWindow* open = GetWindow(id)) return open;
  const WindowClass* cls = FindWindowClass(id);
  if (!cls) return nullptr;
  const WindowRule* rule = RuleOf(id, *cls);
  if (!rule) return nullptr;
  if (cls->canMake && !cls->canMake(id)) return nullptr;
  int width = 0, height = 0, x = 0, y = 0;
  bool placed = false;
  if (ClientStateLink().GetScriptWindowInfo(id, width, height, x, y)) {
    // The script's sizes are held to what a window's surface can be; its place to the range of int.
    width = std::clamp(width, 0, CDCBitmap::kMaxSide);
    height = std::clamp(height, 0, CDCBitmap::kMaxSide);
    x = ClampInt64(static_cast<std::int64_t>(x) * UiScreenWidth() / 1024);
    y = ClampInt64(static_cast<std::int64_t>(y) * UiScreenHeight() / 768);
    placed = true;
  }
  // A remembered place that keeps the window on the screen wins.
  if (const WindowInfoRecord* record = GetInfoRecord(id);
      record && (record->x != 0 || record->y != 0) && record->x >= 0 && record->y >= 0 &&
      std::int64_t{record->x} + width <= UiScreenWidth() &&
      std::int64_t{record->y} + height <= UiScreenHeight()) {
    x = record->x;
    y = record->y;
    placed = true;
  }
  return MakeFromRule(id, *rule, *cls, width, height, placed, x, y);
}

UIWindow* UIWindowMgr::MakeSubChatWnd(int index, int x, int y, int width, int height) {
  if (UIWindow* open = GetSubChatWnd(index)) return open;
  const WindowClass* cls = FindWindowClass(kSubChatHisWnd);
  if (!cls) return nullptr;
  const int sw = UiScreenWidth(), sh = UiScreenHeight();
  if (x == -1 && y == -1) {
    x = 100 + 10 * index;
    y = 100 + 20 * index;
  }
  if (width <= 0 || width > sw) width = 300;
  if (height <= 0 || height > sh) height = 95;
  if (x > sw) x = sw - width;
  if (y > sh) y = 100;
  UIWindow* w = cls->make(kSubChatHisWnd, index);
  if (!w) return nullptr;
  if (cls->request) cls->request(w, WindowRequest::kSetSubChatIndex, index, 0, 0);
  w->Create(width, height);
  w->SetId(kSubChatHisWnd);
  w->Move(x, y);
  windows_.push_back(w);
  madeIds_[w] = kSubChatHisWnd;
  subChat_[index] = w;
  w->SetShow(true);
  return w;
}

void UIWindowMgr::DeleteSubChatWnd(int index) {
  if (UIWindow* w = GetSubChatWnd(index)) PostDestroyWindow(w);
}

void UIWindowMgr::RenumberSubChatWnds() {
  std::map<int, UIWindow*> dense;
  int index = 0;
  for (const auto& [old, w] : subChat_) {
    if (old != index) {
      const WindowClass* cls = FindWindowClass(kSubChatHisWnd);
      if (cls && cls->request) cls->request(w, WindowRequest::kSetSubChatIndex, index, 0, 0);
    }
    dense[index++] = w;
  }
  subChat_.swap(dense);
}

UIWindow* UIWindowMgr::GetSubChatWnd(int index) const {
  auto it = subChat_.find(index);
  return it == subChat_.end() ? nullptr : it->second;
}

// ---- Closing windows ----

bool UIWindowMgr::DeleteWindow(int id) {
  if (modalRunning_) return false;
  if (id == kSeekPartyWnd) ClientStateLink().PartyBookingWindowChanged(false);
  if (id == kMessengerAuxWnd) {
    UIWindow* messenger = GetWindow(kMessengerGroupWnd);
    if (!messenger) return false;
    messenger->StoreInfo();
    return DeleteWindow(kMessengerGroupWnd);
  }
  bool closed = false;
  if (UIWindow* w = GetWindow(id)) {
    if (const WindowClass* cls = ClassOf(w); cls && cls->beforeClose) cls->beforeClose(w, id);
    if (GetWindow(id) == w) {  // the hook may have closed it itself
      w->StoreInfo();
      PostDestroyWindow(w);
    }
    closed = true;
    RecordReplayEvent(id);
    if (id == kMessengerGroupWnd) {
      if (WindowInfoRecord* record = Records().Find(kMessengerRecord)) record->Field(kMessengerShowField) = 0;
    }
  }
  if (closed || id == kGuildAuxWnd) {
    for (const WindowEffect& e : CloseClosesEffects()) {
      if (e.id == id) closed = DeleteWindow(e.other) || closed;
    }
  }
  return closed;
}

void UIWindowMgr::SetWindowVisible(int id, bool shown) {
  UIWindow* w = GetWindow(id);
  if (!w && (shown || id == kShortCutWnd)) w = MakeWindow(id);
  if (id == kShortCutWnd) shortcutBarShown_ = shown;
  if (w) {
    w->SetShow(shown);
    if (shown && (id == kItemDropCntWnd || id == kShortCutWnd || id == kQuikSlotWnd)) BringToTop(w);
  }
  if (id == kShortCutWnd) SetWindowVisible(kQuikSlotWnd, shown);
}

// ---- Snapping ----

void UIWindowMgr::UpdateSnapRect(UIWindow* window) {
  if (snapping_ && window) GetSnapMgr().AddWindow(window);
}

void UIWindowMgr::RemoveSnapRect(UIWindow* window) {
  GetSnapMgr().RemoveWindow(window);
}

// ---- Pointers ----

void UIWindowMgr::RememberPointer(void* pointer) {
  if (std::find(remembered_.begin(), remembered_.end(), pointer) == remembered_.end())
    remembered_.push_back(pointer);
}
