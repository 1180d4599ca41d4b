#include "wnd/UIEntryQueueWnd.h"

#include <string>

#include "core/MsgStringTable.h"
#include "core/ScriptFunctions.h"
#include "core/WindowIds.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/GameModeLink.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIEntryQueueListBox.h"

namespace {

constexpr int kTextEntryTitle = 1539, kTextEntryHeading = 2149, kTextEntryFirstLabel = 2139;
constexpr int kTextTeams = 2150, kTextLevelAtMost = 2151, kTextLevelAtLeast = 2152, kTextLevelRange = 2153;
constexpr int kTextNoLimit = 2154;
constexpr int kTextConfirmIndividual = 2146, kTextConfirmParty = 2147, kTextConfirmGuild = 2148;
constexpr int kTextRefusedMap = 2155, kTextRefusedStatus = 2156, kTextNoParty = 2157, kTextNotLeader = 2158;
constexpr int kTextPartyTooMany = 2159, kTextNoGuild = 2160, kTextNotMaster = 2161, kTextGuildTooMany = 2162;
constexpr int kStatusReapplyWait = 668;
constexpr int kEntryTextHeight = 25;
constexpr int kEntryLabelX = 157, kEntryLabelY = 165, kEntryLabelStep = 20;
constexpr std::size_t kEntryTextBytes = 259;

void Refuse(int textNumber) {
  gamewnd::RunBox(GetMessageText(textNumber), kBoxKindOk);
}

const EntryQueueRecord* CurrentEntry() {
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  return queue ? queue->currentEntry : nullptr;
}

// Checks (a) and (b), shared by the three kinds.
bool MapAndStatusAllow() {
  if (g_clientState.GetCurMapProperty19() == 1) {
    Refuse(kTextRefusedMap);
    return false;
  }
  if (GameModeLink().HasStatus(kStatusReapplyWait)) {
    Refuse(kTextRefusedStatus);
    return false;
  }
  return true;
}

// The guild's members on line as the guild information gives them (its count beside the on-line
// mark); the member list is only there once the guild window has asked for it.
int ConnectedGuildMembers() {
  return g_guildInfo.m_memberCount2;
}

}  // namespace

void UIEntryQueueWnd::OnCreate(int, int) {
  Resize(kWidth, kHeight);
  AddBaseButton();
  AddCloseButton("", 0);
  list_ = new UIEntryQueueListBox;
  list_->UIWindow::Create(130, 270);
  list_->Move(10, 40);
  list_->SetBackColor(240, 240, 240);
  AddChild(list_);
  for (const auto& [key, record] : EntryQueueTable())
    list_->AddItemWithValue(record->displayName, record->id);
  const EntryQueueRecord* first = CEntryQueueMgr::FirstEntry();
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->currentEntry = first;
  for (int i = 0; i < kInfoCount; ++i) {
    const char* text = GetMessageText(kTextEntryFirstLabel + i);
    labels_[i] = new UIStaticText;
    labels_[i]->UIWindow::Create(GetTextWidth(text), kEntryTextHeight);
    labels_[i]->SetText(text);
    labels_[i]->Move(kEntryLabelX, kEntryLabelY + kEntryLabelStep * i);
    AddChild(labels_[i]);
  }
  for (UIStaticText*& value : values_) {
    value = new UIStaticText;
    value->UIWindow::Create(157, kEntryTextHeight);
    AddChild(value);
  }
  SetEntryInfo(first);
  const char* const applyNames[] = {"apply_individual", "apply_party", "apply_guild"};
  for (int i = 0; i < 3; ++i)
    gamewnd::AddButton(this, std::string("battle_field\\") + applyNames[i], kIdIndividual + i, 8 + 93 * i,
                       height_ - 24);
  gamewnd::AddButton(this, "battle_field\\btn_help", kIdHelp, width_ - 62, height_ - 24);
}

void UIEntryQueueWnd::SetEntryInfo(const EntryQueueRecord* record) {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->currentEntry = record;
  // With an empty table no entry is current and the values stay empty.
  std::string texts[kInfoCount];
  if (record) {
    texts[0] = record->displayName;
    texts[1] = record->goal;
    texts[2] = gamewnd::FormatText(kTextTeams, "dd", {record->teamSize1, record->teamSize2}, kEntryTextBytes);
    switch (record->levelRule) {
      case 1:
        texts[3] = gamewnd::FormatText(kTextLevelAtMost, "d", {record->level1}, kEntryTextBytes);
        break;
      case 2:
        texts[3] = gamewnd::FormatText(kTextLevelAtLeast, "d", {record->level1}, kEntryTextBytes);
        break;
      case 3:
        texts[3] =
            gamewnd::FormatText(kTextLevelRange, "dd", {record->level1, record->level2}, kEntryTextBytes);
        break;
      default:
        texts[3] = gamewnd::CutText(GetMessageText(kTextNoLimit), kEntryTextBytes);
        break;
    }
    texts[4] = record->winReward;
    texts[5] = record->drawReward;
    texts[6] = record->loseReward;
  }
  for (int i = 0; i < kInfoCount; ++i) {
    UIStaticText* value = values_[i];
    if (!value || !labels_[i]) continue;
    value->Resize(GetTextWidth(texts[i].c_str()), kEntryTextHeight);
    value->SetText(texts[i].c_str());
    value->Move(labels_[i]->X() + labels_[i]->Width() + 5, labels_[i]->Y());
    value->Invalidate();
  }
  Invalidate();
}

int UIEntryQueueWnd::GetSelectedLine() const {
  return list_ ? list_->GetSelected() : -1;
}

void UIEntryQueueWnd::OnDraw() {
  DrawTitleBar(true, GetMessageText(kTextEntryTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
  DrawButtonBar(2, 0, 1);
  // The picture's name comes from the data file: a name that would leave the picture folder (a
  // parent step, a drive or a leading separator) draws nothing.
  if (const EntryQueueRecord* entry = CurrentEntry(); entry && IsSafeRelativeDataPath(entry->imageName)) {
    if (const CBitmapRes* picture = LoadUiBitmap(UiPath(std::string("battle_field\\") + entry->imageName)))
      DrawBitmap(157, 25, picture, false);
  }
  PrintTextShadowed(10, 23, GetMessageText(kTextEntryHeading), 0, 0x000000, 0xC0C0C0, 0, kDefaultFontHeight);
}

bool UIEntryQueueWnd::CheckIndividualApply() {
  return MapAndStatusAllow();
}

bool UIEntryQueueWnd::CheckPartyApply() {
  if (!MapAndStatusAllow()) return false;
  if (g_clientState.GetPartyMemberCount() == 0) {
    Refuse(kTextNoParty);
    return false;
  }
  if (!g_clientState.m_isPartyLeader) {
    Refuse(kTextNotLeader);
    return false;
  }
  const EntryQueueRecord* entry = CurrentEntry();
  if (!entry) return false;
  if (static_cast<std::uint32_t>(entry->teamSize1) <
      static_cast<std::uint32_t>(g_clientState.CountActivePartyMembers())) {
    Refuse(kTextPartyTooMany);
    return false;
  }
  return true;
}

bool UIEntryQueueWnd::CheckGuildApply() {
  if (!MapAndStatusAllow()) return false;
  if (g_guildInfo.m_guildId < 1) {
    Refuse(kTextNoGuild);
    return false;
  }
  if (!g_guildInfo.m_isMaster) {
    Refuse(kTextNotMaster);
    return false;
  }
  const EntryQueueRecord* entry = CurrentEntry();
  if (!entry) return false;
  if (static_cast<std::uint32_t>(entry->teamSize1) < static_cast<std::uint32_t>(ConnectedGuildMembers())) {
    Refuse(kTextGuildTooMany);
    return false;
  }
  return true;
}

bool UIEntryQueueWnd::ConfirmApply(int textNumber) {
  const EntryQueueRecord* entry = CurrentEntry();
  if (!entry) return false;
  const std::string text = std::string(entry->displayName) + " " + GetMessageText(textNumber);
  return gamewnd::RunBox(text, kBoxKindYesNo) == kIdYes;
}

void UIEntryQueueWnd::Apply(int button) {
  // The boxes below run further frames, in which this window may be closed: from here on only the
  // entry taken now (a record of the table, which never changes) and the manager are used.
  const EntryQueueRecord* entry = CurrentEntry();
  struct Kind {
    bool (*check)();
    int confirm;
    int kind;
  };
  static constexpr Kind kKinds[] = {
      {&CheckIndividualApply, kTextConfirmIndividual, CEntryQueueMgr::kApplyIndividual},
      {&CheckPartyApply, kTextConfirmParty, CEntryQueueMgr::kApplyParty},
      {&CheckGuildApply, kTextConfirmGuild, CEntryQueueMgr::kApplyGuild}};
  const Kind& k = kKinds[button];
  if (!k.check() || !ConfirmApply(k.confirm)) return;
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance())
    queue->SendApply(k.kind, entry ? entry->name : "");
}

std::int64_t UIEntryQueueWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdIndividual:
        case kIdParty:
        case kIdGuild:
          Apply(static_cast<int>(v1));
          return 0;
        case kIdHelp:
          gamewnd::ToggleWindow(kEntryQueueHelpWnd);
          return 0;
        case kIdCloseEntry:
        case kIdClose:
          RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                                  static_cast<int>(v4));
          if (mgr) mgr->DeleteWindow(kEntryQueueWnd);
          return 0;
        default:
          return 0;
      }
    case kWndMsgInfoRecord: {
      placement_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!placement_) return 0;
      WindowInfoRecord& r = *placement_;
      const int screenW = UiScreenWidth(), screenH = UiScreenHeight();
      const bool valid = r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 &&
                         static_cast<std::int64_t>(r.x) <= static_cast<std::int64_t>(screenW) - r.width &&
                         static_cast<std::int64_t>(r.y) <= static_cast<std::int64_t>(screenH) - r.height;
      if (!valid) {
        r.x = 350;
        r.y = 150;
        r.width = 280;
        r.height = 360;
      }
      Move(r.x, r.y);
      return 0;
    }
    case UIEntryQueueListBox::kMsgLineChosen: {
      if (!list_) return 0;
      const std::int32_t id = list_->GetItemValue(static_cast<int>(v2));
      if (const EntryQueueRecord* record = CEntryQueueMgr::FindEntry(id)) SetEntryInfo(record);
      return 0;
    }
    default:
      return 0;
  }
}

void UIEntryQueueWnd::StoreInfo() {
  if (!placement_) return;
  StoreWindowRect(*this, placement_);
}

void UIEntryQueueWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIEntryQueueWnd; };
  RegisterWindowClass(kEntryQueueWnd, std::move(cls));
}
