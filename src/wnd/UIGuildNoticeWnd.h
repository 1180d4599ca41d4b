#pragma once
// The guild notice page (window 65, page 5): the notice's subject and body in edit boxes. The send
// button shows for the master once both the subject and the body were changed since the page opened
// or since the last sending; it sends the subject and the non-empty body lines, each followed by a
// blank, to the game mode (message 118).
#include <cstdint>
#include <string>

#include "wnd/UIGuildWnd.h"

class UIBitmapButton;
class UIEditCtrl;

class UIGuildNoticeWnd : public UIGuildWnd {
 public:
  static constexpr int kBodyLines = 9;
  static constexpr int kIdSend = 262, kIdSubject = 266, kIdBody = 267;
  static constexpr int kModeNotice = 118;
  static constexpr int kSubjectMax = 60, kBodyLineMax = 120;
  static constexpr int kTextSubject = 515, kTextBody = 516;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 5; }

  // The body lines that are not empty, each followed by one blank.
  std::string BuildBody() const;
  UIEditCtrl* Subject() const { return subject_; }
  UIEditCtrl* Body(int k) const { return k >= 0 && k < kBodyLines ? body_[k] : nullptr; }
  UIBitmapButton* SendButton() const { return sendButton_; }
  bool SubjectChanged() const { return subjectChanged_ != 0; }
  bool BodyChanged() const { return bodyChanged_ != 0; }

 private:
  void PlaceSendButton();
  void SendNotice();

  UIEditCtrl* subject_ = nullptr;
  UIEditCtrl* body_[kBodyLines] = {};
  std::int32_t subjectChanged_ = 0;
  std::int32_t bodyChanged_ = 0;
  UIBitmapButton* sendButton_ = nullptr;
};
