// Model action scripts: the line table, the accessors and their bounds, malformed lines and the load
// through the resource cache.
#include "res/RmaRes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/CodePage.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/res/ScopedEmptyResources.h"

using namespace std::string_literals;

namespace {

std::vector<std::string> BoxTexts(const plat::RecordingMessageBoxPort& port) {
  std::vector<std::string> texts;
  for (const auto& b : port.shown) texts.push_back(b.text);
  return texts;
}

// A script read from a text.
struct Script : CRmaRes {
  explicit Script(const std::string& text) { LoadFromText(text.data(), text.size()); }
};

TEST(RmaRes, ActionsTakeTheirValuesExtrasAndTheCurrentRsxName) {
  plat::ScopedMessageBoxRecorder boxes;
  Script r("#rsxname a.rsx\n#action 2 5 0 10\n#rsxname b.rsx\n#action 0 4 1 2 7 8\n");
  ASSERT_EQ(r.actions.size(), 3u);
  EXPECT_EQ(r.GetValue2(0), 4);
  EXPECT_EQ(r.GetValue3(0), 1);
  EXPECT_EQ(r.GetValue4(0), 2);
  EXPECT_EQ(r.actions[0].extras, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(r.GetFirstExtra(0), 7);
  EXPECT_EQ(r.HasExtra(0, 8), 1);
  EXPECT_EQ(r.HasExtra(0, 9), 0);
  EXPECT_EQ(r.GetRsxName(0), "b.rsx");
  EXPECT_EQ(r.IsActionDefined(0), 1);

  // Action 1 was never defined: defaults, rsx index 0.
  EXPECT_EQ(r.IsActionDefined(1), 0);
  EXPECT_EQ(r.GetValue2(1), 4);
  EXPECT_EQ(r.GetValue3(1), -1);
  EXPECT_EQ(r.GetValue4(1), -1);
  EXPECT_EQ(r.GetFirstExtra(1), -1);
  EXPECT_EQ(r.rsxIndex[1], 0);

  EXPECT_EQ(r.GetValue2(2), 5);
  EXPECT_EQ(r.GetValue3(2), 0);
  EXPECT_EQ(r.GetValue4(2), 10);
  EXPECT_TRUE(r.actions[2].extras.empty());
  EXPECT_EQ(r.GetFirstExtra(2), -1);
  EXPECT_EQ(r.GetRsxName(2), "a.rsx");
  EXPECT_EQ(r.IsActionDefined(2), 1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(RmaRes, InteriorAndShadowSettingsWithCommentsAndBlankLines) {
  plat::ScopedMessageBoxRecorder boxes;
  CRmaRes fresh;
  EXPECT_EQ(fresh.interiorZoom, 1.0f);
  EXPECT_EQ(fresh.shadowZoom, 1.0f);

  Script r(
      "// a script\r\n\r\n   \n#shadowzoom 0.5 // half\r\n#interiorzoom 2.25\n#interioroffsetx -12\n"
      "\t#interioroffsety 7\n#interiorframes 3 9\n");
  EXPECT_EQ(r.shadowZoom, 0.5f);
  EXPECT_EQ(r.interiorZoom, 2.25f);
  EXPECT_EQ(r.interiorOffsetX, -12);
  EXPECT_EQ(r.interiorOffsetY, 7);
  EXPECT_EQ(r.interiorFramesFirst, 3);
  EXPECT_EQ(r.interiorFramesSecond, 9);
  EXPECT_TRUE(boxes.shown.empty());

  // A comment straight after the last word keeps the word and adds no empty extra.
  Script c("#action 0 1 2 3 4// note\n");
  EXPECT_EQ(c.actions[0].extras, (std::vector<std::int32_t>{4}));

  // Reset empties the tables and keeps the settings.
  r.LoadFromText("#action 1 1 1 1\n#rsxname x\n", 24);
  r.Reset();
  EXPECT_TRUE(r.actions.empty() && r.rsxNames.empty() && r.rsxIndex.empty());
  EXPECT_EQ(r.shadowZoom, 0.5f);
  EXPECT_EQ(r.interiorFramesSecond, 9);
}

TEST(RmaRes, MalformedLinesShowTheirBoxesAndTheRestStillReads) {
  struct Case {
    std::string text;
    std::vector<std::string> boxes;
    std::size_t actions;
  } cases[] = {
      // Keys compare with case; the rest of the file is still read.
      {"#Action 1 2 3 4\n#action 0 1 1 1\n", {"Syntax Error in Rma"}, 1},
      {"#rsxname\n", {"Error in CTokenizer :: operator []", "#rsxname"}, 0},
      // A duplicate action: the box, and the later line wins (checked below).
      // "중복되는 액션이 있음"
      {"#action 0 1 1 1\n#action 0 2 2 2\n",
       {"\xC1\xDF\xBA\xB9\xB5\xC7\xB4\xC2 \xBE\xD7\xBC\xC7\xC0\xCC \xC0\xD6\xC0\xBD"},
       1},
      // Missing words: each missing word shows the tokenizer's boxes and reads as 0.
      {"#action 1 5\n",
       {"Error in CTokenizer :: operator []", "#action", "1", "5", "Error in CTokenizer :: operator []",
        "#action", "1", "5"},
       2},
      // Action numbers are capped: huge, negative and non-numeric-overflow numbers grow nothing.
      {"#action 1024 1 1 1\n#action -1 1 1 1\n#action 4294967295 1 1 1\n#action 99999999999 1 1 1\n",
       {"Syntax Error in Rma", "Syntax Error in Rma", "Syntax Error in Rma", "Syntax Error in Rma"},
       0},
      {"#action 1023 1 1 1\n", {}, 1024},
      // A zero byte ends the text.
      {"#action 0 1 1 1\n\0#action 5 1 1 1\n"s, {}, 1},
  };
  // The texts are in the code page; the system's box gets them in UTF-8.
  ScopedValue<int> codePage(ServiceCodePage, 949);
  for (const Case& c : cases) {
    plat::ScopedMessageBoxRecorder boxes;
    Script r(c.text);
    std::vector<std::string> shown;
    for (const std::string& b : c.boxes) shown.push_back(plat::MultiByteToUtf8(949, b));
    EXPECT_EQ(BoxTexts(boxes), shown) << c.text;
    EXPECT_EQ(r.actions.size(), c.actions) << c.text;
  }

  plat::ScopedMessageBoxRecorder boxes;
  Script dup("#action 0 1 1 1\n#action 0 2 2 2 9\n");
  EXPECT_EQ(dup.GetValue2(0), 2);
  EXPECT_EQ(dup.GetFirstExtra(0), 9);
  Script missing("#action 1 5\n");
  EXPECT_EQ(missing.GetValue2(1), 5);
  EXPECT_EQ(missing.GetValue3(1), 0);
  EXPECT_EQ(missing.IsActionDefined(1), 1);
}

TEST(RmaRes, OverLongLinesSplitAtTheLineLimit) {
  plat::ScopedMessageBoxRecorder boxes;
  // 1023 characters are one line; the rest of the line is read as the next one.
  std::string line = "#shadowzoom 3" + std::string(1023 - 13, ' ') + "#interiorzoom 4\n";
  Script r(line);
  EXPECT_EQ(r.shadowZoom, 3.0f);
  EXPECT_EQ(r.interiorZoom, 4.0f);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(RmaRes, AccessorsAreBoundsChecked) {
  plat::ScopedMessageBoxRecorder boxes;
  Script r("#action 0 5 6 7 8\n#action 1 1 1 1\n#rsxname late.rsx\n");
  for (int n : {-1, 2, 1000, 1 << 30, -(1 << 30)}) {
    EXPECT_EQ(r.GetValue2(n), 4) << n;
    EXPECT_EQ(r.GetValue3(n), -1) << n;
    EXPECT_EQ(r.GetValue4(n), -1) << n;
    EXPECT_EQ(r.GetFirstExtra(n), -1) << n;
    EXPECT_EQ(r.HasExtra(n, 8), 0) << n;
    EXPECT_EQ(r.GetRsxName(n), "") << n;
    EXPECT_EQ(r.IsActionDefined(n), 0) << n;
  }
  // Actions defined before any "#rsxname" have rsx index -1: no name.
  EXPECT_EQ(r.rsxIndex[0], -1);
  EXPECT_EQ(r.GetRsxName(0), "");
}

class RmaCacheTest : public ::testing::Test {
 protected:
  ScopedEmptyResources resources;
};

TEST_F(RmaCacheTest, LoadsByNameFromTheModelFolderAndAMissingFileIsAnEmptyScript) {
  const std::string text = "#rsxname m.rsx\n#action 3 1 2 3\n";
  CQPakWriter w;
  w.Add("data\\model\\npc\\guard.rma", std::vector<std::uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(w.Build())));

  auto* r = dynamic_cast<CRmaRes*>(GetResourceCache().GetRes("NPC\\Guard.RMA"));
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->GetName(), "model\\npc\\guard.rma");
  EXPECT_EQ(r->GetRsxName(3), "m.rsx");
  EXPECT_EQ(r->IsActionDefined(3), 1);

  auto* none = dynamic_cast<CRmaRes*>(GetResourceCache().GetRes("nothing.rma"));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->actions.empty());
}

}  // namespace
