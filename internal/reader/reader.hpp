#pragma once

// The configuration reader: locates one configuration file among search
// directories, parses it by format, lets environment variables override its
// keys, and decodes the result into a record. It knows nothing of tavrin.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "reader/value.hpp"

namespace reader {

// The fields of a record to decode into, declared once per record type.
// A field is either text (`text` set) or a nested record (`fields`).
struct Field {
  std::string name;             // matched to keys exactly, then ignoring case
  std::string* text = nullptr;  // destination of a text field
  std::vector<Field> fields;    // members of a record field
};

// Whether environment variables override the keys of a configuration.
enum class EnvOverrides { kOff, kOn };

// Resolves the key paths of `tree`'s leaves (the environment first when
// `env` is kOn) and fills `record`. Reader::Decode is this on its own tree.
// `tree` has lower-case keys, as ReadFile leaves it. Every field is attempted;
// the failures come back together, one sorted "* ..." line each.
base::Result<void> DecodeTree(const Table& tree, EnvOverrides env,
                              const std::vector<Field>& record);

// The first half of DecodeTree: the value of each leaf key path of `tree`
// (the whole upper-cased path as a variable first, a set parent variable
// hiding it, then the longest literal key prefix in `tree`), put back into a
// tree by splitting the paths at '.'. Keys without a value are left out.
Table ResolveTree(const Table& tree, EnvOverrides env);

// ResolveTree with only the key paths that decoding `record` reads: those
// whose first part names a field of `record`. What decoding sees of the
// result is what it sees of the whole ResolveTree.
Table ResolveTree(const Table& tree, EnvOverrides env,
                  const std::vector<Field>& record);

// `d` as the shortest decimal that reads back as `d`, never with an exponent:
// 1.5 -> "1.5", 1e21 -> "1000000000000000000000", 1e-7 -> "0.0000001".
std::string FormatFloat(double d);

// A value in its plain form for messages: "[a b]", "map[k:v]", "<nil>".
std::string PlainText(const Value& v);

// The most bytes a configuration file may hold. Loading a file takes at most
// some 48 bytes of memory for each byte of its text at its peak (a TOML list
// of small numbers, held by the library's tree and then by ours, is the worst
// case; bench/load.sh measures each format), so this keeps any input under
// 50 MiB; a configuration of two paths needs a few hundred bytes.
inline constexpr size_t kMaxFileBytes = size_t{1} << 20;

class Reader {
 public:
  Reader();

  // Empty: nothing; else the format becomes `format`.
  void SetFormat(std::string_view format);
  // Every later key lookup consults the environment first.
  void EnableEnvOverrides();
  // Empty: nothing; else the base name becomes `name`.
  void SetBaseName(std::string_view name);
  // Empty: nothing; else `dir` is resolved ($HOME, $NAME, absolute, cleaned)
  // and appended unless already present.
  void AddSearchDir(std::string_view dir);

  // The first search directory's first candidate that exists and is not a
  // directory: base name with each extension of kFormats (parsers.hpp), then
  // the bare base name when a format is set; then the same in the next
  // directory. Fails with the not-found message naming the base name and the
  // directories.
  base::Result<std::string> Locate() const;

  // Locates, checks the format, reads and parses the file; the parsed tree,
  // keys lower-cased, replaces the one held. A file of more than
  // kMaxFileBytes is refused unread beyond that.
  base::Result<void> ReadFile();

  // Resolves the keys (environment first) and fills `record`.
  base::Result<void> Decode(const std::vector<Field>& record) const;

  const std::vector<std::string>& search_dirs() const { return search_dirs_; }
  const Table& tree() const { return tree_; }

 private:
  std::string base_name_ = "config";
  std::string format_;
  std::vector<std::string> search_dirs_;
  EnvOverrides env_ = EnvOverrides::kOff;
  Table tree_;
};

// The process-wide instance.
Reader& Instance();

}  // namespace reader
