// The camera under the mouse: the right button turns, tilts (Shift) and zooms (Ctrl) it; the wheel
// tilts (Shift) or zooms it. The view's requested latitude, heading and distance are the working
// values: the view glides toward them, and the mode's exit keeps them for the next map of the kind.
#include <cstdint>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "core/Mouse.h"
#include "core/SoundMgr.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/View.h"
#include "world/World.h"

namespace {

constexpr int kCameraCursorTurn = 4;
constexpr int kCameraMsgEndDrag = 18;
constexpr int kCameraMsgLeaveAim = 71;
constexpr float kCameraDefaultDistance = 300.0f;
constexpr float kCameraDoubleClickLatitude = -50.0f;
constexpr float kCameraIndoorTurn = 20.0f;
constexpr float kCameraWheelTilt = 5.0f;
constexpr float kCameraWheelZoom = 24.3f;
// The shortcut bar's slots a wheel turn uses with the second quick-spell option, and the right
// button's shortcut.
constexpr int kCameraWheelSlotForward = 7, kCameraWheelSlotBackward = 6;
constexpr int kCameraRightShortcut = 8;
// The sitting case that lets the camera go three times further.
constexpr std::uint32_t kCameraSitSkill = 441;
constexpr int kCameraSitRidingJob = 4047;
constexpr int kCameraSitBlockingEffect = 334;
constexpr float kCameraSitFactor = 3.0f;

// The tilt's bounds: from the map's limits, else around -45 (-45 - d .. d - 70, or d - 45 while Ctrl
// is held close enough), d being 20 outdoors and 10 indoors. The upper bound goes last, so it wins
// when the two cross.
float CameraClampLatitude(float latitude, const CGameMode& mode, float distance, bool ctrl) {
  float lower, upper;
  if (mode.m_hasViewPoint) {
    lower = mode.m_viewPoint[7];
    upper = mode.m_viewPoint[6];
  } else {
    const float d = mode.m_isOutdoorMap ? 20.0f : 10.0f;
    lower = -45.0f - d;
    upper = ctrl && distance <= CGameMode::kOutdoorMaxDistance ? d - 45.0f : d - 70.0f;
  }
  if (latitude < lower) latitude = lower;
  if (latitude > upper) latitude = upper;
  return latitude;
}

// The distance's bounds: from the map's limits, else 230 up to 400 outdoors or 300 indoors.
float CameraClampDistance(float distance, const CGameMode& mode) {
  float lower, upper;
  if (mode.m_hasViewPoint) {
    lower = mode.m_viewPoint[0];
    upper = static_cast<float>(mode.m_viewPoint[0]) + static_cast<float>(mode.m_viewPoint[1]);
  } else {
    lower = CGameMode::kMinDistance;
    upper = mode.m_isOutdoorMap ? CGameMode::kOutdoorMaxDistance : CGameMode::kIndoorMaxDistance;
  }
  if (distance < lower) distance = lower;
  if (distance > upper) distance = upper;
  return distance;
}

}  // namespace

void CGameMode::ProcessCameraDrag() {
  const int right = g_mouse.GetRButton();
  const int x = g_mouse.GetX(), y = g_mouse.GetY();
  const int dx = x - m_lastMouseX, dy = y - m_lastMouseY;
  const bool shift = ShiftHeld(), ctrl = CtrlHeld(), alt = AltHeld();
  const bool shortcutOption = g_clientState.m_rightClickShortcut == 1;
  if (ButtonPressed(right)) {
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kMenuWnd);
    SendMsg(kCameraMsgEndDrag);
    SendMsg(kCameraMsgLeaveAim);
    m_rightDragX = x;
    m_rightDragY = y;
    if (shortcutOption) WindowMgrLink().SendToWindow(kShortCutWnd, kWndMsgShortcutKey, kCameraRightShortcut);
  }
  if (!m_view) return;
  if (right == kMouseDoubleClick && !m_hasViewPoint) {
    if (ctrl) m_view->requestedDistance = kCameraDefaultDistance;
    if (shift) m_view->requestedLatitude = kCameraDoubleClickLatitude;
    if (m_isOutdoorMap && !shift && !ctrl && !shortcutOption) m_view->requestedLongitude = 0.0f;
  }
  if (right != kMouseHeld) return;
  if (!alt && !shift) {
    SetCursorType(kCameraCursorTurn);
    float rotation = m_view->requestedLongitude + static_cast<float>(dx);
    if (m_hasViewPoint) {
      if (rotation < m_viewPoint[3]) rotation = m_viewPoint[3];
      if (rotation > m_viewPoint[4]) rotation = m_viewPoint[4];
    } else if (!m_isOutdoorMap) {
      if (rotation < m_cameraBaseAngle - kCameraIndoorTurn) rotation = m_cameraBaseAngle - kCameraIndoorTurn;
      if (rotation > m_cameraBaseAngle + kCameraIndoorTurn) rotation = m_cameraBaseAngle + kCameraIndoorTurn;
    }
    m_view->requestedLongitude = rotation;
    if (CSoundMgr* sound = GetSoundMgr()) sound->SetListenerDirection(rotation);
  }
  if (shift && !alt) {
    const float latitude = m_view->requestedLatitude - static_cast<float>(dy / 2);
    m_view->requestedLatitude = CameraClampLatitude(latitude, *this, m_view->requestedDistance, ctrl);
  }
  if (ctrl) {
    const float distance = m_view->requestedDistance - static_cast<float>(dy / 2);
    m_view->requestedDistance = CameraClampDistance(distance, *this);
  }
}

void CGameMode::ProcessMouseWheel(int windowResult) {
  const int wheel = g_mouse.GetWheel();
  // A skill being aimed takes the wheel for its level.
  if (wheel == 0 || m_interactionMode != 0 || !m_view) return;
  const bool forward = wheel > 0;
  const bool ctrl = CtrlHeld();
  if (ShiftHeld()) {
    const float latitude = m_view->requestedLatitude + (forward ? kCameraWheelTilt : -kCameraWheelTilt);
    m_view->requestedLatitude = CameraClampLatitude(latitude, *this, m_view->requestedDistance, ctrl);
    return;
  }
  if (windowResult != 0 && !ctrl) return;
  CClientState& state = g_clientState;
  if (state.m_isQuickSpell2) {
    // The turn uses a shortcut; a skill it starts aiming keeps its level.
    state.m_skipNextWheel = 1;
    WindowMgrLink().SendToWindow(kShortCutWnd, kWndMsgShortcutKey,
                                 forward ? kCameraWheelSlotForward : kCameraWheelSlotBackward, 0);
    return;
  }
  float distance = m_view->requestedDistance + (forward ? kCameraWheelZoom : -kCameraWheelZoom);
  const float most = m_isOutdoorMap ? kOutdoorMaxDistance : kIndoorMaxDistance;
  const auto* player = m_world ? dynamic_cast<const CAbleToMakeEffect*>(m_world->player) : nullptr;
  const SkillEntry sit = state.FindPlayerSkill(kCameraSitSkill);
  const bool sitting =
      !(sit.skillId != 0 && sit.level > 0) && state.GetRidingJobId() == kCameraSitRidingJob && player &&
      player->m_state == kActorSitting && !m_hasViewPoint && !player->HasEffect(kCameraSitBlockingEffect);
  if (sitting) {
    if (distance < kMinDistance) distance = kMinDistance;
    if (distance > kCameraSitFactor * most) distance = kCameraSitFactor * most;
    if (distance > most && m_view->requestedLatitude > kCameraDoubleClickLatitude)
      m_view->requestedLatitude = kCameraDoubleClickLatitude;
    m_view->requestedDistance = distance;
    return;
  }
  m_view->requestedDistance = CameraClampDistance(distance, *this);
}

float CGameMode::GetCameraDistance() {
  return m_view ? m_view->requestedDistance : kCameraDefaultDistance;
}
