#pragma once
// CVelEffect: one running skill, status or event effect of an effect id, launched by an effect owner
// (CAbleToMakeEffect) on itself. The world's object list owns it; its owner only lists it, and it lists
// the effect primitives it spawns without owning them (the world owns those too). Messages keep the
// three in step: 23 tells the owner that the effect ends, 24 tells the effect that its owner went (and
// tells a primitive that its effect went), 25 tells the effect that a primitive ended.
//
// Each processed update (OnProcess) runs the behaviour of the effect id: ids below 491 (but 300 to 373)
// through the main dispatch, 300 to 373 through ProcessEffects300To373, 491 and up through
// ProcessEffectsFrom491; then it counts the update in m_frame and keeps the effect while m_frame is below
// m_duration. The behaviour plays sounds, tints and marks the owner, spawns primitives and steps the
// effect's .str animation, which Init loads by effect id and Render draws around the owner.
//
// The per-effect routines are members named ProcessEffect followed by the lowest id that uses them;
// an id whose routine is not here yet runs no routine and only lasts its duration.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>

#include "actor/RenderObject.h"
#include "effect/EZ2STRParticle.h"
#include "effect/prim/EffectPrim.h"
#include "state/EffectMgrLink.h"

class CAbleToMakeEffect;
class CEZeffectRes;

class CVelEffect : public CRenderObject, public ISkillEffect, public IEffectPrimOwner {
 public:
  // The layers of a .str animation the effect keeps state for.
  static constexpr int kMaxLayers = 128;
  static constexpr int kRecordCount = 20;
  // The ids of the duration table (0 to 2301).
  static constexpr int kDurationTableSize = 2302;
  // The offset of the usual animation step: 80 pixels above the owner's screen point.
  static constexpr float kStrOffsetY = -80.0f;
  // Effect messages besides those of ISkillEffect and IStateEffect (14, 23, 24, 44, 80).
  enum : int {
    kMsgPrimitiveEnded = 25,  // a1 non-zero: let every primitive go; else the sender (a primitive) ended
    kMsgParams = 46,          // a1: the address of four 32-bit values
    kMsgColour = 127          // a1, a2, a3: red, green and blue of the primitives' quads
  };
  // The owner's draw-state bits the effects set for one drawn frame (CRenderObject::m_drawFlags).
  enum : std::uint32_t {
    kDrawStateBright = 0x1,
    kDrawStateBlueOutline = 0x2,
    kDrawStatePulse = 0x8,
    kDrawStateShrink = 0x10,
    kDrawStateTumble = 0x40,
    kDrawStateSplit = 0x1000,
    kDrawStateJitter = 0x2000,
    kDrawStateBlueGlow = 0x4000,
    kDrawStateRedGlow = 0x40000,
    kDrawStateGreenOutline = 0x80000,
    kDrawStateTilt = 0x100000
  };

  // A scratch record that a few routines keep per effect.
  struct Record {
    std::int32_t words[kRecordCount] = {};
  };

  CVelEffect();
  // Lets the remaining primitives go (24), tells the owner (23) and unlocks the animation.
  ~CVelEffect() override;
  CVelEffect(const CVelEffect&) = delete;
  CVelEffect& operator=(const CVelEffect&) = delete;

  // Binds the effect to its owner: id, the owner's position and facing, the duration of the id, the
  // offset (already turned by the launcher) and the .str animation of the id.
  void Init(CAbleToMakeEffect* owner, int effectId, float x, float y, float z);

  // One processed update; false ends the effect (the world deletes it).
  bool OnProcess() override;
  // Draws the visible layers of the .str animation around m_screenPos.
  void Render(const Matrix3x4& view) override;
  // The owners' and primitives' messages reach OnMessage.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  std::int64_t SendMsg(int message, std::int64_t v1) override;

  // The dispatch of ids 300 to 373 and of ids from 491; OnProcess does not use their results.
  virtual bool ProcessEffects300To373();
  virtual bool ProcessEffectsFrom491();
  // The effect messages: 14 offset and second point, 24 owner gone, 25 primitive ended, 44 level (or a
  // preset position), 46 parameters, 80 duration, 127 primitive colour.
  virtual std::int64_t OnMessage(CGameObject* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3);

  // ISkillEffect.
  CGameObject* Object() override { return this; }
  int EffectId() const override { return m_effectId; }
  // The first three parameters (those of message 46).
  void SetExtraValues(std::int32_t a, std::int32_t b, std::int32_t c) override;
  int GetDuration() const override { return m_duration; }
  void SetDuration(int ticks) override { m_duration = ticks; }

  // IEffectPrimOwner: what the primitives read of the effect, and their messages (25 drops the sender).
  Vector3 PrimOwnerPosition() const override { return m_pos; }
  Vector3 PrimOwnerScreenPos() const override { return m_screenPos; }
  Vector3 PrimOwnerOffset() const override { return m_offset; }
  int PrimOwnerFrame() const override { return m_frame; }
  int PrimOwnerDuration() const override { return m_duration; }
  int PrimOwnerMsgValue(int index) const override;
  void SetPrimOwnerOffset(const Vector3& offset) override { m_offset = offset; }
  void SetPrimOwnerWorkFlag(int value) override { m_workFlag = value; }
  CGameObject* PrimOwnerLauncher() const override;
  void OnPrimMessage(CEffectPrim* sender, int message) override;

  // Makes one primitive of a kind at an offset, attached to this effect, listed in m_primitives and in
  // the world's object list; it becomes m_lastPrim. Null (and nothing listed) without a world.
  CEffectPrim* SpawnPrimitive(int kind, float x, float y, float z);
  // The routines' standard spawn: a primitive of the kind at the effect's place with render flags 5,
  // the effect's duration and the one texture; `layersOff` turns its four layers off. Null without a
  // world.
  CEffectPrim* SpawnStandard(int kind, const char* texture, bool layersOff = false);
  // The same with a texture per frame, in order (a null name leaves its entry empty; an empty list
  // leaves the primitive without textures and frames).
  CEffectPrim* SpawnStandard(int kind, std::initializer_list<const char*> textures);
  // Every layer of a primitive back to its zero state, off.
  static void ClearLayers(CEffectPrim* p);

  // ---- The .str animation ----
  // Takes the named animation from the resource cache and holds it locked; false when it is missing.
  bool LoadStrAnimation(const std::string& name);
  // Starts the animation again from its first keys; also sets m_frame to 0.
  void RestartStrAnimation();
  // Steps the animation one frame at the owner's screen point moved by the offset; false when there is
  // no animation or it has played out (after m_strRepeats further plays).
  bool ProcessStrAnimation(float x, float y, float z);
  // The layers the animation has (at most kMaxLayers); 0 without one.
  int StrLayerCount() const;

  // ---- Sounds ----
  // A wave at the effect's position relative to the player; `height` is the offset's height.
  void PlayWaveAtEffect(const char* name, float height = 0.0f);
  // The effect moves to its owner first.
  void PlayWaveAtOwner(const char* name, float height = 0.0f);
  // At the listener: full volume wherever the effect is.
  static void PlayWaveAtListener(const char* name);

  // ---- The owner's looks ----
  void MoveToOwner();
  // Sets the bits (those not set yet).
  void SetOwnerBits(std::uint32_t bits);
  // Sets the bit when it is clear and answers true; false (nothing done) when it is set already.
  bool SetOwnerBitOnce(std::uint32_t bit);
  // The owner's red, green and blue (alpha kept).
  void TintOwner(int red, int green, int blue);
  // Three rand() % modulus values, drawn for blue, green and red in that order.
  void RandomTintOwner(int modulus);
  // Adds the degrees to the owner's facing; above 360 it comes back by 360.
  void SpinOwner(float degrees);
  // The game mode's camera shake (message 122) with its length code: 0 shakes for 650 ms, 1 for 200 ms.
  static void ShakeScreen(int length = 0);

  // The default life of an id in processed updates; 0 for an id outside the table.
  static int DurationOf(int effectId);
  // The .str file of an id ("" for none); `minimal` takes the small one where there is one, and `random`
  // (rand) fills in the number of a numbered name. `repeats` is set to the further plays of the file.
  static std::string StrFileOf(int effectId, bool minimal, int& repeats);
  // Whether the id acts in an update without a logic tick.
  static bool ActsWithoutTick(int effectId);

  // ---- Fields ----
  CAbleToMakeEffect* m_owner = nullptr;
  float m_param1 = 0.0f, m_param2 = 0.0f, m_param3 = 0.0f;
  std::int32_t m_param4 = 0;
  float m_pitch = 0.0f;
  Vector3 m_screenPos;
  std::int32_t m_hasStrOffset = 0;
  std::int32_t m_effectId = 0;
  std::int32_t m_repeatCount = 1;
  std::int32_t m_workFlag = 0;
  std::int32_t m_level = 0;
  std::int32_t m_frame = 0;
  std::int32_t m_duration = 0;
  Vector3 m_offset;
  Vector3 m_targetPos;
  Vector3 m_movePos;
  std::list<CEffectPrim*> m_primitives;
  Record m_records[kRecordCount];
  CEZeffectRes* m_strRes = nullptr;
  std::int32_t m_finishedLayers = 0;
  std::int32_t m_activeLayers = 0;
  StrLayerState m_layerStates[kMaxLayers];
  std::uint8_t m_layerVisible[kMaxLayers] = {};
  std::int32_t m_layerKeyIndex[kMaxLayers] = {};
  std::int32_t m_strPlays = 0;
  std::int32_t m_strRepeats = 0;
  CEffectPrim* m_lastPrim = nullptr;
  std::int32_t m_msgValues[4] = {-1, -1, -1, -1};
  // Spawns counted by a routine (the magnum burst).
  std::int32_t m_stepCounter = 0;

 protected:
  // The main dispatch of ids below 491 (but 300 to 373): false ends the effect at once.
  bool ProcessMainEntry();

  // ---- Behaviour in place, by family ----
  // The timed sounds, camera shakes and moves to the owner of the id's entry, in their order.
  void PlayEntrySounds();
  // Each answers whether the id is one of its family (`handled`) and, for those whose result is passed
  // on, the result.
  // Entries that show the .str animation with their sounds.
  bool ProcessAnimationEntry(bool& handled);
  // Owner tints, draw states, spins and fixed motions of ids below 491.
  void ProcessOwnerLookEntry(bool& handled);
  // Owner colour flashes of ids from 491.
  bool ProcessOwnerFlashEntry(bool& handled);
  // Owner glows, outlines and turns of ids from 491.
  void ProcessOwnerGlowEntry(bool& handled);
  // The routines of ids below 491 whose result is not used: runs the id's routine and answers true, or
  // answers false for an id that has none here.
  bool RunPlainRoutine(int id);

  // ---- Per-effect routines ----
  // The animation step with (0, -80, 0).
  bool ProcessEffect52();
  // Animation routines with one sound (and a screen shake for 102).
  bool ProcessEffect41();
  bool ProcessEffect66();
  bool ProcessEffect91();
  bool ProcessEffect102();
  bool ProcessEffect106();
  bool ProcessEffect107();
  bool ProcessEffect131();
  bool ProcessEffect153();
  // The owner drawn at alpha 50, with a sound on frame 0.
  void ProcessEffect120();

  // ---- Casting circles ----
  // Lays one kind-23 casting circle (kind 25 for the variant 33) under the owner; the effect lasts at
  // least 70 updates.
  void SpawnCastCircle(const char* texture, int variant);
  // On frame 0 lays one kind-30 circle of four closed rings whose opacities count down from
  // `opacity` + 135 in steps of 45; the effect lasts at least 56 updates.
  void SpawnCastArcs(int opacity, const char* texture, int variant);
  // On the owner with the casting sound on frame 0.
  void ProcessEffect12();
  void ProcessEffect54();
  void ProcessEffect55();
  void ProcessEffect56();
  void ProcessEffect57();
  void ProcessEffect58();
  void ProcessEffect59();
  void ProcessEffect1664();
  // Only the circle (variant 3), on frame 0: ids 172 to 179.
  void ProcessEffect172();

  // ---- Spawned copies, plants and owner messages ----
  // The entries of 605, 652 to 654, 1004 and 1602 to 1606: answers whether the id is one of them.
  bool ProcessWorldActEntry();

  // ---- Sprite particle effects ----
  void ProcessEffect39();
  bool ProcessEffect86();
  void ProcessEffect165();
  // Throws `count` sparks toward the effect's offset on frame 0.
  void ProcessEffect216(int count);
  bool ProcessEffect10();
  void ProcessEffect71();
  void ProcessEffect42();

  // ---- Bolts and fireballs ----
  // The fire (31) and ice (26) bolt volleys.
  void ProcessEffect31();
  void ProcessEffect26();
  // Fireballs to the target point (the offset's x and z).
  void ProcessEffect24();
  void ProcessEffect751();
  // Three sprite streams toward the target point.
  void ProcessEffect217();

  // ---- Hit flashes ----
  void ProcessEffect0();
  // The star burst (also id 401 on its sound frames, where it only refreshes the screen point).
  void ProcessEffect1();
  void ProcessEffect2();
  void ProcessEffect3();
  void ProcessEffect4();
  void ProcessEffect5();
  // Ids 180 and 184: the ring of id 0 with dark sparks, whatever the minimal-effects switch says.
  void ProcessEffect180();

  // ---- Spikes and shards ----
  // The spike burst: variant 0 stone (id 79), 2 ice (id 619).
  void ProcessEffect79(int variant);
  void ProcessEffect142();
  // The short walls of ice (74) and stone (732).
  void ProcessEffect74();
  void ProcessEffect732();
  void ProcessEffect28();
  void ProcessEffect132();
  // The ice trail toward the target point: variant 0 (id 27) or 3, glowing (id 801).
  void ProcessEffect27(int variant);
  // The stone trail toward the target point.
  void ProcessEffect123();

  // ---- Aura pillars and screen bursts ----
  // The agility pillars: raised (37), raised with dexterity (43), lowered (38).
  void ProcessEffect37();
  void ProcessEffect43();
  void ProcessEffect38();
  void ProcessEffect11();
  void ProcessEffect50();
  void ProcessEffect32();

  // ---- Healing columns and light rings ----
  void ProcessEffect7();
  void ProcessEffect14();
  void ProcessEffect9();
  void ProcessEffect6();
  // The stacked rings: red (0, id 138) or white (1, id 718).
  void ProcessEffect138(int variant);

  // ---- Ground rings and symbols ----
  void ProcessEffect196();
  // The coloured disc; the variant picks its sound, timing and colour.
  void ProcessEffect119(int variant);
  void ProcessEffect118();
  void ProcessEffect99();
  // The glass wall: true while m_frame differs from m_duration.
  bool ProcessEffect13();
  void ProcessEffect60();
  void ProcessEffect17();
  void ProcessEffect98();

  // ---- Particle sprite effects ----
  void ProcessEffect21();
  void ProcessEffect493();
  // The poison bubbles: variant 0 (ids 20 and 125) or 1, sparser and smaller (ids 772 and 924).
  void ProcessEffect20(int variant);
  void ProcessEffect45();
  void ProcessEffect373();
  void ProcessEffect212();

  // ---- Animation effects with timed sounds (the result of the animation step) ----
  bool ProcessEffect25();
  bool ProcessEffect29();
  bool ProcessEffect49();
  bool ProcessEffect65();
  bool ProcessEffect68();
  bool ProcessEffect75();
  bool ProcessEffect76();
  bool ProcessEffect84();
  bool ProcessEffect85();
  bool ProcessEffect87();
  bool ProcessEffect90();
  bool ProcessEffect92();
  bool ProcessEffect96();
  bool ProcessEffect97();
  bool ProcessEffect104();
  bool ProcessEffect108();
  bool ProcessEffect112();
  bool ProcessEffect113();
  // Ids 133 and 134: the frame counter is left at 9999 when the animation ends.
  bool ProcessEffect133();

  // ---- Rings, walls and bursts ----
  void ProcessEffect63();
  void ProcessEffect16();
  void ProcessEffect115();
  void ProcessEffect137();
  void ProcessEffect114();
  void ProcessEffect73();
  bool ProcessEffect170();
  void ProcessEffect51();

  // ---- Sound and animation effects ----
  // A kind-13 column rising at `heightSpeed` that lasts `duration` updates.
  void SpawnRisingColumn(float heightSpeed, int duration);
  // The animation step with the id's sounds (ids 23, 30, 67, 69, 77, 78, 83, 88, 101, 103, 111, 124, 127,
  // 129, 154, 155 and 195).
  bool ProcessEffect23();
  bool ProcessEffect95();
  // Ids 130 and 250: stays 9999 updates after its animation.
  void ProcessEffect130();
  // Ids 145 and 926: the animation restarts whenever it is over.
  void ProcessEffect145();
  bool ProcessEffect183();
  // The animation drawn at the target point (the offset).
  bool ProcessEffect185();
  void ProcessEffect221();
  bool ProcessEffect218();
  bool ProcessEffect219();
  // The berserk glow: red (220) or yellow (756); false after update 150.
  bool ProcessEffect220(bool yellow);

  // ---- Screen-space effects ----
  // The stone-curse ring, after the over-thrust sound for 128 (which then lasts 9999 updates).
  void ProcessEffect128();
  void ProcessEffect121();
  // Signum crucis: the flash and twenty rays at update 30; ends with its animation.
  bool ProcessEffect40();
  void ProcessEffect215();
  void ProcessEffect82();
  void ProcessEffect46();

  // ---- Ring and cylinder effects ----
  // A ring every 20 updates for m_repeatCount cycles, with sparks from the second on.
  void ProcessEffect81();
  void ProcessEffect36();
  void ProcessEffect35();
  void ProcessEffect140();
  void ProcessEffect122();
  void ProcessEffect34();
  void ProcessEffect8();
  // Loops its frame count at 145.
  void ProcessEffect61();
  void ProcessEffect942();

  // ---- Sprite sprays and circlers ----
  void ProcessEffect53();
  void ProcessEffect100();
  void ProcessEffect33();
  // The circling flame (601), with its shadow and brighter for id 22.
  void ProcessEffect601(bool shadow);
  void ProcessEffect622();
  // The torch, sized by the parameters of message 46.
  void ProcessEffect47();
  void ProcessEffect171();

  // ---- Ground markers and flat quads ----
  // The party (160) or lock-on (159) marker under the owner, until stopped.
  bool RunGroundMarker(bool lockOn);
  void ProcessEffect116();
  void ProcessEffect48();
  // Storm gust: ice shards unless effects are simplified; ends with its animation.
  bool ProcessEffect89();
  // The thunder ball: variant 0 (id 94) or 1, the firework look (id 452).
  void ProcessEffect94(int variant);
  // ---- Walls of light (ring-wall kinds 60, 108, 110 and 113) ----
  // Runs the routine of an id of this family and answers true, or answers false for another id.
  bool ProcessRingWallEntry(int id);
  void ProcessEffect344();
  void ProcessEffect314(const char* texture);
  // Four open rings of kind 108; variant 0 stands steep, variant 1 leans out.
  void SpawnKind108Rings(const char* texture, int drawSize, int variant);
  void ProcessEffect514(const char* texture);
  // The glass wall: true while m_frame differs from m_duration.
  bool ProcessEffect315(const char* texture);
  // Glass walls rising in turn (frames 0, 30 and, for variant 0, 60); true while m_frame differs from
  // m_duration.
  bool SpawnGlassWall(const char* texture, int variant);
  void SpawnGlassWallRings(const char* texture, const float (&length)[3], const float (&radius)[3], int tilt);
  // The heal rings: variant 0 (313), 1 with a second wall and sparkle series (325), 2 quiet (253).
  void ProcessEffect253(const char* texture, int variant);
  void ProcessEffect312(const char* texture, int variant);
  // One sparkle rising round the effect (kind 59).
  void SpawnHealSparkle(float radius, float lift, bool twoTextures);
  // One double ring of the heart, at an offset that turns with the camera.
  void ProcessEffect343(const char* texture, float x, float z);

  // ---- Ground marks, guard shells and magic rings ----
  // Runs the routine of an id of this family and answers true, or answers false for another id.
  bool ProcessGuardRingEntry(int id);
  // A footprint turned by the x of m_offset; `large` 1 for the big prints.
  void ProcessEffect326(const char* texture, int large);
  // A tube of cloud rings; the style picks its opacity and widths, and it sets m_offset below the effect.
  void ProcessEffect307(const char* texture, int style);
  void SpawnKind37Rings(int dark);
  void ProcessEffect226(int opacity, int dark);
  void ProcessEffect513();
  void SpawnGuardShell(const char* sound, const char* texture, const char* second, float length, int code);
  void ProcessEffect496(const char* texture);
  void ProcessEffect336(const char* texture, int style);
  void SpawnMagicRings(const char* texture, float drawSize, float length, int angle);
  // Angle 0 also steps the animation and answers its result; other angles answer true.
  bool ProcessEffect337(int angle);
  void ProcessEffect590(int angle);
  void ProcessEffect231(const char* texture, int style);
  // Ten shrinking ring pairs, counted in m_stepCounter.
  void ProcessEffect339(const char* texture);
  // Endless: rewinds its frame counter at 99999998.
  void ProcessEffect335(int white);

  // ---- Auras, casting circles and after-images ----
  // Runs the routine of an id of this family and answers true, or answers false for another id.
  bool ProcessAuraCircleEntry(int id);
  // Auras never end by themselves: the frame counter rewinds at 99999998.
  void KeepAuraAlive();
  void ProcessEffect200(const char* texture, int large);
  void ProcessEffect201(const char* texture, int style);
  // Drifting wisps of kind 29; the variant picks picture, layers, spread and motion.
  void ProcessEffect202(int variant);
  // The parts of a casting circle: a turning disc (styles 4 and 14 take their radius from the first
  // parameter), a flat flash, three arcs and a column of wisps `step` x 2 high.
  void ProcessEffect650Disc(const char* texture, int style);
  void ProcessEffect650Flash(const char* texture);
  void ProcessEffect650Rings(const char* texture);
  void ProcessEffect651Wisps(const char* texture, int step, int style);
  // Tints the owner every update and leaves a tinted after-image every `every` updates.
  void LeaveAfterImages(int red, int green, int blue, int every);

  // ---- Light rays, orbs, swirls and sparks ----
  // Runs the routine of an id of this family and answers true, or answers false for another id.
  bool ProcessLightRayEntry(int id);
  // The random spread of a bundle of rays: age -(base + below spread), length, alpha 125 + below
  // spread, radius base + below spread, trail length and speed base (kind 100 only).
  struct RaySpread {
    int ageBase, ageSpread;
    float length;
    int alphaSpread, radiusBase, radiusSpread, trail;
    float speedBase;
  };
  void SpawnWhiteRays(int kind, const RaySpread& spread, int variant);
  void ProcessEffect309();
  void ProcessEffect436(const char* texture);
  // Rays on frames 0 and 1 (variant 1, run ten steps ahead) or 0 to 4 (variant 3); others spawn none.
  void ProcessEffect428(int variant);
  void ProcessEffect429(int variant);
  // Rays aimed away from the target point.
  void ProcessEffect430(int variant);
  void ProcessEffect330(int variant);
  // White orbs; the effect stays 9 higher than the owner.
  void ProcessEffect798(int variant);
  void SpawnKind81Sparks(const char* texture);
  void ProcessEffect310();
  // A beam from the effect to the actor whose id is the y of m_offset (the player for the own account
  // id); without such an actor the beam's layer is off.
  void SpawnBeam(const char* texture, std::int16_t alpha, float length, float mode);

  // Runs the routine of the id in the first routine family above that has it; false when none has.
  bool RunRoutineFamilies(int id);
  // ---- Water, bubbles and splashes ----
  // The water ids (349 to 356, 821 to 946, 1656); false for any other id.
  bool ProcessWaterEntry();
  void ProcWaterfall(const char* text, int mirror, int narrow, int set);
  void ProcWaterfallDrops(int mirror, int narrow);
  void ProcBubbleRings(int opacity, const char* text, int variant);
  void ProcBubbleTopRings(int opacity, const char* text, int variant);
  void ProcBubbleColumn(int value, const char* text, int variant);
  void ProcAnimatedPlume(const char* text, int set, int angle);
  void ProcWaterCompPlane(const char* first, const char* second);
  void ProcBubbleSpiral(const char* texture, int flag);
  void ProcWaterSpray(int value1, int value2);
  void ProcWaterBurst(int value);

  // ---- Sparkles, ice, snow and dust ----
  // The ids of the family; false for any other id.
  bool ProcessSparkleEntry();
  void ProcSparkleCloud(int style);
  void ProcOrbitingSpheres(int value);
  void ProcIceShards(const char* texture, int count);
  void ProcRisingSparkles(const char* texture, int style);
  void ProcFallingPieces(const char* texture, int value);
  void ProcSnowfall(const char* text, int style);
  void ProcWhiteLightGlow(const char* texture, int style);
  void ProcFreezingSticks(const char* texture, int value);
  void ProcDustBurst();
  void ProcWideDustBurst();
  void ProcGlowSpot(const char* texture, int value);
  // The dust bursts: the narrow one of 892 or the wide one of 1030.
  void RunDustBurst(bool wide);

  // ---- Rings, shockwaves and bursts ----
  // The ids of the family; false for any other id.
  bool ProcessRingEntry();
  void ProcFourRings(int opacity, const char* texture, int style);
  void ProcShockwaveWide(const char* texture, int value1, int value2);
  void ProcShockwaveTall(const char* texture, int value1, int value2);
  void ProcShockwaveCore(const char* texture, int value1, int value2);
  void ProcCenterBurst(const char* texture, int value1, int value2);
  void ProcDoubleShockwave(const char* texture, int value1, int value2);
  void ProcTripleGlowRings(const char* texture);
  void ProcWhiteMagicCircle();
  void ProcTwinDiscs(const char* texture, int style);
  void ProcSphereFlashes(const char* texture, int style, int value);
  void ProcRingScatter(const char* texture, int style);
  void ProcAimedRingScatter(const char* texture, int style);
  void ProcSpreadingRings(int style);
  void ProcSizedSpreadingRings(int size);
  // The ring scatters, plain or with the vector to the target point.
  void RunRingScatter(const char* texture, int style, bool aimed);
  // A set of three delayed spreading rings every 100 frames.
  void RunSpreadingRings(float drawSize, int lastFade);

  // ---- Notes, streaks, lines and flat pictures ----
  // The ids of the family; false for any other id (and for 1569, whose rings follow).
  bool ProcessNoteEntry();
  void ProcNoteStream(const char* texture, int style);
  void ProcSingleNote(const char* texture, int style);
  void ProcRisingNote(const char* texture, int style);
  void ProcStreakVolley(int style);
  void ProcThrowStreaks(int style, const char* texture);
  void ProcLineBeam(int style, const char* texture);
  void ProcElectricSweep(int value1, int value);
  void ProcFlatPicture(const char* texture, int style, int value);
  void ProcTreePicture(const char* texture, int style);
  // The notes sent toward the target on frames 0, 10 and 20: a stream of four or a single one.
  void RunNote(const char* texture, int style, bool single);

  // ---- Item and symbol volleys ----
  // The falling sounds, moves and outline of the volley ids 553, 769, 894, 905, 907 and 1206; false for
  // any other id.
  bool ProcessVolleyEntry();

  // ---- Owner copies: after-images and hallucination doubles ----
  // The copy classes: after-images (CBlurPC), doubles (CHalluPC) and fading doubles (CHalluPC2).
  enum class OwnerCopyClass { kBlur, kDouble, kFading };
  void ProcessEffect166();
  void ProcessEffect824();
  void ProcessEffect925();
  void ProcessEffect792();
  // One tick of an owner copy effect: the owner tinted (mixed with its held colour, or the effect's
  // colour), then a copy on every `tintedEvery`th or `plainEvery`th frame (0: frame 0 only), or on every
  // tick while the duration is `everyTickDuration` (0: never).
  void RunOwnerCopies(OwnerCopyClass copyClass, int tintedEvery, int plainEvery, int everyTickDuration);
  // Sets the target's colour (alpha kept) to the source's colour mixed with the effect's.
  void MixOwnerCopyColour(CRenderObject& target, const CRenderObject& source) const;

  // ---- Sprite shapes around the owner ----
  // The ids of the family; false for any other id.
  bool ProcessSpriteShapeEntry();
  void ProcSpriteRing(int variant);
  void ProcDigitalSpace(int id);
  void ProcMavkaSwarm(int style);

  // ---- Ring arcs, cylinder walls and double magic circles ----
  // The ids of the family; false for any other id.
  bool ProcessArcRingEntry(int id);
  void ProcTwinCloudRings(const char* texture);
  void ProcWaveRings(const char* texture);
  void ProcStackedRings(const char* texture);
  // One call of a set: `index` fans the arcs of the set round the owner.
  void ProcCenterArcs(const char* texture, int index, int style);
  // Level 0 the small aura; levels 1 to 10 shrink from radius 130 to 40.
  void ProcLevelAura(int level);
  void ProcDownArcs(const char* texture, int style);
  void ProcFireWallRings(const char* texture, int unused);
  void ProcSpinningArc(const char* texture, int size);
  void ProcGroundRing(const char* texture, int style);
  // One ring set on each of frames 0 to 3, each 2 further out.
  void ProcExpandingRings(const char* texture, int size);
  void ProcTallRing(const char* texture, int size);
  // At frame 100 only, where the owner stands then.
  void ProcLateGroundGlow(const char* texture);
  void ProcFlatRings(const char* texture);
  void ProcDoubleMagicCircle();
  void ProcBlueMagicCircle();
  void ProcRedMagicCircle(const char* texture);
  void ProcBlackMagicCircle(int style);

  // ---- Pictures, icons and letters ----
  // The ids of the family; false for any other id. `leading` runs only the pictures that come before
  // the other families' routines of their ids, otherwise the rest.
  bool ProcessPictureEntry(int id, bool leading);
  // Acts at `frame` (0 when not above 0): the texture, a random skill's icon or (style 2) skill 2285's.
  void ProcSkillIcon(const char* texture, int frame, int style);
  void ProcSoulLetters(int unused);
  void ProcAsuraLetters(int style);
  void ProcFreezeFlash(const char* texture);
  void ProcWhiteSpark(const char* texture);
  void ProcFloorPicture(const char* texture, int style);
  void ProcRisingPicture(const char* texture, int style);
  void ProcSafetyLine(const char* texture, int style);
  void ProcScatterPicture(const char* texture, int style);
  void ProcSuperSparks(int count, int style);
  // Styles 10 to 18 size themselves by the first message parameter.
  void ProcPictureBillboard(const char* texture, int style);
  void ProcFlipbookBillboard(int style);

  // ---- Sprays, beams and particles ----
  // The ids of the family; false for any other id (703 and 1122 are cased in the dispatch).
  bool ProcessBeamEntry();
  void ProcAimedShock(const char* texture);
  void ProcCrossSlash(int side);
  void ProcLineBurst(int style);
  void ProcShockwaveCross(int angle);
  void ProcStormBolt();
  void ProcSpheres(int style);
  void ProcRisingSparks(int style);
  void ProcUpwardStreaks(const char* texture, int mode);
  // Endless: rewinds its frame counter above 99999997.
  void ProcLoopingShockField(const char* texture, int style);
  void ProcWeddingSparkles(const char* texture, int quiet);
  void ProcElectricArcs(int style, int ignored);
  void ProcQuickElectricSpokes(int style, int angle);
  void ProcDelayedElectricSpokes(int style, int angle);

  // ---- Weather and ambient pictures ----
  // The ids of the family; false for any other id (711 is cased in the dispatch).
  bool ProcessWeatherEntry();
  // Endless: rewinds its frame counter at 99999998.
  void ProcAmbientClouds(int style);
  void ProcSnowGust(int style);
  void ProcStackedWaterfall(int mode, int heightStyle, int textureSet);

  // ---- Sprite animations on one primitive ----
  // The style of the sprite effect of an id (-1 for an id without one).
  static int SpriteEffectStyleOf(int effectId);
  // One of some seventy sprite animations by style (taken as a signed byte); style 30 spawns at frame
  // 30, every other at frame 0.
  void ProcSpriteEffect(int style);
  // A sprite whose action shows the side facing away from the target point as the camera sees it.
  void ProcFacingSprite(int style);
  void ProcDemonstrationSprite();

  // ---- Sparks, sprays, sprites and debris ----
  // Four electric spokes 45 degrees apart from the base angle; the fade frame is the upper 16 bits of
  // `fade`.
  void ProcElectricSpokes(int fade, int baseAngle);
  void ProcTargetSpray();
  void ProcRisingSpray(int colour);
  void ProcTorchFlame(int mode);
  void ProcGhostSprites(int variant);
  // Stones and ice flung up with a camera shake.
  void ProcStoneBurst();
  void ProcExplosionFlash(const char* texture, int startAge, int style);
  // Star sparks orbiting in the first `layers` layers (at most four).
  void ProcSuperOrbs(int layers, int mode);
  void ProcSakuraPetals();
  // Endless: rewinds its frame counter at 99999998.
  void ProcMapleLeaves();
  void ProcStopSprite(int variant);

  // ---- Spark and flash bursts ----
  // The ids of the family; false for any other id.
  bool ProcessSparkBurstEntry();
  // The text argument is not used: the style picks the two flash pictures.
  void ProcCometBurst(const char* text, int style);
  void ProcRisingFlashes(const char* text, int style);
  void ProcPlayerFirework();
  // The bang at frame 300, again every 2002 frames (it rewinds the frame counter).
  void ProcFireworkSound();
  void ProcPillarSparks(const char* texture);
  void ProcScatterFlash(const char* texture, int angle, int mode);
  void ProcBurstSparks(const char* texture, int mode);

  // ---- Rings, clouds and portals ----
  // The ids of the family; false for any other id.
  bool ProcessPortalRingEntry();
  void ProcVioletRingsAndClouds(int style);
  void ProcVioletRingCloud(int style);
  void ProcCloudRing(int style);
  void ProcYellowRingBurst(const char* texture, int style);
  void ProcReadyPortal();
  void ProcWhiteRingPulse();
  void ProcTargetRings(const char* texture);
  void ProcBlueTargetRings();
  void ProcTeleportRings(const char* texture, int step);
  void ProcAcceleratedRingColumn(const char* texture, int style);
  void ProcRingColumn(const char* texture, int style);
  void ProcHealCloud();
  // Endless: rewinds its frame counter at 99999998.
  void ProcRingAura(const char* texture, int style);

  // ---- Icons, coins and thrown objects ----
  // The ids of the family; false for any other id.
  bool ProcessThrownIconEntry();
  void ProcIconPress(const char* texture, int style);
  // Spawn on frame 0 only and leave the effect 12 higher than the owner.
  void ProcOrbitingIcons(const char* texture, int value, int style);
  void ProcScatterCoins(const char* texture);
  void ProcBoomerangSpin(const char* texture);
  // Thrown at the target point (the offset).
  void ProcThrowToTarget(const char* texture);
  void ProcIvyToTarget();
  void ProcIvyToTargetSound();
  void ProcThrownItem(const char* texture, int style);
  void ProcFallingItems(int style);

  // ---- Flakes, the meteor vortex and cloaking (VelEffectFlakes.cpp) ----
  // Runs the flakes or the vortex of ids 804, 813 to 818, 847, 848, 864 and 970 to 973 (whose other
  // steps follow in the dispatch); false for any other id.
  bool ProcessFlakeEntry();
  // A flake of kind 16 on every even update; colour channels of 140 or 255 (the value is not used).
  void ProcColourFlakes(int value);
  // The same, lower and rising: tint 2 bluish, any other tint reddish.
  void ProcTintedFlakes(int tint);
  void ProcMeteorVortex(int variant);
  // The owner drawn dark at alpha 50, with a sound on frame 0.
  void ProcCloaking();
  bool ProcLoweredStrAnimation();

  // ---- Routines of other families finished with them ----
  // The screen-space star burst of the hit sparks on frame 0 (blue for a non-zero flag); keeps the
  // effect's screen point on the owner.
  void PlayHitSparks(int flag);
  // The player's status icons down the screen's right edge; rebuilt when a level arrives (message 44).
  void ProcessEffect164();
  // Sprite particles: thrown flames, smoke, snow, bolts (the variant picks the soul strike's sprite),
  // spears, the rising spiral, the steal sparks, the rising motes on the ground and the water ball.
  void ProcessEffect62();
  void ProcessEffect44();
  void ProcessEffect162();
  void ProcessEffect15(int variant);
  void ProcessEffect80();
  void ProcessEffect72();
  void ProcessEffect18();
  void ProcessEffect2301();
  void ProcessEffect117();
  // The shock-wave trap's burst toward the target point (the value is not used).
  void ProcessEffect93(int value);
  // Fists, fireball volleys and summoned monster images.
  void ProcRocketPunch();
  void ProcGreenRocketPunch();
  void ProcFireballVolley();
  void ProcPaleFireballVolley();
  void ProcMonsterSummon(int variant);

  // ---- Wind, slash and streak strokes ----
  // The ids of the family; false for any other id.
  bool ProcessWindStreakEntry();
  void ProcEnergyWisps(int mode);
  void ProcWindBlades(const char* texture, int style);
  void ProcWindSwirl(const char* texture, int style);
  void ProcWindBurst(const char* texture);
  void ProcWindMagic(const char* texture);
  void ProcPurpleSlash(int angle);
  void ProcSonicWave(int mode);
  void ProcShotStreaks();
  void ProcArrowVolleyStreaks();
  void ProcCloudStreaks();

  // ---- Ivy, storm swirls, sparkles and glows ----
  // The ids of the family (753 and 796 take their storm swirl with their sparkles); false for any
  // other id.
  bool ProcessIvyGlowEntry();
  void ProcFireIvy(const char* texture, int angle, int unused);
  void ProcIvyLeaves(const char* texture, int angle, int style);
  void ProcStormSwirl(const char* texture, int style);
  void ProcLensSparkles(const char* texture, int mode);
  void ProcLateLensSparkles(const char* texture, int mode);
  void ProcThunderSparkles();
  void ProcCameraFacingFlash(const char* texture);
  bool ProcBlueQuads(int angle);
  void ProcWingPair(const char* texture);
  void ProcSoulRise(const char* texture);
  void ProcWhiteLightOrbs(const char* texture, int mode);

  // ---- Petal, angel and valentine sprites ----
  // The ids of the family; false for any other id.
  bool ProcessAngelSpriteEntry();
  // Endless: rewinds its frame counter at 99999998.
  void ProcFallingSakura();
  void ProcAngelSprites(int style, int unused);
  void ProcValentineSprite(int style);

  // ---- Small hooks ----
  // Steps the .str animation with the offset (0, 0, 0) and answers its result (id 246 ends with it).
  bool ProcStrOnly();
  // On frame 0 only: the game mode's message 166 with the value, which has the player say a random line.
  void ProcSayRandomLine(int value);

 private:
  // Takes a primitive that ended out of m_primitives (and m_lastPrim).
  void ForgetPrimitive(const CGameObject* primitive);
  // The animation routine of a sound frame and a shake frame (-1: none).
  bool PlayStrWithSound(int soundFrame, const char* sound, int shakeFrame);
  // Applies key k of layer `layer` to its state.
  void ApplyStrKey(int layer, int k);
  // The casting routines of the first kind: on the owner, on frame 0 the sound and the circle (or arcs).
  void CastOnOwner(const char* texture, int variant, bool arcs);
  // The blue lens ring of ids 0, 180 and 184 with its sparks (dark ones, always shown, for `dark`).
  void ProcessHitRingWithSparks(bool dark);
  // The wall of three spikes of 74 and 732.
  void SpawnSpikeWall(const char* texture);
  // One tick of a spike trail: ice spikes every update, or stones every third.
  void RunSpikeTrail(int variant, bool stones);
  // One tick of the agility pillar of id 37, 43 or 38.
  void RunAgilityPillar(int which);
  // The id's sounds and shakes of this frame, then the animation step (its result).
  bool PlayStrWithCues();
  // One tick of a bolt volley: fire bolts with trailing sparks, or ice bolts.
  void ProcessBoltVolley(bool fire);
  // The four walls of 137 and 114.
  void SpawnWallBox(float half, bool fadeIn, const char* texture);
  // The owner's projected screen point into m_screenPos (x and y).
  void ProjectOwnerToScreen();
};

// Makes the effect for the effect manager's skill effect maker: null for an owner that is no effect owner.
ISkillEffect* MakeVelEffect(CGameObject* owner, int effectId, const Vector3& offset);
