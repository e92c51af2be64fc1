#pragma once
// Texts that come from the server (mail titles and contents, event names and descriptions): the server may
// send a key of the string table, or plain text. A key gives its text; any other text is shown as it came.
// Neither is ever used as a format, so a "%" in a server text stays a "%". All static.

#include <string>

namespace kz {

class ServerText {
 public:
  ServerText() = delete;
  static std::string lookUp(const std::string& text);
};

}  // namespace kz
