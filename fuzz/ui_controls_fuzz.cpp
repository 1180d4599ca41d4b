// The controls that wrap, split and cut texts from the servers (chat lines, NPC texts) over text of any
// bytes: the first byte chooses the multi-code-page mode, the code page, the wrap width and the flags;
// the rest is wrapped by a text viewer in each of its modes, split by a balloon, cut by edit boxes,
// wrapped and re-wrapped by a chat history and drawn, all with the fixed-metric font (the name balloons
// and the chat room title have a target of their own). The edit box keeps to its length, a cut to its
// byte count, and wrapped lines hold no more than the text. Every text is accepted.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "UiFuzzSetup.h"
#include "core/WindowMessages.h"
#include "platform/api/Text.h"
#include "render/TextDC.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIEditCtrl3.h"
#include "ui/UITextViewer.h"
#include "ui/UITransBalloonText.h"
#include "ui/UiControlSupport.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return false;
  SetUpUiFuzzRun(data[0]);
  const bool cr = (data[0] & 8) != 0, pixel = (data[0] & 16) != 0;
  const int width = data[1] == 0xFF ? 138 : data[1] % 80;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const char* t = text.c_str();

  UITextViewer viewer;
  viewer.Create(0, 0, 1 + data[1] % 64, 40, data[0] & 32);
  viewer.SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(t), width, cr, pixel);
  viewer.SendMsg(nullptr, kWndMsgLineDown);
  viewer.UpdateSurface();
  std::string joined = viewer.GetText();

  UITransBalloonText balloon;
  balloon.Create(8, 8);
  balloon.SetText(t, width);
  balloon.SetLineWidth(static_cast<std::int16_t>(data[1] - 128));
  balloon.UpdateSurface();

  UIEditCtrl edit;
  edit.Create(60, 18);
  edit.maxLength = data[1] % 40;
  edit.maskChar = (data[0] & 64) ? '*' : 0;
  edit.SetText(t);
  edit.SetCaretPos(data[1] % 50);
  edit.InsertText(t);
  for (int key : {0x25, 0x08, 0x2E, 0x27, 0x24, 0x23, 0x08}) edit.SendMsg(nullptr, kWndMsgKeyDown, key);
  edit.UpdateSurface();
  FUZZ_CHECK(edit.GetTextLength() <= edit.maxLength);
  UIEditCtrl3 multi;
  multi.Create(40, 30);
  multi.SetText(t);
  multi.SendMsg(nullptr, kWndMsgKeyDown, 0x26);
  multi.UpdateSurface();

  UIChatHisBox box;
  box.Create(0, 0, 1 + data[1] % 100, 48);
  box.AddLine(t, 0xFFFFFF, t);
  box.AddWrappedText(t, 0xFFFFFF, t);
  box.Resize(1 + data[0] % 90, 32);
  box.UpdateSurface();

  std::vector<WrappedLine> lines;
  WrapRules rules;
  rules.limit = width - 3;
  rules.wordWrap = data[0] & 2;
  rules.breakAtReturn = cr;
  WrapTextByBytes(t, rules, lines);
  const std::size_t n = std::strlen(t);
  std::size_t wrapped = 0;
  for (const WrappedLine& line : lines) wrapped += line.text.size();
  FUZZ_CHECK(wrapped <= n);
  FUZZ_CHECK(CutToBytes(t, n, data[1]) <= std::min<std::size_t>(n, data[1]));
  if (FontCacheSize() > 64) ReleaseFontCache();
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {"\x00\x23^FF0000red text that wraps^0000FFblue",
                         "\x01\xFF|81\xB0\xA1^00ff00\xB3\xAA|a2xyz",
                         "\x08\x05one\rtwo\r\nthree\nfour",
                         "\x10\x00\xB0\xA1\xB0\xA1\xB0\xA1 \xB0\xA1\xB0",
                         "\x40\x09password \xB0\xA1",
                         "\x03\x02^12345^GG0000|\xB0"};
  for (const char* t : texts) {
    const std::size_t n = 2 + std::strlen(t + 2);
    seeds.emplace_back(t, t + n);
  }
}
