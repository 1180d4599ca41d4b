#pragma once
// What the login mode asks of the entry-queue manager (its queue flag and value cleared at the mode's
// start) and of the mailbox data (reset on entering the character selection), which belong to the
// windows of the battleground entry queue and the mail. The application installs the real objects or
// their stand-ins; the default does nothing.
class ILoginNeighbours {
 public:
  virtual ~ILoginNeighbours() = default;
  virtual void ClearEntryQueue() {}
  virtual void ResetMailbox() {}
};

// The link in use; SetLoginNeighbours(nullptr) restores the default. The caller keeps ownership.
ILoginNeighbours& LoginNeighbours();
void SetLoginNeighbours(ILoginNeighbours* neighbours);
