#pragma once
// Sharing on the desktop: the text goes to the system clipboard, from where the player pastes it wherever
// they like. Nothing leaves the machine.

#include <string>

namespace kz::desktop {

// True when the clipboard took the text.
bool copyToClipboard(const std::string& text);

}  // namespace kz::desktop
