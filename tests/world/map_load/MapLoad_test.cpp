// Loading a map: the failures of the world, attribute and ground files, the progress, the split of the
// models between the main thread and the loader thread, the order in which far models reach the scene
// tree, the fallback without a thread, the map's emitters and what the load leaves in the world.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MapLoadTest.h"
#include "core/Trace.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "res/3dModelRes.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "support/platform/RefusingThreadStarter.h"
#include "world/GameObject.h"
#include "world/SceneValues.h"
#include "writers/GndWriter.h"
#include "writers/RswWriter.h"

namespace {

// A ground resource of an old format: it loads without the ground file's magic (its new-format flag
// stays clear). Registered for the extension "oldgnd".
class OldGroundRes : public CGndRes {
 public:
  CRes* Clone() override { return new OldGroundRes; }
  bool Load(const char*) override {
    headerFlag = 0;
    return true;
  }
};

void RegisterOldGround() {
  static OldGroundRes prototype;
  static const bool registered = [] {
    GetResourceCache().RegisterType("oldgnd", "", &prototype);
    return true;
  }();
  (void)registered;
}

TEST_F(MapLoadTest, EachFailingFileShowsItsBoxAndEndsTheLoad) {
  RegisterOldGround();
  struct Row {
    const char* what;
    void (*edit)(mapfiles::LoadMapSpec&);
    const char* worldName;  // the name the game mode gives, when not the map's
    const char* box;
  } rows[] = {
      // "world에 NULL값이 들어왔습니다"
      {"no world file", nullptr, "missing.rsw",
       "world\xBF\xA1 NULL\xB0\xAA\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9"},
      {"no attribute name", [](mapfiles::LoadMapSpec& s) { s.writeAttr = false; }, nullptr,
       // "attr 파일이 rsw 내에 지정되어 있지 않습니다"
       "attr \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
       "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9"},
      {"attribute file missing", [](mapfiles::LoadMapSpec& s) { s.attrName = "missing.gat"; }, nullptr,
       // "attr 파일 읽기에 실패"
       "attr \xC6\xC4\xC0\xCF \xC0\xD0\xB1\xE2\xBF\xA1 \xBD\xC7\xC6\xD0"},
      {"ground file missing", [](mapfiles::LoadMapSpec& s) { s.groundName = "missing.gnd"; }, nullptr,
       // "ground에 NULL이 들어왔습니다."
       "ground\xBF\xA1 NULL\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9."},
      {"old-format ground", [](mapfiles::LoadMapSpec& s) { s.groundName = "old.oldgnd"; }, nullptr,
       // "맵이 옛 버젼입니다"
       "\xB8\xCA\xC0\xCC \xBF\xBE \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ScopedEmptyResources fresh;
    errors.texts.clear();
    mapfiles::LoadMapSpec spec;
    spec.models = {{0, 0, 0}, {300, 0, 0}};
    spec.effects = {mapfiles::RswEffect()};
    if (row.edit) row.edit(spec);
    Mount(spec);
    if (row.worldName) mode.worldFileName = row.worldName;
    CWorld failed;
    failed.gameMode = &mode;
    failed.LoadMap();
    // (A missing attribute file also shows the attribute reader's own box first.)
    ASSERT_FALSE(errors.texts.empty());
    EXPECT_EQ(errors.texts.back(), row.box);
    EXPECT_EQ(failed.ground, nullptr);
    EXPECT_EQ(failed.player, nullptr);
    EXPECT_FALSE(failed.IsLoadingModels());
    EXPECT_EQ(failed.TreeInstanceCount(), 0);
    EXPECT_TRUE(failed.Objects().empty()) << "no emitters";
    EXPECT_EQ(factory.players, 0);
    // What runs on after a failed load stays harmless.
    failed.Process();
    CView v;
    v.world = &failed;
    v.ResetCamera();
    v.Process();
    v.Render();
    failed.ExitMap();
  }
}

TEST_F(MapLoadTest, AnEmptyGroundNameShowsItsBox) {
  // The world file writer always names a ground: blank it in the loaded resource.
  mapfiles::LoadMapSpec spec;
  Mount(spec);
  auto* file = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(mode.worldFileName));
  ASSERT_NE(file, nullptr);
  file->groundName.clear();
  world.LoadMap();
  // "gnd 파일이 rsw 내에 지정되어 있지 않습니다"
  EXPECT_EQ(errors.texts,
            std::vector<std::string>{
                "gnd \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE "
                "\xC0\xD6\xC1\xF6 \xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9"});
  EXPECT_EQ(world.ground, nullptr);
  EXPECT_EQ(world.player, nullptr);
}

TEST_F(MapLoadTest, ProgressShowsEachWholePercentOnce) {
  struct Row {
    int models;
    std::vector<int> percents;
  } rows[] = {{3, {33, 66, 100}}, {1, {100}}, {0, {}}, {400, {}}};
  for (int p = 0; p <= 100; ++p) rows[3].percents.push_back(p);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.models);
    ScopedEmptyResources fresh;
    window.percents.clear();
    const int drawsBefore = window.windowDraws;
    mapfiles::LoadMapSpec spec;
    spec.models = mapfiles::SpreadModels(row.models, 100.0f, 3);
    Mount(spec);
    CWorld w;
    w.gameMode = &mode;
    w.LoadMap();
    EXPECT_EQ(window.percents, row.percents);
    EXPECT_EQ(window.windowDraws - drawsBefore, static_cast<int>(row.percents.size()));
    w.ExitMap();
  }
}

TEST_F(MapLoadTest, ModelsWithin200UnitsAreBuiltAtOnceAndFarOnesByTheLoader) {
  mapfiles::LoadMapSpec spec;
  // From the start (2.5, 0, 2.5): exactly 200 along x, 200.01 along z, 150 diagonally, and 201 with
  // its height counted.
  spec.models = {{202.5f, 0, 2.5f}, {2.5f, 0, 202.51f}, {108.57f, 0, 108.57f}, {2.5f, -201.0f, 2.5f}};
  Load(spec);
  ASSERT_NE(world.ground, nullptr);
  EXPECT_EQ(world.NearModelCount(), 2);
  EXPECT_EQ(world.FarModelCount(), 2);
  ASSERT_EQ(world.TreeInstanceCount(), 2) << "only the near models are in the tree after the load";
  EXPECT_EQ(world.TreeInstance(0)->position.x, 202.5f);
  EXPECT_NEAR(world.TreeInstance(1)->position.x, 108.57f, 1e-3f);
  WaitForModels();
  ASSERT_EQ(world.TreeInstanceCount(), 4);
  EXPECT_EQ(world.TreeInstance(2)->position.z, 202.51f) << "200.01 away, the nearer far one";
  EXPECT_EQ(world.TreeInstance(3)->position.y, -201.0f);
  EXPECT_TRUE(errors.texts.empty());
}

TEST_F(MapLoadTest, FarModelsReachTheTreeNearestFirst) {
  mapfiles::LoadMapSpec spec;
  spec.tiles = 120;  // 1200 units a side, 240 cells
  mode.startX = mode.startY = 120;
  spec.models = {{2.5f, 0, 302.5f}, {252.5f, 0, 2.5f}, {2.5f, 0, -397.5f}, {-217.5f, 0, 2.5f},
                 {2.5f, 0, 352.5f}, {10, 0, 10},       {352.5f, 0, 2.5f}};
  spec.modelFiles = 3;
  Load(spec);
  EXPECT_EQ(world.NearModelCount(), 1);
  EXPECT_EQ(world.FarModelCount(), 6);
  std::vector<int> seen;  // tree sizes as the ticks go
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (world.IsLoadingModels() && std::chrono::steady_clock::now() < until) {
    world.Process();
    if (seen.empty() || seen.back() != world.TreeInstanceCount()) seen.push_back(world.TreeInstanceCount());
    std::this_thread::yield();
  }
  ASSERT_EQ(world.TreeInstanceCount(), 7);
  // Each far model is in the leaves it overlaps, in the order of its distance (350 and 350 in either).
  const float expected[] = {220.0f, 250.0f, 300.0f, 350.0f, 350.0f, 400.0f};
  for (int i = 1; i < 7; ++i) EXPECT_NEAR(DistanceOf(i), expected[i - 1], 0.01f) << i;
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  int leaves = 0;
  std::vector<const SceneTreeNode*> stack{&world.root};
  while (!stack.empty()) {
    const SceneTreeNode* n = stack.back();
    stack.pop_back();
    for (const C3dModelInstance* m : n->instances) leaves += m == world.TreeInstance(6);
    for (const auto& c : n->children)
      if (c) stack.push_back(c.get());
  }
  EXPECT_GE(leaves, 1) << "the farthest model stands in a leaf";
}

// Finishing the loader (before the texture detail changes) waits for every far model and leaves them
// for the next tick, where waiting for it at the map's end drops what was not taken.
TEST_F(MapLoadTest, FinishingTheLoaderLeavesItsModelsForTheNextTick) {
  mapfiles::LoadMapSpec spec;
  spec.models = {{2.5f, 0, 2.5f}, {150, 0, 150}, {-150, 0, -160}, {160, 0, -150}};
  Load(spec);
  EXPECT_EQ(world.FarModelCount(), 3);
  world.FinishModelLoader();
  EXPECT_FALSE(world.IsLoaderRunning());
  EXPECT_EQ(world.TreeInstanceCount(), 1) << "the tree takes them at a tick, not meanwhile";
  world.FinishModelLoader();  // nothing to wait for any more
  world.Process();
  EXPECT_FALSE(world.IsLoadingModels());
  ASSERT_EQ(world.TreeInstanceCount(), 4);
  for (int i = 2; i < 4; ++i) EXPECT_LE(DistanceOf(i - 1) - 0.001f, DistanceOf(i)) << "nearest first";
}

// Without the loader thread, chosen or because the system refuses it (a trace line says so), the far
// models load on the main thread before the first frame.
TEST_F(MapLoadTest, WithoutTheThreadEveryModelIsInTheTreeBeforeTheFirstFrame) {
  std::vector<std::string> traced;
  SetTraceCatcher([&](const std::string& line) { traced.push_back(line); });
  struct Row {
    const char* what;
    CWorld::LoaderMode loaderMode;
    bool refused;
  } rows[] = {{"main-thread mode", CWorld::LoaderMode::kMainThread, false},
              {"thread refused", CWorld::LoaderMode::kThread, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ScopedEmptyResources fresh;
    traced.clear();
    plat::ScopedRefusingThreadStarter refusing;
    world.loaderMode = row.loaderMode;
    mapfiles::LoadMapSpec spec;
    spec.models = {{2.5f, 0, 2.5f}, {150, 0, 150}, {-150, 0, -160}, {160, 0, -150}};
    Load(spec);
    EXPECT_EQ(refusing.refusals.load(), row.refused ? 1 : 0);
    const bool tracedRefusal = std::any_of(traced.begin(), traced.end(), [](const std::string& line) {
      return line.find("map: the model loader thread cannot start (thread refused") != std::string::npos;
    });
    EXPECT_EQ(tracedRefusal, row.refused);
    EXPECT_EQ(world.NearModelCount(), 1);
    EXPECT_EQ(world.FarModelCount(), 3);
    EXPECT_FALSE(world.IsLoadingModels());
    EXPECT_FALSE(world.IsLoaderRunning());
    ASSERT_EQ(world.TreeInstanceCount(), 4);
    EXPECT_NEAR(DistanceOf(1), std::hypot(147.5f, 147.5f), 0.01f) << "nearest first, as the thread does";
    world.Process();
    EXPECT_EQ(world.TreeInstanceCount(), 4) << "nothing is taken twice";
    // The far ones are drawn like the near ones: a frame from high above draws each model once.
    view.ResetCamera();
    view.requestedDistance = view.distance = 1400.0f;  // the whole map in view, before the far plane
    view.requestedLatitude = view.latitude = -89.0f;
    view.Process();
    ++g_presenter.frameNumber;
    view.Render();
    // The lists hold this row's textures, which go with its resources.
    renderer.ResetRenderLists();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(world.TreeInstance(i)->drawnFrame, g_presenter.frameNumber) << i;
    world.ExitMap();
  }
  SetTraceCatcher({});
}

TEST_F(MapLoadTest, TheLoadLeavesLightBoundsWaterPlayerAndScoresInPlace) {
  TeamScores[0] = 5;
  TeamScores[1] = 7;
  g_clientState.m_battleScores[0] = 5;
  g_clientState.m_battleScores[1] = 7;
  ScopedValue<bool> scores(MapShowsTeamScores, true);
  mapfiles::LoadMapSpec spec;
  Load(spec);
  EXPECT_EQ(mode.bounds, (std::vector<std::int32_t>{-200, 200, -200, 200}));
  EXPECT_EQ(TeamScores[0], -1);
  EXPECT_EQ(TeamScores[1], -1);
  EXPECT_EQ(g_clientState.m_battleScores[0], -1) << "the client state's pair is the overlay's";
  EXPECT_EQ(g_clientState.m_battleScores[1], -1);
  EXPECT_FALSE(MapShowsTeamScores) << "the property-19 flag is clear";
  world.SetMapFlag(CWorld::kFlagProperty19, 1);
  EXPECT_TRUE(MapShowsTeamScores);
  // The sample's light: diffuse 1, ambient 0.3.
  EXPECT_EQ(world.LightDiffuse().x, 1.0f);
  EXPECT_EQ(world.LightAmbient().z, 0.3f);
  EXPECT_NEAR(SceneAmbientColour[0], 0.3f, 1e-6f);
  EXPECT_EQ(MapLightColour[0], 1.0f);
  ASSERT_NE(world.ground, nullptr);
  EXPECT_EQ(world.ground->waterLevel, mapfiles::kSampleWaterLevel);
  EXPECT_EQ(world.ground->attr, world.attr);
  ASSERT_NE(world.attr, nullptr);
  EXPECT_EQ(world.attr->cellSize, 5);
  EXPECT_GT(world.attr->GetLockCount(), 0) << "held while the map is loaded";
  // The ground file was released at once.
  EXPECT_EQ(GetResourceCache().FindLoaded(GetResourceCache().FindType("gnd"), "test.gnd"), nullptr);
  // The player stands at the centre of the start cell, the last object made.
  ASSERT_NE(world.player, nullptr);
  EXPECT_EQ(world.Objects().back().get(), world.player);
  Vector3 at;
  ASSERT_TRUE(world.player->GetWorldPos(at));
  EXPECT_EQ(at.x, 2.5f);
  EXPECT_EQ(at.z, 2.5f);
  EXPECT_EQ(effects.toolLoads, std::vector<int>{1});

  world.ExitMap();
  EXPECT_EQ(world.ground, nullptr);
  EXPECT_EQ(world.player, nullptr);
  EXPECT_EQ(world.attr, nullptr);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_EQ(world.TreeInstanceCount(), 0);
  EXPECT_EQ(world.root.children[0], nullptr);
  EXPECT_EQ(effects.clears, 1);
  EXPECT_FALSE(MapShowsTeamScores);
}

TEST_F(MapLoadTest, EffectSourcesStartOrBecomeEffectMakersButNotOnXmas) {
  effects.known = {7};
  mapfiles::RswEffect known, unknown;
  known.effectId = 7;
  known.position[0] = 11;
  unknown.effectId = 300;
  unknown.name = "torch";
  unknown.position[2] = -12;
  struct Row {
    const char* map;
    std::size_t makers;
  } rows[] = {{"test", 1}, {"xmas", 0}, {"Xmas", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.map);
    ScopedEmptyResources fresh;
    effects.launched.clear();
    factory.effectSources.clear();
    mapfiles::LoadMapSpec spec;
    spec.name = row.map;
    spec.effects = {known, unknown};
    Mount(spec);
    CWorld w;
    w.gameMode = &mode;
    w.LoadMap();
    ASSERT_EQ(effects.launched.size(), 1u) << "the effect the manager runs starts on every map";
    EXPECT_EQ(effects.launched[0].id, 7);
    EXPECT_EQ(effects.launched[0].position.x, 11.0f);
    ASSERT_EQ(factory.effectSources.size(), row.makers);
    EXPECT_EQ(w.Objects().size(), row.makers + 1) << "the makers and the player";
    if (row.makers) {
      EXPECT_EQ(factory.effectSources[0].effectId, 300);
      EXPECT_EQ(factory.effectSources[0].name, "torch");
      EXPECT_EQ(factory.effectSources[0].position.z, -12.0f);
    }
    w.ExitMap();
  }
}

TEST_F(MapLoadTest, SoundMakersOnlyWhileTheSoundModeIsOn) {
  mapfiles::RswSound a, b;
  a.waveName = "river.wav";
  b.waveName = "bird.wav";
  for (const std::int32_t sound : {0, 1, 2}) {
    SCOPED_TRACE(sound);
    ScopedEmptyResources fresh;
    soundMode.Set(sound);
    factory.soundSources.clear();
    mapfiles::LoadMapSpec spec;
    spec.sounds = {a, b};
    Mount(spec);
    CWorld w;
    w.gameMode = &mode;
    w.LoadMap();
    ASSERT_EQ(factory.soundSources.size(), sound ? 2u : 0u);
    if (sound) {
      EXPECT_EQ(factory.soundSources[0].waveName, "river.wav");
      EXPECT_EQ(factory.soundSources[1].waveName, "bird.wav");
    }
    w.ExitMap();
  }
}

// A model resource that takes its time to load (registered for the extension "slowrsm"), counting
// the loads that finished.
std::atomic<int> g_slowLoads{0};
class SlowModelRes : public C3dModelRes {
 public:
  CRes* Clone() override { return new SlowModelRes; }
  bool Load(const char* path) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const bool ok = C3dModelRes::Load(path);
    ++g_slowLoads;
    return ok;
  }
};

void RegisterSlowModels() {
  static SlowModelRes prototype;
  static const bool registered = [] {
    GetResourceCache().RegisterType("slowrsm", "model\\", &prototype);
    return true;
  }();
  (void)registered;
}

TEST_F(MapLoadTest, ExitMapWaitsForASlowLoaderBeforeItFreesAnything) {
  RegisterSlowModels();
  mapfiles::LoadMapSpec spec;
  spec.models = {{0, 0, 0},    {250, 0, 0},   {-250, 0, 0},   {0, 0, 250},
                 {0, 0, -250}, {180, 0, 180}, {-180, 0, -180}};
  spec.modelFiles = 7;  // one file each: every far model loads slowly
  spec.modelExtension = "slowrsm";
  g_slowLoads = 0;
  Load(spec);
  EXPECT_LT(g_slowLoads, 7) << "the far models are still loading";
  EXPECT_TRUE(world.IsLoadingModels());
  world.ExitMap();
  EXPECT_EQ(g_slowLoads, 7) << "the loader built every far model before the map was freed";
  EXPECT_FALSE(world.IsLoadingModels());
  EXPECT_EQ(world.TreeInstanceCount(), 0);
  EXPECT_EQ(world.ground, nullptr);
}

// The main thread takes each published instance and reads what the loader wrote into it while the
// loader goes on (the ThreadSanitizer build checks the hand-over).
TEST_F(MapLoadTest, TheMainThreadReadsOnlyPublishedInstancesWhileTheLoaderRuns) {
  RegisterSlowModels();
  mapfiles::LoadMapSpec spec;
  spec.tiles = 80;
  mode.startX = mode.startY = 80;
  spec.models = mapfiles::SpreadModels(24, 380.0f, 11);
  spec.modelFiles = 24;
  spec.modelExtension = "slowrsm";
  Load(spec);
  int checked = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (world.IsLoadingModels() && std::chrono::steady_clock::now() < until) {
    world.Process();
    for (; checked < world.TreeInstanceCount(); ++checked) {
      const C3dModelInstance* m = world.TreeInstance(checked);
      ASSERT_NE(m, nullptr);
      EXPECT_NE(m->root, nullptr);
      EXPECT_LE(m->worldMin.x, m->worldMax.x);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(world.NearModelCount() + world.FarModelCount(), 24);
  EXPECT_EQ(world.TreeInstanceCount(), 24);
  for (int i = world.NearModelCount() + 1; i < 24; ++i) EXPECT_LE(DistanceOf(i - 1) - 0.001f, DistanceOf(i));
}

// The same map entered again: objects and emitters anew, ground, instances and tree kept.
TEST_F(MapLoadTest, ReEnteringTheMapMakesThePlayerAndTheEmittersAgain) {
  mapfiles::LoadMapSpec spec;
  spec.models = {{0, 0, 0}};
  spec.effects = {mapfiles::RswEffect()};
  Load(spec);
  const C3dGround15* ground = world.ground.get();
  ASSERT_EQ(world.Objects().size(), 2u);
  world.ClearObjects();
  EXPECT_EQ(world.player, nullptr);
  world.CreatePlayer();
  world.CreateMapObjects();
  EXPECT_EQ(world.Objects().size(), 2u);
  EXPECT_NE(world.player, nullptr);
  EXPECT_EQ(world.ground.get(), ground);
  EXPECT_EQ(world.TreeInstanceCount(), 1);
  EXPECT_NE(world.root.children[0], nullptr);
}

}  // namespace

namespace {

// A map of the load's default shape whose world and ground files are changed before they are written.
mapfiles::SampleMap EditedMap(const mapfiles::LoadMapSpec& spec,
                              const std::function<void(mapfiles::RswFile&, mapfiles::GndFile&)>& edit) {
  mapfiles::SampleMap map = mapfiles::MakeLoadMap(spec);
  edit(map.rsw, map.gnd);
  for (auto& [name, bytes] : map.files) {
    if (name == spec.name + ".rsw") bytes = mapfiles::WriteRsw(map.rsw);
    if (name == spec.name + ".gnd") bytes = mapfiles::WriteGnd(map.gnd);
  }
  return map;
}

}  // namespace

// World and ground files with values no map has: water speeds and pitches beyond int, lights that are
// not numbers or far out, tiles of almost no size or of a huge one, models far out or at no place at
// all. Each map loads, ticks, draws and unloads; every value goes through a checked conversion (the
// sanitizer build reports none), and the water's speed is held where its frame count fits.
TEST_F(MapLoadTest, ValuesNoMapHasLoadTickAndDraw) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    const char* what;
    std::function<void(mapfiles::RswFile&, mapfiles::GndFile&)> edit;
    std::vector<std::array<float, 3>> models;
  } rows[] = {
      {"water",
       [](mapfiles::RswFile& w, mapfiles::GndFile&) {
         w.waterAnimSpeed = kMax;
         w.wavePitch = 1.0e30f;
         w.waveSpeed = -1.0e30f;
         w.waveHeight = 1.0e30f;
         w.waterLevel = -1.0e30f;
         w.waterType = 4;
       },
       {{5, 0, 5}}},
      {"light",
       [](mapfiles::RswFile& w, mapfiles::GndFile&) {
         w.diffuse[0] = 1.0e30f, w.diffuse[1] = kNaN, w.diffuse[2] = -1.0e30f;
         w.ambient[0] = -1.0e30f, w.ambient[1] = 1.0e30f, w.ambient[2] = kNaN;
         w.lightLongitude = kMax;
         w.lightLatitude = std::numeric_limits<int>::min();
       },
       {{5, 0, 5}, {300, 0, 300}}},
      {"tiny tiles", [](mapfiles::RswFile&, mapfiles::GndFile& g) { g.tileSize = 1.0e-30f; }, {{5, 0, 5}}},
      {"huge tiles", [](mapfiles::RswFile&, mapfiles::GndFile& g) { g.tileSize = 1.0e30f; }, {{5, 0, 5}}},
      {"tiles of no size", [](mapfiles::RswFile&, mapfiles::GndFile& g) { g.tileSize = kNaN; }, {{5, 0, 5}}},
      {"models far out",
       [](mapfiles::RswFile&, mapfiles::GndFile&) {},
       {{1.0e30f, 0, 1.0e30f}, {kNaN, kNaN, kNaN}, {-3.0e38f, 3.0e38f, 0}, {5, 0, 5}}},
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    mapfiles::LoadMapSpec spec;
    spec.name = "hostile" + std::to_string(n++);
    spec.textures = true;
    spec.models = row.models;
    const mapfiles::SampleMap map = EditedMap(spec, row.edit);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    mode.worldFileName = spec.name + ".rsw";
    world.LoadMap();
    ASSERT_NE(world.ground, nullptr);
    ASSERT_NE(world.player, nullptr);
    EXPECT_GE(world.ground->waterAnimSpeed, 1);
    EXPECT_LE(world.ground->waterAnimSpeed, 1 << 24);
    WaitForModels();
    view.ResetCamera();
    mode.ticks = 1;
    for (int tick = 0; tick < 40; ++tick) {
      world.Process();
      view.Process();
      world.ground->StepWater();
      ++g_presenter.frameNumber;
      view.Render();
      renderer.ResetRenderLists();
    }
    mode.ticks = 0;
    world.ExitMap();
  }
}

TEST_F(MapLoadTest, WithoutLightmapsTheMapLightsEverythingWithTheBrightenedAmbient) {
  const struct {
    bool lightmaps;
    float ambient;
    float expected;
  } rows[] = {{true, 0.3f, 0.3f}, {false, 0.3f, 0.45f}, {false, 0.8f, 1.0f}};
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(n);
    ScopedValue<bool> lightmaps(LightmapSwitch, row.lightmaps);
    mapfiles::LoadMapSpec spec;
    spec.name = "ambient" + std::to_string(n++);
    const float ambient = row.ambient;
    const mapfiles::SampleMap map = EditedMap(spec, [ambient](mapfiles::RswFile& w, mapfiles::GndFile&) {
      for (float& c : w.ambient) c = ambient;
    });
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    mode.worldFileName = spec.name + ".rsw";
    world.LoadMap();
    ASSERT_NE(world.ground, nullptr);
    // The scene, the device light, the ground and the models all take the same colour.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(SceneAmbientColour[i], row.expected, 1e-6f) << i;
    EXPECT_NEAR(world.LightAmbient().x, row.expected, 1e-6f);
    EXPECT_NEAR(world.LightAmbient().y, row.expected, 1e-6f);
    EXPECT_NEAR(world.LightAmbient().z, row.expected, 1e-6f);
    world.ExitMap();
  }
}
