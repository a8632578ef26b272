// Runs a fuzz target without libFuzzer: first over every file of the corpus folders, then over inputs made by mutating
// them with a seeded generator, so that a run is repeatable. Before each input is tried it is written beside the
// program as NAME.last-input, which is where a failing one can be found afterwards.

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/Fuzz.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A number of seconds above 0 takes the place of runs, which is then not looked at.
struct Options {
  long runs = 1000;
  std::uint64_t seed = 1;
  double seconds = 0;
  std::vector<fs::path> corpus;
};

// Text left over after the digits, as in "10x", or a negative number ends the program with status
// 2, before any input is tried.
long ParseNumber(const char* text, const char* option) {
  long value = 0;
  const char* end = text + std::strlen(text);
  if (std::from_chars(text, end, value).ptr != end || value < 0) {
    std::fprintf(stderr, "%s expects a whole number, not '%s'\n", option, text);
    std::exit(2);
  }
  return value;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // An option that stands last, without its value, fails this test and falls through to the
    // usage message, since it starts with a dash.
    if ((argument == "--runs" || argument == "--seed" || argument == "--seconds") && i + 1 < argc) {
      const long value = ParseNumber(argv[++i], argument.c_str());
      if (argument == "--runs") options.runs = value;
      if (argument == "--seed") options.seed = static_cast<std::uint64_t>(value);
      if (argument == "--seconds") options.seconds = static_cast<double>(value);
    } else if (argument.starts_with("-")) {
      std::fprintf(stderr,
                   "usage: %s [--runs N] [--seconds N] [--seed N] CORPUS...\n"
                   "  tries every file of the corpus folders, then N mutations of them (or as many as fit in\n"
                   "  the seconds given)\n",
                   argv[0]);
      std::exit(2);
    } else {
      options.corpus.emplace_back(argument);
    }
  }
  return options;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A path may name a single file or a folder, whose subfolders are not entered. A path that is
// neither adds nothing.
std::vector<Bytes> ReadCorpus(const std::vector<fs::path>& folders) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    if (fs::is_regular_file(folder)) files.push_back(folder);
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  // Folders are listed in no fixed order. Without sorting, the same seed could pick other inputs
  // from the same corpus.
  std::ranges::sort(files);
  std::vector<Bytes> inputs;
  for (const fs::path& file : files) inputs.push_back(ReadFile(file));
  return inputs;
}

/// Small changes of the kinds that find faults in readers: flipped bits, counts and lengths at their limits, bytes
/// added, dropped, repeated or taken from another input.
class Mutator {
 public:
  // The corpus is held by reference and not copied, so it must outlive the mutator and stay
  // unchanged.
  Mutator(std::uint64_t seed, const std::vector<Bytes>& corpus) : random(seed), corpus(corpus) {}

  // Copies one input of the corpus, or starts from an empty one, and makes one to four changes on
  // top of each other. A change may do nothing, such as a bit flip on an empty input.
  Bytes Next() {
    Bytes input = corpus.empty() ? Bytes{} : corpus[Below(corpus.size())];
    for (std::size_t changes = 1 + Below(4); changes > 0; --changes) Change(input);
    return input;
  }

 private:
  // Gives a number from 0 up to but not including the bound. A bound of 0 is answered apart,
  // because bound - 1 would wrap round to the largest size_t.
  std::size_t Below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  }
  std::uint8_t AnyByte() { return static_cast<std::uint8_t>(Below(256)); }

  void Change(Bytes& input) {
    // The lowest value is written as a subtraction because the literal 0x80000000 is unsigned, and
    // its negation would not fit an int32_t in braces.
    static constexpr std::array<std::int32_t, 10> kEdges{0, 1, -1, 2, 255, 0x7fff, 1 << 20, 0x7fffffff, -0x7fffffff - 1,
                                                         6};
    static constexpr std::array<const char*, 12> kWords{"#", "-", "1e999", "nan",  "9999999999", "\"",
                                                        "{", "}", "[]",    "null", "0",          "\\u0000"};
    // The position may equal the size, which means the end of the input: insertions then append
    // and the erasure removes nothing.
    const std::size_t at = Below(input.size() + 1);
    switch (Below(8)) {
      case 0:
        if (!input.empty()) input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
      case 1:
        if (!input.empty()) input[Below(input.size())] = AnyByte();
        break;
      case 2: {
        const std::int32_t edge = kEdges[Below(kEdges.size())];
        std::array<std::uint8_t, 4> bytes;
        std::memcpy(bytes.data(), &edge, bytes.size());
        // Four bytes are overwritten where they fit and inserted otherwise. With 6 bytes, position
        // 2 overwrites the last four, while position 3 inserts and makes the input 10 bytes long.
        if (at + bytes.size() <= input.size()) {
          std::ranges::copy(bytes, input.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
        }
        break;
      }
      case 3: {
        const std::string_view word = kWords[Below(kWords.size())];
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), word.begin(), word.end());
        break;
      }
      case 4: {
        // The count is held to what follows the position: with 10 bytes, position 8 and a draw of
        // 5, only 2 are erased.
        const std::size_t count = std::min(input.size() - std::min(at, input.size()), 1 + Below(16));
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
      }
      case 5: {
        if (input.empty()) break;
        const std::size_t from = Below(input.size());
        const std::size_t count = std::min(input.size() - from, 1 + Below(32));
        // The piece is copied out first, since a vector may not insert a range of its own elements
        // into itself.
        const Bytes piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                          input.begin() + static_cast<std::ptrdiff_t>(from + count));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)), piece.begin(), piece.end());
        break;
      }
      case 6:
        if (!corpus.empty()) {
          const Bytes& other = corpus[Below(corpus.size())];
          const std::size_t from = Below(other.size() + 1);
          // Joins the front of this input to the tail of another, which may be the same one;
          // either part may be empty.
          input.resize(std::min(input.size(), at));
          input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        }
        break;
      default:
        input.resize(at);
        break;
    }
  }

  std::mt19937_64 random;
  const std::vector<Bytes>& corpus;
};

// The stream is a temporary, so the file is flushed and closed before the target runs. That order
// matters because a failing target aborts, and unwritten buffers would be lost with it.
void Try(const Bytes& input, const fs::path& keep) {
  std::ofstream(keep, std::ios::binary)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  LLVMFuzzerInitialize(&argc, &argv);

  const std::vector<Bytes> corpus = ReadCorpus(options.corpus);
  if (corpus.empty()) {
    std::fprintf(stderr, "%s: the corpus is empty\n", argv[0]);
    return 2;
  }
  // On Linux this link leads to the running program itself, so the file lands beside it whatever
  // the working directory or argv[0].
  const fs::path keep = fs::path(fs::read_symlink("/proc/self/exe")).concat(".last-input");
  for (const Bytes& input : corpus) Try(input, keep);

  Mutator mutator(options.seed, corpus);
  const auto start = std::chrono::steady_clock::now();
  long runs = 0;
  // The time is looked at only between inputs, so the last one may run past the limit. The clock
  // starts after the corpus has been tried.
  const auto more = [&] {
    if (options.seconds > 0)
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < options.seconds;
    return runs < options.runs;
  };
  for (; more(); ++runs) Try(mutator.Next(), keep);
  // Reached only when no input ended the program.
  std::printf("%zu inputs of the corpus and %ld mutations of them, all handled\n", corpus.size(), runs);
  return 0;
}
