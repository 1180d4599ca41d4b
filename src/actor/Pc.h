#pragma once
// CPc: the actor of a player character seen in the world (every other player; through its subclasses
// the local player and the player copies). Its body is nine sprite layers (body, head, three headgears,
// weapon, weapon light, shield, a spare one) plus a garment, each with its own action and sprite file;
// the body and hair palettes and the head-position file (.imf) that orders body and head per frame; the
// HP gauge over it and the costume marker while it shows a transform job.
//
// The look setters turn job, sex, hair, weapon, headgears, shield, garment and the option word into
// the layers' files (PcLooks.cpp); the layered drawing and its per-layer effects are PcDraw.cpp; the
// look records and the player-only messages PcMessages.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/GameActor.h"

class CActFrame;
class CActRes;
class CImfRes;
class CSprRes;
class UIPcGage;

// The sprite layers of a player character.
enum PcLayer : int {
  kPcLayerBody = 0,
  kPcLayerHead = 1,
  kPcLayerHeadBottom = 2,
  kPcLayerHeadTop = 3,
  kPcLayerHeadMid = 4,
  kPcLayerWeapon = 5,
  kPcLayerWeaponLight = 6,
  kPcLayerShield = 7,
  kPcLayerSpare = 8,
  kPcLayerCount = 9,
};

// Where a layer was placed from: the character's screen point and the extra offset (the head's and the
// headgears' attach points) its quad was computed with. The halo is drawn around it.
struct PcLayerAnchor {
  float sx = 0.0f, sy = 0.0f;
  float dx = 0.0f, dy = 0.0f;
};

// The after-images of a layer (draw flag 0x1000): made while its effects are applied, drawn right after the
// layer itself (CPc::DrawAfterImages), so that a layer that is not drawn leaves none and a headgear's
// copies take the depth the headgear group gives it.
struct PcAfterImageRecord {
  bool armed = false;
  SpriteQuad quad;     // the layer as placed, before the jitter and the fades move it
  float shift = 0.0f;  // how far each copy stands off, in pixels
  float bob = 0.0f;    // how far the copies are lifted with the layer
};

class CPc : public CGameActor {
 public:
  // The messages a player character answers itself.
  enum : int {
    kMsgShowGauge = 34,
    kMsgHideGauge = 35,
    kMsgIgnored = 77,
    kMsgHeadFrame = 100,
    kMsgReloadLookA = 105,
    kMsgReloadLookB = 106,
    kMsgRanking = 114,
    kMsgStandNewPacked = 121,
    kMsgStandKnownPacked = 124,
    kMsgReloadLookC = 136,
  };
  // The messages it sends itself or its marker.
  enum : int {
    kMsgMarkNegative = 21,
    kMsgAttachedGone = 48,
    kMsgAttachedSprite = 50,
    kMsgEndSprite = 53,
    kMsgMarkValue = 118,
    kMsgDrawMark = 120,
  };
  // The effect a new player character shows when it appears with the value 2.
  static constexpr int kAppearEffect = 344;

  CPc();
  ~CPc() override;
  CPc(const CPc&) = delete;
  CPc& operator=(const CPc&) = delete;

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  bool ProcessState() override;
  void SetState(int state, int flag) override;

  // ---- Looks (PcLooks.cpp) ----
  void SetLook(int job, int sex, int hair, int weapon, int headBottom, int headTop, int headMid, int shield,
               int hairColour, int bodyPalette) override;
  void SetLookPacked(int job, int sex, int hair, int weaponAndShield, int headBottom, int headTop,
                     int headMid, int hairColour, int bodyPalette, std::uint32_t option) override;
  void SetBodySprite(int displayJob) override;
  void SetHair(int style) override;
  void SetWeaponLook(int weapon) override;
  void SetWeapon(int weapon) override;
  void SetHeadgearBottom(int item) override;
  void SetHeadgearTop(int item) override;
  void SetHeadgearMid(int item) override;
  void SetShield(int item) override;
  void SetLookType9(int value) override { m_lookType9 = value; }
  void UpdateImfName() override;
  void UpdateHairPalette() override;
  void UpdateBodyPalette() override;
  void SetBodyPalette(int number) override;
  void SetHairColor(int number) override;
  int GetWeapon() const override { return m_weapon; }
  void SetAttackSpeed(int motionMs) override;
  void SetMarkValue(int value) override;
  void SetMarkRecord(const void* record, int value) override;
  void SetLookType12(int value, int flag) override;
  void SetFormFlag(int on) override;

  // The combined weapon type of an item in each hand (0 when the first is no weapon of the ranges).
  static int GetDualWieldType(int first, int second);
  // The weapon type the weapon layer's file names use for this character's display job.
  int GetWeaponLayerType(int type) const;
  // The costume job of an option word (22, 26, 27, 28), or 0 when it shows none.
  static int CostumeJobOf(std::uint32_t option);

  // ---- Layers ----
  // Unlocks the entry held, takes the named resource and locks it (an empty name or a missing file
  // leaves the entry null); answers the new entry. A yellow-name account's body and weapon are the
  // operator's whatever is asked, and its weapon light stays empty.
  CActRes* SetLayerAct(int layer, const std::string& name);
  CSprRes* SetLayerSpr(int layer, const std::string& name);
  // The entries, null for an index outside the layers.
  CActRes* GetLayerAct(int layer) const;
  CSprRes* GetLayerSpr(int layer) const;
  // The file names of the nine entries ("" for a null entry), and the same set on layers 0 to 8.
  std::vector<std::string> GetLayerActNames() const;
  std::vector<std::string> GetLayerSprNames() const;
  void CopyLayerActs(const std::vector<std::string>& names);
  void CopyLayerSprs(const std::vector<std::string>& names);
  // The marker over a character that shows a transform job (made while shown and not hidden).
  void UpdateCostumeMarker(bool shows);
  // The action of a state for a player character (0 when the common table applies).
  int GetPcStateAction(int state) const;

  // ---- Drawing (PcDraw.cpp) ----
  // The footprint trail (PcFootprints.cpp), once per drawn frame that ran logic: mode 1 (option bit
  // 14) leaves effects 326 and 327 in turn every 12 frames, mode 2 (draw-state bit 0x8000) effects 447
  // and 448 every 7 while the step counter is above 7; none while the character stands still.
  void UpdateFootprints(int mode);
  // The layered draw; weaponFlash draws the weapon additively.
  void DrawLayers(const Matrix3x4& view, int weaponFlash);
  // The body layer alone.
  void DrawBodyOnly(const Matrix3x4& view);
  // Whether the garment draws after the body ("DrawOnTop"; true when the script cannot answer), and
  // whether it goes above every layer ("IsTopLayer"; false when it cannot).
  bool IsGarmentOnTop() const;
  bool IsGarmentTopLayer() const;
  // The frame a layer's action file draws now; redirected set when a head frame of jobs 4046 to 4048
  // is taken from a standing direction's frame 0 (its action in `action`).
  const CActFrame& GetLayerFrame(int layer, const CActRes& act, int& action, bool& redirected) const;
  bool IsHeadgearIgnoringRide(int layer) const;
  int GetUnmountedHeadOffsetY(const CActFrame& headFrame) const;
  void BiasHeadgearDepth(int layer, SpriteQuad& quad) const;
  void BiasLayerDepth(int layer, SpriteQuad& quad) const;
  using LayerAnchor = PcLayerAnchor;
  using AfterImageRecord = PcAfterImageRecord;
  // The per-layer effects of the draw flags: may draw copies before the layer, fill its after-image
  // record, and change the quad and its blend mode.
  void ApplyLayerEffects(SpriteQuad& quad, const ActLayer& layer, int layerIndex, const LayerRect& rect,
                         float xOffset, const SpritePalette* palette, int& blendMode,
                         const LayerAnchor& anchor = LayerAnchor(), AfterImageRecord* afterImage = nullptr);
  // The four white copies of a record, right, left, below and above the layer as placed, in front of the
  // layer as drawn (`drawn`: its final depths).
  void DrawAfterImages(const AfterImageRecord& record, const SpriteQuad& drawn, const SpritePalette* palette);

  // The head offset the head layer found, which the headgears of this and later characters add.
  static int s_headOffsetX, s_headOffsetY;

  // ---- Fields ----
  CGameObject* m_costumeMarker = nullptr;
  std::string m_imfName;
  std::int32_t m_markValue = 0;
  const void* m_markRecord = nullptr;
  std::int32_t m_headDir = 0;
  std::int32_t m_hairStyle = 0;
  std::int32_t m_hairColor = 0;
  std::int32_t m_weapon = 0;
  std::int32_t m_headgearBottom = 0, m_headgearTop = 0, m_headgearMid = 0;
  std::int32_t m_shield = 0;
  std::int32_t m_lookType9 = 0;
  std::int32_t m_trailStep = 0;
  Vector3 m_trailPos;
  std::string m_hairPaletteName;
  UIPcGage* m_hpGauge = nullptr;
  std::int32_t m_ranking = 0, m_rankingValue = 0;
  std::int32_t m_garment = -1;
  std::int32_t m_bodyDrawFlags = -1, m_bodyLayerX = -1, m_bodyLayerY = -1;
  std::int32_t m_charId = 0;
  std::uint8_t m_weaponToggle = 0;  // draw flag 4: the weapon drawn twice every second frame

 protected:
  // The garment of a pass (0 before the body, 1 after it); layerNumber counts the layers drawn.
  void DrawGarment(int pass, const Matrix3x4& view, float scale, float sx, float sy, const Vector3& viewPos,
                   float xOffset, int& layerNumber);
  // The transform job's monster sprite instead of the layers.
  void DrawTransformBody(float scale, float sx, float sy, const Vector3& viewPos, float xOffset, float rhw);
  // The player copies: the look of a source character taken at construction, their colour messages
  // (0 colour, 1 alpha and step, 2 a value, 3 freeze; reddish: message 0 gives the red copy's colour)
  // and their fade by the alpha step; the drawing of a copy (weaponFlash as DrawLayers).
  void CopyLookFrom(const CPc& source);
  bool CopyMessage(std::int64_t id, std::int64_t a1, std::int64_t a2, std::int64_t a3, bool reddish);
  bool FadeStep();
  void RenderCopy(const Matrix3x4& view, int weaponFlash);
  std::int32_t m_copyValue = 0;
  std::uint32_t m_alphaStep = 16u << 24;

  // Drops the gauge when the window manager no longer lists it (it destroyed it at a mode change).
  void ForgetGoneGauge();
  void ShowGauge(std::int64_t hp, std::int64_t maxHp);
  void HideGauge();
  // The look records.
  void OnStandLook(int id, const ActorStandRecord& r, std::int64_t a2);
  void OnMoveLook(int id, const ActorMoveAppearRecord& r);
  // The look, statuses, guild and mark of an appear record (stand or move; the packed records carry the
  // weapon and shield in one value and the garment of their own).
  template <class Record>
  void ApplyRecordLook(const Record& r, int job, std::uint32_t option, bool packed);
  void ReloadLook();

  // The .imf and the garment's files, held (locked) for the names and look they were found for: the
  // draw looks them up by name only when those change (a missing file is not asked for again).
  const CImfRes* ImfRes();
  void GarmentRes(const CActRes*& act, const CSprRes*& spr);
  CImfRes* m_imfRes = nullptr;
  std::string m_imfResName;
  bool m_imfLooked = false;
  CActRes* m_garmentAct = nullptr;
  CSprRes* m_garmentSpr = nullptr;
  std::int32_t m_garmentKey[4] = {-1, -1, -1, -1};  // display job, sex, garment, form flag

  std::array<CSprRes*, kPcLayerCount> m_layerSpr{};
  std::array<CActRes*, kPcLayerCount> m_layerAct{};
  std::array<std::string, kPcLayerCount> m_layerSprName{};
  std::array<std::string, kPcLayerCount> m_layerActName{};
};
