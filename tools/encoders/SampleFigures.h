#pragma once
// The skinned models of the sample data, made with the glTF writer: a small figure of boxes (about ten
// units tall, y up) with one animation per action, and the guild flag (z up: its name holds "90", so
// it is turned a quarter about x when drawn) with a waving cloth.
//
// The figure's bones: "hips" (the root, at (0, 5, 0)), "chest", "head", "arm_l", "arm_r", "leg_l" and
// "leg_r"; one skinned mesh "body" of eight boxes (hips, chest, head, hair, arms, legs; 24 vertices
// each), every box on one bone. The flag: bones "pole" and "cloth_1" to "cloth_4"; mesh 0 "pole" is
// rigid, mesh 1 "cloth" (four columns of two vertices, out from the pole) is skinned.
#include <string>
#include <vector>

#include "encoders/GlbWriter.h"

namespace fixtures {

// The figure's actions, in the order of the animation cache's slots.
enum class FigureAction { kStand, kMove, kAttack, kDead, kDamage };

// The figure with the one animation of an action (the stand model holds the stand animation).
GlbModel SampleFigure(FigureAction action);
// The guild flag with its one animation, "wave".
GlbModel SampleGuildFlag();

struct SampleModelFile {
  std::string name;  // under the data folder, "\\" between folders
  Bytes bytes;
};
// Every skinned-model file of the sample data: the figure of kind 0 ("model\\3dmob\\sample3d_0.gr2"
// and its move, attack, dead and damage animations in "model\\3dmob_bone\\") and the guild flag
// ("model\\3dmob\\guildflag90_1.gr2").
std::vector<SampleModelFile> SampleModelFiles();

// The five-part player figure (the 3D player character): the head "SWM@hd기본_3.gr2" with the skeleton,
// the standing animation and the rigid "hair_pivot" speck; the hair "SWM@hr기본_99.gr2", one rigid
// box the pivot places; the body (chest and arms), trousers (belt) and legs, each the figure's
// skeleton with its boxes, bound to the head's bones by name. In kind 3's animation slots: the move,
// attack, dead and damage animations ("model\\3dmob_bone\\3_move.gr2", ...). Names in the data's
// code page.
inline constexpr const char* kSamplePcPartModels[5] = {
    "SWM@hd\xB1\xE2\xBA\xBB_3.gr2", "SWM@hr\xB1\xE2\xBA\xBB_99.gr2", "SWM@bd\xB1\xE2\xBA\xBB_3.gr2",
    "SWM@pt\xB1\xE2\xBA\xBB_3.gr2", "SWM@le\xB1\xE2\xBA\xBB_3.gr2"};
// Kind 3's standing model is the one its job's name gives: the job name script names it by the head.
constexpr int kSamplePcStandJob = 1000;
std::vector<SampleModelFile> SamplePcModelFiles();

// The job whose model is the sample figure: the job of the animation cache's kind 0, named
// "sample3d_0.gr2" by the job name scripts.
constexpr int kSample3dJob = 1288;
constexpr const char kSample3dModel[] = "sample3d_0.gr2";
struct SampleScript {
  std::string name;  // as the script host loads it ("Lua Files\\DataInfo\\jobName")
  std::string text;
};
// The job name scripts: "jobName" holds the table of names by job (only the sample 3D job), "jobName_F"
// the function "ReqJobName" that reads it (nil for a job the table does not hold, which keeps the
// built-in name).
std::vector<SampleScript> SampleJobNameScripts();

}  // namespace fixtures
