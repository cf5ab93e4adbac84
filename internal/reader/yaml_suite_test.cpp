// Runs the YAML test suite (tests/data/yaml-test-suite, fetched by
// scripts/fetch-yaml-test-suite.sh) through the YAML parser: every text that
// must fail is refused, every valid text is read, and where the suite gives the
// expected data as JSON, the key tree matches it.
//
// How a key tree is compared with the suite's JSON:
// - Only the first document counts (tavrin reads the first, checks the rest);
//   an empty stream or an empty first document is the empty table.
// - Keys are compared as the parser gives them, before the reader lower-cases
//   them; a scalar key is its text, so `1: a` gives the key "1" as in the JSON.
// - Numbers compare by value, so 1 and 1.0 are equal.
// - Plain scalars are typed by the core schema, as the suite's JSON is.
//
// Refusals that are right for a configuration (kRefusals) and values that
// differ on purpose (kDifferences) are listed in one place below, each with
// its reason. Any other case that goes wrong fails the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"

namespace reader {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct SuiteCase {
  std::string id;  // "<file id>-<case number>", e.g. "2JQS-0"
  std::string name;
  std::string yaml;
  bool fail = false;
  bool has_json = false;
  std::string json;
  std::string tree;  // the suite's events, one a line; empty when not given
};

std::vector<SuiteCase> loadSuite() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(TAVRIN_YAML_SUITE_DIR)) {
    if (entry.path().extension() == ".js") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<SuiteCase> cases;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    // Each module is `export default <JSON>` after a comment line.
    const std::string marker = "export default ";
    const size_t at = text.find(marker);
    if (at == std::string::npos) {
      ADD_FAILURE() << file << ": no module body";
      continue;
    }
    const Json module = Json::parse(text.substr(at + marker.size()));
    int n = 0;
    const size_t first = cases.size();
    for (const Json& c : module.at("cases")) {
      SuiteCase sc;
      sc.id = module.at("id").get<std::string>() + "-" + std::to_string(n++);
      // Later cases of a group may leave out the name, "fail" and "json".
      sc.name = c.contains("name") && c["name"].is_string()
                    ? c["name"].get<std::string>()
                    : module.at("name").get<std::string>();
      sc.yaml = c.at("yaml").get<std::string>();
      sc.fail =
          c.contains("fail") && c["fail"].is_boolean() && c["fail"].get<bool>();
      if (c.contains("json") && c["json"].is_string()) {
        sc.has_json = true;
        sc.json = c.at("json").get<std::string>();
      }
      if (c.contains("tree") && c["tree"].is_string()) {
        sc.tree = c.at("tree").get<std::string>();
      }
      // A case that gives its text alone is another way of writing the
      // case before: the same events and data.
      if (cases.size() > first && !cases.back().fail && !sc.fail &&
          !c.contains("tree") && !c.contains("json")) {
        sc.has_json = cases.back().has_json;
        sc.json = cases.back().json;
        sc.tree = cases.back().tree;
      }
      cases.push_back(std::move(sc));
    }
  }
  return cases;
}

// The key tree as JSON, read back from its tree text; a discarded value,
// equal to nothing, where that text is no JSON (bytes that are not UTF-8, an
// infinity).
Json toJson(const Table& t) {
  return Json::parse(testsupport::TreeText(t), nullptr, false);
}

// The first JSON value of the suite's stream of documents; an empty stream
// or a null first document is the empty table a configuration reads as.
Json firstDocument(const std::string& stream) {
  std::istringstream in(stream);
  in >> std::ws;
  if (in.eof()) {
    return Json::object();
  }
  Json doc;
  in >> doc;
  return doc.is_null() ? Json::object() : doc;
}

// The text of every scalar in the suite's events ("=VAL" lines), in order.
std::vector<std::string> treeScalars(const std::string& tree) {
  std::vector<std::string> out;
  std::istringstream lines(tree);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t at = line.find("=VAL ");
    if (at == std::string::npos) {
      continue;
    }
    // "=VAL [&anchor ][<tag> ]<style><text>", the text escaped.
    size_t i = at + 5;
    if (line[i] == '&') {
      i = line.find(' ', i) + 1;
    }
    if (line[i] == '<') {
      i = line.find("> ", i) + 2;
    }
    std::string text;
    for (++i; i < line.size(); ++i) {
      if (line[i] != '\\' || i + 1 == line.size()) {
        text += line[i];
        continue;
      }
      switch (line[++i]) {
        case 'n':
          text += '\n';
          break;
        case 't':
          text += '\t';
          break;
        case 'r':
          text += '\r';
          break;
        case 'b':
          text += '\b';
          break;
        case '0':
          text += '\0';
          break;
        default:
          text += line[i];
      }
    }
    out.push_back(std::move(text));
  }
  return out;
}

// Valid texts a configuration reader refuses on purpose, told apart by the
// start of the message after "line N, column M: ".
const std::vector<std::pair<std::string, std::string>> kRefusals = {
    {"the top level of the document is a list",
     "a configuration is a mapping at the top level"},
    {"the top level of the document is a single value",
     "a configuration is a mapping at the top level"},
    {"a mapping key must be a single value",
     "a key path is made of text; a list or a mapping as a key has no name"},
    {"mapping key",
     "a key given twice in one mapping (two empty keys included) is a "
     "mistake, not a choice of value"},
};

// Values that differ from the suite's on purpose.
const std::map<std::string, std::string> kDifferences = {
    {"565N-0", "!!binary is decoded to its bytes; the suite keeps base64"},
};

std::string messageBody(const std::string& text) {
  // "line N, column M: message" -> "message"
  if (text.rfind("line ", 0) == 0) {
    const size_t colon = text.find(": ");
    if (colon != std::string::npos) {
      return text.substr(colon + 2);
    }
  }
  return text;
}

const std::string* refusalReason(const std::string& message) {
  const std::string body = messageBody(message);
  for (const auto& [start, reason] : kRefusals) {
    if (body.rfind(start, 0) == 0) {
      return &reason;
    }
  }
  return nullptr;
}

// Bytes that are not UTF-8 show as U+FFFD.
std::string dump(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(YamlSuiteTest, EveryCase) {
  const std::vector<SuiteCase> cases = loadSuite();
  ASSERT_EQ(cases.size(), 402u);

  std::vector<std::string> fail_accepted, valid_refused, values_differ,
      scalars_differ;
  std::map<std::string, std::vector<std::string>> refused_on_purpose;
  size_t scalars_compared = 0;
  for (const SuiteCase& c : cases) {
    SCOPED_TRACE(c.id + " " + c.name);
    const auto r = ParseYaml(c.yaml);
    if (c.fail) {
      if (r) {
        fail_accepted.push_back(c.id);
        ADD_FAILURE() << "accepted a text that must fail";
      }
      continue;
    }
    // Every scalar of every document, whatever the tree's shape; where the
    // text is refused on purpose, those before the refusal.
    if (!c.tree.empty()) {
      const YamlScalars read = ReadYamlScalars(c.yaml);
      std::vector<std::string> want = treeScalars(c.tree);
      if (read.error && read.texts.size() < want.size()) {
        want.resize(read.texts.size());
      }
      scalars_compared += want.size();
      if (read.texts != want) {
        scalars_differ.push_back(c.id);
        ADD_FAILURE() << "scalars differ: got " << dump(Json(read.texts))
                      << "\nwant " << dump(Json(want));
      }
    }
    if (!r) {
      if (const std::string* reason = refusalReason(r.error().Text())) {
        refused_on_purpose[*reason].push_back(c.id);
      } else {
        valid_refused.push_back(c.id);
        ADD_FAILURE() << "refused a valid text: " << r.error().Text();
      }
      continue;
    }
    if (!c.has_json) {
      continue;
    }
    const Json got = toJson(*r);
    const Json want = firstDocument(c.json);
    if (got == want) {
      continue;
    }
    values_differ.push_back(c.id);
    if (kDifferences.count(c.id) != 0) {
      continue;
    }
    ADD_FAILURE() << "got " << dump(got) << "\nwant " << dump(want);
  }

  auto list = [](const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) {
      out += " " + id;
    }
    return out;
  };
  std::cout << "yaml-test-suite: " << cases.size() << " cases; must fail but "
            << "accepted: " << fail_accepted.size()
            << "; valid but refused: " << valid_refused.size()
            << "; values that differ: " << values_differ.size()
            << "; scalars compared: " << scalars_compared
            << ", in cases that differ: " << scalars_differ.size() << "\n";
  for (const auto& [reason, ids] : refused_on_purpose) {
    std::cout << "  refused on purpose (" << reason << "): " << ids.size()
              << "\n   " << list(ids) << "\n";
  }
  std::cout << "  must fail but accepted:" << list(fail_accepted)
            << "\n  valid but refused:" << list(valid_refused)
            << "\n  values that differ:" << list(values_differ)
            << "\n  scalars that differ:" << list(scalars_differ) << "\n";
}

}  // namespace
}  // namespace reader
