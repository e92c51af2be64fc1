// pomupiku_soak --battles N --seed S [--first K]: plays N offline battles from battle K and prints the
// seed and battle of any failure. Under the sanitizer build a report stops the program at once, with an
// exit status other than 0; the battle it happened in is printed first.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "Tests/Soak/MessageSoak.h"
#include "Tests/Soak/Soak.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

kz::test::Soak::Options options;

#if defined(__SANITIZE_ADDRESS__)
void tellBattle() {
  const int battle = kz::test::Soak::currentBattle();
  if (battle < 0) return;
  std::fprintf(stderr, "FAILED: sanitizer report in battle %d of seed %llu; alone: %s\n", battle,
               static_cast<unsigned long long>(options.seed),
               kz::test::Soak::reproduction(options.seed, battle).c_str());
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays whole offline battles with random taps and checks the boards");
  app.add_option("--battles", options.battles, "How many battles")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "The seed of the taps and of the game's random streams");
  app.add_option("--first", options.first, "The number of the first battle")->check(CLI::NonNegativeNumber);
  // --messages N sends N hostile messages from message --first instead of playing battles.
  int messages = 0;
  app.add_option("--messages", messages, "How many hostile messages to send instead")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  if (messages > 0) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return kz::test::MessageSoak({messages, options.seed, options.first}).run();
  }
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(tellBattle);
#endif
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  kz::test::Soak soak(options);
  return soak.run();
}
