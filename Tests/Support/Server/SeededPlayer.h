#pragma once
// A player record made in the server's database before the server starts, and the home folder of the device
// that logs in as that player: the player has no name yet (so the game shows the player creation), a level
// and tower floor that open PvP and the ladder on the main menu, the tutorials behind it, and today's login
// already counted.

#include <filesystem>
#include <string>

namespace kz::test {

void seedPlayer(const std::filesystem::path& database, const std::string& device);

// A fresh home that keeps the device id made from the number, as the desktop program keeps it; the id.
std::string homeWithDevice(const std::filesystem::path& home, int number);

}  // namespace kz::test
