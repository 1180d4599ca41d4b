#pragma once
// The HP and SP gauge of the player or a companion (created 60 x 9): a UIPcGage whose values are read
// through pointers once a frame (redrawn when they change). A missing pointer reads as 0, so a bar
// without its pointers draws nothing.
#include <cstdint>

#include "ui/UIPcGage.h"

class UIPlayerGage : public UIPcGage {
 public:
  void SetHpPointers(const std::int32_t* current, const std::int32_t* maximum);
  void SetSpPointers(const std::int32_t* current, const std::int32_t* maximum);

  void OnProcess() override;

 private:
  void ReadValues();

  const std::int32_t* hpCurrent_ = nullptr;
  const std::int32_t* hpMaximum_ = nullptr;
  const std::int32_t* spCurrent_ = nullptr;
  const std::int32_t* spMaximum_ = nullptr;
};
