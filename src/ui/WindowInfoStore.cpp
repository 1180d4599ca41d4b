#include "ui/WindowInfoStore.h"

#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "ui/UIWindow.h"

const char* const kChatWindowRecord = "CHATWND";
const char* const kMessengerRecord = "MESSENGERGROUPWNDINFO";
const char* const kGuildRecord = "GUILDWNDINFO";
const char* const kMemorialRecord = "MEMORIALDUNWNDINFO";

std::int32_t& WindowInfoRecord::Field(int n) {
  switch (n) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return width;
    case 3:
      return height;
    default:
      return extra[n - 4];
  }
}

std::int32_t WindowInfoRecord::Field(int n) const {
  return const_cast<WindowInfoRecord*>(this)->Field(n);
}

bool WindowInfoRecord::OnScreen(int screenW, int screenH) const {
  return x >= 0 && y >= 0 && x <= screenW - width && y <= screenH - height;
}

void StoreWindowRect(const UIWindow& window, WindowInfoRecord* record) {
  if (!record) return;
  record->x = window.X();
  record->y = window.Y();
  record->width = window.Width();
  record->height = window.Height();
}

namespace {

using Validator = bool (*)(const WindowInfoRecord& r, int screenW, int screenH);

bool Unset(const WindowInfoRecord& r) {
  return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
}

// A rectangle a window placed itself in: unset (the window keeps its own place), or a positive size
// on the screen.
bool ValidRect(const WindowInfoRecord& r, int w, int h) {
  return Unset(r) || (r.width > 0 && r.height > 0 && r.OnScreen(w, h));
}
bool ValidPositiveRect(const WindowInfoRecord& r, int w, int h) {
  return r.width > 0 && r.height > 0 && r.OnScreen(w, h);
}
bool ValidMessenger(const WindowInfoRecord& r, int w, int h) {
  const int tab = r.Field(kMessengerTabField);
  return r.width >= 140 && r.height >= 155 && r.OnScreen(w, h) && (tab == 0 || tab == 1);
}
bool ValidFriendOption(const WindowInfoRecord& r, int w, int h) {
  return r.width == 280 && r.height == 120 && r.OnScreen(w, h);
}
bool ValidGuild(const WindowInfoRecord& r, int w, int h) {
  const int page = r.Field(kGuildPageField);
  return r.width == 400 && r.height == 317 && r.OnScreen(w, h) && page >= 0 && page <= 6;
}
bool ValidAtLeast280x120(const WindowInfoRecord& r, int w, int h) {
  return r.width >= 280 && r.height >= 120 && r.OnScreen(w, h);
}
// The memorial position: none (both -1) or a point on the screen.
bool ValidMemorial(const WindowInfoRecord& r, int w, int h) {
  return (r.x == -1 && r.y == -1) || (r.x >= 0 && r.y >= 0 && r.x < w && r.y < h);
}
// The chat window's values: a place on the screen and a height that fits it.
bool ValidChat(const WindowInfoRecord& r, int w, int h) {
  return r.x >= 0 && r.y >= 0 && r.x < w && r.y < h && r.height > 0 && r.height <= h;
}

}  // namespace

// One field of a record's registry values (outside the unnamed namespace: a member of Spec holds them).
struct WindowInfoField {
  int index;
  const char* name;  // the suffix after "<record>." or, with a full name, the value's whole name
};

struct CWindowInfoStore::Spec {
  const char* name;
  std::vector<WindowInfoField> fields;
  std::vector<std::int32_t> defaults;  // field 0 on; the rest 0
  Validator valid;
  bool fullNames = false;
};

namespace {

const std::vector<WindowInfoField> kRect = {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}};
const std::vector<WindowInfoField> kRectOrgHeight = {
    {0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "ORGHEIGHT"}};

}  // namespace

// The records, their fields, defaults and validators.
static const std::vector<CWindowInfoStore::Spec> kSpecs = {
    {"BASICINFOWNDINFO", {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "ISSHOW"}}, {}, &ValidRect},
    {"STATUSWNDINFO", kRectOrgHeight, {}, &ValidRect},
    {"EQUIPWNDINFO", kRectOrgHeight, {}, &ValidRect},
    {"OPTIONWNDINFO", kRectOrgHeight, {}, &ValidRect},
    {"SAYDIALOGWNDINFO", kRect, {}, &ValidRect},
    {"CHOOSEWNDINFO", kRect, {}, &ValidRect},
    {"DETAILLEVELWNDINFO", kRect, {}, &ValidRect},
    {"PARTYSETTINGWNDINFO", kRect, {}, &ValidRect},
    {"ITEMCOLLECTIONWNDINFO", kRect, {}, &ValidRect},
    {"COMBINEDCARDITEMCOLLECTIONWNDINFO", kRect, {}, &ValidRect},
    {"ITEMPARAMCHANGEDISPLAYWNDINFO", kRect, {}, &ValidRect},
    {"ITEMCOMPOSITIONWNDINFO", kRect, {}, &ValidRect},
    {"ITEMIDENTIFYWNDINFO", kRect, {}, &ValidRect},
    {"EXCHANGEACCEPTWNDINFO", kRect, {}, &ValidRect},
    {"WHISPERWNDINFO", kRect, {}, &ValidRect},
    {"ITEMWNDINFO",
     {{0, "X"},
      {1, "Y"},
      {2, "W"},
      {3, "H"},
      {4, "SHOW"},
      {5, "CURTAB"},
      {6, "CURRADIO1"},
      {7, "CURRADIO2"},
      {8, "CURRADIO3"},
      {9, "ORGHEIGHT"}},
     {},
     &ValidRect},
    {"ITEMSTOREWNDINFO", {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "subWnd"}}, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_0", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_1", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_2", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_3", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_4", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_5", kRect, {}, &ValidRect},
    {"ITEMSTOREWNDINFO_6", kRect, {}, &ValidRect},
    {"ITEMSTOREFINDWNDINFO", kRect, {}, &ValidRect},
    {"QUESTWNDINFO",
     {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "SHOW"}, {5, "CURTAB"}, {6, "ORGHEIGHT"}},
     {},
     &ValidRect},
    {"MERCHANTITEMWNDINFO", {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "SHOW"}}, {}, &ValidRect},
    {"ITEMSHOPWNDINFO", kRect, {}, &ValidRect},
    {"ITEMPURCHASEWNDINFO", kRect, {}, &ValidRect},
    {"ITEMSELLWNDINFO", kRect, {}, &ValidRect},
    {"MERCHANTSHOPMAKEWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREMAKEWNDINFO", kRect, {}, &ValidRect},
    {"MERCHANTMIRRORITEMWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREMIRRORITEMWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREMIRRORSELLLISTWNDINFO", kRect, {}, &ValidRect},
    {"MERCHANTITEMSHOPWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREITEMSHOPWNDINFO", kRect, {}, &ValidRect},
    {"MERCHANTITEMPURCHASEWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREITEMSELLWNDINFO", kRect, {}, &ValidRect},
    {"MERCHANTITEMMYSHOPWNDINFO", kRect, {}, &ValidRect},
    {"BUYINGSTOREITEMMYSHOPWNDINFO", kRect, {}, &ValidRect},
    {"MESSENGERGROUPWNDINFO",
     {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "SHOW"}, {5, "RADIO"}},
     {300, 200, 140, 155, 0, 1},
     &ValidMessenger},
    {"FRIENDOPTIONWNDINFO", kRect, {200, 120, 280, 120}, &ValidFriendOption},
    {"BATTLEFIELDWNDINFO", kRect, {350, 150, 280, 360}, &ValidPositiveRect},
    {"CHATWND",
     {{0, "M_CHATWNDX"},
      {1, "M_CHATWNDY"},
      {3, "M_CHATWNDHEIGHT"},
      {4, "M_CHATWNDSTATUS"},
      {5, "M_CHATWNDSHOW"},
      {6, "CHATWNDSTICKON"},
      {7, "ONSTSUBCHAT"},
      {8, "ONBTSUBCHAT"}},
     {0, 0, 0, kDefaultChatHeight, 0, 0, 1, 0, 0},
     &ValidChat,
     true},
    // Records whose registry names no one fixed: named like the others.
    {"GUILDWNDINFO",
     {{0, "X"}, {1, "Y"}, {2, "W"}, {3, "H"}, {4, "PAGE"}},
     {0, 34, 400, 317, 0},
     &ValidGuild},
    {"CHATROOMWNDINFO", kRect, {500, 180, 280, 120}, &ValidAtLeast280x120},
    {"SKILLLISTWNDINFO", kRect, {360, 200, 280, 240}, &ValidAtLeast280x120},
    {"EMOTIONWNDINFO", kRect, {200, 150, 375, 280}, &ValidPositiveRect},
    {"EMOTIONLISTWNDINFO", kRect, {200, 200, 246, 330}, &ValidPositiveRect},
    {"MEMORIALDUNWNDINFO", {{0, "X"}, {1, "Y"}}, {-1, -1}, &ValidMemorial},
    {"PETINFOWNDINFO", kRect, {}, &ValidRect},
    {"HOMUNINFOWNDINFO", kRect, {}, &ValidRect},
    {"MERINFOWNDINFO", kRect, {}, &ValidRect},
    {"SHORTCUTWNDINFO", kRect, {}, &ValidRect},
    {"QUICKSLOTWNDINFO", kRect, {}, &ValidRect},
    {"ZCASHWNDINFO", kRect, {}, &ValidRect},
    {"ZCASHCALLWNDINFO", kRect, {}, &ValidRect},
    {"SEEKPARTYLISTWNDINFO", kRect, {}, &ValidRect},
    {"REPLAYRECCONTROLWNDINFO", kRect, {}, &ValidRect},
};

std::string CWindowInfoStore::RegistryKey() {
  return std::string(kProgramRegistryKey) + "\\UIRectInfo";
}

namespace {

std::string ValueName(const CWindowInfoStore::Spec& spec, const WindowInfoField& field);

}  // namespace

CWindowInfoStore::Entry CWindowInfoStore::MakeEntry(const Spec* spec) {
  Entry entry{spec, WindowInfoRecord{}, {}};
  for (const WindowInfoField& field : spec->fields) entry.valueNames.push_back(ValueName(*spec, field));
  return entry;
}

CWindowInfoStore::CWindowInfoStore() {
  for (const Spec& spec : kSpecs) entries_[spec.name] = MakeEntry(&spec);
  LoadDefaults();
}

CWindowInfoStore::~CWindowInfoStore() = default;

void CWindowInfoStore::ResetToDefaults(Entry& entry) {
  entry.record = WindowInfoRecord{};
  int n = 0;
  for (std::int32_t v : entry.spec->defaults) entry.record.Field(n++) = v;
}

void CWindowInfoStore::LoadDefaults() {
  for (auto& [name, entry] : entries_) ResetToDefaults(entry);
}

void CWindowInfoStore::Validate(int screenW, int screenH) {
  for (auto& [name, entry] : entries_)
    if (!entry.spec->valid(entry.record, screenW, screenH)) ResetToDefaults(entry);
}

void CWindowInfoStore::ValidateRecord(const std::string& name, int screenW, int screenH) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return;
  if (!it->second.spec->valid(it->second.record, screenW, screenH)) ResetToDefaults(it->second);
}

void CWindowInfoStore::Load(int screenW, int screenH) {
  LoadDefaults();
  const std::string key = RegistryKey();
  for (auto& [name, entry] : entries_) {
    for (std::size_t i = 0; i < entry.spec->fields.size(); ++i) {
      std::uint32_t value = 0;
      if (plat::RegGetDword(plat::RegRoot::kLocalMachine, key, entry.valueNames[i], value))
        entry.record.Field(entry.spec->fields[i].index) = static_cast<std::int32_t>(value);
    }
  }
  Validate(screenW, screenH);
}

bool CWindowInfoStore::Save() const {
  const std::string key = RegistryKey();
  bool ok = true;
  for (const auto& [name, entry] : entries_) {
    for (std::size_t i = 0; i < entry.spec->fields.size(); ++i) {
      ok = plat::RegSetDword(plat::RegRoot::kLocalMachine, key, entry.valueNames[i],
                             static_cast<std::uint32_t>(entry.record.Field(entry.spec->fields[i].index))) &&
           ok;
    }
  }
  return ok;
}

WindowInfoRecord* CWindowInfoStore::Find(const std::string& name) {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.record;
}

const WindowInfoRecord* CWindowInfoStore::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.record;
}

std::vector<std::string> CWindowInfoStore::ValueNames(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? std::vector<std::string>() : it->second.valueNames;
}

void CWindowInfoStore::AddRectRecord(const std::string& name) {
  if (entries_.count(name)) return;
  addedNames_.push_back(name);
  addedSpecs_.push_back(std::make_unique<Spec>(Spec{addedNames_.back().c_str(), kRect, {}, &ValidRect}));
  entries_[name] = MakeEntry(addedSpecs_.back().get());
}

void CWindowInfoStore::CopyValuesFrom(const CWindowInfoStore& other) {
  if (&other == this) return;
  for (const auto& [name, entry] : other.entries_) {
    if (!entries_.count(name)) AddRectRecord(name);
    entries_[name].record = entry.record;
  }
}

std::vector<std::string> CWindowInfoStore::RecordNames() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

namespace {

std::string ValueName(const CWindowInfoStore::Spec& spec, const WindowInfoField& field) {
  return spec.fullNames ? std::string(field.name) : std::string(spec.name) + "." + field.name;
}

}  // namespace
