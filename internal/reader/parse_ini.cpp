#include "reader/parsers.hpp"

namespace reader {

// TODO: the ini parser.
base::Result<Table> ParseIni(std::string_view) {
  return base::Error::Msg("the ini format is not supported yet");
}

}  // namespace reader
