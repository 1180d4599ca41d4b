#pragma once
// The model action script (".rma"): a short text file that ties numbered actions to animated model
// files (".rsx" names) and carries a few numbers per action and the interior display settings.
//
// Action numbers are capped at kMaxActions, so a number in the file never grows the tables without
// bound, and every accessor answers the defaults of an undefined action for a number outside them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/Res.h"

// One "#action" line. The names give the position of the word on the line that sets them.
struct RmaAction {
  std::int32_t value3 = -1;
  std::int32_t value4 = -1;
  std::int32_t value2 = 4;
  std::vector<std::int32_t> extras;
};

class CRmaRes : public CRes {
 public:
  // Action numbers 0 .. kMaxActions - 1 are taken; a line naming another is a syntax error.
  static constexpr std::size_t kMaxActions = 1024;

  CRmaRes() = default;

  CRes* Clone() override { return new CRmaRes; }
  // Reads the script through CFile. A missing file reads as an empty script: always true.
  bool Load(const char* path) override;
  // Empties the actions, the rsx names and the rsx index list; the interior settings stay.
  void Reset() override;

  // Applies every line of a script text (up to its first zero byte).
  void LoadFromText(const char* text, std::size_t size);

  // Per action; a number outside the actions answers the defaults of an undefined action.
  std::int32_t GetValue2(int action) const;
  std::int32_t GetValue3(int action) const;
  std::int32_t GetValue4(int action) const;
  // The first extra, or -1 when the action has none.
  std::int32_t GetFirstExtra(int action) const;
  // 1 when the action's extras hold `value`, else 0.
  int HasExtra(int action, std::int32_t value) const;
  // The rsx name at the action's rsx index; empty when the index names none.
  std::string GetRsxName(int action) const;
  // 1 when the number is within the actions and the action's value 3 is not -1, else 0.
  int IsActionDefined(int action) const;

  std::vector<RmaAction> actions;      // indexed by action number
  std::vector<std::string> rsxNames;   // in the order of their "#rsxname" lines
  std::vector<std::int32_t> rsxIndex;  // parallel to the actions; 0 for actions never defined
  float interiorZoom = 1.0f;
  float shadowZoom = 1.0f;
  std::int32_t interiorOffsetX = 0;
  std::int32_t interiorOffsetY = 0;
  std::int32_t interiorFramesFirst = 0;
  std::int32_t interiorFramesSecond = 0;

 private:
  const RmaAction* Action(int action) const;
  void ApplyLine(const std::vector<std::string>& words, std::int32_t& currentRsx);
};
