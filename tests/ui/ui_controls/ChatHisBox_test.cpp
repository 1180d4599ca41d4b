// The chat history: its bounded store and display, following the bottom, re-wrapping on a resize,
// copying another box, the speaker's double click and paging.
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIScrollBar.h"

namespace {

class ChatHisBox : public ControlsTest {
 protected:
  // A box of 4 visible lines, 97 wide: 80 pixels of text (13 ASCII characters) beside its bar.
  UIChatHisBox* MakeBox() {
    auto* box = new UIChatHisBox;
    box->Create(10, 10, 97, 64);
    parent_->AddChild(box);
    return box;
  }
  static std::vector<std::string> Lines(const UIChatHisBox& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.GetCount(); ++i) out.push_back(box.GetItem(i));
    return out;
  }
};

TEST_F(ChatHisBox, StoreAndDisplayAreBounded) {
  UIChatHisBox* box = MakeBox();
  const int extra = 7;
  for (int i = 0; i < static_cast<int>(UIChatHisBox::kMaxDisplayLines) + extra; ++i) {
    const std::string line = "line " + std::to_string(i);
    box->AddLine(line.c_str(), 0xFFFFFF, nullptr);
    box->AddDisplayLine(line.c_str(), 0xFFFFFF, nullptr);
  }
  EXPECT_EQ(box->StoredLines().size(), UIChatHisBox::kMaxStoredLines);
  EXPECT_EQ(box->StoredLines().front().text,
            "line " + std::to_string(UIChatHisBox::kMaxDisplayLines + extra - 1000));
  EXPECT_EQ(box->GetCount(), static_cast<int>(UIChatHisBox::kMaxDisplayLines));
  EXPECT_EQ(box->GetItem(0), "line " + std::to_string(extra));
  EXPECT_TRUE(box->AtBottom());
}

TEST_F(ChatHisBox, TheViewFollowsTheBottomOnlyWhenItWasThere) {
  UIChatHisBox* box = MakeBox();
  for (int i = 0; i < 10; ++i) box->AddDisplayLine(std::to_string(i).c_str(), 0, nullptr);
  EXPECT_EQ(box->FirstVisible(), 6);
  EXPECT_EQ(box->ScrollBar()->GetPos(), 6);
  box->SendMsg(nullptr, kWndMsgPageUp);  // a page is 3 lines
  EXPECT_EQ(box->FirstVisible(), 3);
  box->AddDisplayLine("new", 0, nullptr);
  EXPECT_EQ(box->FirstVisible(), 3);  // reading older lines: the view stays
  box->SendMsg(nullptr, kWndMsgPageDown);
  box->SendMsg(nullptr, kWndMsgPageDown);
  box->AddDisplayLine("newer", 0, nullptr);
  EXPECT_EQ(box->FirstVisible(), 8);
}

TEST_F(ChatHisBox, ResizeWrapsTheStoredLinesAgain) {
  UIChatHisBox* box = MakeBox();
  const std::string text = "one two three four five";  // 23 characters
  box->AddLine(text.c_str(), 0x00FFFF, "Speaker");
  box->AddWrappedText(text.c_str(), 0x00FFFF, "Speaker");
  EXPECT_EQ(Lines(*box), (std::vector<std::string>{"one two three", "four five"}));
  box->Resize(200, 64);
  EXPECT_EQ(Lines(*box), (std::vector<std::string>{text}));
  box->Resize(49, 64);  // 32 pixels of text
  EXPECT_EQ(Lines(*box), (std::vector<std::string>{"one", "two", "three", "four", "five"}));
  // The pieces keep their line's colour and speaker; Korean text wraps between characters.
  UIChatHisBox* other = MakeBox();
  other->CopyLines(*box);
  EXPECT_EQ(other->StoredLines().size(), 1u);
  EXPECT_EQ(other->GetCount(), 2);
  const std::string korean = HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA;
  other->AddWrappedText(korean.c_str(), 0xFF, nullptr);  // 96 pixels: 6 characters, then 2
  EXPECT_EQ(other->GetItem(2), HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA HANGUL_GA HANGUL_NA);
  EXPECT_EQ(other->GetItem(3), HANGUL_DA HANGUL_RA);
}

TEST_F(ChatHisBox, DoubleClickOnASpeakersLine) {
  UIChatHisBox* box = MakeBox();
  box->AddDisplayLine("system", 0xFFFFFF, nullptr);
  box->AddDisplayLine("hello", 0xFFFFFF, "Alice");
  router_.DoubleClick(20, 10 + 3);  // no speaker: nothing
  router_.DoubleClick(20, 10 + 16 + 3);
  ASSERT_EQ(parent_->messages.size(), 1u);
  EXPECT_EQ(parent_->messages[0].id, kWndMsgNotice);
  EXPECT_EQ(parent_->messages[0].v1, kIdSpeaker);
  EXPECT_EQ(parent_->messages[0].text, "Alice");
}

TEST_F(ChatHisBox, ScrollBarFlagAndDrawing) {
  UIChatHisBox* box = MakeBox();
  for (int i = 0; i < 6; ++i) box->AddDisplayLine("x", 0x0000FF, nullptr);
  EXPECT_TRUE(box->ScrollBarShown());
  box->SetScrollBarShown(false);
  EXPECT_FALSE(box->ScrollBarShown());
  EXPECT_EQ(box->WrapWidth(), 97 - 4);
  // The history box draws no background; its lines are shadowed. The chat room's draws its list's.
  box->UpdateSurface();
  EXPECT_EQ(box->Surface()->Pixel(90, 60), kDCColorKey);
  UIChatHisBox2 room;
  room.Create(0, 0, 97, 64);
  room.UpdateSurface();
  EXPECT_EQ(Px(&room, 50, 30), 0xFFFFFFFFu);
  box->ResetContent();
  EXPECT_EQ(box->GetCount(), 0);
  EXPECT_TRUE(box->StoredLines().empty());
}

}  // namespace
