// velmoria-tool replay info FILE [--records] [--chunk N]: what a replay file holds, read the way the
// client reads it for playback: the header (both magic forms, the recording's date and time), the
// information fields, one line per chunk of the directory and, with --records, one line per packet
// record the playback would deliver. With --chunk N, only the records of snapshot chunk N, one a line
// by the client state's record table ("1016 base level 12"), the groups of list records indented. A
// file the client refuses prints "rejected: <reason>" and ends with status 1. `replay play` is
// ToolReplayPlay.cpp.
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ToolCommands.h"
#include "net/PacketTable.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStream.h"
#include "state/ClientStateSnapshot.h"

namespace {

int ReplayUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool replay info FILE [--records] [--chunk N] | replay play FILE [--speed S] "
               "[--step MS] [--at F1,F2,...] [--per-record] [--seek PERMILLE@FRAME]\n");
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

// One record's value as the table keeps it: numbers for fields of 1, 2 or 4 bytes, texts escaped, other
// widths as hex bytes.
std::string SnapshotRecordValue(const SnapshotField* f, const std::uint8_t* data, std::uint32_t n) {
  const SnapshotKind kind = f ? f->kind : SnapshotKind::kFixed;
  const bool text = kind == SnapshotKind::kName || kind == SnapshotKind::kText ||
                    kind == SnapshotKind::kBufferText || kind == SnapshotKind::kCharArray ||
                    (f && f->kind == SnapshotKind::kCustom && f->width > 4);
  if (text) {
    std::string t(reinterpret_cast<const char*>(data), n);
    if (kind != SnapshotKind::kText) t = t.substr(0, t.find('\0'));
    return "\"" + EscapedBytes(t) + "\"";
  }
  if (n == 1) return std::to_string(data[0]);
  if (n == 2) return std::to_string(static_cast<std::int16_t>(replayfmt::Get16(data)));
  if (n == 4) return std::to_string(static_cast<std::int32_t>(replayfmt::Get32(data)));
  std::string hex;
  for (std::uint32_t i = 0; i < n; ++i) {
    char b[4];
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", data[i]);
    hex += b;
  }
  return n ? hex : "(empty)";
}

// Prints the records of a sequence after its begin record by the table; list records print their
// groups below them.
void PrintSnapshotRecords(const SnapshotTable& table, const std::uint8_t* data, std::size_t size,
                          const std::string& indent) {
  const std::uint16_t endId = static_cast<std::uint16_t>(table.beginId + 1);
  for (std::size_t at = 6; size >= 6 && size - at >= 6;) {
    const std::uint16_t id = replayfmt::Get16(data + at);
    const std::uint32_t n = replayfmt::Get32(data + at + 2);
    if (n > size - at - 6) {
      std::printf("%s%u cut short\n", indent.c_str(), id);
      return;
    }
    const std::uint8_t* d = data + at + 6;
    at += 6 + n;
    if (id == endId) return;
    const SnapshotField* f = table.Find(id);
    const char* name = f ? f->name : "-";
    if (f && (f->kind == SnapshotKind::kItemList || f->kind == SnapshotKind::kItemArray ||
              f->kind == SnapshotKind::kMemberList)) {
      const SnapshotTable& group =
          f->kind == SnapshotKind::kMemberList ? MemberGroupTable() : ItemGroupTable();
      std::vector<std::pair<std::size_t, std::size_t>> groups;  // offset, length
      for (std::size_t g = 0; n - g >= 6 && replayfmt::Get16(d + g) == group.beginId;) {
        std::size_t end = g + 6;
        while (n - end >= 6) {
          const std::uint16_t gid = replayfmt::Get16(d + end);
          const std::uint32_t gn = replayfmt::Get32(d + end + 2);
          if (gn > n - end - 6) {
            end = n;
            break;
          }
          end += 6 + gn;
          if (gid == group.beginId + 1) break;
        }
        groups.emplace_back(g, end - g);
        g = end;
      }
      std::printf("%s%u %s: groups %zu\n", indent.c_str(), id, name, groups.size());
      for (std::size_t i = 0; i < groups.size(); ++i) {
        std::printf("%s  %s %zu\n", indent.c_str(), group.name, i + 1);
        PrintSnapshotRecords(group, d + groups[i].first, groups[i].second, indent + "    ");
      }
      continue;
    }
    std::printf("%s%u %s %s\n", indent.c_str(), id, name, SnapshotRecordValue(f, d, n).c_str());
  }
}

int PrintSnapshotChunk(CReplayStream& stream, int chunk) {
  const SnapshotTable* table = FindSnapshotTable(chunk);
  const std::vector<std::uint8_t> bytes = stream.ReadChunk(static_cast<std::uint16_t>(chunk));
  std::printf("chunk %d: %s, %zu bytes\n", chunk, table ? table->name : "no snapshot table", bytes.size());
  if (!table || bytes.size() < 6) return 0;
  if (replayfmt::Get16(bytes.data()) != table->beginId) {
    std::printf("first record %u is not %u\n", replayfmt::Get16(bytes.data()), table->beginId);
    return 0;
  }
  PrintSnapshotRecords(*table, bytes.data(), bytes.size(), "");
  return 0;
}

}  // namespace

int CmdReplay(const ToolArgs& args) {
  if (!args.empty() && args[0] == "play") return CmdReplayPlay(args);
  if (args.size() < 2 || args[0] != "info") return ReplayUsage();
  bool records = false;
  int chunk = -1;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--records") {
      records = true;
    } else if (args[i] == "--chunk" && i + 1 < args.size()) {
      char* end = nullptr;
      const long n = std::strtol(args[++i].c_str(), &end, 10);
      if (!end || *end || n < 1 || n > replayfmt::kLastChunkId) return ReplayUsage();
      chunk = static_cast<int>(n);
    } else {
      return ReplayUsage();
    }
  }
  CReplayStream stream;
  if (!stream.OpenHostFile(args[1])) {
    std::printf("rejected: %s\n", stream.LastError());
    return 1;
  }
  if (chunk > 0) return PrintSnapshotChunk(stream, chunk);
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
