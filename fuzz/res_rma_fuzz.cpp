// Feeds arbitrary text to the model action script reader and asks every accessor about every action
// and a few numbers around them. The tables stay within the action limit and within what the text's
// lines and words can name, and the accessors agree with the tables. A text is accepted when one of
// its lines took effect.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/RmaRes.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  CRmaRes r;
  r.LoadFromText(reinterpret_cast<const char*>(data), size);
  const int n = static_cast<int>(r.actions.size());
  FUZZ_CHECK(r.actions.size() <= CRmaRes::kMaxActions && r.rsxIndex.size() == r.actions.size());
  FUZZ_CHECK(9 * r.rsxNames.size() <= size + 1);  // each from a "#rsxname" line
  std::size_t extras = 0;
  for (int a = 0; a < n; ++a) {
    const RmaAction& act = r.actions[a];
    extras += act.extras.size();
    const std::int32_t rsx = r.rsxIndex[a];
    // -1 before the first "#rsxname" line, 0 for an action never defined.
    const bool names = rsx >= 0 && rsx < static_cast<std::int32_t>(r.rsxNames.size());
    FUZZ_CHECK(rsx == -1 || names || (rsx == 0 && act.value3 == -1));
    FUZZ_CHECK(r.GetRsxName(a) == (names ? r.rsxNames[rsx] : std::string()));
    FUZZ_CHECK(r.IsActionDefined(a) == (act.value3 != -1 ? 1 : 0));
    FUZZ_CHECK(r.GetValue2(a) == act.value2 && r.GetValue3(a) == act.value3 && r.GetValue4(a) == act.value4);
    FUZZ_CHECK(r.GetFirstExtra(a) == (act.extras.empty() ? -1 : act.extras[0]));
  }
  FUZZ_CHECK(2 * extras <= size);  // a word and its separator
  for (int a : {-2, -1, n, n + 1}) {
    FUZZ_CHECK(r.IsActionDefined(a) == 0 && r.GetRsxName(a).empty() && r.GetFirstExtra(a) == -1);
    FUZZ_CHECK(r.HasExtra(a, 7) == 0);
    (void)r.GetValue2(a);
    (void)r.GetValue3(a);
    (void)r.GetValue4(a);
  }
  return !r.actions.empty() || !r.rsxNames.empty() || r.interiorZoom != 1.0f || r.shadowZoom != 1.0f ||
         r.interiorOffsetX != 0 || r.interiorOffsetY != 0 || r.interiorFramesFirst != 0 ||
         r.interiorFramesSecond != 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "#rsxname a.rsx\n#action 2 5 0 10\n#rsxname b.rsx\n#action 0 4 1 2 7 8\n",
      ("#interiorzoom 1.5\n#interioroffsetx -3\n#interioroffsety 4\n#interiorframes 2 9\n#shadowzoom 0.5 "
       "// c\n"),
      "#action 1 2\n#Action 3 3 3 3\n\"#rsxname\" \"a b.rsx\"\n#action 1023 1 1 1\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
