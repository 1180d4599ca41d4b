#include "wnd/UIGuildInfoManageWnd.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "platform/api/FileSystem.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/GameModeLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kInfoTextName = 328, kInfoTextLevel = 329, kInfoTextMaster = 330, kInfoTextMembers = 331;
constexpr int kInfoTextAverage = 332, kInfoTextTendency = 334, kInfoTextExp = 335, kInfoTextSection = 336;
constexpr int kInfoTextPoints = 337, kInfoTextAllies = 338, kInfoTextEnemies = 339;
constexpr int kInfoLevelWithoutExp = 50;
constexpr std::uint32_t kInfoRed = 0x0000FF;
constexpr int kInfoRelationRows = 3, kInfoRelationRowHeight = 16;
constexpr int kInfoAllyTop = 157, kInfoEnemyTop = 231;
constexpr int kInfoRelationLeft = 201, kInfoRelationRight = 287;
constexpr int kInfoChoiceWidth = 160, kInfoChoiceRowHeight = 16, kInfoChoiceMaxHeight = 160;
constexpr float kInfoTendencyScale = 0.42f;

std::string GuildInfoLine(int text, const std::string& value) {
  return std::string(GetMessageText(text)) + " : " + value;
}

// The relation entries of one kind (0 allies, 1 enemies) in list order.
std::vector<const RelatedGuildInfo*> InfoRelations(std::int32_t relation) {
  std::vector<const RelatedGuildInfo*> found;
  for (const RelatedGuildInfo& r : g_guildInfo.m_relatedGuilds)
    if (r.relation == relation) found.push_back(&r);
  return found;
}

// A name the player picked from the emblem list: a plain file name of the folder, nothing that could
// name another folder or a pattern.
bool InfoPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

}  // namespace

void UIGuildInfoManageWnd::OnCreate(int, int) {
  CreateTabs();
  editButton_ = gamewnd::AddButton(this, "btn_edit", kIdEditEmblem, -200, -200);
  const CGuildInfo& guild = g_guildInfo;
  guildId_ = guild.m_guildId;
  emblemVersion_ = guild.m_emblemId;
  MakeEmblemName();
  PlaceEditButton();
  RequestPages({0, 1});
  if (guildId_ != 0 && !LoadUiBitmap(emblemName_)) SendToMode(kModeEmblemRequest, guildId_);
}

void UIGuildInfoManageWnd::MakeEmblemName() {
  emblemName_ = GameModeLink().EmblemName(guildId_, emblemVersion_);
}

void UIGuildInfoManageWnd::PlaceEditButton() {
  if (!editButton_) return;
  if (IsMaster())
    editButton_->Move(width_ - editButton_->Width() - 8, 69);
  else
    Park(editButton_);
}

void UIGuildInfoManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  const CGuildInfo& guild = g_guildInfo;
  const auto print = [this](int x, int y, const std::string& text, std::uint32_t colour = 0) {
    PrintText(x, y, text.c_str(), 0, 0, kDefaultFontHeight, colour);
  };
  print(8, 49, GuildInfoLine(kInfoTextName, guild.m_guildName));
  print(8, 65, GuildInfoLine(kInfoTextLevel, std::to_string(guild.m_level)));
  print(8, 81, GuildInfoLine(kInfoTextMaster, guild.m_masterName));
  const std::string members = GuildInfoLine(
      kInfoTextMembers, std::to_string(guild.m_memberCount) + " / " + std::to_string(guild.m_memberLimit));
  print(8, 97, members);
  const int membersWidth = GetTextWidth(members.c_str());
  const CBitmapRes* online = LoadUiBitmap(UiPath("basic_interface\\grp_online.bmp"));
  if (ServiceType == 0) {
    DrawBitmap(128, 95, online, true);
    print(138, 97, "   " + std::to_string(guild.m_memberCount2));
  } else {
    DrawBitmap(membersWidth + 16, 95, online, true);
    print(membersWidth + 16 + (online ? online->width : 0), 97, " " + std::to_string(guild.m_memberCount2));
  }
  print(8, 113, GuildInfoLine(kInfoTextAverage, std::to_string(guild.m_averageLevel)));
  print(8, 161, GetMessageText(kInfoTextTendency));
  const bool capped = guild.m_level >= kInfoLevelWithoutExp;
  print(200, 49, GuildInfoLine(kInfoTextExp, std::to_string(capped ? 0 : guild.m_exp)),
        capped ? kInfoRed : 0);
  print(200, 73, GetMessageText(kInfoTextSection));
  print(200, 97, GuildInfoLine(kInfoTextPoints, std::to_string(guild.m_taxPoints)));
  print(200, 139, GetMessageText(kInfoTextAllies));
  print(200, 213, GetMessageText(kInfoTextEnemies));

  FillRect(299, 64, 26, 26, ColorChipArgb(6, 2));
  if (const CBitmapRes* emblem = LoadUiBitmap(emblemName_)) DrawBitmap(300, 65, emblem, false);

  FillRect(23, 188, 90, 90, ColorChipArgb(14, 6));
  FillRect(24, 189, 88, 88, ColorChipArgb(6, 2));
  FillRect(67, 189, 2, 88, ColorChipArgb(22, 2));
  FillRect(24, 232, 88, 2, ColorChipArgb(22, 2));
  // Values from outside are held to the graph's range before scaling, so no product overflows.
  const auto offset = [](std::int32_t value) {
    return static_cast<int>(kInfoTendencyScale * static_cast<float>(std::clamp(value, -1000, 1000)));
  };
  FillRect(67 + offset(guild.m_tendency1), 232 - offset(guild.m_tendency2), 2, 2, ColorChipArgb(2, 2));
  print(63, 176, "R");
  print(11, 227, "V");
  print(64, 281, "W");
  print(116, 227, "F");

  for (int kind = 0; kind < 2; ++kind) {
    const int top = kind == 0 ? kInfoAllyTop : kInfoEnemyTop;
    FillRect(200, top - 2, 168, 48, ColorChipArgb(14, 6));
    const std::vector<const RelatedGuildInfo*> rows = InfoRelations(kind);
    const int selected = kind == 0 ? selectedAlly_ : selectedEnemy_;
    for (int i = 0; i < kInfoRelationRows && i < static_cast<int>(rows.size()); ++i) {
      const int y = top + kInfoRelationRowHeight * i;
      if (i == selected) FillRect(204, y, 80, kInfoRelationRowHeight, ColorChipArgb(6, 2));
      print(204, y, rows[static_cast<std::size_t>(i)]->guildName);
    }
  }
}

void UIGuildInfoManageWnd::OnRBtnUp(int x, int y) {
  if (x < kInfoRelationLeft || x > kInfoRelationRight) return;
  int kind = -1;
  if (y > kInfoAllyTop && y < kInfoAllyTop + 48)
    kind = 0;
  else if (y > kInfoEnemyTop && y < kInfoEnemyTop + 48)
    kind = 1;
  if (kind < 0) return;
  selectedAlly_ = selectedEnemy_ = -1;
  const int count = g_guildInfo.CountRelatedGuilds(kind);
  const int row = (y - (kind == 0 ? kInfoAllyTop : kInfoEnemyTop)) / kInfoRelationRowHeight;
  if (count > 0) (kind == 0 ? selectedAlly_ : selectedEnemy_) = row;
  const std::vector<const RelatedGuildInfo*> rows = InfoRelations(kind);
  selectedGuildId_ = row < kInfoRelationRows && row < static_cast<int>(rows.size())
                         ? rows[static_cast<std::size_t>(row)]->guildId
                         : 0;
  if (count > row && count > 0) SendMsg(this, kWndMsgOpenMenu);
  Invalidate();
}

void UIGuildInfoManageWnd::FollowRelation() {
  const int kind = selectedAlly_ >= 0 ? 0 : selectedEnemy_ >= 0 ? 1 : -1;
  if (kind < 0 || selectedGuildId_ == 0) return;
  // Relations come and go (a guild ends an alliance): the selection stays with its guild, so that the
  // menu never ends the relation with the guild that moved into the row.
  const std::vector<const RelatedGuildInfo*> rows = InfoRelations(kind);
  int row = -1;
  for (int i = 0; i < kInfoRelationRows && i < static_cast<int>(rows.size()); ++i)
    if (rows[static_cast<std::size_t>(i)]->guildId == selectedGuildId_) row = i;
  if (row < 0) {
    selectedAlly_ = selectedEnemy_ = -1;
    selectedGuildId_ = 0;
  } else {
    (kind == 0 ? selectedAlly_ : selectedEnemy_) = row;
  }
}

void UIGuildInfoManageWnd::OpenRelationMenu() {
  menu_.clear();
  CloseMenu();
  if (!IsMaster()) return;
  menu_.push_back(MenuEntry{GetMessageText(kTextEndRelation), kCmdEndRelation});
  OpenMenu(menu_);
}

void UIGuildInfoManageWnd::RunMenuCommand(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(menu_.size())) return;
  if (menu_[static_cast<std::size_t>(index)].command != kCmdEndRelation) return;
  FollowRelation();
  const int kind = selectedAlly_ >= 0 ? 0 : selectedEnemy_ >= 0 ? 1 : -1;
  if (kind < 0) return;
  const int row = kind == 0 ? selectedAlly_ : selectedEnemy_;
  const std::vector<const RelatedGuildInfo*> rows = InfoRelations(kind);
  if (row >= kInfoRelationRows || row >= static_cast<int>(rows.size())) return;
  const std::int32_t guildId = rows[static_cast<std::size_t>(row)]->guildId;
  if (guildId != 0) SendToMode(kModeEndRelation, guildId, kind);
}

// ---- Emblem ----

void UIGuildInfoManageWnd::ListEmblemFiles() {
  emblemFiles_.clear();
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles(std::string(kEmblemFolder) + "\\*.bmp", entries)) return;
  for (const plat::FolderEntry& e : entries)
    if (!e.isFolder && !e.isLink && InfoPlainFileName(e.name)) emblemFiles_.push_back(e.name);
}

void UIGuildInfoManageWnd::EditEmblem() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  ListEmblemFiles();
  if (emblemFiles_.empty()) return;
  const int height =
      std::min(kInfoChoiceRowHeight * static_cast<int>(emblemFiles_.size()), kInfoChoiceMaxHeight);
  OpenChoice(emblemFiles_, kInfoChoiceWidth, height, width_ - 163, 86);
}

bool UIGuildInfoManageWnd::LoadEmblemFile(const std::string& name) {
  emblemBytes_.clear();
  if (!InfoPlainFileName(name)) return false;
  // The name must still be a plain file of the folder (not a folder, not a link) when it is read.
  const std::string path = std::string(kEmblemFolder) + "\\" + name;
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles(path, entries) || entries.size() != 1 || entries[0].isFolder || entries[0].isLink)
    return false;
  std::unique_ptr<plat::IFile> file = plat::OpenForRead(path);
  if (!file) return false;
  const std::uint64_t size = file->Size();
  if (size == 0 || size > kMaxEmblemFileBytes) return false;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
  if (!file->ReadAt(0, raw.data(), raw.size())) return false;
  CBitmapRes picture;
  if (!picture.DecodeImage(name, raw.data(), raw.size(), true) || picture.width != kEmblemSide ||
      picture.height != kEmblemSide)
    return false;
  // The compressed copy may be no longer than the file and must fit the upload.
  std::vector<std::uint8_t> packed(raw.size());
  uLongf length = static_cast<uLongf>(packed.size());
  if (compress(packed.data(), &length, raw.data(), static_cast<uLong>(raw.size())) != Z_OK ||
      length > kMaxEmblemUpload)
    return false;
  packed.resize(length);
  emblemBytes_ = std::move(packed);
  return true;
}

void UIGuildInfoManageWnd::ChooseEmblem(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(emblemFiles_.size())) return;
  const std::string name = emblemFiles_[static_cast<std::size_t>(index)];
  if (!LoadEmblemFile(name)) return;
  SendToMode(kModeEmblemUpload, ValueOf(emblemBytes_.data()), static_cast<std::int64_t>(emblemBytes_.size()),
             guildId_);
  SendToMode(kModeEmblemRequest, guildId_);
}

std::int64_t UIGuildInfoManageWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdEditEmblem) {
        EditEmblem();
        return 0;
      }
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgChoice:
      ChooseEmblem(v1);
      return 0;
    case kWndMsgMenuChosen:
      RunMenuCommand(v1);
      return 0;
    case kWndMsgOpenMenu:
      OpenRelationMenu();
      return 0;
    case kWndMsgRefresh:
      guildId_ = g_guildInfo.m_guildId;
      emblemVersion_ = g_guildInfo.m_emblemId;
      MakeEmblemName();
      PlaceEditButton();
      FollowRelation();
      RefreshAll();
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
