// The crash handler's reader of C++ symbol names: the names of the program's own functions read as the
// compiler wrote them in the source (templates and parameters shortened), names it cannot read and
// names that do not fit are declined, and no input makes it read or write out of bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/api/Crash.h"

namespace {

std::string Read(const std::string& mangled, std::size_t size = 512) {
  std::string out(size, '#');
  if (!plat::DemangleSymbol(mangled.data(), mangled.size(), out.data(), out.size())) return "<declined>";
  EXPECT_EQ(out.find('\0') < out.size(), true);
  return out.c_str();
}

TEST(DemangleSymbol, ReadsTheNamesOfTheStack) {
  const std::pair<const char*, const char*> cases[] = {
      {"_Z3foov", "foo()"},
      {"_Z3fooi", "foo(...)"},
      {"_ZN10CLoginMode8OnUpdateEv", "CLoginMode::OnUpdate()"},
      {"_ZN4plat17RaiseCrashForTestEv", "plat::RaiseCrashForTest()"},
      {"_ZNK11UIWindowMgr9GetWindowEi", "UIWindowMgr::GetWindow(...)"},
      {"_ZN12_GLOBAL__N_19FixedText3AddEPKcm", "(anonymous namespace)::FixedText::Add(...)"},
      {"_ZN10CLoginModeC2EP11CConnection", "CLoginMode::CLoginMode(...)"},
      {"_ZN10CLoginModeD0Ev", "CLoginMode::~CLoginMode()"},
      {"_ZNSt6vectorIiSaIiEE9push_backERKi", "std::vector<...>::push_back(...)"},
      {"_ZSt4sortIPiEvT_S1_", "std::sort<...>(...)"},
      {"_ZN5ColorplERKS_", "Color::operator+(...)"},
      {"_ZN3FooclEv", "Foo::operator()()"},
      {"_ZN3FoocviEv", "Foo::operator (conversion)()"},
      {"_ZZN10CLoginMode8OnUpdateEvENKUlvE_clEv", "CLoginMode::OnUpdate()::{lambda()#1}::operator()()"},
      {"_ZZN10CLoginMode8OnUpdateEvENKUliE0_clEi",
       "CLoginMode::OnUpdate()::{lambda(...)#2}::operator()(...)"},
      {"_ZZ4mainE5count", "main::count"},
      {"_ZL7Handleri", "Handler(...)"},
      {"_ZN4plat12_GLOBAL__N_17HandlerEiP9siginfo_tPv", "plat::(anonymous namespace)::Handler(...)"},
      {"_ZN10CLoginMode8OnUpdateEv.cold", "CLoginMode::OnUpdate() [clone .cold]"},
      {"_ZN3Foo3barEv.isra.0", "Foo::bar() [clone .isra.0]"},
      {"_ZTV10CLoginMode", "vtable for CLoginMode"},
      {"_ZThn8_N3Foo3barEv", "non-virtual thunk to Foo::bar()"},
      {"_ZGVZ3foovE1x", "guard variable for foo()::x"},
      {"_ZN3FooB5cxx114nameEv", "Foo[abi:cxx11]::name()"},
      {"_ZN1A1B1CE", "A::B::C"},
  };
  for (const auto& [mangled, readable] : cases) EXPECT_EQ(Read(mangled), readable) << mangled;
}

TEST(DemangleSymbol, DeclinesWhatItCannotReadOrFit) {
  const char* declined[] = {
      "main",         "", "_Z", "_ZN3FooE3", "_ZN3Foo", "_Z999foo", "_ZN3FooIiE3barIXadL_Z1fvEEEEvv",
      "_ZNS0_3fooEv",  // a substitution that names nothing read yet
  };
  for (const char* name : declined) EXPECT_EQ(Read(name), "<declined>") << name;
  EXPECT_EQ(Read("_ZN10CLoginMode8OnUpdateEv", 10), "<declined>") << "does not fit";
  EXPECT_EQ(Read("_ZN10CLoginMode8OnUpdateEv", 23), "CLoginMode::OnUpdate()");
  EXPECT_EQ(Read("_ZN10CLoginMode8OnUpdateEv", 22), "<declined>");
  // Deep nesting is declined rather than followed to the end of the stack.
  std::string deep = "_Z1fP";
  for (int i = 0; i < 5000; ++i) deep += "P";
  deep += "i";
  EXPECT_EQ(Read(deep), "<declined>");
}

// Every prefix of real names, and bytes of every kind: whatever comes in, nothing is read or written
// outside the name and the buffer (the sanitizer build checks), and the answer is a terminated text.
TEST(DemangleSymbol, AnyInputStaysInBounds) {
  const std::string names[] = {"_ZZN10CLoginMode8OnUpdateEvENKUliE0_clEi",
                               "_ZNSt6vectorIiSaIiEE9push_backERKi", "_ZThn8_N3Foo3barEv",
                               "_ZN3FooB5cxx114nameEv"};
  for (const std::string& name : names) {
    for (std::size_t n = 0; n <= name.size(); ++n) {
      char out[32];
      const std::string cut = name.substr(0, n);
      // An exact-size copy, so that a read past the end is seen.
      std::unique_ptr<char[]> bytes(new char[n ? n : 1]);
      std::memcpy(bytes.get(), cut.data(), n);
      if (plat::DemangleSymbol(bytes.get(), n, out, sizeof out)) {
        EXPECT_LT(std::strlen(out), sizeof out);
      }
    }
  }
  unsigned seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string name = "_Z";
    const int length = static_cast<int>(seed % 40);
    for (int i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      name += "NEISZ0123456789_vifPKRLCDUltabcdelmnopqrsTAMFJXBh."[seed % 50];
    }
    std::unique_ptr<char[]> bytes(new char[name.size()]);
    std::memcpy(bytes.get(), name.data(), name.size());
    char out[48];
    if (plat::DemangleSymbol(bytes.get(), name.size(), out, sizeof out)) {
      EXPECT_LT(std::strlen(out), sizeof out);
    }
  }
}

}  // namespace
