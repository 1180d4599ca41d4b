#pragma once
// The sign over an actor's chat room (created 140 x 34 by the actor): message 34 gives its title text and
// balloon style. The title is drawn centred, cut with "..." to the sign, in a rounded box from the
// skin's colour chips: a frame in chip (14, 6) around chip (2, 2), style 1 (a private room) in chip
// (30, 2). UIMerchantShopTitle is the sign of a vending shop (kind 0, a frame in the gauge-fill chip
// (2, 6)) or a buying store (kind 1, chip (22, 2)); message 28 gives it the actor's id. The mouse passes
// through the signs.
#include <cstdint>
#include <string>

#include "ui/UIWindow.h"

class UIChatRoomTitle : public UIWindow {
 public:
  const std::string& Title() const { return title_; }
  int Style() const { return style_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool IsHitTestable() override;
  void OnDraw() override;

 protected:
  virtual std::uint32_t FrameColour() const;
  virtual std::uint32_t FillColour() const;

  std::string title_;
  int style_ = 0;
};

class UIMerchantShopTitle : public UIChatRoomTitle {
 public:
  static constexpr int kShop = 0;
  static constexpr int kBuyingStore = 1;

  explicit UIMerchantShopTitle(int kind = kShop) : kind_(kind) {}
  int Kind() const { return kind_; }
  std::uint32_t ActorId() const { return actorId_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

 protected:
  std::uint32_t FrameColour() const override;

 private:
  int kind_;
  std::uint32_t actorId_ = 0;
};
