/*
 * Decodes a serialized descriptor set by hand, with no protobuf library, into two maps keyed by
 * full name: messages with their fields, and enumerations with their values. `parse` hands each
 * file to `readFile`, which finds the package and passes it as the scope to `readMessage` and
 * `readEnum`; `readMessage` calls itself for nested types with the scope grown by its own name.
 * Each level walks its bytes with a `Reader`, which only views them, and copies out the strings it
 * keeps. Broken encoding found by a walk that checks `failed` travels up as false until `parse`
 * returns nothing.
 */
#include "Tests/Soak/MessageSchema.h"

#include <fstream>
#include <iterator>

namespace kz::test {

namespace {

// The wire types of the protobuf encoding.
constexpr int kVarint = 0;
constexpr int kFixed64Wire = 1;
constexpr int kDelimited = 2;
constexpr int kFixed32Wire = 5;
constexpr int kVarintBits = 7;
// Shifts run 0, 7, 14 and so on to 63, so a varint has at most ten bytes.
constexpr int kMaxVarintShift = 63;
constexpr uint8_t kMoreBit = 0x80;
constexpr uint8_t kPayloadBits = 0x7F;
constexpr int kWireTypeBits = 3;

// The field numbers of descriptor.proto that the schema needs.
namespace set {
constexpr int kFile = 1;
}
namespace file {
constexpr int kPackage = 2;
constexpr int kMessageType = 4;
constexpr int kEnumType = 5;
}  // namespace file
namespace message {
constexpr int kName = 1;
constexpr int kField = 2;
constexpr int kNestedType = 3;
constexpr int kEnumType = 4;
}  // namespace message
namespace field {
constexpr int kName = 1;
constexpr int kNumber = 3;
constexpr int kLabel = 4;
constexpr int kType = 5;
constexpr int kTypeName = 6;
}  // namespace field
namespace enumeration {
constexpr int kName = 1;
constexpr int kValue = 2;
constexpr int kValueNumber = 2;
}  // namespace enumeration

}  // namespace

// Walks the fields of one encoded message: each `next` gives the field's number with its varint or its
// delimited bytes, and skips the fixed-width ones.
class MessageSchema::Reader {
 public:
  // The bytes are viewed, not copied, so they must outlive the reader and every `delimited` taken
  // from it.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // False means either the clean end or broken bytes; only `failed` tells them apart. A field sets
  // `value` or `delimited`, not both, and the other keeps what an earlier field left there.
  bool next() {
    while (!bytes_.empty()) {
      uint64_t key = 0;
      if (!varint(key)) return fail();
      // The low three bits are the wire type and the rest is the field number: key 18 (0x12) is
      // field 2 with wire type 2, delimited.
      number = int(key >> kWireTypeBits);
      const int wire = int(key & ((1 << kWireTypeBits) - 1));
      if (wire == kVarint) {
        if (!varint(value)) return fail();
        return true;
      }
      if (wire == kDelimited) {
        uint64_t length = 0;
        // The length is checked against what is left before it is used, so a cut-off message fails
        // here instead of yielding a shortened field.
        if (!varint(length) || length > bytes_.size()) return fail();
        delimited = bytes_.substr(0, size_t(length));
        bytes_.remove_prefix(size_t(length));
        return true;
      }
      // Width 0 marks any other wire type, groups included. Its length is unknown, so the walk
      // cannot step over it and fails.
      const size_t width = wire == kFixed64Wire ? 8 : wire == kFixed32Wire ? 4 : 0;
      if (width == 0 || width > bytes_.size()) return fail();
      bytes_.remove_prefix(width);
    }
    return false;
  }
  bool failed() const { return failed_; }

  int number = 0;
  uint64_t value = 0;
  std::string_view delimited;

 private:
  // Seven bits a byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300. It fails when the
  // bytes end, or ten have passed, with the continuation bit still set.
  bool varint(uint64_t& out) {
    out = 0;
    for (int shift = 0; shift <= kMaxVarintShift && !bytes_.empty(); shift += kVarintBits) {
      const auto byte = uint8_t(bytes_.front());
      bytes_.remove_prefix(1);
      out |= uint64_t(byte & kPayloadBits) << shift;
      if (!(byte & kMoreBit)) return true;
    }
    return false;
  }
  bool fail() {
    failed_ = true;
    return false;
  }

  std::string_view bytes_;
  bool failed_ = false;
};

std::optional<MessageSchema> MessageSchema::parse(std::string_view bytes) {
  MessageSchema schema;
  Reader reader(bytes);
  while (reader.next()) {
    if (reader.number == set::kFile && !schema.readFile(reader.delimited)) return std::nullopt;
  }
  // Empty input walks to its end without failing, so a set without messages is turned away
  // separately.
  if (reader.failed() || schema.messages_.empty()) return std::nullopt;
  return schema;
}

std::optional<MessageSchema> MessageSchema::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // This buffer dies with the call, which is fine because the schema holds its own strings.
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  return parse(bytes);
}

bool MessageSchema::readFile(std::string_view bytes) {
  // The package comes first in protoc's output, but the encoding does not promise it.
  std::string package;
  // Hence two walks over the same bytes: the first only finds the package, which every full name
  // below needs.
  Reader first(bytes);
  while (first.next()) {
    if (first.number == file::kPackage) package = std::string(first.delimited);
  }
  Reader reader(bytes);
  while (reader.next()) {
    if (reader.number == file::kMessageType && !readMessage(reader.delimited, package)) return false;
    if (reader.number == file::kEnumType && !readEnum(reader.delimited, package)) return false;
  }
  return !reader.failed();
}

bool MessageSchema::readMessage(std::string_view bytes, const std::string& scope) {
  Message shape;
  // The name is sought first for the same reason: nested types need the full name as their scope,
  // wherever the name stands in the encoding.
  Reader names(bytes);
  while (names.next()) {
    if (names.number == message::kName) shape.name = std::string(names.delimited);
  }
  const std::string fullName = scope.empty() ? shape.name : scope + "." + shape.name;
  Reader reader(bytes);
  while (reader.next()) {
    if (reader.number == message::kNestedType && !readMessage(reader.delimited, fullName)) return false;
    if (reader.number == message::kEnumType && !readEnum(reader.delimited, fullName)) return false;
    if (reader.number != message::kField) continue;
    Field described;
    Reader part(reader.delimited);
    while (part.next()) {
      switch (part.number) {
        case field::kName:
          described.name = std::string(part.delimited);
          break;
        case field::kNumber:
          described.number = int(part.value);
          break;
        case field::kLabel:
          described.label = Label(part.value);
          break;
        case field::kType:
          described.kind = Kind(part.value);
          break;
        case field::kTypeName:
          described.typeName = std::string(part.delimited);
          // References are written as ".pkg.Name" while the maps are keyed "pkg.Name"; without
          // this cut `message` and `enumValues` would not find them.
          if (!described.typeName.empty() && described.typeName.front() == '.')
            described.typeName.erase(0, 1);
          break;
        default:
          break;
      }
    }
    if (part.failed()) return false;
    shape.fields.push_back(std::move(described));
  }
  // Stored after its nested types, which have entries of their own; a second message of the same
  // full name replaces the first.
  messages_[fullName] = std::move(shape);
  return !reader.failed();
}

bool MessageSchema::readEnum(std::string_view bytes, const std::string& scope) {
  std::string name;
  std::vector<int> values;
  Reader reader(bytes);
  while (reader.next()) {
    if (reader.number == enumeration::kName) name = std::string(reader.delimited);
    if (reader.number != enumeration::kValue) continue;
    Reader value(reader.delimited);
    while (value.next()) {
      // A negative enumeration value is encoded as a 64-bit varint: -1 arrives as 2^64 - 1 and
      // becomes -1 again through int64_t.
      if (value.number == enumeration::kValueNumber) values.push_back(int(int64_t(value.value)));
    }
  }
  enums_[scope.empty() ? name : scope + "." + name] = std::move(values);
  return !reader.failed();
}

// The pointer leads into the map, so it is good only while the schema lives.
const MessageSchema::Message* MessageSchema::message(const std::string& fullName) const {
  const auto found = messages_.find(fullName);
  return found == messages_.end() ? nullptr : &found->second;
}

const std::vector<int>& MessageSchema::enumValues(const std::string& fullName) const {
  // Static, so that the reference returned for an unknown name stays valid after the call.
  static const std::vector<int> none;
  const auto found = enums_.find(fullName);
  return found == enums_.end() ? none : found->second;
}

}  // namespace kz::test
