#pragma once
// CGraffiSkill: the skill object of the graffiti unit (unit 176), a text written on the ground. The
// text is laid out once (GraffitiLayout) into a 384 x 384 canvas from the glyph sheet
// "effect\alpabet.bmp", turned to the player's facing at that moment, and drawn over the 18 x 18 block
// of attribute cells around the unit's cell. It has no effects, no tick and no pick box of its own.
#include <cstddef>
#include <cstdint>

#include "actor/Skill.h"

class CTexture;

class CGraffiSkill : public CSkill {
 public:
  enum : int {
    kMsgObjectId = 22,  // a1: the object id
    kMsgValue = 115,    // a1: a value kept
    kMsgText = 117,     // a1 the text, a2 cell x, a3 cell y, a4 the most bytes the text may take (0: all)
  };
  static constexpr std::size_t kMaxTextBytes = 80;
  static constexpr const char* kGlyphSheet = "effect\\alpabet.bmp";

  CGraffiSkill();
  ~CGraffiSkill() override;
  CGraffiSkill(const CGraffiSkill&) = delete;
  CGraffiSkill& operator=(const CGraffiSkill&) = delete;

  bool OnProcess() override { return true; }
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  // Renders the text into the canvas (made at the first call) and takes the player's facing.
  virtual void BuildLetters();
  // Deletes the canvas texture.
  virtual void ReleaseCanvas();

  const char* Text() const { return m_text; }
  CTexture* Canvas() const { return m_canvas; }

  std::int32_t m_cellX = 0, m_cellY = 0;
  std::int32_t m_value = 0;
  CTexture* m_canvas = nullptr;    // owned
  CTexture* m_alphabet = nullptr;  // the texture manager's
  char m_text[kMaxTextBytes] = {};
  std::int32_t m_penX = 0, m_lineY = 0;
  float m_angle2d = 0.0f;  // the text's rotation, degrees
};
