#pragma once
// CItem: an item lying on the ground. Drawn from the item's own sprite (frame 0 of action 0) over a
// small shadow, it drops from 15 units above the ground when fresh, sparkles for 2 of every 92 ticks,
// carries its label and registers a pick box so that the player can click it up. The packet handlers
// make it and set it up with message 4 and an ItemAppearRecord; the world finds it by its server id.
#include <cstdint>
#include <string>

#include "actor/RenderObject.h"

// Message 4 of a ground item. Fields the sender does not set are 0.
struct ItemAppearRecord {
  char itemIdText[32] = {};  // decimal text, zero-terminated within its field
  std::int32_t objectId = 0;
  std::int32_t cellX = 0, cellY = 0;
  std::int32_t subX = 0, subY = 0;  // in sixteenths of a cell
  std::int32_t falling = 0;         // 1: a fresh drop
  std::int32_t amount = 0;
  std::uint8_t identified = 0;
  std::uint16_t itemType = 0;
};

class CItem : public CRenderObject {
 public:
  // Message 4: set up from an ItemAppearRecord.
  static constexpr int kMsgSetUp = 4;
  // The pick box's job and kind, which the game mode's click handling knows a ground item by.
  static constexpr std::uint32_t kPickJob = 32001;
  static constexpr std::uint32_t kPickKind = 1;
  // A fresh drop starts this high above the ground, with this upward speed (heights grow downward).
  static constexpr float kDropHeight = 15.0f;
  static constexpr float kDropVelocity = -0.6f;
  static constexpr float kDropGravity = 0.083f;

  CItem();

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  void AddPickBox(const PickRect& rect, int sx, int sy) override;
  std::uint32_t GetServerId() const override { return m_objectId; }

  std::string m_itemLabel;
  std::uint16_t m_itemId = 0;
  std::uint8_t m_isIdentified = 0;
  std::int32_t m_itemIdValue = 0;
  std::uint32_t m_objectId = 0;
  std::uint32_t m_isFalling = 0;
  float m_fallVelocity = 0.0f;
  float m_fallStartY = 0.0f;
  std::uint16_t m_itemType = 0;

 private:
  void SetUp(const ItemAppearRecord& record);
};
