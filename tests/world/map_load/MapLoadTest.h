#pragma once
// The fixture of the map-load tests: the model fixture's renderer, resources and textures; a world and
// a view wired to a recording game mode; the error boxes, the effect manager, the loading window and
// the object factory recorded; the sound mode off. Maps are made in code and mounted as an archive.
#include <chrono>
#include <memory>
#include <thread>

#include "core/SetupRegistry.h"
#include "render/SceneRenderer.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "support/ScopedValue.h"
#include "support/res/RecordingErrorSink.h"
#include "support/world/TestMaps.h"
#include "support/world/WorldDoubles.h"
#include "world/3dGround15.h"
#include "world/View.h"
#include "world/World.h"
#include "world/models/ModelTest.h"

class MapLoadTest : public ModelTest {
 protected:
  MapLoadTest() {
    world.gameMode = &mode;
    mode.world = &world;
    view.world = &world;
    mode.view = &view;
    mode.startX = mode.startY = 40;  // the centre cell of the default 80 x 80 cells: (2.5, 0, 2.5)
  }
  ~MapLoadTest() override {
    world.ExitMap();
    for (int i = 0; i < 3; ++i) SceneAmbientColour[i] = savedAmbient_[i];
  }

  // Mounts the map's files and names its world file to the game mode.
  void Mount(const mapfiles::LoadMapSpec& spec) {
    const mapfiles::SampleMap map = mapfiles::MakeLoadMap(spec);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    mode.worldFileName = spec.name + ".rsw";
  }
  void Load(const mapfiles::LoadMapSpec& spec) {
    Mount(spec);
    world.LoadMap();
  }
  // Ticks until the loader has built every far model and the tree took them all.
  void WaitForModels() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (world.IsLoadingModels() && std::chrono::steady_clock::now() < until) {
      world.Process();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(world.IsLoadingModels());
  }
  // The distance of a tree instance from the centre of the default start cell (2.5, 0, 2.5).
  float DistanceOf(int i) const {
    const C3dModelInstance* m = world.TreeInstance(i);
    const float dx = m->position.x - 2.5f, dy = m->position.y, dz = m->position.z - 2.5f;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }

  RecordingErrorSink errors;
  RecordingEffectMgr effects;
  RecordingLoadingWindow window;
  RecordingObjectFactory factory;
  ScopedValue<std::int32_t> soundMode{g_setupRegistry.soundMode, 0};
  RecordingGameMode mode;
  CWorld world;
  CView view;

 private:
  float savedAmbient_[3] = {SceneAmbientColour[0], SceneAmbientColour[1], SceneAmbientColour[2]};
};
