// velmoria-tool state job | sprites: the client state's built-in job and sprite name tables, without
// scripts (the names the scripts would give are left at their defaults).
//   job ID [--sex S]   prints the job's display and female names (and its name for a sex), its sprite
//                      scale, the body, palette, imf and weapon folder names of its row and the sound
//                      of its being hit
//   sprites JOB SEX HAIR [--headgear V] [--robe V] [--shield V] [--weapon TYPE VIEW] [--dir DIR]
//                      prints the resource names the sprite name manager builds for such a character;
//                      the shield and garment names depend on the files of the working folder (or DIR)
// Names are printed as UTF-8 (they are code page 949 texts), "key = value" a line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ToolCommands.h"
#include "core/ClientInfo.h"
#include "platform/api/CodePage.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"

namespace {

void BuiltinLine(const char* key, const std::string& text) {
  bool ok = false;
  const std::string utf8 = plat::MultiByteToUtf8(949, text, &ok);
  std::printf("%s = %s\n", key, ok ? utf8.c_str() : text.c_str());
}
void BuiltinLine(const char* key, long long value) {
  std::printf("%s = %lld\n", key, value);
}

void BuildTables(CClientState& state) {
  state.LoadJobHitSounds();
  state.BuildJobScaleTable();
  state.BuildJobSpriteNameTable();
  state.BuildJobDisplayNames();
}

int Job(const ToolArgs& args) {
  int job = 0, sex = 0;
  bool hasSex = false;
  if (args.size() < 2 || !ParseInt(args[1], job)) return StateUsage();
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--sex" && i + 1 < args.size() && ParseInt(args[i + 1], sex)) {
      hasSex = true;
      ++i;
    } else {
      return StateUsage();
    }
  }
  CClientState& state = g_clientState;
  BuildTables(state);
  const int row = CClientState::FoldJobIndex(job);
  BuiltinLine("job", job);
  BuiltinLine("row", row);
  BuiltinLine("displayName", job >= 0 && job < static_cast<int>(state.m_jobDisplayNames.size())
                                 ? state.m_jobDisplayNames[static_cast<std::size_t>(job)]
                                 : "");
  BuiltinLine("femaleName", state.GetJobName(job, 0));
  if (hasSex) BuiltinLine("name", state.GetJobName(job, sex));
  char scale[32];
  std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(state.GetJobSpriteScale(job)));
  BuiltinLine("scale", scale);
  BuiltinLine("body", state.GetJobSpriteName(job));
  BuiltinLine("palette", state.GetPaletteJobName(job));
  BuiltinLine("imf", state.GetImfJobName(job));
  BuiltinLine("weaponFolder", state.GetWeaponJobName(row));
  BuiltinLine("hitSound", state.GetJobHitSound(job));
  return 0;
}

int Sprites(const ToolArgs& args) {
  int job = 0, sex = 0, hair = 0;
  if (args.size() < 4 || !ParseInt(args[1], job) || !ParseInt(args[2], sex) || !ParseInt(args[3], hair))
    return StateUsage();
  bool headgear = false, robe = false, shield = false, weapon = false;
  int headgearId = 0, robeId = 0, shieldId = 0, weaponType = 0, weaponView = 0;
  std::string dir;
  for (std::size_t i = 4; i < args.size(); ++i) {
    const bool next = i + 1 < args.size();
    if (args[i] == "--headgear" && next && ParseInt(args[i + 1], headgearId)) {
      headgear = true, ++i;
    } else if (args[i] == "--robe" && next && ParseInt(args[i + 1], robeId)) {
      robe = true, ++i;
    } else if (args[i] == "--shield" && next && ParseInt(args[i + 1], shieldId)) {
      shield = true, ++i;
    } else if (args[i] == "--weapon" && i + 2 < args.size() && ParseInt(args[i + 1], weaponType) &&
               ParseInt(args[i + 2], weaponView)) {
      weapon = true, i += 2;
    } else if (args[i] == "--dir" && next) {
      dir = args[++i];
    } else {
      return StateUsage();
    }
  }
  if (!dir.empty() && !plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool: cannot use the folder %s\n", dir.c_str());
    return 1;
  }
  SelectLanguage();  // the service's code page
  OpenArchives();
  CClientState& state = g_clientState;
  BuildTables(state);
  if (!CUIResourceMgr::CreateInstance()) return 1;

  const int hairAsked = hair;
  BuiltinLine("body.act", state.GetBodyActName(job, sex));
  BuiltinLine("body.spr", state.GetBodySprName(job, sex));
  BuiltinLine("head.act", state.GetHeadActName(job, sex, hair));
  BuiltinLine("head.spr", state.GetHeadSprName(job, sex, hair));
  if (hair != hairAsked) BuiltinLine("hairStyle", hair);
  BuiltinLine("bodyPalette", state.GetBodyPaletteName(job, sex, 0));
  BuiltinLine("hairPalette", state.GetHairPaletteName(hair, job, sex, 0));
  BuiltinLine("imf", state.GetImfName(job, sex));
  if (headgear) {
    BuiltinLine("headgear.act", state.GetAccessoryActName(sex, hair, headgearId));
    BuiltinLine("headgear.spr", state.GetAccessorySprName(sex, hair, headgearId));
  }
  if (robe) {
    BuiltinLine("robe.act", state.GetRobeActName(job, sex, robeId, false));
    BuiltinLine("robe.spr", state.GetRobeSprName(job, sex, robeId, false));
  }
  if (shield) {
    BuiltinLine("shield.act", state.GetShieldActName(job, sex, shieldId));
    BuiltinLine("shield.spr", state.GetShieldSprName(job, sex, shieldId));
  }
  if (weapon) {
    // The weapon layer takes the folded row, as the actors pass it.
    const int row = CClientState::FoldJobIndex(job);
    BuiltinLine("weapon.act", state.GetWeaponActName(row, sex, weaponType, weaponView));
    BuiltinLine("weapon.spr", state.GetWeaponSprName(row, sex, weaponType, weaponView));
  }
  CUIResourceMgr::DestroyInstance();
  return 0;
}

}  // namespace

int CmdStateBuiltin(const ToolArgs& args) {
  if (args.empty()) return StateUsage();
  if (args[0] == "job") return Job(args);
  if (args[0] == "sprites") return Sprites(args);
  return StateUsage();
}
