// The password keypads as a player meets them: digits clicked on the shuffled keypads, the stages of a
// change, the boxes of a wrong length or a mismatch, and what leaves the window: the storage keypad's
// numbers to the current mode, the second password's requests (the places of the seeded layout, never
// the digits shown) straight to the character server.
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/LoginModeMessages.h"
#include "core/WindowIds.h"
#include "net/ServerAddress.h"
#include "net/VelConnection.h"
#include "render/DCBitmap.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "support/wnd/LoginWindowsTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UiState.h"
#include "wnd/SecondPwdRandom.h"
#include "wnd/UISecondPasswordEditWnd.h"
#include "wnd/UISecondPasswordInputWnd.h"
#include "wnd/UIStorePasswordInputWnd.h"

namespace {

using Bytes = support::Bytes;

class PasswordKeypads : public LoginWindowsTest {
 protected:
  PasswordKeypads() {
    CClientState& s = g_clientState;
    s.m_pinSeed = 0x1234567;
    s.m_pinAccount = 0x11223344;
    s.m_pinNewMode = 0;
    s.m_secondPasswordState = 2;
    s.m_accountPinMode = 3;
    s.m_accountPinPending = 0;
    s.m_accountPinSeed = 0;
    s.m_storagePasswordNew = 0;
    s.m_storagePasswordState = 3;
  }
  ~PasswordKeypads() override {
    if (connected_) CVelConnection::GetInstance()->Disconnect();
  }
  void Connect() {
    ASSERT_TRUE(support::DialVelConnection(peer_));
    connected_ = true;
  }
  Bytes Sent(std::size_t count) {
    CVelConnection::GetInstance()->Poll();
    Bytes out;
    EXPECT_TRUE(peer_.ReadExactly(count, &out));
    return out;
  }
  Bytes Nothing() {
    CVelConnection::GetInstance()->Poll();
    return peer_.ReadAvailable(30);
  }
  // Clicks the keypad button that shows digit d (its id is 278 + d wherever it stands now).
  void Digit(UIWindow* w, int d) { ClickOn(ChildById(w, UIStorePasswordInputWnd::kIdDigit0 + d)); }
  void Button(UIWindow* w, int id) { ClickOn(ChildById(w, id)); }
  // The places the ten digit buttons stand on.
  using Places = std::set<std::pair<int, int>>;
  static Places PlacesOf(UIWindow* w) {
    Places out;
    for (int d = 0; d < 10; ++d) {
      const UIWindow* b = ChildById(w, UIStorePasswordInputWnd::kIdDigit0 + d);
      out.emplace(b ? b->X() : -1, b ? b->Y() : -1);
    }
    return out;
  }
  // The texts of mode message 189 (the game's form: texts the mode wipes after reading), the current
  // PIN's and the new one's.
  void KeepPasswordText() {
    mode_->onMessage = [this](int id) {
      if (id != UIStorePasswordInputWnd::kModeMsgPassword) return;
      const LoginRoadMode::Message& m = mode_->messages.back();
      if (m.v1) passwordText_ = reinterpret_cast<const char*>(static_cast<std::intptr_t>(m.v1));
      newPasswordText_ = m.v3 ? reinterpret_cast<const char*>(static_cast<std::intptr_t>(m.v3)) : "";
    };
  }

  support::ScriptedPeer peer_;
  bool connected_ = false;
  std::string passwordText_;
  std::string newPasswordText_;
};

TEST_F(PasswordKeypads, TheSeededLayoutIsTheSameForTheSameSeedAndAPermutation) {
  std::uint8_t a[10], b[10];
  for (int i = 0; i < 10; ++i) a[i] = b[i] = static_cast<std::uint8_t>(i);
  CSecondPwdRandom r1(77), r2(77);
  ShuffleDigits(a, 10, r1);
  ShuffleDigits(b, 10, r2);
  EXPECT_EQ(std::memcmp(a, b, 10), 0);
  EXPECT_EQ(std::set<int>(a, a + 10).size(), 10u);

  // Two windows opened one after the other from the same seed lay their keypads out alike.
  auto* first = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(first, nullptr);
  std::vector<std::uint8_t> order(first->DigitOrder(), first->DigitOrder() + 10);
  Mgr().DeleteWindow(kSecondPasswordInputWnd);
  Mgr().ProcessMouse();
  auto* second = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(order, std::vector<std::uint8_t>(second->DigitOrder(), second->DigitOrder() + 10));
  std::uint8_t expected[10];
  for (int i = 0; i < 10; ++i) expected[i] = static_cast<std::uint8_t>(i);
  CSecondPwdRandom seeded(0x1234567);
  ShuffleDigits(expected, 10, seeded);
  EXPECT_EQ(order, std::vector<std::uint8_t>(expected, expected + 10));
}

// The PIN leaves as the places of the seeded layout, though the buttons move after every digit.
TEST_F(PasswordKeypads, TheSecondPasswordSendsThePlacesOfTheSeededLayout) {
  Connect();
  auto* w = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->OkButton()->IsShown()) << "state 2 shows OK";
  EXPECT_FALSE(w->NextButton()->IsShown());
  const int digits[4] = {7, 0, 7, 3};
  std::string places;
  for (int d : digits) {
    const Places before = PlacesOf(w);
    Digit(w, d);
    places.push_back(static_cast<char>('0' + w->ButtonPlace(d)));
    EXPECT_EQ(PlacesOf(w), before) << "the buttons still fill the ten places";
    EXPECT_EQ(before.size(), 10u);
  }
  EXPECT_EQ(w->Text(0), places);
  Button(w, kIdOk);
  Bytes want = {0xB8, 0x08, 0x44, 0x33, 0x22, 0x11};
  for (char c : places) want.push_back(static_cast<std::uint8_t>(c));
  EXPECT_EQ(Sent(10), want);
  EXPECT_TRUE(w->DigitButtonAt(0)->IsDisabled());
  EXPECT_TRUE(w->OkButton()->IsDisabled());
  Digit(w, 1);
  Button(w, kIdOk);
  EXPECT_TRUE(Nothing().empty()) << "every button stays disabled after the request";
}

TEST_F(PasswordKeypads, WrongLengthsAndAFifthDigitShowTheirBox) {
  Connect();
  auto* w = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(w, nullptr);
  for (int d : {1, 2, 3}) Digit(w, d);
  Button(w, kIdOk);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes.back().text, "M1887");
  EXPECT_TRUE(w->Text(0).empty());
  EXPECT_FALSE(w->OkButton()->IsShown()) << "next stands in OK's place again";
  EXPECT_TRUE(w->NextButton()->IsShown());
  for (int d : {1, 2, 3, 4, 5}) Digit(w, d);
  EXPECT_EQ(mode_->boxes.size(), 2u) << "the fifth digit";
  EXPECT_EQ(w->Text(0).size(), 4u);
  EXPECT_TRUE(Nothing().empty());
}

// A change: the current PIN, the new one, then its repeat; a mismatch goes back to the new one.
TEST_F(PasswordKeypads, AChangeSendsTheCurrentAndTheNewPlaces) {
  Connect();
  auto* w = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(w, nullptr);
  Button(w, UIStorePasswordInputWnd::kIdChange);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageOld);
  EXPECT_TRUE(w->ChangeButton2()->IsDisabled());
  EXPECT_TRUE(w->FourthButton()->IsDisabled());
  auto type = [&](std::initializer_list<int> ds) {
    for (int d : ds) Digit(w, d);
  };
  type({1, 1, 1, 1});
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
  type({2, 2, 2, 2});
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageRepeat);
  EXPECT_TRUE(w->OkButton()->IsShown());
  type({3, 3, 3, 3});
  Button(w, kIdOk);
  EXPECT_EQ(mode_->boxes.back().text, "M1016");
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
  EXPECT_TRUE(w->Text(1).empty());
  EXPECT_EQ(w->Text(0).size(), 4u) << "the current PIN stays";
  type({2, 2, 2, 2});
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  type({2, 2, 2, 2});
  Button(w, kIdOk);
  const char one = static_cast<char>('0' + w->ButtonPlace(1)),
             two = static_cast<char>('0' + w->ButtonPlace(2));
  Bytes want = {0xBE, 0x08, 0x44, 0x33, 0x22, 0x11};
  for (int i = 0; i < 4; ++i) want.push_back(static_cast<std::uint8_t>(one));
  for (int i = 0; i < 4; ++i) want.push_back(static_cast<std::uint8_t>(two));
  EXPECT_EQ(Sent(14), want);
}

TEST_F(PasswordKeypads, TheEditFormSetsANewPasswordAndGreysWhatItCannotDo) {
  Connect();
  g_clientState.m_secondPasswordState = 5;
  g_clientState.m_pinNewMode = 1;
  auto* w = Make<UISecondPasswordEditWnd>(kSecondPasswordEditWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->WindowKind(), UISecondPasswordInputWnd::kKindEdit);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew) << "no password yet: the new one first";
  EXPECT_TRUE(w->ChangeButton2()->IsDisabled());
  EXPECT_TRUE(w->FourthButton()->IsDisabled());
  for (int d : {4, 5, 6, 7}) Digit(w, d);
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  for (int d : {4, 5, 6, 7}) Digit(w, d);
  Button(w, kIdOk);
  Bytes want = {0xBA, 0x08, 0x44, 0x33, 0x22, 0x11};
  for (int d : {4, 5, 6, 7}) want.push_back(static_cast<std::uint8_t>('0' + w->ButtonPlace(d)));
  EXPECT_EQ(Sent(10), want);
}

// The storage keypad in the game: the number of the PIN, leading zeros counted, to the game mode as
// the text it enciphers; a ninth digit is refused; the change button is there.
TEST_F(PasswordKeypads, TheStorageKeypadSendsThePinsNumberToTheGame) {
  mode_ = std::make_unique<LoginRoadMode>(kModeGame);
  KeepPasswordText();
  auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->ChangeButton(), nullptr);
  int keypadButtons = 0;
  for (int id = UIStorePasswordInputWnd::kIdDigit0; id <= UIStorePasswordInputWnd::kIdReset; ++id)
    keypadButtons += ChildById(w, id) != nullptr;
  EXPECT_EQ(keypadButtons, 11);
  for (int d : {0, 1, 2, 3, 4, 5, 6, 7, 8}) Digit(w, d);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes.back().text, "M1011");
  EXPECT_EQ(w->Text(0), "01234567") << "the eight typed stay";
  Button(w, UIStorePasswordInputWnd::kIdReset);
  EXPECT_TRUE(w->Text(0).empty());
  for (int d : {0, 1, 2, 3}) Digit(w, d);
  Button(w, kIdOk);
  ASSERT_FALSE(mode_->messages.empty());
  EXPECT_EQ(mode_->messages.back().id, UIStorePasswordInputWnd::kModeMsgPassword);
  EXPECT_EQ(mode_->messages.back().v2, 3) << "the storage's mode";
  EXPECT_EQ(mode_->messages.back().v3, 0);
  EXPECT_EQ(passwordText_, "400000123") << "four digits: 4 x 100000000 + 123";
  Mgr().ProcessMouse();
  EXPECT_EQ(Mgr().GetWindow(kStorePasswordInputWnd), nullptr);
}

// A first registration: no change button, the new PIN twice; reset in the repeat goes back to the
// new PIN, not to a current one.
TEST_F(PasswordKeypads, AFirstStoragePasswordIsTypedTwice) {
  mode_ = std::make_unique<LoginRoadMode>(kModeGame);
  KeepPasswordText();
  g_clientState.m_storagePasswordNew = 1;
  g_clientState.m_storagePasswordState = 2;
  auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ChangeButton(), nullptr);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
  for (int d : {9, 8, 7, 6}) Digit(w, d);
  Button(w, kIdOk);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageRepeat);
  Button(w, UIStorePasswordInputWnd::kIdReset);
  EXPECT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
  for (int d : {9, 8, 7, 6}) Digit(w, d);
  Button(w, kIdOk);
  for (int d : {9, 8, 7, 6}) Digit(w, d);
  Button(w, kIdOk);
  ASSERT_FALSE(mode_->messages.empty());
  EXPECT_EQ(mode_->messages.back().v2, 2);
  EXPECT_EQ(passwordText_, "0") << "the current PIN is empty";
}

// A PIN set for the first time and a PIN changed: the new PIN's number goes to the game beside the
// current one's, as typed, even though the keypad wipes its entries before it hands them on.
TEST_F(PasswordKeypads, TheStorageKeypadSendsTheNewPinToTheGame) {
  struct Case {
    const char* name;
    bool change;
    std::vector<int> current;
    const char* wantCurrent;
  };
  const Case cases[] = {
      {"first registration", false, {}, "0"},
      {"change", true, {1, 1, 1, 1}, "400001111"},
  };
  mode_ = std::make_unique<LoginRoadMode>(kModeGame);
  KeepPasswordText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_clientState.m_storagePasswordNew = c.change ? 0 : 1;
    g_clientState.m_storagePasswordState = c.change ? 3 : 2;
    mode_->messages.clear();
    passwordText_.clear();
    newPasswordText_.clear();
    auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
    ASSERT_NE(w, nullptr);
    if (c.change) {
      Button(w, UIStorePasswordInputWnd::kIdChange);
      ASSERT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageOld);
      for (int d : c.current) Digit(w, d);
      Button(w, kIdOk);
    }
    ASSERT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
    for (int round = 0; round < 2; ++round) {
      for (int d : {9, 8, 7, 6}) Digit(w, d);
      Button(w, kIdOk);
    }
    ASSERT_FALSE(mode_->messages.empty());
    EXPECT_EQ(mode_->messages.back().id, UIStorePasswordInputWnd::kModeMsgPassword);
    EXPECT_EQ(passwordText_, c.wantCurrent);
    EXPECT_NE(mode_->messages.back().v3, 0) << "the new PIN is handed on";
    EXPECT_EQ(newPasswordText_, "400009876") << "four digits: 4 x 100000000 + 9876";
    Mgr().ProcessMouse();
    EXPECT_EQ(Mgr().GetWindow(kStorePasswordInputWnd), nullptr);
  }
}

// At character selection the account server's key takes part: XOR with its complement while its
// keypad is pending, added otherwise; the numbers go to the login mode as they are.
TEST_F(PasswordKeypads, TheAccountKeypadCombinesTheNumberWithTheKey) {
  struct Case {
    int pending;
    std::uint32_t key;
    std::uint32_t want;
  };
  const std::uint32_t n = 400000123u;
  const Case cases[] = {{0, 5u, n + 5u}, {1, 0x0F0F0F0Fu, n ^ ~0x0F0F0F0Fu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    g_clientState.m_accountPinPending = c.pending;
    g_clientState.m_accountPinSeed = static_cast<std::int32_t>(c.key);
    mode_->messages.clear();
    auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
    ASSERT_NE(w, nullptr);
    for (int d : {0, 1, 2, 3}) Digit(w, d);
    Button(w, kIdOk);
    ASSERT_FALSE(mode_->messages.empty());
    EXPECT_EQ(mode_->messages.back().id, 189);
    EXPECT_EQ(static_cast<std::uint32_t>(mode_->messages.back().v1), c.want);
    Mgr().ProcessMouse();
  }
}

// A first account PIN has no current PIN: its number 0 is combined with the key all the same.
TEST_F(PasswordKeypads, TheEmptyCurrentPinOfAFirstAccountPinIsCombinedToo) {
  struct Case {
    int pending;
    std::uint32_t key;
    std::uint32_t wantFirst, wantSecond;
  };
  const std::uint32_t n = 400000123u;
  const Case cases[] = {{0, 5u, 5u, n + 5u}, {1, 0x0F0F0F0Fu, ~0x0F0F0F0Fu, n ^ ~0x0F0F0F0Fu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    g_clientState.m_pinNewMode = 1;
    g_clientState.m_accountPinMode = 2;
    g_clientState.m_accountPinPending = c.pending;
    g_clientState.m_accountPinSeed = static_cast<std::int32_t>(c.key);
    mode_->messages.clear();
    auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
    for (int round = 0; round < 2; ++round) {
      for (int d : {0, 1, 2, 3}) Digit(w, d);
      Button(w, kIdOk);
    }
    ASSERT_FALSE(mode_->messages.empty());
    EXPECT_EQ(mode_->messages.back().id, 189);
    EXPECT_EQ(static_cast<std::uint32_t>(mode_->messages.back().v1), c.wantFirst);
    EXPECT_EQ(mode_->messages.back().v2, 2);
    EXPECT_EQ(static_cast<std::uint32_t>(mode_->messages.back().v3), c.wantSecond);
    Mgr().ProcessMouse();
  }
}

TEST_F(PasswordKeypads, TheKeypadsStandInTheirBands) {
  for (int i = 0; i < 20; ++i) {
    UIWindow* storage = Mgr().MakeWindow(kStorePasswordInputWnd);
    ASSERT_NE(storage, nullptr);
    EXPECT_GE(storage->X(), ScreenCenteredX(101));
    EXPECT_LE(storage->X(), ScreenCenteredX(399));
    EXPECT_GT(storage->Y(), ScaleToScreenHeight(100));
    UIWindow* pin = Mgr().MakeWindow(kSecondPasswordInputWnd);
    ASSERT_NE(pin, nullptr);
    const int roomW = UiScreenWidth() - 540, roomH = UiScreenHeight() - 365;
    EXPECT_GT(pin->X(), roomW / 2);
    EXPECT_LT(pin->X(), roomW);
    EXPECT_GT(pin->Y(), roomH / 2);
    EXPECT_LT(pin->Y(), roomH);
    Mgr().DeleteWindow(kStorePasswordInputWnd);
    Mgr().DeleteWindow(kSecondPasswordInputWnd);
    Mgr().ProcessMouse();
  }
}

}  // namespace

// The second-password window clears the inside of the boxes still to be typed into: the new PIN's box
// from its stage on, the repeat's box in its own stage.
TEST_F(PasswordKeypads, TheSecondPasswordClearsTheBoxesOfTheNewPin) {
  auto* w = Make<UISecondPasswordInputWnd>(kSecondPasswordInputWnd);
  ASSERT_NE(w, nullptr);
  constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
  // A point inside each box, clear of the stars at its left.
  const auto inside = [w](int box) {
    w->UpdateSurface();
    const int boxY[3] = {89, 127, 166};
    return w->Surface()->Pixel(414 + 90, boxY[box] + 8);
  };
  EXPECT_EQ(inside(0), kWhite) << "the current PIN's box is always clear";
  Button(w, UIStorePasswordInputWnd::kIdChange);
  for (int d : {1, 1, 1, 1}) Digit(w, d);
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  ASSERT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageNew);
  EXPECT_EQ(inside(1), kWhite);
  EXPECT_NE(inside(2), kWhite) << "the repeat's box only in its own stage";
  for (int d : {2, 2, 2, 2}) Digit(w, d);
  Button(w, UISecondPasswordInputWnd::kIdNextButton);
  ASSERT_EQ(w->Stage(), UIStorePasswordInputWnd::kStageRepeat);
  EXPECT_EQ(inside(1), kWhite);
  EXPECT_EQ(inside(2), kWhite);
}

// Escape closes the account keypad as its cancel button does: a pending PIN tells the login flow.
TEST_F(PasswordKeypads, EscapeClosesTheKeypadAsCancelDoes) {
  const struct {
    const char* what;
    int pending;
    bool escape;
  } cases[] = {{"cancel, pending", 1, false},
               {"Escape, pending", 1, true},
               {"cancel, none pending", 0, false},
               {"Escape, none pending", 0, true}};
  std::vector<int> cancelled[2];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_accountPinPending = c.pending;
    mode_->messages.clear();
    auto* w = Make<UIStorePasswordInputWnd>(kStorePasswordInputWnd);
    ASSERT_NE(w, nullptr);
    Digit(w, 1);
    if (c.escape) {
      Key(plat::kVkEscape);
    } else {
      Button(w, kIdCancel);
    }
    Mgr().ProcessMouse();
    EXPECT_EQ(Mgr().GetWindow(kStorePasswordInputWnd), nullptr);
    std::vector<int> ids;
    for (const auto& m : mode_->messages) ids.push_back(m.id);
    if (!c.escape) cancelled[c.pending] = ids;
    if (c.escape) {
      EXPECT_EQ(ids, cancelled[c.pending]) << "not as cancel";
    }
    if (c.pending) {
      EXPECT_EQ(ids, std::vector<int>({kLoginMsgLoginTimeOut}));
    }
  }
  g_clientState.m_accountPinPending = 0;
}

// The character server's keypads: Escape cancels as the cancel button does (the login flow disconnects)
// rather than leaving the player before no window at all.
TEST_F(PasswordKeypads, EscapeOnTheSecondPasswordKeypadsCancelsThem) {
  for (int id : {kSecondPasswordInputWnd, kSecondPasswordEditWnd}) {
    for (bool escape : {false, true}) {
      SCOPED_TRACE(std::to_string(id) + (escape ? " Escape" : " cancel"));
      mode_->messages.clear();
      UIWindow* w = Mgr().MakeWindow(id);
      ASSERT_NE(w, nullptr);
      if (escape) {
        Key(plat::kVkEscape);
      } else {
        Button(w, kIdCancel);
      }
      Mgr().ProcessMouse();
      std::vector<int> ids;
      for (const auto& m : mode_->messages) ids.push_back(m.id);
      EXPECT_EQ(ids, std::vector<int>({kLoginMsgDisconnect}));
      Mgr().DeleteWindow(id);
      Mgr().ProcessMouse();
    }
  }
}
