#include "actor/GraffiSkill.h"

#include <cstring>

#include "actor/GraffitiLayout.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/World.h"

CGraffiSkill::CGraffiSkill() : CSkill(0) {}

CGraffiSkill::~CGraffiSkill() {
  ReleaseCanvas();
}

void CGraffiSkill::ReleaseCanvas() {
  delete m_canvas;
  m_canvas = nullptr;
}

std::int64_t CGraffiSkill::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1,
                                   std::int64_t a2, std::int64_t a3, std::int64_t a4) {
  switch (message) {
    case kMsgObjectId:
      m_objectId = m_actorId = static_cast<std::uint32_t>(a1);
      return 0;
    case kMsgValue:
      m_value = static_cast<std::int32_t>(a1);
      return 0;
    case kMsgText: {
      // The text is read no further than the bytes it may take and the array it is kept in.
      const char* text = reinterpret_cast<const char*>(a1);
      std::size_t limit = kMaxTextBytes - 1;
      if (a4 > 0 && static_cast<std::uint64_t>(a4) < limit) limit = static_cast<std::size_t>(a4);
      std::memset(m_text, 0, sizeof m_text);
      if (text) std::memcpy(m_text, text, strnlen(text, limit));
      m_cellX = static_cast<std::int32_t>(a2);
      m_cellY = static_cast<std::int32_t>(a3);
      BuildLetters();
      return 0;
    }
    default:
      return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

void CGraffiSkill::BuildLetters() {
  const std::size_t length = strnlen(m_text, sizeof m_text);
  m_alphabet = g_texMgr.GetTexture(kGlyphSheet);
  if (!m_canvas) {
    const int format = m_alphabet ? m_alphabet->format : 1;
    m_canvas = CreateTexture(GraffitiLayout::kCanvasSize, GraffitiLayout::kCanvasSize, format);
    if (m_canvas) m_canvas->ClearTexels();
  }
  m_penX = 0;
  m_lineY = static_cast<std::int32_t>(GraffitiLayout::FirstLine(length));
  // Only the glyphs that fall on the canvas are copied, and each copy is clipped to it.
  for (const GraffitiGlyph& g : GraffitiLayout::LayOut(m_text, length)) {
    const int cell = GraffitiLayout::kCellSize;
    if (m_canvas && m_alphabet)
      m_canvas->CopyRect(*m_alphabet, (g.glyph % 8) * cell, (g.glyph / 8) * cell, cell, cell, g.x, g.y,
                         g.width, cell);
    m_penX = g.x + g.width;
    m_lineY = g.y;
  }
  m_angle2d = 0.0f;
  if (const CWorld* world = GameModeLink().GetWorld())
    if (const auto* player = dynamic_cast<const CRenderObject*>(world->player)) m_angle2d = player->m_angle;
}

void CGraffiSkill::Render(const Matrix3x4& view) {
  ProjectBase(view);
  CWorld* world = GameModeLink().GetWorld();
  if (!world || !world->ground || !m_canvas) return;
  const int n = GraffitiLayout::kBlockCells, half = n / 2;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      float uv[8];
      GraffitiLayout::CornerUv(i, j, m_angle2d, uv[0], uv[1]);
      GraffitiLayout::CornerUv(i, j + 1, m_angle2d, uv[2], uv[3]);
      GraffitiLayout::CornerUv(i + 1, j, m_angle2d, uv[4], uv[5]);
      GraffitiLayout::CornerUv(i + 1, j + 1, m_angle2d, uv[6], uv[7]);
      world->ground->DrawCellTexture(view, m_cellX + j - half, m_cellY + i - half, 0xFFFFFFFFu, m_canvas, uv);
    }
  }
}
