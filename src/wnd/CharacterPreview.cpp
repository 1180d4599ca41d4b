#include "wnd/CharacterPreview.h"

#include <cstddef>
#include <vector>

#include "core/LuaBridge.h"
#include "render/DCBitmap.h"
#include "res/ActRes.h"
#include "res/ImfRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"

namespace {

constexpr int kSlotX = 124;
constexpr int kSlotStep = 163;
constexpr int kSlotY = 157;
constexpr int kBodyLayer = 0;
constexpr int kHeadLayer = 1;
// The layer that draws the middle headgear (entry offset 70).
constexpr int kMiddleHeadgearLayer = 3;
// Priority codes of the headgear layers 2, 3 and 4.
constexpr int kPriorityCodes[3] = {4, 3, 2};

int g_sharedHeadX = 0;
int g_sharedHeadY = 0;

template <class T>
const T* Load(const std::string& name) {
  if (name.empty()) return nullptr;
  return dynamic_cast<const T*>(GetResourceCache().GetResByString(name));
}

const SpritePalette* PaletteOf(const std::string& name) {
  const CPaletteRes* palette = Load<CPaletteRes>(name);
  return palette ? &palette->converted : nullptr;
}

bool IsBabyJobWithoutOwnColour(int job) {
  return job >= 4001 && job <= 4007;
}

}  // namespace

void CharacterPreview::FillFromEntry(CharacterListEntry& entry, int slot) {
  m_x = kSlotX + kSlotStep * (slot % 3);
  m_y = kSlotY;
  m_action = entry.DeleteDate() != 0 ? kDeletionAction : 0;
  m_frame = 0;
  m_job = entry.Job();
  m_robe = entry.Garment();
  m_sex = entry.Sex();
  m_headgear = {entry.HeadMid(), entry.HeadTop(), entry.HeadBottom()};

  ResolveBody(m_job, m_sex);
  int head = entry.HairStyle();
  ResolveHead(m_job, m_sex, head);
  entry.SetHairStyle(head);
  for (int i = 0; i < 3; ++i) {
    m_actNames[2 + i] =
        g_clientState.GetAccessoryActName(m_sex, head, m_headgear[static_cast<std::size_t>(i)]);
    m_sprNames[2 + i] =
        g_clientState.GetAccessorySprName(m_sex, head, m_headgear[static_cast<std::size_t>(i)]);
  }
  m_clothesColor = entry.BodyPalette();
  if (IsBabyJobWithoutOwnColour(m_job) && m_clothesColor < 1) m_clothesColor = 1;
  if (m_clothesColor != 0) ResolveBodyPalette(m_job, m_sex);
  m_hairColor = entry.HairColor();
  if (m_hairColor != 0) ResolveHairPalette(head, m_job, m_sex);
  ResolveImf(m_job, m_sex);
}

void CharacterPreview::ResolveBody(int job, int sex) {
  m_job = job;
  m_sex = sex;
  m_actNames[kBodyLayer] = g_clientState.GetBodyActName(job, sex);
  m_sprNames[kBodyLayer] = g_clientState.GetBodySprName(job, sex);
}

void CharacterPreview::ResolveHead(int job, int sex, int& hairStyle) {
  m_actNames[kHeadLayer] = g_clientState.GetHeadActName(job, sex, hairStyle);
  m_sprNames[kHeadLayer] = g_clientState.GetHeadSprName(job, sex, hairStyle);
}

void CharacterPreview::ResolveBodyPalette(int job, int sex) {
  m_bodyPaletteName = g_clientState.GetBodyPaletteName(job, sex, m_clothesColor);
}

void CharacterPreview::ResolveHairPalette(int hairStyle, int job, int sex) {
  m_hairPaletteName = g_clientState.GetHairPaletteName(hairStyle, job, sex, m_hairColor);
}

void CharacterPreview::ResolveImf(int job, int sex) {
  m_imfName = g_clientState.GetImfName(job, sex);
}

std::array<int, 3> CharacterPreview::HeadgearOrder(const std::array<int, 3>& priorities) {
  std::array<int, 3> order = {2, 3, 4};
  // Insertion sort: stable, so equal priorities keep the layer order.
  for (int i = 1; i < 3; ++i) {
    for (int j = i; j > 0 && priorities[static_cast<std::size_t>(order[j] - 2)] <
                                 priorities[static_cast<std::size_t>(order[j - 1] - 2)];
         --j)
      std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j - 1)]);
  }
  return order;
}

int CharacterPreview::GetLayerPriority(int priorityCode, int headgearId) {
  int priority = -1;
  if (CLuaBridge* lua = g_clientState.m_luaHost)
    lua->CallFunction("GetLayerPriority", "ddd>d", 0, priorityCode, headgearId, &priority);
  return priority;
}

void CharacterPreview::AttachOffset(const CActFrame* reference, const CActFrame* frame, int& dx, int& dy) {
  dx = dy = 0;
  if (!reference || !frame || reference->attachPoints.empty() || frame->attachPoints.empty()) return;
  const ActAttachPoint& r = reference->attachPoints.front();
  const ActAttachPoint& f = frame->attachPoints.front();
  if (r.attribute != f.attribute) return;
  dx = r.x - f.x;
  dy = r.y - f.y;
}

int CharacterPreview::SharedHeadX() {
  return g_sharedHeadX;
}
int CharacterPreview::SharedHeadY() {
  return g_sharedHeadY;
}

void CharacterPreview::DrawOnScreen(UIWindow& window, std::uint32_t startTime) const {
  const std::uint32_t colour = window.GetColor();
  const float scale = CClientState::GetBabyBodyScale(m_job);

  if (m_robe > 0) {
    const std::string act = g_clientState.GetRobeActName(m_job, m_sex, m_robe, false);
    const std::string spr = g_clientState.GetRobeSprName(m_job, m_sex, m_robe, false);
    CResourceCache& cache = GetResourceCache();
    if (!act.empty() && !spr.empty() && cache.ExistsByString(act) && cache.ExistsByString(spr)) {
      const CActRes* robeAct = Load<CActRes>(act);
      const CSprRes* robeSpr = Load<CSprRes>(spr);
      if (robeAct && robeSpr) {
        const ActLayer& layer = robeAct->GetFrame(m_action, m_frame).GetLayer(0);
        if (layer.imageIndex >= 0)
          window.QueueSpriteQuad(m_x, m_y, robeAct, robeSpr, layer.imageIndex, &layer, scale,
                                 UIWindow::kNoRotation, colour, nullptr);
      }
    }
  }

  std::array<int, 3> priorities{};
  for (int i = 0; i < 3; ++i)
    priorities[static_cast<std::size_t>(i)] =
        GetLayerPriority(kPriorityCodes[i], m_headgear[static_cast<std::size_t>(i)]);
  const std::array<int, 3> headgear = HeadgearOrder(priorities);
  const int order[kLayers] = {kBodyLayer, kHeadLayer, headgear[0], headgear[1], headgear[2]};

  const CActRes* bodyAct = Load<CActRes>(m_actNames[kBodyLayer]);
  const CActRes* headAct = Load<CActRes>(m_actNames[kHeadLayer]);
  for (int L : order) {
    if (m_actNames[L].empty() || m_sprNames[L].empty()) continue;
    const CActRes* act = Load<CActRes>(m_actNames[L]);
    const CSprRes* spr = Load<CSprRes>(m_sprNames[L]);
    if (!act || !spr) continue;
    const CActFrame* frame = &act->GetFrame(m_action, m_frame);
    int dx = 0, dy = 0;
    if (L == kHeadLayer) {
      AttachOffset(bodyAct ? &bodyAct->GetFrame(m_action, m_frame) : nullptr, frame, dx, dy);
      g_sharedHeadX = dx;
      g_sharedHeadY = dy;
    } else if (L >= 2) {
      int synced = m_frame;
      const CActFrame* sub =
          CClientState::GetSyncedSubFrame(headAct, bodyAct, m_action, m_frame, startTime, synced);
      if (sub && synced != m_frame) frame = sub;
      AttachOffset(headAct ? &headAct->GetFrame(m_action, m_frame) : nullptr, frame, dx, dy);
      dx += g_sharedHeadX;
      dy += g_sharedHeadY;
      const int id = m_headgear[static_cast<std::size_t>(L - 2)];
      if (L == kMiddleHeadgearLayer && (id == kLiftedHeadgear[0] || id == kLiftedHeadgear[1]))
        dy -= kHeadgearLift;
    }
    const SpritePalette* palette = nullptr;
    if (L == kBodyLayer && m_clothesColor != 0) palette = PaletteOf(m_bodyPaletteName);
    if (L == kHeadLayer && m_hairColor != 0) palette = PaletteOf(m_hairPaletteName);
    const ActLayer& layer = frame->GetLayer(L <= kHeadLayer ? L : 0);
    if (layer.imageIndex < 0) continue;
    window.QueueSpriteQuad(m_x + dx, m_y + dy, act, spr, layer.imageIndex, &layer, scale,
                           UIWindow::kNoRotation, colour, palette);
  }
}

void CharacterPreview::DrawOnSurface(UIWindow& window, int action, int frameIndex) const {
  CDCBitmap* surface = window.Surface();
  if (!surface || !surface->Pixels()) return;
  const CImfRes* imf = Load<CImfRes>(m_imfName);
  const CActRes* bodyAct = Load<CActRes>(m_actNames[kBodyLayer]);
  for (int i = kBodyLayer; i <= kHeadLayer; ++i) {
    const CActRes* act = Load<CActRes>(m_actNames[i]);
    const CSprRes* spr = Load<CSprRes>(m_sprNames[i]);
    if (!act || !spr) continue;
    const CActFrame& frame = act->GetFrame(action, frameIndex);
    int e = 0, f = 0;
    if (imf) {
      const auto anchor = imf->GetAnchor(i, action, frameIndex);
      e = anchor.first;
      f = anchor.second;
    }
    if (i == kHeadLayer) {
      int dx = 0, dy = 0;
      AttachOffset(bodyAct ? &bodyAct->GetFrame(action, frameIndex) : nullptr, &frame, dx, dy);
      e += dx;
      f += dy;
    }
    const SpritePalette* palette = &spr->palette;
    if (i == kBodyLayer && m_clothesColor != 0) {
      if (const SpritePalette* own = PaletteOf(m_bodyPaletteName)) palette = own;
    }
    if (i == kHeadLayer && m_hairColor != 0) {
      if (const SpritePalette* own = PaletteOf(m_hairPaletteName)) palette = own;
    }
    const ActLayer& layer = frame.GetLayer(i);
    if (layer.imageIndex < 0 || layer.imageKind != CSprRes::kPaletteImages) continue;
    const auto& images = spr->images[CSprRes::kPaletteImages];
    if (static_cast<std::size_t>(layer.imageIndex) >= images.size()) continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    if (image.width <= 0 || image.height <= 0) continue;
    const std::vector<std::uint32_t> pixels = CSprRes::ExpandPaletteImage(image, palette->colours);
    if (pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
      continue;
    // The image's top-left corner at the origin plus the layer's and the .imf offsets (as the screen
    // quads place it), mirrored when the layer says so.
    const int left = m_x + layer.x + e;
    const int top = m_y + layer.y + f;
    const bool mirrored = (layer.mirror & 1) != 0;
    std::uint32_t* out = surface->Pixels();
    const int sw = surface->Width(), sh = surface->Height();
    for (int r = 0; r < image.height; ++r) {
      const int y = top + r;
      if (y < 0 || y >= sh) continue;
      for (int c = 0; c < image.width; ++c) {
        const int x = left + c;
        if (x < 0 || x >= sw) continue;
        const std::uint32_t v =
            pixels[static_cast<std::size_t>(r) * image.width + (mirrored ? image.width - 1 - c : c)];
        if ((v >> 24) == 0) continue;
        out[static_cast<std::size_t>(y) * sw + x] = v;
      }
    }
  }
}
