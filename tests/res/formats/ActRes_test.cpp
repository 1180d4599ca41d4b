#include "res/ActRes.h"

#include <gtest/gtest.h>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/SprRes.h"
#include "writers/SpriteWriters.h"

namespace {

using fixtures::ActFileDesc;
using fixtures::ActFrameDesc;
using fixtures::ActLayerDesc;

ActLayerDesc Layer(int x, int y, int index) {
  ActLayerDesc l;
  l.x = x;
  l.y = y;
  l.imageIndex = index;
  l.mirror = 1;
  l.colour[0] = 10;
  l.colour[1] = 20;
  l.colour[2] = 30;
  l.colour[3] = 40;
  l.scaleX = 1.0f;
  l.scaleY = 1.0f;
  l.angle = 90;
  l.imageKind = 0;
  l.width = 0;
  l.height = 0;
  return l;
}

// One action, one frame, one layer at (x, y) with index -1 (never re-centred), an event id of 1, an
// attach point and two events; the delay of the action is 2.5.
ActFileDesc OneLayerFile(std::uint16_t version) {
  ActFileDesc s;
  s.version = version;
  ActFrameDesc f;
  f.reserved1[0] = 11;
  f.reserved2[3] = 22;
  ActLayerDesc l = Layer(-7, 9, -1);
  l.scaleX = 1.5f;
  l.scaleY = 0.5f;
  f.layers.push_back(l);
  f.eventId = 1;
  f.attachPoints.push_back({3, -4, 5});
  s.actions.push_back({f});
  s.events = {"atk", "hit.wav"};
  s.delays = {2.5f};
  return s;
}

bool Load(CActRes& act, const fixtures::Bytes& bytes, const CSprRes* spr = nullptr) {
  return act.LoadFromMemory(bytes.data(), bytes.size(), "data\\sprite\\monster\\poring.act", spr);
}

struct VersionCase {
  std::uint16_t version;
  std::uint8_t red;    // 255 below 0x0200
  float scaleY;        // 1.0 below 0x0200, scaleX for 0x0200-0x0203
  int eventId;         // -1 below 0x0201
  int attachPoints;    // from 0x0203
  std::size_t events;  // from 0x0201
  float delay;         // from 0x0202
};

TEST(ActRes, VersionsGateTheirFields) {
  const VersionCase cases[] = {
      {0x0100, 255, 1.0f, -1, 0, 0, 4.0f}, {0x0101, 255, 1.0f, -1, 0, 0, 4.0f},
      {0x0200, 10, 1.5f, -1, 0, 0, 4.0f},  {0x0201, 10, 1.5f, 1, 0, 2, 4.0f},
      {0x0202, 10, 1.5f, 1, 0, 2, 2.5f},   {0x0203, 10, 1.5f, 1, 1, 2, 2.5f},
      {0x0204, 10, 0.5f, 1, 1, 2, 2.5f},   {0x0205, 10, 0.5f, 1, 1, 2, 2.5f},
  };
  plat::ScopedMessageBoxRecorder boxes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CActRes act;
    ASSERT_TRUE(Load(act, fixtures::WriteAct(OneLayerFile(c.version))));
    ASSERT_EQ(act.actions.size(), 1u);
    const CActFrame& f = act.GetFrame(0, 0);
    EXPECT_EQ(f.reserved1[0], 11);
    EXPECT_EQ(f.reserved2[3], 22);
    EXPECT_EQ(f.layerCount, 1);
    const ActLayer& l = f.GetLayer(0);
    EXPECT_EQ(l.x, -7);
    EXPECT_EQ(l.y, 9);
    EXPECT_EQ(l.imageIndex, -1);
    EXPECT_EQ(l.mirror, 1);
    EXPECT_EQ(l.colour[0], c.red);
    EXPECT_EQ(l.colour[3], c.version < 0x0200 ? 255 : 40);
    EXPECT_FLOAT_EQ(l.scaleX, c.version < 0x0200 ? 1.0f : 1.5f);
    EXPECT_FLOAT_EQ(l.scaleY, c.scaleY);
    EXPECT_EQ(l.angle, c.version < 0x0200 ? 0 : 90);
    EXPECT_EQ(f.eventId, c.eventId);
    EXPECT_EQ(f.attachPointCount, c.attachPoints);
    ASSERT_EQ(f.attachPoints.size(), static_cast<std::size_t>(c.attachPoints));
    if (c.attachPoints) {
      EXPECT_EQ(f.attachPoints[0].x, 3);
      EXPECT_EQ(f.attachPoints[0].y, -4);
      EXPECT_EQ(f.attachPoints[0].attribute, 5);
    }
    EXPECT_EQ(act.eventNames.size(), c.events);
    EXPECT_EQ(act.GetEventName(1), c.events ? "hit.wav" : "");
    EXPECT_FLOAT_EQ(act.GetDelay(0), c.delay);
    EXPECT_EQ(act.largestLayerCount, 1);
    EXPECT_EQ(act.GetName(), "poring.act");
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(ActRes, RejectsWithThePartTextsAndKeepsWhatItHad) {
  plat::ScopedMessageBoxRecorder boxes;
  CActRes act;
  ASSERT_TRUE(Load(act, fixtures::WriteAct(OneLayerFile(0x0205))));

  EXPECT_FALSE(Load(act, fixtures::WriteAct(OneLayerFile(0x0206))));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Unsupported Version. Content may be corrupted");
  EXPECT_EQ(boxes.shown[0].title, "Error");

  auto spr = fixtures::WriteAct(OneLayerFile(0x0205));
  spr[0] = 'S';
  spr[1] = 'P';
  EXPECT_FALSE(Load(act, spr));
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[1].text, "Illegal file format");
  EXPECT_EQ(boxes.shown[2].text, "data\\sprite\\monster\\poring.act");

  // The earlier contents stay.
  EXPECT_EQ(act.actions.size(), 1u);
  EXPECT_EQ(act.GetEventName(0), "atk");
}

TEST(ActRes, Version205RecentresFromStoredSize) {
  ActFileDesc s;
  s.version = 0x0205;
  ActFrameDesc f;
  ActLayerDesc l = Layer(10, 20, 0);
  l.scaleX = l.scaleY = 2.0f;
  l.width = 5;
  l.height = 4;
  f.layers.push_back(l);
  ActLayerDesc odd = Layer(-3, 3, 2);
  odd.width = -5;  // half rounds away from zero: -3
  odd.height = 7;  // 4
  f.layers.push_back(odd);
  ActLayerDesc flat = Layer(10, 20, 1);
  flat.scaleX = 0.0f;    // a zero scale leaves the layer as read
  flat.scaleY = 1e-30f;  // a non-finite or huge result too
  flat.width = 4;
  flat.height = 1 << 30;
  f.layers.push_back(flat);
  s.actions.push_back({f});
  CActRes act;
  ASSERT_TRUE(Load(act, fixtures::WriteAct(s)));
  const CActFrame& fr = act.GetFrame(0, 0);
  EXPECT_EQ(fr.GetLayer(0).x, 2);
  EXPECT_EQ(fr.GetLayer(0).y, 8);
  EXPECT_EQ(fr.GetLayer(1).x, 0);
  EXPECT_EQ(fr.GetLayer(1).y, -1);
  EXPECT_EQ(fr.GetLayer(2).x, 10);
  EXPECT_EQ(fr.GetLayer(2).y, 20);
}

TEST(ActRes, OlderVersionsRecentreFromTheSpriteFile) {
  CSprRes spr;
  spr.images[0].resize(1);
  spr.images[0][0].width = 3;  // halved at load from 6
  spr.images[0][0].height = 5;
  spr.images[0][0].widthHalved = 1;
  spr.images[1].resize(1);
  spr.images[1][0].width = 8;
  spr.images[1][0].height = 2;

  ActFileDesc s;
  s.version = 0x0204;
  ActFrameDesc f;
  f.layers.push_back(Layer(10, 10, 0));  // palette image 6 x 5
  ActLayerDesc tc = Layer(10, 10, 0);
  tc.imageKind = 1;  // true-colour image 8 x 2
  f.layers.push_back(tc);
  f.layers.push_back(Layer(10, 10, 7));  // no such image: left as read
  s.actions.push_back({f});
  const auto bytes = fixtures::WriteAct(s);

  CActRes act;
  ASSERT_TRUE(Load(act, bytes, &spr));
  const CActFrame& fr = act.GetFrame(0, 0);
  EXPECT_EQ(fr.GetLayer(0).x, 7);
  EXPECT_EQ(fr.GetLayer(0).y, 7);
  EXPECT_EQ(fr.GetLayer(1).x, 6);
  EXPECT_EQ(fr.GetLayer(1).y, 9);
  EXPECT_EQ(fr.GetLayer(2).x, 10);

  CActRes noSprite;
  ASSERT_TRUE(Load(noSprite, bytes, nullptr));
  EXPECT_EQ(noSprite.GetFrame(0, 0).GetLayer(0).x, 10);

  // Below 0x0200 nothing is re-centred.
  s.version = 0x0101;
  CActRes old;
  ASSERT_TRUE(Load(old, fixtures::WriteAct(s), &spr));
  EXPECT_EQ(old.GetFrame(0, 0).GetLayer(0).x, 10);
}

TEST(ActRes, AccessorsOutsideAnswerTheEmptyForms) {
  ActFileDesc s;
  s.version = 0x0205;
  s.actions.resize(2);  // action 0 without frames
  ActFrameDesc a, b;
  a.layers.push_back(Layer(1, 1, -1));
  b.layers.push_back(Layer(2, 2, -1));
  s.actions[1] = {a, b};
  s.events = {std::string(40, 'e')};  // no NUL in the field
  CActRes act;
  ASSERT_TRUE(Load(act, fixtures::WriteAct(s)));

  EXPECT_EQ(act.GetFrameCount(0), 1);
  EXPECT_EQ(act.GetFrameCount(1), 2);
  EXPECT_EQ(act.GetFrameCount(-1), 1);
  const CActFrame& empty = act.GetFrame(0, 0);
  EXPECT_EQ(empty.eventId, 0);
  EXPECT_EQ(empty.layerCount, 0);
  EXPECT_EQ(act.GetFrame(1, 5).GetLayer(0).x, 1);  // frame out of range: frame 0
  EXPECT_EQ(act.GetFrame(1, -1).GetLayer(0).x, 1);
  EXPECT_TRUE(act.GetAction(9).empty());
  EXPECT_FLOAT_EQ(act.GetDelay(-3), 4.0f);
  EXPECT_EQ(act.GetEventName(0), std::string(40, 'e'));
  EXPECT_EQ(act.GetEventName(1), "");
  const ActLayer& none = act.GetFrame(1, 0).GetLayer(-1);
  EXPECT_EQ(none.imageIndex, -1);
  EXPECT_EQ(none.colour[2], 255);
  EXPECT_FLOAT_EQ(none.scaleY, 1.0f);
}

TEST(ActRes, VersionTwoHundredDropsEventIds) {
  ActFileDesc s = OneLayerFile(0x0200);
  s.actions[0][0].eventId = 5;
  CActRes act;
  ASSERT_TRUE(Load(act, fixtures::WriteAct(s)));
  EXPECT_EQ(act.GetFrame(0, 0).eventId, -1);
}

TEST(ActRes, LayersBeyondTheLimitAreReadAndDropped) {
  ActFileDesc s;
  s.version = 0x0203;
  ActFrameDesc f;
  for (int i = 0; i < 1002; ++i) f.layers.push_back(Layer(i, 0, -1));
  f.attachPoints.push_back({7, 8, 9});
  s.actions.push_back({f});
  s.events = {"after"};
  CActRes act;
  ASSERT_TRUE(Load(act, fixtures::WriteAct(s)));
  const CActFrame& fr = act.GetFrame(0, 0);
  EXPECT_EQ(fr.layerCount, 1002);
  EXPECT_EQ(fr.layers.size(), 1000u);
  EXPECT_EQ(fr.GetLayer(999).x, 999);
  EXPECT_EQ(fr.GetLayer(1000).imageIndex, -1);
  EXPECT_EQ(act.largestLayerCount, 1002);
  // The reader kept its place: what follows the layers is read right.
  EXPECT_EQ(fr.attachPoints.at(0).y, 8);
  EXPECT_EQ(act.GetEventName(0), "after");
}

TEST(ActRes, SpritePathAndHandMadeSizes) {
  EXPECT_EQ(CActRes::SpritePathFor("sprite\\a.act"), "sprite\\a.spr");
  CActRes act;
  act.SetActionCount(3);
  EXPECT_EQ(act.actions.size(), 3u);
  EXPECT_FLOAT_EQ(act.GetDelay(2), 4.0f);
  CActFrame f;
  f.SetLayerCount(1200);
  EXPECT_EQ(f.layers.size(), 1000u);
  EXPECT_EQ(f.eventId, -1);
}

}  // namespace
