#pragma once
// The replay subsystem's answer to the layers below it (IReplayLink): the stream's state, records,
// clocks, speed and options, and the manager's files, names, opening and saved login values.
#include "ui/ReplayLink.h"

class CReplayStream;
class CReplayManager;

class CReplayLinkProvider : public IReplayLink {
 public:
  CReplayLinkProvider(CReplayStream& stream, CReplayManager& manager) : stream_(stream), manager_(manager) {}

  ReplayState GetState() override;
  void SetState(ReplayState state) override;
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                   std::uint32_t extraMs) override;
  bool IsPlayingBack() override;
  void WritePeriodicHeader() override;
  void KeepLatestPacket(std::uint16_t id, std::uint16_t length, const std::uint8_t* bytes) override;
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override;
  std::uint32_t CatchUpToNextRecord() override;
  void FinishPacketPass() override;

  void ScanReplayFolder() override;
  int GetFileCount() override;
  const char* GetFileName(int index) override;
  bool SelectFile(int index) override;
  int Open(int mode, int count = 0, const int* windowIds = nullptr) override;
  void BindStream() override;
  void SetAccount(std::int32_t accountId, std::int32_t sex) override;
  std::uint8_t GetManagerOption(int index) override;
  void SetManagerOption(int index, std::uint8_t value) override;
  void SetRecordFileName(const char* name) override;
  int GetReplayServers(ServerRecord* records, int max) override;
  void SetReplayServers(const ServerRecord* records, int count) override;
  void GetReplayAccount(std::int32_t& accountId, std::int32_t& sex) override;
  int RecordedSex() override;

  void Close() override;
  ReplayHeader GetHeader() override;
  std::uint32_t GetTotalTimeHms() override;
  std::uint32_t GetPlaybackClock() override;
  std::uint32_t GetTotalLength() override;
  float GetSpeed() override;
  void SetSpeed(float speed) override;
  std::uint32_t GetRecordStartTime() override;
  std::uint8_t GetRecordOption(int index) override;
  void SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]) override;
  void GetSavedPosition(std::int32_t& x, std::int32_t& y) override;
  void SetSavedPosition(std::int32_t x, std::int32_t y) override;
  void SeekForward(std::uint32_t targetMs) override;
  void SetSeekTarget(std::uint32_t targetMs) override;
  std::vector<std::uint8_t> ReadChunk(std::uint16_t id) override;
  bool Advance() override;
  void ResetPlayCounters() override;
  bool IsSeeking() override;
  void SeekToRecords() override;
  void ResetHeader() override;
  bool SetHeaderInfo(const ReplayHeaderInfo& info) override;
  bool WriteChunk(std::uint16_t id, const std::vector<std::uint8_t>& bytes) override;
  void WriteStartHeader() override;
  void MarkRecordStreamStart() override;
  void WriteStartPackets() override;
  void StartClocks() override;
  void StoreTotalTime() override;
  void MoveClockStart(std::uint32_t ms) override;
  void SpeedUp() override;
  void SlowDown() override;
  std::string CurrentFilePath() override;

 private:
  CReplayStream& stream_;
  CReplayManager& manager_;
};
