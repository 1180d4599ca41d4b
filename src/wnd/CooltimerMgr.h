#pragma once
// The cooldown overlays (CooldownDisplay.h) of the shortcut windows and of the status icons.
//
// Slot overlays: the game mode's skill cooldown list (CGameMode::s_skillCooldowns) holds one record per
// running cooldown, keyed by a skill id, or by 577 (every skill but the homunculus's) or 9999 (every
// homunculus and mercenary skill), with its end and total time and the overlays over the shortcut
// bar's and the quick slots' icons. Each shortcut window, at the end of its drawing, runs the overlay
// step for its icons (DrawBarOverlays): running records get an overlay for every icon of their skills
// that has none, and every overlay is queued; expired records are removed by whichever window draws
// first. An overlay belongs to the icon at its place in the window (the windows put each slot's icon at
// a place of its own). The window manager flushes the queue to the renderer right after each window
// (FlushAfterWindow), so the fans lie on top of the window they belong to. When slots change the
// windows move or drop the overlays with them (the slot-change operations).
//
// Status-icon overlays: one per timed status of the player, by status id, set by the status handlers
// through the group-B link (GroupBWindows.h); drawn at a status icon's centre and flushed, or cleared
// while the player is blind, by whoever draws the status icons.
//
// The overlays follow the replay clock while a replay plays back, else the system clock; the slot
// changes always read the system clock. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "render/RenderPrimitive.h"
#include "res/Singleton.h"
#include "wnd/CooldownDisplay.h"

class UIWindow;
struct ShortcutIconPlace;

// The two shortcut windows whose icons carry slot overlays.
enum class CooldownBar { kShortcutBar, kQuickSlots };

class CCooltimerMgr : public TSingleton<CCooltimerMgr> {
 public:
  static constexpr int kAllSkillsKey = 577;         // every skill but the homunculus's
  static constexpr int kCompanionSkillsKey = 9999;  // every homunculus and mercenary skill
  static constexpr int kSlotHalfSize = 12;          // a slot overlay covers a 24 x 24 icon
  static constexpr int kStatusHalfSize = 16;        // a status overlay covers a 32 x 32 icon
  static constexpr int kIconSize = 24;
  static constexpr unsigned kOverlayRenderFlags = 0x201;  // the screen list, translucent

  ~CCooltimerMgr();
  CCooltimerMgr(const CCooltimerMgr&) = delete;
  CCooltimerMgr& operator=(const CCooltimerMgr&) = delete;

  // The replay clock while a replay plays back, else the system clock.
  static std::uint32_t Clock();

  // ---- Status-icon overlays ----
  // Replaces the overlay of a status id with a new one: its total time, start time and the time already
  // elapsed then (ms).
  void SetCooldown(int statusId, std::uint32_t totalMs, std::uint32_t startTime, std::uint32_t elapsedMs);
  void RemoveCooldown(int statusId);
  // The overlay of a status id, or null.
  const CCooldownDisplay* FindStatusOverlay(int statusId) const;
  // Queues the overlay of a status id (when it has one) around an icon centre on the screen.
  void DrawStatusOverlay(int statusId, int centreX, int centreY);
  // Files the queued status overlays with the renderer, or drops them (while the player is blind).
  void FlushStatusOverlays();
  void ClearStatusOverlays();

  // ---- Slot overlays ----
  // The overlay step of one shortcut window at the end of its drawing: its icons are those it drew in
  // this drawing (the client state's icon list of that window); overlays at a y of rowLimit or more
  // are skipped (0: 6); the window's screen position places them.
  void DrawBarOverlays(CooldownBar bar, int rowLimit, int windowX, int windowY);
  // Files the queued slot overlays with the renderer.
  void FlushSlotOverlays();
  // The window manager's after-window hook: the slot overlays of the window just drawn.
  static void FlushAfterWindow(UIWindow* window);
  std::size_t QueuedSlotOverlays() const { return slotQueue_.size(); }
  std::size_t QueuedStatusOverlays() const { return statusQueue_.size(); }

  // ---- Slot changes (the icon places are window coordinates) ----
  // A slot shows no skill of the player's any more: the first record keyed by the skill id loses the
  // window's overlay at that place.
  static void ForgetSlotOverlay(CooldownBar bar, int skillId, int x, int y);
  // The skill was dragged off the window from the icon at (x, y): the skill's record loses the overlay
  // there.
  static void SlotDraggedOff(CooldownBar bar, int skillId, int x, int y);
  // The skill was dropped on the slot whose icon lies at (toX, toY), from the slot at (fromX, fromY) of
  // the same window, or from elsewhere (fromSameWindow false).
  static void SlotDropped(CooldownBar bar, int skillId, bool fromSameWindow, int fromX, int fromY, int toX,
                          int toY);

 private:
  friend class TSingleton<CCooltimerMgr>;
  CCooltimerMgr() = default;

  // A fan's vertices waiting for the renderer (kept by value: the renderer's pools last one frame).
  struct QueuedFan {
    TLVertex vertices[CCooldownDisplay::kMaxVertices];
    int count = 0;
  };
  static void Queue(std::vector<QueuedFan>& queue, const CCooldownDisplay& fan);
  static void Flush(std::vector<QueuedFan>& queue);

  std::vector<QueuedFan> slotQueue_;
  std::vector<QueuedFan> statusQueue_;
  std::map<int, CCooldownDisplay> statusOverlays_;
};
