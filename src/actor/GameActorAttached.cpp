// What an actor carries over itself: the small sprites the game mode makes (state marks, emotions,
// the falcon, the cart and mounts, message sprites), the chat balloon, the chat room and shop titles,
// the cast gauge and the tint. The sprites are appended to the attached list and attached (message 50);
// thirteen of them also take a slot so that they can be stopped. A sprite that ends tells the actor
// (message 48), which forgets it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "math/Saturating.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UIPcGage.h"
#include "ui/UIRechargeGage.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

// Messages between an actor and the objects attached to it.
enum : int {
  kMsgAttach = 50,     // to the object, the actor as sender: it follows the actor
  kMsgEndSprite = 53,  // to the object: it ends
  kMsgWndText = 34,    // window message: text and style
  kMsgWndOwner = 28,   // window message: the owner's actor id
};

// The slot sprites: the message that starts one, its slot and sprite kind (kind -1: chosen by the
// handler), and the messages that stop a slot.
struct SlotStart {
  int message;
  int slot;
  int kind;
};
constexpr SlotStart kSlotStarts[] = {{101, 0, -1}, {56, 2, 2},    {58, 3, 3},   {67, 4, 6},
                                     {69, 5, 7},   {71, 6, 8},    {73, 7, 9},   {75, 8, 10},
                                     {78, 9, 11},  {134, 11, 31}, {152, 12, 67}};
struct SlotStop {
  int message;
  int slot;
};
constexpr SlotStop kSlotStops[] = {{102, 0}, {52, 1}, {138, 1}, {57, 2}, {59, 3}, {107, 3},  {68, 4},
                                   {70, 5},  {72, 6}, {74, 7},  {76, 8}, {79, 9}, {135, 11}, {153, 12}};
constexpr int kSlotFalcon = 0, kSlotCart = 1, kSlotIce = 3, kSlotSleep = 5, kSlotEmotion = 10;

// The one-shot sprites: message and kind.
constexpr std::pair<int, int> kOneShots[] = {{62, 4}, {63, 5}, {92, 12}, {95, 13}, {131, 22}};

// The falcon's kind by display job (kind 14 for the others).
constexpr std::pair<int, int> kFalconKinds[] = {{4012, 23}, {4034, 24}, {4050, 32}, {4051, 33}, {4052, 34}};
// The mount's kind by display job (none for the others).
constexpr std::pair<int, int> kMountKinds[] = {{4056, 35}, {4062, 35}, {4084, 35},
                                               {4085, 35}, {4098, 42}, {4111, 42}};

// The cart's sprite kind by 2 x cart value + (1 for a baby job); cart values 0 to 13.
constexpr std::array<int, 28> kCartKinds = {21, 30, 1,  25, 16, 26, 17, 27, 18, 28, 19, 29, 45, 46,
                                            47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 59, 65, 66};
constexpr int kMaxCartValue = 13;

constexpr int kEmotionOutOfRange = 93;
constexpr int kEmotionKept = 34;
constexpr int kBalloonLineBytes = 35;
constexpr int kTitleWidth = 140, kTitleHeight = 34;
constexpr int kPacketProgressDone = 0x02F1;

int KindFor(const std::pair<int, int>* rows, std::size_t count, int job, int otherwise) {
  for (std::size_t i = 0; i < count; ++i)
    if (rows[i].first == job) return rows[i].second;
  return otherwise;
}

}  // namespace

void CGameActor::InstallAttachedHandlers(std::array<MsgHandler, kActorMsgLast + 1>& t) {
  t[7] = &CGameActor::OnBalloon;
  t[20] = t[36] = t[139] = t[140] = &CGameActor::OnOwnEffect;
  t[21] = &CGameActor::OnEmotion;
  t[32] = t[33] = t[54] = t[55] = t[141] = t[142] = &CGameActor::OnTitle;
  t[48] = &CGameActor::OnAttachedGone;
  t[51] = &CGameActor::OnCart;
  t[137] = &CGameActor::OnMount;
  for (const SlotStart& s : kSlotStarts) t[static_cast<std::size_t>(s.message)] = &CGameActor::OnSlotStart;
  for (const SlotStop& s : kSlotStops) t[static_cast<std::size_t>(s.message)] = &CGameActor::OnSlotStop;
  for (const auto& [message, kind] : kOneShots) t[static_cast<std::size_t>(message)] = &CGameActor::OnOneShot;
  t[82] = &CGameActor::OnCastGauge;
  t[118] = &CGameActor::OnEmotionEnd;
  t[127] = t[128] = &CGameActor::OnTint;
}

CGameObject* CGameActor::AttachSprite(CGameObject* sprite) {
  if (!sprite) return nullptr;
  m_attached.push_back(sprite);
  sprite->SendMsg(this, kMsgAttach, 0, 0, 0, 0);
  return sprite;
}

CGameObject* CGameActor::ShowAttachedSprite(int kind, bool shown) {
  return AttachSprite(GameModeLink().ShowSpriteEffect(kind, &m_pos, m_actorId, shown));
}

CGameObject* CGameActor::StartSlotSprite(int slot, int kind, bool shown) {
  CGameObject*& held = m_attachedSlots[static_cast<std::size_t>(slot)];
  if (held) return nullptr;
  held = ShowAttachedSprite(kind, shown);
  return held;
}

void CGameActor::StopSlotSprite(int slot) {
  CGameObject*& held = m_attachedSlots[static_cast<std::size_t>(slot)];
  if (!held) return;
  CGameObject* sprite = held;
  held = nullptr;
  sprite->SendMsg(nullptr, kMsgEndSprite, 0, 0, 0, 0);
}

std::int64_t CGameActor::OnSlotStart(const MsgArgs& m) {
  for (const SlotStart& s : kSlotStarts) {
    if (s.message != m.id) continue;
    int kind = s.kind;
    if (s.slot == kSlotFalcon) kind = KindFor(kFalconKinds, std::size(kFalconKinds), GetDisplayJob(), 14);
    CGameObject* sprite = StartSlotSprite(s.slot, kind, s.slot == kSlotIce ? m.shown : true);
    if (sprite && s.slot == kSlotFalcon)
      if (auto* r = dynamic_cast<CRenderObject*>(sprite)) r->SetFrameDelay(6.0f);
    if (s.slot == kSlotSleep) SetState(10, 1);
  }
  return 0;
}

std::int64_t CGameActor::OnSlotStop(const MsgArgs& m) {
  for (const SlotStop& s : kSlotStops) {
    if (s.message != m.id) continue;
    StopSlotSprite(s.slot);
    if (s.slot == kSlotSleep) SetState(m_prevState, 1);
  }
  return 0;
}

std::int64_t CGameActor::OnOneShot(const MsgArgs& m) {
  for (const auto& [message, kind] : kOneShots)
    if (message == m.id) ShowAttachedSprite(kind, kind == 4 ? m.shown : true);
  return 0;
}

std::int64_t CGameActor::OnAttachedGone(const MsgArgs& m) {
  const auto it = std::find(m_attached.begin(), m_attached.end(), m.sender);
  if (it == m_attached.end()) return 0;
  ForgetAttached(m.sender);
  m_attached.erase(it);
  return 0;
}

std::int64_t CGameActor::OnCart(const MsgArgs&) {
  if (IsOptionHiddenBit1(m_option) || IsOptionHiddenBit2(m_option)) return 0;
  if (m_attachedSlots[kSlotCart]) return 0;
  const int job = GetDisplayJob();
  const int cart = CClientState::IsAnySuperNoviceJob(job) ? 0 : m_countedStatus;
  // A cart value the table does not know shows nothing.
  if (cart < 0 || cart > kMaxCartValue) return 0;
  const int index = 2 * cart + (CClientState::IsBabyJob(job) ? 1 : 0);
  StartSlotSprite(kSlotCart, kCartKinds[static_cast<std::size_t>(index)], true);
  return 0;
}

std::int64_t CGameActor::OnMount(const MsgArgs&) {
  const int kind = KindFor(kMountKinds, std::size(kMountKinds), GetDisplayJob(), -1);
  if (kind >= 0) StartSlotSprite(kSlotCart, kind, true);
  return 0;
}

std::int64_t CGameActor::OnEmotion(const MsgArgs& m) {
  const std::int64_t e = m.a1;
  if (e >= kEmotionOutOfRange) {
    GameModeLink().SendMsg(IGameModeLink::kMsgBannerEnded);
    return 0;
  }
  // A negative number is no emotion of the table: nothing is shown.
  if (e < 0) return 0;
  if (e == kEmotionKept) {
    CGameObject*& held = m_attachedSlots[kSlotEmotion];
    if (held) return 0;
    held = AttachSprite(GameModeLink().ShowEmotion(&m_pos, kEmotionKept, m_actorId));
    return 0;
  }
  AttachSprite(GameModeLink().ShowEmotion(&m_pos, static_cast<int>(e), m_actorId));
  return 0;
}

std::int64_t CGameActor::OnEmotionEnd(const MsgArgs&) {
  CGameObject* sprite = m_attachedSlots[kSlotEmotion];
  if (!sprite) return 0;
  // The world deletes it; its end clears the slot (message 48). Without a world it is only stopped.
  if (CWorld* world = GameModeLink().GetWorld()) {
    world->DeleteObject(sprite);
  } else {
    StopSlotSprite(kSlotEmotion);
  }
  return 0;
}

std::int64_t CGameActor::OnOwnEffect(const MsgArgs& m) {
  switch (m.id) {
    case 20:
      LaunchEffect(7, 0.0f, 0.0f, 0.0f, 0);
      break;
    case 36:
      if (ISkillEffect* e = LaunchEffect(68, 0.0f, 0.0f, 0.0f, 0))
        e->Object()->SendMsg(this, kMsgAttach, 0, 0, 0, 0);
      break;
    case 139:
      LaunchEffect(790, 0.0f, 0.0f, 0.0f, 0);
      break;
    default:  // 140
      SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 790, 0, 0, 0);
      break;
  }
  return 0;
}

std::int64_t CGameActor::OnBalloon(const MsgArgs& m) {
  const char* text = reinterpret_cast<const char*>(m.a1);
  if (!text || !*text) return 0;
  ForgetGoneWindows();
  m_balloonTime = plat::TimeGetTime();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  auto* balloon = dynamic_cast<UITransBalloonText*>(m_balloonWnd);
  if (!balloon) {
    if (!mgr) return 0;
    balloon = new UITransBalloonText();
    balloon->Create(8, 8);
    mgr->AddWindowAtBottom(balloon);
    m_balloonWnd = balloon;
  }
  balloon->SetText(text, kBalloonLineBytes);
  const auto colour = static_cast<std::uint32_t>(m.a2);
  if (colour != 0) balloon->SetTextColor(colour);
  m_balloonWidth = balloon->Width();
  m_balloonHeight = balloon->Height();
  balloon->Move(m_screenX - m_balloonWidth / 2, m_screenY - ScaleToScreenHeight(110));
  return 0;
}

std::int64_t CGameActor::OnTitle(const MsgArgs& m) {
  ForgetGoneWindows();
  UIWindow** field = nullptr;
  int kind = -1;  // -1 the chat room's title, else the shop title's kind
  bool show = false;
  switch (m.id) {
    case 32:
    case 33:
      field = &m_chatRoomTitleWnd;
      show = m.id == 32;
      break;
    case 55:
    case 54:
      field = &m_shopTitleWnd;
      kind = UIMerchantShopTitle::kShop;
      show = m.id == 55;
      break;
    default:  // 141, 142
      field = &m_buyShopTitleWnd;
      kind = UIMerchantShopTitle::kBuyingStore;
      show = m.id == 141;
      break;
  }
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!show) {
    if (*field && mgr) mgr->PostDestroyWindow(*field);
    *field = nullptr;
    return 0;
  }
  const char* text = reinterpret_cast<const char*>(m.a1);
  if (!*field) {
    if (!mgr) return 0;
    UIWindow* w = kind < 0 ? static_cast<UIWindow*>(new UIChatRoomTitle()) : new UIMerchantShopTitle(kind);
    w->Create(kTitleWidth, kTitleHeight);
    mgr->AddWindowAtBottom(w);
    *field = w;
  }
  (*field)->SendMsg(nullptr, kMsgWndText, reinterpret_cast<std::intptr_t>(text ? text : ""), m_balloonStyle);
  if (kind >= 0) (*field)->SendMsg(nullptr, kMsgWndOwner, m_actorId);
  (*field)->Move(m_screenX - kTitleWidth / 2, m_screenY - ScaleToScreenHeight(110));
  return 0;
}

int CGameActor::CastGaugeScale() {
  return UiScreenHeight() * 81 / 480;
}

std::int64_t CGameActor::OnCastGauge(const MsgArgs& m) {
  const std::uint32_t now = plat::TimeGetTime();
  ForgetGoneWindows();
  if (!m_castGaugeWnd) {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (!mgr) return 0;
    auto* gauge = new UIRechargeGage();
    gauge->Create(60, 6);
    const float top = static_cast<float>(m_screenY) - m_screenScale * static_cast<float>(CastGaugeScale());
    gauge->Move(m_screenX - 30, static_cast<int>(top));
    mgr->AddWindowAtBottom(gauge);
    m_castGaugeWnd = gauge;
  }
  // The duration is the server's: kept within what the clock can count.
  const std::int64_t d = std::clamp<std::int64_t>(m.a1, 0, std::numeric_limits<std::int32_t>::max());
  m_castEndTime = now + static_cast<std::uint32_t>(d);
  m_castStartTime = now;
  return 0;
}

void CGameActor::SendProgressDone() {
  if (!IsLocalPlayer() || g_actorGlobals.ProgressBarFlag != 1) return;
  g_actorGlobals.ProgressBarFlag = 0;
  CVelConnection* connection = CVelConnection::GetInstance();
  const int length = CConnection::GetPacketSize(kPacketProgressDone);
  if (!connection || length < 2) return;
  std::array<std::uint8_t, 2> packet = {kPacketProgressDone & 0xFF, kPacketProgressDone >> 8};
  connection->Send(2, packet.data());
}

std::int64_t CGameActor::OnTint(const MsgArgs& m) {
  if (m.id == 128) {
    m_savedColour = 0;
    m_colorLocked = 0;
    return 0;
  }
  m_colorLocked = 1;
  if (m_savedColour == 0) m_savedColour = m_color;
  const std::uint32_t r = static_cast<std::uint32_t>(m.a1) & 0xFF;
  const std::uint32_t g = static_cast<std::uint32_t>(m.a2) & 0xFF;
  const std::uint32_t b = static_cast<std::uint32_t>(m.a3) & 0xFF;
  m_tintColour = 0xFF000000u | r << 16 | g << 8 | b;
  m_color = m_tintColour;
  return 0;
}

UIPcGage* ShowHpGauge(UIPcGage* gauge, std::int64_t hp, std::int64_t maxHp) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return nullptr;
  if (!gauge) {
    gauge = new UIPcGage();
    gauge->Create(60, 5);
    mgr->AddWindowAtBottom(gauge);
  }
  gauge->SetHp(ClampInt64(hp), ClampInt64(maxHp));
  gauge->SetSp(0, 0);
  return gauge;
}
