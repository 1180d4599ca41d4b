// Parses arbitrary bytes as a world file.
#include <cstdint>
#include <vector>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/3dWorldRes.h"
#include "support/RswWriter.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dWorldRes world;
  world.LoadFromMemory(data, size);
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint8_t minor : {1, 0}) {
    mapfiles::RswFile f;
    f.major = minor == 1 ? 2 : 1;
    f.minor = minor == 1 ? 1 : 9;
    for (int type : {1, 2, 3, 4, 9}) {
      mapfiles::RswObject o;
      o.type = type;
      f.objects.push_back(o);
    }
    seeds.push_back(mapfiles::WriteRsw(f));
  }
}
