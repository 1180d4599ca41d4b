// Sprite animations played on one primitive: the many styles of the sprite effect (skill animations,
// item and weather icons, traps, fireworks and monster figures on kind 5), the sprite that turns its
// action with the camera toward a target (kind 46) and the demonstration sprite (kind 51). Each loads
// a .spr/.act pair of the effect-sprite folder (or the monster folder) into its primitive and picks the
// action; the sprite kinds step the frames.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "effect/vel/VelEffect.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

#define VEL_SPRITE_ANIM_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"   // "이팩트\"
#define VEL_SPRITE_ANIM_MONSTER "\xB8\xF3\xBD\xBA\xC5\xCD\\"  // "몬스터\"

// The sprite of each style of the sprite effect (without its extension), in the effect-sprite folder
// unless it names the monster folder; a style without a row only gets the common settings.
struct VelSpriteAnimSprite {
  int style;
  const char* sprite;
};
constexpr VelSpriteAnimSprite kVelSpriteAnimSprites[] = {
    // "캐슬링"
    {0, VEL_SPRITE_ANIM_FOLDER "\xC4\xB3\xBD\xBD\xB8\xB5"},
    // "블러드러스트"
    {1, VEL_SPRITE_ANIM_FOLDER "\xBA\xED\xB7\xAF\xB5\xE5\xB7\xAF\xBD\xBA\xC6\xAE"},
    {2, VEL_SPRITE_ANIM_FOLDER "item_thunder"},
    {3, VEL_SPRITE_ANIM_FOLDER "item_cloud"},
    {4, VEL_SPRITE_ANIM_FOLDER "item_curse"},
    {5, VEL_SPRITE_ANIM_FOLDER "item_zzz"},
    {6, VEL_SPRITE_ANIM_FOLDER "item_rain"},
    {7, VEL_SPRITE_ANIM_FOLDER "m_ef01"},
    {8, VEL_SPRITE_ANIM_FOLDER "m_ef02"},
    {9, VEL_SPRITE_ANIM_FOLDER "m_ef03"},
    {10, VEL_SPRITE_ANIM_FOLDER "m_ef04"},
    {11, VEL_SPRITE_ANIM_FOLDER "m_ef05"},
    {12, VEL_SPRITE_ANIM_FOLDER "m_ef06"},
    {13, VEL_SPRITE_ANIM_FOLDER "m_ef07"},
    // "합격_"
    {14, VEL_SPRITE_ANIM_FOLDER "\xC7\xD5\xB0\xDD_"},
    // "그림자베기"
    {15, VEL_SPRITE_ANIM_FOLDER "\xB1\xD7\xB8\xB2\xC0\xDA\xBA\xA3\xB1\xE2"},
    // "다다미"
    {16, VEL_SPRITE_ANIM_FOLDER "\xB4\xD9\xB4\xD9\xB9\xCC"},
    // "안개베기"
    {17, VEL_SPRITE_ANIM_FOLDER "\xBE\xC8\xB0\xB3\xBA\xA3\xB1\xE2"},
    // "일섬"
    {18, VEL_SPRITE_ANIM_FOLDER "\xC0\xCF\xBC\xB6"},
    // "화염진"
    {19, VEL_SPRITE_ANIM_FOLDER "\xC8\xAD\xBF\xB0\xC1\xF8"},
    // "데스페라도"
    {20, VEL_SPRITE_ANIM_FOLDER "\xB5\xA5\xBD\xBA\xC6\xE4\xB6\xF3\xB5\xB5"},
    // "라이트닝스피어"
    {21, VEL_SPRITE_ANIM_FOLDER "\xB6\xF3\xC0\xCC\xC6\xAE\xB4\xD7\xBD\xBA\xC7\xC7\xBE\xEE"},
    // "블라인드스피어"
    {22, VEL_SPRITE_ANIM_FOLDER "\xBA\xED\xB6\xF3\xC0\xCE\xB5\xE5\xBD\xBA\xC7\xC7\xBE\xEE"},
    // "포이즌스피어"
    {23, VEL_SPRITE_ANIM_FOLDER "\xC6\xF7\xC0\xCC\xC1\xF0\xBD\xBA\xC7\xC7\xBE\xEE"},
    // "프리징스피어"
    {24, VEL_SPRITE_ANIM_FOLDER "\xC7\xC1\xB8\xAE\xC2\xA1\xBD\xBA\xC7\xC7\xBE\xEE"},
    // "플레어스피어"
    {25, VEL_SPRITE_ANIM_FOLDER "\xC7\xC3\xB7\xB9\xBE\xEE\xBD\xBA\xC7\xC7\xBE\xEE"},
    // "래피드샤워"
    {26, VEL_SPRITE_ANIM_FOLDER "\xB7\xA1\xC7\xC7\xB5\xE5\xBB\xFE\xBF\xF6"},
    // "매지컬불릿"
    {27, VEL_SPRITE_ANIM_FOLDER "\xB8\xC5\xC1\xF6\xC4\xC3\xBA\xD2\xB8\xB4"},
    // "스프레드"
    {28, VEL_SPRITE_ANIM_FOLDER "\xBD\xBA\xC7\xC1\xB7\xB9\xB5\xE5"},
    // "트래킹"
    {29, VEL_SPRITE_ANIM_FOLDER "\xC6\xAE\xB7\xA1\xC5\xB7"},
    // "트리플액션"
    {30, VEL_SPRITE_ANIM_FOLDER "\xC6\xAE\xB8\xAE\xC7\xC3\xBE\xD7\xBC\xC7"},
    // "어스퀘이크"
    {31, VEL_SPRITE_ANIM_FOLDER "\xBE\xEE\xBD\xBA\xC4\xF9\xC0\xCC\xC5\xA9"},
    // "폭죽_러브"
    {32, VEL_SPRITE_ANIM_FOLDER "\xC6\xF8\xC1\xD7_\xB7\xAF\xBA\xEA"},
    // "폭죽_화이트데이"
    {33, VEL_SPRITE_ANIM_FOLDER "\xC6\xF8\xC1\xD7_\xC8\xAD\xC0\xCC\xC6\xAE\xB5\xA5\xC0\xCC"},
    // "폭죽_발렌타인"
    {34, VEL_SPRITE_ANIM_FOLDER "\xC6\xF8\xC1\xD7_\xB9\xDF\xB7\xBB\xC5\xB8\xC0\xCE"},
    // "폭죽_생일"
    {35, VEL_SPRITE_ANIM_FOLDER "\xC6\xF8\xC1\xD7_\xBB\xFD\xC0\xCF"},
    // "폭죽_크리스마스"
    {36, VEL_SPRITE_ANIM_FOLDER "\xC6\xF8\xC1\xD7_\xC5\xA9\xB8\xAE\xBD\xBA\xB8\xB6\xBD\xBA"},
    {37, VEL_SPRITE_ANIM_FOLDER "mobile_ef04"},
    {38, VEL_SPRITE_ANIM_FOLDER "mashofa"},
    {39, VEL_SPRITE_ANIM_FOLDER "soule"},
    // "기본트랩"
    {50, VEL_SPRITE_ANIM_FOLDER "\xB1\xE2\xBA\xBB\xC6\xAE\xB7\xA6"},
    // "담황색트랩"
    {51, VEL_SPRITE_ANIM_FOLDER "\xB4\xE3\xC8\xB2\xBB\xF6\xC6\xAE\xB7\xA6"},
    // "암청색트랩"
    {52, VEL_SPRITE_ANIM_FOLDER "\xBE\xCF\xC3\xBB\xBB\xF6\xC6\xAE\xB7\xA6"},
    // "자홍색트랩"
    {53, VEL_SPRITE_ANIM_FOLDER "\xC0\xDA\xC8\xAB\xBB\xF6\xC6\xAE\xB7\xA6"},
    // "청록색트랩"
    {54, VEL_SPRITE_ANIM_FOLDER "\xC3\xBB\xB7\xCF\xBB\xF6\xC6\xAE\xB7\xA6"},
    {60, VEL_SPRITE_ANIM_MONSTER "stapo"},
    {61, VEL_SPRITE_ANIM_MONSTER "Ancient_tree"},
    {63, VEL_SPRITE_ANIM_MONSTER "mavka_bullet"},
    {64, VEL_SPRITE_ANIM_MONSTER "breeze"},
    {65, VEL_SPRITE_ANIM_MONSTER "breeze"},
    // "거스트"
    {70, VEL_SPRITE_ANIM_FOLDER "\xB0\xC5\xBD\xBA\xC6\xAE"},
    // "블래스트"
    {71, VEL_SPRITE_ANIM_FOLDER "\xBA\xED\xB7\xA1\xBD\xBA\xC6\xAE"},
    // "아쿠아플레이"
    {72, VEL_SPRITE_ANIM_FOLDER "\xBE\xC6\xC4\xED\xBE\xC6\xC7\xC3\xB7\xB9\xC0\xCC"},
    // "업히벌"
    {73, VEL_SPRITE_ANIM_FOLDER "\xBE\xF7\xC8\xF7\xB9\xFA"},
    // "와일드스톰"
    {74, VEL_SPRITE_ANIM_FOLDER "\xBF\xCD\xC0\xCF\xB5\xE5\xBD\xBA\xC5\xE8"},
    // "칠리에어"
    {75, VEL_SPRITE_ANIM_FOLDER "\xC4\xA5\xB8\xAE\xBF\xA1\xBE\xEE"},
    // "커즈드소일"
    {76, VEL_SPRITE_ANIM_FOLDER "\xC4\xBF\xC1\xEE\xB5\xE5\xBC\xD2\xC0\xCF"},
    // "쿨러"
    {77, VEL_SPRITE_ANIM_FOLDER "\xC4\xF0\xB7\xAF"},
    // "트로픽"
    {78, VEL_SPRITE_ANIM_FOLDER "\xC6\xAE\xB7\xCE\xC7\xC8"},
    // "파이로테크닉"
    {79, VEL_SPRITE_ANIM_FOLDER "\xC6\xC4\xC0\xCC\xB7\xCE\xC5\xD7\xC5\xA9\xB4\xD0"},
    // "페트롤로지"
    {80, VEL_SPRITE_ANIM_FOLDER "\xC6\xE4\xC6\xAE\xB7\xD1\xB7\xCE\xC1\xF6"},
    // "히터"
    {81, VEL_SPRITE_ANIM_FOLDER "\xC8\xF7\xC5\xCD"},
    {82, VEL_SPRITE_ANIM_FOLDER "silent_brz"},
    {83, VEL_SPRITE_ANIM_FOLDER "magma_flow"},
    {84, VEL_SPRITE_ANIM_FOLDER "icemine"},
    {85, VEL_SPRITE_ANIM_FOLDER "icemine_"},
};

// The effect ids of the sprite effect and their styles, sorted by id.
struct VelSpriteAnimId {
  int id;
  int style;
};
constexpr VelSpriteAnimId kVelSpriteAnimIds[] = {
    {570, 0},   {571, 1},   {576, 2},  {577, 3},  {578, 4},  {579, 5},  {580, 6},  {583, 7},  {584, 8},
    {585, 9},   {586, 10},  {587, 11}, {588, 12}, {589, 13}, {612, 14}, {630, 15}, {631, 16}, {632, 17},
    {633, 18},  {634, 19},  {637, 20}, {638, 21}, {639, 22}, {640, 23}, {641, 24}, {642, 25}, {643, 26},
    {644, 27},  {645, 28},  {647, 29}, {648, 30}, {666, 31}, {682, 32}, {683, 33}, {684, 34}, {685, 35},
    {686, 36},  {707, 37},  {729, 38}, {730, 39}, {739, 53}, {740, 52}, {741, 51}, {742, 54}, {743, 50},
    {797, 60},  {912, 61},  {919, 63}, {947, 70}, {948, 71}, {949, 72}, {950, 73}, {951, 74}, {952, 75},
    {953, 76},  {954, 77},  {955, 78}, {956, 79}, {957, 80}, {958, 81}, {961, 82}, {962, 83}, {1026, 84},
    {1028, 85}, {1120, 25}, {1610, 63}};

// The ".spr" and ".act" of a sprite name, loaded into the primitive.
void VelSpriteAnimLoad(CEffectPrim* p, const std::string& name) {
  p->LoadSprRes((name + ".spr").c_str());
  p->LoadActRes((name + ".act").c_str());
}

// The heading from the target to the effect on the ground plus the view's turn, in whole degrees
// 0 to 359: the same target shows another side of the sprite once the camera turns.
int VelSpriteAnimFacing(const Vector3& effect, const Vector3& target) {
  std::int16_t heading = 0;
  VectorToDegrees(effect.x - target.x, effect.z - target.z, heading);
  int turn = 0;
  if (const CView* view = GameModeLink().GetView(); view && std::isfinite(view->longitude))
    turn = static_cast<int>(std::fmod(view->longitude, 360.0f));
  const int angle = (heading + turn) % 360;
  return angle < 0 ? angle + 360 : angle;
}

// The action of a facing angle from the four of its quarters: 180..269, 90..179, 0..89, 270..359.
int VelSpriteAnimQuarterAction(int angle, const int (&actions)[4]) {
  if (angle >= 180 && angle < 270) return actions[0];
  if (angle >= 90 && angle < 180) return actions[1];
  if (angle < 90) return actions[2];
  return actions[3];
}

}  // namespace

int CVelEffect::SpriteEffectStyleOf(int effectId) {
  for (const VelSpriteAnimId& row : kVelSpriteAnimIds)
    if (row.id == effectId) return row.style;
  return -1;
}

void CVelEffect::ProcSpriteEffect(int style) {
  MoveToOwner();
  if (m_frame == 99999998) m_frame = 0;
  const int s = static_cast<std::int8_t>(style);
  if (m_frame != (s == 30 ? 30 : 0)) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_anchorOffset.y = 0.0f;
  p->m_blend |= 0x200;
  p->m_flags |= 0x200;
  p->m_frameDelay = 2;
  p->m_loop = 0;
  p->m_alphaSpeed = 0.0f;
  const char* sprite = nullptr;
  for (const VelSpriteAnimSprite& row : kVelSpriteAnimSprites)
    if (row.style == s) sprite = row.sprite;
  if (!sprite) {
    p->CopyStateToParts();
    return;
  }
  if (s == 1) PlayWaveAtEffect("effect\\h_blood_lust.wav");
  if (s == 7) PlayWaveAtEffect("effect\\ef_firehit.wav");
  VelSpriteAnimLoad(p, sprite);
  const auto fixedAction = [p] { p->SetAction(0, 16, 1); };
  // Action 0 when a random number is even, else the other one.
  const auto evenOr = [p](int other) { p->SetAction(std::rand() % 2 == 0 ? 0 : other, 16, 1); };
  // The other action when a random number is even, else action 0.
  const auto evenTo = [p](int other) { p->SetAction(std::rand() % 2 == 0 ? other : 0, 16, 1); };
  switch (s) {
    case 7:
      p->m_frameDelay = 3;
      p->m_flags = 0;
      p->m_alpha = 220.0f;
      break;
    case 8:
      p->m_frameDelay = 4;
      p->SetAction(VelSpriteAnimQuarterAction(VelSpriteAnimFacing(m_pos, m_offset), {2, 3, 0, 1}), 16, 1);
      break;
    case 9:
    case 11:
    case 12:
    case 13:
      p->m_frameDelay = 4;
      break;
    case 10:
      p->m_frameDelay = 4;
      p->m_loop = 1;
      break;
    case 15:
      p->m_frameDelay = 4;
      evenTo(4);
      break;
    case 16:
      p->m_anchorOffset.y = -6.0f;
      p->m_blend = 1;
      p->m_frameDelay = 6;
      fixedAction();
      break;
    case 17:
      p->m_frameDelay = 4;
      evenTo(2);
      break;
    case 18:
      p->m_anchorOffset.y = -6.0f;
      p->m_frameDelay = 2;
      fixedAction();
      break;
    case 19:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 1;
      p->m_frameDelay = 3 + std::rand() % 5;
      p->m_loop = 1;
      fixedAction();
      break;
    case 20:
    case 26:
    case 31:
    case 37:
      p->m_frameDelay = 4;
      fixedAction();
      break;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 1;
      p->m_loop = 1;
      fixedAction();
      break;
    case 27:
    case 29:
    case 30:
      p->m_frameDelay = 2;
      fixedAction();
      break;
    case 28:
      p->m_frameDelay = 4;
      p->SetAction(VelSpriteAnimQuarterAction(VelSpriteAnimFacing(m_pos, m_offset), {4, 6, 0, 2}), 16, 1);
      break;
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
      p->m_frameDelay = 4;
      fixedAction();
      PlayWaveAtListener("effect\\itempokjuk.wav");
      break;
    case 38:
      p->m_frameDelay = 4;
      fixedAction();
      // "effect\t_에너지방출.wav"
      PlayWaveAtListener("effect\\t_\xBF\xA1\xB3\xCA\xC1\xF6\xB9\xE6\xC3\xE2.wav");
      break;
    case 39:
      p->m_frameDelay = 4;
      fixedAction();
      // "effect\매직 크래쉬.wav"
      PlayWaveAtListener("effect\\\xB8\xC5\xC1\xF7 \xC5\xA9\xB7\xA1\xBD\xAC.wav");
      break;
    case 60:
      p->m_frameDelay = 4;
      p->m_anchorOffset.y = -8.0f;
      evenOr(7);
      break;
    case 61:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 5;
      p->m_loop = 1;
      p->m_frameDelay = 8 + std::rand() % 3;
      p->m_flags = 0;
      p->m_alpha = static_cast<float>(70 + std::rand() % 71);
      p->m_size = 0.4f + 0.04f * static_cast<float>(std::rand() % 11);
      p->m_red = 85;
      p->m_green = 255;
      p->m_blue = 85;
      p->SetAction(std::rand() % 8, 16, 1);
      break;
    case 63:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 5;
      p->m_loop = 1;
      p->m_frameDelay = 6;
      p->m_flags = 0;
      p->m_alpha = 255.0f;
      p->m_size = 0.7f;
      p->m_red = 155;
      p->m_green = 255;
      p->m_blue = 155;
      p->SetAction(std::rand() % 8, 16, 1);
      break;
    case 64:
    case 65:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 5;
      p->m_loop = 1;
      p->m_frameDelay = s == 64 ? 3 : 2;
      p->m_flags = 0;
      p->m_alpha = 205.0f;
      p->m_size = 2.5f;
      p->m_red = p->m_green = p->m_blue = 155;
      p->SetAction(s == 64 ? 0 : 4, 16, 1);
      break;
    case 82:
      p->m_frameDelay = 4;
      p->m_loop = 1;
      break;
    case 83:
      p->m_frameDelay = 4;
      p->m_loop = 0;
      break;
    case 84:
    case 85:
      p->m_anchorOffset.y = -1.0f;
      p->m_blend = 1;
      p->m_frameDelay = 10;
      p->m_loop = s == 84 ? 1 : 0;
      if (s == 85) p->SetAction(0, 10, 1);
      break;
    default:
      // The item and weather icons, the castling and blood-lust sprites and the elemental ones
      // (70 to 81) play with the common settings; the elemental ones loop.
      if (s >= 70 && s <= 81) p->m_loop = 1;
      break;
  }
  p->CopyStateToParts();
}

void CVelEffect::ProcFacingSprite(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  const int s = static_cast<std::int8_t>(style);
  if (s == 0) PlayWaveAtEffect("effect\\mon_\xC4\xA7\xC5\xF5\xB0\xE6.wav");  // "effect\mon_침투경.wav"
  CEffectPrim* p = SpawnPrimitive(46, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  PrimSlot& layer = p->m_slots[0];
  layer.active = 1;
  layer.heightMax = 0.0f;
  layer.corners[2] = m_offset;
  const char* sprite = nullptr;
  switch (s) {
    case 0:
      p->m_alpha = 200.0f;
      VelSpriteAnimLoad(p, VEL_SPRITE_ANIM_FOLDER "\xC4\xA7\xC5\xF5\xB0\xE6_");  // "침투경_"
      p->m_frameDelay = 2;
      p->m_size = 2.5f;
      break;
    case 1:
      sprite = VEL_SPRITE_ANIM_FOLDER "wink";
      break;
    case 2:
      sprite = VEL_SPRITE_ANIM_FOLDER "fvoice";
      break;
    case 12:
      // "헌드레드스피어"
      sprite = VEL_SPRITE_ANIM_FOLDER "\xC7\xE5\xB5\xE5\xB7\xB9\xB5\xE5\xBD\xBA\xC7\xC7\xBE\xEE";
      break;
    default:
      break;
  }
  if (sprite) {
    VelSpriteAnimLoad(p, sprite);
    p->m_frameDelay = 6;
    p->m_size = 1.0f;
    p->m_loop = 0;
    p->m_flags |= 0x200;
  }
  p->m_blend |= 0x200;
  p->SetAction(VelSpriteAnimQuarterAction(VelSpriteAnimFacing(m_pos, m_offset), {0, 1, 2, 3}), 16, 1);
  p->CopyStateToParts();
  for (int k = 1; k < 4; ++k) p->m_slots[k].active = 0;
}

void CVelEffect::ProcDemonstrationSprite() {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = SpawnPrimitive(51, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  PrimSlot& layer = p->m_slots[0];
  layer.active = 1;
  layer.age = 0;
  layer.heightMax = 0.0f;
  p->m_size = 1.2f;
  layer.corners[2] = Vector3(m_pos.x, m_pos.y - 1.0f, m_pos.z);
  layer.pointFlags[4] = 0;
  p->m_alpha = 200.0f;
  // "데몬스트레이션"
  VelSpriteAnimLoad(p, VEL_SPRITE_ANIM_FOLDER "\xB5\xA5\xB8\xF3\xBD\xBA\xC6\xAE\xB7\xB9\xC0\xCC\xBC\xC7");
  p->m_frameDelay = 4;
  p->SetAction(0, 16, 0);
  p->CopyStateToParts();
  for (int k = 1; k < 4; ++k) p->m_slots[k].active = 0;
}

#undef VEL_SPRITE_ANIM_FOLDER
#undef VEL_SPRITE_ANIM_MONSTER
