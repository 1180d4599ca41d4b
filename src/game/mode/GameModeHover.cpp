// What the game mode writes next to the cursor and over the world's objects: the name balloon of the
// pointed object and of the marked target (kept alive only while the input pass keeps pointing at
// them), the banners of the aimed skill, the window attached to the player, the notice balloons running
// out, and the description balloon of the status icon under the cursor.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "actor/Item.h"
#include "actor/RenderObject.h"
#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "game/mode/KeptWindow.h"
#include "platform/api/Clock.h"
#include "res/ResGlobals.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/UINameBalloonText.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

constexpr int kHoverBalloonSide = 8;
constexpr int kHoverWarpPortalJob = 45;
constexpr std::uint32_t kHoverItemColour = 0x95EFFF;
constexpr std::uint32_t kHoverNoticeLifeMs = 20000;
constexpr int kHoverSpecialService = 12;
constexpr std::uint32_t kHoverSpecialFirst = 1610001, kHoverSpecialLast = 1610010;
constexpr std::uint32_t kHoverSpecialColour = 0xFF, kHoverSpecialSecond = 0x646464;
constexpr std::uint32_t kHoverStrongMonster = 0xFF, kHoverWeakMonster = 0x9B9B9B;
constexpr int kHoverBannerBytes = 35;
constexpr std::uint32_t kHoverBannerColour = 0x32FF32;
constexpr int kHoverBannerHintText = 234;
constexpr int kHoverGuildSkillText = 3573;
// The status icons' columns at the right edge of the screen.
constexpr int kHoverIconRightGap = 18, kHoverIconColumn = 45, kHoverIconColumnGap = 15;
constexpr int kHoverIconTop = 168, kHoverIconRow = 35, kHoverIconRowGap = 5;
constexpr int kHoverTooltipSide = 50;
constexpr std::int16_t kHoverTooltipWrap = 11;
constexpr std::uint32_t kHoverTooltipBack = 0xC0C0C0;
// A script that never answers an empty line still ends the tooltip here.
constexpr int kHoverTooltipMaxLines = 32;

CRenderObject* HoverObjectOf(CWorld* world, std::uint32_t id) {
  if (!world) return nullptr;
  if (auto* object = dynamic_cast<CRenderObject*>(world->GetActorOrPlayer(id))) return object;
  return dynamic_cast<CRenderObject*>(world->GetGroundItem(id));
}

// Whether a tooltip shows nothing but its starting blank (or nothing at all).
bool HoverTooltipBlank(const UITransBalloonText& tooltip) {
  if (tooltip.LineCount() == 0) return true;
  return tooltip.LineCount() == 1 && (tooltip.GetLine(0) == " " || tooltip.GetLine(0).empty());
}

// The aimed skill's banner text.
std::string HoverSkillBannerText(int skillId) {
  switch (skillId) {
    case 10000:
      return GetMessageText(kHoverGuildSkillText);
    case 20000:
      return "Please Marry Me";
    case 20001:
      return "Be my Baby";
    case 40000:
      return "Capture Monster";
    default:
      break;
  }
  if (skillId >= 291 && skillId <= 303) return "????";
  return QuerySkillName(skillId);
}

// An actor's name record and emblem line into its balloon; false (nothing filled) while its name is
// not known yet.
bool HoverFillActorBalloon(CGameMode& mode, UINameBalloonText& balloon, const CGameActor& actor) {
  const std::uint32_t id = actor.GetServerId();
  const CGameMode::NameRecord known = mode.GetNameRecord(id);
  if (known.name.empty()) return false;
  const ::NameRecord record{mode.ShownActorName(actor), known.partyName, known.guildName, known.positionName};
  balloon.SetNameRecord(record, !CClientState::IsPlayerJobId(actor.m_job));
  const std::string emblem = actor.m_guildId != 0 && g_clientState.m_showGuildEmblem
                                 ? g_clientState.MakeEmblemFileName(actor.m_guildId, actor.m_emblemVersion)
                                 : std::string();
  balloon.SetSecondLine(emblem.c_str());
  return true;
}

}  // namespace

// ---- The per-pass work ----

void CGameMode::UpdateHoverTexts() {
  // 1. The balloons live while the input pass keeps filling them.
  struct Kept {
    WindowSlot<UINameBalloonText>& slot;
    std::int32_t& seen;
    std::uint32_t id;
  };
  for (Kept kept : {Kept{m_hoverBalloon, m_hoverBalloonSeen, m_hoverBalloonId},
                    Kept{m_targetBalloon, m_targetBalloonSeen, m_targetBalloonId}}) {
    UINameBalloonText* balloon = *kept.slot;
    if (!balloon) continue;
    if (kept.seen == 0) {
      kept.seen = 1;
      PlaceNameBalloon(*balloon, kept.id);
    } else {
      PostDestroyKept(kept.slot);
    }
  }
  // 2. Notice balloons go 20 s after they were last filled (an unsigned difference, across the wrap).
  const std::uint32_t now = plat::TimeGetTime();
  if (*m_noticeBalloon1 && now - m_noticeBalloon1Time >= kHoverNoticeLifeMs)
    PostDestroyKept(m_noticeBalloon1);
  if (*m_noticeBalloon2 && now - m_noticeBalloon2Time >= kHoverNoticeLifeMs)
    PostDestroyKept(m_noticeBalloon2);
  // 3. The aimed-skill banners.
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const int w = UiScreenWidth(), h = UiScreenHeight();
  if (m_interactionMode == 0) {
    PostDestroyKept(m_skillBannerName);
    PostDestroyKept(m_skillBannerHint);
  } else if (windows) {
    bool fresh = false;
    if (!*m_skillBannerName) {
      auto* banner = new KeptWindow<UITransBalloonText>(m_skillBannerName);
      banner->Create(kHoverBalloonSide, kHoverBalloonSide);
      windows->AddWindow(banner);
      *m_skillBannerName = banner;
      fresh = true;
    }
    UITransBalloonText* banner = *m_skillBannerName;
    if (fresh || m_skillBannerSkillId != m_interactionSkillId) {
      m_skillBannerSkillId = m_interactionSkillId;
      banner->SetText(HoverSkillBannerText(m_interactionSkillId).c_str(), kHoverBannerBytes);
      banner->SetTextColor(kHoverBannerColour);
      banner->SetSecondColor(0);
      banner->Move((w - 640) / 2 - banner->Width() / 2 + 320, h * 46 / 480);
    }
    if (!*m_skillBannerHint) {
      auto* hint = new KeptWindow<UITransBalloonText>(m_skillBannerHint);
      hint->Create(kHoverBalloonSide, kHoverBalloonSide);
      windows->AddWindow(hint);
      *m_skillBannerHint = hint;
      hint->SetText(GetMessageText(kHoverBannerHintText), kHoverBannerBytes);
      hint->SetTextColor(kHoverBannerColour);
      hint->SetSecondColor(0);
      hint->Move((w - 640) / 2 - hint->Width() / 2 + 320, h * 400 / 480);
    }
  }
  // 4. The window attached to the player follows it.
  if (UIWindow* attached = *m_playerAttachedWnd) {
    if (const auto* player = dynamic_cast<const CRenderObject*>(m_world ? m_world->player : nullptr)) {
      attached->Move(
          player->m_screenX - 30,
          player->m_screenY + static_cast<int>(static_cast<float>(h * 12 / 480) * player->m_screenScale));
    }
  }
}

void CGameMode::ResetHoverState() {
  for (auto* slot : {&m_hoverBalloon, &m_targetBalloon}) *(*slot) = nullptr;
  for (auto* slot : {&m_skillBannerName, &m_skillBannerHint, &m_statusTooltip}) *(*slot) = nullptr;
  *m_playerAttachedWnd = nullptr;
  *m_playerGauge = nullptr;
  m_hoverBalloonId = m_targetBalloonId = 0;
  m_hoverBalloonSeen = m_targetBalloonSeen = 0;
  m_hoverBalloonWidth = m_hoverBalloonHeight = 0;
  m_skillBannerSkillId = 0;
  m_popupTargetId = 0;
  m_statusTooltipId = -1;
  const std::uint32_t now = plat::TimeGetTime();
  m_noticeBalloon1Time = m_noticeBalloon2Time = now;
}

// ---- Name balloons ----

UINameBalloonText* CGameMode::CreateNameBalloon(WindowSlot<UINameBalloonText>& slot) {
  if (*slot) return *slot;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return nullptr;
  UINameBalloonText* balloon;
  if (m_nameBalloonPos == 2 || m_nameBalloonPos == 3)
    balloon = new KeptWindow<UIVerticalNameBalloonText, UINameBalloonText>(slot);
  else
    balloon = new KeptWindow<UINameBalloonText>(slot);
  balloon->Create(kHoverBalloonSide, kHoverBalloonSide);
  windows->AddWindow(balloon);
  *slot = balloon;
  return balloon;
}

CGameMode::BalloonPlace CGameMode::NameBalloonPlace(int layout, bool hasAnchor, int ax, int ay, float scale,
                                                    int bw, int bh, int screenW, int screenH) {
  if (!hasAnchor || layout < 0 || layout > 3) layout = 0;
  // The screen-relative steps are whole pixels of the screen size before the object's scale applies.
  const auto scaled = [scale](int step) { return static_cast<int>(static_cast<float>(step) * scale); };
  BalloonPlace place;
  switch (layout) {
    case 1:
      place = {ax - bw / 2, ay + scaled(screenH * -100 / 480)};
      break;
    case 2:
      place = {ax + scaled(screenW * -30 / 640) - bw / 2, ay + scaled(screenH * -25 / 480) - bh / 2};
      break;
    case 3:
      place = {ax + scaled(screenW * 30 / 640) - bw / 2, ay + scaled(screenH * -25 / 480) - bh / 2};
      break;
    default:
      place = {ax - bw / 2, ay + scaled(screenH * 20 / 480)};
      break;
  }
  if (place.x < -2) place.x = -3;
  if (place.y < -2) place.y = -3;
  place.x = std::min(place.x, screenW - bw + 3);
  place.y = std::min(place.y, screenH - bh + 3);
  return place;
}

bool CGameMode::PlaceNameBalloon(UIWindow& balloon, std::uint32_t id) {
  const CRenderObject* object = HoverObjectOf(m_world, id);
  if (!object) return false;
  const int w = UiScreenWidth(), h = UiScreenHeight();
  const bool anchored =
      object->m_screenX >= 0 && object->m_screenY >= 0 && object->m_screenX < w && object->m_screenY < h;
  const BalloonPlace place =
      NameBalloonPlace(m_nameBalloonPos, anchored, object->m_screenX, object->m_screenY,
                       object->m_screenScale, balloon.Width(), balloon.Height(), w, h);
  balloon.Move(place.x, place.y);
  return true;
}

void CGameMode::ShowNameBalloon(std::uint32_t id) {
  if (id == 0) return;
  m_hoverBalloonId = id;
  if (CGameActor* actor = FindWorldActor(id)) {
    if (actor->m_job == kHoverWarpPortalJob) return;
    m_hoverBalloonSeen = 0;
    ShowActorNameBalloon(actor);
    if (m_copyNameOn && CClientState::IsPlayerJobId(actor->m_job) &&
        IsAdminAccount(static_cast<std::uint32_t>(g_clientState.m_accountId))) {
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
        windows->SelectWhisperName(FindActorName(static_cast<int>(id)).c_str());
    }
    return;
  }
  if (m_world && id == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
    if (auto* player = dynamic_cast<CGameActor*>(m_world->player)) {
      m_hoverBalloonSeen = 0;
      ShowActorNameBalloon(player);
    }
    return;
  }
  auto* item = m_world ? dynamic_cast<CItem*>(m_world->GetGroundItem(id)) : nullptr;
  if (!item) return;
  UINameBalloonText* balloon = CreateNameBalloon(m_hoverBalloon);
  if (!balloon) return;
  // The item's balloon is kept alive like an actor's while the cursor stays on the item.
  m_hoverBalloonSeen = 0;
  ::NameRecord record;
  record.name = item->m_itemLabel;
  balloon->SetNameRecord(record, true);
  balloon->SetSecondLine("");
  balloon->SetTextColor(kHoverItemColour);
  balloon->SetSecondColor(0);
  m_hoverBalloonWidth = balloon->Width();
  m_hoverBalloonHeight = balloon->Height();
  PlaceNameBalloon(*balloon, id);
}

void CGameMode::ShowActorNameBalloon(CGameActor* actor) {
  if (!actor) return;
  UINameBalloonText* balloon = CreateNameBalloon(m_hoverBalloon);
  if (!balloon) return;
  const std::uint32_t id = actor->GetServerId();
  if (!HoverFillActorBalloon(*this, *balloon, *actor)) return;
  m_hoverBalloonWidth = balloon->Width();
  m_hoverBalloonHeight = balloon->Height();
  std::uint32_t colour, second = 0;
  if (ServiceType == kHoverSpecialService && id >= kHoverSpecialFirst && id <= kHoverSpecialLast &&
      id != 1610005 && id != 1610008) {
    colour = kHoverSpecialColour;
    second = kHoverSpecialSecond;
  } else {
    colour = GetNameColor(actor->m_job, id);
    if (!CClientState::IsPlayerJobId(actor->m_job) && actor->m_level > 0 && IsMonsterJob(actor->m_job)) {
      const int gap = g_clientState.m_baseLevel - actor->m_level;
      if (gap < -10) colour = kHoverStrongMonster;
      if (gap > 15) colour = kHoverWeakMonster;
    }
  }
  balloon->SetTextColor(colour);
  balloon->SetSecondColor(second);
  PlaceNameBalloon(*balloon, id);
}

void CGameMode::ShowTargetNameBalloon(CGameActor* actor) {
  if (!actor) return;
  UINameBalloonText* balloon = CreateNameBalloon(m_targetBalloon);
  if (!balloon) return;
  const std::uint32_t id = actor->GetServerId();
  m_targetBalloonId = id;
  m_targetBalloonSeen = 0;
  if (!HoverFillActorBalloon(*this, *balloon, *actor)) return;
  balloon->SetTextColor(GetNameColor(actor->m_job, id));
  balloon->SetSecondColor(0);
  PlaceNameBalloon(*balloon, id);
}

// ---- The status tooltip ----

int CGameMode::StatusIconIndex(int x, int y, int screenW, int screenH, int count) {
  const int rows = (screenH - 169) / kHoverIconRow;
  // No tooltip while not even one row of icons fits.
  if (rows < 1 || count <= 0) return -1;
  const int right = screenW - kHoverIconRightGap;
  if (x > right || y < kHoverIconTop) return -1;
  const int fromRight = right - x, fromTop = y - kHoverIconTop;
  if (fromRight % kHoverIconColumn >= kHoverIconColumn - kHoverIconColumnGap) return -1;
  if (fromTop % kHoverIconRow >= kHoverIconRow - kHoverIconRowGap) return -1;
  const int row = fromTop / kHoverIconRow;
  if (row >= rows) return -1;
  const std::int64_t index = std::int64_t{fromRight / kHoverIconColumn} * rows + row;
  return index < count ? static_cast<int>(index) : -1;
}

std::string CGameMode::FillStatusTimeLine(const std::string& line, const std::string& time) {
  // Only a text with exactly one "%s" and no other conversion takes the time; "%%" is a plain "%".
  std::size_t at = std::string::npos;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%') continue;
    if (i + 1 < line.size() && line[i + 1] == '%') {
      ++i;
      continue;
    }
    if (i + 1 < line.size() && line[i + 1] == 's' && at == std::string::npos) {
      at = i;
      ++i;
      continue;
    }
    return line;
  }
  if (at == std::string::npos) return line;
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == at) {
      out += time;
      ++i;
    } else if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

void CGameMode::ShowStatusTooltip(int x, int y) {
  UITransBalloonText* tooltip = *m_statusTooltip;
  if (tooltip) tooltip->SetShow(false);
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return;
  const int w = UiScreenWidth(), h = UiScreenHeight();
  const int index = StatusIconIndex(x, y, w, h, static_cast<int>(windows->statusIcons.size()));
  if (index < 0) return;
  const int rows = (h - 169) / kHoverIconRow;
  const int statusId = windows->statusIcons[static_cast<std::size_t>(index)].kind;
  if (statusId == -1) {
    m_statusTooltipId = -1;
    if (tooltip) tooltip->SetText(" ", kHoverBannerBytes);
    return;
  }
  CLuaBridge* lua = g_clientState.m_luaHost;
  int hasLimit = 0, timeLine = -1;
  if (!lua || !lua->CallFunction("GetTimeLimitInfo", "d>dd", statusId, &hasLimit, &timeLine)) {
    hasLimit = 0;
    timeLine = -1;
  }
  std::string time;
  if (hasLimit) GetStatusTimeText(statusId, time);
  if (statusId == m_statusTooltipId && tooltip) {
    if (!HoverTooltipBlank(*tooltip)) tooltip->SetShow(true);
  } else {
    if (!tooltip) {
      auto* made = new KeptWindow<UITransBalloonText>(m_statusTooltip);
      made->Create(kHoverTooltipSide, kHoverTooltipSide);
      windows->AddWindow(made);
      made->SetLineWidth(kHoverTooltipWrap);
      made->SetBackColor(kHoverTooltipBack);
      *m_statusTooltip = tooltip = made;
    } else {
      tooltip->SetText(" ", kHoverBannerBytes);
    }
    for (int line = 1; lua && line <= kHoverTooltipMaxLines; ++line) {
      std::string text;
      int r = 0, g = 0, b = 0;
      if (!lua->CallFunction("GetStateIconDescript", "dd>sddd", statusId, line, &text, &r, &g, &b)) break;
      if (text.empty()) break;
      if (line == timeLine && hasLimit) text = FillStatusTimeLine(text, time);
      const std::uint32_t colour = static_cast<std::uint32_t>(r & 0xFF) |
                                   static_cast<std::uint32_t>(g & 0xFF) << 8 |
                                   static_cast<std::uint32_t>(b & 0xFF) << 16;
      if (line == 1 || HoverTooltipBlank(*tooltip))
        tooltip->SetTextAndColor(text.c_str(), colour);
      else
        tooltip->AddText(text.c_str(), colour);
    }
    if (!HoverTooltipBlank(*tooltip)) {
      const int right = w - kHoverIconRightGap;
      const int tx = right - (index / rows) * kHoverIconColumn - tooltip->Width() - 30;
      int ty = (index % rows) * kHoverIconRow + 171;
      if (ty + tooltip->Height() > h) ty = h - tooltip->Height();
      tooltip->Move(tx, ty);
      tooltip->SetShow(true);
    }
    m_statusTooltipId = statusId;
  }
  // The countdown line is written again on every pass while the cursor rests on the icon.
  if (timeLine >= 1 && hasLimit && lua) {
    std::string text;
    if (lua->CallFunction("GetStateIconDescript", "dd>s", statusId, timeLine, &text))
      tooltip->ReplaceLine(timeLine - 1, FillStatusTimeLine(text, time).c_str());
  }
}
