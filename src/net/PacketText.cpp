#include "net/PacketText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "net/CharacterRecord.h"
#include "net/PacketBytes.h"
#include "net/PacketLengthMap.h"
#include "net/ServerRecord.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, int* out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size() && *out >= 0 && *out <= 0xFFFF;
}

// The kind of a field and its width; false for a kind the description does not know.
bool ParseKind(std::string_view s, PacketField* f) {
  struct Fixed {
    std::string_view name;
    PacketField::Kind kind;
    int width;
  };
  static const Fixed kFixed[] = {
      {"u8", PacketField::kU8, 1},
      {"i16", PacketField::kI16, 2},
      {"u16", PacketField::kU16, 2},
      {"i32", PacketField::kI32, 4},
      {"ipv4", PacketField::kIpv4, 4},
      {"pos", PacketField::kPosition, 3},
      {"chars", PacketField::kCharacters, -1},
      {"servers", PacketField::kServers, -1},
      {"blocked", PacketField::kBlocked, -1},
      {"mapstates", PacketField::kMapStates, -1},
  };
  for (const Fixed& k : kFixed) {
    if (s == k.name) {
      f->kind = k.kind;
      f->width = k.width;
      return true;
    }
  }
  struct Sized {
    std::string_view prefix;
    PacketField::Kind kind;
  };
  static const Sized kSized[] = {
      {"str", PacketField::kText}, {"secret", PacketField::kSecret}, {"bytes", PacketField::kBytes}};
  for (const Sized& k : kSized) {
    if (s.substr(0, k.prefix.size()) != k.prefix) continue;
    const std::string_view size = s.substr(k.prefix.size());
    f->kind = k.kind;
    if (size == "*") {
      f->width = -1;
      return true;
    }
    return ParseNumber(size, &f->width) && f->width > 0;
  }
  return false;
}

// A text as printable ASCII, other bytes escaped.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    }
  }
  return out + "\"";
}

std::string CharacterLine(const std::uint8_t* record) {
  CharacterRecord r;
  r.Assign(record);
  char text[256];
  std::snprintf(text, sizeof text, ": id %d, slot %d, job %d, base level %d, sex %d, map ", r.CharId(),
                r.Slot(), r.Job(), r.BaseLevel(), r.Sex());
  return text + Quote(r.MapName()) + ", deletion " + std::to_string(r.DeleteDate()) + ", name " +
         Quote(r.Name());
}

std::string ServerLine(const std::uint8_t* record) {
  ServerRecord r;
  r.Assign(record);
  // The record's signed field holds the port's 16 bits: shown as the port the client dials.
  return ": " + Quote(r.Name()) + " " + r.IpText() + ":" + std::to_string(r.Port() & 0xFFFF) + ", users " +
         std::to_string(r.UserCount()) + ", state " + std::to_string(r.State()) + ", new " +
         std::to_string(r.NewFlag()) + ", domain " + Quote(r.Domain());
}

std::string BlockedLine(const std::uint8_t* entry) {
  return ": character " + std::to_string(GetI32(entry, 0)) + " until " + Quote(GetFieldText(entry, 4, 20));
}

std::string MapStateLine(const std::uint8_t* entry) {
  return ": state " + std::to_string(GetI32(entry, 0)) + ", map " + Quote(GetFieldText(entry, 4, 16));
}

// The lines of one field of a packet `length` bytes long.
void FieldLines(const PacketField& f, const std::uint8_t* p, int length, std::string& out) {
  const std::string label(f.label);
  auto line = [&out](const std::string& text) { out += "  " + text + "\n"; };
  const int rest = std::max(length - f.at, 0);
  if (f.width >= 0 && f.at + f.width > length) return;
  const std::size_t at = static_cast<std::size_t>(f.at);
  switch (f.kind) {
    case PacketField::kU8:
      line(label + ": " + std::to_string(p[at]));
      break;
    case PacketField::kI16:
      line(label + ": " + std::to_string(GetI16(p, at)));
      break;
    case PacketField::kU16:
      line(label + ": " + std::to_string(GetU16(p, at)));
      break;
    case PacketField::kI32:
      line(label + ": " + std::to_string(GetI32(p, at)));
      break;
    case PacketField::kIpv4: {
      char text[32];
      std::snprintf(text, sizeof text, "%u.%u.%u.%u", p[at], p[at + 1], p[at + 2], p[at + 3]);
      line(label + ": " + text);
      break;
    }
    case PacketField::kPosition: {
      const int x = (p[at] << 2) | (p[at + 1] >> 6);
      const int y = ((p[at + 1] << 4) & 0x3FF) | (p[at + 2] >> 4);
      line(label + ": " + std::to_string(x) + ", " + std::to_string(y) + ", direction " +
           std::to_string(p[at + 2] & 0x0F));
      break;
    }
    case PacketField::kText:
      if (f.at > length) break;  // a text to the end that starts beyond it
      line(label + ": " + Quote(GetFieldText(p, at, static_cast<std::size_t>(f.width < 0 ? rest : f.width))));
      break;
    case PacketField::kSecret:
      if (f.width < 0 && rest == 0) break;
      line(label + ": " + std::to_string(f.width < 0 ? rest : f.width) + " bytes (not shown)");
      break;
    case PacketField::kBytes:
      line(label + ": " + std::to_string(f.width < 0 ? rest : f.width) + " bytes");
      break;
    case PacketField::kCharacters:
    case PacketField::kServers:
    case PacketField::kBlocked:
    case PacketField::kMapStates: {
      const int size = f.kind == PacketField::kCharacters ? static_cast<int>(CharacterRecord::kSize)
                       : f.kind == PacketField::kServers  ? static_cast<int>(ServerRecord::kSize)
                       : f.kind == PacketField::kBlocked  ? 24
                                                          : 20;
      const int count = rest / size;
      for (int i = 0; i < count; ++i) {
        const std::uint8_t* record = p + at + static_cast<std::size_t>(i) * static_cast<std::size_t>(size);
        const std::string head = label + " " + std::to_string(i);
        switch (f.kind) {
          case PacketField::kCharacters:
            line(head + CharacterLine(record));
            break;
          case PacketField::kServers:
            line(head + ServerLine(record));
            break;
          case PacketField::kBlocked:
            line(head + BlockedLine(record));
            break;
          default:
            line(head + MapStateLine(record));
            break;
        }
      }
      // Character records say when the packet ends inside one.
      if (f.kind == PacketField::kCharacters && rest % size != 0)
        line(std::to_string(rest % size) + " bytes beyond the last whole record");
      break;
    }
  }
}

}  // namespace

bool ParsePacketFields(std::string_view text, std::vector<PacketField>* fields, std::string* error) {
  auto fail = [error](std::string_view field, const char* why) {
    if (error) *error = "\"" + std::string(field) + "\": " + why;
    return false;
  };
  fields->clear();
  while (!Trim(text).empty()) {
    const std::size_t end = text.find(';');
    const std::string_view field = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = field.find('=');
    const std::size_t atSign = field.find('@');
    if (equals == std::string_view::npos || atSign == std::string_view::npos || atSign < equals)
      return fail(field, "not label=kind@offset");
    PacketField f;
    f.label = Trim(field.substr(0, equals));
    if (f.label.empty()) return fail(field, "no label");
    if (!ParseKind(Trim(field.substr(equals + 1, atSign - equals - 1)), &f))
      return fail(field, "unknown kind");
    if (!ParseNumber(Trim(field.substr(atSign + 1)), &f.at) || f.at < 2) return fail(field, "bad offset");
    fields->push_back(f);
  }
  return true;
}

const char* PacketName(int id, PacketWay way) {
  const PacketRow* row = PacketTable().Find(id);
  if (!row || (row->way & way) == 0 || row->name[0] == '\0') return "unknown";
  return row->name;
}

std::string DescribePacket(const std::uint8_t* packet, int length, PacketWay way) {
  if (!packet || length < 2) return "(no packet)\n";
  const int id = GetU16(packet, 0);
  char head[160];
  std::snprintf(head, sizeof head, "0x%04X %s, %d bytes\n", id, PacketName(id, way), length);
  std::string out = head;
  const PacketRow* row = PacketTable().Find(id);
  std::vector<PacketField> fields;
  if (row && (row->way & way) != 0 && ParsePacketFields(row->fields, &fields)) {
    for (const PacketField& f : fields) FieldLines(f, packet, length, out);
  }
  return out;
}

std::string DecodePacketStream(const std::vector<std::uint8_t>& bytes, PacketWay way) {
  std::string out;
  const CPacketLengthMap& map = PacketLengthMap();
  std::size_t at = 0;
  while (bytes.size() - at >= 2) {
    const std::uint8_t* p = bytes.data() + at;
    const std::size_t left = bytes.size() - at;
    const int id = GetU16(p, 0);
    auto [kind, size] = map.GetInfo(id);
    std::size_t total;
    if (kind == CPacketLengthMap::kFixed) {
      total = static_cast<std::size_t>(std::max(size, 2));
    } else {
      if (left < 4) break;
      total = GetU16(p, 2);
      const int minimum = kind == CPacketLengthMap::kVariable ? std::max(size, 4) : 4;
      if (total < static_cast<std::size_t>(minimum)) {
        char line[96];
        std::snprintf(line, sizeof line,
                      "0x%04X with length field %zu: the stream cannot be framed further\n", id, total);
        out += line;
        return out + std::to_string(left) + " bytes not decoded\n";
      }
    }
    if (total > left) break;
    out += DescribePacket(p, static_cast<int>(total), way);
    at += total;
  }
  if (at < bytes.size()) out += std::to_string(bytes.size() - at) + " bytes left, not a whole packet\n";
  return out;
}
