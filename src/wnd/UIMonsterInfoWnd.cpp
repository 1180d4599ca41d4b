#include "wnd/UIMonsterInfoWnd.h"

#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;

namespace {

constexpr int kTextHeight = 12;
// "몬스터\"
constexpr const char* kMonsterFolder = "\xB8\xF3\xBD\xBA\xC5\xCD\\";

void Label(UIWindow& w, int text, int x, int y) {
  w.PrintText(x, y, GetMessageText(text), 0, 0, kTextHeight);
}
void Number(UIWindow& w, int value, int x, int y) {
  w.PrintText(x, y, std::to_string(value).c_str(), 0, 0, kTextHeight);
}
void Text(UIWindow& w, int text, int x, int y) {
  if (text) Label(w, text, x, y);
}

}  // namespace

std::int32_t MonsterInfoRecord::Value8() const {
  return static_cast<std::int32_t>(bytes[8] | (bytes[9] << 8) | (bytes[10] << 16) |
                                   (static_cast<std::uint32_t>(bytes[11]) << 24));
}

bool UIMonsterInfoWnd::OpensFor(std::uint16_t classId) {
  return !((classId >= 1285 && classId <= 1287) || classId == 1829 || classId == 1830);
}

int UIMonsterInfoWnd::SizeText(int code) {
  return code >= 0 && code <= 2 ? 443 + code : 0;
}

int UIMonsterInfoWnd::RaceText(int code) {
  return code >= 0 && code <= 9 ? 3669 + code : 0;
}

int UIMonsterInfoWnd::AttributeText(int code) {
  const int r = code % 20;  // truncating: negative for negative codes
  return r >= 0 && r <= 9 ? 414 + r : 0;
}

void UIMonsterInfoWnd::OnCreate(int width, int height) {
  AddButton(this, "btn_ok", kIdOk, width - 46, height - 24);
  defaultOkId = kIdOk;
}

void UIMonsterInfoWnd::OnDraw() {
  ClearSurface(ColorChipArgb(2, 2));
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(2, 0, 1);
  PrintText(17, 3, GetMessageText(406), 0, 0, kTextHeight, 0xFFFFFF);
  PrintText(16, 2, GetMessageText(406), 0, 0, kTextHeight, 0x000000);
  const MonsterInfoRecord& r = m_record;
  Label(*this, 407, 120, 30);
  Label(*this, 3668, 160, 30);
  Label(*this, 408, 120, 50);
  Number(*this, r.Level(), 160, 50);
  Label(*this, 409, 120, 70);
  Number(*this, r.Value8(), 160, 70);
  Label(*this, 270, 120, 90);
  Number(*this, r.Value12(), 160, 90);
  Label(*this, 410, 260, 30);
  Text(*this, SizeText(r.SizeClass()), 325, 30);
  Label(*this, 411, 260, 50);
  Text(*this, RaceText(r.Race()), 325, 50);
  Label(*this, 412, 260, 70);
  Number(*this, r.Value16(), 325, 70);
  Label(*this, 413, 260, 90);
  Text(*this, AttributeText(r.Attribute()), 325, 90);
  const std::uint32_t border = ColorChipArgb(22, 2), inner = ColorChipArgb(2, 2);
  for (int i = 0; i < 9; ++i) {
    const int column = i / 3, row = i % 3;
    DrawLabelValueBox(*this, 120 + 80 * column, 110 + 18 * row, GetMessageText(415 + i), r.AttributeValue(i),
                      border, inner);
  }
  const char* name = g_clientState.GetJobName(r.ClassId(), -1);
  if (!name || !*name) return;
  const std::string base = std::string(kMonsterFolder) + name;
  CResourceCache& cache = GetResourceCache();
  if (!cache.ExistsByString(base + ".spr") || !cache.ExistsByString(base + ".act")) return;
  DrawSpriteInBox(dynamic_cast<CSprRes*>(cache.GetResByString(base + ".spr")),
                  dynamic_cast<CActRes*>(cache.GetResByString(base + ".act")), 2, 19, 116, 152, 0, true);
}

std::int64_t UIMonsterInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgRecord:
      if (v1)
        std::memcpy(m_record.bytes.data(), reinterpret_cast<const void*>(static_cast<std::intptr_t>(v1)),
                    MonsterInfoRecord::kSize);
      Invalidate();
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
      }
      return 0;
    case kWndMsgEnter:
    case kWndMsgEscape:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMonsterInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMonsterInfoWnd; };
  RegisterWindowClass(kMonsterInfoWnd, std::move(cls));
}
