#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "core/MainWindow.h"
#include "platform/api/Window.h"
#include "platform/headless/ScriptedIme.h"
#include "support/wnd/CharSelectTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBitmapEditCtrl.h"
#include "wnd/UIMakeCharWnd.h"

// The name typed key by key as the player types it: characters and keys through the main window's
// procedure, the window manager and the focused name edit. The edit shares the OK button's id, so each
// change of its text reaches the window as a notice with id 169; none of them may act as OK.
TEST_F(CharSelectTest, TypedNameRequestsOnlyOnEnterOrOk) {
  plat::WindowDesc desc;
  desc.title = "make";
  desc.proc = &MainWndProc;
  g_mainWindow.window = window_.CreateWindow(desc);
  auto type = [&](const char* text) {
    plat::TypeChars(window_, plat::Utf16(text));
    PumpWindowMessages();
  };
  auto key = [&](unsigned vk) {
    window_.Push(plat::kWmKeyDown, vk, plat::MakeKeyLparam(0, false, false, false, false));
    window_.Push(plat::kWmKeyUp, vk, plat::MakeKeyLparam(0, false, false, true, true));
    PumpWindowMessages();
  };
  auto names = [&] {
    std::vector<std::string> out;
    for (const CharSelectMode::Message& m : mode_->messages)
      if (m.id == 10015) out.push_back(m.text);
    return out;
  };

  UIMakeCharWnd* w = OpenMake();
  ASSERT_NE(w, nullptr);
  type("N");
  type("e");
  EXPECT_EQ(w->NameEdit()->GetText(), "Ne");
  EXPECT_TRUE(mode_->boxes.empty()) << "a typed key runs no name check";
  EXPECT_TRUE(mode_->messages.empty());

  // Enter on a short name: the box, dismissed during the mode's frames; the name stays to be completed.
  key(plat::kVkReturn);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M21");
  EXPECT_EQ(mode_->Ids(), (std::vector<int>{10015, 10017}));
  EXPECT_EQ(w->NameEdit()->GetText(), "Ne");
  EXPECT_FALSE(mgr_->IsQueued(w));

  // The box took the keyboard focus away: a click on the field gives it back, End puts the caret last.
  ClickOn(w->NameEdit());
  key(plat::kVkEnd);
  for (const char* c : {"w", "b", "i", "x"}) type(c);
  key(plat::kVkBack);
  type("e");
  EXPECT_EQ(w->NameEdit()->GetText(), "Newbie");
  EXPECT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->Ids(), (std::vector<int>{10015, 10017})) << "edits send nothing";

  key(plat::kVkReturn);
  EXPECT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->Ids(), (std::vector<int>{10015, 10017, 10005, 10015, 10017}));
  EXPECT_EQ(names(), (std::vector<std::string>{"Ne", "Newbie"}));
  EXPECT_EQ(g_clientState.m_newCharRecord.Name(), "Newbie");
  EXPECT_TRUE(mgr_->IsQueued(w));
  mgr_->DestroyAllWindows();

  // The OK button's press is the other way to ask.
  mode_->messages.clear();
  w = OpenMake();
  ASSERT_NE(w, nullptr);
  type("Walker");
  EXPECT_TRUE(mode_->messages.empty());
  UIWindow* ok = nullptr;
  for (UIWindow* c : w->Children())
    if (c->Id() == kIdOk && dynamic_cast<UIBitmapButton*>(c)) ok = c;
  ASSERT_NE(ok, nullptr);
  ClickOn(ok);
  EXPECT_EQ(mode_->Ids(), (std::vector<int>{10005, 10015, 10017}));
  EXPECT_EQ(g_clientState.m_newCharRecord.Name(), "Walker");
  window_.DestroyWindow(g_mainWindow.window);
}
