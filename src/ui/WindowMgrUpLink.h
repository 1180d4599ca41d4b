#pragma once
// What the window manager asks of the layers above the UI framework (the script host, the friend
// list, the party recruitment list). The application installs the link at start-up; until then the
// defaults answer: no script placement, no friends.
class IWindowMgrUpLink {
 public:
  virtual ~IWindowMgrUpLink() = default;
  // The script's "GetWindowInfo" of a window id ("d>dddd"): width, height and default place for a
  // 1024 x 768 screen; false when the script has none.
  virtual bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y);
  // Whether the name is on the friend list.
  virtual bool IsFriend(const char* name);
  // The party booking registration window (164) was made (true) or closed (false); the party
  // recruitment list keeps the flag.
  virtual void PartyBookingWindowChanged(bool open);
};

IWindowMgrUpLink& WindowMgrUpLink();
// nullptr restores the defaults. The caller keeps ownership.
void SetWindowMgrUpLink(IWindowMgrUpLink* link);
