#include "core/ErrorBox.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "core/MainWindow.h"
#include "core/WindowMgrLink.h"
#include "platform/api/MessageBox.h"
#include "render/DisplayDevice.h"

namespace {

constexpr const char kTitle[] = "Error";

CErrorBox g_errorBox;

struct PendingBox {
  std::string title, text;
  bool operator==(const PendingBox&) const = default;
};
std::mutex g_pendingMutex;
std::deque<PendingBox> g_pending;
bool g_showing = false;  // main thread only: a drawn box is running

// What a box that nobody saw answers: nothing is done unasked.
int CarefulAnswer(unsigned flags) {
  switch (flags & 0xF) {
    case plat::kMbYesNo:
      return plat::kIdNo;
    case plat::kMbOkCancel:
      return plat::kIdCancel;
    default:
      return plat::kIdOk;
  }
}

}  // namespace

void QueueDrawnBox(const std::string& title, const std::string& text) {
  const PendingBox box{title, text};
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  if (std::find(g_pending.begin(), g_pending.end(), box) != g_pending.end()) return;
  if (g_pending.size() >= kMaxPendingErrorBoxes) return;
  g_pending.push_back(box);
}

int CErrorBox::Show(const char* text, unsigned flags) {
  FlipToGdiSurface();
  const std::string shown = text ? text : "";
  // The texts are in the client's code page; the system's box takes UTF-8 (a drawn box keeps them).
  const int answer =
      plat::MessageBoxPort().Show(kTitle, SystemBoxText(shown), flags, g_mainWindow.window != 0);
  if (answer != plat::kIdNotShown) return answer;
  QueueDrawnBox(kTitle, shown);
  return CarefulAnswer(flags);
}

void InstallErrorBox() {
  SetErrorSink(&g_errorBox);
}
void RemoveErrorBox() {
  SetErrorSink(nullptr);
}

void ShowPendingErrorBoxes() {
  if (g_showing) return;  // the frames a drawn box runs come back here
  for (;;) {
    PendingBox box;
    {
      std::lock_guard<std::mutex> lock(g_pendingMutex);
      if (g_pending.empty()) return;
      box = g_pending.front();
    }
    g_showing = true;
    const bool shown = WindowMgrLink().RunErrorBox(box.title.c_str(), box.text.c_str());
    g_showing = false;
    if (!shown) return;
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    if (!g_pending.empty() && g_pending.front() == box) g_pending.pop_front();
  }
}

std::vector<std::string> PendingErrorBoxes() {
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  std::vector<std::string> out;
  for (const PendingBox& b : g_pending) out.push_back(b.title + ": " + b.text);
  return out;
}

void ClearPendingErrorBoxes() {
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  g_pending.clear();
}
