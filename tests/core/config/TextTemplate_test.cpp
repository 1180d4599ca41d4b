#include "core/TextTemplate.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTemplate, FormatsOnlyTheDeclaredConversions) {
  const struct {
    const char* tmpl;
    const char* declared;
    const char* out;
  } cases[] = {
      {"Server closes in %d minutes", "d", "Server closes in 5 minutes"},
      {"%s has %d%% left", "sd", "Ann has 5% left"},
      {"[%5d|%-3d]", "dd", "[    5|6  ]"},
      {"hex %04x", "d", "hex 0005"},
      {"long %ld", "d", "long 5"},
      {"no conversion", "d", "no conversion"},  // fewer than declared is fine
      {"%s", "d", "%s"},                        // wrong type
      {"%d %d", "d", "%d %d"},                  // more than declared
      {"%n", "d", "%n"},
      {"%p", "d", "%p"},
      {"%*d", "d", "%*d"},
      {"%1$d", "d", "%1$d"},
      {"%99999d", "d", "%99999d"},
      {"trailing %", "d", "trailing %"},
      {"%ls", "s", "%ls"},
  };
  for (const auto& c : cases) {
    std::string out;
    if (std::string(c.declared) == "sd")
      out = FormatDataTemplate(c.tmpl, c.declared, {"Ann", 5});
    else
      out = FormatDataTemplate(
          c.tmpl, c.declared,
          c.declared[1] ? std::initializer_list<TemplateArg>{5, 6} : std::initializer_list<TemplateArg>{5});
    EXPECT_EQ(out, c.out) << c.tmpl;
  }
}

TEST(TextTemplate, TextsAndNumbers) {
  EXPECT_EQ(FormatDataTemplate("%s", "s", {std::string(2000, 'a')}).size(), 2000u);
  EXPECT_EQ(FormatDataTemplate("%.2f", "f", {2.5}), "2.50");
  EXPECT_EQ(FormatDataTemplate("%c", "d", {65}), "A");
  EXPECT_EQ(FormatDataTemplate("%d", "d", {-2147483647LL - 1}), "-2147483648");
  // Values that do not match their own declaration give the template.
  EXPECT_EQ(FormatDataTemplate("%d", "d", {"text"}), "%d");
  EXPECT_EQ(FormatDataTemplate("%d", "d", {}), "%d");
  EXPECT_TRUE(IsAcceptedTemplate("%s: %d", "sd"));
  EXPECT_FALSE(IsAcceptedTemplate("%d: %s", "sd"));
}

}  // namespace
