#include "reader/parsers.hpp"

namespace reader {

// TODO: the toml parser.
base::Result<Table> ParseToml(std::string_view) {
  return base::Error::Msg("the toml format is not supported yet");
}

}  // namespace reader
