#pragma once
// The character sprite name manager: turns a character's job, sex, hair style and equipment view ids
// into the resource names of its sprite layers (body, head, headgear, garment, weapon, shield: an
// action file ".act" and a sprite sheet ".spr" each), its palettes (".pal") and its ".imf" offsets.
// It keeps nothing of its own: every name is put together from the client state's name tables and
// fixed folder names (code page 949). The resource cache adds the type's default folder where a name
// does not begin with it.
//
// An extension index of 0 gives "act", 1 "spr"; a sex of 0 is female, 1 male. A name is empty when the
// layer does not exist and for any value outside the tables (jobs, sexes, hair styles, view ids,
// weapon and shield types, effect kinds).
#include <string>

#include "res/Singleton.h"

class CClientState;

class CUIResourceMgr : public TSingleton<CUIResourceMgr> {
 public:
  virtual ~CUIResourceMgr();

  // The client state whose tables and scripts the names come from: the program's by default.
  void BindState(CClientState* state);
  CClientState& State() const { return *state_; }

  // "인간족\\몸통\\<sex>\\<job>_<sex>.<ext>", the job folded.
  std::string GetBodyName(int extension, int job, int sex) const;
  // "인간족\\머리통\\<sex>\\<hair>_<sex>.<ext>"; a hair style outside 0 to 27 becomes 13 (written back).
  std::string GetHeadName(int extension, int job, int sex, int& hairStyle) const;
  // "몸\\<job>_<sex>_<palette>.pal"; a palette below 2 becomes 1 for jobs 4001 to 4007, else 0.
  std::string GetBodyPaletteName(int job, int sex, int palette) const;
  // "머리\\머리<hair>_<sex>_<palette>.pal"; hair style 0 is the job's default.
  std::string GetHairPaletteName(int hairStyle, int job, int sex, int palette) const;
  // "<imf job>_<sex>.imf", the job folded.
  std::string GetImfName(int job, int sex) const;
  // The headgear of a view id (185 has one file per hair style, up to style 27).
  std::string GetAccessoryName(int extension, int sex, int hairStyle, int viewId) const;
  std::string GetAccessoryNameByText(int extension, int sex, const char* name) const;
  // The garment named by the scripts ("ReqRobSprName"); mounted characters wear it on their animal
  // mount's body. The sprite sheet is the garment's job-independent one when that file exists.
  std::string GetRobeName(int extension, int job, int sex, int viewId, bool mounted) const;
  // The shield's own file (view ids from 5), else its type's file; empty when the job shows no shield
  // or the file does not exist.
  std::string GetShieldName(int extension, int job, int sex, int viewId) const;
  // The weapon layer; the job is the folded row (the callers fold it). View id -1 names the weapon
  // type's file.
  std::string GetWeaponName(int extension, int job, int sex, int weaponType, int viewId) const;
  // The weapon's light: effect kind 0 the blade light, 1 the glow.
  std::string GetWeaponEffectName(int extension, int job, int sex, int weaponType, int viewId,
                                  int effectKind) const;

  // Table entries (copies).
  std::string GetSexName(int sex) const;
  std::string GetJobSpriteName(int job) const;
  std::string GetImfJobName(int job) const;
  std::string GetWeaponTypeName(int weaponType) const;
  std::string GetAccessorySuffix(int viewId) const;
  std::string GetShieldSuffix(int shieldType) const;
  static std::string GetRaceFolder(int job);  // always "인간족"

 private:
  friend class TSingleton<CUIResourceMgr>;
  CUIResourceMgr();
  bool InstanceReady() const { return initialised_; }

  CClientState* state_;
  bool initialised_ = false;
};
