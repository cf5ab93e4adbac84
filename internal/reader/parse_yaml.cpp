#include "reader/parsers.hpp"

namespace reader {

// TODO: the yaml parser.
base::Result<Table> ParseYaml(std::string_view) {
  return base::Error::Msg("the yaml format is not supported yet");
}

}  // namespace reader
