#include "reader/parsers.hpp"

namespace reader {

// TODO: the json parser.
base::Result<Table> ParseJson(std::string_view) {
  return base::Error::Msg("the json format is not supported yet");
}

}  // namespace reader
