// The eight queue packets through the game mode's loop: the manager opens, fills and closes the queue
// windows, shows its boxes, writes its chat lines, plays its sounds and keeps the queue state.
#include <gtest/gtest.h>

#include <string>

#include "EntryQueueTest.h"
#include "ui/UITextViewer.h"
#include "wnd/UIEntryQueueStandByWnd.h"

namespace {

using EntryQueuePacketsTest = EntryQueueTest;

TEST_F(EntryQueuePacketsTest, AnAcceptedApplicationOpensTheStandByWindowOrClosesAnOpenOne) {
  Begin();
  Queue().currentEntry = CEntryQueueMgr::FindEntry(7);
  FeedAndPass(ResultPacket(0x08D8, 27, 1, "bat_a_queue"));
  EXPECT_NE(Window(kEntryQueueStandByWnd), nullptr);
  EXPECT_TRUE(Queue().queued);
  EXPECT_EQ(Queue().QueueName(), "bat_a_queue");
  EXPECT_EQ(sound.waves, std::vector<std::string>{"se_btg_request.wav"});
  EXPECT_TRUE(Chatted("[Flag Field]M2099", 0x4763FF)) << ChatLines();

  Queue().queued = false;
  FeedAndPass(ResultPacket(0x08D8, 27, 1, "other"));
  Frame();
  EXPECT_EQ(Window(kEntryQueueStandByWnd), nullptr) << "a second acceptance closes it";
  EXPECT_TRUE(Queue().queued);
  EXPECT_EQ(Queue().QueueName(), "other");
  EXPECT_EQ(sound.waves.size(), 2u);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EntryQueuePacketsTest, RefusedApplicationsShowTheirTextAndOthersNothing) {
  Begin();
  const struct {
    std::uint8_t result;
    const char* box;  // null: none
  } cases[] = {{2, "M2100"}, {3, "M2101"},  {4, "M2102"},  {5, "M2103"},  {6, "M2104"},
               {7, "M2105"}, {8, "M2106"},  {9, "M2108"},  {10, "M2107"}, {15, "M2109"},
               {0, nullptr}, {11, nullptr}, {14, nullptr}, {16, nullptr}, {255, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    boxes.clear();
    FeedAndPass(ResultPacket(0x08D8, 27, c.result, "q"));
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].caption, "M3574");
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_FALSE(Queue().queued);
    EXPECT_EQ(Window(kEntryQueueStandByWnd), nullptr);
  }
  EXPECT_TRUE(sound.waves.empty());
}

TEST_F(EntryQueuePacketsTest, AQueueStatusFillsTheStandByWindowWithTheEntryItNames) {
  Begin();
  ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(kEntryQueueWnd), nullptr);
  Queue().currentEntry = nullptr;
  FeedAndPass(Status("bat_b", 4));
  Frame();
  EXPECT_TRUE(Queue().queued);
  ASSERT_NE(Queue().currentEntry, nullptr);
  EXPECT_EQ(Queue().currentEntry->id, 3);
  auto* standBy = dynamic_cast<UIEntryQueueStandByWnd*>(Window(kEntryQueueStandByWnd));
  ASSERT_NE(standBy, nullptr);
  EXPECT_EQ(standBy->QueueName(), "bat_b");
  EXPECT_EQ(standBy->Persons(), 10);
  EXPECT_EQ(standBy->Waiting(), 4);
  ASSERT_EQ(standBy->Viewer()->GetCount(), 3);
  EXPECT_EQ(standBy->Viewer()->GetItem(0), "M2136");
  EXPECT_EQ(Window(kEntryQueueWnd), nullptr) << "the entry window closes";

  // A status while an entry is current keeps it, whatever it names.
  FeedAndPass(Status("bat_a", 2));
  EXPECT_EQ(Queue().currentEntry->id, 3);
  EXPECT_EQ(standBy->QueueName(), "bat_a");
  EXPECT_EQ(standBy->Waiting(), 2);
}

TEST_F(EntryQueuePacketsTest, AStatusNamingNoEntryOpensTheWindowWithItsLinesEmpty) {
  Begin();
  FeedAndPass(Status("unknown_ground_name_24b", 1));
  EXPECT_TRUE(Queue().queued);
  EXPECT_EQ(Queue().currentEntry, nullptr);
  auto* standBy = dynamic_cast<UIEntryQueueStandByWnd*>(Window(kEntryQueueStandByWnd));
  ASSERT_NE(standBy, nullptr);
  EXPECT_EQ(standBy->Viewer()->GetCount(), 0);
  // The queue-cleared packet ends the queue and leaves the window.
  FeedAndPass(Packet(0x090E, 2));
  EXPECT_FALSE(Queue().queued);
  EXPECT_NE(Window(kEntryQueueStandByWnd), nullptr);
}

TEST_F(EntryQueuePacketsTest, CancelResultsShowTheirBoxAndAlwaysTheCancelLine) {
  Begin();
  const struct {
    std::uint8_t result;
    const char* box;
    bool leaves;  // the queue and its window
  } cases[] = {{1, "M2110", true},
               {3, "M2111", false},
               {11, "M2112", false},
               {14, "M2113", true},
               {0, nullptr, false}};
  int lines = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    boxes.clear();
    FeedAndPass(Status("bat_a", 1));
    ASSERT_NE(Queue().currentEntry, nullptr);
    FeedAndPass(ResultPacket(0x08DB, 27, c.result));
    Frame();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes[0].text, c.box);
    }
    EXPECT_EQ(Queue().queued, !c.leaves);
    EXPECT_EQ(Window(kEntryQueueStandByWnd) == nullptr, c.leaves);
    EXPECT_TRUE(Chatted("[Flag Field]M2114", 0x0000FF)) << ChatLines();
    EXPECT_EQ(ChatCount("[Flag Field]M2114"), ++lines) << "one line for every result";
    EXPECT_EQ(Queue().currentEntry, nullptr);
  }
  // Queue errors: boxes for 3 and 11 only.
  for (std::uint8_t result : {3, 11, 1, 14}) {
    boxes.clear();
    FeedAndPass(ResultPacket(0x08DE, 27, result));
    EXPECT_EQ(boxes.size(), result == 3 || result == 11 ? 1u : 0u) << static_cast<int>(result);
  }
  // 0x08DC is read by no one.
  FeedAndPass(Packet(0x08DC, 26));
}

TEST_F(EntryQueuePacketsTest, TheEntryReadyNoticeOpensTheRequestWindowAndASecondClosesIt) {
  Begin();
  Queue().currentEntry = CEntryQueueMgr::FindEntry(3);
  FeedAndPass(Ready("bat_b", "room_7"));
  EXPECT_NE(Window(kEntryQueueRequestWnd), nullptr);
  EXPECT_EQ(Queue().QueueName(), "bat_b");
  EXPECT_EQ(Queue().ReadyName(), "room_7");
  EXPECT_EQ(sound.waves, std::vector<std::string>{"se_btg_ready.wav"});
  EXPECT_TRUE(Chatted("[Tower]M2115", 0x4763FF));
  FeedAndPass(Ready("bat_b", "room_8"));
  Frame();
  EXPECT_EQ(Window(kEntryQueueRequestWnd), nullptr);
  EXPECT_EQ(sound.waves.size(), 1u) << "no sound as it closes";
  EXPECT_EQ(Queue().ReadyName(), "room_8");
  // The ready reply's result: only 1 plays the forward sound.
  FeedAndPass(ResultPacket(0x08E1, 51, 2));
  FeedAndPass(ResultPacket(0x08E1, 51, 1));
  EXPECT_EQ(sound.waves.back(), "se_btg_forward.wav");
  EXPECT_EQ(sound.waves.size(), 2u);
}

TEST_F(EntryQueuePacketsTest, AShortPacketReadsZerosAndANameFieldStopsAtItsTwentyFourBytes) {
  MakeQueue();
  // A status of only the id: the name is empty, the waiting number 0.
  const std::uint8_t shortStatus[] = {0xD9, 0x08};
  EXPECT_TRUE(Queue().HandlePacket(shortStatus, 2));
  EXPECT_TRUE(Queue().queued);
  // A ready notice whose name fields have no terminator.
  Bytes ready = Packet(0x08DF, 50);
  for (std::size_t i = 2; i < 50; ++i) ready[i] = 'a';
  EXPECT_TRUE(Queue().HandlePacket(ready.data(), static_cast<int>(ready.size())));
  EXPECT_EQ(Queue().QueueName(), std::string(23, 'a'));
  EXPECT_EQ(Queue().ReadyName(), std::string(23, 'a'));
  const std::uint8_t other[] = {0x01, 0x02, 0, 0};
  EXPECT_FALSE(Queue().HandlePacket(other, 4));
}

}  // namespace
