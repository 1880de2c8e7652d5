// Packs resource files into a ZIP archive and appends it to a module file.
//
//   pack_archive <module> [--dir <folder>]... [--file <name>=<path>]...
//
// Every file below a --dir folder is stored under its path relative to that
// folder, with "/" between the parts ("de/gen_bootmenu_dynamic.msg"); a
// --file entry stores <path> under <name>. A name given twice keeps its last
// source, so explicit files can replace files of a folder. Entries are
// written in name order with a fixed time stamp, so the same inputs give the
// same archive. The module's resource layer finds the archive by its central
// directory at the end of the file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <zip.h>

namespace fs = std::filesystem;

namespace {

bool ReadBytes(const fs::path& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool AddFolder(const fs::path& folder, std::map<std::string, fs::path>& entries) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    std::cerr << "pack_archive: not a folder: " << folder << "\n";
    return false;
  }
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string name = fs::relative(it->path(), folder).generic_string();
    entries[name] = it->path();
  }
  if (ec) {
    std::cerr << "pack_archive: cannot list " << folder << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

bool WriteArchive(const fs::path& archive, const std::map<std::string, fs::path>& entries) {
  zipFile zip = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
  if (!zip) {
    std::cerr << "pack_archive: cannot create " << archive << "\n";
    return false;
  }
  bool ok = true;
  for (const auto& [name, source] : entries) {
    std::vector<char> bytes;
    if (!ReadBytes(source, bytes)) {
      std::cerr << "pack_archive: cannot read " << source << "\n";
      ok = false;
      break;
    }
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;  // fixed, so that builds are repeatable
    info.tmz_date.tm_mday = 1;
    if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_BEST_COMPRESSION, 0) != ZIP_OK ||
        (!bytes.empty() &&
         zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())) != ZIP_OK) ||
        zipCloseFileInZip(zip) != ZIP_OK) {
      std::cerr << "pack_archive: cannot store " << name << "\n";
      ok = false;
      break;
    }
  }
  if (zipClose(zip, nullptr) != ZIP_OK) ok = false;
  return ok;
}

int Usage() {
  std::cerr << "usage: pack_archive <module> [--dir <folder>]... [--file <name>=<path>]...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  fs::path module = argv[1];
  std::map<std::string, fs::path> entries;
  for (int i = 2; i < argc; ++i) {
    std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (option == "--dir") {
      if (!AddFolder(value, entries)) return 1;
    } else if (option == "--file") {
      auto eq = value.find('=');
      if (eq == 0 || eq == std::string::npos || eq + 1 == value.size()) return Usage();
      entries[value.substr(0, eq)] = value.substr(eq + 1);
    } else {
      return Usage();
    }
  }

  fs::path archive = module;
  archive += ".resources.zip";
  if (!WriteArchive(archive, entries)) return 1;
  std::vector<char> bytes;
  if (!ReadBytes(archive, bytes)) {
    std::cerr << "pack_archive: cannot read " << archive << "\n";
    return 1;
  }
  std::ofstream out(module, std::ios::binary | std::ios::app);
  if (!out) {
    std::cerr << "pack_archive: cannot open " << module << "\n";
    return 1;
  }
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "pack_archive: cannot append to " << module << "\n";
    return 1;
  }
  return 0;
}
