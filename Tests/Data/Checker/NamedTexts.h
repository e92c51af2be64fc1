#pragma once
// The texts that the game's code asks for by a fixed key, with the printf arguments each caller passes.
// Every other text of the string table is looked up without arguments (or shown as a layout's text), so it
// may hold no conversion; a percent sign is written "%%".

#include <string_view>
#include <vector>

namespace datacheck {

struct NamedText {
  std::string_view key;
  std::string_view arguments;  // as formatArguments writes them: "d" an int, "s" a text
};

const std::vector<NamedText>& namedTexts();
// The keys that the stand-in server sends as mail senders, titles and bodies, as notices and as the event's
// name and text.
const std::vector<std::string_view>& serverTexts();

}  // namespace datacheck
