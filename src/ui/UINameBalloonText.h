#pragma once
// The name balloons the game mode shows under or over an actor or item: a name record laid out as lines
// in the name-balloon font of the client information (its height, bold flag and extra-line flag), each
// line centred, shadowed in the second colour. With the name-only flag only the name shows. Otherwise
// the party name follows the name in brackets ("Name (Party)"), or, with the extra-line flag, stands on a
// line of its own above it; the guild name with the position in square brackets ("Guild [Position]")
// makes the next line, with the guild's emblem (the second line: an emblem bitmap name, or empty) to its
// left. UIVerticalNameBalloonText stacks the name's characters one under another (the emblem above
// them), for balloons to the left or right of an actor. Both are created 8 x 8 and sized by their text.
#include <string>

#include "ui/UITransBalloonText.h"

// The four texts of an actor's name as the server gives them.
struct NameRecord {
  std::string name;
  std::string partyName;
  std::string guildName;
  std::string positionName;
};

class UINameBalloonText : public UITransBalloonText {
 public:
  static constexpr int kEmblemGap = 2;

  void SetNameRecord(const NameRecord& record, bool nameOnly);
  // The emblem bitmap's name, or empty for none.
  void SetSecondLine(const char* emblemFile);
  const NameRecord& Record() const { return record_; }
  bool NameOnly() const { return nameOnly_; }
  const std::string& SecondLine() const { return emblem_; }

  void OnDraw() override;

 protected:
  void Fit() override;
  virtual void Layout();
  int FontHeight() const;
  bool Bold() const;
  int TextWidthOf(const std::string& text) const;
  int RowHeight() const;

  NameRecord record_;
  bool nameOnly_ = false;
  std::string emblem_;
  int guildLine_ = -1;  // the line the emblem goes with
};

class UIVerticalNameBalloonText : public UINameBalloonText {
 public:
  void OnDraw() override;

 protected:
  void Fit() override;
  void Layout() override;
};
