#pragma once
// The high-resolution clock singleton, first in the start-up chain of singletons.
#include <cstdint>

#include "res/Singleton.h"

class CConfigMgr : public TSingleton<CConfigMgr> {
 public:
  virtual ~CConfigMgr() = default;

  bool ReadHighResCounter(std::int64_t& count) const;
  bool ResetFrequency();

  bool initOk = false;
  bool hasCounter = false;
  std::int64_t frequency = 0;
  std::int64_t countsPerTick = 0;

  // Tests: construct as a machine without a performance counter.
  static bool simulateNoCounter;

 private:
  CConfigMgr();
  friend class TSingleton<CConfigMgr>;
  bool InstanceReady() const { return initOk; }
};

CConfigMgr* GetConfigMgr();
