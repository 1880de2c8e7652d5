// The kernel line of one boot entry in bootwiz.cfg, as the command-line
// builder reads it.
//
// Lines end at a line feed or a carriage return; empty ones do not count. The
// entry's section starts at a line that begins with "[", the entry's name and
// "]" (exact case; whatever follows is ignored) and ends before the next line
// that begins with "[". Its kernel line is the first one whose first six
// characters are "KERNEL" in any case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parameters of the entry's kernel line: its words (split at blanks
// only, a tab stays part of a word) in order, without the first word, which
// is the keyword, and without the first later word longer than four
// characters that ends in ".DAT" in any case, which is the kernel file. Every
// other word is a parameter, "kernelcore=512M" and "initrd=boot.dat" among
// them. None when the entry has no section or its section no kernel line.
std::optional<std::vector<std::string>> findKernelParameters(std::string_view text,
                                                             std::string_view entry);
