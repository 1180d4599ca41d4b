#pragma once
// The saved rectangles of the windows ("UIRectInfo" under the program's registry key): one record per
// record name, each holding x, y, width, height and the window's own extra values. A window gets a
// pointer to its record with message 34 right after it is made and writes its placement back into it
// in StoreInfo; the store reads every record from the registry at start-up (replacing invalid ones by
// their defaults) and writes them back at shut-down. Registry values are named after the record and
// the field ("STATUSWNDINFO.X", "MESSENGERGROUPWNDINFO.RADIO"), 32-bit each; the chat window's values
// have names of their own ("M_CHATWNDX" ...).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The record handed to a window: 32-bit fields, x, y, width and height first.
struct WindowInfoRecord {
  static constexpr int kExtraCount = 8;
  std::int32_t x = 0, y = 0, width = 0, height = 0;
  std::int32_t extra[kExtraCount] = {};

  // Field n: 0 to 3 the rectangle, 4 on the extras.
  std::int32_t& Field(int n);
  std::int32_t Field(int n) const;
  // 0 <= x <= screen width - width and the same for y.
  bool OnScreen(int screenW, int screenH) const;
};

class UIWindow;
// A window's StoreInfo: its rectangle into the record it keeps (nothing without a record).
void StoreWindowRect(const UIWindow& window, WindowInfoRecord* record);

// Record names of the records the manager itself reads.
extern const char* const kChatWindowRecord;  // the chat window's values
extern const char* const kMessengerRecord;   // "MESSENGERGROUPWNDINFO"
extern const char* const kGuildRecord;       // the guild pages' record
extern const char* const kMemorialRecord;    // the memorial window's position
// Extra fields of those records.
// The chat window's record keeps M_CHATWNDX, M_CHATWNDY and M_CHATWNDHEIGHT (98) in x, y and height.
enum : int {
  kChatStatusField = 4,     // M_CHATWNDSTATUS
  kChatShowField = 5,       // M_CHATWNDSHOW
  kChatStickOnField = 6,    // CHATWNDSTICKON (1)
  kChatSubTopField = 7,     // ONSTSUBCHAT
  kChatSubBottomField = 8,  // ONBTSUBCHAT
  kMessengerShowField = 4,
  kMessengerTabField = 5,
  kGuildPageField = 4,
};
constexpr int kDefaultChatHeight = 98;

class CWindowInfoStore {
 public:
  CWindowInfoStore();
  ~CWindowInfoStore();
  CWindowInfoStore(const CWindowInfoStore&) = delete;
  CWindowInfoStore& operator=(const CWindowInfoStore&) = delete;

  // The registry key the records live under: HKEY_LOCAL_MACHINE "<program key>\UIRectInfo".
  static std::string RegistryKey();

  // Every record back to its defaults.
  void LoadDefaults();
  // Defaults, then every value found in the registry, then every record checked by its validator (an
  // invalid one gets its defaults). The screen size is the one the records must lie on.
  void Load(int screenW, int screenH);
  // Writes every record's values; false when one could not be stored.
  bool Save() const;
  // Checks every record as Load does.
  void Validate(int screenW, int screenH);
  // Checks the one record of a name the same way (an invalid one gets its defaults); nothing for a name
  // the store does not know.
  void ValidateRecord(const std::string& name, int screenW, int screenH);

  // The record of a name, or null for a name the store does not know. The pointer stays valid for the
  // store's life.
  WindowInfoRecord* Find(const std::string& name);
  const WindowInfoRecord* Find(const std::string& name) const;
  // The registry value names of a record's fields (in field order).
  std::vector<std::string> ValueNames(const std::string& name) const;
  std::vector<std::string> RecordNames() const;

  // Adds a rectangle record (".X", ".Y", ".W", ".H"; unset by default; a set one must lie on the
  // screen) for windows outside the game's own (tools, tests); nothing when the name exists.
  void AddRectRecord(const std::string& name);
  // Every record's values from another store (a record only the other has is added first); the
  // records stay where they are, so the pointers windows hold stay valid.
  void CopyValuesFrom(const CWindowInfoStore& other);

  struct Spec;

 private:
  struct Entry {
    const Spec* spec;
    WindowInfoRecord record;
    std::vector<std::string> valueNames;  // of spec's fields, made once
  };
  static Entry MakeEntry(const Spec* spec);
  // The entry's record back to its spec's defaults.
  static void ResetToDefaults(Entry& entry);
  std::map<std::string, Entry> entries_;
  std::deque<std::string> addedNames_;
  std::vector<std::unique_ptr<Spec>> addedSpecs_;
};
