#pragma once
// Reading the XML of layout and style files from the game's resources.

#include <cstddef>
#include <string>

namespace pugi {
class xml_document;
}

namespace engine::layout {

// Reads and parses a file whose document element must be `rootElement`. A missing file, broken XML or
// another document element gives false and one log line that names the file.
bool loadDocument(const std::string& file, const char* rootElement, pugi::xml_document& document);
// The line of a byte offset in the file (1 for the first), for messages to authors.
int lineOfOffset(const std::string& file, ptrdiff_t offset);

}  // namespace engine::layout
