// The patch notice files of any content in a temporary working folder: the first byte is
// "notice_read.txt", the second chooses "notice_check.txt" (a copy of the notice, a copy with one
// byte changed, or none), the rest is "notice_patch.txt". The notice window is made over them and
// paged, scrolled and closed with OK. Its page and line numbers stay within its tables and the text,
// every shown line is one line of the text, and the read file holds one byte afterwards. Every input is
// accepted.
//
// The buttons' bitmaps are mounted once in memory: a missing one was searched for on disk three times
// a button for every input. The files are written through the files port (what the window itself
// uses), without making the folder again each time.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "support/TempWorkFolder.h"
#include "wnd/UINoticeWnd.h"
#include "writers/ImageWriters.h"

namespace {

void NoticeMountButtons() {
  CQPakWriter archive;
  const std::vector<std::uint32_t> pixels(12 * 6, 0xFF4080C0u);
  for (const char* button : {"btn_ok", "btn_back", "btn_next"}) {
    for (const char* state : {"", "_a", "_b"}) {
      archive.Add("data\\texture\\" + std::string(kUiFolder) + button + state + ".bmp",
                  fixtures::WriteBmp24(12, 6, pixels));
    }
  }
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

void NoticeWrite(const char* name, const std::string& bytes) {
  std::unique_ptr<plat::IFile> file = plat::CreateForWrite(name);
  FUZZ_CHECK(file && (bytes.empty() || file->Write(bytes.data(), bytes.size())));
}

void CheckWindow(const UINoticeWnd& w, std::size_t textSize) {
  FUZZ_CHECK(w.PageCount() >= 0 && w.PageCount() < UINoticeWnd::kMaxPages);
  FUZZ_CHECK(w.Page() >= 0 && w.Page() <= w.PageCount());
  for (int i = 0; i < UINoticeWnd::kShownLines; ++i) {
    const std::string& line = w.ShownLine(i);
    FUZZ_CHECK(line.size() <= textSize && line.find('\n') == std::string::npos);
  }
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static TempWorkFolder work;
  static plat::ScopedFixedTextPort text;
  static const bool buttons = (NoticeMountButtons(), true);
  (void)buttons;
  plat::ScopedMessageBoxRecorder boxes;
  if (size < 2) return true;
  const std::string patch(reinterpret_cast<const char*>(data + 2), size - 2);
  NoticeWrite(UINoticeWnd::kReadFile, std::string(1, static_cast<char>(data[0])));
  std::string check = patch;
  if (data[1] >= 128 && !check.empty()) check[(data[1] * 7u) % check.size()] ^= 0x20;
  if (data[1] < 64 || data[1] >= 128)
    NoticeWrite(UINoticeWnd::kCheckFile, check);
  else
    plat::DeleteFile(UINoticeWnd::kCheckFile);
  NoticeWrite(UINoticeWnd::kPatchFile, patch);

  // The window is 400 high as in the client (its scroll bar follows the height) but 1 pixel wide: only
  // drawing uses the width, and nothing is drawn here, while a full 600 x 400 surface made and filled
  // for every input cost most of the run.
  auto w = std::make_unique<UINoticeWnd>();
  w->Create(1, 400);
  CheckWindow(*w, patch.size());
  const struct {
    int message;
    std::int64_t value;
  } steps[] = {{10, 0},    {10, 0},
               {7, 40},    {kWndMsgNotice, kIdNext},
               {7, -6},    {kWndMsgNotice, kIdNext},
               {9, 0},     {kWndMsgNotice, UINoticeWnd::kIdBack},
               {7, -1000}, {7, 100000}};
  for (const auto& s : steps) {
    w->SendMsg(nullptr, s.message, s.value);
    CheckWindow(*w, patch.size());
  }
  w->OnWheel(-120);
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  std::vector<std::uint8_t> read;
  FUZZ_CHECK(plat::ReadWholeFile(UINoticeWnd::kReadFile, read) && read.size() == 1);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  auto seed = [&](std::uint8_t read, std::uint8_t check, const std::string& text) {
    FuzzInput in{read, check};
    in.insert(in.end(), text.begin(), text.end());
    seeds.push_back(in);
  };
  std::string lines;
  for (int i = 0; i < 45; ++i) lines += "line " + std::to_string(i) + (i % 20 == 19 ? "\r\n^\r\n" : "\r\n");
  seed(0, 0, lines);
  seed(7, 0, lines);
  seed(255, 0, "one\r\ntwo\r\n");
  seed(3, 200, lines);
  seed(0, 100, "^\n^\n^\n^\n^\n^\n^\n^\n^\n^\n^\n^\nend");
}

// Each input makes the notice window with its controls and reads and writes its files.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 100;
}
