#pragma once
// Every text the player reads, by key, in the language chosen at launch ("jp"); server result codes are keys
// too. A singleton, made on first use and set up once at launch; it lives as long as the process.
//
// `getString` formats the key's text with exactly the arguments passed: a conversion without an argument of
// its kind is copied as it stands and "%n" is never honoured, so texts from the server and keys that are not
// in the table can be passed safely. A key that is not in the table is its own text.

#include <string>
#include <vector>

#include "Classes/Systems/LocalizeStringTranslator.h"
#include "Classes/Utils/FormatArgument.h"
#include "Engine/Core/Object.h"

namespace kz {

class LocalizeSystem : public engine::Object {
 public:
  // The formatted text and its terminating zero fit into this many bytes; a longer text is cut.
  static constexpr size_t kBufferSize = 102400;
  static constexpr const char* kStringTablePath = "Document/Xml/stringtable.xml";

  static LocalizeSystem* sharedLocalizeSystem();

  // Reads the packaged string table and takes the language.
  void setup(const std::string& language);

  template <typename... Args>
  std::string getString(const std::string& key, const Args&... args) const {
    return getStringWithArguments(key, {FormatArgument(args)...});
  }
  std::string getStringWithArguments(const std::string& key,
                                     const std::vector<FormatArgument>& arguments) const;
  // The layout translation of the text.
  std::string getStringNormal(const std::string& text) const;

  // What layout readers of translated layouts are given; null before `setup`.
  LocalizeStringTranslator* getTranslator() const { return translator_.get(); }

 private:
  LocalizeSystem();

  engine::Ref<LocalizeStringTranslator> translator_;
};

}  // namespace kz
