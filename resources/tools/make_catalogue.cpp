// make_catalogue: turns catalogue sources into the built-in English table and
// the catalogue files of the other languages, and writes the language list.
//
//   make_catalogue --source en.txt [--source de.txt ...] --builtin out.cpp
//   make_catalogue --source en.txt [--source de.txt ...] --msg out.msg
//   make_catalogue --locales locales.txt --list out
//
// Sources are applied in order, each replacing the entries it gives: a
// translation given after the English source keeps the English text of every
// entry it does not translate.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "resources/tools/make_catalogue_source.h"

namespace {

bool ReadWhole(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteWhole(const std::string& path, const void* data, size_t size) {
  const std::filesystem::path target(path);
  std::error_code ignored;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  return !out.fail();
}

int Usage() {
  std::fprintf(stderr,
               "usage: make_catalogue --source FILE... (--builtin OUT.cpp | --msg OUT.msg)\n"
               "       make_catalogue --locales FILE --list OUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sources;
  std::string builtin, msg, locales, list;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (option == "--source") {
      sources.push_back(value);
    } else if (option == "--builtin") {
      builtin = value;
    } else if (option == "--msg") {
      msg = value;
    } else if (option == "--locales") {
      locales = value;
    } else if (option == "--list") {
      list = value;
    } else {
      return Usage();
    }
  }

  if (!locales.empty()) {
    if (list.empty()) return Usage();
    std::string source, codes, error;
    if (!ReadWhole(locales, source)) {
      std::fprintf(stderr, "make_catalogue: cannot read %s\n", locales.c_str());
      return 1;
    }
    if (!MakeCatalogue::BuildLocaleList(source, codes, error)) {
      std::fprintf(stderr, "make_catalogue: %s: %s\n", locales.c_str(), error.c_str());
      return 1;
    }
    if (!WriteWhole(list, codes.data(), codes.size())) {
      std::fprintf(stderr, "make_catalogue: cannot write %s\n", list.c_str());
      return 1;
    }
    return 0;
  }

  if (sources.empty() || builtin.empty() == msg.empty()) return Usage();
  MakeCatalogue::Catalogue catalogue;
  for (const std::string& path : sources) {
    std::string source, error;
    if (!ReadWhole(path, source)) {
      std::fprintf(stderr, "make_catalogue: cannot read %s\n", path.c_str());
      return 1;
    }
    if (!MakeCatalogue::ParseSource(source, path, catalogue, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  const std::vector<unsigned char> bytes = MakeCatalogue::BuildCatalogue(catalogue);
  if (!builtin.empty()) {
    const std::string code = MakeCatalogue::BuiltinTableSource(bytes);
    if (!WriteWhole(builtin, code.data(), code.size())) {
      std::fprintf(stderr, "make_catalogue: cannot write %s\n", builtin.c_str());
      return 1;
    }
  } else if (!WriteWhole(msg, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "make_catalogue: cannot write %s\n", msg.c_str());
    return 1;
  }
  return 0;
}
