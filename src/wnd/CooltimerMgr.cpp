#include "wnd/CooltimerMgr.h"

#include <algorithm>

#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "render/ScreenDraw.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"

namespace {

using SkillCooldown = CGameMode::SkillCooldown;
using SlotOverlay = CGameMode::CCooldownDisplay;

std::vector<SkillCooldown>& Cooldowns() {
  return CGameMode::s_skillCooldowns;
}

std::vector<SlotOverlay>& OverlaysOf(SkillCooldown& record, CooldownBar bar) {
  return bar == CooldownBar::kShortcutBar ? record.shortCutOverlays : record.quikSlotOverlays;
}

const std::vector<ShortcutIconPlace>& IconsOf(CooldownBar bar) {
  return bar == CooldownBar::kShortcutBar ? g_clientState.m_shortCutIcons : g_clientState.m_quikSlotIcons;
}

bool IsCompanionSkill(int skillId) {
  return CClientState::IsHomunSkillId(skillId) || CClientState::IsMercSkillId(skillId);
}

// Whether a clock reading lies before an end time: a signed difference, so that the system clock's
// wrap after 49 days changes nothing.
bool Before(std::uint32_t clock, std::uint32_t end) {
  return static_cast<std::int32_t>(end - clock) > 0;
}

std::vector<SlotOverlay>::iterator FindAt(std::vector<SlotOverlay>& overlays, int x, int y) {
  return std::find_if(overlays.begin(), overlays.end(),
                      [x, y](const SlotOverlay& o) { return o.x == x && o.y == y; });
}

// The record a skill's overlays belong to: the first keyed 9999 for a homunculus or mercenary skill,
// else the first keyed by the skill itself.
SkillCooldown* RecordOfSkill(int skillId) {
  const int key = IsCompanionSkill(skillId) ? CCooltimerMgr::kCompanionSkillsKey : skillId;
  for (SkillCooldown& record : Cooldowns())
    if (record.skillId == key) return &record;
  return nullptr;
}

// A new overlay of a record over an icon: the record's whole time, started when the record started.
SlotOverlay NewOverlay(const SkillCooldown& record, int x, int y) {
  return SlotOverlay{x, y, CCooltimerMgr::kIconSize, record.totalTime, record.endTime - record.totalTime,
                     0, 0};
}

}  // namespace

CCooltimerMgr::~CCooltimerMgr() = default;

std::uint32_t CCooltimerMgr::Clock() {
  IReplayLink& replay = ReplayLink();
  return replay.IsPlayingBack() ? replay.GetPlaybackClock() : plat::TimeGetTime();
}

// ---- Queues ----

void CCooltimerMgr::Queue(std::vector<QueuedFan>& queue, const CCooldownDisplay& fan) {
  QueuedFan& queued = queue.emplace_back();
  queued.count = fan.VertexCount();
  std::copy(fan.Vertices(), fan.Vertices() + queued.count, queued.vertices);
}

void CCooltimerMgr::Flush(std::vector<QueuedFan>& queue) {
  if (g_renderer) {
    for (const QueuedFan& fan : queue) {
      RenderPrimitive* primitive = g_renderer->NewPrimitive();
      TLVertex* vertices = g_renderer->AllocVertices(fan.count);
      std::copy(fan.vertices, fan.vertices + fan.count, vertices);
      primitive->vertices = vertices;
      primitive->vertexCount = fan.count;
      primitive->texture = ScreenDefaultTexture;
      g_renderer->AddPrimitive(primitive, kOverlayRenderFlags);
    }
  }
  queue.clear();
}

void CCooltimerMgr::FlushSlotOverlays() {
  Flush(slotQueue_);
}

void CCooltimerMgr::FlushAfterWindow(UIWindow*) {
  if (CCooltimerMgr* mgr = GetInstance()) mgr->FlushSlotOverlays();
}

void CCooltimerMgr::FlushStatusOverlays() {
  Flush(statusQueue_);
}

void CCooltimerMgr::ClearStatusOverlays() {
  statusQueue_.clear();
}

// ---- Status-icon overlays ----

void CCooltimerMgr::SetCooldown(int statusId, std::uint32_t totalMs, std::uint32_t startTime,
                                std::uint32_t elapsedMs) {
  statusOverlays_.erase(statusId);
  statusOverlays_.emplace(
      statusId, CCooldownDisplay(0, 0, 0, totalMs, startTime, elapsedMs, CCooldownDisplay::kStatusOverlay));
}

void CCooltimerMgr::RemoveCooldown(int statusId) {
  statusOverlays_.erase(statusId);
}

const CCooldownDisplay* CCooltimerMgr::FindStatusOverlay(int statusId) const {
  auto it = statusOverlays_.find(statusId);
  return it == statusOverlays_.end() ? nullptr : &it->second;
}

void CCooltimerMgr::DrawStatusOverlay(int statusId, int centreX, int centreY) {
  auto it = statusOverlays_.find(statusId);
  if (it == statusOverlays_.end()) return;
  CCooldownDisplay& overlay = it->second;
  overlay.SetPosition(centreX, centreY);
  if (!overlay.Build(0, 0, kStatusHalfSize, kStatusHalfSize, Clock())) return;
  overlay.Translate(static_cast<float>(centreX), static_cast<float>(centreY));
  Queue(statusQueue_, overlay);
}

// ---- Slot overlays ----

void CCooltimerMgr::DrawBarOverlays(CooldownBar bar, int rowLimit, int windowX, int windowY) {
  // Whatever is still queued was never flushed (no window manager drew it): it belongs to no frame.
  slotQueue_.clear();
  const int limit = rowLimit != 0 ? rowLimit : 6;
  const std::uint32_t clock = Clock();
  const std::vector<ShortcutIconPlace>& icons = IconsOf(bar);
  std::vector<SkillCooldown>& records = Cooldowns();
  for (std::size_t i = 0; i < records.size();) {
    SkillCooldown& record = records[i];
    if (!Before(clock, record.endTime)) {
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    std::vector<SlotOverlay>& overlays = OverlaysOf(record, bar);
    auto cover = [&](const ShortcutIconPlace& icon) {
      if (FindAt(overlays, icon.x, icon.y) == overlays.end())
        overlays.push_back(NewOverlay(record, icon.x, icon.y));
    };
    for (const ShortcutIconPlace& icon : icons) {
      if (record.skillId == icon.skillId ||
          (record.skillId == kAllSkillsKey && !CClientState::IsHomunSkillId(icon.skillId)))
        cover(icon);
      if (record.skillId == kCompanionSkillsKey && IsCompanionSkill(icon.skillId)) cover(icon);
    }
    for (const SlotOverlay& o : overlays) {
      if (o.y >= limit) continue;  // an icon of a row the window does not show
      CCooldownDisplay fan(0, o.x, o.y, o.totalTime, o.startTime, o.elapsed, CCooldownDisplay::kSlotOverlay);
      if (!fan.Build(0, 0, kSlotHalfSize, kSlotHalfSize, clock)) continue;
      fan.Translate(static_cast<float>(o.x + kSlotHalfSize + windowX),
                    static_cast<float>(o.y + kSlotHalfSize + windowY));
      Queue(slotQueue_, fan);
    }
    ++i;
  }
}

// ---- Slot changes ----

void CCooltimerMgr::ForgetSlotOverlay(CooldownBar bar, int skillId, int x, int y) {
  for (SkillCooldown& record : Cooldowns()) {
    if (record.skillId != skillId) continue;
    std::vector<SlotOverlay>& overlays = OverlaysOf(record, bar);
    if (auto it = FindAt(overlays, x, y); it != overlays.end()) overlays.erase(it);
    return;
  }
}

void CCooltimerMgr::SlotDraggedOff(CooldownBar bar, int skillId, int x, int y) {
  if (SkillCooldown* record = RecordOfSkill(skillId)) {
    std::vector<SlotOverlay>& overlays = OverlaysOf(*record, bar);
    if (auto it = FindAt(overlays, x, y); it != overlays.end()) overlays.erase(it);
  }
}

void CCooltimerMgr::SlotDropped(CooldownBar bar, int skillId, bool fromSameWindow, int fromX, int fromY,
                                int toX, int toY) {
  const bool fromTarget = fromSameWindow && fromX == toX && fromY == toY;
  // 1. The fan that covered the target slot goes (the draw gives the new skill its own).
  if (!fromTarget) {
    for (SkillCooldown& record : Cooldowns()) {
      std::vector<SlotOverlay>& overlays = OverlaysOf(record, bar);
      if (auto it = FindAt(overlays, toX, toY); it != overlays.end()) {
        overlays.erase(it);
        break;
      }
    }
  }
  // 2. A running cooldown of the skill follows it.
  SkillCooldown* record = RecordOfSkill(skillId);
  if (!record || !Before(plat::TimeGetTime(), record->endTime)) return;
  std::vector<SlotOverlay>& overlays = OverlaysOf(*record, bar);
  auto source = fromSameWindow ? FindAt(overlays, fromX, fromY) : overlays.end();
  // The quick slots are one row: their place along it is x.
  const bool oneRow = bar == CooldownBar::kQuickSlots;
  auto inLine = [&](const SlotOverlay& o) { return oneRow ? o.x == toX : o.y == toY; };
  auto moveTo = [&](SlotOverlay& o) {
    o.x = toX;
    o.y = toY;
  };
  if (source != overlays.end()) {
    if (oneRow || source->y == toY) {
      moveTo(*source);  // moved along its row
      return;
    }
    // Copied into another row: the slot it left in that row (the client state clears the skill's other
    // slot of the row) hands its fan over; otherwise the copy gets a fan for the time left.
    if (auto left = std::find_if(overlays.begin(), overlays.end(), inLine); left != overlays.end()) {
      moveTo(*left);
    } else if (FindAt(overlays, toX, toY) == overlays.end()) {
      overlays.push_back(NewOverlay(*record, toX, toY));
    }
    return;
  }
  // Dropped from elsewhere: the fan of the skill's slot it replaced in the row goes; the draw gives the
  // target one.
  if (auto left = std::find_if(overlays.begin(), overlays.end(), inLine); left != overlays.end())
    overlays.erase(left);
}
