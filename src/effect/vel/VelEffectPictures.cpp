// Flat pictures over and around the owner: skill icons, spelled-out letters, tarot cards, gemstones,
// notes, status pictures, glows and flip-book pictures. Each routine spawns one picture primitive at
// fixed frames, names its picture (the texture given, one of a fixed set, one picked at random or a
// skill's icon) and sets the layer records that place and time the pictures; the picture kinds draw
// and move them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "state/SkillQueries.h"

namespace {

// "유저인터페이스\item\": the folder of the item and skill icons.
#define VEL_PIC_ITEM_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\"

constexpr const char* kVelPicBeginSpell = "effect\\EF_BeginSpell.wav";
constexpr const char* kVelPicRingWhite = "effect\\ring_white.tga";
// The skill whose icon style 2 of the skill icon shows.
constexpr int kVelPicIconSkill = 2285;

// The standard spawn: render flags 5 and the effect's duration, with the textures named; the layers
// start cleared.
CEffectPrim* VelPicSpawn(CVelEffect* e, int kind, std::initializer_list<const char*> textures) {
  return e->SpawnStandard(kind, textures);
}

std::int16_t VelPicRand(int n) {
  return static_cast<std::int16_t>(std::rand() % n);
}

// The first message parameter as a size: a finite value above 0, or nothing.
bool VelPicSize(const CVelEffect* e, float& size) {
  if (!std::isfinite(e->m_param1) || !(e->m_param1 > 0.0f)) return false;
  size = e->m_param1;
  return true;
}

// The icon picture of a skill: its id name in the icon folder, cut to what a 64-byte name holds.
std::string VelPicSkillIcon(int skillId) {
  char path[64];
  std::snprintf(path, sizeof(path), VEL_PIC_ITEM_FOLDER "%s.bmp", QuerySkillIdName(skillId).c_str());
  return path;
}

// One style of the picture billboard. The radius is `scale` times the size parameter when the style
// takes it (scale above 0) and the parameter is given, else `radius`; `lift` raises the picture's
// start above the effect; `arc` -1 draws a random arc.
struct VelPicBillboardStyle {
  int style;
  float scale, radius, lift;
  std::uint8_t mode;
  std::int16_t arc;
  float segment;
};
constexpr VelPicBillboardStyle kVelPicBillboardStyles[] = {
    {0, 0.0f, 5.0f, 10.0f, 2, 135, 0.0f},   {1, 0.0f, 8.0f, 30.0f, 0, 120, 1.0f},
    {2, 0.0f, 10.0f, 10.0f, 2, 135, 0.0f},  {3, 0.0f, 8.0f, 30.0f, 3, 155, 2.0f},
    {4, 0.0f, 6.0f, 30.0f, 0, 135, 0.0f},   {10, 0.7f, 70.0f, 0.0f, 10, -1, 0.0f},
    {11, 0.7f, 70.0f, 0.0f, 10, -1, 0.0f},  {12, 1.2f, 120.0f, 0.0f, 12, -1, 0.0f},
    {13, 3.0f, 300.0f, 0.0f, 12, -1, 0.0f}, {14, 1.0f, 30.0f, 0.0f, 4, -1, 0.0f},
    {15, 1.0f, 30.0f, 0.0f, 15, -1, 0.0f},  {16, 0.9f, 9.5f, 0.0f, 5, -1, 0.0f},
    {17, 0.9f, 9.5f, 0.0f, 5, -1, 0.0f},    {18, 0.9f, 9.0f, 0.0f, 5, -1, 0.0f},
    {19, 0.0f, 8.0f, 30.0f, 15, -1, 0.0f},  {21, 0.0f, 24.0f, 10.0f, 4, 90, 0.0f},
    {22, 0.0f, 4.0f, 30.0f, 16, 135, 0.0f}, {32, 0.0f, 8.0f, 30.0f, 32, -1, 0.0f},
};

// The pictures that one id's case shows through the billboard, in calling order.
struct VelPicBillboardCase {
  int id;
  const char* texture;
  int style;
};
#define VEL_PIC_SPHERE "effect\\\xB1\xB8\xC3\xBC"  // "effect\구체", the numbered spheres
#define VEL_PIC_CIRCLE               \
  "effect\\\xB8\xB6\xB9\xFD\xC1\xF8" \
  "1-3.bmp"  // "effect\마법진1-3.bmp"
constexpr VelPicBillboardCase kVelPicBillboardCases[] = {
    {554, "effect\\freeze_a.bmp", 2},
    {610, "effect\\success.bmp", 3},
    {611, "effect\\failed.bmp", 3},
    {676, "effect\\blast_mine##clock.bmp", 4},
    {681, VEL_PIC_SPHERE "2.bmp", 12},
    {681, VEL_PIC_SPHERE "3.bmp", 13},
    {681, VEL_PIC_SPHERE "4.bmp", 11},
    {681, VEL_PIC_SPHERE "5.bmp", 10},
    {693, "effect\\glow01.bmp", 14},
    {694, "effect\\glow02.bmp", 14},
    {700, VEL_PIC_SPHERE "12.bmp", 12},
    {700, VEL_PIC_SPHERE "3.bmp", 13},
    {700, VEL_PIC_SPHERE "14.bmp", 11},
    {700, VEL_PIC_SPHERE "15.bmp", 10},
    {701, "effect\\glow11.bmp", 15},
    {702, "effect\\glow12b .bmp", 14},
    {755, VEL_PIC_CIRCLE, 19},
    {786, "effect\\target3.bmp", 21},
    {788, "effect\\\xBA\xA3\xB3\xF0_\xBB\xF3\xC5\xC2.bmp", 22},  // "effect\베놈_상태.bmp"
    {789, "effect\\\xBA\xF9\xB0\xE1_\xBB\xF3\xC5\xC2.bmp", 22},  // "effect\빙결_상태.bmp"
    {790, "effect\\\xB9\xDF\xC8\xAD_\xBB\xF3\xC5\xC2.bmp", 22},  // "effect\발화_상태.bmp"
    {902, "pe_fur1_01.bmp", 1},
    {940,
     "effect\\\xBE\xF3\xC0\xBD\xB0\xE1\xC1\xA4\xC3\xBC"
     "1.tga",
     22},  // "effect\얼음결정체1.tga"
    {1601, VEL_PIC_CIRCLE, 32},
};
// Shown before the other families' steps of their ids (the sparks of 348 and 381, the wisps of 710
// and 712).
constexpr VelPicBillboardCase kVelPicLeadingCases[] = {
    {348, "effect\\thunder_center.bmp", 0},
    {381, "effect\\thunder_center.bmp", 0},
    {710, "effect\\b.bmp", 18},
    {710, "effect\\glow02.bmp", 16},
    {710, "effect\\glow02.bmp", 17},
    {712, "effect\\b.bmp", 18},
    {712, "effect\\glow03.bmp", 16},
    {712, "effect\\glow03.bmp", 17},
};

// The rising pictures by id: picture and style.
constexpr VelPicBillboardCase kVelPicRisingCases[] = {
    {278, "effect\\zz.bmp", 1},
    {279, "effect\\pocket.bmp", 3},
    {281, "", 2},
    {282, "effect\\twirl.bmp", 7},
    {284, "", 5},
    {286, "effect\\melody_b.bmp", 0},
    {288, "", 8},
    {289, "effect\\idun_apple.bmp", 6},
    {291, "effect\\melody_a.bmp", 0},
    {293, "effect\\kiss.bmp", 4},
    {370, "effect\\cross_old.bmp", 9},
    {674, "effect\\curse.bmp", 6},
};

// The floor pictures by id: picture and style.
constexpr VelPicBillboardCase kVelPicFloorCases[] = {
    {242, "effect\\aaa copy.bmp", 1}, {404, "effect\\spiderweb.tga", 2}, {671, "effect\\hanmoon1.tga", 3},
    {672, "effect\\hanmoon2.tga", 3}, {822, "effect\\twirl.bmp", 4},     {825, VEL_PIC_SPHERE "15.bmp", 4},
    {828, "effect\\bbbb.bmp", 4},
};

// The scattered pictures by id: picture and style.
constexpr VelPicBillboardCase kVelPicScatterCases[] = {
    {277, "effect\\ring_blue.tga", 0},   {287, "effect\\ring_red.tga", 1}, {290, "effect\\ring_red.tga", 0},
    {292, "effect\\magic_green.tga", 2}, {294, "effect\\safeline.bmp", 4},
};

// Runs `run` for each case of the id in the table; answers whether there was one.
template <std::size_t N, class Run>
bool VelPicEachCase(const VelPicBillboardCase (&cases)[N], int id, Run run) {
  bool found = false;
  for (const VelPicBillboardCase& c : cases) {
    if (c.id != id) continue;
    run(c);
    found = true;
  }
  return found;
}

// The moon pictures of ids 467 to 473.
constexpr const char* kVelPicMoons[] = {
    "effect\\hanmoon1.tga", "effect\\hanmoon2.tga", "effect\\hanmoon3.tga", "effect\\hanmoon4.tga",
    "effect\\hanmoon7.tga", "effect\\hanmoon5.tga", "effect\\hanmoon6.tga"};

// The letters of one half of the soul or asura writing: textures, start ages and first segments.
struct VelPicLetters {
  const char* textures[4];
  int age[4];
  float segment[4];
};

}  // namespace

void CVelEffect::ProcSkillIcon(const char* texture, int frame, int style) {
  MoveToOwner();
  if (m_frame != (frame > 0 ? frame : 0)) return;
  std::string picture = texture;
  if (style == 2) {
    picture = VelPicSkillIcon(kVelPicIconSkill);
  } else if (frame > 0) {
    const bool even = std::rand() % 2 == 0;
    const int skill = even ? 9 + std::rand() % 12 : 80 + std::rand() % 13;
    picture = VelPicSkillIcon(skill);
  }
  CEffectPrim* p = VelPicSpawn(this, 68, {picture.c_str()});
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.alpha = 0;
  if (frame <= 0) {
    s.radius = style == 3 ? 7.0f : 18.0f;
    s.heights[0] = 0.0f;
    s.pointFlags[4] = 1;
  } else {
    s.radius = 5.0f;
    s.heights[0] = 1.0f;
    s.pointFlags[4] = 4;
  }
}

void CVelEffect::ProcSoulLetters(int) {
  MoveToOwner();
  static constexpr VelPicLetters kHalves[2] = {
      {{"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga", "effect\\soul_s.tga"},
       {-60, -40, -20, 0},
       {-4.0f, -10.0f, -16.0f, -22.0f}},
      {{"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga", "effect\\soul_l.tga"},
       {-120, -100, -80, -60},
       {22.0f, 16.0f, 10.0f, 4.0f}}};
  if (m_frame != 1 && m_frame != 21) return;
  const VelPicLetters& h = kHalves[m_frame == 1 ? 0 : 1];
  CEffectPrim* p = VelPicSpawn(this, 68, {h.textures[0], h.textures[1], h.textures[2], h.textures[3]});
  if (!p) return;
  p->m_size = 0.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = h.age[i];
    s.radius = 5.0f;
    s.alpha = 0;
    s.heights[0] = h.segment[i];
    s.pointFlags[0] = static_cast<std::uint8_t>(i);  // one letter texture per layer
    s.pointFlags[4] = 2;
  }
}

void CVelEffect::ProcAsuraLetters(int style) {
  MoveToOwner();
  if (m_frame == 0) {
    if (m_duration < 350) m_duration = 350;
    PlayWaveAtEffect(kVelPicBeginSpell);
    SpawnCastArcs(45, kVelPicRingWhite, 2);
    SpawnCastArcs(25, kVelPicRingWhite, 2);
    return;
  }
  if (m_frame != 1 && m_frame != 21) return;
  static constexpr VelPicLetters kHalves[2][2] = {
      {{{"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga"},
        {-40, -20, 0},
        {-6.0f, -18.0f, -30.0f}},
       {{"effect\\asura4.tga", "effect\\asura5.tga", "effect\\asura6.tga"},
        {-40, -60, -80},
        {6.0f, 18.0f, 30.0f}}},
      {{{"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga"},
        {-40, -20, 0},
        {-8.0f, -24.0f, -40.0f}},
       {{"effect\\asura14.tga", "effect\\asura15.tga", "effect\\asura16.tga"},
        {-40, -60, -80},
        {8.0f, 24.0f, 40.0f}}}};
  const bool second = style == 1;
  const VelPicLetters& h = kHalves[second ? 1 : 0][m_frame == 1 ? 0 : 1];
  CEffectPrim* p = VelPicSpawn(this, 68, {h.textures[0], h.textures[1], h.textures[2]});
  if (!p) return;
  p->m_size = 0.0f;
  for (int i = 0; i < 3; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = h.age[i];
    s.alpha = 0;
    s.pointFlags[0] = static_cast<std::uint8_t>(i);
    s.radius = second ? 24.0f : 18.0f;
    s.heights[0] = h.segment[i];
    s.pointFlags[4] = second ? 3 : 0;
  }
}

void CVelEffect::ProcFreezeFlash(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 131, {texture});
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 24.0f;
  s.alpha = 0;
  s.pointFlags[4] = 1;
}

void CVelEffect::ProcWhiteSpark(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 114, {texture});
  if (!p) return;
  p->m_size = 5.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 1.6f;
  s.tilt = VelPicRand(360);
  s.startAngle = VelPicRand(360);
  s.alpha = 0;
  s.heights[0] = -12.0f;
  s.pointFlags[0] = static_cast<std::uint8_t>(std::rand() % 31);
}

void CVelEffect::ProcFloorPicture(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 39, {texture});
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  switch (style) {
    case 1:
      s.radius = 7.0f;
      s.startAngle = 0;
      s.alpha = 100;
      p->m_size = 5.0f;
      break;
    case 2:
      s.radius = 12.0f;
      s.startAngle = 0;
      s.alpha = 100;
      p->m_size = 5.0f;
      break;
    case 3:
      s.radius = 10.0f;
      s.startAngle = 225;
      s.alpha = 250;
      p->m_size = 111.0f;
      break;
    case 4:
      s.radius = 12.0f;
      s.startAngle = 0;
      s.alpha = 200;
      p->m_size = 4.0f;
      break;
    default:
      break;
  }
  s.tilt = VelPicRand(360);
  s.heights[0] = -2.0f;
  s.heights[4] = static_cast<float>(style);
}

void CVelEffect::ProcRisingPicture(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  const char* picture = texture;
  if (style == 5) {
    static constexpr const char* kGems[3] = {
        "effect\\\xB7\xB9\xB5\xE5\xC1\xAA\xBD\xBA\xC5\xE6.bmp",           // "effect\레드젬스톤.bmp"
        "effect\\\xBA\xED\xB7\xE7\xC1\xAA\xBD\xBA\xC5\xE6.bmp",           // "effect\블루젬스톤.bmp"
        "effect\\\xBF\xBB\xB7\xCE\xBF\xEC\xC1\xAA\xBD\xBA\xC5\xE6.bmp"};  // "effect\옐로우젬스톤.bmp"
    picture = kGems[std::rand() % 3];
  } else if (style == 2) {
    picture = std::rand() % 2 == 0 ? "effect\\melody_a.bmp" : "effect\\melody_b.bmp";
  } else if (style == 8) {
    static constexpr const char* kSpells[8] = {
        "effect\\spell_01.bmp", "effect\\spell_02.bmp", "effect\\spell_03.bmp", "effect\\spell_04.bmp",
        "effect\\spell_05.bmp", "effect\\spell_06.bmp", "effect\\spell_07.bmp", "effect\\spell_08.bmp"};
    picture = kSpells[std::rand() % 8];
  }
  CEffectPrim* p = VelPicSpawn(this, 47, {picture});
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  switch (style) {
    case 1:
      s.radius = 5.0f;
      break;
    case 4:
      s.radius = 15.0f;
      break;
    case 6:
      s.radius = 8.0f;
      break;
    case 9:
      s.radius = 1.5f;
      break;
    default:
      s.radius = 3.0f;
      break;
  }
  s.heights[8] = 0.0f;
  s.alpha = 200;
  s.corners[0].x = m_pos.x;
  s.corners[0].z = m_pos.z;
  s.corners[2].y = m_pos.y - 6.0f;
  s.startAngle = VelPicRand(360);
  s.arc = 45;
  s.pointFlags[0] = 0;
  s.pointFlags[2] = 2;
  s.heights[7] = 0.0f;
  switch (style) {
    case 4:
      s.heights[9] = 10.0f;
      break;
    case 2:
      // The notes take three more layers, each starting unseen.
      for (int i = 1; i < 4; ++i) {
        p->m_slots[i].active = 1;
        p->m_slots[i].alpha = 0;
      }
      break;
    case 3:
      s.pointFlags[2] = 3;
      break;
    case 5:
    case 6:
      s.pointFlags[2] = 4;
      break;
    case 7:
      s.pointFlags[2] = 7;
      break;
    case 9:
      s.pointFlags[2] = 9;
      s.pointFlags[3] = 6;
      break;
    default:
      break;
  }
}

void CVelEffect::ProcSafetyLine(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 49, {texture});
  if (!p) return;
  for (int i = 0; i < 2; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = std::rand() % 11;
    s.radius = 5.0f + static_cast<float>(std::rand() % 6);
    s.heights[8] = 0.0f;
    s.alpha = 0;
    s.corners[0].x = m_pos.x;
    s.corners[0].z = m_pos.z;
    s.corners[2].y = m_pos.y;
    s.arc = 45;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = static_cast<std::uint8_t>(style);
    s.pointFlags[2] = 2;
    s.heights[7] = 0.0f;
  }
}

void CVelEffect::ProcScatterPicture(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 48, {texture});
  if (!p) return;
  p->m_size = 0.0f;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    if (style == 0) {
      // Anywhere within 20 of the owner.
      s.active = 1;
      s.age = 0;
      s.arc = VelPicRand(360);
      s.corners[2].x = static_cast<float>(std::rand() % 40 - 20);
      s.corners[2].z = static_cast<float>(std::rand() % 40 - 20);
      s.corners[0].x = 0.0f;
      s.corners[0].z = 0.0f;
      s.alpha = 15;
    } else if (style == 1 || style == 2) {
      // Two strokes across in x and two in z, each through a random point of the middle.
      s.active = 1;
      s.age = 0;
      s.arc = VelPicRand(360);
      if (i < 2) {
        s.corners[2].x = static_cast<float>(std::rand() % 7 - 3);
        s.corners[2].z = -3.0f;
        s.corners[0].x = -s.corners[2].x;
        s.corners[0].z = 3.0f;
      } else {
        s.corners[2].x = -3.0f;
        s.corners[2].z = static_cast<float>(std::rand() % 7 - 3);
        s.corners[0].x = 3.0f;
        s.corners[0].z = -s.corners[2].z;
      }
      s.alpha = 50;
    } else if (style == 4 && i < 2) {
      // A cross of two lines 12 long.
      s.active = 1;
      s.age = 0;
      s.arc = VelPicRand(360);
      if (i == 0) {
        s.corners[2].x = 6.0f;
        s.corners[0].x = -6.0f;
      } else {
        s.corners[2].z = -6.0f;
        s.corners[0].z = 6.0f;
      }
      s.alpha = 100;
    }
    if (style > 0) s.heights[0] = static_cast<float>(style);
  }
}

void CVelEffect::ProcSuperSparks(int count, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 99,
                               {"effect\\super1.bmp", "effect\\super2.bmp", "effect\\super3.bmp",
                                "effect\\super4.bmp", "effect\\super5.bmp"});
  if (!p) return;
  p->m_size = 0.0f;
  // The primitive has four layers; a larger count lights them all.
  const int layers = std::clamp(count, 0, 4);
  for (int i = 0; i < layers; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = 2.0f;
    s.pointFlags[4] = static_cast<std::uint8_t>(style);
    // Four sparks of growing reach, each with its height in its own place of the layer.
    float* heights[4] = {&s.corners[2].y, &s.corners[0].y, &s.corners[3].y, &s.corners[1].y};
    for (int k = 0; k < 4; ++k) {
      *heights[k] = -static_cast<float>(std::rand() % 10);
      s.heights[4 * k] = 10.0f;
      s.heights[4 * k + 1] = 40.0f * static_cast<float>(k + 1);
      s.heights[4 * k + 2] = static_cast<float>(std::rand() % 5);
      s.heights[4 * k + 3] = static_cast<float>(std::rand() % 360);
    }
  }
}

void CVelEffect::ProcPictureBillboard(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelPicSpawn(this, 82, {texture});
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  for (const VelPicBillboardStyle& k : kVelPicBillboardStyles) {
    if (k.style != style) continue;
    float size = 0.0f;
    s.radius = k.scale > 0.0f && VelPicSize(this, size) ? k.scale * size : k.radius;
    if (style == 17) s.radius *= 0.85f;
    s.corners[2].y = m_pos.y - k.lift;
    s.pointFlags[2] = k.mode;
    s.arc = k.arc < 0 ? VelPicRand(360) : k.arc;
    s.heights[10] = k.segment;
    break;
  }
  s.heights[8] = 0.0f;
  s.alpha = 0;
  s.corners[0].x = m_pos.x;
  s.corners[0].z = m_pos.z;
  s.startAngle = VelPicRand(360);
  s.pointFlags[0] = 0;
  s.pointFlags[4] = static_cast<std::uint8_t>(style == 4 ? 1 : style);
}

void CVelEffect::ProcFlipbookBillboard(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  static constexpr const char* kSets[4] = {"effect\\dust", "effect\\torch_red", "effect\\torch_green",
                                           "effect\\torch_violet"};
  if (style < 0 || style > 3) return;
  CEffectPrim* p = SpawnPrimitive(128, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  p->m_frameCount = style == 0 ? 9 : 13;
  p->m_textures.clear();
  for (int i = 1; i <= p->m_frameCount; ++i) {
    char name[64];
    std::snprintf(name, sizeof(name), "%s%02d.bmp", kSets[style], i);
    p->m_textures.push_back(g_texMgr.GetTexture(name, false));
  }
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  float size = 0.0f;
  s.radius = VelPicSize(this, size) ? size : 20.0f;
  s.corners[2].y = m_pos.y - 10.0f;
  s.pointFlags[2] = 4;
  s.arc = 135;
  s.heights[10] = 0.0f;
  s.heights[8] = 0.0f;
  s.alpha = style == 0 ? 100 : 130;
  s.corners[0].x = m_pos.x;
  s.corners[0].z = m_pos.z;
  s.startAngle = VelPicRand(360);
  s.pointFlags[0] = 0;
  s.pointFlags[4] = static_cast<std::uint8_t>(style);
}

bool CVelEffect::ProcessPictureEntry(int id, bool leading) {
  const auto billboard = [this](const VelPicBillboardCase& c) { ProcPictureBillboard(c.texture, c.style); };
  if (leading) return VelPicEachCase(kVelPicLeadingCases, id, billboard);
  if (id >= 467 && id <= 473) {
    ProcSkillIcon(kVelPicMoons[id - 467], 0, 0);
    return true;
  }
  if (id >= 523 && id <= 536) {
    char tarot[32];
    std::snprintf(tarot, sizeof(tarot), "effect\\Tarot%02d.tga", id - 522);
    ProcPictureBillboard(tarot, 1);
    return true;
  }
  if (VelPicEachCase(kVelPicBillboardCases, id, billboard)) return true;
  if (VelPicEachCase(kVelPicRisingCases, id,
                     [this](const VelPicBillboardCase& c) { ProcRisingPicture(c.texture, c.style); }))
    return true;
  // The floor pictures of 822, 825 and 828 lie under the spreading rings that follow them.
  if (VelPicEachCase(kVelPicFloorCases, id,
                     [this](const VelPicBillboardCase& c) { ProcFloorPicture(c.texture, c.style); }))
    return true;
  if (VelPicEachCase(kVelPicScatterCases, id,
                     [this](const VelPicBillboardCase& c) { ProcScatterPicture(c.texture, c.style); }))
    return true;
  switch (id) {
    case 803:
      for (int i = 0; i < 10; ++i) ProcSkillIcon("", 30 * i + 1, 0);
      return true;
    case 808:
      for (int i = 0; i < 5; ++i) ProcSkillIcon("", 30 * i + 1, 2);
      return true;
    case 503:
      ProcSoulLetters(0);
      return true;
    case 328:
      ProcAsuraLetters(0);
      return true;
    case 510:
      ProcAsuraLetters(1);
      return true;
    case 726:
      ProcFreezeFlash("effect\\freeze_a.bmp");
      return true;
    case 517:
      ProcWhiteSpark("effect\\white02.bmp");
      return true;
    case 283:
      ProcSafetyLine("effect\\safeline.bmp", 0);
      return true;
    case 418:
      ProcSuperSparks(2, 2);
      return true;
    case 485:
      ProcSuperSparks(2, 1);
      return true;
    case 486:
      ProcSuperSparks(2, 0);
      return true;
    case 689:
    case 690:
    case 691:
      ProcFlipbookBillboard(id - 689);
      return true;
    case 696:
      ProcFlipbookBillboard(3);
      return true;
    default:
      return false;
  }
}

#undef VEL_PIC_CIRCLE
#undef VEL_PIC_SPHERE
#undef VEL_PIC_ITEM_FOLDER
