// Runs the generated inputs of a range of seeds both ways and reports each one
// whose outputs differ (with its input), and each the dialect refused (an error
// that means the generator wrote an invalid text: then the comparison tells less
// than it seems); exits 1 if any did. With --show SEED it only writes the input of
// that seed, to look at or to run by hand.
//   differential_seeds COUNT [FIRST]
//   differential_seeds --show SEED

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "differential_check.h"
#include "input_generator.h"

int main(int argc, char** argv) {
  using namespace orvanta::fuzz;
  if (argc == 3 && std::string(argv[1]) == "--show") {
    SeededChoices choices(std::strtoull(argv[2], nullptr, 10));
    std::fputs(GenerateInput(choices).Text().c_str(), stdout);
    return 0;
  }
  if (argc < 2) {
    std::fputs("usage: differential_seeds COUNT [FIRST] | --show SEED\n", stderr);
    return 2;
  }
  const uint64_t count = std::strtoull(argv[1], nullptr, 10);
  const uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  uint64_t compared = 0;
  uint64_t differing = 0;
  uint64_t refused = 0;
  std::map<int, uint64_t> errors;  // how many inputs ended with each error
  for (uint64_t seed = first; seed < first + count; ++seed) {
    SeededChoices choices(seed);
    const Difference difference = GenerateAndCompare(choices);
    if (difference.compared) ++compared;
    if (difference.found) {
      ++differing;
      std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), difference.report.c_str());
    }
    for (const int error : difference.errors) {
      ++errors[error];
      if (MeansAnInvalidText(error)) {
        ++refused;
        std::printf("seed %llu: the generated text was refused with error %d\n",
                    static_cast<unsigned long long>(seed), error);
      }
    }
  }
  for (const auto& [error, inputs] : errors) {
    std::printf("error %d: %llu times\n", error, static_cast<unsigned long long>(inputs));
  }
  std::printf("%llu seeds, %llu compared (the others stopped by the statement budget), %llu differing\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(compared),
              static_cast<unsigned long long>(differing));
  return differing == 0 && refused == 0 ? 0 : 1;
}
