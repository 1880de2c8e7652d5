// What the start-up reads from the text of bootwiz.cfg besides the kernel
// lines: the interface language's code and the flag "in_kodu".
#pragma once

#include <string>

// The code after the first "lang=" of the text, up to a blank, tab, line
// feed, carriage return or the end; empty when there is none. A file with
// CRLF lines must not hand a code with its CR to the resource layer.
std::string bootwizLanguageCode(const char* text);

// True when the text holds "in_kodu" anywhere.
bool bootwizHasInKodu(const char* text);
