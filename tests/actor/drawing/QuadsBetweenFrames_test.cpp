// A render object drawn again after one thing it is drawn from changed files exactly what a fresh object
// in the changed state files (the quads of an unchanged object are kept between frames, so a change the
// drawing would miss shows here), and an unchanged object files the same quads frame after frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "actor/RenderObject.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/SprRes.h"
#include "support/actor/SpriteDrawFixture.h"

namespace {

// A render object whose ground light a test sets, registering its pick boxes.
class LitObject : public PickingObject {
 public:
  Vector3 GetGroundLight() const override { return light; }
  Vector3 light{1.0f, 1.0f, 1.0f};
};

// What one frame filed: every quad (list, corners, texture, blends) and the object's box and point.
struct Filed {
  struct Quad {
    int list;
    TLVertex corners[4];
    const CTexture* texture;
    std::uint32_t srcBlend, destBlend, blendMode;
  };
  std::vector<Quad> quads;
  std::vector<PickRect> boxes;
  int screenX = 0, screenY = 0;
  float screenScale = 0.0f;
};

bool SameBytes(const Filed& a, const Filed& b, std::string& why) {
  if (a.quads.size() != b.quads.size()) {
    why = "quad count " + std::to_string(a.quads.size()) + " vs " + std::to_string(b.quads.size());
    return false;
  }
  for (std::size_t i = 0; i < a.quads.size(); ++i) {
    const Filed::Quad &p = a.quads[i], &q = b.quads[i];
    if (p.list != q.list || std::memcmp(p.corners, q.corners, sizeof p.corners) != 0 ||
        p.texture != q.texture || p.srcBlend != q.srcBlend || p.destBlend != q.destBlend ||
        p.blendMode != q.blendMode) {
      why = "quad " + std::to_string(i);
      return false;
    }
  }
  if (a.boxes.size() != b.boxes.size()) {
    why = "pick box count";
    return false;
  }
  for (std::size_t i = 0; i < a.boxes.size(); ++i) {
    const PickRect &p = a.boxes[i], &q = b.boxes[i];
    if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom ||
        p.depth != q.depth) {
      why = "pick box";
      return false;
    }
  }
  if (a.screenX != b.screenX || a.screenY != b.screenY) {
    why = "screen point";
    return false;
  }
  if (a.screenScale != b.screenScale) {
    why = "screen scale";
    return false;
  }
  return true;
}

class QuadsBetweenFramesTest : public SpriteDrawFixture {
 protected:
  QuadsBetweenFramesTest() {
    AddFile("shadow.act", MakeLayers({Layer(0, -8, -4)}));
    AddFile("shadow.spr", MakeSpr({{16, 8}}));
    // Two actions of two frames, every frame placing its three layers differently.
    fixtures::ActFileDesc act;
    for (int a = 0; a < 2; ++a) {
      std::vector<fixtures::ActFrameDesc> frames;
      for (int f = 0; f < 2; ++f) {
        fixtures::ActFrameDesc frame;
        const int d = a * 7 + f * 3;
        frame.layers = {Layer(0, -10 - d, -30), Layer(1, -4, -20 + d, f), Layer(2, d, -34)};
        frame.layers[1].colour[3] = 200;
        frames.push_back(frame);
      }
      act.actions.push_back(frames);
    }
    AddFile("t\\body.act", fixtures::WriteAct(act));
    AddFile("t\\body.spr", MakeSpr({{20, 30}, {12, 6}, {8, 8}}));
    MountFiles();
  }

  void Prepare(LitObject& o) {
    o.LoadActRes("t\\body.act");
    o.LoadSprRes("t\\body.spr");
    o.m_hasShadow = 1;
    o.m_pos = Vector3(4.0f, 0.0f, 10.0f);
  }

  Filed Frame(LitObject& o) {
    renderer_.ResetRenderLists();
    o.boxes.clear();
    o.Render(camera_);
    Filed filed;
    for (int l = 0; l < kRenderListCount; ++l)
      for (const RenderPrimitive* p : renderer_.ListPrimitives(static_cast<RenderListId>(l))) {
        const auto* rq = static_cast<const RenderQuad*>(p);
        Filed::Quad q{l, {}, rq->texture, rq->srcBlend, rq->destBlend, rq->blendMode};
        std::memcpy(q.corners, rq->quad, sizeof q.corners);
        filed.quads.push_back(q);
      }
    filed.boxes = o.boxes;
    filed.screenX = o.m_screenX;
    filed.screenY = o.m_screenY;
    filed.screenScale = o.m_screenScale;
    return filed;
  }

  LitObject* probe_ = nullptr;  // the object whose sprite a case changes
  std::string why_;             // what SameBytes found different
};

TEST_F(QuadsBetweenFramesTest, AChangeBetweenFramesFilesWhatAFreshObjectFiles) {
  ScopedValue<float> spriteScale(SpriteScreenScale, 1.34f);
  struct Case {
    const char* what;
    std::function<void(LitObject&)> change;  // to the object (both objects get it)
    std::function<void()> world;             // to what every object is drawn with (once)
  } cases[] = {
      {"position", [](LitObject& o) { o.m_pos.x += 3.0f; }, nullptr},
      {"height", [](LitObject& o) { o.m_pos.y -= 2.0f; }, nullptr},
      {"scale", [](LitObject& o) { o.m_scale = 1.5f; }, nullptr},
      {"shadow scale", [](LitObject& o) { o.m_shadowScale = 0.5f; }, nullptr},
      {"action", [](LitObject& o) { o.m_curAction = 1; }, nullptr},
      {"frame", [](LitObject& o) { o.m_curFrame = 1; }, nullptr},
      {"tint", [](LitObject& o) { o.m_color = 0x80FF8040u; }, nullptr},
      {"flash", [](LitObject& o) { o.m_isFlashing = 1, o.m_flashColor = 0xFF00FF00u; }, nullptr},
      {"ground light", [](LitObject& o) { o.light = Vector3(0.5f, 0.75f, 1.0f); }, nullptr},
      {"x offset", [](LitObject& o) { o.m_offsetX = 4; }, nullptr},
      {"depth offset", [](LitObject& o) { o.m_depthOffset = 2; }, nullptr},
      {"roll", [](LitObject& o) { o.m_roll = 30; }, nullptr},
      {"screen space", [](LitObject& o) { o.m_isScreenSpace = 1; }, nullptr},
      {"lying flat", [](LitObject& o) { o.m_isFlat = 1; }, nullptr},
      {"not pickable", [](LitObject& o) { o.m_isPickable = 0; }, nullptr},
      {"front NPC", [](LitObject& o) { o.m_npcJob = 565; }, nullptr},
      {"additive drawing", [](LitObject& o) { o.m_drawFlags = kDrawAdditive; }, nullptr},
      {"missing palette file",
       [](LitObject& o) {
         o.m_paletteNum = 3;
         o.m_paletteName = "palette\\none.pal";
       },
       nullptr},
      {"view", nullptr, [this] { camera_.m[9] += 6.0f; }},
      {"screen size", nullptr, [this] { renderer_.SetScreenSize(800, 600); }},
      {"sprite base scale", nullptr, [] { SpriteScreenScale = 1.0f; }},
      {"image resized in place", nullptr,
       [this] {
         SprImage& image = probe_->GetSprRes()->images[CSprRes::kPaletteImages][0];
         image.heightHalved = 1;
         image.PixelsChanged();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
    SpriteScreenScale = 1.34f;
    LitObject kept, fresh;
    Prepare(kept);
    Prepare(fresh);
    probe_ = &kept;
    const Filed first = Frame(kept);
    ASSERT_EQ(first.quads.size(), 4u) << "the shadow and three layers";
    // Unchanged: drawn anew, then kept, then filed from what was kept when the change comes.
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_TRUE(SameBytes(first, Frame(kept), why_)) << "unchanged " << frame << ": " << why_;
    if (c.change) {
      c.change(kept);
      c.change(fresh);
    }
    if (c.world) c.world();
    const Filed second = Frame(kept);
    EXPECT_TRUE(SameBytes(second, Frame(fresh), why_)) << why_;
    EXPECT_FALSE(SameBytes(second, first, why_)) << "the change shows";
    EXPECT_TRUE(SameBytes(second, Frame(kept), why_)) << "a third frame: " << why_;
    EXPECT_TRUE(SameBytes(second, Frame(kept), why_)) << "a fourth frame: " << why_;
    // Put the shared image back for the next case.
    SprImage& image = kept.GetSprRes()->images[CSprRes::kPaletteImages][0];
    if (image.heightHalved) {
      image.heightHalved = 0;
      image.PixelsChanged();
    }
  }
}

TEST_F(QuadsBetweenFramesTest, QuadsOffTheScreenOrBehindTheEyeComeBackWhenTheObjectDoes) {
  LitObject o;
  Prepare(o);
  const Filed shown = Frame(o);
  ASSERT_EQ(shown.quads.size(), 4u);
  for (const Vector3& away : {Vector3(400.0f, 0.0f, 10.0f), Vector3(4.0f, 0.0f, -150.0f)}) {
    o.m_pos = away;
    const Filed gone = Frame(o);
    EXPECT_TRUE(gone.quads.empty());
    EXPECT_TRUE(gone.boxes.empty());
    EXPECT_TRUE(Frame(o).quads.empty()) << "and stays gone";
    o.m_pos = Vector3(4.0f, 0.0f, 10.0f);
    // Back where it stood: drawn anew, then kept, then filed from what was kept.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(SameBytes(shown, Frame(o), why_)) << frame << why_;
  }
}

}  // namespace
