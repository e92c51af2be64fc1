// The string table: a text for every key that the code, the rows and the server's result codes name, each a
// format that fits the arguments its caller passes.

#include <set>

#include "Libs/Protocol/Message/ErrorCodeDefine.pb.h"
#include "Tests/Data/Checker/NamedTexts.h"
#include "Tests/Data/Checker/PrintfFormat.h"
#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

using Oro::DiraduvER::Protocol::ErrorCodeDefine;

std::string stringPlace(std::string_view key) { return "stringtable \"" + std::string(key) + "\""; }

std::string describe(std::string_view arguments) {
  if (arguments.empty()) return "no argument (write a percent sign as %%)";
  std::string text;
  for (char argument : arguments) {
    if (!text.empty()) text += ", ";
    text += argument == 'd' ? "%d" : argument == 's' ? "%s" : std::string("%") + argument;
  }
  return text;
}

}  // namespace

void checkStrings(Context& context) {
  const StringTable& strings = context.data.strings();
  for (const NamedKey& key : context.keys) {
    if (!strings.contains(key.key))
      context.fail(key.place, "names \"" + key.key + "\", which the string table lacks");
  }
  for (const NamedKey& key : context.notKeys) {
    // The game looks the text up and, finding no key, uses it as it stands (a file name).
    if (strings.contains(key.key))
      context.fail(key.place,
                   "\"" + key.key + "\" must not be a key of the string table: the game would use its text");
  }

  std::map<std::string, std::string, std::less<>> expected;
  for (const NamedText& text : namedTexts()) expected.emplace(text.key, text.arguments);
  for (std::string_view key : serverTexts()) expected.emplace(key, "");
  for (int code = ErrorCodeDefine::ErrorCode_MIN; code < 0; ++code) {
    if (Oro::DiraduvER::Protocol::ErrorCodeDefine_ErrorCode_IsValid(code))
      expected.emplace(std::to_string(code), "");
  }
  for (const auto& [key, arguments] : expected) {
    if (!strings.contains(key)) context.fail(stringPlace(key), "is missing (the game asks for it)");
  }

  std::set<std::string> lineBreakKeys;  // texts whose "\n" the skill screen turns into line breaks
  for (const Row& skill : context.data.rows("Skill")) lineBreakKeys.insert(skill.text("TowerRes"));
  for (const std::string& key : strings.keys()) {
    const std::string& text = *strings.text(key);
    const std::optional<std::string> arguments = formatArguments(text);
    const auto found = expected.find(key);
    const std::string wanted = found == expected.end() ? "" : found->second;
    if (!arguments)
      context.fail(stringPlace(key), "is no valid format (a lone % or %n); write a percent sign as %%");
    else if (*arguments != wanted)
      context.fail(stringPlace(key), "its caller passes " + describe(wanted) + ", but the text asks for " +
                                         describe(*arguments));
    if (text.find("\\n") != std::string::npos && !lineBreakKeys.count(key))
      context.fail(stringPlace(key), "shows \\n as it stands; write a line break as &#10;");
  }
}

}  // namespace datacheck
