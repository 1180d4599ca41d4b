// Parses arbitrary bytes as a ground attribute file and queries the grid it gives. A loaded grid's
// cells all lie in the file, the writer gives back the very bytes they were read from, and the
// accessors answer inside the grid or with their outside values.
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/3dAttr.h"
#include "writers/GatWriter.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dAttr attr;
  if (!attr.LoadFromMemory(data, size)) return false;
  if (attr.width == 0) {
    FUZZ_CHECK(attr.height == 0 && !boxes.shown.empty());  // an unsupported version: a box, no grid
    return false;
  }
  const std::size_t cells = static_cast<std::size_t>(attr.width) * static_cast<std::size_t>(attr.height);
  FUZZ_CHECK(attr.width > 0 && attr.height > 0 && attr.cells.size() == cells);
  FUZZ_CHECK(14 + 20 * cells <= size);

  mapfiles::GatFile f;
  f.major = data[4];
  f.minor = data[5];
  f.width = attr.width;
  f.height = attr.height;
  for (const AttrCell& c : attr.cells) {
    mapfiles::GatCell g;
    std::memcpy(g.height, c.height, sizeof g.height);
    g.type = c.type;
    f.cells.push_back(g);
  }
  const FuzzInput written = mapfiles::WriteGat(f);
  FUZZ_CHECK(written.size() == 14 + 20 * cells && std::memcmp(written.data(), data, written.size()) == 0);

  FUZZ_CHECK(attr.GetCell(attr.width - 1, attr.height - 1) == &attr.cells.back());
  FUZZ_CHECK(attr.GetCell(attr.width, 0) == nullptr && attr.GetCell(0, -1) == nullptr);
  float lo, hi;
  attr.GetHeightRange(-2, -2, attr.width + 1, attr.height + 1, lo, hi);
  for (float x : {-20.0f, -0.5f, 0.0f, 3.3f, 1e9f}) {
    attr.GetHeight(x, -x);
    attr.GetCellType(x, x);
  }
  FUZZ_CHECK(attr.GetHeight(1e9f, 1e9f) == 0.0f);
  attr.RayHitCell(Ray{{0, 100, 0}, {0, -1, 0}}, 0, 0);
  FUZZ_CHECK(attr.RayHitCell(Ray{{0, 100, 0}, {0, -1, 0}}, -1, 0) == 0.0f);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  mapfiles::GatFile f;
  f.width = 3;
  f.height = 2;
  f.cells.resize(6);
  for (int i = 0; i < 6; ++i) f.cells[i] = {{float(i), 1, 2, 3}, i};
  seeds.push_back(mapfiles::WriteGat(f));
}
