#include "uidriver/TypingBench.h"

#include "core/ClientInfo.h"
#include "core/MainWindow.h"
#include "platform/api/CodePage.h"
#include "platform/headless/ScriptedIme.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "ui/ImeWindows.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiState.h"

namespace {

constexpr int kFrameWidth = 280;
constexpr int kFrameHeight = 90;

struct ServiceRow {
  unsigned codePage;
  int service;
  int languageKind;
  LanguageObjectKind object;
};
const ServiceRow kServices[] = {
    {949, 0, 0, LanguageObjectKind::kLanguage},       {932, 2, 2, LanguageObjectKind::kLanguage},
    {936, 3, 3, LanguageObjectKind::kLanguageTC},     {950, 4, 4, LanguageObjectKind::kLanguageTC},
    {874, 5, 5, LanguageObjectKind::kLanguageTH},     {1252, 12, 6, LanguageObjectKind::kLanguage},
    {1251, 14, 1, LanguageObjectKind::kLanguage},     {1258, 15, 7, LanguageObjectKind::kLanguage},
    {1256, 19, 11, LanguageObjectKind::kLanguageARB},
};

const ServiceRow& RowOf(unsigned codePage) {
  static const ServiceRow english{0, 1, 1, LanguageObjectKind::kLanguage};
  for (const ServiceRow& r : kServices) {
    if (r.codePage == codePage) return r;
  }
  return english;
}

class BenchFrame : public UIFrameWnd {
 public:
  void OnDraw() override {
    ClearSurface(0xFFD0D8E0u);
    DrawTitleBar(true, "Type", 0);
  }
};

}  // namespace

int ServiceTypeOfCodePage(unsigned codePage) {
  return RowOf(codePage).service;
}

TypingBench::Installed::Installed(unsigned codePage)
    : service(ServiceType), language(LanguageKind), codePage(ServiceCodePage), multi(MultiCodePageMode) {
  plat::SetRegistryPort(&registry);
  plat::SetClipboardPort(&clipboard);
  plat::SetWindowPort(&window);
  GetFileStore().Clear();
  GetResourceCache().UnloadAll();
  ServiceType = RowOf(codePage).service;
  LanguageKind = RowOf(codePage).languageKind;
  ServiceCodePage = static_cast<int>(RowOf(codePage).codePage);
  MultiCodePageMode = 0;
}

TypingBench::Installed::~Installed() {
  ServiceType = service;
  LanguageKind = language;
  ServiceCodePage = codePage;
  MultiCodePageMode = multi;
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
  plat::SetWindowPort(nullptr);
  plat::SetClipboardPort(nullptr);
  plat::SetRegistryPort(nullptr);
}

TypingBench::TypingBench(unsigned codePage, plat::WndProc proc) : ports_(codePage) {
  ResetMainWindowGlobals();
  SelectLanguageObject(RowOf(codePage).object);
  mgr_->SetScreenSize(800, 600);
  SetUiScreenSize(800, 600);
  RegisterImeWindowClasses();
  plat::WindowDesc desc;
  desc.title = "typing";
  desc.proc = proc;
  g_mainWindow.window = ports_.window.CreateWindow(desc);
  auto* frame = new BenchFrame;
  frame->Create(kFrameWidth, kFrameHeight);
  frame->Move((800 - kFrameWidth) / 2, (600 - kFrameHeight) / 2);
  for (int i = 0; i < 2; ++i) {
    auto* edit = new UIEditCtrl;
    edit->Create(kFrameWidth - 20, 18);
    edit->Move(10, 26 + 28 * i);
    edit->keepText = true;
    frame->AddChild(edit);
    edits_[i] = edit;
  }
  mgr_->AddWindow(frame);
  frame_ = frame;
  Focus(0);
}

TypingBench::~TypingBench() {
  SetFocusWindow(nullptr);
  mgr_->DestroyAllWindows();
  ports_.window.DestroyWindow(g_mainWindow.window);
  ResetMainWindowGlobals();
  SelectLanguageObject(LanguageObjectKind::kLanguage);
  ReleaseFontCache();
}

void TypingBench::Pump() {
  PumpWindowMessages();
}

void TypingBench::Focus(int index) {
  SetFocusWindow(edits_[index]);
}

void TypingBench::Key(unsigned vk, bool ctrl, bool shift, bool alt) {
  ports_.window.keysDown.clear();
  if (ctrl) ports_.window.keysDown.push_back(plat::kVkControl);
  if (shift) ports_.window.keysDown.push_back(plat::kVkShift);
  if (alt) ports_.window.keysDown.push_back(plat::kVkMenu);
  ports_.window.keysDown.push_back(vk);
  ports_.window.Push(alt ? plat::kWmSysKeyDown : plat::kWmKeyDown, vk,
                     plat::MakeKeyLparam(0, false, alt, false, false));
  Pump();
  ports_.window.keysDown.clear();
  ports_.window.Push(alt ? plat::kWmSysKeyUp : plat::kWmKeyUp, vk,
                     plat::MakeKeyLparam(0, false, alt, true, true));
  Pump();
}

void TypingBench::Type(const std::string& utf8) {
  Type(plat::Utf16(utf8));
}

void TypingBench::Type(const std::u16string& text) {
  plat::TypeChars(ports_.window, text);
  Pump();
}

void TypingBench::Compose(const std::string& utf8, int cursor, int clauseStart, int clauseLength) {
  plat::ImeCompose(ports_.window, plat::Utf16(utf8), cursor, clauseStart, clauseLength);
  Pump();
}

void TypingBench::Commit(const std::string& utf8) {
  plat::ImeCommit(ports_.window, plat::Utf16(utf8));
  Pump();
}

void TypingBench::Cancel() {
  plat::ImeCancel(ports_.window);
  Pump();
}

void TypingBench::Candidates(const std::vector<std::string>& utf8, int selected) {
  std::vector<std::u16string> texts;
  for (const std::string& t : utf8) texts.push_back(plat::Utf16(t));
  plat::ImeShowCandidates(ports_.window, texts, selected);
  Pump();
}

void TypingBench::CloseCandidates() {
  plat::ImeCloseCandidates(ports_.window);
  Pump();
}

void TypingBench::InputLanguage(int charset) {
  plat::ImeInputLanguage(ports_.window, charset);
  Pump();
}

std::string TypingBench::Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string TypingBench::FocusedHex() const {
  auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow());
  return edit ? Hex(edit->GetText()) : std::string();
}

std::string TypingBench::FocusedUtf8() const {
  auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow());
  if (!edit) return std::string();
  return plat::MultiByteToUtf8(ServiceCodePage == 0 ? plat::kCpAcp : static_cast<unsigned>(ServiceCodePage),
                               edit->GetText());
}
