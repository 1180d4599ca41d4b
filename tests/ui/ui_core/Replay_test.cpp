// Window events reach the replay stream only while it records, as 26-byte records of kind 900.
#include <vector>

#include "UiCoreTest.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIWindow.h"

namespace {

class Replay : public UiCoreTest {};

TEST_F(Replay, WindowEventsAreWrittenOnlyWhileRecording) {
  RecordingReplayRecorder stream;
  UIWindow w;
  w.SetId(198);
  struct Case {
    ReplayState state;
    std::size_t written;
  };
  for (const Case c : {Case{ReplayState::kIdle, 0}, Case{ReplayState::kRecordingHeld, 0},
                       Case{ReplayState::kPlaying, 0}, Case{ReplayState::kPlayStopped, 0},
                       Case{ReplayState::kPlayingHeld, 0}, Case{ReplayState::kRecording, 1}}) {
    stream.records.clear();
    stream.state = c.state;
    w.RecordReplayWindowEvent(169, 1, -1, 0x12345678);
    EXPECT_EQ(stream.records.size(), c.written) << static_cast<int>(c.state);
  }
  ASSERT_EQ(stream.records.size(), 1u);
  const std::vector<std::uint8_t> expected = {0xAE, 0x08, 0x84, 0x03,
                                              0x1A, 0x00,              // packet 0x08AE, kind 900, 26 bytes
                                              0xC6, 0x00, 0x00, 0x00,  // window 198
                                              0xA9, 0x00, 0x00, 0x00,  // id 169
                                              0x01, 0x00, 0x00, 0x00,  // 1
                                              0xFF, 0xFF, 0xFF, 0xFF,  // -1
                                              0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(stream.records[0].bytes, expected);
  EXPECT_EQ(stream.records[0].stamp, RecordStamp::kElapsed);
  EXPECT_EQ(stream.records[0].extraMs, 0u);
  EXPECT_EQ(UIWindow::MakeReplayWindowEvent(198, 169, 1, -1, 0x12345678), expected);
}

TEST_F(Replay, WithoutAnInstalledStreamNothingRecords) {
  UIWindow w;
  EXPECT_EQ(ReplayLink().GetState(), ReplayState::kIdle);
  EXPECT_FALSE(IsReplayRecording());
  w.RecordReplayWindowEvent(1);
  EXPECT_FALSE(ReplayLink().WriteRecord(1, nullptr, RecordStamp::kNone, 0));
}

}  // namespace
