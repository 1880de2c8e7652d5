// The kernel command line that carrying out a boot choice hands to the
// loader, and the command-line dialog's edit of it: the parts of the execute
// handler and of the dialog that need no window.
#pragma once

#include <string>

struct LoaderBlock;

// When a language was chosen or the line was edited (flag bit 0): keeps the
// loader's line, rebuilds the line from the entry's section of bootwiz.cfg,
// applies the chosen language, appends a blank and the kept line when the
// rebuild replaced it and both fit the field, and sets flag bit 0. A line
// the rebuild did not replace is never appended to itself, and with a
// language chosen the kept line loses its own "lang=" words first, so the
// new one is the only one. Answers whether the line was touched; otherwise
// the copy is as the loader gave it.
bool composeExecuteCommandLine(LoaderBlock& copy, const char* entryName);

// The command-line dialog's accept: the edited line (8-bit text) becomes the
// copy's line, at most 255 characters and always terminated within the
// field; flag bit 0 is set; quiet-missing is set when the line has no word
// "quiet", and never cleared again.
void acceptEditedCommandLine(LoaderBlock& copy, const std::string& line);
