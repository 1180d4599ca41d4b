// The controls that show names and titles from the servers over text of any bytes: the first byte
// chooses the multi-code-page mode, the code page and whether the name balloon shows the name only; the
// second is the chat room title's value; the rest gives the name, party, guild and position of a name
// balloon, the name of a vertical balloon (a line a character) and the title of a chat room sign, each
// laid out and drawn with the fixed-metric font. Every text is accepted; a name balloon has one to three
// lines, a vertical one a line a character, each as high as its lines at least.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "UiFuzzSetup.h"
#include "core/WindowMessages.h"
#include "render/TextDC.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UINameBalloonText.h"

namespace {

// Names reach the name balloons from fixed fields of 24 bytes; each part here takes at most twice that
// (a field with no end byte, and more), not the whole input: a vertical balloon of a name of thousands
// of characters is a surface thousands of rows high, which no server can send.
constexpr std::size_t kNameBytes = 48;

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return false;
  SetUpUiFuzzRun(data[0]);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto part = [&](std::size_t from) { return text.substr(std::min(from, text.size()), kNameBytes); };

  UINameBalloonText name;
  name.Create(8, 8);
  name.SetNameRecord(NameRecord{part(0), part(size / 2), part(size / 3), part(size / 4)},
                     (data[0] & 128) != 0);
  name.UpdateSurface();
  FUZZ_CHECK(name.LineCount() >= 1 && name.LineCount() <= 3);
  FUZZ_CHECK(name.Height() >= name.LineCount());

  UIVerticalNameBalloonText vertical;
  vertical.Create(8, 8);
  vertical.SetNameRecord(NameRecord{part(0), "", "", ""}, true);
  vertical.UpdateSurface();
  // A line a character of the name, each at least a row of pixels high.
  FUZZ_CHECK(static_cast<std::size_t>(vertical.LineCount()) <= kNameBytes);
  FUZZ_CHECK(vertical.Height() >= vertical.LineCount());

  UIChatRoomTitle title;
  title.Create(140, 34);
  title.SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>(text.c_str()), data[1]);
  title.UpdateSurface();
  if (FontCacheSize() > 64) ReleaseFontCache();
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "\x00\x01"
      "Aria\0Party\0Guild\0Master"s,
      "\x80\x05"
      "Borin"s,
      "\x03\x02\xB0\xA1\xB0\xA1 name"s, "\x01\x00|81\xB0\xA1^00ff00\xB3\xAA|a2xyz"s};
  for (const std::string& t : texts) seeds.emplace_back(t.begin(), t.end());
}
