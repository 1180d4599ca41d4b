#include "wnd/UIHotKeyWnd.h"

#include <algorithm>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/ScriptFileGrant.h"
#include "core/WindowIds.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UITabControl.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr std::uint32_t kHkWhite = 0xFFFFFF;
constexpr std::uint32_t kHkYellow = 0x00FFFF;  // a GDI colour
constexpr std::uint32_t kHkText = 0x000000;
constexpr std::uint32_t kHkKeyBox = 0xFFDFFFFEu;
constexpr std::uint32_t kHkSelected = 0xFFE1E1FFu;
constexpr std::uint32_t kHkLine = 0xFF9CA5B5u;
constexpr std::uint32_t kHkStrip = 0xFFFFFFFFu;
constexpr std::uint32_t kHkPageColour = 0x7F3CFF;
constexpr std::uint32_t kHkPageColour2 = 0x404040;
constexpr std::uint32_t kHkSavedColour = 0xFFFF;
constexpr std::uint32_t kHkNotSavedColour = 0x0000FF;  // red, as the client's error lines
constexpr int kHkFontHeight = 12;
constexpr int kHkPageFontHeight = 11;
constexpr int kHkKeyBoxHeight = 19;
constexpr int kHkPageButtonsY = 25;
constexpr int kHkCheckWidth = 150, kHkCheckHeight = 12;
// List 1's entry whose key may not be a plain letter: the movement key.
constexpr int kHkRuleList = 1, kHkRuleEntry = 31;

// The tabs of the window take no renaming.
class UIHotKeyTabs : public UITabControl {
 public:
  void OnLBtnDblClk(int, int) override {}
};

// The balloon of the window, which knows when it is gone.
class UIHotKeyBalloon : public UITransBalloonText {
 public:
  std::shared_ptr<const bool> Watch() const { return life_.Watch(); }

 private:
  LifeToken life_;
};

CLuaBridge* Script() {
  return g_clientState.m_luaHost;
}

// A hot-key script answer ("dd>ddss": list, index -> key, modifier, description, name); false when the
// call failed.
bool CallHotKeyInfo(const char* function, int list, int index, HotKeyEntry& out) {
  CLuaBridge* script = Script();
  int key = 0, modifier = 0;
  std::string description, name;
  if (!script ||
      !script->CallFunction(function, "dd>ddss", list + 1, index, &key, &modifier, &description, &name))
    return false;
  out = HotKeyEntry{key, modifier, description, name};
  return true;
}

}  // namespace

UIHotKeyWnd::~UIHotKeyWnd() {
  m_pending[0].clear();
  m_pending[1].clear();
  m_pending[2].clear();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && m_balloon && m_balloonAlive && *m_balloonAlive)
    mgr->PostDestroyWindow(m_balloon);
}

UITransBalloonText* UIHotKeyWnd::Balloon() const {
  return m_balloonAlive && *m_balloonAlive ? m_balloon : nullptr;
}

// ---- Controls ----

void UIHotKeyWnd::OnCreate(int width, int height) {
  // Created again at the script's size: the controls are made anew.
  DeleteChildren();
  AddBaseButton();
  AddCloseButton("", 0);
  m_tabs = new UIHotKeyTabs;
  m_tabs->Create(0, m_tabHeight, UITabControl::kDefaultPadding);
  for (int n = 0; n < kLists; ++n) m_tabs->AddTab(GetMessageText(kTextFirstTab + n));
  m_tabs->Move(m_leftMargin, m_topMargin + m_titleHeight);
  AddChild(m_tabs);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 139, height - 25);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 92, height - 25);
  gamewnd::AddButton(this, "btn_reset", kIdReset, 5, height - 25);
  gamewnd::AddButton(this, "btn_close", kIdClose, width - 46, height - 25);
  m_check = new UICheckBox;
  m_check->UIWindow::Create(kHkCheckWidth, kHkCheckHeight);
  m_check->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                      GetMessageText(kTextEnterToChat));
  m_check->Move(80, height - 22);
  AddChild(m_check);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && mgr->enterToChat) m_check->SetCheck(1);
  auto pageButton = [this](const char* bitmap, int id, int x, int tip) {
    auto* button = new UIBitmapButton;
    const std::string path = UiPath(std::string("basic_interface\\") + bitmap);
    for (int state = 0; state < 4; ++state) button->SetBitmap(path.c_str(), state);
    button->SetId(id);
    button->SetToolTip(GetMessageText(tip));
    button->SetDisabled(true);
    button->Move(x, kHkPageButtonsY);
    AddChild(button);
    return button;
  };
  m_prevPage = pageButton("arw_left.bmp", kIdPrevPage, width - 80, kTextPrevPage);
  m_nextPage = pageButton("arw_right.bmp", kIdNextPage, width - 20, kTextNextPage);
  if (!Balloon()) {
    auto* balloon = new UIHotKeyBalloon;
    balloon->Create(8, 8);
    balloon->SetTextAndColor(GetMessageText(kTextPressKey), kHkWhite);
    balloon->SetShow(false);
    m_balloonAlive = balloon->Watch();
    m_balloon = balloon;
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->AddWindow(balloon);
  }
  SelectList(m_list, true);
}

void UIHotKeyWnd::SelectList(int list, bool force) {
  if (list < 0 || list >= kLists) return;
  if (list != m_list || force) {
    m_selectedRow = -1;
    m_list = list;
    m_paged = false;
    m_page = m_pageCount = 1;
    const int size = g_clientState.GetHotKeyListSize(list);
    if (size > kPageEntries) {
      m_paged = true;
      m_pageCount = (size + kPageEntries - 1) / kPageEntries;
    }
    HideBalloon();
  }
  UpdatePageButtons();
  Invalidate();
}

void UIHotKeyWnd::UpdatePageButtons() {
  if (m_prevPage) m_prevPage->SetDisabled(!(m_paged && m_page > 1));
  if (m_nextPage) m_nextPage->SetDisabled(!(m_paged && m_page < m_pageCount));
}

// ---- Entries ----

std::vector<int> UIHotKeyWnd::PageEntries() const {
  std::vector<int> entries;
  const int size = g_clientState.GetHotKeyListSize(m_list);
  const int first = m_paged ? (m_page - 1) * kPageEntries : 0;
  const int last = std::min(size, m_paged ? m_page * kPageEntries : kPageEntries);
  for (int shown = first; shown < last; ++shown) {
    const int index = g_clientState.HotKeyPositionToIndex(m_list, shown);
    // An entry without a name takes no row.
    if (index >= 0 && !GetEntry(m_list, index).text2.empty()) entries.push_back(index);
  }
  return entries;
}

int UIHotKeyWnd::ScriptIndexOfRow(int row) const {
  const std::vector<int> entries = PageEntries();
  return row >= 0 && row < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(row)] : -1;
}

HotKeyEntry UIHotKeyWnd::GetEntry(int list, int scriptIndex) const {
  if (list < 0 || list >= kLists) return HotKeyEntry{};
  auto it = m_pending[list].find(scriptIndex);
  return it != m_pending[list].end() ? it->second : g_clientState.GetHotKey(list, scriptIndex);
}

void UIHotKeyWnd::SetPendingEntry(int list, int scriptIndex, const HotKeyEntry& entry) {
  if (list >= 0 && list < kLists) m_pending[list][scriptIndex] = entry;
}

int UIHotKeyWnd::RowTop(int rowOnColumn) const {
  return m_titleHeight + m_tabHeight + m_topMargin + rowOnColumn * m_rowHeight;
}

int UIHotKeyWnd::HitTestRow(int x, int y) const {
  if (x < m_leftMargin || x > width_ - m_leftMargin) return -1;
  if (y < RowTop(0) || y > height_ - m_bottomBarHeight - m_topMargin) return -1;
  const int onColumn = (y - RowTop(0)) / m_rowHeight;
  if (onColumn >= m_rowsPerColumn) return -1;  // below the last row of a column
  const int row = onColumn + (x > width_ / 2 ? m_rowsPerColumn : 0);
  return row < static_cast<int>(PageEntries().size()) ? row : -1;
}

// ---- Balloon ----

void UIHotKeyWnd::ShowBalloon(int text, std::uint32_t colour) {
  UITransBalloonText* balloon = Balloon();
  if (!balloon || m_selectedRow < 0) return;
  balloon->SetTextAndColor(GetMessageText(text), colour);
  int sx = 0, sy = 0;
  GetAbsolutePos(sx, sy);
  balloon->Move(sx + (width_ - balloon->Width()) / 2, sy + RowTop(m_selectedRow % m_rowsPerColumn - 1));
  balloon->SetShow(true);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->BringToTop(balloon);
}

void UIHotKeyWnd::HideBalloon() {
  if (UITransBalloonText* balloon = Balloon()) balloon->SetShow(false);
}

// ---- Mouse and keys ----

void UIHotKeyWnd::OnLBtnDown(int x, int y) {
  if (y < m_titleHeight) UIFrameWnd::OnLBtnDown(x, y);
  const int row = HitTestRow(x, y);
  const bool changed = row != m_selectedRow;
  m_selectedRow = row;
  if (row < 0) {
    HideBalloon();
  } else {
    ShowBalloon(kTextPressKey, kHkWhite);
  }
  if (changed) Invalidate();
}

int UIHotKeyWnd::ClassifyKey(int keyClass, unsigned key, unsigned modifier) const {
  if (m_list != kHkRuleList || ScriptIndexOfRow(m_selectedRow) != kHkRuleEntry) return keyClass;
  // The movement key: no Alt, Ctrl or Shift; Space and Num Lock only with a modifier; a plain key only
  // among the keys that type nothing.
  if (key == plat::kVkMenu) return kKeyClassForbidden;
  if (modifier == plat::kVkMenu || key == plat::kVkControl || modifier == plat::kVkControl ||
      key == plat::kVkShift || modifier == plat::kVkShift)
    return kKeyClassForbidden;
  if (key == plat::kVkSpace || key == plat::kVkNumLock)
    return modifier != 0 ? kKeyClassUsable : kKeyClassModifier;
  if (keyClass == kKeyClassUsable && modifier == 0 && key != plat::kVkTab && key != plat::kVkReturn &&
      key != plat::kVkShift && key != plat::kVkControl && key != plat::kVkMenu && key != plat::kVkCapital &&
      key != plat::kVkInsert && !(key >= plat::kVkF1 && key <= plat::kVkF12))
    return kKeyClassForbidden;
  return keyClass;
}

int UIHotKeyWnd::FindDuplicate(unsigned key, unsigned modifier) {
  const int selected = ScriptIndexOfRow(m_selectedRow);
  for (int list = 0; list < kLists; ++list) {
    const int size = g_clientState.GetHotKeyListSize(list);
    for (int shown = 0; shown < size; ++shown) {
      const int index = g_clientState.HotKeyPositionToIndex(list, shown);
      if (index < 0) continue;
      const HotKeyEntry entry = GetEntry(list, index);
      if (entry.key != static_cast<int>(key) || entry.value2 != static_cast<int>(modifier)) continue;
      if (list == m_list && index == selected) return 1;
      // Another action has the key: it loses it when the player says so.
      const auto alive = m_life.Watch();
      const int answer = gamewnd::RunBox(gamewnd::FormatText(kTextTaken, "s", {entry.text2}), kBoxKindYesNo);
      if (!*alive || answer != kIdYes) return 1;
      SetPendingEntry(list, index, HotKeyEntry{0, 0, std::string(), entry.text2});
      return 0;
    }
  }
  return 0;
}

void UIHotKeyWnd::OnKeyInput(int keyClass, unsigned key, unsigned modifier) {
  ShowBalloon(kTextPressKey, kHkWhite);
  Invalidate();
  const int index = ScriptIndexOfRow(m_selectedRow);
  if (index < 0) return;
  const int cls = ClassifyKey(keyClass, key, modifier);
  if (cls == kKeyClassUsable) {
    const auto alive = m_life.Watch();
    const int refused = FindDuplicate(key, modifier);
    if (!*alive || refused) return;
  }
  if (cls == kKeyClassModalHotKey) return;
  if (cls == kKeyClassModifier || cls == kKeyClassForbidden) {
    ShowBalloon(cls == kKeyClassModifier ? kTextModifierAlone : kTextForbidden, kHkYellow);
    return;
  }
  HotKeyEntry entry = GetEntry(m_list, index);
  if (key == plat::kVkEscape) {
    entry.key = 0;
    entry.value2 = 0;
    entry.text1.clear();
  } else {
    entry.key = static_cast<int>(key);
    entry.value2 = static_cast<int>(modifier);
    entry.text1.clear();
    if (CLuaBridge* script = Script())
      script->CallFunction("GetKeyDes", "dd>s", static_cast<int>(key), static_cast<int>(modifier),
                           &entry.text1);
  }
  SetPendingEntry(m_list, index, entry);
  Invalidate();
}

// ---- Buttons ----

void UIHotKeyWnd::ResetToDefaults() {
  m_selectedRow = -1;
  HideBalloon();
  Invalidate();
  for (int list = 0; list < kLists; ++list) {
    m_pending[list].clear();
    const int size = g_clientState.GetHotKeyListSize(list);
    for (int shown = 0; shown < size; ++shown) {
      const int index = g_clientState.HotKeyPositionToIndex(list, shown);
      if (index < 0) continue;
      HotKeyEntry user, original;
      if (!CallHotKeyInfo("GetUserHotKeyInfo", list, index, user) || user.text2.empty()) continue;
      if (CallHotKeyInfo("GetOriginalHotKeyInfo", list, index, original) && !original.text2.empty())
        m_pending[list][index] = original;
    }
  }
}

void UIHotKeyWnd::SaveUserKeys() {
  bool saved = false;
  if (CLuaBridge* script = Script()) {
    for (int list = 0; list < kLists; ++list) {
      for (const auto& [index, entry] : m_pending[list])
        script->CallFunction("ChangeUserHotKey", "ddsdd", list + 1, index, entry.text2.c_str(), entry.key,
                             entry.value2);
    }
    // The script writes the key file, in its own layout, through a grant for that one file.
    ScriptFileGrant grant(script->State(), kKeyFileName);
    script->CallFunction("SaveUserHotKeys", "s", kKeyFileName);
    saved = grant.Written();
  }
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  // The keys changed for this run either way; the line tells whether they are kept for the next one.
  if (saved) {
    const std::string line = gamewnd::FormatText(kTextSaved, "ss", {plat::WorkingFolder(), kKeyFileName});
    mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(line.c_str()), kHkSavedColour);
  } else {
    const std::string line =
        std::string("The keys could not be saved in ") + plat::WorkingFolder() + ": " + kKeyFileName;
    mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(line.c_str()), kHkNotSavedColour);
  }
  mgr->DeleteWindow(kHotKeyWnd);
}

std::int64_t UIHotKeyWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgTabSelected) {
    SelectList(static_cast<int>(v1), false);
    return 0;
  }
  if (message != kWndMsgNotice) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (v1) {
    case kIdOk:
      SaveUserKeys();
      break;
    case kIdClose:
      if (mgr) mgr->DeleteWindow(kHotKeyWnd);
      break;
    case kIdCancel:
      m_selectedRow = -1;
      HideBalloon();
      for (auto& pending : m_pending) pending.clear();
      Invalidate();
      break;
    case kIdReset:
      ResetToDefaults();
      break;
    case kIdEnterToChat: {
      if (!mgr) break;
      mgr->enterToChat = v2 != 0;
      UIWindow* chat = mgr->GetWindow(kNewChatWnd);
      if (!chat) break;
      if (v2 != 0) {
        chat->Invalidate();
      } else if (const WindowClass* cls = FindWindowClass(kNewChatWnd); cls && cls->request) {
        cls->request(chat, WindowRequest::kToggleInputBar, 0, 0, 0);
      }
      break;
    }
    case kIdPrevPage:
    case kIdNextPage:
      m_page = std::clamp(m_page + (v1 == kIdNextPage ? 1 : -1), 1, m_pageCount);
      UpdatePageButtons();
      Invalidate();
      break;
    default:
      break;
  }
  return 0;
}

// ---- Drawing ----

void UIHotKeyWnd::OnDraw() {
  if (height_ <= m_titleHeight) return;  // collapsed to its title strip
  m_titleHeight = DrawTitleBar(false, GetMessageText(kTextTitle), 0);
  DrawBackground(m_titleHeight, 0, "");
  m_bottomBarHeight = DrawButtonBar(0, 0, 1);
  const int listTop = RowTop(0);
  const int listBottom = height_ - m_bottomBarHeight - m_topMargin;
  if (m_selectedRow >= 0) {
    if (const UITransBalloonText* balloon = Balloon())
      FillRect((width_ - balloon->Width()) / 2, RowTop(m_selectedRow % m_rowsPerColumn - 1), balloon->Width(),
               kHkKeyBoxHeight, kHkStrip);
  }
  const std::vector<int> entries = PageEntries();
  for (std::size_t k = 0; k < entries.size() && k < static_cast<std::size_t>(2 * m_rowsPerColumn); ++k) {
    const HotKeyEntry entry = GetEntry(m_list, entries[k]);
    const int row = static_cast<int>(k);
    const bool right = row >= m_rowsPerColumn;
    const int y = RowTop(row % m_rowsPerColumn);
    const int columnLeft = right ? width_ / 2 : m_leftMargin;
    const int boxX = right ? width_ - m_keyBoxWidth - m_leftMargin : width_ / 2 - m_keyBoxWidth;
    if (row == m_selectedRow)
      FillRect(columnLeft, y, boxX + m_keyBoxWidth - columnLeft, m_rowHeight, kHkSelected);
    FillRect(boxX, y, m_keyBoxWidth, kHkKeyBoxHeight, kHkKeyBox);
    FillRect(boxX, y, 1, kHkKeyBoxHeight, kHkLine);
    FillRect(boxX, y + kHkKeyBoxHeight - 1, m_keyBoxWidth, 1, kHkLine);
    const int nameWidth = std::min(m_nameWidth, boxX - columnLeft);
    PrintTextCentred(columnLeft, y + 4, entry.text2.c_str(), nameWidth, 0, kHkFontHeight, kHkText);
    const char* shown = !entry.text1.empty() ? entry.text1.c_str()
                        : entry.key != 0     ? GetMessageText(kTextNoDescription)
                                             : GetMessageText(kTextUnbound);
    PrintTextCentred(boxX, y + 4, shown, m_keyBoxWidth, 0, kHkFontHeight, kHkText);
  }
  if (m_paged) {
    const std::string page = std::to_string(m_page);
    const std::string count = " / " + std::to_string(m_pageCount);
    const int x = width_ - 62;
    PrintTextOutlined(x, kHkPageButtonsY, page.c_str(), 0, kHkPageColour, kHkWhite, 0, kHkPageFontHeight);
    PrintTextOutlined(x + GetTextWidth(page.c_str(), 0, 0, kHkPageFontHeight), kHkPageButtonsY, count.c_str(),
                      0, kHkPageColour2, kHkWhite, 0, kHkPageFontHeight);
  }
  DrawRectOutline(m_leftMargin, listTop - 1, width_ - 2 * m_leftMargin, listBottom - listTop + 2, kHkLine);
  FillRect(width_ / 2, listTop, 1, listBottom - listTop, kHkLine);
}

void UIHotKeyWnd::Register() {
  WindowClass cls;
  // The script's "GetWindowInfo" sizes it when it knows the window; else it keeps this size.
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UIHotKeyWnd;
    window->Create(kDefaultWidth, kDefaultHeight);
    return window;
  };
  cls.request = [](UIWindow* window, WindowRequest request, std::int64_t a1, std::int64_t a2,
                   std::int64_t a3) -> std::int64_t {
    auto* hotKeys = dynamic_cast<UIHotKeyWnd*>(window);
    if (!hotKeys || request != WindowRequest::kKeyInput) return 0;
    hotKeys->OnKeyInput(static_cast<int>(a1), static_cast<unsigned>(a2), static_cast<unsigned>(a3));
    return 1;
  };
  RegisterWindowClass(kHotKeyWnd, std::move(cls));
}
