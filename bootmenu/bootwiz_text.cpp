#include "bootmenu/bootwiz_text.h"

#include <cstring>

std::string bootwizLanguageCode(const char* text) {
  if (!text) return std::string();
  const char* found = std::strstr(text, "lang=");
  if (!found) return std::string();
  const char* code = found + 5;
  return std::string(code, std::strcspn(code, " \t\r\n"));
}

bool bootwizHasInKodu(const char* text) { return text && std::strstr(text, "in_kodu"); }
