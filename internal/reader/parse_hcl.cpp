#include "reader/parsers.hpp"

namespace reader {

// TODO: the hcl parser.
base::Result<Table> ParseHcl(std::string_view) {
  return base::Error::Msg("the hcl format is not supported yet");
}

}  // namespace reader
