#pragma once
// Formats a data template: a text from the data files (the message table and the like) that holds
// printf-style conversions. The call site declares which conversions it supplies, as one letter per
// value in order: 'd' an integer, 's' a text, 'f' a floating-point number. The template is formatted
// only when its conversions, read left to right, are a prefix of the declared ones (each integer
// conversion d, i, u, x, X, o or c with optional h/l/ll length matches 'd'; s matches 's'; f, e, g, E,
// G match 'f'; flags, a width and a precision of at most three digits each are allowed; "%%" is a
// percent sign). Anything else ("*" widths, positional arguments, %n, %p, more conversions than
// declared, a type that does not match) makes the result the template itself, verbatim.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TemplateArg {
 public:
  TemplateArg(int v) : kind_('d'), i_(v) {}
  TemplateArg(long v) : kind_('d'), i_(v) {}
  TemplateArg(long long v) : kind_('d'), i_(v) {}
  TemplateArg(unsigned v) : kind_('d'), i_(v) {}
  TemplateArg(unsigned long v) : kind_('d'), i_(static_cast<long long>(v)) {}
  TemplateArg(double v) : kind_('f'), f_(v) {}
  TemplateArg(const char* v) : kind_('s'), s_(v ? v : "") {}
  TemplateArg(const std::string& v) : kind_('s'), s_(v.c_str()) {}

  char Kind() const { return kind_; }
  long long Int() const { return i_; }
  double Float() const { return f_; }
  const char* Text() const { return s_; }

 private:
  char kind_;
  long long i_ = 0;
  double f_ = 0;
  const char* s_ = "";
};

// `declared` lists the letters of `args`, e.g. "ds"; a mismatch between the two is a programming
// error and also makes the result the verbatim template.
std::string FormatDataTemplate(std::string_view tmpl, std::string_view declared,
                               std::initializer_list<TemplateArg> args);

// Whether FormatDataTemplate would format `tmpl` for the declared letters (rather than copy it).
bool IsAcceptedTemplate(std::string_view tmpl, std::string_view declared);
