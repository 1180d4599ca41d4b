// IMF files and every accessor. What loads is written back and loads back the same; its frame
// records (12 bytes each) fit in the file, and the accessors answer in range or with their defaults.
#include "FuzzTarget.h"
#include "res/ImfRes.h"
#include "writers/EffectWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CImfRes imf;
  if (!imf.LoadFromMemory(data, size)) {
    FUZZ_CHECK(imf.GetLayerCount() == 0);  // a refused file leaves the object unchanged
    return false;
  }
  FUZZ_CHECK(imf.GetLayerCount() <= CImfRes::kMaxLayers);
  fixtures::ImfFileDesc d;
  std::size_t actions = 0, records = 0;
  for (int l = 0; l < imf.GetLayerCount(); ++l) {
    FUZZ_CHECK(imf.GetActionCount(l) == static_cast<int>(imf.layers[l].size()));
    // A count of 0 or less reads no action.
    FUZZ_CHECK(imf.GetActionCount(l) <= CImfRes::kMaxActions &&
               (imf.actionCounts[l] == imf.GetActionCount(l) ||
                (imf.actionCounts[l] <= 0 && imf.GetActionCount(l) == 0)));
    d.layers.emplace_back();
    actions += imf.layers[l].size();
    for (int a = 0; a < imf.GetActionCount(l); ++a) {
      const ImfAction& act = imf.layers[l][a];
      FUZZ_CHECK(act.anchorX.size() == act.priorities.size() && act.anchorY.size() == act.priorities.size());
      FUZZ_CHECK(imf.GetFrameCount(l, a) == static_cast<int>(act.priorities.size()));
      FUZZ_CHECK(imf.GetLongestFrameCount(l) >= imf.GetFrameCount(l, a));
      records += act.priorities.size();
      d.layers.back().emplace_back();
      for (std::size_t f = 0; f < act.priorities.size(); ++f) {
        d.layers.back().back().push_back({act.priorities[f], act.anchorX[f], act.anchorY[f]});
        const int frame = static_cast<int>(f);
        FUZZ_CHECK(imf.GetPriority(l, a, frame) == act.priorities[f]);
        const auto anchor = imf.GetAnchor(l, a, frame);
        FUZZ_CHECK(anchor.first == act.anchorX[f] && anchor.second == act.anchorY[f]);
      }
    }
  }
  FUZZ_CHECK(12 + 4 * imf.GetLayerCount() + 4 * actions + 12 * records <= size);
  FUZZ_CHECK(imf.MakeChecksums().size() == static_cast<std::size_t>(imf.GetLayerCount()) + 1);
  for (int p = -1; p <= CImfRes::kMaxLayers; ++p) {
    const int layer = imf.GetLayerAtPriority(p, 0, 0);
    FUZZ_CHECK(layer >= -1 && layer < imf.GetLayerCount());
    FUZZ_CHECK(imf.GetPriority(p, CImfRes::kMaxActions, 0) == -1 && imf.GetAnchor(p, -1, 0).first == 0);
    imf.GetLayerAtPriority(p, 1, 1);
  }

  CImfRes back;
  const FuzzInput written = fixtures::WriteImf(d);
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size()) &&
             back.GetLayerCount() == imf.GetLayerCount());
  for (int l = 0; l < imf.GetLayerCount(); ++l) {
    FUZZ_CHECK(back.layers[l].size() == imf.layers[l].size());
    for (std::size_t a = 0; a < imf.layers[l].size(); ++a) {
      const ImfAction &x = imf.layers[l][a], &y = back.layers[l][a];
      FUZZ_CHECK(x.priorities == y.priorities && x.anchorX == y.anchorX && x.anchorY == y.anchorY);
    }
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  fixtures::ImfFileDesc s;
  s.layers = {{{{1, 2, 3}, {0, 4, 5}}, {{2, 0, 0}}}, {{{0, 1, 1}}}, {}};
  seeds.push_back(fixtures::WriteImf(s));
}
