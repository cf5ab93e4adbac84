#include "reader/parsers.hpp"

namespace reader {

// TODO: the dotenv parser.
base::Result<Table> ParseDotenv(std::string_view) {
  return base::Error::Msg("the dotenv format is not supported yet");
}

}  // namespace reader
