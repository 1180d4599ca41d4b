#pragma once
// The monster information window (window 77): the server's answer to a request for a monster's
// properties (packet 0x018C, 29 bytes, copied whole by message 79): its picture, level, size, race,
// attribute, three further numbers and nine per-attribute values. Every request makes a new window;
// each closes by its OK button or Enter.
#include <array>
#include <cstdint>

#include "ui/UIFrameWnd.h"

// The 29 bytes of packet 0x018C, little-endian.
struct MonsterInfoRecord {
  static constexpr std::size_t kSize = 29;
  std::array<std::uint8_t, kSize> bytes{};

  std::uint16_t ClassId() const { return U16(2); }
  std::int16_t Level() const { return I16(4); }
  std::int16_t SizeClass() const { return I16(6); }
  std::int32_t Value8() const;
  std::int16_t Value12() const { return I16(12); }
  std::int16_t Race() const { return I16(14); }
  std::int16_t Value16() const { return I16(16); }
  std::int16_t Attribute() const { return I16(18); }
  std::uint8_t AttributeValue(int i) const { return bytes[20 + static_cast<std::size_t>(i)]; }

 private:
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
};

class UIMonsterInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgRecord = 79;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const MonsterInfoRecord& Record() const { return m_record; }
  // Whether a record of the class opens a window (the packet handler asks): not for 1285 to 1287,
  // 1829 and 1830.
  static bool OpensFor(std::uint16_t classId);
  // The message-table texts shown beside the size, race and attribute labels (0: none).
  static int SizeText(int code);
  static int RaceText(int code);
  static int AttributeText(int code);

  static void Register();

 private:
  MonsterInfoRecord m_record;
};
