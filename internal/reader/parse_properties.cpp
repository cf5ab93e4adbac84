#include "reader/parsers.hpp"

namespace reader {

// TODO: the properties parser.
base::Result<Table> ParseProperties(std::string_view) {
  return base::Error::Msg("the properties format is not supported yet");
}

}  // namespace reader
