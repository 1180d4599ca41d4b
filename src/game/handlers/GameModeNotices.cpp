// The packets that only tell the player something: result codes that become message texts, message
// numbers, message texts with values filled in, texts the server sends whole, the equipment-view
// setting, amounts, the boss's whereabouts, the hunting list, the play plan's notices and the balloon
// notices at the top of the screen. Texts from the message table are formatted only through the checked
// template formatter: a text whose conversions do not fit its values writes no line.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/TextTemplate.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "platform/api/LocalTime.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kNoticeRed = 0x0000FF;
constexpr std::uint32_t kNoticeCyan = 0xFFFF00;
constexpr std::uint32_t kNoticeWhite = 0xFFFFFF;
constexpr std::uint32_t kNoticeYellow = 0x00FFFF;
constexpr std::uint32_t kNoticeSkyBlue = 0xFFFF64;
constexpr std::uint32_t kNoticePink = 0x9B9BFF;
constexpr std::uint32_t kNoticeLightYellow = 0x64FFFF;
constexpr std::uint32_t kNoticeAmountHighlight = 0xBE58BE;
constexpr std::uint32_t kNoticeBalloonColour = 0xFFC8C8;
constexpr std::uint32_t kNoticeCountsColour = 0x62B0FF;
constexpr std::uint32_t kHuntingRuleColour = 0x9BCD9B;
constexpr std::uint32_t kHuntingTextColour = 0xCDFFCD;
constexpr int kNoticeCategoryPlain = 0;
constexpr int kNoticeCategoryCodes = 7;
constexpr int kNoticeCategoryAmount = 17;
constexpr int kFormattedLineMax = 259;
constexpr int kFormattedTextsMax = 3;
constexpr int kHuntingListMax = 5000;
constexpr int kBalloonNoticeWidth = 14;
constexpr int kBalloonNoticePiece = 72;
constexpr int kBalloonNoticeTop = 51;
// The equipment window's message when the setting changed; the cash shop window's with two values.
constexpr int kEquipViewChangedMsg = 60;
constexpr int kCashShopValuesMsg = 122;
// Effects of the balloon notices, and their sound.
constexpr int kNoticeEffect = 543;
constexpr int kNoticeEffect30 = 432;
constexpr float kNoticeSoundY = -250.0f;
constexpr int kNoticeSoundFar = 250, kNoticeSoundNear = 40;

// The five message numbers always shown in red.
constexpr int kRedMessageNumbers[] = {1221, 1222, 1879, 1880, 2182};

// The play plan's texts (built-in, never from the message table).
constexpr const char* kPlan100 =
    "\xB0\xB3\xC0\xCE \xC1\xA4\xBE\xD7\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kPlan200 =
    "\xB0\xB3\xC0\xCE \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kPlan300 =
    "PC\xB9\xE6 \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC %d\xBA\xD0 %d\xC3\xCA "
    "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kPlanVoucher = "Sisa waktu voucher kamu adalah %d menit.";
constexpr const char* kPlanMixed =
    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC8\xA5\xC7\xD5\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d , "
    "\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)";
constexpr const char* kPlanFlat =
    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC1\xA4\xBE\xD7\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d \xB3\xE2 %02d \xBF\xF9 %02d \xC0\xCF "
    "%02d \xBD\xC3 %02d \xBA\xD0 %02d \xC3\xCA)";
constexpr const char* kPlanMetered =
    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC1\xA4\xB7\xAE\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d "
    "\xC3\xCA)";
constexpr const char* kPlanFree =
    "\xB1\xCD\xC7\xCF\xB4\xC2 \xB9\xAB\xB7\xE1\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
    "\xC0\xD4\xB4\xCF\xB4\xD9.";
constexpr const char* kPlanPcRoom =
    "PC\xB9\xE6\xC0\xC7 \xBF\xE4\xB1\xDD\xC1\xA6 \xC1\xA4\xBA\xB8\xB4\xC2 \xBF\xE4\xC3\xBB\xC7\xD2 \xBC\xF6 "
    "\xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kPlanTwoHours =
    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC6\xE7\xB9\xCC\xB8\xA3 2\xBD\xC3\xB0\xA3 "
    "\xB9\xAB\xB7\xE1\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA \xC0\xD4\xB4\xCF\xB4\xD9.";
constexpr const char* kPlanFailed =
    "\xB0\xFA\xB1\xDD\xC1\xA4\xBA\xB8 \xBF\xE4\xC3\xBB\xBF\xA1 \xBD\xC7\xC6\xD0 "
    "\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr const char* kPlanSilver = "(PC\xB9\xE6-\xBD\xC7\xB9\xF6) ";
constexpr const char* kPlanGold = "(PC\xB9\xE6-\xB0\xF1\xB5\xE5) ";
constexpr const char* kPlanSpecial = "(PC\xB9\xE6-\xBD\xBA\xC6\xE4\xBC\xC8) ";
constexpr const char* kPlanPremium =
    "\xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC1\xA4\xBE\xD7 \xBF\xE4\xB1\xDD\xC1\xA6";
constexpr const char* kPlanEndAndLeft =
    " (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d , \xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d "
    "\xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)";
constexpr const char* kPlanEndOnly = " (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d )";
constexpr const char* kPlanLeftOnly =
    " (\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)";
constexpr const char* kNoticeSound = "effect\\T_\xC7\xC7\xB8\xB5.wav";
constexpr const char* kHuntingHeader = "=========== HUNTING LIST =============";
constexpr const char* kHuntingFooter = "========================================";

bool IsRedMessageNumber(int number) {
  return std::find(std::begin(kRedMessageNumbers), std::end(kRedMessageNumbers), number) !=
         std::end(kRedMessageNumbers);
}

// The number of "%s" in a text, stepping over the second byte of double-byte characters; a "%%s"
// counts too (the count does not know escapes).
int CountTextConversions(const std::string& text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x81) {
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < text.size() && text[i + 1] == 's') ++count;
  }
  return count;
}

// A message text with up to three texts: formatted when its conversions are a prefix of that many
// "%s" (so "%%s" is a percent sign and an s), else nothing.
bool FormatWithTexts(const char* tmpl, const std::vector<std::string>& texts, std::string& out) {
  const std::string declared(texts.size(), 's');
  if (!tmpl || !IsAcceptedTemplate(tmpl, declared)) return false;
  switch (texts.size()) {
    case 0:
      out = FormatDataTemplate(tmpl, declared, {});
      return true;
    case 1:
      out = FormatDataTemplate(tmpl, declared, {texts[0]});
      return true;
    case 2:
      out = FormatDataTemplate(tmpl, declared, {texts[0], texts[1]});
      return true;
    case 3:
      out = FormatDataTemplate(tmpl, declared, {texts[0], texts[1], texts[2]});
      return true;
    default:
      return false;
  }
}

std::string BuiltIn(const char* tmpl, const char* declared, std::initializer_list<TemplateArg> values) {
  return FormatDataTemplate(tmpl, declared, values);
}

void NoticeLine(CGameMode& mode, int text, std::uint32_t colour, int category = kNoticeCategoryPlain) {
  mode.WriteChatLine(GetMessageText(text), colour, category);
}

void ShowNotice(CGameMode& mode, int text, std::uint32_t colour) {
  mode.ShowChatLine(GetMessageText(text), colour);
}

void LaunchNoticeEffect(CWorld* world, int effect) {
  if (!world) return;
  if (auto* player = dynamic_cast<CAbleToMakeEffect*>(world->player)) player->LaunchEffect(effect);
}

void PlayNoticeSound() {
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(kNoticeSound, 0.0f, kNoticeSoundY, 0.0f, kNoticeSoundFar, kNoticeSoundNear, 1.0f);
}

}  // namespace

const CGameMode::RankingHeader& CGameMode::GetRankingHeader(int type) {
  static const RankingHeader kHeaders[] = {
      {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD},
      {"=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD},
      {"============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD},
      {"=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD},
      {"===========================================", 0, 0},
  };
  return kHeaders[type >= 0 && type < 4 ? type : 4];
}

// ---- Result codes ----

void CGameMode::OnResultNotice(const PacketView& packet) {
  switch (packet.Id()) {
    case 0x00CA: {
      static constexpr std::pair<int, int> kTexts[] = {{1, 55}, {2, 56}, {3, 221}, {9, 1940}};
      const int result = packet.U8(2);
      if (result == 0) ShowNotice(*this, 54, kNoticeCyan);
      for (const auto& [code, text] : kTexts)
        if (code == result) ShowNotice(*this, text, kNoticeRed);
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
        windows->DeleteWindow(kItemShopWnd);
        windows->DeleteWindow(kItemPurchaseWnd);
      }
      return;
    }
    case 0x010B:
      ShowChatLine(std::string(GetMessageText(145)) + std::to_string(packet.I32(2)) + GetMessageText(146),
                   kNoticeCyan);
      return;
    case 0x010D:
      ShowNotice(*this, 147, kNoticeRed);
      return;
    case 0x013B: {
      const int code = packet.I16(2);
      if (code == 0) ShowNotice(*this, 242, kNoticeRed);
      if (code == 1 || code == 2) ShowNotice(*this, code == 1 ? 243 : 244, kNoticeSkyBlue);
      if (code != 3) return;
      const int job = g_clientState.GetRidingJobId();
      static constexpr int kArrowJobs[] = {12, 4013, 4035, 4059, 4065, 4101};
      if (job == 25) return;
      const bool arrows =
          std::find(std::begin(kArrowJobs), std::end(kArrowJobs), job) != std::end(kArrowJobs);
      NoticeLine(*this, arrows ? 1040 : job == 24 ? 1175 : 245, kNoticeSkyBlue);
      return;
    }
    case 0x01FE: {
      const int result = packet.U8(4);
      if (result == 0) NoticeLine(*this, 813, kNoticeCyan);
      if (result == 1) NoticeLine(*this, 814, kNoticeRed);
      return;
    }
    case 0x0215: {
      const std::uint32_t code = packet.U32(2);
      int text = 0;
      if (code >= 21 && code <= 25) text = 889 + static_cast<int>(code - 21);
      if (code >= 28 && code <= 32) text = 894 + static_cast<int>(code - 28);
      if (code == 40) text = 915;
      if (text) NoticeLine(*this, text, kNoticePink, kNoticeCategoryCodes);
      return;
    }
    case 0x0216: {
      const std::uint32_t code = packet.U32(2);
      if (code <= 2) NoticeLine(*this, code == 0 ? 899 : code == 1 ? 900 : 916, kNoticePink);
      return;
    }
    case 0x0289: {
      static constexpr int kTexts[] = {1227, 1228, 56, 1229, 1230, 1254, 1813};  // results 1 to 7
      const int result = packet.I16(10);
      if (result == 0 || result == 8) {
        g_clientState.m_cashPoints = packet.U32Held(2);
        g_clientState.m_freeCashPoints = packet.U32Held(6);
        // The point shop's list window shows both balances.
        if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
          if (UIWindow* shop = windows->GetWindow(kItemShopWnd)) shop->Invalidate();
        ShowNotice(*this, result == 0 ? 54 : 1814, result == 0 ? kNoticeCyan : kNoticeRed);
      } else if (result >= 1 && result <= 7) {
        ShowNotice(*this, kTexts[result - 1], kNoticeRed);
      } else if (result == 9) {
        ShowNotice(*this, 1572, kNoticeRed);
      }
      return;
    }
    case 0x0849: {
      const int kind = packet.I16(6);
      if (kind == 0 || kind == 8)
        WindowMgrLink().SendToWindow(kZCashWnd, kCashShopValuesMsg, packet.U32(8), packet.U32(12));
      if (kind == 0) return;
      ShowNotice(*this, kind == 8 ? 1814 : kind >= 9 && kind <= 12 ? 1944 + (kind - 9) : 57, kNoticeRed);
      return;
    }
    case 0x08CE:
      NoticeLine(*this, 1950, kNoticeRed);
      return;
    case 0x02C9:
      NoticeLine(*this, packet.U8(2) != 0 ? 1325 : 1326, kNoticeLightYellow);
      return;
    default:
      return;
  }
}

// ---- Message numbers and formatted texts ----

void CGameMode::OnMessageNumber(const PacketView& packet) {
  const int number = packet.U16(2);
  std::uint32_t colour = packet.Id() == 0x09CD ? packet.U32(4) & 0xFFFFFF : kNoticeWhite;
  if (IsRedMessageNumber(number)) colour = kNoticeRed;
  const char* text = GetMessageText(number);
  ShowChatLine(text, colour, kChatLineSystem);
  WindowMgrLink().SendMsg(kMgrChatLine2, reinterpret_cast<std::intptr_t>(text), colour, 0, 0);
}

void CGameMode::OnFormattedMessage(const PacketView& packet) {
  if (packet.Id() == 0x0A6F) {
    OnFormattedMessage(packet.U16(4), packet.U32(6), packet.Text(10, std::max(0, packet.Length() - 10)));
    return;
  }
  const char* tmpl = GetMessageText(packet.U16(4));
  const int count = CountTextConversions(tmpl);
  if (count > kFormattedTextsMax) return;
  // Up to three texts, one after another, each ending at its zero or at the packet's end.
  std::vector<std::string> texts;
  int at = 6;
  for (int i = 0; i < count; ++i) {
    texts.push_back(packet.Text(at, std::max(0, packet.Length() - at)));
    at += static_cast<int>(texts.back().size()) + 1;
  }
  std::string line;
  if (!FormatWithTexts(tmpl, texts, line)) return;
  if (line.size() > kFormattedLineMax) line.resize(kFormattedLineMax);
  WriteChatLine(line, kNoticeWhite, kChatLineSystem);
}

void CGameMode::OnFormattedMessage(int number, std::uint32_t colour, const std::string& text) {
  std::string line;
  if (!FormatWithTexts(GetMessageText(number), {text}, line) || line.empty()) return;
  WriteChatLine(line, colour & 0xFFFFFF, kChatLineSystem);
}

void CGameMode::OnServerText(const PacketView& packet) {
  switch (packet.Id()) {
    case 0x081F: {
      const std::string text = packet.Text(9, std::max(0, packet.Length() - 9));
      if (!text.empty()) WriteChatLine(text, packet.U32(5) & 0xFFFFFF, packet.U8(4));
      return;
    }
    case 0x0ADB:
      WriteChatLine(packet.Text(8, std::max(0, packet.Length() - 8)), packet.U32(4) & 0xFFFFFF,
                    kChatLineSystem);
      return;
    default:
      ShowChatLine(packet.Text(4, std::max(0, packet.Length() - 4)), kNoticeYellow);
      return;
  }
}

void CGameMode::OnEquipViewSetting(const PacketView& packet) {
  std::int32_t setting;
  if (packet.Id() == 0x02D9) {
    if (packet.U32(2) != 0) return;
    setting = packet.I32(6);
  } else {
    setting = packet.U8(2);
  }
  m_equipViewSetting = setting;
  NoticeLine(*this, setting != 0 ? 1359 : 1358, kNoticeLightYellow);
  WindowMgrLink().SendToWindow(kEquipWnd, kEquipViewChangedMsg);
}

void CGameMode::OnAmountNotice(const PacketView& packet) {
  if (packet.U32(2) != static_cast<std::uint32_t>(g_clientState.m_accountId)) return;
  const std::int32_t amount = packet.I32(6);
  const int kind = packet.U16(10);
  std::string line;
  if (kind == 1 || kind == 2) line = FormatMessageText(kind == 1 ? 1613 : 1614, {amount});
  line += GetMessageText(amount < 0 ? 1616 : 1615);
  WriteChatLine(line, packet.I16(12) == 1 ? kNoticeAmountHighlight : kNoticeYellow, kNoticeCategoryAmount);
}

void CGameMode::OnBossInfo(const PacketView& packet) {
  m_bossMarkerX = m_bossMarkerY = -1;
  const int kind = packet.U8(2);
  if (kind > 3) return;
  const std::string name = packet.Text(19, std::max(0, packet.Length() - 19));
  std::string text;
  if (kind == 1 || kind == 2) {
    m_bossMarkerX = packet.I32(3);
    m_bossMarkerY = packet.I32(7);
    if (kind == 1) return;
    text = FormatMessageText(1225, {name});
  } else if (kind == 0) {
    text = GetMessageText(1223);
  } else if (packet.U16(11) == 0 && packet.U16(13) == 1) {
    text = FormatMessageText(1261, {name});
  } else {
    text =
        FormatMessageText(1224, {name, static_cast<int>(packet.U16(11)), static_cast<int>(packet.U16(13))});
  }
  ShowChatLine(text, kNoticeWhite, kChatLineSystem);
  WindowMgrLink().SendMsg(kMgrChatLine2, reinterpret_cast<std::intptr_t>(text.c_str()), kNoticeWhite, 0, 0);
}

void CGameMode::OnHuntingList(const PacketView& packet) {
  const std::string text = packet.Text(4, std::min(kHuntingListMax, std::max(0, packet.Length() - 4)));
  WriteChatLine(kHuntingHeader, kHuntingRuleColour, kChatLineSystem);
  WriteChatLine(text, kHuntingTextColour, kChatLineSystem);
  WriteChatLine(kHuntingFooter, kHuntingRuleColour, kChatLineSystem);
}

// ---- The play plan ----

void CGameMode::OnPlanTimeLeft(const PacketView& packet) {
  const std::uint32_t plan = packet.U32(2);
  const auto seconds = static_cast<std::int64_t>(packet.U32(6));
  const int minutes = static_cast<int>(seconds / 60), rest = static_cast<int>(seconds % 60);
  std::string line;
  if (ServiceType == 0) {
    const char* tmpl = plan == 100 ? kPlan100 : plan == 200 ? kPlan200 : plan == 300 ? kPlan300 : nullptr;
    if (!tmpl) return;
    line = BuiltIn(tmpl, "dd", {minutes, rest});
  } else if (ServiceType == 6) {
    line = BuiltIn(kPlanVoucher, "d", {minutes});
  } else {
    return;
  }
  WriteChatLine(line, kNoticeWhite, kChatLineSystem);
}

void CGameMode::OnPlanInfo(const PacketView& packet) {
  const std::uint32_t flags = packet.U32(2);
  const std::int64_t end = packet.U32(6);
  const std::int64_t left = packet.U32(10);
  const std::int64_t now = plat::WallTime32();
  plat::LocalDateTime endTime;
  if (!plat::ToLocal(end, endTime)) endTime = plat::LocalDateTime();
  const bool ahead = end > now;
  const int hours = static_cast<int>(left / 3600), minutes = static_cast<int>(left / 60 % 60),
            seconds = static_cast<int>(left % 60);
  std::string line;
  if (ServiceType == 3 && (flags == 1 || flags == 2)) {
    line = flags == 1 ? FormatMessageText(1124, {static_cast<int>(end / 86400 + 1)})
                      : FormatMessageText(1125, {hours, minutes, seconds});
  } else if (flags == 100) {
    if (ahead && left > 0)
      line =
          BuiltIn(kPlanMixed, "dddddd", {endTime.year, endTime.month, endTime.day, hours, minutes, seconds});
    else if (ahead)
      line =
          BuiltIn(kPlanFlat, "dddddd",
                  {endTime.year, endTime.month, endTime.day, endTime.hour, endTime.minute, endTime.second});
    else if (left > 0)
      line = BuiltIn(kPlanMetered, "ddd", {hours, minutes, seconds});
    else
      line = kPlanFree;
  } else if (flags == 1000) {
    line = kPlanPcRoom;
  } else if (flags == 10000) {
    line = kPlanTwoHours;
  } else if (flags < 0x8000 || flags > 0x80FF) {
    line = kPlanFailed;
  } else {
    if (flags & 0x20) line += kPlanSilver;
    if (flags & 0x40) line += kPlanGold;
    if (flags & 0x80) line += kPlanSpecial;
    if (flags & 1) {
      line += kPlanPremium;
      if (flags & 0x10) {
        line += " + Advanced Package";
      } else {
        if (flags & 2) line += " + Exp UP";
        if (flags & 4) line += " + Item UP";
        if (flags & 8) line += " + Death Down";
        if (ahead && left > 0)
          line += BuiltIn(kPlanEndAndLeft, "dddddd",
                          {endTime.year, endTime.month, endTime.day, hours, minutes, seconds});
        else if (ahead)
          line += BuiltIn(kPlanEndOnly, "ddd", {endTime.year, endTime.month, endTime.day});
        else if (left > 0)
          line += BuiltIn(kPlanLeftOnly, "ddd", {hours, minutes, seconds});
      }
    }
  }
  WriteChatLine(line, kNoticeWhite, kChatLineSystem);
}

// ---- Balloon notices ----

void CGameMode::OnBalloonNotice(const PacketView& packet) {
  const std::string name = packet.Text(2, 24);
  const std::int32_t value = packet.I32(26);
  const int level = packet.U8(30);
  const int kind = packet.U8(31);
  const char* player = g_clientState.GetCharName();
  const std::string own = player ? player : "";
  std::string text;
  int effect = 0;
  bool sound = false;
  const auto leveled = [&](int first, const std::string& other) {
    if (level <= 2) text = FormatMessageText(first + level, {own, other});
  };
  const auto jobOrName = [&] {
    if (!name.empty()) return name;
    const char* job = g_clientState.GetJobName(value, 1);
    return std::string(job ? job : "");
  };
  switch (kind) {
    case 0:
      leveled(837, name);
      break;
    case 1:
      leveled(840, name);
      effect = kNoticeEffect, sound = true;
      break;
    case 10:
      leveled(843, jobOrName());
      break;
    case 11:
      leveled(846, jobOrName());
      effect = kNoticeEffect, sound = true;
      break;
    case 20:
      text = FormatMessageText(927, {name, level});
      effect = kNoticeEffect;
      break;
    case 21:
      text = FormatMessageText(1190, {name});
      effect = kNoticeEffect;
      break;
    case 22: {
      InventoryItem item;
      item.SetItemId(value);
      std::string base;
      item.GetBaseName(base);
      text = FormatMessageText(1265, {base});
      effect = kNoticeEffect;
      break;
    }
    case 30:
      text = GetMessageText(1033);
      effect = kNoticeEffect30;
      break;
    case 40:
      text = "Target HP : " + std::to_string(value);
      break;
    default:
      break;
  }
  // The balloon is made (and stamped) whatever the kind; a kind without a text keeps the one it had.
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon1, m_noticeBalloon1Time);
  if (balloon) {
    if (!text.empty()) balloon->SetText(text.c_str(), kBalloonNoticePiece);
    balloon->SetLineWidth(kBalloonNoticeWidth);
    PlaceNoticeBalloon(*balloon, kBalloonNoticeTop);
    balloon->SetTextColor(kNoticeBalloonColour);
  }
  if (effect) LaunchNoticeEffect(m_world, effect);
  if (sound) PlayNoticeSound();
}

void CGameMode::OnBalloonCounts(const PacketView& packet) {
  const std::string text = ServiceType == 12
                               ? std::string(GetMessageText(1125))
                               : FormatMessageText(1271, {packet.I32(2), packet.I32(6), packet.I32(10)});
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon1, m_noticeBalloon1Time);
  if (text.empty()) return;
  if (balloon) {
    balloon->SetText(text.c_str(), kBalloonNoticePiece);
    PlaceNoticeBalloon(*balloon, kBalloonNoticeTop);
    balloon->SetTextColor(kNoticeCountsColour);
  }
  if (ServiceType == 0) WriteChatLine(text, kNoticeCountsColour, kChatLineSystem);
}

// ---- Install ----

void InstallNoticeHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00CA, GameHandler<&CGameMode::OnResultNotice>},
      {0x010B, GameHandler<&CGameMode::OnResultNotice>},
      {0x010D, GameHandler<&CGameMode::OnResultNotice>},
      {0x013B, GameHandler<&CGameMode::OnResultNotice>},
      {0x01FE, GameHandler<&CGameMode::OnResultNotice>},
      {0x0215, GameHandler<&CGameMode::OnResultNotice>},
      {0x0216, GameHandler<&CGameMode::OnResultNotice>},
      {0x0289, GameHandler<&CGameMode::OnResultNotice>},
      {0x0849, GameHandler<&CGameMode::OnResultNotice>},
      {0x08CE, GameHandler<&CGameMode::OnResultNotice>},
      {0x02C9, GameHandler<&CGameMode::OnResultNotice>},
      {0x0291, GameHandler<&CGameMode::OnMessageNumber>},
      {0x09CD, GameHandler<&CGameMode::OnMessageNumber>},
      {0x02C2, GameHandler<&CGameMode::OnFormattedMessage>},
      {0x0A6F, GameHandler<&CGameMode::OnFormattedMessage>},
      {0x081F, GameHandler<&CGameMode::OnServerText>},
      {0x0ADB, GameHandler<&CGameMode::OnServerText>},
      {0x0B55, GameHandler<&CGameMode::OnServerText>},
      {0x02D9, GameHandler<&CGameMode::OnEquipViewSetting>},
      {0x02DA, GameHandler<&CGameMode::OnEquipViewSetting>},
      {0x07F6, GameHandler<&CGameMode::OnAmountNotice>},
      {0x0293, GameHandler<&CGameMode::OnBossInfo>},
      {0x027A, GameHandler<&CGameMode::OnHuntingList>},
      {0x01C2, GameHandler<&CGameMode::OnPlanTimeLeft>},
      {0x01C1, GameHandler<&CGameMode::OnPlanInfo>},
      {0x020E, GameHandler<&CGameMode::OnBalloonNotice>},
      {0x027B, GameHandler<&CGameMode::OnBalloonCounts>},
  };
  InstallGameHandlers(kEntries);
}
