#pragma once
// Reading the XML of layout and style files from the game's resources.

#include <cstddef>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace engine::layout {

// Reads and parses a file whose document element must be `rootElement`. A missing file, broken XML or
// another document element gives false and one log line that names the file.
bool loadDocument(const std::string& file, const char* rootElement, pugi::xml_document& document);
// The same, parsed once and kept while the file's size and time stamp stay the same: effects build the same
// layout many times a battle. Null (with the same log line) where `loadDocument` gives false.
std::shared_ptr<const pugi::xml_document> loadCachedDocument(const std::string& file,
                                                             const char* rootElement);
// How deep sub-layouts nest before a read stops following them: deeper means a layout that includes itself.
constexpr int kMaxIncludeDepth = 8;

// The line of a byte offset in the file (1 for the first), for messages to authors.
int lineOfOffset(const std::string& file, ptrdiff_t offset);

}  // namespace engine::layout
