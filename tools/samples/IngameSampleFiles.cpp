#include "samples/IngameSampleFiles.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "samples/LoginRoadBitmaps.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace fixtures {

namespace {

// A w x h picture: a border colour around a fill, with an optional darker band across the middle.
IngameSampleFile Box(const std::string& name, int w, int h, std::uint32_t border, std::uint32_t fill) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] =
          (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? border : fill;
  return IngameSampleFile{name, WriteBmp24(w, h, px)};
}

// A 14 x 14 piece of the tiled box frame: the frame's band in one colour, with the box's outer line only
// on the sides the piece names (l, r, m: left, right, neither; u, d, m: up, down, neither), so that the
// pieces laid side by side join into one frame around the box.
IngameSampleFile BoxEdge(const std::string& name, const char* place) {
  constexpr int kSide = 14;
  constexpr std::uint32_t kLine = 0xFF405070u, kBand = 0xFFC8D0E0u;
  const bool left = place[0] == 'l', right = place[0] == 'r', up = place[1] == 'u', down = place[1] == 'd';
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kSide) * kSide, kBand);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if ((left && x == 0) || (right && x == kSide - 1) || (up && y == 0) || (down && y == kSide - 1))
        px[static_cast<std::size_t>(y) * kSide + x] = kLine;
  return IngameSampleFile{name, WriteBmp24(kSide, kSide, px)};
}

// A face filled in one colour inside a one-pixel edge, its caption (if any) centred in white.
IngameSampleFile FramedFace(const std::string& name, int w, int h, std::uint32_t edge, std::uint32_t fill,
                            const std::string& caption) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? edge : fill;
  if (!caption.empty())
    PrintPixelText(px, w, h, (w - PixelTextWidth(caption)) / 2, (h - 5) / 2, caption, 0xFFFFFFFFu);
  return IngameSampleFile{name, WriteBmp24(w, h, px)};
}

// A button in three states: normal, hover (lighter) and pressed (darker), its caption in white.
void Button(std::vector<IngameSampleFile>& out, const std::string& base, const std::string& caption, int w,
            int h, std::uint32_t fill) {
  const std::pair<const char*, std::uint32_t> states[] = {
      {".bmp", fill}, {"_a.bmp", fill | 0xFF404040u}, {"_b.bmp", fill & 0xFFB0B0B0u}};
  for (const auto& [suffix, face] : states)
    out.push_back(FramedFace(base + suffix, w, h, 0xFF303030u, face, caption));
}

// A round mark of the given diameter in one colour, centred in a square of `side` on the colour key.
IngameSampleFile RoundMark(const std::string& name, int side, int diameter, std::uint32_t colour) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(side) * side, 0xFFFF00FFu);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int dx = 2 * x - side + 1, dy = 2 * y - side + 1;
      if (dx * dx + dy * dy <= diameter * diameter) px[static_cast<std::size_t>(y) * side + x] = colour;
    }
  return IngameSampleFile{name, WriteBmp24(side, side, px)};
}

// A round item picture (24 x 24).
IngameSampleFile Icon(const std::string& name, std::uint32_t colour) {
  return RoundMark(name, 24, 20, colour);
}

// A small round mark (the messenger's online and leader icons, 12 x 12).
IngameSampleFile Dot(const std::string& name, std::uint32_t colour) {
  return RoundMark(name, 12, 9, colour);
}

// The messenger's bottom strip, its seven buttons (each its own colour: the tooltips name them) and the
// icons of its online members and of the party leader.
void MessengerBitmaps(std::vector<IngameSampleFile>& out) {
  const std::string b = "basic_interface\\";
  for (const char* piece : {"mesbtn_left", "mesbtn_mid", "mesbtn_right"})
    out.push_back(Box(b + piece + ".bmp", 7, 24, 0xFFB0BCCCu, 0xFFD8E0EAu));
  const std::uint32_t fills[7] = {0xFF8A8A8Au, 0xFF6A8ABCu, 0xFF8A8A8Au, 0xFF6ABC8Au,
                                  0xFFBC6A6Au, 0xFFBCAA6Au, 0xFF9A6ABCu};
  for (int k = 0; k < 7; ++k) Button(out, b + "mesbtn_0" + std::to_string(k + 1), "", 24, 20, fills[k]);
  out.push_back(Dot(b + "grp_online.bmp", 0xFF30C040u));
  out.push_back(Dot(b + "grp_leader.bmp", 0xFFE0B020u));
  // The chat filter window's mark of a chat kind left out of a tab (grp_online marks one shown).
  out.push_back(Dot(b + "grp_offline.bmp", 0xFF909090u));
}

// The chat room maker's body under its title bar (drawn 17 pixels down the window), with the labels of
// its fields beside them: the title edit, the user limit and the room kind, the password edit.
IngameSampleFile ChatRoomMakerBody() {
  constexpr int kW = 280, kH = 103, kTitleBar = 17;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[static_cast<std::size_t>(y) * kW + x] =
          (x == 0 || y == 0 || x == kW - 1 || y == kH - 1) ? 0xFF506070u : 0xFFE8ECF0u;
  const struct {
    int x, windowY;
    const char* text;
  } labels[] = {{8, 29, "TITLE"}, {8, 53, "USERS"}, {150, 53, "KIND"}, {146, 75, "PASS"}};
  for (const auto& l : labels) PrintPixelText(px, kW, kH, l.x, l.windowY - kTitleBar, l.text, 0xFF303848u);
  return IngameSampleFile{"basic_interface\\chatwin0_bg.bmp", WriteBmp24(kW, kH, px)};
}

// The sample map's minimap: grass with the pond (its centre at 0.275 of the map's width and height,
// its radius 0.1125 of the width, as the sample map makes it), the map's first row at the bottom as the
// minimap reads it.
IngameSampleFile SampleMinimap() {
  constexpr int kSide = 128;
  std::vector<std::uint32_t> px(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSide;
      const float v = (static_cast<float>(kSide - 1 - y) + 0.5f) / kSide;
      const float du = u - 0.275f, dv = v - 0.275f;
      const bool pond = du * du + dv * dv <= 0.1125f * 0.1125f;
      const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
      px[static_cast<std::size_t>(y) * kSide + x] = edge ? 0xFF303830u : pond ? 0xFF3070C8u : 0xFF5E8A48u;
    }
  return IngameSampleFile{"map\\sample.bmp", WriteBmp24(kSide, kSide, px)};
}

// The player's arrow on the minimap: a white arrow pointing up on the colour key.
IngameSampleFile MinimapArrow() {
  constexpr int kSide = 16;
  std::vector<std::uint32_t> px(kSide * kSide, 0xFFFF00FFu);
  for (int y = 2; y < kSide - 2; ++y) {
    const int half = (y - 2) / 2;
    for (int x = kSide / 2 - 1 - half; x <= kSide / 2 + half; ++x)
      if (x >= 0 && x < kSide) px[static_cast<std::size_t>(y) * kSide + x] = 0xFFFFFFFFu;
  }
  return IngameSampleFile{"map\\map_arrow.bmp", WriteBmp24(kSide, kSide, px)};
}

// The chat window's small pictures under "basic_interface\": its title buttons (detach, filter, new
// tab, close tab, and a detached tab's dock button; "_a" normal, "_b" hover and pressed) with a
// one-letter glyph, the whisper-name list
// button ("dialog_btn0" to "2") with a down arrow, the chat-mode and lock icons and the bottom grip.
void ChatWindowBitmaps(std::vector<IngameSampleFile>& out) {
  const std::string folder = "basic_interface\\";
  auto face = [&](const std::string& name, int w, int h, std::uint32_t fill, const std::string& glyph) {
    out.push_back(FramedFace(folder + name, w, h, 0xFF1A2A44u, fill, glyph));
  };
  const std::pair<const char*, const char*> titleButtons[] = {{"stickoff", "D"},
                                                              {"stickon", "A"},
                                                              {"battle_option2", "F"},
                                                              {"battle_option", "+"},
                                                              {"wnd_mini", "X"}};
  for (const auto& [base, glyph] : titleButtons) {
    face(std::string(base) + "_a.bmp", 11, 11, 0xFF5A7AACu, glyph);
    face(std::string(base) + "_b.bmp", 11, 11, 0xFF86A6D6u, glyph);
  }
  const std::uint32_t arrowFaces[] = {0xFF5A7AACu, 0xFF86A6D6u, 0xFF3A5A8Cu};
  for (int state = 0; state < 3; ++state) {
    const int w = 11, h = 16;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, arrowFaces[state]);
    for (int row = 0; row < 4; ++row)
      for (int x = 2 + row; x <= 8 - row; ++x) px[static_cast<std::size_t>(6 + row) * w + x] = 0xFFFFFFFFu;
    out.push_back(
        IngameSampleFile{folder + "dialog_btn" + std::to_string(state) + ".bmp", WriteBmp24(w, h, px)});
  }
  face("chatmode_on.bmp", 14, 11, 0xFF40A040u, "C");
  face("chatmode_off.bmp", 14, 11, 0xFF808080u, "C");
  face("lock_dragwnd.bmp", 9, 11, 0xFF806040u, "L");
  face("unlock_dragwnd.bmp", 9, 11, 0xFFC0A060u, "U");
  face("dialog_mid.bmp", 10, 4, 0xFF8A96AAu, "");
}

// The skill list's pictures under "basic_interface\\": its top bar (20 high) and bottom bar (32 high),
// each a left and a right end 12 wide and a middle 5 wide, the empty tree cell, the raise button and the
// use-level arrow; its apply and reset buttons; the skill icons of the test server's two skills and the
// icon of a skill without one.
void SkillWindowBitmaps(std::vector<IngameSampleFile>& out) {
  const std::string folder = "basic_interface\\";
  auto bar = [&](const std::string& name, int w, int h, bool top) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool edge = top ? y == 0 : y == h - 1;
        px[static_cast<std::size_t>(y) * w + x] = edge ? 0xFF18284Au : top ? 0xFF4A6EA8u : 0xFFDCE2ECu;
      }
    out.push_back(IngameSampleFile{folder + name, WriteBmp24(w, h, px)});
  };
  for (const char* piece : {"left", "right"}) {
    bar(std::string("skill_upbar_") + piece + ".bmp", 12, 20, true);
    bar(std::string("skill_botbar_") + piece + ".bmp", 12, 32, false);
  }
  bar("skill_upbar_mid.bmp", 5, 20, true);
  bar("skill_botbar_mid.bmp", 5, 32, false);
  out.push_back(Box(folder + "no_skill.bmp", 24, 24, 0xFFB0B8C8u, 0xFFE8ECF0u));
  const std::pair<const char*, std::uint32_t> raise[] = {
      {"skill_up_a.bmp", 0xFF4A8A4Au}, {"skill_up_b.bmp", 0xFF6AAA6Au}, {"skill_up_c.bmp", 0xFF2A6A2Au}};
  for (const auto& [name, fill] : raise) {
    std::vector<std::uint32_t> px(14 * 14, fill);
    PrintPixelText(px, 14, 14, (14 - PixelTextWidth("+")) / 2, 4, "+", 0xFFFFFFFFu);
    out.push_back(IngameSampleFile{folder + name, WriteBmp24(14, 14, px)});
  }
  std::vector<std::uint32_t> arrow(11 * 11, 0xFFFF00FFu);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x)
      if (8 - x >= 0 && 8 - x <= 5 - (y > 5 ? y - 5 : 5 - y))
        arrow[static_cast<std::size_t>(y) * 11 + x] = 0xFF2050A0u;
  out.push_back(IngameSampleFile{folder + "arw_left.bmp", WriteBmp24(11, 11, arrow)});
  Button(out, "btn_apply", "APPLY", 42, 20, 0xFF6A8ABCu);
  Button(out, "btn_reset", "RESET", 42, 20, 0xFF6A8ABCu);
  out.push_back(Icon("item\\AL_HEAL.bmp", 0xFF40C060u));
  out.push_back(Icon("item\\WZ_STORM.bmp", 0xFF6060E0u));
  // The test server's guild skills, on the guild window's skill page.
  out.push_back(Icon("item\\GD_APPROVAL.bmp", 0xFFD0A040u));
  out.push_back(Icon("item\\GD_KAFRACONTRACT.bmp", 0xFFC05050u));
  out.push_back(Icon("item\\am_berserkpitcher.bmp", 0xFF808080u));
}

// The loading screen's picture ("loading00.jpg", shown behind the loading bar while a map loads): a
// dusk sky over green hills with the game's name; and the chat window's input bar background
// ("basic_interface\\dialog_bg.bmp", 600 x 24).
void LoadingAndInputBarBitmaps(std::vector<IngameSampleFile>& out) {
  constexpr int w = 640, h = 480;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int hill = 330 + static_cast<int>(30.0 * std::sin(x / 70.0)) + (x % 160 < 80 ? 0 : 10);
      std::uint32_t c = 0xFF000000u | static_cast<std::uint32_t>(40 + y / 4) << 16 |
                        static_cast<std::uint32_t>(50 + y / 5) << 8 | static_cast<std::uint32_t>(120 + y / 6);
      if (y > hill) c = 0xFF000000u | static_cast<std::uint32_t>(40 + (y - hill) / 6) << 16 | 0x7A00u | 0x30u;
      px[static_cast<std::size_t>(y) * w + x] = c;
    }
  PrintPixelText(px, w, h, (w - PixelTextWidth("VELMORIA", 6)) / 2, 150, "VELMORIA", 0xFFF0E0A0u, 6);
  out.push_back(IngameSampleFile{"loading00.jpg", WriteJpeg(w, h, px, 90)});
  std::vector<std::uint32_t> bar(600 * 24, 0xFFB8C2D2u);
  for (int x = 0; x < 600; ++x) bar[static_cast<std::size_t>(x)] = 0xFF8A96AAu;
  out.push_back(IngameSampleFile{"basic_interface\\dialog_bg.bmp", WriteBmp24(600, 24, bar)});
}

// The menu strip's icon buttons, "VO_menu_icon\<name>_1" to "_3" (normal, hover, pressed; the mail
// button's under "basic_interface\tarvosystem\renewal\"): 36 x 20 faces with a short caption.
void MenuStripIcons(std::vector<IngameSampleFile>& out) {
  constexpr int kW = 36, kH = 20;
  const std::pair<const char*, const char*> icons[] = {
      {"info", "INFO"},    {"skill", "SKILL"}, {"item", "ITEM"},   {"map", "MAP"},
      {"party", "PARTY"},  {"guild", "GUILD"}, {"quest", "QUEST"}, {"option", "MENU"},
      {"booking", "BOOK"}, {"rec", "REC"},     {"battle", "BTL"},  {"mail", "MAIL"}};
  const std::uint32_t faces[] = {0xFF3A5A8Au, 0xFF5A7AAAu, 0xFF1A3A6Au};
  for (const auto& [name, caption] : icons)
    for (int state = 0; state < 3; ++state) {
      std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH, faces[state]);
      for (int x = 0; x < kW; ++x)
        px[static_cast<std::size_t>(x)] = px[static_cast<std::size_t>(kH - 1) * kW + x] = 0xFF182840u;
      for (int y = 0; y < kH; ++y)
        px[static_cast<std::size_t>(y) * kW] = px[static_cast<std::size_t>(y) * kW + kW - 1] = 0xFF182840u;
      PrintPixelText(px, kW, kH, (kW - PixelTextWidth(caption)) / 2, 7, caption, 0xFFFFFFFFu);
      const std::string folder =
          std::string(name) == "mail" ? "basic_interface\\tarvosystem\\renewal\\" : "VO_menu_icon\\";
      out.push_back(
          IngameSampleFile{folder + name + "_" + std::to_string(state + 1) + ".bmp", WriteBmp24(kW, kH, px)});
    }
}

// The Esc menu's buttons, "esc_NN" + "a", "b", "c" (normal, hover, pressed): wide faces with their
// captions.
void EscMenuButtons(std::vector<IngameSampleFile>& out) {
  constexpr int kW = 222, kH = 20;
  const std::pair<const char*, const char*> buttons[] = {
      {"esc_01", "CHARACTER SELECT"}, {"esc_06", "GRAPHICS"},   {"esc_07", "SOUND"},
      {"esc_08", "HOTKEYS"},          {"esc_09", "EXIT GAME"},  {"esc_02", "CANCEL"},
      {"esc_05", "REVIVE HERE"},      {"esc_10", "SAVE POINT"},
  };
  const std::pair<const char*, std::uint32_t> states[] = {
      {"a", 0xFF4A6A9Au}, {"b", 0xFF6A8ABAu}, {"c", 0xFF2A4A7Au}};
  for (const auto& [base, caption] : buttons)
    for (const auto& [suffix, face] : states) {
      std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH, face);
      for (int x = 0; x < kW; ++x)
        px[static_cast<std::size_t>(x)] = px[static_cast<std::size_t>(kH - 1) * kW + x] = 0xFF182840u;
      for (int y = 0; y < kH; ++y)
        px[static_cast<std::size_t>(y) * kW] = px[static_cast<std::size_t>(y) * kW + kW - 1] = 0xFF182840u;
      const int textX = (kW - PixelTextWidth(caption, 2)) / 2;
      PrintPixelText(px, kW, kH, textX, 5, caption, 0xFFFFFFFFu, 2);
      out.push_back(IngameSampleFile{std::string(base) + suffix + ".bmp", WriteBmp24(kW, kH, px)});
    }
}

// The mail windows' faces under "basic_interface\tarvosystem\renewal\": the list's and the letter's
// backgrounds, the buttons and tabs ("_out", "_over", "_press") with short captions, the check boxes,
// the item slots and the mail-arrived icon.
void MailWindowBitmaps(std::vector<IngameSampleFile>& out) {
  const std::string folder = "basic_interface\\tarvosystem\\renewal\\";
  out.push_back(Box(folder + "bg_tarvo_list.bmp", 309, 416, 0xFF506070u, 0xFFE8ECF0u));
  out.push_back(Box(folder + "bg_tarvo_read.bmp", 300, 400, 0xFF506070u, 0xFFE8ECF0u));
  out.push_back(Box(folder + "checkbox_on.bmp", 14, 14, 0xFF405070u, 0xFF405070u));
  out.push_back(Box(folder + "checkbox_off.bmp", 14, 14, 0xFF405070u, 0xFFFFFFFFu));
  out.push_back(Box(folder + "checkbox_search_on.bmp", 10, 10, 0xFF405070u, 0xFF405070u));
  out.push_back(Box(folder + "checkbox_search_off.bmp", 10, 10, 0xFF405070u, 0xFFFFFFFFu));
  out.push_back(Box(folder + "shadow_item_off.bmp", 32, 32, 0xFFA0A8B0u, 0xFFD8E0E8u));
  out.push_back(Box(folder + "shadow_item_on.bmp", 32, 32, 0xFF8090A0u, 0xFFC8D0E0u));
  struct Face {
    const char* name;
    const char* caption;
    int w, h;
  };
  const Face faces[] = {{"btn_listtab_default", "INBOX", 66, 20},
                        {"btn_listtab_admin", "ADMIN", 66, 20},
                        {"btn_listtab_return", "RETURN", 66, 20},
                        {"btn_listtab_search", "FOUND", 66, 20},
                        {"btn_refresh", "R", 24, 18},
                        {"btn_write", "W", 24, 18},
                        {"btn_prev", "<", 22, 18},
                        {"btn_next", ">", 22, 18},
                        {"btn_search", "GO", 26, 18},
                        {"btn_delete", "DELETE", 50, 20},
                        {"btn_confirm_id", "OK", 30, 18},
                        {"btn_send", "SEND", 50, 20},
                        {"btn_receive", "TAKE", 40, 20},
                        {"btn_reply", "REPLY", 50, 20}};
  const std::pair<const char*, std::uint32_t> states[] = {
      {"_out", 0xFF3A5A8Au}, {"_over", 0xFF5A7AAAu}, {"_press", 0xFF1A3A6Au}};
  for (const Face& f : faces)
    for (const auto& [suffix, colour] : states) {
      std::vector<std::uint32_t> px(static_cast<std::size_t>(f.w) * f.h, colour);
      PrintPixelText(px, f.w, f.h, (f.w - PixelTextWidth(f.caption)) / 2, (f.h - 5) / 2, f.caption,
                     0xFFFFFFFFu);
      out.push_back(IngameSampleFile{folder + f.name + suffix + ".bmp", WriteBmp24(f.w, f.h, px)});
    }
  std::vector<std::uint32_t> icon(43 * 43, 0xFFC08A30u);
  PrintPixelText(icon, 43, 43, (43 - PixelTextWidth("MAIL")) / 2, 19, "MAIL", 0xFFFFFFFFu);
  out.push_back(IngameSampleFile{folder + "icon_noti_gotmail.bmp", WriteBmp24(43, 43, icon)});
}

// The notice icons in the screen's lower corners, "basic_interface\<name>_off" and "_on" (the level-up
// and the new-quest icons): 43 x 43 faces with a short caption, lighter when pressed.
void NoticeIcons(std::vector<IngameSampleFile>& out) {
  constexpr int kSide = 43;
  const struct {
    const char* name;
    const char* caption;
    std::uint32_t face;
  } icons[] = {{"lv_up", "LV UP", 0xFF3A8A4Au}, {"quest", "QUEST", 0xFFB0702Au}};
  for (const auto& icon : icons)
    for (const bool on : {false, true})
      out.push_back(FramedFace(std::string("basic_interface\\") + icon.name + (on ? "_on" : "_off") + ".bmp",
                               kSide, kSide, 0xFF202020u, on ? (icon.face | 0xFF404040u) : icon.face,
                               icon.caption));
}

// The quest list's tab strip, "basic_interface\tab_que_01" to "_03" (the first, second or third tab
// selected): 20 x 94, three tabs of 31 pixels, their captions (active, inactive, all quests) stacked
// letter under letter, the selected tab lighter.
void QuestTabs(std::vector<IngameSampleFile>& out) {
  constexpr int kW = 20, kH = 94, kTab = 31;
  const char* const captions[] = {"ON", "OFF", "ALL"};
  for (int selected = 0; selected < 3; ++selected) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH, 0xFFB0B8C8u);
    for (int tab = 0; tab < 3; ++tab) {
      const int top = tab * kTab;
      const std::uint32_t face = tab == selected ? 0xFFF0F3F8u : 0xFFB0B8C8u;
      for (int y = top; y < top + kTab && y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          px[static_cast<std::size_t>(y) * kW + x] =
              x == 0 || y == top || x == kW - 1 || y == top + kTab - 1 ? 0xFF506070u : face;
      const std::string caption = captions[tab];
      const int first = top + (kTab - 7 * static_cast<int>(caption.size()) + 2) / 2;
      for (std::size_t i = 0; i < caption.size(); ++i)
        PrintPixelText(px, kW, kH, (kW - PixelTextWidth(caption.substr(i, 1))) / 2,
                       first + 7 * static_cast<int>(i), caption.substr(i, 1), 0xFF202830u);
    }
    out.push_back(IngameSampleFile{"basic_interface\\tab_que_0" + std::to_string(selected + 1) + ".bmp",
                                   WriteBmp24(kW, kH, px)});
  }
}

// The quest detail window's face, "basic_interface\quest_window.bmp" (350 x 375): a title strip, the
// icon's box, white panels under the description (21, 131) and the summary (21, 281), and the target row
// at y 340: a dark band under the target's light name, the list button's place (que_btn, 164) and a
// light band under the count and the time; its close button "que_close_off" / "_on" at (334, 3).
void QuestDetailBitmaps(std::vector<IngameSampleFile>& out) {
  constexpr int kW = 350, kH = 375;
  constexpr std::uint32_t kEdge = 0xFF506070u, kFill = 0xFFE8ECF0u, kWhite = 0xFFFFFFFFu;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kW) * kH, kFill);
  auto rect = [&](int x0, int y0, int x1, int y1, std::uint32_t edge, std::uint32_t fill) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        px[static_cast<std::size_t>(y) * kW + x] =
            x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1 ? edge : fill;
  };
  rect(0, 0, kW, kH, kEdge, kFill);
  rect(0, 0, kW, 17, kEdge, 0xFF4A6EA8u);
  PrintPixelText(px, kW, kH, 8, 6, "QUEST", kWhite);
  rect(18, 18, 46, 46, kEdge, kWhite);
  PrintPixelText(px, kW, kH, 21, 121, "DESCRIPTION", 0xFF404858u);
  rect(18, 128, 331, 256, kEdge, kWhite);
  PrintPixelText(px, kW, kH, 21, 271, "SUMMARY", 0xFF404858u);
  rect(18, 278, 331, 326, kEdge, kWhite);
  rect(18, 337, 182, 360, kEdge, 0xFF304050u);
  rect(200, 337, 331, 360, kEdge, kWhite);
  out.push_back(IngameSampleFile{"basic_interface\\quest_window.bmp", WriteBmp24(kW, kH, px)});
  for (const bool on : {false, true}) {
    constexpr int kSide = 13;
    std::vector<std::uint32_t> close(kSide * kSide, on ? 0xFF86A6D6u : 0xFF5A7AACu);
    for (int i = 3; i < kSide - 3; ++i) {
      close[static_cast<std::size_t>(i) * kSide + i] = kWhite;
      close[static_cast<std::size_t>(i) * kSide + kSide - 1 - i] = kWhite;
    }
    out.push_back(IngameSampleFile{std::string("basic_interface\\que_close_") + (on ? "on" : "off") + ".bmp",
                                   WriteBmp24(kSide, kSide, close)});
  }
  const std::pair<const char*, std::uint32_t> states[] = {
      {"a", 0xFF5A7AACu}, {"b", 0xFF86A6D6u}, {"c", 0xFF3A5A8Cu}};
  for (const auto& [suffix, face] : states) {
    constexpr int kSide = 16;
    std::vector<std::uint32_t> button(kSide * kSide, face);
    for (int row = 0; row < 4; ++row)
      for (int x = 4 + row; x < kSide - 4 - row; ++x)
        button[static_cast<std::size_t>(6 + row) * kSide + x] = kWhite;
    out.push_back(IngameSampleFile{std::string("basic_interface\\que_btn_") + suffix + ".bmp",
                                   WriteBmp24(kSide, kSide, button)});
  }
}

}  // namespace

std::vector<IngameSampleFile> DrawIngameInterface() {
  std::vector<IngameSampleFile> out;
  MailWindowBitmaps(out);
  NoticeIcons(out);
  QuestTabs(out);
  QuestDetailBitmaps(out);
  out.push_back(Box("basic_interface\\homuninfo_bg.bmp", 280, 180, 0xFF506070u, 0xFFE8ECF0u));
  out.push_back(Box("basic_interface\\itemwin_left.bmp", 20, 8, 0xFF8090A0u, 0xFFB0C0D0u));
  out.push_back(Box("basic_interface\\itemwin_right.bmp", 20, 8, 0xFF8090A0u, 0xFFB0C0D0u));
  out.push_back(Box("basic_interface\\itemwin_mid.bmp", 32, 32, 0xFF8090A0u, 0xFFD8E0E8u));
  for (const char* tile : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"})
    out.push_back(BoxEdge(std::string("sysbox_") + tile + ".bmp", tile));
  out.push_back(BoxEdge("sysboxs_ld.bmp", "ld"));
  out.push_back(BoxEdge("sysboxs_rd.bmp", "rd"));
  out.push_back(Box("win_msgbox.bmp", 280, 120, 0xFF506070u, 0xFFF0F0F0u));
  MessengerBitmaps(out);
  out.push_back(ChatRoomMakerBody());
  const std::pair<const char*, const char*> buttons[] = {
      {"btn_del", "DELETE"}, {"btn_skill", "SKILL"}, {"btn_feed", "FEED"},   {"btn_fired", "FIRE"},
      {"btn_back", "BACK"},  {"btn_next", "NEXT"},   {"btn_close", "CLOSE"}, {"btn_exchange", "TRADE"},
      {"btn_buy", "BUY"},    {"btn_sell", "SELL"},   {"btn_edit", "EDIT"}};
  for (const auto& [name, caption] : buttons) Button(out, name, caption, 42, 20, 0xFF6A8ABCu);
  // The search buttons (the party booking list, the shops' search), the booking list's help button and
  // its whisper button (one picture for all three states).
  Button(out, "btn_find", "FIND", 42, 20, 0xFF6A8ABCu);
  Button(out, "battle_field\\btn_help", "HELP", 42, 20, 0xFF6A8ABCu);
  {
    std::vector<IngameSampleFile> whisper;
    Button(whisper, "basic_interface\\direct_chat", "CHAT", 42, 20, 0xFF6ABC8Au);
    out.push_back(std::move(whisper.front()));
  }
  // The trade window: its title strip and its two halves.
  out.push_back(Box("basic_interface\\titlebar_fix2.bmp", 560, 17, 0xFF303840u, 0xFF506880u));
  out.push_back(Box("basic_interface\\exchange_bg2.bmp", 560, 360, 0xFF506070u, 0xFFE8ECF0u));
  Button(out, "btn_rewrite", "EDIT", 42, 18, 0xFF6ABC8Au);
  for (const char* state : {"a", "b", "c"})
    out.push_back(
        Box(std::string("basic_interface\\txtbox_btn_") + state + ".bmp", 13, 18, 0xFF303030u, 0xFFA0A0C0u));
  EscMenuButtons(out);
  ChatWindowBitmaps(out);
  SkillWindowBitmaps(out);
  LoadingAndInputBarBitmaps(out);
  MenuStripIcons(out);
  out.push_back(Icon("item\\red_potion.bmp", 0xFFE02020u));
  out.push_back(Icon("item\\knife.bmp", 0xFF909090u));
  // The sample map's minimap and the player's arrow on it.
  out.push_back(SampleMinimap());
  out.push_back(MinimapArrow());
  return out;
}

namespace {

// Inside an ellipse filling a w x h box.
bool InEllipse(int x, int y, int w, int h) {
  const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
  return static_cast<long>(dx) * dx * h * h + static_cast<long>(dy) * dy * w * w <=
         static_cast<long>(w) * w * h * h;
}

void SetPaletteEntry(SprFileDesc& spr, int index, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  spr.palette[static_cast<std::size_t>(index) * 4] = r;
  spr.palette[static_cast<std::size_t>(index) * 4 + 1] = g;
  spr.palette[static_cast<std::size_t>(index) * 4 + 2] = b;
}

ActLayerDesc LayerAt(int image, int x, int y, int mirror = 0) {
  ActLayerDesc l;
  l.imageIndex = image;
  l.x = x;
  l.y = y;
  l.mirror = mirror;
  return l;
}

}  // namespace

std::vector<IngameSampleFile> DrawSampleMonster() {
  // A green drop with dark eyes and an orange leaf on top: three layers a frame, drawn through the
  // palette of its sprite. Images: 0 the body (30 x 28), 1 the eyes (14 x 4), 2 the leaf (8 x 6), 3 the
  // body squashed for a blow (36 x 24), 4 the body lying flat (40 x 12).
  SprFileDesc spr;
  SetPaletteEntry(spr, 1, 0x40, 0xC0, 0x60);  // body
  SetPaletteEntry(spr, 2, 0x10, 0x10, 0x10);  // eyes
  SetPaletteEntry(spr, 3, 0xE0, 0x80, 0x20);  // leaf
  spr.paletteImages.push_back(PatternImage(30, 28, 1, [](int x, int y) {
    const int dx = 2 * x - 29, dy = 2 * y - 35;
    return dx * dx + dy * dy * 2 <= 29 * 29;
  }));
  spr.paletteImages.push_back(PatternImage(14, 4, 2, [](int x, int) { return x < 2 || x >= 12; }));
  spr.paletteImages.push_back(PatternImage(8, 6, 3, [](int x, int y) { return InEllipse(x, y, 8, 6); }));
  spr.paletteImages.push_back(PatternImage(36, 24, 1, [](int x, int y) { return InEllipse(x, y, 36, 24); }));
  spr.paletteImages.push_back(PatternImage(40, 12, 1, [](int x, int y) { return InEllipse(x, y, 40, 12); }));

  // The eyes turn with the direction (0 faces the viewer, 4 faces away): their x shift, and faint from
  // behind.
  constexpr int kEyeShift[8] = {0, -4, -7, -4, 0, 4, 7, 4};
  auto frameOf = [&](int dir, int body, int bob, std::uint8_t tintGreen) {
    ActFrameDesc f;
    const bool flat = body == 4;
    const int bodyW = body == 0 ? 30 : body == 3 ? 36 : 40;
    const int bodyH = body == 0 ? 28 : body == 3 ? 24 : 12;
    ActLayerDesc b = LayerAt(body, -bodyW / 2, -bodyH + bob);
    b.colour[1] = tintGreen;
    f.layers.push_back(b);
    ActLayerDesc eyes = LayerAt(1, -7 + (flat ? 0 : kEyeShift[dir]), (flat ? -8 : -bodyH + 11) + bob);
    if (dir >= 3 && dir <= 5) eyes.colour[3] = 40;
    f.layers.push_back(eyes);
    f.layers.push_back(LayerAt(2, -4 + kEyeShift[dir] / 2, (flat ? -14 : -bodyH) + bob, dir >= 4 ? 1 : 0));
    return f;
  };

  ActFileDesc act;
  act.events = {"didiri_step.wav", "atk"};
  // A monster's groups of eight directions, as its states play them: 0 standing, 8 walking, 16
  // attacking, 24 hit, 32 dead, 48 the second attack; group 40 stays empty.
  act.actions.resize(56);
  for (int dir = 0; dir < 8; ++dir) {
    // 0 standing: a slow breath.
    for (int bob : {0, 0, -1, -1}) act.actions[0 + dir].push_back(frameOf(dir, 0, bob, 255));
    // 8 walking: a hop, with a step sound on frame 4.
    for (int bob : {0, -2, -4, -6, -6, -4, -2, 0}) act.actions[8 + dir].push_back(frameOf(dir, 0, bob, 255));
    act.actions[8 + dir][4].eventId = 0;
    // 16 attacking: a squash and a spring.
    for (int body : {0, 0, 3, 3, 0, 0}) act.actions[16 + dir].push_back(frameOf(dir, body, 0, 255));
    // 24 hit: flushed.
    for (int i = 0; i < 3; ++i) act.actions[24 + dir].push_back(frameOf(dir, 0, 0, 120));
    // 32 dead: lying flat.
    for (int body : {0, 3, 4}) act.actions[32 + dir].push_back(frameOf(dir, body, 0, 255));
    // 48 the second attack: the blow lands on frame 3.
    for (int body : {0, 3, 3, 0, 0, 0}) act.actions[48 + dir].push_back(frameOf(dir, body, -2, 255));
    act.actions[48 + dir][3].eventId = 1;
  }
  act.delays.assign(act.actions.size(), 4.0f);
  // "몬스터\Didiri": the built-in display name of class 1002.
  const std::string base = "\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri";
  return {IngameSampleFile{base + ".spr", WriteSpr(spr)}, IngameSampleFile{base + ".act", WriteAct(act)}};
}

std::vector<IngameSampleFile> DrawSampleActorSprites() {
  std::vector<IngameSampleFile> out;
  {
    // The shadow every actor stands on: a dark ellipse, half see-through.
    SprFileDesc spr;
    SetPaletteEntry(spr, 1, 0x18, 0x18, 0x18);
    spr.paletteImages.push_back(
        PatternImage(32, 12, 1, [](int x, int y) { return InEllipse(x, y, 32, 12); }));
    ActFileDesc act;
    ActFrameDesc frame;
    ActLayerDesc layer = LayerAt(0, -16, -6);
    layer.colour[3] = 160;
    frame.layers.push_back(layer);
    act.actions.push_back({frame});
    out.push_back(IngameSampleFile{"shadow.spr", WriteSpr(spr)});
    out.push_back(IngameSampleFile{"shadow.act", WriteAct(act)});
  }
  {
    // A town NPC: a robed figure with a head, in eight directions of one standing frame.
    SprFileDesc spr;
    SetPaletteEntry(spr, 1, 0x30, 0x50, 0xB0);  // robe
    SetPaletteEntry(spr, 2, 0xF0, 0xC8, 0xA0);  // face
    SetPaletteEntry(spr, 3, 0x60, 0x40, 0x20);  // hair
    spr.paletteImages.push_back(
        PatternImage(24, 40, 1, [](int x, int y) { return 2 * x >= 10 - y / 4 && 2 * x <= 36 + y / 4 - 2; }));
    spr.paletteImages.push_back(
        PatternImage(14, 14, 2, [](int x, int y) { return InEllipse(x, y, 14, 14); }));
    spr.paletteImages.push_back(
        PatternImage(16, 8, 3, [](int x, int y) { return InEllipse(x, y, 16, 12) && y < 8; }));
    ActFileDesc act;
    for (int dir = 0; dir < 8; ++dir) {
      ActFrameDesc f;
      f.layers.push_back(LayerAt(0, -12, -40));
      f.layers.push_back(LayerAt(1, -7, -52));
      // From behind the hair covers the face.
      f.layers.push_back(LayerAt(2, -8, dir >= 3 && dir <= 5 ? -50 : -54));
      act.actions.push_back({f});
    }
    act.delays.assign(act.actions.size(), 4.0f);
    const std::string base = std::string("NPC\\") + kSampleTownNpc;
    out.push_back(IngameSampleFile{base + ".spr", WriteSpr(spr)});
    out.push_back(IngameSampleFile{base + ".act", WriteAct(act)});
  }
  return out;
}

std::vector<IngameSampleFile> DrawSampleEffectSprites() {
  std::vector<IngameSampleFile> out;
  {
    // The ranged monsters' arrow: a brown shaft with a grey head and white fletching, pointing right.
    SprFileDesc spr;
    SetPaletteEntry(spr, 1, 0x80, 0x50, 0x20);  // shaft
    SetPaletteEntry(spr, 2, 0xA0, 0xA0, 0xA8);  // head
    SetPaletteEntry(spr, 3, 0xF0, 0xF0, 0xF0);  // fletching
    SprPaletteImageDesc arrow;
    arrow.width = 20;
    arrow.height = 5;
    arrow.indexes.assign(20 * 5, 0);
    for (int x = 0; x < 20; ++x) {
      arrow.indexes[static_cast<std::size_t>(2 * 20 + x)] = x >= 16 ? 2 : 1;
      if (x < 4) arrow.indexes[static_cast<std::size_t>((x % 2 ? 1 : 3) * 20 + x)] = 3;
      if (x >= 16 && x < 19) arrow.indexes[static_cast<std::size_t>(1 * 20 + x)] = 2;
      if (x >= 16 && x < 19) arrow.indexes[static_cast<std::size_t>(3 * 20 + x)] = 2;
    }
    spr.paletteImages.push_back(arrow);
    ActFileDesc act;
    ActFrameDesc frame;
    frame.layers.push_back(LayerAt(0, -10, -2));
    act.actions.push_back({frame});
    act.delays.assign(1, 4.0f);
    // "몬스터\skel_archer_arrow"
    const std::string base = "\xB8\xF3\xBD\xBA\xC5\xCD\\skel_archer_arrow";
    out.push_back(IngameSampleFile{base + ".spr", WriteSpr(spr)});
    out.push_back(IngameSampleFile{base + ".act", WriteAct(act)});
  }
  {
    // The emotions: a white bubble with a coloured mark that bobs, one action per emotion number
    // (0 to 7), four frames each.
    constexpr std::uint8_t kMarks[8][3] = {{0xE0, 0x20, 0x20}, {0x20, 0x60, 0xE0}, {0xF0, 0xC0, 0x20},
                                           {0x30, 0xB0, 0x40}, {0xD0, 0x40, 0xC0}, {0x20, 0xB0, 0xC0},
                                           {0x90, 0x60, 0x30}, {0x50, 0x50, 0x50}};
    SprFileDesc spr;
    SetPaletteEntry(spr, 1, 0xFF, 0xFF, 0xFF);
    spr.paletteImages.push_back(
        PatternImage(24, 18, 1, [](int x, int y) { return InEllipse(x, y, 24, 18); }));
    for (int e = 0; e < 8; ++e) {
      SetPaletteEntry(spr, 2 + e, kMarks[e][0], kMarks[e][1], kMarks[e][2]);
      spr.paletteImages.push_back(PatternImage(8, 8, static_cast<std::uint8_t>(2 + e),
                                               [](int x, int y) { return InEllipse(x, y, 8, 8); }));
    }
    ActFileDesc act;
    for (int e = 0; e < 8; ++e) {
      std::vector<ActFrameDesc> frames;
      for (int bob : {0, -1, -2, -1}) {
        ActFrameDesc f;
        f.layers.push_back(LayerAt(0, -12, -9 + bob));
        f.layers.push_back(LayerAt(1 + e, -4, -4 + bob));
        frames.push_back(f);
      }
      act.actions.push_back(frames);
    }
    act.delays.assign(act.actions.size(), 6.0f);
    // "이팩트\emotion"
    const std::string base = "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion";
    out.push_back(IngameSampleFile{base + ".spr", WriteSpr(spr)});
    out.push_back(IngameSampleFile{base + ".act", WriteAct(act)});
  }
  return out;
}

std::string SampleAiScript(const std::string& companion) {
  return "-- The sample " + companion +
         " script: it follows its owner and fights back. The client calls AI(id) about seven times\n"
         "-- a second with the companion's id.\n"
         "local V_OWNER, V_POSITION, V_MOTION, V_ATTACKRANGE, V_TARGET = 0, 1, 3, 4, 5\n"
         "local MOTION_DEAD = 3\n"
         "local FOLLOW_DISTANCE = 3\n"
         "local enemy = 0\n"
         "\n"
         "local function Distance(x1, y1, x2, y2)\n"
         "  return math.max(math.abs(x1 - x2), math.abs(y1 - y2))\n"
         "end\n"
         "\n"
         "-- An enemy that targets the companion or its owner; 0 when there is none.\n"
         "local function Attacker(id, owner)\n"
         "  for _, actor in ipairs(GetActors()) do\n"
         "    local target = GetV(V_TARGET, actor)\n"
         "    if (target == id or target == owner) and IsMonster(actor) == 1 then return actor end\n"
         "  end\n"
         "  return 0\n"
         "end\n"
         "\n"
         "function AI(id)\n"
         "  local owner = GetV(V_OWNER, id)\n"
         "  local msg = GetMsg(id) or {0}\n"
         "  if msg[1] == 1 then Move(id, msg[2], msg[3]) return end  -- the owner's move command\n"
         "  if msg[1] == 3 then enemy = msg[2] end                    -- the owner's attack command\n"
         "  if enemy ~= 0 and (GetV(V_MOTION, enemy) == MOTION_DEAD or GetV(V_POSITION, enemy) == -1) then\n"
         "    enemy = 0\n"
         "  end\n"
         "  if enemy == 0 then enemy = Attacker(id, owner) end\n"
         "  local x, y = GetV(V_POSITION, id)\n"
         "  if enemy ~= 0 then\n"
         "    local ex, ey = GetV(V_POSITION, enemy)\n"
         "    local range = math.max(GetV(V_ATTACKRANGE, id), 1)\n"
         "    if Distance(x, y, ex, ey) <= range then Attack(id, enemy) else Move(id, ex, ey) end\n"
         "    return\n"
         "  end\n"
         "  local ox, oy = GetV(V_POSITION, owner)\n"
         "  if Distance(x, y, ox, oy) > FOLLOW_DISTANCE then MoveToOwner(id) end\n"
         "end\n";
}

std::string SampleNotice() {
  std::string text;
  for (int i = 1; i <= 24; ++i) text += "Notice line " + std::to_string(i) + " of the first page\r\n";
  text += "^\r\n";
  for (int i = 1; i <= 6; ++i) text += "Second page, line " + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace fixtures
