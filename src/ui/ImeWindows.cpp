#include "ui/ImeWindows.h"

#include <algorithm>

#include "ui/Language.h"
#include "ui/UICandidateWnd.h"
#include "ui/UIKeyStrokeWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

constexpr int kCandidatesPerPage = 9;

}  // namespace

void RegisterImeWindowClasses() {
  WindowClass candidates;
  candidates.make = [](int, int) -> UIWindow* { return new UICandidateWnd; };
  RegisterWindowClass(kCandidateWnd, candidates);
  WindowClass keyStrokes;
  keyStrokes.make = [](int, int) -> UIWindow* { return new UIKeyStrokeWnd; };
  RegisterWindowClass(kKeyStrokeWnd, keyStrokes);
}

void RefreshImeWindows(CLanguage& language, UIWindowMgr& windows) {
  if (language.HasCandidates()) {
    const int selected = language.GetSelectedCandidate();
    const int total = language.GetCandidateCount();
    const int pageStart = (selected / kCandidatesPerPage) * kCandidatesPerPage;
    ImeCandidatePage page;
    page.countOnPage = std::max(0, std::min(pageStart + kCandidatesPerPage, total) - pageStart);
    for (int i = 0; i < page.countOnPage; ++i) page.texts.push_back(language.GetCandidateText(pageStart + i));
    page.selectedOnPage = selected - pageStart;
    page.selectedPage = (selected + kCandidatesPerPage - 1) / kCandidatesPerPage;
    page.pages = (total + kCandidatesPerPage - 1) / kCandidatesPerPage;
    if (UIWindow* w = windows.MakeWindow(kCandidateWnd))
      w->SendMsg(nullptr, kWndMsgImeCandidates, reinterpret_cast<std::intptr_t>(&page));
  } else {
    windows.DeleteWindow(kCandidateWnd);
  }
  if (language.GetKeyStrokeCount() != 0) {
    if (UIWindow* w = windows.MakeWindow(kKeyStrokeWnd)) w->Invalidate();
  } else {
    windows.DeleteWindow(kKeyStrokeWnd);
  }
}
