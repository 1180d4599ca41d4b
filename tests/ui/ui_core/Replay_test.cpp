// Window events reach the replay stream only while it records: clicks as 26-byte records of kind 900,
// window messages as 30-byte records of kind 913 (only messages whose values are numbers), a window's own
// fields as records of kind 908 (cut to what a record holds).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "UiCoreTest.h"
#include "core/WindowMessages.h"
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

// The bytes of a record written by a window, as little-endian fields (u16 or u32 by width).
std::uint32_t ReplayField(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t width) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < width && at + i < b.size(); ++i)
    v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

TEST_F(Replay, WindowMessagesAreWrittenOnlyWithNumberValuesAndOnlyWhileRecording) {
  RecordingReplayRecorder stream;
  UIWindow w;
  w.SetId(41);
  struct Case {
    const char* name;
    ReplayState state;
    int message;
    bool written;
  };
  const Case cases[] = {
      {"a refresh while recording", ReplayState::kRecording, kWndMsgRefresh, true},
      {"a button notice while recording", ReplayState::kRecording, kWndMsgNotice, true},
      {"a text message carries an address", ReplayState::kRecording, kWndMsgSetText, false},
      {"a record pointer", ReplayState::kRecording, kWndMsgStateRecords, false},
      {"a number no window shares", ReplayState::kRecording, 55, false},
      {"held over a map change", ReplayState::kRecordingHeld, kWndMsgRefresh, false},
      {"playing back", ReplayState::kPlaying, kWndMsgRefresh, false},
      {"idle", ReplayState::kIdle, kWndMsgRefresh, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stream.records.clear();
    stream.state = c.state;
    EXPECT_EQ(w.RecordReplayWindowMessage(c.message, 169, -1, 7, 0x1234567890LL), c.written);
    EXPECT_EQ(stream.records.size(), c.written ? 1u : 0u);
  }
  stream.state = ReplayState::kRecording;
  stream.records.clear();
  ASSERT_TRUE(w.RecordReplayWindowMessage(kWndMsgRefresh, 169, -1, 7, 0x1234567890LL));
  const std::vector<std::uint8_t>& b = stream.records.at(0).bytes;
  ASSERT_EQ(b.size(), 30u);
  EXPECT_EQ(ReplayField(b, 0, 2), 0x08AEu);
  EXPECT_EQ(ReplayField(b, 2, 2), 913u);
  EXPECT_EQ(ReplayField(b, 4, 2), 30u);
  EXPECT_EQ(ReplayField(b, 6, 4), 41u);
  EXPECT_EQ(ReplayField(b, 10, 4), 169u);
  EXPECT_EQ(ReplayField(b, 14, 4), 0xFFFFFFFFu);
  EXPECT_EQ(ReplayField(b, 18, 4), 7u);
  EXPECT_EQ(ReplayField(b, 22, 4), 0x34567890u);  // the low 32 bits, as the record holds them
  EXPECT_EQ(ReplayField(b, 26, 4), static_cast<std::uint32_t>(kWndMsgRefresh));
  EXPECT_EQ(stream.records[0].stamp, RecordStamp::kElapsed);
  EXPECT_EQ(UIWindow::MakeReplayWindowMessageEvent(41, kWndMsgRefresh, 169, -1, 7, 0x1234567890LL), b);
}

TEST_F(Replay, AWindowsFieldsAreWrittenWholeOrCutToWhatARecordHolds) {
  RecordingReplayRecorder stream;
  UIWindow w;
  w.SetId(174);
  const char fields[] = "abc";
  stream.state = ReplayState::kPlaying;
  EXPECT_FALSE(w.RecordReplayFieldsEvent(fields, 3));
  EXPECT_TRUE(stream.records.empty());
  stream.state = ReplayState::kRecording;
  ASSERT_TRUE(w.RecordReplayFieldsEvent(fields, 3));
  ASSERT_EQ(stream.records.size(), 1u);
  EXPECT_EQ(stream.records[0].bytes,
            (std::vector<std::uint8_t>{0xAE, 0x08, 0x8C, 0x03, 13, 0,  // 908, 13 bytes
                                       174, 0, 0, 0, 'a', 'b', 'c'}));
  struct Case {
    const char* name;
    std::size_t length;
    std::size_t recordLength;
  };
  const std::vector<std::uint8_t> big(70000, 0x5A);
  const Case cases[] = {
      {"no fields", 0, 10},
      {"the most a record holds", 65535 - 10, 65535},
      {"one byte more is cut", 65535 - 9, 65535},
      {"far more is cut", 70000, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> record = UIWindow::MakeReplayFieldsEvent(174, big.data(), c.length);
    ASSERT_EQ(record.size(), c.recordLength);
    EXPECT_EQ(ReplayField(record, 4, 2), c.recordLength);
    EXPECT_EQ(std::count(record.begin() + 10, record.end(), 0x5A),
              static_cast<std::ptrdiff_t>(c.recordLength - 10));
  }
  // No fields given: a record of its head alone.
  EXPECT_EQ(UIWindow::MakeReplayFieldsEvent(3, nullptr, 50).size(), 10u);
}

}  // namespace
