// The data-template formatter over templates from data files: the first byte chooses the declared
// letters, the rest is the template. Whatever the template holds, only what it declares is formatted
// (never "%n", "*" widths or positions), and a template that is refused comes back verbatim.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "core/TextTemplate.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  static const char* const kDeclared[] = {"",   "d",  "s",      "f",   "ds",  "sd",
                                          "dd", "ss", "dddddd", "dsf", "fds", "sss"};
  const std::string_view declared = kDeclared[data[0] % (sizeof kDeclared / sizeof kDeclared[0])];
  const std::string_view tmpl(reinterpret_cast<const char*>(data + 1), size - 1);
  // Arguments of the declared kinds, in order, exactly as many as declared.
  TemplateArg a[6] = {0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < declared.size(); ++i)
    a[i] = declared[i] == 'd'   ? TemplateArg(i == 0 ? -2147483647 - 1 : static_cast<int>(i) - 3)
           : declared[i] == 's' ? TemplateArg(i == 0 ? "%s%n" : "text")
                                : TemplateArg(i == 0 ? 1e308 : -0.0);
  std::string out;
  switch (declared.size()) {
    case 0:
      out = FormatDataTemplate(tmpl, declared, {});
      break;
    case 1:
      out = FormatDataTemplate(tmpl, declared, {a[0]});
      break;
    case 2:
      out = FormatDataTemplate(tmpl, declared, {a[0], a[1]});
      break;
    case 3:
      out = FormatDataTemplate(tmpl, declared, {a[0], a[1], a[2]});
      break;
    default:
      out = FormatDataTemplate(tmpl, declared, {a[0], a[1], a[2], a[3], a[4], a[5]});
      break;
  }
  FUZZ_CHECK(IsAcceptedTemplate(tmpl, declared) || out == tmpl);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (const char* s : {"\x04%d at %s", "\x05%s%d%%", "\x08%1.2d-%1.2d-%1.2d %1.2d:%1.2d:%1.2d", "\x03%.3f",
                        "\x02%-20s|", "\x01%n%p%*d%1$s", "\x00plain text"})
    seeds.emplace_back(s, s + 1 + std::char_traits<char>::length(s + 1));
}
