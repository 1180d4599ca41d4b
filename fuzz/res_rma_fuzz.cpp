// Feeds arbitrary text to the model action script reader and asks every accessor about every action
// and a few numbers around them.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/RmaRes.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  CRmaRes r;
  r.LoadFromText(reinterpret_cast<const char*>(data), size);
  const int n = static_cast<int>(r.actions.size());
  for (int a = -2; a <= n + 1; ++a) {
    (void)r.GetValue2(a);
    (void)r.GetValue3(a);
    (void)r.GetValue4(a);
    (void)r.GetFirstExtra(a);
    (void)r.HasExtra(a, 7);
    (void)r.GetRsxName(a);
    (void)r.IsActionDefined(a);
  }
  if (r.actions.size() > CRmaRes::kMaxActions) __builtin_trap();
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "#rsxname a.rsx\n#action 2 5 0 10\n#rsxname b.rsx\n#action 0 4 1 2 7 8\n",
      "#interiorzoom 1.5\n#interioroffsetx -3\n#interioroffsety 4\n#interiorframes 2 9\n#shadowzoom 0.5 // "
      "c\n",
      "#action 1 2\n#Action 3 3 3 3\n\"#rsxname\" \"a b.rsx\"\n#action 1023 1 1 1\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
