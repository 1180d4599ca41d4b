// The player character's look: job, sex, hair, weapons, headgears, shield, garment and palettes turned
// into the files of its layers, with the names the client state builds.
#include <algorithm>

#include "actor/Pc.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"

namespace {

constexpr int kFullAttackMotionMs = 432;
// The effect a top headgear change ends, with the two that go with it.
constexpr int kTopHeadgearEffects[3] = {678, 679, 680};

bool Holds(std::initializer_list<int> list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The weapon types that have a light sprite.
bool HasWeaponLight(int t) {
  return (t >= 1 && t <= 7) || (t >= 16 && t <= 18) || (t >= 25 && t <= 30);
}

// The display jobs that hold a weapon in each hand.
bool IsTwoHandedJob(int j) {
  return Holds({12, 4013, 4035, 4059, 4065, 4101}, j);
}

bool InR1(int v) {
  return (v >= 1100 && v <= 1149) || (v >= 13400 && v <= 13499);
}
bool InR2(int v) {
  return (v >= 1200 && v <= 1249) || (v >= 13000 && v <= 13099);
}
bool InR3(int v) {
  return v >= 1300 && v <= 1349;
}

// The row of the weapon and shield file names for a display job.
int WeaponRow(int displayJob) {
  return CClientState::FoldJobIndex(displayJob);
}

bool FileExists(const std::string& name) {
  return !name.empty() && GetResourceCache().ExistsByString(name);
}

// Any of the four costume bits, without the exception of option bit 15.
bool AnyCostumeBit(std::uint32_t option) {
  return IsOptionMarried(option) || IsOptionSanta(option) || IsOptionSummer(option) || IsOptionHanbok(option);
}

}  // namespace

int CPc::CostumeJobOf(std::uint32_t option) {
  if (IsOptionMarried(option)) return 22;
  const bool star = IsOptionStar2(option) != 0;
  if (IsOptionSanta(option) && !star) return 26;
  if (IsOptionSummer(option) && !star) return 27;
  if (IsOptionHanbok(option) && !star) return 28;
  return 0;
}

int CPc::GetDualWieldType(int a, int b) {
  if (a == 0) {
    if (b == 0) return 0;
    a = b;
    b = 0;
  }
  if (InR1(a)) return InR1(b) ? 26 : InR3(b) ? 30 : 2;
  if (InR2(a)) return InR2(b) ? 25 : InR1(b) ? 28 : InR3(b) ? 29 : 1;
  if (InR3(a)) return InR3(b) ? 27 : 6;
  return 0;
}

int CPc::GetWeaponLayerType(int t) const {
  const int j = GetDisplayJob();
  if (Holds({2, 9, 16, 4003, 4010, 4017, 4025, 4032, 4039}, j)) return t == 5 ? 10 : t;
  if (Holds({6, 4007, 4029}, j)) return (t == 6 || t == 7 || t == 8) ? 2 : t;
  if (Holds({12, 17, 4013, 4018, 4035, 4040, 4059, 4065, 4072, 4079, 4101, 4108}, j)) {
    if (t == 7 || t == 8) return 2;
    if (t == 6 && (j == 17 || j == 4018 || j == 4040)) return 1;
  }
  return t;
}

// ---- Whole looks ----

void CPc::SetLook(int job, int sex, int hair, int weapon, int headBottom, int headTop, int headMid,
                  int shield, int hairColour, int bodyPalette) {
  SetSex(sex);
  m_hairStyle = hair;
  m_weapon = weapon;
  m_headgearBottom = headBottom;
  m_headgearTop = headTop;
  m_headgearMid = headMid;
  m_shield = shield;
  m_hairColor = hairColour;
  m_paletteNum = static_cast<std::uint32_t>(bodyPalette);
  SetJob(job);
  const int costume = CostumeJobOf(m_option);
  SetJob(costume ? costume : m_formFlag ? CClientState::GetAnimalMountJob(job) : job);
  SetHair(m_hairStyle);
  SetWeaponLook(m_weapon);
  SetHeadgearBottom(m_headgearBottom);
  SetHeadgearTop(m_headgearTop);
  SetHeadgearMid(m_headgearMid);
  SetShield(m_shield);
  UpdateImfName();
  UpdateHairPalette();
  SetBodyPalette(static_cast<int>(m_paletteNum));
  UpdateBodyPalette();
}

void CPc::SetLookPacked(int job, int sex, int hair, int weaponAndShield, int headBottom, int headTop,
                        int headMid, int hairColour, int bodyPalette, std::uint32_t option) {
  SetSex(sex);
  m_hairStyle = hair;
  m_headgearBottom = headBottom;
  m_headgearTop = headTop;
  m_headgearMid = headMid;
  m_weapon = weaponAndShield;
  const int left = static_cast<int>(static_cast<std::uint32_t>(weaponAndShield) >> 16);
  m_shield = CClientState::GetWeaponTypeByItemId(left) < 0 ? left : 0;
  m_hairColor = hairColour;
  int palette = bodyPalette;
  if (palette < 2) palette = (job >= 4001 && job <= 4007) ? 1 : 0;
  m_paletteNum = static_cast<std::uint32_t>(palette);
  const int costume = CostumeJobOf(option);
  SetJob(costume ? costume : m_formFlag ? CClientState::GetAnimalMountJob(job) : job);
  SetHair(m_hairStyle);
  const bool plain = costume == 0 && m_formFlag == 0;
  if (plain) {
    const int right = static_cast<int>(static_cast<std::uint32_t>(weaponAndShield) & 0xFFFFu);
    SetWeapon(IsTwoHandedJob(GetDisplayJob()) ? weaponAndShield : right);
  }
  SetHeadgearBottom(m_headgearBottom);
  SetHeadgearTop(m_headgearTop);
  SetHeadgearMid(m_headgearMid);
  if (plain) SetShield(m_shield);
  UpdateImfName();
  UpdateHairPalette();
  UpdateBodyPalette();
}

// ---- Layers ----

void CPc::SetBodySprite(int d) {
  if (Holds({19, 4020, 4042, 4068, 4075}, d) && m_sex == 0) m_sex = 1;
  if (Holds({20, 4021, 4043, 4069, 4076}, d) && m_sex == 1) m_sex = 0;
  m_shadowScale = g_clientState.GetJobSpriteScale(d);
  const int transform = GetTransformJob();
  if (transform > 0) {
    SetLayerAct(kPcLayerBody, g_clientState.GetMonsterActName(transform));
    SetLayerSpr(kPcLayerBody, g_clientState.GetMonsterSprName(transform));
  } else {
    const int costume = CostumeJobOf(m_option);
    const int job = costume ? costume : m_formFlag ? CClientState::GetAnimalMountJob(d) : d;
    SetLayerAct(kPcLayerBody, g_clientState.GetBodyActName(job, m_sex));
    SetLayerSpr(kPcLayerBody, g_clientState.GetBodySprName(job, m_sex));
  }
  LoadActRes(m_layerActName[kPcLayerBody].c_str());
  LoadSprRes(m_layerSprName[kPcLayerBody].c_str());
}

void CPc::SetHair(int style) {
  m_hairStyle = style;
  const int j = GetDisplayJob();
  SetLayerAct(kPcLayerHead, g_clientState.GetHeadActName(j, m_sex, m_hairStyle));
  SetLayerSpr(kPcLayerHead, g_clientState.GetHeadSprName(j, m_sex, m_hairStyle));
}

void CPc::SetHeadgearBottom(int item) {
  m_headgearBottom = item;
  SetLayerAct(kPcLayerHeadBottom, g_clientState.GetAccessoryActName(m_sex, m_hairStyle, item));
  SetLayerSpr(kPcLayerHeadBottom, g_clientState.GetAccessorySprName(m_sex, m_hairStyle, item));
}

void CPc::SetHeadgearTop(int item) {
  m_headgearTop = item;
  SetLayerAct(kPcLayerHeadTop, g_clientState.GetAccessoryActName(m_sex, m_hairStyle, item));
  SetLayerSpr(kPcLayerHeadTop, g_clientState.GetAccessorySprName(m_sex, m_hairStyle, item));
  if (HasEffect(kTopHeadgearEffects[0]))
    for (int e : kTopHeadgearEffects) SendMsg(this, kMsgStopEffect, e, 0, 0, 0);
}

void CPc::SetHeadgearMid(int item) {
  m_headgearMid = item;
  SetLayerAct(kPcLayerHeadMid, g_clientState.GetAccessoryActName(m_sex, m_hairStyle, item));
  SetLayerSpr(kPcLayerHeadMid, g_clientState.GetAccessorySprName(m_sex, m_hairStyle, item));
}

void CPc::SetWeaponLook(int t) {
  m_weapon = t;
  const int j = GetDisplayJob();
  if (!CClientState::CanJobUseWeaponType(j, t)) {
    SetLayerAct(kPcLayerWeapon, "");
    SetLayerSpr(kPcLayerWeapon, "");
    SetLayerAct(kPcLayerWeaponLight, "");
    SetLayerSpr(kPcLayerWeaponLight, "");
    return;
  }
  const int row = WeaponRow(j);
  SetLayerAct(kPcLayerWeapon, g_clientState.GetWeaponActName(row, m_sex, t, -1));
  SetLayerSpr(kPcLayerWeapon, g_clientState.GetWeaponSprName(row, m_sex, t, -1));
  if (HasWeaponLight(t)) {
    SetLayerAct(kPcLayerWeaponLight, g_clientState.GetWeaponEffectActName(row, m_sex, t, -1, 0));
    SetLayerSpr(kPcLayerWeaponLight, g_clientState.GetWeaponEffectSprName(row, m_sex, t, -1, 0));
  } else {
    SetLayerAct(kPcLayerWeaponLight, "");
    SetLayerSpr(kPcLayerWeaponLight, "");
  }
}

void CPc::SetWeapon(int w) {
  m_weapon = w;
  const int j = GetDisplayJob();
  const int n = WeaponRow(j);
  if (m_formFlag || AnyCostumeBit(m_option)) return;
  SetLayerAct(kPcLayerWeapon, "");
  SetLayerSpr(kPcLayerWeapon, "");
  SetLayerAct(kPcLayerWeaponLight, "");
  SetLayerSpr(kPcLayerWeaponLight, "");
  const auto light = [this](const std::string& act, const std::string& spr) {
    SetLayerAct(kPcLayerWeaponLight, act);
    SetLayerSpr(kPcLayerWeaponLight, spr);
  };
  if (Holds({4084, 4085, 4111, 4086, 4087, 4112}, j)) {
    light(g_clientState.GetWeaponEffectActName(n, m_sex, 0, -1, 0),
          g_clientState.GetWeaponEffectSprName(n, m_sex, 0, -1, 0));
    return;
  }
  if (j >= 4046 && j <= 4048) {
    light(g_clientState.GetWeaponEffectActName(n, m_sex, 0, -1, 1),
          g_clientState.GetWeaponEffectSprName(n, m_sex, 0, -1, 1));
    return;
  }
  if (w == 0) return;
  const int r = static_cast<int>(static_cast<std::uint32_t>(w) & 0xFFFFu);
  const int l = static_cast<int>(static_cast<std::uint32_t>(w) >> 16);
  if (CClientState::GetWeaponTypeByItemId(l) > 0) {
    int t = GetDualWieldType(r, l);
    if (IsTwoHandedJob(j) && (t == 0 || t == 7 || t == 8)) t = 2;
    SetLayerAct(kPcLayerWeapon, g_clientState.GetWeaponActName(n, m_sex, t, -1));
    SetLayerSpr(kPcLayerWeapon, g_clientState.GetWeaponSprName(n, m_sex, t, -1));
    if (HasWeaponLight(t))
      light(g_clientState.GetWeaponEffectActName(n, m_sex, t, -1, 0),
            g_clientState.GetWeaponEffectSprName(n, m_sex, t, -1, 0));
    return;
  }
  int t = CClientState::GetWeaponTypeByItemId(w);
  int k = 0;
  const std::string itemAct = g_clientState.GetWeaponActName(n, m_sex, t, r);
  if (FileExists(itemAct)) {
    SetLayerAct(kPcLayerWeapon, itemAct);
    SetLayerSpr(kPcLayerWeapon, g_clientState.GetWeaponSprName(n, m_sex, t, r));
    k = GetWeaponLayerType(t);
  } else {
    t = CClientState::GetWeaponTypeByItemId(r);
    if (t == -1 || t == 0 || r == 1599) return;
    if (t == 12 && Holds({8, 4009, 4031, 4057, 4063, 4099}, j)) return;
    k = GetWeaponLayerType(t);
    const std::string typeAct = g_clientState.GetWeaponActName(n, m_sex, k, -1);
    if (FileExists(typeAct)) {
      SetLayerAct(kPcLayerWeapon, typeAct);
      SetLayerSpr(kPcLayerWeapon, g_clientState.GetWeaponSprName(n, m_sex, k, -1));
    }
  }
  if (HasWeaponLight(k) || k == 103) {
    std::string act = g_clientState.GetWeaponEffectActName(n, m_sex, k, r, 0);
    std::string spr = g_clientState.GetWeaponEffectSprName(n, m_sex, k, r, 0);
    if (!FileExists(spr)) {
      act = g_clientState.GetWeaponEffectActName(n, m_sex, k, -1, 0);
      spr = g_clientState.GetWeaponEffectSprName(n, m_sex, k, -1, 0);
    }
    light(act, spr);
  }
}

void CPc::SetShield(int item) {
  m_shield = item;
  if (m_formFlag) {
    SetLayerAct(kPcLayerShield, "");
    SetLayerSpr(kPcLayerShield, "");
    return;
  }
  const int j = GetDisplayJob();
  SetLayerAct(kPcLayerShield, g_clientState.GetShieldActName(j, m_sex, m_shield));
  SetLayerSpr(kPcLayerShield, g_clientState.GetShieldSprName(j, m_sex, m_shield));
}

// ---- Palettes and the head position ----

void CPc::SetBodyPalette(int number) {
  const int j = GetDisplayJob();
  if (number < 2) number = (j >= 4001 && j <= 4007) ? 1 : 0;
  m_paletteNum = static_cast<std::uint32_t>(number);
  UpdateBodyPalette();
}

void CPc::UpdateBodyPalette() {
  if (m_paletteNum != 0)
    m_paletteName = g_clientState.GetBodyPaletteName(GetDisplayJob(), m_sex, static_cast<int>(m_paletteNum));
}

void CPc::SetHairColor(int number) {
  m_hairColor = number;
  UpdateHairPalette();
}

void CPc::UpdateHairPalette() {
  if (m_hairColor != 0)
    m_hairPaletteName = g_clientState.GetHairPaletteName(m_hairStyle, GetDisplayJob(), m_sex, m_hairColor);
}

void CPc::UpdateImfName() {
  m_imfName = g_clientState.GetImfName(GetDisplayJob(), m_sex);
}

// ---- Other look slots ----

void CPc::SetAttackSpeed(int ms) {
  const int t = m_weapon > 105 ? CClientState::GetWeaponTypeByItemId(m_weapon) : m_weapon;
  if (t != 11) ms = std::min(ms, kFullAttackMotionMs);
  m_speedFactor = static_cast<float>(ms) / static_cast<float>(kFullAttackMotionMs);
}

void CPc::SetMarkValue(int value) {
  if (value < 0)
    SendMsg(this, kMsgMarkNegative, 34, 0, 0, 0);
  else
    SendMsg(this, kMsgMarkValue, 0, 0, 0, 0);
  m_markValue = value;
}

void CPc::SetMarkRecord(const void* record, int value) {
  SetMarkValue(value);
  m_markRecord = record;
}

void CPc::SetLookType12(int garment, int keep) {
  if (garment != m_garment && keep == 0) m_garment = garment;
}

void CPc::SetFormFlag(int on) {
  m_formFlag = on;
  SetShield(m_shield);
}
