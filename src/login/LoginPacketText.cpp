#include "login/LoginPacketText.h"

#include <algorithm>
#include <cstdio>

#include "net/CharacterRecord.h"
#include "net/PacketBytes.h"
#include "net/PacketLengthMap.h"
#include "net/ServerRecord.h"

namespace {

struct Name {
  int id;
  const char* name;
};

const Name kReplyNames[] = {
    {0x0069, "login accepted, old form (not read)"},
    {0x006A, "login refused"},
    {0x006B, "character list"},
    {0x006C, "character server refused"},
    {0x006D, "character created"},
    {0x006E, "character creation refused"},
    {0x006F, "character deleted"},
    {0x0070, "character deletion refused"},
    {0x0071, "map server address"},
    {0x0073, "accepted by the map server"},
    {0x0074, "map server refused"},
    {0x0081, "disconnection notice"},
    {0x0187, "keep-alive (not read)"},
    {0x01B5, "remaining play time"},
    {0x01BE, "client-type question"},
    {0x01C7, "no packet encryption"},
    {0x01DC, "password salt"},
    {0x01F1, "server text"},
    {0x020D, "blocked characters"},
    {0x023D, "account notice"},
    {0x023E, "account second password"},
    {0x0276, "not read"},
    {0x0283, "not read"},
    {0x028E, "rename check"},
    {0x0290, "rename result"},
    {0x02AD, "account second password, pending"},
    {0x02CA, "billing notice"},
    {0x02EB, "accepted by the map server, second form"},
    {0x0448, "character list, unpaged"},
    {0x0828, "deletion reservation reply"},
    {0x082A, "deletion reply"},
    {0x082C, "deletion reservation cancelled"},
    {0x082D, "character slot counts"},
    {0x0840, "map-state list"},
    {0x0851, "not read"},
    {0x08B9, "second password login state"},
    {0x08BB, "second password made"},
    {0x08BD, "second password deleted"},
    {0x08BF, "second password changed"},
    {0x08C4, "second password enabled"},
    {0x08C6, "second password disabled"},
    {0x08D5, "notice"},
    {0x08E3, "character record replaced"},
    {0x08E4, "not read"},
    {0x08FD, "rename result, second form"},
    {0x099D, "character page"},
    {0x09A0, "character page count"},
    {0x09A5, "connect refused"},
    {0x09C2, "not read"},
    {0x0A73, "not read"},
    {0x0A79, "not read"},
    {0x0A7B, "not read"},
    {0x0AC4, "login accepted"},
    {0x0AC5, "map server address with domain"},
    {0x0AC9, "login accepted"},
    {0x0ACA, "login notice refused"},
    {0x0AD1, "not read"},
    {0x0AE0, "not read"},
    {0x0AE3, "not read"},
    {0x0B02, "login refused, second form"},
    {0x0B07, "login accepted, no server records"},
};

const Name kRequestNames[] = {
    {0x0064, "login request"},
    {0x0066, "character selection"},
    {0x0187, "keep-alive"},
    {0x01BF, "client-type answer"},
    {0x01DB, "password salt request"},
    {0x01DD, "digest login"},
    {0x023B, "second password block"},
    {0x0275, "character server enter"},
    {0x027C, "digest login, second form"},
    {0x028F, "rename confirmation"},
    {0x02B0, "login request with addresses"},
    {0x0436, "map server enter"},
    {0x0841, "map-state choice"},
    {0x08B8, "second password check"},
    {0x08BA, "second password make"},
    {0x08BC, "second password delete"},
    {0x08BE, "second password change"},
    {0x08C3, "second password enable"},
    {0x098F, "character deletion"},
    {0x09A1, "next character page"},
    {0x0A39, "character creation"},
    {0x0B01, "login request, command line"},
};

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

class Lines {
 public:
  Lines(const std::uint8_t* p, int length) : p_(p), length_(length) {}
  bool Has(int end) const { return end <= length_; }
  void Int(const char* label, std::size_t at, int width) {
    if (!Has(static_cast<int>(at) + width)) return;
    long long v = width == 1 ? p_[at] : width == 2 ? GetI16(p_, at) : GetI32(p_, at);
    Add(std::string(label) + ": " + std::to_string(v));
  }
  void Text(const char* label, std::size_t at, std::size_t width) {
    if (!Has(static_cast<int>(at + width))) return;
    Add(std::string(label) + ": " + Quote(GetFieldText(p_, at, width)));
  }
  void Secret(const char* label, std::size_t at, std::size_t width) {
    if (!Has(static_cast<int>(at + width))) return;
    Add(std::string(label) + ": " + std::to_string(width) + " bytes (not shown)");
  }
  void Ip(const char* label, std::size_t at) {
    if (!Has(static_cast<int>(at) + 4)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", p_[at], p_[at + 1], p_[at + 2], p_[at + 3]);
    Add(std::string(label) + ": " + text);
  }
  void Add(const std::string& line) { out_ += "  " + line + "\n"; }
  const std::string& Out() const { return out_; }

 private:
  const std::uint8_t* p_;
  int length_;
  std::string out_;
};

void CharacterLines(Lines& lines, const std::uint8_t* record, int index) {
  CharacterRecord r;
  r.Assign(record);
  char text[256];
  std::snprintf(text, sizeof text, "character %d: id %d, slot %d, job %d, base level %d, sex %d, map ", index,
                r.CharId(), r.Slot(), r.Job(), r.BaseLevel(), r.Sex());
  std::string line = text;
  line += Quote(r.MapName()) + ", deletion " + std::to_string(r.DeleteDate()) + ", name " + Quote(r.Name());
  lines.Add(line);
}

void CharacterRecords(Lines& lines, const std::uint8_t* p, int length, int at) {
  const int size = static_cast<int>(CharacterRecord::kSize);
  const int count = length > at ? (length - at) / size : 0;
  for (int i = 0; i < count; ++i) CharacterLines(lines, p + at + i * size, i);
  const int rest = length > at ? (length - at) % size : 0;
  if (rest != 0) lines.Add(std::to_string(rest) + " bytes beyond the last whole record");
}

void ServerRecords(Lines& lines, const std::uint8_t* p, int length, int at) {
  const int size = static_cast<int>(ServerRecord::kSize);
  const int count = length > at ? (length - at) / size : 0;
  for (int i = 0; i < count; ++i) {
    ServerRecord r;
    r.Assign(p + at + i * size);
    lines.Add("server " + std::to_string(i) + ": " + Quote(r.Name()) + " " + r.IpText() + ":" +
              std::to_string(r.Port()) + ", users " + std::to_string(r.UserCount()) + ", state " +
              std::to_string(r.State()) + ", new " + std::to_string(r.NewFlag()) + ", domain " +
              Quote(r.Domain()));
  }
}

void ReplyFields(Lines& l, const std::uint8_t* p, int length) {
  switch (GetU16(p, 0)) {
    case 0x006A:
      l.Int("code", 2, 1);
      l.Text("text", 3, 19);
      break;
    case 0x0B02:
      l.Int("code", 2, 4);
      l.Text("text", 6, 20);
      break;
    case 0x006B:
      CharacterRecords(l, p, length, 7);
      break;
    case 0x0448:
    case 0x099D:
      CharacterRecords(l, p, length, 4);
      break;
    case 0x006D:
    case 0x08E3:
      CharacterRecords(l, p, length, 2);
      break;
    case 0x006C:
    case 0x006E:
    case 0x0070:
    case 0x0074:
    case 0x0081:
    case 0x02CA:
    case 0x09A5:
    case 0x0ACA:
      l.Int("code", 2, 1);
      break;
    case 0x0071:
    case 0x0AC5:
      l.Int("character id", 2, 4);
      l.Text("map", 6, 16);
      l.Ip("address", 22);
      if (l.Has(28)) l.Add("port: " + std::to_string(GetU16(p, 26)));
      if (l.Has(156)) l.Text("domain", 28, 128);
      break;
    case 0x0073:
    case 0x02EB:
      l.Int("server tick", 2, 4);
      if (l.Has(9)) {
        const int x = (p[6] << 2) | (p[7] >> 6);
        const int y = ((p[7] << 4) & 0x3FF) | (p[8] >> 4);
        l.Add("position: " + std::to_string(x) + ", " + std::to_string(y) + ", direction " +
              std::to_string(p[8] & 0x0F));
      }
      break;
    case 0x01B5:
      l.Int("minutes", 2, 4);
      l.Int("second minutes", 6, 4);
      break;
    case 0x01DC:
      l.Add("salt: " + std::to_string(std::max(length - 4, 0)) + " bytes");
      break;
    case 0x01F1:
      l.Text("text", 4, static_cast<std::size_t>(std::max(length - 4, 0)));
      break;
    case 0x020D: {
      const int count = std::max(length - 4, 0) / 24;
      for (int i = 0; i < count; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i) * 24;
        l.Add("blocked " + std::to_string(i) + ": character " + std::to_string(GetI32(p, at)) + " until " +
              Quote(GetFieldText(p, at + 4, 20)));
      }
      break;
    }
    case 0x023E:
    case 0x02AD:
      l.Int("code", 2, 2);
      l.Int("value", 4, 4);
      break;
    case 0x028E:
    case 0x0290:
      l.Int("result", 2, 2);
      break;
    case 0x08FD:
      l.Int("result", 2, 4);
      break;
    case 0x0828:
      l.Int("character id", 2, 4);
      l.Int("code", 6, 4);
      l.Int("seconds", 10, 4);
      break;
    case 0x082A:
    case 0x082C:
      l.Int("character id", 2, 4);
      l.Int("code", 6, 4);
      break;
    case 0x082D:
      for (int i = 0; i < 5; ++i)
        l.Int(("slot count " + std::to_string(i)).c_str(), 4 + static_cast<std::size_t>(i), 1);
      break;
    case 0x0840: {
      const int count = std::max(length - 4, 0) / 20;
      for (int i = 0; i < count; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i) * 20;
        l.Add("map state " + std::to_string(i) + ": state " + std::to_string(GetI32(p, at)) + ", map " +
              Quote(GetFieldText(p, at + 4, 16)));
      }
      break;
    }
    case 0x08B9:
      l.Int("value", 2, 4);
      l.Int("account id", 6, 4);
      l.Int("kind", 10, 2);
      break;
    case 0x08BB:
    case 0x08BD:
    case 0x08BF:
    case 0x08C4:
      l.Int("result", 2, 2);
      l.Int("value", 4, 4);
      break;
    case 0x08C6:
      l.Int("result", 2, 2);
      break;
    case 0x08D5:
      l.Int("value", 4, 2);
      break;
    case 0x09A0:
      l.Int("pages", 2, 4);
      break;
    case 0x0AC4:
    case 0x0AC9:
    case 0x0B07: {
      l.Int("login id 1", 4, 4);
      l.Int("account id", 8, 4);
      l.Int("login id 2", 12, 4);
      l.Ip("last login address", 16);
      l.Text("last login time", 20, 26);
      l.Int("sex", 46, 1);
      const int id = GetU16(p, 0);
      if (id != 0x0B07) ServerRecords(l, p, length, id == 0x0AC4 ? 64 : 47);
      break;
    }
    default:
      break;
  }
}

void RequestFields(Lines& l, const std::uint8_t* p, int length) {
  switch (GetU16(p, 0)) {
    case 0x0064:
      l.Int("version", 2, 4);
      l.Text("account", 6, 24);
      l.Secret("password", 30, 24);
      l.Int("client type", 54, 1);
      break;
    case 0x02B0:
      l.Int("version", 2, 4);
      l.Text("account", 6, 24);
      l.Secret("password", 30, 24);
      l.Int("client type", 54, 1);
      l.Text("local address", 55, 16);
      l.Text("adapter", 71, 13);
      l.Int("login path", 84, 1);
      break;
    case 0x0B01:
      l.Int("version", 2, 4);
      l.Text("account", 6, 16);
      l.Secret("password", 22, 32);
      l.Int("client type", 54, 1);
      break;
    case 0x01DD:
    case 0x027C:
      l.Int("version", 2, 4);
      l.Text("account", 6, 24);
      l.Secret("password digest", 30, 16);
      l.Int("client type", 46, 1);
      break;
    case 0x0275:
      l.Int("account id", 2, 4);
      l.Int("login id 1", 6, 4);
      l.Int("login id 2", 10, 4);
      l.Int("sex", 16, 1);
      if (l.Has(33)) l.Add("installation id: 16 bytes");
      break;
    case 0x0066:
      l.Int("slot", 2, 1);
      break;
    case 0x0A39:
      l.Text("name", 2, 24);
      l.Int("slot", 26, 1);
      l.Int("hair colour", 27, 2);
      l.Int("hair style", 29, 2);
      l.Int("sex", 35, 1);
      break;
    case 0x098F:
      l.Int("character id", 4, 4);
      if (length > 8) l.Secret("deletion text", 8, static_cast<std::size_t>(length - 8));
      break;
    case 0x0436:
      l.Int("account id", 2, 4);
      l.Int("character id", 6, 4);
      l.Int("login id 1", 10, 4);
      l.Int("time", 14, 4);
      l.Int("sex", 18, 1);
      break;
    case 0x0187:
      l.Int("account id", 2, 4);
      break;
    case 0x0841:
      l.Int("slot", 2, 1);
      l.Int("map state", 3, 1);
      break;
    case 0x028F:
      l.Int("character id", 2, 4);
      break;
    case 0x023B:
      l.Int("value", 2, 2);
      l.Secret("first block", 4, 16);
      l.Secret("second block", 20, 16);
      break;
    case 0x08B8:
    case 0x08BA:
    case 0x08BC:
    case 0x08BE:
    case 0x08C3:
      l.Int("account id", 2, 4);
      if (length > 6) l.Secret("blocks", 6, static_cast<std::size_t>(length - 6));
      break;
    default:
      break;
  }
}

}  // namespace

const char* LoginPacketName(int id, bool fromClient) {
  const Name* begin = fromClient ? std::begin(kRequestNames) : std::begin(kReplyNames);
  const Name* end = fromClient ? std::end(kRequestNames) : std::end(kReplyNames);
  for (const Name* n = begin; n != end; ++n)
    if (n->id == id) return n->name;
  return "unknown";
}

std::string DescribeLoginPacket(const std::uint8_t* packet, int length, bool fromClient) {
  if (!packet || length < 2) return "(no packet)\n";
  const int id = GetU16(packet, 0);
  char head[128];
  std::snprintf(head, sizeof head, "0x%04X %s, %d bytes\n", id, LoginPacketName(id, fromClient), length);
  Lines lines(packet, length);
  if (fromClient)
    RequestFields(lines, packet, length);
  else
    ReplyFields(lines, packet, length);
  return head + lines.Out();
}

std::string DecodeLoginStream(const std::vector<std::uint8_t>& bytes, bool fromClient) {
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
    out += DescribeLoginPacket(p, static_cast<int>(total), fromClient);
    at += total;
  }
  if (at < bytes.size()) out += std::to_string(bytes.size() - at) + " bytes left, not a whole packet\n";
  return out;
}
