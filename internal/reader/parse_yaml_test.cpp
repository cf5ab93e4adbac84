/*
 * Feeds YAML texts to ParseYaml and states for each either the tree it must give or the exact
 * error. A case is a name, an input and an expected text; a tree is expected as compact JSON-like
 * text, a failure as "error: " with line, column and message. The tests call the parser directly,
 * so the file-size limit and the lower-casing of keys done by Reader::ReadFile play no part. The
 * first three tests cover accepted input: typing and structure, the exact text of scalars, and
 * YAML 1.2 rules. The last two cover rejected input, first malformed texts and then inputs built
 * in loops to strain the nesting and expansion limits. The tests share no state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"

namespace reader {
namespace {

using testsupport::ParseCase;
using testsupport::RunParseCases;

// Pins how plain scalars get their types and how documents, anchors, merges and tags shape the
// tree. Keys stay as written here, so "I18N" and "SRC" keep their capitals. The top-level rule
// applies to the first document alone: an empty, comment-only or null one gives {}, and a list in
// a later document does no harm.
TEST(ParseYamlTest, Trees) {
  // Expected trees list their keys in byte order, so "T" comes before "big", and floats show a
  // decimal point, which tells 3.0 from 3. Under the core schema 0o17 is 15 and 0x1F is 31, while
  // yes and 1.2.3 remain text. 99999999999999999999 does not fit 64 bits and becomes the float
  // 1e20. Raw literals pass backslash escapes to the parser untouched. The UTF-16 input holds NUL
  // bytes, so its length of 14 is given explicitly: a 2-byte mark and six 2-byte units, of which
  // D83D DE00 together make U+1F600.
  const ParseCase cases[] = {
      {"nested mappings", "I18N:\n  SRC: a\n  dst: b\n",
       R"({"I18N":{"SRC":"a","dst":"b"}})"},
      {"core schema",
       "t: true\nT: True\nf: FALSE\ni: 12\nneg: -3\nplus: +4\noct: 0o17\nhex: "
       "0x1F\n"
       "fl: 1.50\nexp: 1e3\ndot: .5\ninf: -.inf\nn: null\ntilde: ~\nempty:\n"
       "yes: yes\nver: 1.2.3\nbig: 99999999999999999999\n",
       R"({"T":true,"big":100000000000000000000.0,"dot":0.5,"empty":null,)"
       R"("exp":1000.0,"f":false,"fl":1.5,"hex":31,"i":12,"inf":-Inf,"n":null,)"
       R"("neg":-3,"oct":15,"plus":4,"t":true,"tilde":null,"ver":"1.2.3",)"
       R"("yes":"yes"})"},
      {"quoted scalars stay text", "a: \"12\"\nb: 'true'\nc: \"null\"\n",
       R"({"a":"12","b":"true","c":"null"})"},
      {"tags",
       "a: !!str 12\nb: !!int \"12\"\nc: !!float 3\nd: !!binary aGk=\ne: !mine "
       "7\n",
       R"({"a":"12","b":12,"c":3.0,"d":"hi","e":"7"})"},
      {"anchors and aliases", "base: &b {src: a}\ncopy: *b\n",
       R"({"base":{"src":"a"},"copy":{"src":"a"}})"},
      {"merge keys fill what is not set",
       "base: &b {src: a, dst: b}\ni18n:\n  <<: *b\n  dst: c\n",
       R"({"base":{"dst":"b","src":"a"},"i18n":{"dst":"c","src":"a"}})"},
      {"lists", "src:\n  - a\n  - [b, 1]\n", R"({"src":["a",["b",1]]})"},
      {"scalar keys are their text", "12: x\ntrue: y\n",
       R"({"12":"x","true":"y"})"},
      {"empty document", "", "{}"},
      {"comment only", "# nothing\n", "{}"},
      {"null document", "~\n", "{}"},
      {"only the first document counts", "a: 1\n---\nb: 2\n", R"({"a":1})"},
      {"a later document may be a list", "a: 1\n---\n- x\n...\n", R"({"a":1})"},
      {"folded, keeping the line breaks at its end", "e: >+\n  h\n\n",
       R"({"e":"h\n\n"})"},
      {"escapes of NEL and no-break space are UTF-8",
       R"(a: "\_\N")"
       "\n",
       "{\"a\":\"\xC2\xA0\xC2\x85\"}"},
      {"a surrogate pair is one character",
       R"(a: "x\ud83d\ude00y\uD83D\uDE01")"
       "\nb: '\\ud83d\\ude00'\n",
       "{\"a\":\"x\xF0\x9F\x98\x80y\xF0\x9F\x98\x81\","
       R"("b":"\\ud83d\\ude00"})"},
      {"line ends of CR alone", "a: 1\rb: 2\r", R"({"a":1,"b":2})"},
      {"a quoted scalar over lines, indented", "a:\n  b: \"x\n   y\"\n",
       R"({"a":{"b":"x y"}})"},
      {"UTF-16 with its byte-order mark",
       std::string("\xFF\xFE"
                   "a\0:\0 \0\x3D\xD8\x00\xDE\n\0",
                   14),
       "{\"a\":\"\xF0\x9F\x98\x80\"}"},
  };
  // The bounds come from the array itself, so adding a case means adding one entry and no count to
  // update.
  RunParseCases(ParseYaml, std::begin(cases), std::end(cases));
}

// Each scalar's text as YAML reads it, wherever the library's own reading
// of it goes wrong.
TEST(ParseYamlTest, ScalarTexts) {
  // Folding turns one line break into a blank and n breaks into n - 1 line feeds: the three CR LF
  // pairs after p leave two. In "|2-" the 2 is added to the indentation of b, also 2, so content
  // starts after 4 blanks; x at 6 keeps two and y at 5 keeps one. 0x8000000000000000 is 2^63, one
  // past the largest signed 64-bit integer, hence a float, while 0x7FFFFFFFFFFFFFFF stays an
  // integer. 0x1 with 300 zeros is 2^1200, beyond a double, hence +Inf. Some literals are split
  // after a \x escape because a following a or b would be read as another hex digit.
  const ParseCase cases[] = {
      {"an escaped blank before a folded line break", "src: \"x\\ \n    y\"\n",
       R"({"src":"x  y"})"},
      {"quotes doubled twice", "src: 'x''''b'\n", R"({"src":"x''b"})"},
      {"an escaped backslash before an escaped line break",
       "src: \"x\\\\\\\n    b\"\n", R"({"src":"x\\b"})"},
      {"empty lines after an escaped line break",
       "src: \"x\\\n    \n\n    \"\n", R"({"src":"x\n\n"})"},
      {"quoted scalars over lines: blanks around breaks, empty lines",
       "a: \"x \t\n   \t y\n\n  z \"\nb: ' p\r\n\r\n\r\n   q'\n",
       R"({"a":"x y\nz ","b":" p\n\nq"})"},
      {"a plain scalar over lines", "a: x  \n  y\n\n   \n  z # c\n",
       R"({"a":"x y\n\nz"})"},
      {"a folded scalar keeps the breaks around more indented lines",
       "a: >\n x\n\n  y\n z\n\n\n", R"({"a":"x\n\n y\nz\n"})"},
      {"an indentation indicator counts from the mapping's",
       "a:\n  b: |2-\n      x\n     y\n", R"({"a":{"b":"  x\n y"}})"},
      {"a header's comment, and a comment after the scalar",
       "a: |+ # c |\n  x\n\n# d\nb: >-\n  y\n", R"({"a":"x\n\n","b":"y"})"},
      {"the end of the text ends the last line of a block scalar",
       "a: |\n  x\nb: |+\n  y", R"({"a":"x\n","b":"y\n"})"},
      {"and a last line of blanks", "a: |+\n  x\n   ", R"({"a":"x\n \n"})"},
      {"a block scalar with CR LF", "a: |\r\n  x\r\n\r\n  y\r\n",
       R"({"a":"x\n\ny\n"})"},
      {"keys are read the same", "\"k\\ \\x41\": 1\n'it''s': 2\n",
       R"({"it's":2,"k A":1})"},
      {"a byte-order mark in quotes, and where a document begins",
       "a: \"x\xEF\xBB\xBFy\"\n...\n\xEF\xBB\xBF# c\n---\nb: 1\n",
       "{\"a\":\"x\xEF\xBB\xBFy\"}"},
      {"a byte-order mark before the first document's text",
       "# c\n\xEF\xBB\xBF"
       "a: 1\n",
       R"({"a":1})"},
      {"NEL is a character under %YAML 1.1 too",
       "%YAML 1.1\n---\na: 1 # c\xC2\x85"
       "b: 2\nc: \"x\xC2\x85y\"\n",
       "{\"a\":1,\"c\":\"x\xC2\x85y\"}"},
      {"hexadecimal and octal beyond 64 bits are floats, as decimal ones",
       "a: 0x8000000000000000\nb: 0o1000000000000000000000\n"
       "c: 0x7FFFFFFFFFFFFFFF\nd: 0x1" +
           std::string(300, '0') + "\n",
       R"({"a":9223372036854776000.0,"b":9223372036854776000.0,)"
       R"("c":9223372036854775807,"d":+Inf})"},
  };
  RunParseCases(ParseYaml, std::begin(cases), std::end(cases));
}

// What YAML 1.2 reads otherwise than YAML 1.1 did.
TEST(ParseYamlTest, Yaml12Readings) {
  // 1100 lies above the 1024-character limit on implicit keys, so the cases using this key pass
  // only where that limit does not apply: in flow mappings and after '?'.
  const std::string long_key(1100, 'k');
  // NEL (C2 85), LS and PS are ordinary characters here, so a comment runs on past a NEL and
  // swallows the "b: 2" behind it. The length of an implicit key includes the blanks before its
  // colon: 1022 letters and 2 blanks make exactly 1024, which is still accepted, though the key's
  // text is only the 1022 letters. The Errors test holds the other side of that boundary.
  const ParseCase cases[] = {
      {"NEL in a double-quoted scalar is a character", "a: \"x\xC2\x85y\"\n",
       "{\"a\":\"x\xC2\x85y\"}"},
      {"NEL in a plain scalar is a character", "a: x\xC2\x85y\n",
       "{\"a\":\"x\xC2\x85y\"}"},
      {"LS and PS in a plain scalar are characters",
       "a: x\xE2\x80\xA8y\xE2\x80\xA9z\n",
       "{\"a\":\"x\xE2\x80\xA8y\xE2\x80\xA9z\"}"},
      {"a comment runs to the end of the line, past a NEL",
       "a: 1 # c\xC2\x85"
       "b: 2\n",
       R"({"a":1})"},
      {"a quoted path with a NEL, and a comment that looks like a key",
       "i18n:\n  src: \"./no-such\xC2\x85in\"  # \xC2\x85  dst: x\n",
       "{\"i18n\":{\"src\":\"./no-such\xC2\x85in\"}}"},
      {"a key in a flow mapping has no length limit",
       "{\"" + long_key + "\": 1}", "{\"" + long_key + "\":1}"},
      {"nor has one after '?' in a pair in a flow list",
       "a: [? " + long_key + ": 1, {" + long_key + ": 2}]",
       "{\"a\":[{\"" + long_key + "\":1},{\"" + long_key + "\":2}]}"},
      {"an implicit block key of 1024 characters",
       std::string(1022, 'k') + "  : 1\n",
       "{\"" + std::string(1022, 'k') + "\":1}"},
      {"an explicit block key has no length limit", "? " + long_key + "\n: 1\n",
       "{\"" + long_key + "\":1}"},
      {"an anchor name takes ':'", "a: &x:y z\nb: *x:y\n",
       R"({"a":"z","b":"z"})"},
      {"'?a' in a flow mapping is a plain scalar", "{ ?a: b }\n",
       R"({"?a":"b"})"},
      {"tabs as separation", "a:\t1\nb: [\t2\t]\n", R"({"a":1,"b":[2]})"},
      {"an empty key", ": x\n", R"({"":"x"})"},
      {"':' on the next line in a flow mapping", "{\"a\"\n: 1}\n",
       R"({"a":1})"},
      {"a document after \"...\"", "a: 1\n...\nb: 2\n", R"({"a":1})"},
  };
  RunParseCases(ParseYaml, std::begin(cases), std::end(cases));
}

// Messages are compared with their positions, so a change to wording or to column counting shows
// up here. A malformed second document is an error even though only the first one yields the tree,
// so the parser has to read past the first document.
TEST(ParseYamlTest, Errors) {
  // Lines and columns count from 1, and columns count characters of the source, not bytes: in the
  // invalid UTF-8 case é takes two bytes but one column, which puts the bad byte at column 7.
  // Escapes count as written, so the 12 characters of a surrogate pair place 'x' at column 19. An
  // unclosed or badly indented quoted scalar is reported at its opening quote, an unclosed flow
  // list where the text ends. The key of 1023 letters and 2 blanks reaches 1025, one over the
  // limit.
  const ParseCase cases[] = {
      {"a list at the top", "- a\n- b\n",
       "error: line 1, column 1: the top level of the document is a list, not "
       "a mapping"},
      {"a single value at the top", "just text\n",
       "error: line 1, column 1: the top level of the document is a single "
       "value, not a "
       "mapping"},
      {"unclosed flow", "a: [1\n",
       "error: line 2, column 1: flow sequence without a closing bracket"},
      {"unclosed double quote", "i18n:\n  src: \"./in\n  dst: ./out\n",
       "error: line 2, column 8: wrongly indented double-quoted scalar"},
      {"unclosed single quote", "i18n:\n  src: './in\n  dst: ./out\n",
       "error: line 2, column 8: wrongly indented single-quoted scalar"},
      {"the last line without a colon", "i18n:\n  src: ./in\n  dst ./out\n",
       "error: line 3, column 3: invalid value after mapping"},
      {"a malformed second document", "a: 1\n---\n: : [\n",
       "error: line 4, column 1: flow sequence without a closing bracket"},
      {"text after a flow mapping", "{\"a\": 1} x",
       "error: line 1, column 10: missing document start"},
      {"a second flow mapping", "{\"a\": 1} {\"b\": 2}",
       "error: line 1, column 10: missing document start"},
      {"a lone surrogate",
       R"(a: "\ud83d x")"
       "\n",
       "error: line 1, column 5: double-quoted scalar has invalid UTF8 escape"},
      {"columns after a surrogate pair",
       R"(a: "\ud83d\ude00" 'x' ])"
       "\n",
       "error: line 1, column 19: invalid trailing content after double-quoted "
       "scalar"},
      {"a comment glued to a quoted scalar", "a: \"b\"# c\n",
       "error: line 1, column 7: invalid comment without whitespace after "
       "double-quoted scalar"},
      {"a comment glued to a block scalar header", "a: >-# c\n  b\n",
       "error: line 1, column 6: invalid comment without whitespace after "
       "block scalar indicator"},
      {"a quoted scalar goes on at its key's column",
       "i18n:\n  src: \"./in\n  dst: ./out\"\n",
       "error: line 2, column 8: wrongly indented double-quoted scalar"},
      {"a quoted scalar goes on after a tab", "a: \"b\n\tc\"\n",
       "error: line 2, column 1: invalid tab used as indentation"},
      {"a flow list goes on at its key's column", "a: [x,\ny]\n",
       "error: line 2, column 1: wrongly indented flow sequence"},
      {"a flow list closed at its key's column", "a: [\n  1,\n  2\n]\n",
       "error: line 4, column 1: wrongly indented sequence end in flow mode"},
      {"a directive inside an open document", "a: 1\n%YAML 1.2\n---\nb: 2\n",
       "error: line 2, column 7: missing explicit document end marker before "
       "directive(s)"},
      {"an alias to no anchor", "a: *x\n",
       "error: line 1, column 4: the alias *x refers to no anchor before it"},
      {"an alias name takes ':', so `*x:` is no key", "k: &x v\n*x: w\n",
       "error: line 2, column 2: could not find expected ':'"},
      {"PS ends no line",
       "a: 1\xE2\x80\xA9"
       "b: 2\n",
       "error: line 1, column 7: invalid nested block mapping on the same "
       "line"},
      {"repeated key", "a: 1\nb: 2\na: 3\n",
       "error: line 3, column 1: mapping key \"a\" already defined"},
      {"repeated empty key", ": a\n: b\n",
       "error: line 2, column 1: mapping key \"\" already defined"},
      {"a list as a key", "? [a]\n: x\n",
       "error: line 1, column 3: a mapping key must be a single value"},
      {"a tag that does not fit", "a: !!int x\n",
       "error: line 1, column 4: cannot read \"x\" as !!int"},
      {"bad indentation", "a:\n  b: 1\n c: 2\n",
       "error: line 3, column 2: invalid indentation in mapping"},
      {"a byte-order mark inside a document", "a: 1\nb\xEF\xBB\xBF: 2\n",
       "error: line 2, column 2: a byte-order mark stands only at the start "
       "of a document or in quotes"},
      {"a byte-order mark in a comment", "a: 1 # \xEF\xBB\xBF\n",
       "error: line 1, column 8: a byte-order mark stands only at the start "
       "of a document or in quotes"},
      {"a byte-order mark in a block scalar", "a: |\n  x\xEF\xBB\xBF\n",
       "error: line 2, column 4: a byte-order mark stands only at the start "
       "of a document or in quotes"},
      {"a directive without \"---\"", "%YAML 1.2\na: 1\n",
       "error: line 1, column 1: a directive needs '---' after it"},
      {"a directive without \"---\" after a document",
       "a: 1\n...\n# c\n%TAG !e! tag:e.com,2000:\nb: 2\n",
       "error: line 4, column 1: a directive needs '---' after it"},
      {"an implicit key of 1025 characters in a pair in a flow list",
       "a: [" + std::string(1025, 'k') + ": 1]\n",
       "error: line 1, column 5: a key longer than 1024 characters needs '?' "
       "before it"},
      {"an implicit block key of 1025 characters",
       "a: 1\n" + std::string(1023, 'k') + "  : 1\n",
       "error: line 2, column 1: a key longer than 1024 characters needs '?' "
       "before it"},
      {"a C0 control character", "a: x\x01\n",
       "error: line 1, column 5: control characters are not allowed"},
      {"DEL", "# \x7F\n",
       "error: line 1, column 3: control characters are not allowed"},
      {"a C1 control character", "a: \xC2\x80\n",
       "error: line 1, column 4: control characters are not allowed"},
      {"a byte that is not UTF-8", "a:\r\n  b: \xC3\xA9\xFF\n",
       "error: line 2, column 7: invalid UTF-8"},
      {"UTF-16 with a lone surrogate",
       std::string("\xFE\xFF\0a\0:\0 \xD8\x3D\0\n", 12),
       "error: line 1, column 4: a UTF-16 high surrogate alone"},
  };
  RunParseCases(ParseYaml, std::begin(cases), std::end(cases));
}

// Hostile inputs end in an error, never in a crash or a hang.
TEST(ParseYamlTest, DeepInputsFailCleanly) {
  // Every "- " on the same line opens a list inside the previous one, so the nth dash is level n
  // and stands at column 2n - 1.
  std::string deep_dashes;
  for (int i = 0; i < 100000; ++i) {
    deep_dashes += "- ";
  }
  std::string deep_block;
  // Line i + 1 is indented by i blanks, so each "a:" becomes the value of the one above and adds
  // one level. The text grows with the square of the count, to about 4.5 MB for 3000 lines.
  for (int i = 0; i < 3000; ++i) {
    deep_block += std::string(static_cast<size_t>(i), ' ') + "a:\n";
  }
  // The first list holds 10 scalars and each later one names its predecessor ten times, so b
  // stands for 100, c for 1000 and k for 10^11, from only eleven lines of text.
  std::string laughs = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char c = 'b'; c <= 'k'; ++c) {
    // The anchor of the line before, which must already be defined when it is aliased; c - 1 is an
    // int and is cast back to char.
    std::string prev(1, static_cast<char>(c - 1));
    laughs += std::string(1, c) + ": &" + std::string(1, c) + " [*" + prev +
              ", *" + prev + ", *" + prev + ", *" + prev + ", *" + prev +
              ", *" + prev + ", *" + prev + ", *" + prev + ", *" + prev +
              ", *" + prev + "]\n";
  }
  // A mapping of 4,700 entries with 15-byte keys and values, 165 KB of
  // text, aliased 156 times.
  std::string aliased_map = "a: &a\n";
  for (int i = 0; i < 4700; ++i) {
    std::string key = "k" + std::to_string(i);
    // Padding with a letter keeps the keys distinct, since k1 and k10 still differ after their
    // digits. Equal keys would end the parse with "already defined" before any alias is reached.
    key.resize(15, 'x');
    aliased_map += "  " + key + ": " + std::string(15, 'v') + "\n";
  }
  aliased_map += "l: [*a";
  // Starts at 1 because the opening "[*a" already holds the first alias.
  for (int i = 1; i < 156; ++i) {
    aliased_map += ", *a";
  }
  aliased_map += "]\n";
  const ParseCase cases[] = {
      {"brackets", "a: " + std::string(100000, '['),
       "error: line 1, column 1003: nesting is deeper than 1000 levels"},
      {"dashes", deep_dashes,
       "error: line 1, column 2001: nesting is deeper than 1000 levels"},
      {"indented mappings", deep_block,
       "error: line 1001, column 1001: nesting is deeper than 1000 levels"},
      {"self-referring alias", "a: &x [*x]\n",
       "error: line 1, column 4: nesting is deeper than 1000 levels"},
      {"alias explosion", laughs,
       "error: line 7, column 8: the document expands to too many values "
       "(excessive aliasing)"},
      {"aliases of a mapping", aliased_map,
       "error: line 4702, column 293: the document expands to too many values "
       "(excessive aliasing)"},
  };
  RunParseCases(ParseYaml, std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace reader
