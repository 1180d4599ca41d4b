#pragma once
// CEffectPrim: one animated, textured shape that a running skill effect (CVelEffect) puts into the
// world: a screen picture, a spray of sprite particles, a ring wall, a flying square, a beam and so on.
// Its kind, a number 0 to 172, picks the per-tick routine that moves, spins and fades it and the render
// function that projects it and files its triangles or sprite quads with the renderer.
//
// Ownership: the world's object list owns the primitive and deletes it once OnProcess answers false.
// The effect lists its primitives without owning them; the two stay in step by messages: an effect
// that goes tells each primitive (message 24, which forgets the owner, so the primitive ends at its
// next tick) and a primitive that goes tells a still-present owner (message 25, so that the owner
// drops it from its list).
//
// The effect spawns it (construct, Attach, list it, give it to the world) and sets its starting values
// right after; the primitive's own routines only animate and draw from those values.
#include <cstdint>
#include <vector>

#include "actor/RenderObject.h"
#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "render/RenderPrimitive.h"
#include "render/SceneRenderer.h"

class CEffectPrim;
class CGameObject;
class CTexture;

// What a primitive reads of, and tells, the effect that spawned it (CVelEffect provides it).
class IEffectPrimOwner {
 public:
  // The effect's world position (the anchor of owner-following kinds).
  virtual Vector3 PrimOwnerPosition() const = 0;
  // The effect's point on the screen (x, y pixels) that the screen kinds are placed from.
  virtual Vector3 PrimOwnerScreenPos() const = 0;
  // The effect's own offset (m_offset).
  virtual Vector3 PrimOwnerOffset() const = 0;
  // The effect's frame counter and duration (m_frame, m_duration).
  virtual int PrimOwnerFrame() const = 0;
  virtual int PrimOwnerDuration() const = 0;
  // The effect's colour and blend overrides (m_msgValues): 0..2 red, green, blue, 3 the destination
  // blend factor; -1 where not set.
  virtual int PrimOwnerMsgValue(int index) const = 0;
  // Sets the effect's own offset (m_offset): panels that report where they are relative to it.
  virtual void SetPrimOwnerOffset(const Vector3& offset) = 0;
  // Sets the effect's per-routine flag (m_workFlag).
  virtual void SetPrimOwnerWorkFlag(int value) = 0;
  // The object that launched the effect (its m_owner), or null.
  virtual CGameObject* PrimOwnerLauncher() const = 0;
  // A message from one of its primitives (25: the primitive goes; the seven values are 0).
  virtual void OnPrimMessage(CEffectPrim* sender, int message) = 0;

 protected:
  ~IEffectPrimOwner() = default;
};

// One general-purpose work record; the kinds keep their own state in its members.
struct PrimSlot {
  std::int8_t active = 0;
  std::int16_t alpha = 0;
  std::int16_t param = 0;
  std::int16_t arc = 0;
  float heightMax = 0.0f;
  std::int32_t age = 0;
  std::int16_t startAngle = 0;
  std::int16_t startAngleExtra = 0;  // the 16-bit value that follows startAngle
  float heights[21] = {};
  std::uint8_t pointFlags[21] = {};
  std::int16_t tilt = 0;
  float radius = 0.0f;
  Vector3 corners[4];
};

// One drawable copy of the primitive's state (instances and trails).
struct PrimPart {
  Vector3 position;
  Vector3 points[4];
  float radius = 0.0f;
  float size = 0.0f;
  float angle = 0.0f;
  Matrix3x4 matrix;
  int red = 0, green = 0, blue = 0;
  float alpha = 0.0f;
  std::uint32_t argb = 0;
};

// One triangle ready for the renderer: its triangle block of three screen vertices, the texture (null
// draws untextured) and the source and destination blend factors (Direct3D numbers).
using PrimTriangle = CSceneRenderer::TriangleBlock;

// The direction of the 2D vector (x, y) as a whole angle 0..359, found in the start-up cosine table: the
// first whole degree a of 0..180 whose cosine x / length reaches (180 when none does), then 360 - a
// when y is negative.
void VectorToDegrees(float x, float y, std::int16_t& angle);
// Clears one vertex (no colour, specular 0xFF000000, texture coordinates 0) and projects the world
// point into it with the renderer; answers the vertex.
TLVertex& MakeProjectedVertex(TLVertex& out, const Matrix3x4& view, const Vector3& point);

class CEffectPrim : public CRenderObject {
 public:
  // Highest kind with a row in the dispatch tables.
  static constexpr int kMaxKind = 172;
  static constexpr int kMaxParts = 50;
  static constexpr int kTriangleCount = 512;
  // The triangle counter at which the quad operations stop adding (two triangles a quad).
  static constexpr int kTriangleLimit = 510;
  // A target field holding this value has no target.
  static constexpr float kNoTarget = 1e-4f;
  // Messages: 24 from the effect (it goes; first value 0), 25 to the effect (this primitive goes).
  static constexpr int kMsgOwnerGone = 24;
  static constexpr int kMsgPrimGone = 25;

  // m_flags bits shared by several kinds.
  enum : int {
    kFlagStandOnAnchor = 0x1,
    kFlagStopRates = 0x2,
    kFlagAbsoluteAnchor = 0x4,
    kFlagJitterHeading = 0x8,
    kFlagDrift = 0x2,        // kinds 5 and 21: a random sideways drift
    kFlagWander = 0x4,       // kinds 5 and 21: random turns and speeds
    kFlagFaceCamera = 0x20,  // sprite particles: the spin follows the camera
    kFlagPulseAlpha = 0x80,
    kFlagHoming = 0x100,     // kind 5: ends within 3 of the effect's offset
    kFlagBallistic = 0x400,  // kinds 5 and 21: moved by velocity and acceleration
    // Panels (kinds 15 and 16).
    kFlagPanelTellOffset = 0x10,     // the panel's offset is written back into the effect
    kFlagPanelBallistic = 0x100,     // the velocity moves the panel instead of the speed
    kFlagPanelTiltToCamera = 0x200,  // turned toward the camera's tilt and the object's facing
    kFlagPanelHoming = 0x400,        // homes in on the effect's goal
    kFlagPanelFaceCamera = 0x40,     // heading and roll from the camera
    kFlagLayerColour = 0x200,
    kFlagHoldLastFrame = 0x800,
  };

  using ProcessFn = bool (CEffectPrim::*)();
  using RenderFn = void (CEffectPrim::*)(const Matrix3x4& view);
  // One row of the kind dispatch: the per-tick routine and the render function (null where the kind
  // has none or its family is not built: the primitive then only lives its duration), their names,
  // and whether the routine's false ends the primitive.
  struct KindRow {
    ProcessFn process;
    RenderFn render;
    const char* processName;  // "ProcessKind5", "none", "inline"
    const char* renderName;   // "RenderKind5", "nothing"
    bool resultCounts;
  };
  // The row of a kind 0..172; null for any other kind.
  static const KindRow* GetKindRow(int kind);
  // Whether the kind follows its owner's position even in frames without a logic tick.
  static bool IsOwnerFollowingKind(int kind);

  CEffectPrim();
  // Tells a still-present owner (message 25).
  ~CEffectPrim() override;

  // The sprite of the sprite-drawing kinds: what the effect loaded, else the default NPC sprite, which
  // a primitive loads only here, when a kind first asks for it (the other kinds never draw a sprite).
  CSprRes* GetSprRes() {
    LoadDeferredSprite();
    return CRenderObject::GetSprRes();
  }
  CActRes* GetActRes() {
    LoadDeferredSprite();
    return CRenderObject::GetActRes();
  }

  // Binds the primitive to its effect: the owner and kind, the offset added to m_offset, the owner's
  // position copied into m_anchor and the position, m_variant 0.
  void Attach(IEffectPrimOwner* owner, int kind, float x, float y, float z);
  // The per-tick frame: false when the primitive is finished.
  bool OnProcess() override;
  // The render dispatcher.
  void Render(const Matrix3x4& view) override;
  // 24 with a first value of 0 forgets the owner; every other message is ignored.
  virtual void OnMessage(CGameObject* sender, int message, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0,
                         int v5 = 0, int v6 = 0, int v7 = 0);
  // Copies the drawable state into the first m_partCount parts.
  void CopyStateToParts();
  // The texture of a slot of m_textures; null (untextured) for a slot the list does not hold.
  CTexture* TextureAt(int slot) const;

  // ---- Shared per-tick steps ----
  void StepAlpha();
  bool StepActFrame();
  bool StepTextureFrame();
  void ShiftTrail();
  // Writes m_viewYaw and m_viewPitch from the game mode's camera.
  void UpdateViewAngles();
  // Packs the alpha (truncated) and the low bytes of red, green and blue.
  std::uint32_t PackArgb() const;

  // ---- Geometry and drawing helpers ----
  void AddQuad(int* counter, int alpha, const Vector3& p1, const Vector3& p2, const Vector3& p3,
               const Vector3& p4, const Matrix3x4& view, int blendChoice, int textureSlot, bool absolute,
               int red, int green, int blue, float vBottom, float vTop, float uLeft, float uRight,
               int depthMode);
  void AddSchemeQuad(int* counter, int column, int alpha, const Vector3& p1, const Vector3& p2,
                     const Vector3& p3, const Vector3& p4, const Matrix3x4& view, int textureSlot);
  void AddRowQuad(int* counter, int row, int alpha, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                  const Vector3& p4, const Matrix3x4& view, bool alphaBlended, int red, int green, int blue);
  static void RotateQuad(Vector3& p1, Vector3& p2, Vector3& p3, Vector3& p4, int yaw, int pitch);
  void AddFlatQuad(int* counter, int alpha, float x, float z, float y, float width, float depth,
                   const Matrix3x4& view, int textureSlot, int red, int green, int blue);

  // ---- Kind routines and render functions (named after the lowest kind using them) ----
  // Screen-space pictures (kinds 0 to 4).
  bool ProcessKind0();
  bool ProcessKind1();
  bool ProcessKind3();
  bool ProcessKind4();
  void RenderKind0(const Matrix3x4& view);
  // Status-timer mode (98): the cooldown overlay of m_statusId while the player's status runs.
  void DrawStatusCooldownOverlay();
  void RenderKind2(const Matrix3x4& view);
  void RenderKind3(const Matrix3x4& view);
  void RenderKind4(const Matrix3x4& view);
  // Sprite particles (kinds 5, 6, 7, 8 and 21) and the sprite render function.
  bool ProcessKind5();
  bool ProcessKind6();
  bool ProcessKind7();
  bool ProcessKind8();
  bool ProcessKind21();
  void RenderKind5(const Matrix3x4& view);
  // Ring walls (kinds 23, 24, 25, 30, 31, 41, 50, 57, 60, 63, 65, 107, 108, 113, 118, 139).
  bool ProcessKind23();
  bool ProcessKind24();
  bool ProcessKind25();
  bool ProcessKind30();
  bool ProcessKind31();
  bool ProcessKind41();
  bool ProcessKind50();
  bool ProcessKind57();
  bool ProcessKind60();
  bool ProcessKind63();
  bool ProcessKind65();
  bool ProcessKind107();
  bool ProcessKind108();
  bool ProcessKind113();
  bool ProcessKind118();
  bool ProcessKind139();
  void RenderKind23(const Matrix3x4& view);
  // Ten-segment ring walls (kinds 36, 110 (ProcessKind60), 169).
  bool ProcessKind36();
  bool ProcessKind169();
  void RenderKind36(const Matrix3x4& view);
  // Flat squares (kinds 26, 28, 39, 67, 88, 161).
  bool ProcessKind26();
  bool ProcessKind28();
  bool ProcessKind39();
  bool ProcessKind67();
  bool ProcessKind88();
  bool ProcessKind161();
  void RenderKind26(const Matrix3x4& view);
  // Camera-facing squares (kinds 33, 42, 45, 47, 49, 53, 58, 59, 87, 97, 116, 123, 127).
  bool ProcessKind33();
  bool ProcessKind42();
  bool ProcessKind45();
  bool ProcessKind47();
  bool ProcessKind49();
  bool ProcessKind53();
  bool ProcessKind58();
  bool ProcessKind59();
  bool ProcessKind87();
  bool ProcessKind97();
  bool ProcessKind116();
  bool ProcessKind123();
  bool ProcessKind127();
  void RenderKind33(const Matrix3x4& view);
  // Scripted sprite motions (kinds 40, 46, 51, 84, 85, 124), drawn by RenderKind5.
  bool ProcessKind40();
  bool ProcessKind46();
  bool ProcessKind51();
  bool ProcessKind84();
  bool ProcessKind85();
  bool ProcessKind124();
  // Moving pyramids (kinds 9 and 117).
  bool ProcessKind9();
  bool ProcessKind117();
  void RenderKind9(const Matrix3x4& view);
  // Spiral ribbon and globe (kinds 10, 11, 14), flying rings and cones (12, 13), panels (15, 16).
  bool ProcessKind10();
  bool ProcessKind12();
  bool ProcessKind13();
  bool ProcessKind14();
  bool ProcessKind15();
  void RenderKind10(const Matrix3x4& view);
  void RenderKind12(const Matrix3x4& view);
  void RenderKind13(const Matrix3x4& view);
  void RenderKind14(const Matrix3x4& view);
  void RenderKind15(const Matrix3x4& view);
  void RenderKind16(const Matrix3x4& view);
  // Droplets and bubbles (kinds 29 and 80).
  bool ProcessKind29();
  bool ProcessKind80();
  void RenderKind29(const Matrix3x4& view);
  // Camera-facing sprite slots (kinds 82, 95, 128, 140) and layered glow squares (kinds 68, 147).
  bool ProcessKind82();
  bool ProcessKind95();
  bool ProcessKind128();
  bool ProcessKind140();
  bool ProcessKind68();
  bool ProcessKind147();
  void RenderKind82(const Matrix3x4& view);
  void RenderKind68(const Matrix3x4& view);
  // Rays, fins and blades (kinds 43, 44, 54, 75, 81, 89).
  bool ProcessKind43();
  bool ProcessKind44();
  bool ProcessKind54();
  bool ProcessKind75();
  bool ProcessKind81();
  bool ProcessKind89();
  void RenderKind43(const Matrix3x4& view);
  void RenderKind44(const Matrix3x4& view);
  void RenderKind54(const Matrix3x4& view);
  void RenderKind75(const Matrix3x4& view);
  void RenderKind81(const Matrix3x4& view);
  void RenderKind89(const Matrix3x4& view);
  // Tubes and beams (kinds 38, 66, 69, 70).
  bool ProcessKind38();
  bool ProcessKind66();
  bool ProcessKind69();
  bool ProcessKind70();
  void RenderKind38(const Matrix3x4& view);
  void RenderKind66(const Matrix3x4& view);
  void RenderKind69(const Matrix3x4& view);
  void RenderKind70(const Matrix3x4& view);
  // Panels and overlays (kinds 71, 72, 79, 172).
  bool ProcessKind71();
  bool ProcessKind72();
  bool ProcessKind79();
  void RenderKind71(const Matrix3x4& view);
  void RenderKind72(const Matrix3x4& view);
  void RenderKind79(const Matrix3x4& view);
  void RenderKind172(const Matrix3x4& view);
  // Ring variants (kinds 34, 62, 73, 74, 77, 91, 93).
  bool ProcessKind34();
  bool ProcessKind62();
  bool ProcessKind73();
  bool ProcessKind74();
  bool ProcessKind77();
  bool ProcessKind91();
  bool ProcessKind93();
  void RenderKind34(const Matrix3x4& view);
  void RenderKind62(const Matrix3x4& view);
  void RenderKind73(const Matrix3x4& view);
  void RenderKind74(const Matrix3x4& view);
  void RenderKind77(const Matrix3x4& view);
  void RenderKind93(const Matrix3x4& view);
  // Sparks and flying particles (kinds 27, 32, 52, 78, 86, 92).
  bool ProcessKind27();
  bool ProcessKind32();
  bool ProcessKind52();
  bool ProcessKind78();
  bool ProcessKind86();
  bool ProcessKind92();
  void RenderKind27(const Matrix3x4& view);
  void RenderKind32(const Matrix3x4& view);
  void RenderKind52(const Matrix3x4& view);
  void RenderKind78(const Matrix3x4& view);
  void RenderKind86(const Matrix3x4& view);
  // Ground strips (kinds 55, 56).
  bool ProcessKind55();
  bool ProcessKind56();
  void RenderKind55(const Matrix3x4& view);
  void RenderKind56(const Matrix3x4& view);
  // Walls, boxes and fences (kinds 37, 48, 64, 90).
  bool ProcessKind37();
  bool ProcessKind48();
  bool ProcessKind64();
  bool ProcessKind90();
  void RenderKind37(const Matrix3x4& view);
  void RenderKind48(const Matrix3x4& view);
  void RenderKind64(const Matrix3x4& view);
  void RenderKind90(const Matrix3x4& view);
  // Wings and frontal dome (kinds 61, 76).
  bool ProcessKind61();
  bool ProcessKind76();
  void RenderKind61(const Matrix3x4& view);
  void RenderKind76(const Matrix3x4& view);
  // Flying squares with trails (kinds 119, 120, 122, 125, 126).
  bool ProcessKind119();
  bool ProcessKind120();
  bool ProcessKind122();
  bool ProcessKind125();
  bool ProcessKind126();
  void RenderKind119(const Matrix3x4& view);
  void RenderKind120(const Matrix3x4& view);
  void RenderKind126(const Matrix3x4& view);
  // Lightning tubes (kinds 100, 101, 102, 135).
  bool ProcessKind100();
  bool ProcessKind101();
  bool ProcessKind102();
  bool ProcessKind135();
  void RenderKind100(const Matrix3x4& view);
  void RenderKind101(const Matrix3x4& view);
  void RenderKind102(const Matrix3x4& view);
  void RenderKind135(const Matrix3x4& view);
  // Dome, funnel and sweeping bands before the caster (kinds 104, 105, 106).
  bool ProcessKind104();
  bool ProcessKind105();
  bool ProcessKind106();
  void RenderKind104(const Matrix3x4& view);
  void RenderKind105(const Matrix3x4& view);
  void RenderKind106(const Matrix3x4& view);
  // Spike rings, funnel rings, square stacks and wall rings (kinds 103, 121, 129, 137, 144).
  bool ProcessKind103();
  bool ProcessKind121();
  bool ProcessKind129();
  bool ProcessKind137();
  bool ProcessKind144();
  void RenderKind103(const Matrix3x4& view);
  void RenderKind121(const Matrix3x4& view);
  void RenderKind129(const Matrix3x4& view);
  void RenderKind137(const Matrix3x4& view);
  void RenderKind144(const Matrix3x4& view);
  // Wandering lights (kind 130).
  bool ProcessKind130();
  void RenderKind130(const Matrix3x4& view);
  // Camera-facing glows (kinds 145, 156, 160).
  bool ProcessKind145();
  bool ProcessKind156();
  bool ProcessKind160();
  void RenderKind145(const Matrix3x4& view);
  void RenderKind156(const Matrix3x4& view);
  void RenderKind160(const Matrix3x4& view);
  // Ring crowns (kinds 146, 149, 158).
  bool ProcessKind146();
  bool ProcessKind149();
  bool ProcessKind158();
  void RenderKind146(const Matrix3x4& view);
  void RenderKind149(const Matrix3x4& view);
  void RenderKind158(const Matrix3x4& view);
  // Flat squares, blades, wedges and homing streaks (kinds 148, 154, 159, 162).
  bool ProcessKind148();
  bool ProcessKind154();
  bool ProcessKind159();
  bool ProcessKind162();
  void RenderKind148(const Matrix3x4& view);
  void RenderKind154(const Matrix3x4& view);
  void RenderKind159(const Matrix3x4& view);
  void RenderKind162(const Matrix3x4& view);
  // Beams, chevron trains and flowing ribbons (kinds 163, 164, 165, 166).
  bool ProcessKind163();
  bool ProcessKind164();
  bool ProcessKind165();
  bool ProcessKind166();
  void RenderKind163(const Matrix3x4& view);
  void RenderKind164(const Matrix3x4& view);
  void RenderKind165(const Matrix3x4& view);
  void RenderKind166(const Matrix3x4& view);
  // Flashing sparks (kinds 35 and 99); the dispatcher draws kind 35 in 100, 100, 255 at size 1.0.
  bool ProcessKind35();
  void RenderKind35(const Matrix3x4& view, float sizeFactor, int red, int green, int blue);
  void RenderKind99(const Matrix3x4& view);
  // Kinds 18, 19, 20 and 22.
  bool ProcessKind18();
  bool ProcessKind19();
  bool ProcessKind22();
  void RenderKind19(const Matrix3x4& view);
  void RenderKind20(const Matrix3x4& view);
  void RenderKind22(const Matrix3x4& view);
  // Sprite figures with glowing outlines (kinds 152, 153, 167, 168).
  bool ProcessKind152();
  bool ProcessKind153();
  bool ProcessKind167();
  bool ProcessKind168();
  void RenderKind152(const Matrix3x4& view);
  void RenderKind153(const Matrix3x4& view);
  void RenderKind167(const Matrix3x4& view);
  void RenderKind168(const Matrix3x4& view);
  // Camera-facing particles (kinds 150, 155, 157, 170) and the orbiting launcher (kind 151).
  bool ProcessKind150();
  bool ProcessKind151();
  bool ProcessKind155();
  bool ProcessKind157();
  bool ProcessKind170();
  void RenderKind150(const Matrix3x4& view);
  void RenderKind151(const Matrix3x4& view);
  void RenderKind155(const Matrix3x4& view);
  void RenderKind157(const Matrix3x4& view);
  // Kinds 155 and 170 (which turns anywhere instead of within 45 degrees of the base direction).
  void ProcessMotes(bool anywhere);
  // A square of the size turned toward the camera (m_viewYaw, m_viewPitch) and moved to the centre.
  void FacingSquare(float size, const Vector3& centre, Vector3 (&points)[4]) const;
  // Turns four points toward the camera (m_viewYaw, m_viewPitch) and moves them to the centre.
  void FaceCameraAt(Vector3 (&points)[4], const Vector3& centre) const;
  // A light after its move: out of its box it fades and restarts, inside it may blink.
  void SettleWanderingLight(PrimSlot& slot, int light, bool out, bool single);
  // Standing shapes and ground decal (kinds 98, 112, 114, 132, 142, 143).
  bool ProcessKind98();
  bool ProcessKind112();
  bool ProcessKind114();
  bool ProcessKind132();
  bool ProcessKind142();
  bool ProcessKind143();
  void RenderKind98(const Matrix3x4& view);
  void RenderKind112(const Matrix3x4& view);
  void RenderKind114(const Matrix3x4& view);
  void RenderKind132(const Matrix3x4& view);
  void RenderKind142(const Matrix3x4& view);
  void RenderKind143(const Matrix3x4& view);
  // Camera-facing streams, spiral, layered glow and sweeping bands (kinds 131, 133, 134, 136, 141).
  bool ProcessKind131();
  bool ProcessKind133();
  bool ProcessKind134();
  bool ProcessKind136();
  bool ProcessKind141();
  void RenderKind131(const Matrix3x4& view);
  void RenderKind133(const Matrix3x4& view);
  void RenderKind134(const Matrix3x4& view);
  void RenderKind136(const Matrix3x4& view);
  void RenderKind141(const Matrix3x4& view);
  // Kind 136's 36 spiral copies of the slot's square at a size scale, blend and colour.
  void RenderKind136Halo(int* counter, const PrimSlot& slot, const Matrix3x4& view, float scale,
                         int blendChoice, int red, int green, int blue);
  // A square (or rhombus, by the slot's shape code) at the slot's spin, turned toward the camera.
  void ShapedSquare(const PrimSlot& slot, float size, Vector3 (&corners)[4]) const;
  // The start of a stream: the position raised by 12.
  Vector3 StreamBase() const;
  // Camera-facing motes, sparks and orbiting lights (kinds 94, 96, 109, 111, 115, 138).
  bool ProcessKind94();
  bool ProcessKind96();
  bool ProcessKind109();
  bool ProcessKind111();
  bool ProcessKind115();
  bool ProcessKind138();
  void RenderKind94(const Matrix3x4& view);
  void RenderKind96(const Matrix3x4& view);
  void RenderKind109(const Matrix3x4& view);
  void RenderKind111(const Matrix3x4& view);
  void RenderKind138(const Matrix3x4& view);
  // Starts an effect on the actor of the id (the player for the player's own account id) and hands it
  // the offset (message 14); nothing when there is no such actor.
  void LaunchOnPrimTarget(float targetId, int effectId, const Vector3& offset);

  // ---- Binding and position ----
  IEffectPrimOwner* m_owner = nullptr;
  int m_kind = 0;
  int m_variant = 0;
  Vector3 m_anchor;
  Vector3 m_offset;
  Vector3 m_anchorOffset;

  // ---- Life and animation ----
  int m_frame = 0;
  int m_duration = 100;
  int m_frameDelay = 4;  // ticks per animation frame (the render object's float delay is not used)
  int m_frameCount = 1;
  int m_animFrame = 0;  // the sprite frame shown, or the texture of m_textures drawn
  std::uint8_t m_loop = 1;
  int m_flags = 0;
  int m_keyFrame = -1;
  int m_stopFrame = 0;
  int m_keyApplied = 0;
  int m_arrived = 0;
  int m_fadeOutFrame = -1;

  // ---- Colour and drawing ----
  // The textures of the texture kinds (the texture manager's), indexed by m_animFrame or a slot.
  std::vector<CTexture*> m_textures;
  int m_red = 255, m_green = 255, m_blue = 255;
  int m_redStep = 0, m_greenStep = 0, m_blueStep = 0;
  float m_alpha = 254.0f;
  float m_alphaSpeed = 0.0f;
  float m_alphaMin = 0.0f;
  float m_alphaMax = 254.0f;
  float m_fadeOutFactor = 1.0f;
  int m_fadingOut = 0;
  std::vector<float> m_alphaKeyTimes;
  std::vector<float> m_alphaKeyValues;
  std::vector<float> m_alphaKeyMaxValues;
  int m_alphaKeyIndex = 0;
  int m_alphaKeysSetAlpha = 0;
  int m_alphaKeysSetSpeed = 0;
  std::uint32_t m_argb = 0xFFFFFFFFu;
  int m_blend = 1;
  float m_uMin = 0.0f, m_uMax = 1.0f, m_vMin = 0.0f, m_vMax = 1.0f;

  // ---- Motion (m_angle, the heading or yaw, is the render object's facing angle) ----
  float m_speed = 0.0f, m_speedAccel = 0.0f;
  float m_speedTarget = kNoTarget, m_speedAccelTarget = kNoTarget;
  float m_pitch = 0.0f, m_spin = 0.0f;
  float m_angleSpeed = 0.0f, m_pitchSpeed = 0.0f, m_spinSpeed = 0.0f;
  float m_angleAccel = 0.0f, m_pitchAccel = 0.0f, m_spinAccel = 0.0f;
  float m_size = 1.0f;
  float m_radius = 0.0f, m_radiusSpeed = 0.0f, m_radiusAccel = 0.0f, m_radiusMax = 0.0f;
  float m_width = 0.0f, m_widthSpeed = 0.0f, m_widthAccel = 0.0f;
  float m_widthSpeedTarget = kNoTarget, m_widthAccelTarget = kNoTarget;
  float m_height = 0.0f, m_heightSpeed = 0.0f, m_heightAccel = 0.0f, m_heightMax = 100.0f;
  float m_heightSpeedTarget = kNoTarget, m_heightAccelTarget = kNoTarget;
  Vector3 m_velocity;
  Vector3 m_acceleration;
  Vector3 m_velocityTarget;
  Vector3 m_accelTarget;  // the key-frame value of m_acceleration
  float m_segmentAngle = 36.0f;

  // ---- Fields of particular kinds ----
  float m_sizeSpeed = 0.0f, m_sizeAccel = 0.0f;
  int m_moveStartFrame = -1;
  float m_riseSpeed = 0.0f, m_riseAccel = 0.0f;
  Vector3 m_drift;
  Vector3 m_spinAxis;
  int m_radiusKeysOn = 0;
  int m_bounceSound = 0;
  float m_radiusMaxSpeed = 0.0f, m_radiusMaxAccel = 0.0f;
  float m_topRadius = 0.0f, m_topRadiusSpeed = 0.0f, m_topRadiusAccel = 0.0f;
  int m_bobPeriod = 0;
  int m_colourHold = 0, m_colourHoldCount = 0;

  // ---- Transforms, work records, parts ----
  Matrix3x4 m_partMatrix;
  Matrix3x4 m_rotation;
  Vector3 m_partPoints[4];
  PrimSlot m_slots[4];
  // Members of the work records with a fixed meaning for every kind.
  std::int8_t& m_mode = m_slots[0].active;
  std::int16_t& m_viewYaw = m_slots[0].param;
  std::int16_t& m_viewPitch = m_slots[1].param;
  std::int16_t& m_statusId = m_slots[0].startAngle;
  PrimPart m_parts[kMaxParts];
  int m_partCount = 1;

  // ---- Triangle buffer (the renderer points at it until the frame is flushed) ----
  PrimTriangle m_triangles[kTriangleCount] = {};

 private:
  // Kind 20 has no routine of its own: the dispatcher moves it down by 5 a tick.
  bool MoveDownInline();
  // The direction point at a distance: (0, 0, distance) through m_partMatrix.
  Vector3 DirectionPoint(float distance) const;
  // The owner's position (the anchor when there is no owner).
  Vector3 OwnerPosition() const;
  // The position becomes the owner's (ring and square kinds that follow their effect).
  void FollowOwnerPosition();
  // Camera-facing squares: the facing angles from the camera, then the owner's position.
  void BeginFacingTick();
  // Copies a square into a trail slot, its alpha less the fade (not below 0), its radius grown.
  void CopyFacingSquare(int from, int to, int fade, float grow);
  // One trail step: slot 2 into 3, 1 into 2, 0 into 1, as slot 0's age allows.
  void StepFacingTrail(int fadeFirst, int fadeRest);
  // Kinds 42 and 97: the fade-in of colour code 1, the trail, the spin and the first heading.
  void FlyFacingSquareStart(bool toTarget);
  // Kinds 36 and 169 (which restarts from its own radius).
  void ProcessNarrowWalls(bool ownRestart);
  // Kinds 30 and 139 (which also cycles its colour scheme).
  void ProcessLeaningWalls(bool cycleColours);
  // The common tail of the scripted sprites: the camera-facing spin (when asked), the alpha step, the
  // trail and the animation step (the last two only when animated).
  void FinishScriptedSprite(bool faceCamera, bool animate);
  // Projects three world points into the triangle at the counter and files it with the flags.
  bool FileWorldTriangle(int* counter, const Matrix3x4& view, const Vector3 (&points)[3],
                         const float (&uv)[3][2], std::uint32_t colour, CTexture* texture, unsigned flags);
  // AddQuad with texture slot 0, the full texture and the given blend, colour and depth mode.
  void DrawPlainQuad(int* counter, int alpha, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                     const Vector3& p4, const Matrix3x4& view, int blendChoice, bool absolute, int red,
                     int green, int blue, int depthMode);
  // One quad per side of a tube between two points: the cross-section offsets, consecutive ones forming
  // a side (absolute coordinates, texture slot 0, the full texture).
  void DrawTube(int* counter, const Vector3& start, const Vector3& end, const Vector3* offsets, int points,
                int alpha, const Matrix3x4& view, int blendChoice, int red, int green, int blue,
                int depthMode);
  // A ring wall's foot (lifted) and leaning top at an angle, height h.
  static void RingWallPoint(const PrimSlot& s, int theta, float h, float lift, Vector3& foot, Vector3& top);
  // Kinds 77 and 91: the band turns by its spin (heights[1]), whole degrees, wrapped.
  static void SpinBand(PrimSlot& s);
  // A camera-facing square of corner distance r (corners at firstAngle + 0, 90, 180, 270) at a point.
  void FacingSquareAt(int* counter, const Vector3& at, float r, int firstAngle, int alpha,
                      const Matrix3x4& view, int blendChoice, int texture, bool absolute, int red, int green,
                      int blue);
  // Kinds 86 and 92 (which does not aim on its first tick).
  void FlyDarts(bool aim);
  // An upright wall from p to q, raised by the height (y grows downward).
  void DrawWall(int* counter, const Vector3& p, const Vector3& q, float height, int alpha,
                const Matrix3x4& view, int blendChoice, int red, int green, int blue);
  // The position of the actor a target id (held as a float) names: the player's own actor for the
  // logged-in account, else the world's actor of that id; false when there is none.
  static bool FindTargetActor(float idValue, Vector3& out);
  // The flying squares' trail: every third tick of the head, each copy takes the one before it.
  void StepSquareTrail();
  // Kinds 119 and 126: the head flies straight at the target point, fading in and out.
  void FlyStraight(int fadeInStep, int fadeInCap, int fadeOutStep);
  // Kinds 122 (which returns to the spawn point without a target) and 125: the head steers round a
  // target actor.
  void SteerSquare(bool returns);
  // The lightning kinds: a slot's line points (with this frame's jitter); answers the segment count, 0
  // when the slot draws nothing.
  int LightningPoints(const PrimSlot& s, Vector3 (&points)[21]) const;
  // The cross-section of a lightning segment: three sides round the line from one point to the next.
  static void LightningRing(const Vector3& from, const Vector3& to, float w, float lift, Vector3 (&a)[4],
                            Vector3 (&b)[4]);
  // The tubes (and kind 135's sheets) of every slot.
  void RenderLightning(const Matrix3x4& view);
  // Kinds 104 to 106: the launcher's facing + 180 into startAngle and the axis beside it into corners[1].
  void FaceLauncher(PrimSlot& s, float axisScale);
  // The ring walls of kind 23 and the others that share its drawing; kind 144 animates the textures.
  void RenderRingWalls(const Matrix3x4& view, bool animatedTextures);
  // Kind 130: a light out of its box fades and restarts; one inside may blink.
  void StepWanderingLight(PrimSlot& s, int light, bool out, bool single);
  // A camera-facing diamond (corners at 0, 90, 180, 270 degrees) of a size round a centre.
  void FacingDiamond(Vector3 (&c)[4], float size, const Vector3& centre) const;
  // AddQuad of four points with a texture slot, the full texture and depth mode 0.
  void DrawTextureQuad(int* counter, int alpha, const Vector3 (&p)[4], const Matrix3x4& view, int blendChoice,
                       int texture, bool absolute, int red, int green, int blue);
  // The ring crowns' walk: each point's foot and top from `points`, each quad to `quad` with its column.
  template <class Points, class Quad>
  void WalkCrown(const PrimSlot& s, Points points, Quad quad);
  // The texture frame of a crown slot: its age (divided) modulo the frame count.
  int CrownTexture(const PrimSlot& s, int divisor) const;
  // Kinds 163 to 166: a slot's age and texture frame; true when the slot runs this tick.
  bool StepChevronFrame(PrimSlot& s);
  // A point of a slot's tilted plane at an angle and distance.
  static Vector3 ChevronPlanePoint(const PrimSlot& s, int angle, float distance);
  // Kind 35's render function as the dispatcher calls it.
  void RenderKind35Default(const Matrix3x4& view);
  // The four sparks of a slot at a size factor and colour, their alpha at most the cap.
  void DrawSparks(PrimSlot& slot, int* counter, const Matrix3x4& view, float sizeFactor, int red, int green,
                  int blue, int alphaCap);
  // The panels' colour step: clamped, or with flag 0x800 cycling within 0..254 with holds at 254.
  void StepPanelColour();
  // Kinds 9 and 117: the speed, the velocity along the direction, the offset and the position.
  void FlyPyramid();
  // Kinds 5 and 21.
  bool ProcessSpray(bool followsOwner);
  // Screen kinds: the position's x and y become the owner's screen point plus m_anchorOffset.
  void PlaceOnOwnerScreenPoint();
  // The screen-point spin of kinds 3 and 19: on the owner's screen point, bouncing off height 0, the
  // targets taken at the key frame, the segment angle moved by `segmentStep` a frame.
  bool ProcessScreenPointSpin(float segmentStep);
  // Files the screen-space triangle at the counter (alpha-blended, in front of everything).
  bool FileScreenTriangle(int* counter, CTexture* texture);
  // The owner's colour (0..2) or blend (3) override of a value, or the value.
  int OwnerOverride(int index, int value) const;
  // Projects the four corners (offset by the position unless absolute) into two triangles at the
  // counter, P1 P2 P3 and P4 P3 P1, with their texture coordinates, and files them.
  void FileQuad(int* counter, const Vector3 (&points)[4], const float (&uv)[4][2], std::uint32_t diffuse,
                std::uint32_t srcBlend, std::uint32_t destBlend, int textureSlot, bool absolute,
                const Matrix3x4& view, int depthMode);
};
