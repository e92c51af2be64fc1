/*
 * Reads XML through FileUtils, parses it with pugixml and refuses a document whose top element is
 * not the one the caller expects. The cached way wraps the plain one: it looks up the resolved
 * path, compares file stamps and parses again on a mismatch. Callers that hit the same entry share
 * one const tree.
 */
#include "Engine/Layout/LayoutFile.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace engine::layout {
namespace {

struct CachedDocument {
  FileStamp stamp;
  std::shared_ptr<const pugi::xml_document> document;
};

// By full path; as many entries as the game has layout files.
std::unordered_map<std::string, CachedDocument>& documentCache() {
  static std::unordered_map<std::string, CachedDocument> cache;
  return cache;
}

}  // namespace

bool loadDocument(const std::string& file, const char* rootElement, pugi::xml_document& document) {
  const FileUtils& files = FileUtils::shared();
  const std::string path = files.fullPathForFilename(file);
  if (!files.isFileExist(path)) {
    logMissing(rootElement, file);
    return false;
  }
  // load_buffer copies the text, so the document stays valid after this string is gone.
  const std::string text = files.getStringFromFile(path);
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    logLine(LogLevel::kMissingResource, fmt::format("damaged {} {}:{}: {}", rootElement, file,
                                                    lineOfOffset(file, result.offset), result.description()));
    return false;
  }
  if (std::strcmp(document.document_element().name(), rootElement) != 0) {
    logLine(LogLevel::kMissingResource,
            fmt::format("damaged {} {}: the document is not <{}>", rootElement, file, rootElement));
    return false;
  }
  return true;
}

std::shared_ptr<const pugi::xml_document> loadCachedDocument(const std::string& file,
                                                             const char* rootElement) {
  const FileUtils& files = FileUtils::shared();
  const std::string path = files.fullPathForFilename(file);
  // Taken before the file is read: if the file changes in between, the entry keeps the older stamp
  // and the next call parses again.
  const std::optional<FileStamp> stamp = files.stampOf(path);
  if (stamp) {
    const auto cached = documentCache().find(path);
    if (cached != documentCache().end() && cached->second.stamp == *stamp) return cached->second.document;
  }
  auto document = std::make_shared<pugi::xml_document>();
  if (!loadDocument(file, rootElement, *document)) return nullptr;
  // Failures are not kept, so the next call tries and logs again. Replacing an entry leaves the
  // old tree alive for its holders.
  if (stamp) documentCache()[path] = {*stamp, document};
  return document;
}

int lineOfOffset(const std::string& file, ptrdiff_t offset) {
  const FileUtils& files = FileUtils::shared();
  const std::string text = files.getStringFromFile(files.fullPathForFilename(file));
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(text.size()));
  return 1 + int(std::count(text.begin(), end, '\n'));
}

}  // namespace engine::layout
