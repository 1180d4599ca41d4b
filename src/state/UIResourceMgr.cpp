#include "state/UIResourceMgr.h"

#include <optional>

#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/StateText.h"

namespace {

constexpr const char* kRace = "\xC0\xCE\xB0\xA3\xC1\xB7";                         // 인간족
constexpr const char* kBodyFolder = "\\\xB8\xF6\xC5\xEB\\";                       // \몸통\ (body)
constexpr const char* kHeadFolder = "\\\xB8\xD3\xB8\xAE\xC5\xEB\\";               // \머리통\ (head)
constexpr const char* kBodyPaletteFolder = "\xB8\xF6\\";                          // 몸\ (body)
constexpr const char* kHairPalettePrefix = "\xB8\xD3\xB8\xAE\\\xB8\xD3\xB8\xAE";  // 머리\머리 (hair)
constexpr const char* kHeadgearFolder = "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE\\";     // 악세사리\ (headgear)
constexpr const char* kSkyHeadgear = "_\xB8\xF0\xB7\xE7\xC7\xCF\xB4\xC3";         // _모루하늘
constexpr const char* kGarmentFolder = "sprite\\\xB7\xCE\xBA\xEA\\";              // sprite\로브\ (garment)
constexpr const char* kShieldFolder = "\xB9\xE6\xC6\xD0\\";                       // 방패\ (shield)
constexpr const char* kShieldMark = "_\xB9\xE6\xC6\xD0";                          // _방패
constexpr const char* kEffectSuffixes[2] = {"_\xB0\xCB\xB1\xA4", "_\xB9\xDF\xB1\xA4"};  // _검광, _발광

// The headgear with one file per hair style, and the hair styles it has files for.
constexpr int kHairStyleHeadgear = 185;
constexpr int kLastHairStyle = 27;
constexpr int kFallbackHairStyle = 13;
constexpr int kShieldTypeCount = 5;
constexpr int kFirstShieldViewId = 5;

const std::string kGarmentFunction = "ReqRobSprName";

// "act" or "spr"; null for any other index.
const char* Extension(int index) {
  return index == 0 ? "act" : index == 1 ? "spr" : nullptr;
}

bool Exists(const std::string& name) {
  return GetResourceCache().ExistsByString(name);
}

}  // namespace

CUIResourceMgr::CUIResourceMgr() : state_(&g_clientState), initialised_(true) {}

CUIResourceMgr::~CUIResourceMgr() = default;

void CUIResourceMgr::BindState(CClientState* state) {
  state_ = state ? state : &g_clientState;
}

std::string CUIResourceMgr::GetBodyName(int extension, int job, int sex) const {
  const char* ext = Extension(extension);
  const std::string s = GetSexName(sex), j = GetJobSpriteName(job);
  if (!ext || s.empty() || j.empty()) return std::string();
  return kRace + (kBodyFolder + s) + "\\" + j + "_" + s + "." + ext;
}

std::string CUIResourceMgr::GetHeadName(int extension, int job, int sex, int& hairStyle) const {
  (void)job;
  if (hairStyle < 0 || hairStyle > kLastHairStyle) hairStyle = kFallbackHairStyle;
  const char* ext = Extension(extension);
  const std::string h = State().GetHairStyleName(sex, hairStyle);
  const std::string s = GetSexName(sex != 0 ? 1 : 0);
  if (!ext || h.empty()) return std::string();
  return kRace + (kHeadFolder + s) + "\\" + h + "_" + s + "." + ext;
}

std::string CUIResourceMgr::GetBodyPaletteName(int job, int sex, int palette) const {
  if (palette < 2) palette = (job >= 4001 && job <= 4007) ? 1 : 0;
  const std::string p = State().GetPaletteJobName(job), s = GetSexName(sex);
  if (p.empty() || s.empty()) return std::string();
  return kBodyPaletteFolder + p + "_" + s + "_" + std::to_string(palette) + ".pal";
}

std::string CUIResourceMgr::GetHairPaletteName(int hairStyle, int job, int sex, int palette) const {
  CClientState::GetDefaultHairStyle(hairStyle, job);
  const std::string h = State().GetHairStyleName(sex, hairStyle), s = GetSexName(sex);
  if (h.empty() || s.empty()) return std::string();
  return kHairPalettePrefix + h + "_" + s + "_" + std::to_string(palette) + ".pal";
}

std::string CUIResourceMgr::GetImfName(int job, int sex) const {
  const std::string i = GetImfJobName(job), s = GetSexName(sex);
  if (i.empty() || s.empty()) return std::string();
  return i + "_" + s + ".imf";
}

std::string CUIResourceMgr::GetAccessoryName(int extension, int sex, int hairStyle, int viewId) const {
  if (viewId == 0) return std::string();
  if (viewId == kHairStyleHeadgear && hairStyle > kLastHairStyle) return std::string();
  const char* ext = Extension(extension);
  const std::string s = GetSexName(sex), a = GetAccessorySuffix(viewId);
  if (!ext || s.empty() || a.empty()) return std::string();
  if (viewId == kHairStyleHeadgear) {
    const std::string h = State().GetHairStyleName(sex, hairStyle);
    if (h.empty()) return std::string();
    return kHeadgearFolder + s + "\\" + s + kSkyHeadgear + h + "." + ext;
  }
  return kHeadgearFolder + s + "\\" + s + a + "." + ext;
}

std::string CUIResourceMgr::GetAccessoryNameByText(int extension, int sex, const char* name) const {
  const char* ext = Extension(extension);
  const std::string s = GetSexName(sex);
  if (!ext || s.empty()) return std::string();
  return "sprite\\" + (kHeadgearFolder + s) + "\\" + s + (name ? name : "") + "." + ext;
}

std::string CUIResourceMgr::GetRobeName(int extension, int job, int sex, int viewId, bool mounted) const {
  if (viewId <= 0) return std::string();
  const char* ext = Extension(extension);
  if (mounted) job = CClientState::GetAnimalMountJob(job);
  const std::string j = GetJobSpriteName(job), s = GetSexName(sex);
  if (!ext || j.empty() || s.empty()) return std::string();
  // The garment's name comes from the scripts: it must not lead the path out of the garment folder.
  const std::optional<std::string> r = State().CallScriptText(kGarmentFunction, viewId);
  if (!r || !IsPlainResourceName(r->c_str())) return std::string();
  const std::string folder = kGarmentFolder + *r + "\\";
  if (extension == 1) {
    const std::string shared = folder + *r + ".spr";  // one sheet for every job
    if (Exists(shared)) return shared;
  }
  return folder + s + "\\" + j + "_" + s + "." + ext;
}

std::string CUIResourceMgr::GetShieldName(int extension, int job, int sex, int viewId) const {
  const char* ext = Extension(extension);
  const int row = CClientState::FoldJobIndex(job);
  const int type = CClientState::GetShieldSpriteType(viewId);
  const std::string s = GetSexName(sex), w = State().GetWeaponJobName(row);
  if (!ext || s.empty() || w.empty()) return std::string();
  if (viewId >= kFirstShieldViewId && CClientState::CanJobUseShield(job, viewId)) {
    const std::string own =
        kShieldFolder + w + "_" + s + "_" + std::to_string(viewId) + kShieldMark + "." + ext;
    if (Exists(own)) return own;
  }
  if (!CClientState::CanJobUseShield(job, type)) return std::string();
  const std::string byType = kShieldFolder + w + "_" + s + GetShieldSuffix(type) + "." + ext;
  return Exists(byType) ? byType : std::string();
}

std::string CUIResourceMgr::GetWeaponName(int extension, int job, int sex, int weaponType, int viewId) const {
  const char* ext = Extension(extension);
  const std::string w = State().GetWeaponJobName(job), s = GetSexName(sex);
  if (!ext || w.empty() || s.empty()) return std::string();
  if (viewId != -1) return kRace + ("\\" + w) + "_" + s + "_" + std::to_string(viewId) + "." + ext;
  if (weaponType < 0 || weaponType >= kWeaponTypeCount) return std::string();
  return kRace + ("\\" + w) + "_" + s + GetWeaponTypeName(weaponType) + "." + ext;
}

std::string CUIResourceMgr::GetWeaponEffectName(int extension, int job, int sex, int weaponType, int viewId,
                                                int effectKind) const {
  if (effectKind != 0 && effectKind != 1) return std::string();
  const char* ext = Extension(extension);
  const std::string w = State().GetWeaponJobName(job), s = GetSexName(sex);
  if (!ext || w.empty() || s.empty()) return std::string();
  const char* light = kEffectSuffixes[effectKind];
  if (viewId != -1) return kRace + ("\\" + w) + "_" + s + "_" + std::to_string(viewId) + light + "." + ext;
  if (weaponType < 0 || weaponType >= kWeaponTypeCount) return std::string();
  return kRace + ("\\" + w) + "_" + s + GetWeaponTypeName(weaponType) + light + "." + ext;
}

// ---- Table entries ----

std::string CUIResourceMgr::GetSexName(int sex) const {
  return State().GetSexName(sex);
}
std::string CUIResourceMgr::GetJobSpriteName(int job) const {
  return State().GetJobSpriteName(job);
}
std::string CUIResourceMgr::GetImfJobName(int job) const {
  return State().GetImfJobName(job);
}
std::string CUIResourceMgr::GetWeaponTypeName(int weaponType) const {
  return State().GetWeaponTypeName(weaponType);
}
std::string CUIResourceMgr::GetAccessorySuffix(int viewId) const {
  return State().GetAccessoryName(viewId);
}
std::string CUIResourceMgr::GetShieldSuffix(int shieldType) const {
  return shieldType >= 0 && shieldType < kShieldTypeCount ? State().GetShieldTypeName(shieldType)
                                                          : std::string();
}
std::string CUIResourceMgr::GetRaceFolder(int) {
  return kRace;
}
