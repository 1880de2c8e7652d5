// Word helpers of the kernel command line. A word is a run of characters
// bounded by the start or the end of the text or by white space, as the
// runtime's isspace decides.
#pragma once

#include <cstddef>
#include <string>

// Position of the first whole-word occurrence of `word`; std::string::npos
// when there is none.
size_t findWord(const std::string& text, const std::string& word);

// The text with every whole-word occurrence of `word` removed; the white
// space around each stays.
std::string removeWord(const std::string& text, const std::string& word);

// The text with every word that begins with `key` removed (the key and what
// follows it up to the next white space); white space stays. An occurrence
// inside a word is kept.
std::string removeParameter(const std::string& text, const std::string& key);

// `line` cut to at most `maximum` characters by dropping whole words (and
// the blanks before them) from its end; a line of one longer word becomes
// empty.
std::string fitCommandLine(std::string line, size_t maximum);

// Upper-cased character by character, as the runtime's toupper does.
std::string toUpper(const std::string& text);
