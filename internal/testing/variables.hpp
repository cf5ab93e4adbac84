#pragma once

// Variables for the parsers that take a lookup (properties, dotenv): a fixed
// table in place of the environment, so a case's outcome is in its row.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "reader/parsers.hpp"

namespace testsupport {

inline reader::EnvLookup Variables(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](
             const std::string& name) -> std::optional<std::string> {
    if (auto it = vars.find(name); it != vars.end()) {
      return it->second;
    }
    return std::nullopt;
  };
}

}  // namespace testsupport
