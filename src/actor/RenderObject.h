#pragma once
// CRenderObject: a game object drawn from a sprite (an .spr image set with an .act action file). It
// carries the world position, the facing angle, the tint, the action and frame shown, the sprite
// resources and the flags the drawing and the animation read.
//
// Animation: an action of the .act file is shown as m_baseAction + screen direction; the frame comes
// from a clock of 24 ms ticks counted from m_motionStartTime, looping (motion type 0) or played once
// and held (motion type 1). A fixed-motion program can instead pin a pose, step through frames at a
// rate of its own, or play a sequence of five poses, for a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/InstantVar.h"
#include "math/Vector3.h"
#include "world/GameObject.h"

class CActRes;
class CSprRes;
struct ActLayer;
struct PickBox;
struct SprImage;
struct SpritePalette;

// The screen quad of one sprite layer: edges in screen pixels, the reciprocal depths of its bottom and
// top edges (larger is nearer), its colour, its rotation about its centre and its image.
struct SpriteQuad {
  float top = 0, left = 0, bottom = 0, right = 0;
  float bottomDepth = 0, topDepth = 0;
  std::uint32_t colour = 0xFFFFFFFFu;
  float angle = 0;
  const SprImage* image = nullptr;
};

// A layer's whole-pixel rectangle, as the pick box collects it.
struct LayerRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The pick rectangle of a drawn body: the smallest and largest x and y of its layers, and the projected
// depth of its base point. It starts empty (the screen's size as the smallest values, 0 as the largest).
struct PickRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  float depth = 0;
};

// What an actor is to the pick boxes (see PickDepthBias).
enum class PickClass {
  kPlayer,            // a player job outside a guild-war world, or of the player's guild in one
  kPlayerOtherGuild,  // a player job of another guild in a guild-war world
  kNpc,
  kMonsterKindD,  // a monster job of actor kind 'd'
  kMonster,
  kCompanion,  // a homunculus or a mercenary job
  kOther,
};

// One quad as DrawQuad queued it, for diagnostics: the layer it was drawn for (-1 the shadow), the
// quad and the blend mode.
struct QueuedSpriteQuad {
  int layer = 0;
  SpriteQuad quad;
  int blendMode = 0;
};

// Blend modes of DrawQuad; each is also the flag word that picks the render list.
enum : int {
  kBlendNormal = 257,
  kBlendTranslucent = 1,
  kBlendAdditive = 5,
  kBlendAfterImage = 513,
};

// The special drawing a skill effect asks of a render object (m_drawFlags).
enum : std::uint32_t {
  kDrawAdditive = 0x1,
  kDrawGlowBlue = 0x2,
  kDrawPulseGlow = 0x8,
  kDrawShrink = 0x10,
  kDrawSquash = 0x20,
  kDrawSpin = 0x40,
  kDrawHop = 0x80,
  kDrawWhiteFlash = 0x100,
  kDrawRipple = 0x200,
  kDrawGrow = 0x400,
  kDrawRings = 0x800,
  kDrawAfterImages = 0x1000,
  kDrawJitter = 0x2000,
  kDrawBlueFlash = 0x4000,
  kDrawRedFlash = 0x40000,
  kDrawGlowGreen = 0x80000,
  kDrawTilt = 0x100000,
};

// The fixed-motion program: a held pose that may step through frames (hold mode) or five poses played
// in turn (sequence mode).
struct FixedMotion {
  std::uint8_t action = 0;  // the pose shown
  std::uint8_t frame = 0;
  std::uint8_t seqAction[5] = {0, 0, 0, 0, 0};
  std::uint8_t seqFrame[5] = {0, 0, 0, 0, 0};
  std::uint8_t lastFrame = 0;  // hold mode: the last frame; sequence mode: the last step (4)
  std::uint8_t ticksPerFrame = 10;
  std::uint8_t endAction = 0;  // hold mode: the pose shown once ended
  std::uint8_t endFrame = 0;
  std::uint8_t startFrame = 0;  // hold mode: the first frame; sequence mode: the current step
  std::uint32_t holdActive = 0;
  std::uint32_t sequenceActive = 0;
  std::uint32_t loop = 0;
  std::uint32_t timed = 0;
  std::uint32_t ended = 0;
  std::uint32_t tick = 1;
  std::uint32_t endTime = 0;  // clock ms; 0: none
};

class CRenderObject : public CGameObject {
 public:
  // The flash colour that means no flash.
  static constexpr std::uint32_t kNoFlash = 0xFFFF0000u;
  // The actor state whose frames come from one fixed action file (see ProcessMotion).
  static constexpr int kStateAltBody = 45;

  CRenderObject();
  ~CRenderObject() override;
  // Chooses an object that takes the default NPC sprite only when it first asks for its sprite
  // (LoadDeferredSprite) without having loaded one of its own.
  struct DeferDefaultSprite {};
  explicit CRenderObject(DeferDefaultSprite);

  // A plain render object asks to be removed at its first tick; subclasses keep themselves.
  bool OnProcess() override;

  virtual void SetScreenPos(int x, int y);
  // Sets the action (without direction) and how it plays: 0 loop, 1 play once and hold; the frame
  // delay comes from the sprite table, else from the .act file, scaled by the speed factor (which then
  // returns to 1.0) and by the replay's delay scale while a replay plays. Ends any fixed motion. The
  // motion start time is left as it is.
  virtual void SetAction(int action, int unused, int motionType);
  // One animation step (once a logic tick).
  virtual void ProcessMotion();

  // The attack frame of an action of the body's .act file: the first frame whose event is "atk", else
  // the last frame but one (frame 0 for an action of one frame, an empty action or none held).
  int AttackFrameOf(int action) const;
  // Plays the .wav events of the frames passed since the last call.
  void PlayFrameSounds();
  // The ticks per frame of the next fixed motion.
  void SetTicksPerFrame(int ticks) { m_fixedMotion.ticksPerFrame = static_cast<std::uint8_t>(ticks); }
  // Extends a running fixed motion to end ms from now.
  void SetFixedMotionEnd(std::uint32_t ms);
  // Starts the hold mode: the action at the start frame, stepping to the last frame every ticks-per-frame
  // ticks while timed; ended, it shows the end pose. Untimed, the first pose stays.
  void PlayFixedMotion(int action, int startFrame, int lastFrame, int endAction, int endFrame, bool timed,
                       std::uint32_t durationMs, bool loop);
  // Starts the sequence mode over five (action, frame) poses.
  void PlayMotionSequence(const int actions[5], const int frames[5], bool timed, std::uint32_t durationMs,
                          bool loop);

  // ---- Resources ----
  void LoadSprRes(const char* name);
  void LoadActRes(const char* name);
  CSprRes* GetSprRes() const { return m_sprRes; }
  CActRes* GetActRes() const { return m_actRes; }
  // The file names of the held resources; null when none is held.
  const char* GetSprName() const;
  const char* GetActName() const;

  // ---- Colour, facing, distances ----
  // Stores each byte whose argument is not -1.
  void SetColor(int alpha, int red, int green, int blue);
  // Unless the colour is locked, adds each step to its byte, clamped to 0..255.
  void AddColor(int alpha, int red, int green, int blue);
  void FaceToward(float x, float z);
  float DistanceTo(float x, float z) const;
  float DistanceTo3D(float x, float y, float z) const;
  // The vector from the object to the point, scaled to `length` (zero when the point is the object's).
  Vector3 DirectionTo(float x, float y, float z, float length) const;
  // 24 ms ticks since the motion start.
  float GetMotionTicks() const;
  // The frame delay becomes the factor (times the replay's delay scale while a replay plays); a result
  // that is not positive is ignored.
  void SetFrameDelay(float factor);
  // The same with the .act delay of the base action times the factor.
  void SetFrameDelayFromAct(float factor);
  // The screen direction of an angle; centred, the sectors are centred on the eight directions.
  int GetScreenDirCentred(float angle, bool centred);
  // The whole-degree angle relative to the camera, 0..359; 0 without a game mode.
  int GetCameraRelAngle(float angle);

  bool GetWorldPos(Vector3& out) const override;
  // Projects the position with the view matrix and stores the screen point (SetScreenPos).
  void ProjectBase(const Matrix3x4& view);
  // The position of an actor by server id: the player's, else the world's actor's (true); for an id
  // the world does not know, the point mirrored through this object from the player (false).
  bool GetActorPos(std::uint32_t actorId, Vector3& out) const;

  // ---- Drawing ----
  // Per-layer depth step, and the fixed depth slope a caller may ask for in place of the renderer's
  // standing-sprite slope (the slopes of standing and lying sprites are the renderer's SpriteTiltSlope
  // and SpriteTiltSlopeFlat, which follow the screen height and the camera's latitude).
  static constexpr float kLayerDepthStep = 9e-6f;
  static constexpr float kAltSpriteDepthSlope = 0.06f;

  // The screen quad of one layer: `scale` the projection scale, (sx, sy) the projected base point,
  // `viewPos` the object in view space, `xOffset` the pixels added to both side edges, (extraX, extraY)
  // an offset in sprite pixels. The depth indexes order layers (screen-space and world). False when the
  // quad lies wholly off the screen (nothing is written then but the edges).
  virtual bool CalcLayerQuad(int screenDepthIndex, int worldDepthIndex, float scale, const ActLayer& layer,
                             float sx, float sy, const Vector3& viewPos, float xOffset, const SprImage& image,
                             SpriteQuad& quad, LayerRect& rect, float extraX = 0.0f, float extraY = 0.0f,
                             bool altSlope = false);
  // Moves the quad's top and bottom for the hop (0x80) and squash (0x20) flags by m_effectTimer.
  void HopAndSquash(float& top, float& bottom);
  // The spin angle of flag 0x40 at m_effectTimer.
  float GetSpinAngle() const;
  // The projection scale times the pulse factors of flags 0x10 (shrink) and 0x400 (grow).
  float ScaleByPulse(float scale) const;
  // Flag 0x2000: moves top, bottom, left and right each by a random -10..10 glow units.
  void JitterOffset(SpriteQuad& quad, float unit);
  // The alpha of the white flash pass (flag 0x100) at effect step t; -1 when no pass is drawn.
  static int WhiteFlashAlpha(int t);
  // The alpha of a colour flash (flags 0x4000, 0x40000) at flash step n; -1 when none is drawn.
  static int ColourFlashAlpha(int n);
  // The ground light at the object (red, green, blue factors); 1.0 each when the ground gives none.
  virtual Vector3 GetGroundLight() const;

  // Draws the shadow, then the body, while the object is visible.
  void Render(const Matrix3x4& view) override;
  // The body's layers of the current frame. With eventFlag 1 and the monster look on, a monster sprite
  // of the day stands in for the body. Without special drawing or a quad log, the quads of an object
  // whose view, placement, looks and frame are those of its last body drawn are the kept ones.
  void RenderBody(const Matrix3x4& view, int eventFlag);
  // The ground shadow under the object at `scale` times the shadow scale.
  void RenderShadow(const Matrix3x4& view, float scale);
  // The composite body of the mercenary look jobs 6017-6046: body, head, weapon, weapon glow and
  // headgear parts, each from its own files.
  void RenderMercenaryBody(const Matrix3x4& view, int job);
  // Submits one quad: its texture (the image's own, else the sprite cache's for the palette), its
  // corners (rotated about the centre by the angle), depths and colour, filed by the blend mode.
  void DrawQuad(const SpriteQuad& quad, const SpritePalette* palette, int blendMode);
  // The glows, rings, after-images, ripple, jitter and tilt of a visible layer; may change the quad and
  // the blend mode.
  void DrawLayerEffects(SpriteQuad& quad, const LayerRect& rect, const SpritePalette* palette,
                        int& blendMode);
  virtual void RenderAfterImages(const SpriteQuad& quad, const LayerRect& rect, const SpritePalette* palette,
                                 float unit);
  virtual void RenderRipple(SpriteQuad& quad, const SpritePalette* palette, int blendMode, float unit);
  // Flag 8: the pulsing additive glow around the layer.
  void DrawGlow(const SpriteQuad& quad, const SpritePalette* palette, float unit);
  // The white, blue and red flash passes after a layer.
  void DrawFlashPasses(const SpriteQuad& quad, const SpritePalette* palette);
  void DrawColourFlash(const SpriteQuad& quad, const SpritePalette* palette, int red, int green, int blue);
  // The glow size unit: 400 / the view's camera distance (1 without a usable distance).
  static float GlowUnit();
  // The hovering bob of the player-character drawing, in screen pixels.
  int GetBobHeight();
  // Registers the pick box of a drawn body; a plain render object registers none.
  virtual void AddPickBox(const PickRect& rect, int sx, int sy);
  // Grows a pick rectangle to include a layer's rectangle.
  static void ExtendPickRect(PickRect& rect, const LayerRect& layer);
  // The depth bias of an actor's pick box by what it is and whether the game mode's two pick
  // preferences agree.
  static int PickDepthBias(PickClass what, bool flagsAgree);
  // The pick box of a rectangle: depths raised by the bias, narrower or lower sides grown to minSize
  // about the centre.
  static PickBox MakePickBox(const PickRect& rect, float bias, int minSize, std::uint32_t id,
                             std::uint32_t job, std::uint32_t kind, std::uint32_t tag);

  // When set, every quad DrawQuad queues is also appended here (tools and diagnostics).
  std::vector<QueuedSpriteQuad>* m_quadLog = nullptr;

  // The monster look of the player's status (the body draws a monster of the day instead), and the
  // day of the month it reads (the wall clock's, unless a test sets another source).
  static bool monsterLook;
  static int (*dayOfMonth)();

  // ---- Fields ----
  Vector3 m_pos;
  std::string m_paletteName;
  std::int32_t m_baseAction = 0;
  std::int32_t m_curAction = 0;
  std::int32_t m_curFrame = 0;
  std::int32_t m_soundAction = 0;
  std::int32_t m_soundFrame = 0;
  std::uint32_t m_paletteNum = 0;
  float m_angle = 0.0f;
  float m_scale = 1.0f;
  float m_shadowScale = 1.0f;
  float m_frameDelay = 1.0f;
  float m_screenScale = 1.0f;
  float m_finishPlays = 1.0f;
  float m_speedFactor = 1.0f;
  float m_attackSpeedFactor = 1.0f;
  std::int32_t m_motionType = 0;
  std::int32_t m_state = 0;
  std::int32_t m_prevState = 0;
  std::int32_t m_offsetX = 0;
  std::int32_t m_roll = 0;
  std::int32_t m_depthOffset = 0;
  std::uint32_t m_flashColor = kNoFlash;
  std::uint32_t m_flashTime = 0;
  std::uint32_t m_motionStartTime = 0;
  std::uint32_t m_color = 0xFFFFFFFFu;
  std::uint8_t m_isFlat = 0;
  std::uint8_t m_motionFinished = 0;
  std::uint8_t m_motionFrozen = 0;
  std::uint8_t m_isFlashing = 0;
  std::uint8_t m_isVisible = 1;
  std::uint8_t m_isBodyShown = 1;
  std::uint8_t m_isScreenSpace = 0;
  std::uint8_t m_colorLocked = 0;
  std::uint8_t m_hasShadow = 0;
  std::uint8_t m_isPickable = 0;
  std::uint32_t m_isPlayerChar = 0;
  std::int32_t m_screenX = 0;
  std::int32_t m_screenY = 0;
  FixedMotion m_fixedMotion;
  std::uint32_t m_drawFlags = 0;
  std::uint8_t m_drawn = 1;
  std::uint8_t m_glowPhase = 0;
  std::uint8_t m_ripplePhase = 0;
  std::uint8_t m_pulseIndexA = 0;
  std::uint8_t m_pulseIndexB = 0;
  std::uint8_t m_glowAlpha = 0;
  std::int16_t m_effectTimer = 0;
  std::uint8_t m_flashCounter = 0;
  // The step counter written with draw-state bit 0x8000 (the footprint trail's second mode, which
  // leaves footprints only while it is above 7).
  std::uint8_t m_stateDrawCounter = 0;
  std::int16_t m_bobAngle = 0;
  std::uint8_t m_bobHeight = 0;
  // The style of the actor's balloon and titles, set by the server (the appearance packets' font).
  std::int16_t m_balloonStyle = 0;
  std::int32_t m_npcJob = 0;
  CInstantVar m_instantVars;

 protected:
  // Projects the base point: the view-space position, the screen point and its reciprocal depth. False
  // (with the screen point set) when the point lies behind the eye.
  bool ProjectBody(const Matrix3x4& view, Vector3& viewPos, float& sx, float& sy, float& rhw);
  // Draws the layers of one frame of an action file: the pick rectangle grows by every visible layer;
  // true when one was drawn. (shiftX, shiftY) moves every layer, in sprite pixels.
  bool DrawFrameLayers(const CActRes& act, const CSprRes& spr, int action, int frame, float scale, float sx,
                       float sy, const Vector3& viewPos, float xOffset, PickRect& pick, float shiftX = 0.0f,
                       float shiftY = 0.0f, int partIndex = -1);
  // The same with the palette already looked up (BodyPalette).
  bool DrawFrameLayersWith(const CActRes& act, const CSprRes& spr, const SpritePalette* palette, int action,
                           int frame, float scale, float sx, float sy, const Vector3& viewPos, float xOffset,
                           PickRect& pick, float shiftX = 0.0f, float shiftY = 0.0f, int partIndex = -1);
  // The palette the body's palette images use: the palette file's when a palette number is set, else
  // the sprite's own; null when the palette file is missing.
  const SpritePalette* BodyPalette(const CSprRes& spr) const;

  int m_drawingLayer = -1;  // the layer DrawQuad is drawing for (-1: the shadow)

  // Back to the state of a new object: bookkeeping, defaults, the NPC sprite of job 46.
  void ResetRenderObject();
  // An object that defers its default sprite: loads the default .spr and .act that it has not replaced
  // by its own yet (each at most once).
  void LoadDeferredSprite();
  // The action file the animation reads this tick (the body's, or the fixed one of state 45).
  CActRes* MotionActRes() const;
  // Whether that file has frames for the current action (ProcessMotion neither advances nor draws one
  // it lacks).
  bool MotionHasFrames() const;
  // Plays a wave once at the object's offset from the local player (no offset without a player), with
  // the actors' distances 250 and 40 and volume 1.0.
  void PlayWaveFromHere(const char* name) const;

 private:
  void PlayFrameEvent(const CActRes& act, int frame);
  bool ProcessSequence();
  bool ProcessHold();

  // What the body drawing leaves to do once its quads are filed: nothing (the base point has no place on
  // the screen), store the screen point, or register the pick box.
  struct BodyOutcome {
    enum Kind { kNothing, kScreenPos, kPickBox } kind = kNothing;
    PickRect pick;
    int sx = 0, sy = 0;
  };
  // The quads of the last body or shadow filed, with everything they were made from; while that is all
  // the same, RenderBody and RenderShadow file them again instead of computing them (RenderObject.cpp).
  struct KeptQuads;
  BodyOutcome DrawBody(const Matrix3x4& view, const CActRes* act, const CSprRes* spr,
                       const SpritePalette* palette);
  void DrawShadowQuad(const Matrix3x4& view, const Vector3& ground, const ActLayer& layer,
                      const SprImage& image, const CSprRes& spr, float scale);
  // Whether this frame's quads may be kept for the next: no special drawing (its passes animate) and no
  // quad log (it lists what is computed).
  bool MayKeepQuads() const { return m_drawFlags == 0 && !m_quadLog; }
  // The bits of the position and view the last body (or shadow) was drawn at, held in the object itself:
  // an object that moves, or is seen by a moving camera, is told by them alone, without building the key
  // of its kept quads or reaching for them.
  struct PlaceMark {
    std::uint32_t bits[15] = {};  // view, then position
    bool set = false;
    // Counts the changes of bits: while it is the same, so are the position and view.
    std::uint64_t changes = 0;
  };
  // Whether the mark holds this position and view; it holds them afterwards either way.
  static bool MarkPlace(PlaceMark& mark, const Vector3& pos, const Matrix3x4& view);

  CSprRes* m_sprRes = nullptr;
  CActRes* m_actRes = nullptr;
  // The default .spr and .act still to be loaded at the first LoadDeferredSprite.
  bool m_defaultSprDeferred = false;
  bool m_defaultActDeferred = false;
  // Set for the objects that load the default sprite only when they ask for it.
  bool m_defersDefaultSprite = false;
  std::unique_ptr<KeptQuads> m_keptBody;
  std::unique_ptr<KeptQuads> m_keptShadow;
  PlaceMark m_bodyPlace;
  PlaceMark m_shadowPlace;
  KeptQuads* m_recording = nullptr;  // where DrawQuad keeps the corners it files, while set
  // The shared shadow sprite, taken (and locked) at the first shadow drawn.
  CActRes* m_shadowActRes = nullptr;
  CSprRes* m_shadowSprRes = nullptr;
};

// The facing angle from the first ground point to the second, as FaceToward gives it, in [0, 360).
float AngleBetweenPoints(float x0, float z0, float x1, float z1);
float RadToDeg(float radians);
// The facing angle of a cell direction 0..7: dir x 45 + 180.
float DirToAngle(int dir);
