#pragma once
// The shapes of the protocol's messages, read from the descriptor set that protoc writes beside the
// generated classes (the lite classes the game links carry no descriptors): for each message its fields'
// numbers, kinds and labels, and for each enumeration its values. The message soak writes hostile bodies
// from them. Read once; plain data held by value.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kz::test {

class MessageSchema {
 public:
  // The field kinds as the descriptor numbers them.
  enum class Kind : int {
    kDouble = 1,
    kFloat = 2,
    kInt64 = 3,
    kUint64 = 4,
    kInt32 = 5,
    kFixed64 = 6,
    kFixed32 = 7,
    kBool = 8,
    kString = 9,
    kGroup = 10,
    kMessage = 11,
    kBytes = 12,
    kUint32 = 13,
    kEnum = 14,
    kSfixed32 = 15,
    kSfixed64 = 16,
    kSint32 = 17,
    kSint64 = 18,
  };
  enum class Label : int { kOptional = 1, kRequired = 2, kRepeated = 3 };

  struct Field {
    std::string name;
    int number = 0;
    Kind kind = Kind::kInt32;
    Label label = Label::kOptional;
    // The full name of the message or enumeration, without the leading dot.
    std::string typeName;
  };
  struct Message {
    std::string name;
    std::vector<Field> fields;
  };

  // Reads a serialized FileDescriptorSet; nothing when it is not one.
  static std::optional<MessageSchema> parse(std::string_view bytes);
  static std::optional<MessageSchema> load(const std::string& path);

  // By full name ("Oro.DiraduvER.Protocol.RewardInfo"); null when unknown.
  const Message* message(const std::string& fullName) const;
  // The values of an enumeration, empty when unknown.
  const std::vector<int>& enumValues(const std::string& fullName) const;
  size_t messageCount() const { return messages_.size(); }

 private:
  class Reader;
  bool readFile(std::string_view bytes);
  bool readMessage(std::string_view bytes, const std::string& scope);
  bool readEnum(std::string_view bytes, const std::string& scope);

  std::map<std::string, Message> messages_;
  std::map<std::string, std::vector<int>> enums_;
};

}  // namespace kz::test
