// The kernel command line handed to the loader: built from the chosen
// entry's kernel line in bootwiz.cfg, and given the chosen language as the
// kernel parameter "lang=".
#pragma once

#include <cstddef>
#include <string>

struct LoaderBlock;

// Longest command line the loader's 256-byte field holds with its NUL.
constexpr size_t kKernelCommandLineMax = 255;

// Rewrites the copy's command line from the kernel line of entry `name`: its
// parameters in order, with "quiet" added when none of them is "quiet", and
// every "quiet" removed when `quietMissing` is set (the blanks around it
// stay). An empty name only puts "quiet" into an empty line. The file is
// consulted once per run: later calls with a name change nothing, and a run
// without bootwiz.cfg leaves the line as it was. A line that would not fit
// the field loses whole words from its end (the added "quiet" stays).
// Answers whether it rewrote the line from bootwiz.cfg.
bool buildKernelCommandLine(LoaderBlock* copy, const char* name, bool quietMissing);

// Puts "lang=" and the chosen language's code into the NUL-terminated line
// in `buffer`, in place of every earlier "lang=" word. The code is the one
// kept with the choice; a choice made by name alone takes the first code
// whose catalogue names its language (entry 843) so. Nothing changes when no
// language is chosen, no code matches, or the new line would not be shorter
// than `size`. The rest of the buffer is filled with NULs.
void applyLanguage(char* buffer, size_t size);

// The display name of the language the user picked in the menu, empty while
// none is chosen; one for the whole run. The picked entry's code is kept
// with it, so that two languages of one name keep their own codes.
std::u16string getChosenLanguage();
std::string getChosenLanguageCode();
void setChosenLanguage(const std::u16string& name, const std::string& code);
// A choice by name alone; its code is looked up when it is applied.
void setChosenLanguage(const std::u16string& name);
bool isLanguageUnchosen();
