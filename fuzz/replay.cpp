// Replays the kept inputs of one fuzz target through its entry point, without
// libFuzzer: linked with a target's source, it feeds every file of the
// folders it is given (fuzz/corpus/<target>/: the seeds, and any crash
// reproducer kept beside them) to LLVMFuzzerTestOneInput, in name order.
// ctest runs it for each target, so the unit tests, and their sanitizer
// build, cover the corpora.
//
//   <target>_replay FOLDER...
//
// A crash names the input on standard error before the process ends; an
// empty or missing folder fails, as it means a wrong path rather than a
// target with nothing to replay.

#include <algorithm>  // std::sort
#include <csignal>    // std::signal, std::raise
#include <cstddef>
#include <cstdint>
#include <cstdio>  // std::printf, std::fprintf
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>  // std::istreambuf_iterator
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#  include <io.h>  // _write
#else
#  include <unistd.h>  // write
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

namespace {

// The path of the input being replayed, for the crash message.
std::string g_current;

void writeStderr(const char* text) {
#ifdef _WIN32
  (void)_write(2, text, static_cast<unsigned>(std::strlen(text)));
#else
  // In a crash handler there is no one left to tell of a failed write; the
  // test then fails on the crash itself. (A cast to void does not quiet the
  // warning that glibc's fortified write carries.)
  if (::write(2, text, std::strlen(text)) < 0) {
    return;
  }
#endif
}

void onCrash(int sig) {
  writeStderr("replay: the input that crashed: ");
  writeStderr(g_current.c_str());
  writeStderr("\n");
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

bool readFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in),
             std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  for (int sig : {SIGABRT, SIGSEGV, SIGFPE, SIGILL}) {
    std::signal(sig, onCrash);
  }
#ifdef SIGBUS
  std::signal(SIGBUS, onCrash);
#endif
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path folder(argv[i]);
    std::vector<std::filesystem::path> inputs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (entry.is_regular_file()) {
        inputs.push_back(entry.path());
      }
    }
    if (ec || inputs.empty()) {
      std::fprintf(stderr, "replay: no inputs in %s%s%s\n", argv[i],
                   ec ? ": " : "", ec ? ec.message().c_str() : "");
      return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    std::string data;
    for (const auto& path : inputs) {
      g_current = path.string();
      if (!readFile(path, data)) {
        std::fprintf(stderr, "replay: cannot read %s\n", g_current.c_str());
        return 1;
      }
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()),
                             data.size());
    }
    std::printf("replay: %zu inputs from %s\n", inputs.size(), argv[i]);
  }
  return 0;
}
