// pomupiku_soak --battles N --seed S [--first K]: plays N offline battles from battle K and prints the
// seed and battle of any failure. pomupiku_soak --taps N --seed S [--first-tap K]: N taps through the whole
// game against a real server (TapSoak.h). Under the sanitizer build a report stops the program at once, with
// an exit status other than 0; the battle or tap it happened in is printed first.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "Tests/Soak/MessageSoak.h"
#include "Tests/Soak/Soak.h"
#include "Tests/Soak/TapSoak.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

kz::test::Soak::Options options;

#if defined(__SANITIZE_ADDRESS__)
void tellTap() {
  const int tap = kz::test::TapSoak::currentTap();
  if (tap < 0) return;
  std::fprintf(stderr, "FAILED: sanitizer report at tap %d of seed %llu; again: %s\n", tap,
               static_cast<unsigned long long>(options.seed),
               kz::test::TapSoak::reproduction(options.seed, tap).c_str());
}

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
  // In place of battles: taps through the whole game against a real server (TapSoak.h).
  kz::test::TapSoak::Options taps;
  app.add_option("--taps", taps.taps, "How many taps through the whole game, in place of battles")
      ->check(CLI::PositiveNumber);
  app.add_option("--first-tap", taps.firstTap, "Print each tap from this one on")
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);
  if (messages > 0) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return kz::test::MessageSoak({messages, options.seed, options.first}).run();
  }
  if (app.count("--taps")) {
    taps.seed = options.seed;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellTap);
#endif
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return kz::test::TapSoak(taps).run();
  }
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(tellBattle);
#endif
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  kz::test::Soak soak(options);
  return soak.run();
}
