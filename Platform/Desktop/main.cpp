// pomupiku [--home DIR] [--host HOST] [--update-url URL] [--store-page URL] [--verbose]
// The desktop game: the application in a window, with the stand-in for the phone's Java part. The home folder
// is the writable directory (settings, caches, downloaded data, the device id), so two homes are two players.

#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "Classes/AppDelegate.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/LaunchOptions.h"
#include "Engine/Core/LargePages.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Application.h"
#include "Platform/Desktop/DesktopJavaPart.h"

int main(int argc, char** argv) {
  engine::growHeapOnLargePages();
  std::string home;
  kz::LaunchOptions& launch = kz::LaunchOptions::shared();
  engine::PlatformOptions platform;
  CLI::App options("Pomupiku, the fruit puzzle battle game", "pomupiku");
  options.add_option("--home", home, "The writable folder and its player (default: the XDG data folder)");
  options.add_option("--host", launch.host, "The game's servers");
  options.add_option("--update-url", launch.updateUrl, "Where the hot update finds its file list");
  options.add_option("--store-page", launch.storePage, "The store page that shared texts invite to");
  options.add_flag("--verbose", platform.verbose, "Write the game's log to standard error");
  CLI11_PARSE(options, argc, argv);

  engine::FileUtils& files = engine::FileUtils::shared();
  if (!home.empty()) files.setWritablePath(home);
  platform.writableDir = files.getWritablePath();
  if (!files.createDirectories(platform.writableDir)) {
    std::fprintf(stderr, "pomupiku: cannot make the home folder %s\n", platform.writableDir.c_str());
    return 1;
  }
  InterfaceAndroid::setJavaPart(std::make_unique<kz::desktop::DesktopJavaPart>(platform.writableDir));
  kz::AppDelegate game;
  return game.run(platform);
}
