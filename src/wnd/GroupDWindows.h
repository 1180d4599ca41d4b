#pragma once
// The windows of group D as the game and login modes and the replay snapshots ask for them
// (state/GroupDWindowsLink.h): the battleground entry queue (`CEntryQueueMgr` with its entry and
// stand-by windows), the memorial dungeon window and the mail windows' operations (MailWindowsLink.h).
#include <cstdint>
#include <string>

#include "state/GroupDWindowsLink.h"

class CGroupDWindows : public IGroupDWindowsLink {
 public:
  void ClearEntryQueue() override;
  void OnEntryQueuePacket(std::uint16_t id, const std::uint8_t* packet, int length) override;
  bool GetCurrentEntryId(std::int32_t& id) override;
  bool SelectEntryById(std::int32_t id) override;
  std::uint8_t GetQueuedFlag() override;
  void SetQueuedFlag(std::uint8_t flag) override;
  std::string GetQueueName() override;
  std::string GetReadyName() override;
  void SetQueueName(const std::string& name) override;
  void SetReadyName(const std::string& name) override;
  bool GetEntryWindowLine(std::int32_t& line) override;
  bool ChooseEntryWindowLine(std::int32_t line) override;
  bool GetStandByInfo(std::int32_t& persons, std::int32_t& waiting, std::string& queueName) override;
  bool SetStandByInfo(const std::string& queueName, std::int32_t persons, std::int32_t waiting) override;
  void OpenMemorialDungeonWindow() override;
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
