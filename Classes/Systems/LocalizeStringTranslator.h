#pragma once
// The string table of every text the player reads, and the translator through which layout readers pass
// each text of a layout: a text written "${key}" becomes the key's text. Counted; the localisation system
// holds the one the game uses.
//
// Table file: root element "localization", one child per text (its name not examined), each with an
// attribute "key" and one attribute per language ("jp"). Every attribute becomes a column, "key" included;
// a later child with the same key adds to, and overwrites columns of, the same entry.

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Layout/LayoutCallbacks.h"

namespace kz {

class LocalizeStringTranslator : public engine::Object, public engine::TextTranslator {
 public:
  // Adds the file's entries; false (logged) when it cannot be read or parsed.
  bool loadStringTable(const std::string& path);
  void setLanguage(std::string language) { language_ = std::move(language); }
  const std::string& getLanguage() const { return language_; }

  // "${key}" gives the key's text, or the empty text when the key or its language is missing (the entry is
  // then created empty, so that `lookUp` finds it too); any other text comes back unchanged.
  std::string translateString(const std::string& text) override;

  // The key's text in the language: none when the key is not in the table; the empty text when its entry
  // has no column for the language.
  std::optional<std::string> lookUp(const std::string& key) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> table_;
  std::string language_;
};

// A translator of its own, apart from the localisation system's, made empty on first call and kept for the
// life of the process.
LocalizeStringTranslator* getInstance();

}  // namespace kz
