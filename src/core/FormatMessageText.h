#pragma once
// Message texts with values filled in. A text of the message table comes from a file the player can
// change, so it is never a format for values it was not checked against: its conversions must match
// the values given, in number and kind (TextTemplate.h says which conversion takes which kind; %n and
// "*" widths match nothing). A text that does not match gives an empty text and one log line per text
// number.
#include <initializer_list>
#include <string>

#include "core/TextTemplate.h"

// The text with the values; "" when its conversions do not match them in number and kind.
std::string FormatCheckedText(const char* text, std::initializer_list<TemplateArg> values);
// Message text `number` with the values; "" (logged once for the number) when they do not match.
std::string FormatMessageText(int number, std::initializer_list<TemplateArg> values);
