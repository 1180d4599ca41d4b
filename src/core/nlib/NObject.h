#pragma once
// An object with a process-wide serial number: 1 for the first object made in a run, then 2, ...
#include <cstdint>

class NObject {
 public:
  NObject();
  virtual ~NObject();
  NObject(const NObject&) = delete;
  NObject& operator=(const NObject&) = delete;

  std::int32_t GetSerial() const { return serial_; }
  // Starts the count again (tests).
  static void ResetSerials();

 private:
  std::int32_t serial_;
};
