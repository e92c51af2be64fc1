/*
 * Reads and extends the small XML file of server pairs. Every call opens the file afresh and no
 * state is kept between calls. Saving loads the whole document, adds one item at its end and
 * writes it back, so earlier items stay in place. It does not look for duplicates; the caller does
 * that before.
 */
#include "Classes/Layers/Developer/ServerHistory.h"

#include <filesystem>

#include <tinyxml2.h>

#include "Classes/Update/UpdatePaths.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace kz {

namespace {
// GetText() gives null for an element without text, and a std::string must not be built from null;
// both cases become an empty string.
std::string textOf(const tinyxml2::XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? text : "";
}
}  // namespace

std::string ServerHistory::path() { return engine::FileUtils::shared().getWritablePath() + kFile; }

std::vector<ServerEntry> ServerHistory::load() {
  std::vector<ServerEntry> entries;
  tinyxml2::XMLDocument document;
  if (!std::filesystem::exists(path()) || document.LoadFile(path().c_str()) != tinyxml2::XML_SUCCESS)
    return entries;
  const tinyxml2::XMLElement* root = document.FirstChildElement();
  for (const auto* item = root ? root->FirstChildElement() : nullptr; item;
       item = item->NextSiblingElement()) {
    const tinyxml2::XMLElement* server = item->FirstChildElement();
    // The port is the element after the address. An item with only one element yields an empty
    // port, and an empty item yields two empty texts.
    const tinyxml2::XMLElement* port = server ? server->NextSiblingElement() : nullptr;
    entries.push_back({textOf(server), textOf(port)});
  }
  return entries;
}

bool ServerHistory::save(const ServerEntry& entry) {
  tinyxml2::XMLDocument document;
  if (std::filesystem::exists(path())) {
    document.LoadFile(path().c_str());
  } else {
    // Saving creates a file but no folders, so the path is made first.
    create_path(path());
  }
  tinyxml2::XMLElement* root = document.FirstChildElement();
  // A new document has no root yet; the items need one, since load() looks for them under the
  // first element.
  if (!root) root = document.InsertEndChild(document.NewElement("root"))->ToElement();
  tinyxml2::XMLElement* item = document.NewElement("item");
  item->InsertEndChild(document.NewElement("server"))->ToElement()->SetText(entry.server.c_str());
  item->InsertEndChild(document.NewElement("port"))->ToElement()->SetText(entry.port.c_str());
  root->InsertEndChild(item);
  const bool saved = document.SaveFile(path().c_str()) == tinyxml2::XML_SUCCESS;
  if (!saved) engine::log("ServerHistory: %s could not be written", path().c_str());
  return saved;
}

}  // namespace kz
