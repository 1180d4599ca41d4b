#pragma once
// What the mail window tests start from, on top of the item packets' fixture (a running game mode on a
// recording connection, its boxes answered from a queue): the mail windows and the inventory
// registered, the game mode's mail operations passed to the mail windows as the application passes
// them, plain bitmaps for every button, texts that show the values they are formatted with, a fixed
// wall clock, the mouse and the keyboard driven through the window manager, and the mail packets of the
// server built field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "game/TarvoSystemMgr.h"
#include "game/packets/ItemsTest.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "state/GroupDWindowsLink.h"
#include "support/TempWorkFolder.h"
#include "support/platform/FakeWallClock.h"
#include "support/res/ScopedEmptyResources.h"
#include "uidriver/ScriptedMouse.h"

class UIWindow;
class UITarvoInboxWnd;
class UITarvoComposeWnd;
class UITarvoContentsWnd;

// The game mode's mail operations handed to the mail windows, as the application's link does.
class MailTestLink : public IGroupDWindowsLink {
 public:
  MailTestLink() { SetGroupDWindowsLink(this); }
  ~MailTestLink() override { SetGroupDWindowsLink(nullptr); }
  MailTestLink(const MailTestLink&) = delete;
  MailTestLink& operator=(const MailTestLink&) = delete;
  void RebuildMailInbox() override;
  void NextMailInboxPage() override;
  void UpdateMailInbox() override;
  void OpenMailContents() override;
  void EndMailItemsRequest() override;
  void EndMailMoneyRequest() override;
  void MailAttachmentReceived(std::uint8_t flag) override;
  void SetMailRecipient(const std::string& name) override;
  void ShowMailRecipient(std::uint32_t characterId, const std::string& level, const std::string& job,
                         const std::string& idCode, const std::string& name) override;
};

// A mail of a list packet.
struct ListedMail {
  std::uint64_t id = 0;
  std::string title;
  std::string sender = "Tova";
  std::uint8_t read = 0;
  std::uint8_t attachments = 0;
  std::uint32_t secondsLeft = 86400;
};

class MailWindowsTest : public ItemsTest {
 public:
  static constexpr std::int64_t kNow = 1700000000;
  static constexpr int kPotion = 501, kApple = 512;

 protected:
  MailWindowsTest();
  ~MailWindowsTest() override;

  // ---- The server's packets, through the connection ----
  // A list refresh (0x0A7D) of a box, complete.
  void FeedList(int box, const std::vector<ListedMail>& mails);
  // A further page of a box's list (0x09F0), complete.
  void FeedListPage(int box, const std::vector<ListedMail>& mails);
  // New mails (0x0AC2) of box 0; `complete` sets the list complete.
  void FeedNewMails(const std::vector<ListedMail>& mails, bool complete);
  // A mail's contents (0x09EB): its text, money and items (count, item id).
  void FeedListPacket(int id, int box, const std::vector<ListedMail>& mails);
  void FeedContents(int box, std::uint64_t id, const std::string& text, std::int64_t money,
                    const std::vector<std::pair<int, int>>& items);
  // A receive result (0x09F4 items, 0x09F2 money).
  void FeedReceived(int packet, std::uint64_t id, int box, int result);
  // The delete result (0x09F6) and the mail-arrived icon (0x09E7).
  void FeedDeleted(int box, std::uint64_t id);
  void FeedIcon(int flag);
  // The compose reply (0x0A12) and the recipient check's reply (0x0A51).
  void FeedCompose(const std::string& name);
  void FeedRecipient(std::uint32_t characterId, int job, int level, const std::string& name);

  // ---- Windows ----
  UIWindow* Window(int id) const;
  UITarvoInboxWnd* Inbox() const;
  UITarvoComposeWnd* Compose() const;
  UITarvoContentsWnd* Contents() const;
  // The list opened as the basic buttons' mail button opens it, and filled with a box's mails.
  UITarvoInboxWnd* OpenInbox(int box, const std::vector<ListedMail>& mails);
  // Every open window drawn, as a frame does.
  void Draw();

  // ---- The player ----
  // A click in the middle of a control (or at a window point).
  void ClickOn(const UIWindow* control);
  void ClickAt(const UIWindow* window, int x, int y);
  void Click(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  void RightClick(int x, int y);
  void Drag(int fromX, int fromY, int toX, int toY);
  // Typing into a control: a click on it, then the text.
  void TypeInto(const UIWindow* control, const std::string& text);
  void Key(unsigned vk);

  // The requests of an id sent so far.
  std::vector<Bytes> Sent(int id) const { return connection.Of(id); }
  static std::uint64_t U64At(const Bytes& b, std::size_t at);
  static std::uint32_t U16At(const Bytes& b, std::size_t at);
  static std::uint32_t U32At(const Bytes& b, std::size_t at);
  static std::string TextAt(const Bytes& b, std::size_t at, std::size_t width);
  // The chat lines logged, as "chat <text> <colour>".
  std::vector<std::string> ChatLines() const;

  plat::ScopedFixedTextPort textPort;
  ScopedEmptyResources resources;
  TempWorkFolder folder;
  ScriptedMouse mouse;
  plat::ScopedFakeWallClock wall{kNow * 1000};
  MailTestLink link;
};
