#pragma once
// The rename window of the character selection (window 128): the selected character's record comes
// with message 34; OK checks the typed name (letters, length, the word filter, blanks), asks for
// confirmation and sends the rename request 0x08FC {u32 character id, char[24] name}, keeping the id
// and the name in the client state for the server's reply; Cancel closes it.
#include <cstdint>

#include "net/CharacterRecord.h"
#include "ui/UIFrameWnd.h"

class UIBitmapEditCtrl;

class UIChangeNameWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxNameBytes = 24;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBitmapEditCtrl* Edit() const { return m_edit; }
  // Whether a name is refused without a message (the maker's name, or "[gm" within its first bytes).
  static bool IsReservedName(const std::string& name);

  static void Register();

 private:
  void OnOk();

  UIBitmapEditCtrl* m_edit = nullptr;
  const CharacterRecord* m_record = nullptr;
  CharacterRecord m_copy;
};
