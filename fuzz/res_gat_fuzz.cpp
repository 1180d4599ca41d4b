// Parses arbitrary bytes as a ground attribute file and queries the grid it gives.
#include <cstdint>
#include <vector>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/3dAttr.h"
#include "support/GatWriter.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dAttr attr;
  if (attr.LoadFromMemory(data, size)) {
    float lo, hi;
    attr.GetHeightRange(-2, -2, attr.width + 1, attr.height + 1, lo, hi);
    for (float x : {-20.0f, -0.5f, 0.0f, 3.3f, 1e9f}) {
      attr.GetHeight(x, -x);
      attr.GetCellType(x, x);
    }
    attr.RayHitCell(Ray{{0, 100, 0}, {0, -1, 0}}, 0, 0);
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  mapfiles::GatFile f;
  f.width = 3;
  f.height = 2;
  f.cells.resize(6);
  for (int i = 0; i < 6; ++i) f.cells[i] = {{float(i), 1, 2, 3}, i};
  seeds.push_back(mapfiles::WriteGat(f));
}
