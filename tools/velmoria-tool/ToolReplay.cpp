// velmoria-tool replay info FILE [--records]: what a replay file holds, read the way the client reads
// it for playback: the header (both magic forms, the recording's date and time), the information
// fields, one line per chunk of the directory and, with --records, one line per packet record the
// playback would deliver. A file the client refuses prints "rejected: <reason>" and ends with status 1.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "net/PacketTable.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStream.h"

namespace {

int ReplayUsage() {
  std::fprintf(stderr, "usage: velmoria-tool replay info FILE [--records]\n");
  return 2;
}

std::string MagicText(std::uint32_t magic) {
  char text[64];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X (%s)", magic & 0xFF, (magic >> 8) & 0xFF,
                (magic >> 16) & 0xFF, magic >> 24,
                magic == replayfmt::kMagic             ? "finished"
                : magic == replayfmt::kUnfinishedMagic ? "unfinished"
                                                       : "unknown");
  return text;
}

std::string PacketName(const std::uint8_t* payload, std::size_t n) {
  const std::uint16_t id = replayfmt::Get16(payload);
  if (id == kReplayEventPacketId && n >= 4)
    return "replay event " + std::to_string(replayfmt::Get16(payload + 2));
  const PacketRow* row = PacketTable().Find(id);
  return row && row->name[0] ? row->name : "-";
}

// The first record id and the number of records of a snapshot chunk.
void SnapshotSummary(const std::vector<std::uint8_t>& chunk, int& first, int& count) {
  first = -1;
  count = 0;
  for (std::size_t at = 0; chunk.size() - at >= 6;) {
    if (count == 0) first = replayfmt::Get16(&chunk[at]);
    const std::uint32_t n = replayfmt::Get32(&chunk[at + 2]);
    ++count;
    if (n > chunk.size() - at - 6) break;
    at += 6 + n;
  }
}

}  // namespace

int CmdReplay(const ToolArgs& args) {
  if (args.size() < 2 || args[0] != "info") return ReplayUsage();
  bool records = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] != "--records") return ReplayUsage();
    records = true;
  }
  CReplayStream stream;
  if (!stream.OpenHostFile(args[1])) {
    std::printf("rejected: %s\n", stream.LastError());
    return 1;
  }
  const ReplayInfo& info = stream.info;
  const std::uint32_t date = stream.header[1], time = stream.header[2];
  std::printf("magic: %s\n", MagicText(stream.header[0]).c_str());
  std::printf("magic copy: %s\n", MagicText(info.magicCopy).c_str());
  std::printf("recorded: %04u-%02u-%02u %02u:%02u:%02u\n", date & 0xFFFF, (date >> 16) & 0xFF, date >> 24,
              (time >> 8) & 0xFF, (time >> 16) & 0xFF, time >> 24);
  std::printf("service type: %d\nserver type: %d\nsex: %d\n", info.serviceType, info.serverType, info.sex);
  std::printf("name: %s\nmap: %s\nmap type: %d\n", EscapedBytes(info.name).c_str(),
              EscapedBytes(info.map).c_str(), info.mapType);
  std::printf("cell: %d, %d\ndirection: %d\n", info.cellX, info.cellY, info.direction);
  const std::uint32_t hms = stream.GetTotalTimeHms();
  std::printf("total time: %d ms (%u:%02u:%02u)\n", info.totalTime, hms & 0xFFFF, (hms >> 16) & 0xFF,
              hms >> 24);
  std::printf("record count: %u\nend offset: %u\n", info.recordCount, info.endOffset);
  std::string options;
  for (std::uint8_t o : info.options) options += o ? '1' : '0';
  std::printf("options: %s\n", options.c_str());

  // Chunk 1 by delivering its records as the playback does, with the clock at the end.
  stream.SetState(ReplayState::kPlaying);
  stream.SeekToRecords();
  stream.clock = std::numeric_limits<std::int32_t>::max();
  std::vector<std::uint8_t> buffer(65536);
  std::vector<std::string> lines;
  int firstId = -1;
  std::uint32_t delivered = 0;
  for (;;) {
    const std::uint32_t at = stream.Position();
    std::uint16_t id = 0;
    if (!stream.ReadNextRecord(buffer, id)) break;
    const std::uint32_t length =
        stream.Position() - at - static_cast<std::uint32_t>(replayfmt::kRecordHeaderSize);
    if (firstId < 0) firstId = id;
    ++delivered;
    if (!records) continue;
    char line[160];
    std::snprintf(line, sizeof line, "frames %u, ms %u, 0x%04X %s, length %u", stream.DeliveredFrames(),
                  stream.DeliveredTime(), id, PacketName(buffer.data(), length).c_str(), length);
    lines.push_back(line);
  }
  stream.SetState(ReplayState::kIdle);

  for (int i = 1; i <= replayfmt::kLastChunkId; ++i) {
    const int index = stream.FindChunkEntry(static_cast<std::uint16_t>(i));
    if (index < 0) continue;
    const replayfmt::ChunkEntry& e = stream.directory[static_cast<std::size_t>(index)];
    int first = -1, count = 0;
    if (i == replayfmt::kChunkRecords) {
      first = firstId;
      count = static_cast<int>(delivered);
    } else {
      SnapshotSummary(stream.ReadChunk(static_cast<std::uint16_t>(i)), first, count);
    }
    char firstText[16] = "-";
    if (first >= 0)
      std::snprintf(firstText, sizeof firstText, i == replayfmt::kChunkRecords ? "0x%04X" : "%d", first);
    std::printf("chunk %d: offset %u, length %u, first %s, records %d\n", i, e.offset, e.length, firstText,
                count);
  }
  if (stream.SkippedRecords()) std::printf("skipped records: %u\n", stream.SkippedRecords());
  for (std::size_t i = 0; i < lines.size(); ++i) std::printf("record %zu: %s\n", i, lines[i].c_str());
  return 0;
}
