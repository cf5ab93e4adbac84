#pragma once

// What tavrin asks of the configuration: the record, its one-time loading from
// file and environment, and its echo as JSON.

#include <string>

namespace config {

// The configuration record. Keys are the field names matched without regard
// to case: i18n.src and i18n.dst.
struct Config {
  struct {
    std::string Src;  // source directory of the internationalisation files
    std::string Dst;  // destination directory
  } I18n;
};

// The one configuration of the process, filled once by MustLoad.
extern Config* const C;

// Loads the configuration from `fpath` and the environment into *C. Returns
// only on success; any failure ends the process with a fatal log line and
// status 1. Later calls return at once.
void MustLoad(const std::string& fpath);

// Writes *C to standard output as JSON indented by one blank per level,
// followed by one LF, in a single write. Never fails towards the caller.
void PrintWithJSON();

}  // namespace config
