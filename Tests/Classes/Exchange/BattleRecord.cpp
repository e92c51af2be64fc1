/*
 * Keeps a line-by-line record of what a battle says, by standing in as the network client of the
 * game's requests and listening on the message bus. Starting swaps the client and registers for
 * the recorded bus types; stopping undoes both, so the two belong in pairs. Sent messages end in
 * the record, while delivered ones are recorded and then passed to the shared network, where the
 * handlers are registered. Each message becomes text by being encoded to protobuf bytes and read
 * back through the schema, which supplies the field names. Since the text is compared exactly with
 * a kept record, a change to any format here changes every record that uses it.
 */
#include "Tests/Classes/Exchange/BattleRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <typeinfo>
#include <variant>

#include <cxxabi.h>
#include <google/protobuf/message_lite.h>

#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/DebugRequest.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginRequest.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNot.pb.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNot.pb.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNot.pb.h"
#include "Tests/Support/Driver/GameDriver.h"

namespace kz::test {

namespace {

namespace proto = Oro::DiraduvER::Protocol;

// The bus messages between the two sides of a battle: the opponent's board repeated on the mirror, and the
// attacks and skills that cross from one board to the other.
const std::map<unsigned, const char*> kRecordedTypes = {
    {kMsgOppAddEntity, "OppAddEntity"},
    {kMsgOppAddEntities, "OppAddEntities"},
    {kMsgOppRemoveEntities, "OppRemoveEntities"},
    {kMsgOppUpdateEntities, "OppUpdateEntities"},
    {kMsgOppPackEntities, "OppPackEntities"},
    {kMsgOppPackEntitiesLocal, "OppPackEntitiesLocal"},
    {kMsgOppUnPackEntities, "OppUnPackEntities"},
    {kMsgOppUnPackEntitiesLocal, "OppUnPackEntitiesLocal"},
    {kMsgOppCreateSpecialEntity, "OppCreateSpecialEntity"},
    {kMsgOppUpSoil, "OppUpSoil"},
    {kMsgOppUpSoilLocal, "OppUpSoilLocal"},
    {kMsgOppBattleSkillAttack, "OppBattleSkillAttack"},
    {kMsgAIBattleAttack, "AIBattleAttack"},
    {kMsgAIOppBattleAttack, "AIOppBattleAttack"},
    {kMsgAIOppBattleSkillAttack, "AIOppBattleSkillAttack"},
};

// Starting and stopping both walk this list, so a request added here is both redirected and put
// back. A request left out would keep its own client, and its messages would not reach the record.
std::vector<BaseRequest*> requests() {
  return {BattleRequest::getInstance(),
          BuyRequest::getInstance(),
          DebugRequest::getInstance(),
          EventRequest::sharedEventRequest(),
          HeartPackRequest::sharedHeartPackRequest(),
          InviteRequest::getInstance(),
          LoginRequest::sharedLoginRequest(),
          TaskRequest::getInstance(),
          UserRequest::sharedUserRequest()};
}

// Names the object's dynamic type without its namespace: an object of type kz::GameWorldLayer
// gives "GameWorldLayer". If demangling fails, the mangled name stands in for it.
std::string className(const engine::Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  // The demangler allocates its result with malloc, so it is freed here, after the copy into name;
  // freeing the null of a failed call does nothing.
  std::free(plain);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Protobuf type names are parted by dots, so "a.b.Msg" gives "Msg" and a name without a package
// stays whole.
std::string shortName(const std::string& full) {
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06". Values that differ only beyond the sixth digit read the same in the record.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Keeps any text on one line of the record: a newline becomes \x0a. The bytes are taken as
// unsigned so that those of UTF-8 characters, 0x80 and above, don't count as control characters
// and pass through unchanged.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Tries one message type; the caller chains the types it knows. On false, out is left as it was.
template <typename Message>
bool protoHeld(engine::Object* payload, const MessageSchema& schema, std::string& out) {
  auto* held = dynamic_cast<CCScopePtr<Message>*>(payload);
  if (!held || !held->get()) return false;
  // The lite interface offers no reflection, so the message is encoded and its bytes are read by
  // the schema. The partial form encodes even when required fields are unset.
  out = shortName(held->get()->GetTypeName()) + " " +
        bodyText(schema, held->get()->GetTypeName(), held->get()->SerializePartialAsString());
  return true;
}

// Reads the fields of an encoded message.
class WireReader {
 public:
  // Holds only a view: the bytes must outlive the reader.
  explicit WireReader(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return bytes_.empty(); }
  // Takes seven bits per byte, lowest group first, until a byte without the high bit: AC 02 gives
  // 0x2C + (2 << 7) = 300. Returns false when the bytes run out first, or when ten bytes all carry
  // the high bit.
  bool varint(uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && !bytes_.empty(); shift += 7) {
      const auto byte = static_cast<uint8_t>(bytes_.front());
      bytes_.remove_prefix(1);
      value |= uint64_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  // Nothing is consumed when fewer than size bytes are left.
  bool take(size_t size, std::string_view& part) {
    if (bytes_.size() < size) return false;
    part = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return true;
  }

 private:
  std::string_view bytes_;
};

// The low three bits of a field's key. Group markers, 3 and 4, have no branch in the reader, so a
// body holding them comes out as broken.
constexpr int kVarint = 0, kFixed64 = 1, kDelimited = 2, kFixed32 = 5;

// Turns the raw bits of one value into text; the field's kind decides how they are read, since the
// wire type alone can't tell a signed number from an unsigned one or a bool.
std::string scalarText(MessageSchema::Kind kind, uint64_t raw) {
  using Kind = MessageSchema::Kind;
  switch (kind) {
    case Kind::kInt32:
    case Kind::kEnum:
    case Kind::kSfixed32:
      // A negative int32 travels sign-extended to 64 bits while an sfixed32 fills only 32; keeping
      // the low 32 bits gives -1 for both 0xFFFFFFFFFFFFFFFF and 0xFFFFFFFF.
      return std::to_string(static_cast<int32_t>(raw));
    case Kind::kInt64:
    case Kind::kSfixed64:
      return std::to_string(static_cast<int64_t>(raw));
    case Kind::kSint32:
    case Kind::kSint64:
      // Undoes zigzag: raw 3 gives 1 ^ -1 = -2, and raw 4 gives 2 ^ 0 = 2.
      return std::to_string(static_cast<int64_t>(raw >> 1) ^ -static_cast<int64_t>(raw & 1));
    case Kind::kBool:
      return raw ? "true" : "false";
    case Kind::kFloat: {
      float value;
      const auto bits = static_cast<uint32_t>(raw);
      std::memcpy(&value, &bits, sizeof value);
      return number(value);
    }
    case Kind::kDouble: {
      double value;
      std::memcpy(&value, &raw, sizeof value);
      return number(value);
    }
    default:
      // The unsigned kinds, which need no conversion.
      return std::to_string(raw);
  }
}

// Fixed-width values are little-endian on the wire: bytes 01 02 give 0x0201 = 513 whatever the
// host's byte order. The part may be at most eight bytes long.
uint64_t fixed(std::string_view part) {
  uint64_t value = 0;
  for (size_t i = 0; i < part.size(); ++i) value |= uint64_t(static_cast<uint8_t>(part[i])) << (8 * i);
  return value;
}

}  // namespace

// Walks the encoded fields, then prints them as {name: value, ...}. A field absent from the
// encoding is absent from the text. A nested message is read by the same function, so a fault
// inside it replaces only that field's value, while one at this level replaces the whole body.
std::string bodyText(const MessageSchema& schema, const std::string& typeName, const std::string& bytes) {
  const MessageSchema::Message* shape = schema.message(typeName);
  if (!shape) return "<" + std::to_string(bytes.size()) + " bytes of an unknown message>";
  // Fields in the order first met, repeated ones gathered.
  std::vector<std::pair<const MessageSchema::Field*, std::vector<std::string>>> fields;
  // Finds the field's list or appends an empty one. The reference holds only until the next append
  // to fields, so it is fetched anew for each field read.
  const auto valuesOf = [&](const MessageSchema::Field* field) -> std::vector<std::string>& {
    for (auto& [known, values] : fields) {
      if (known == field) return values;
    }
    return fields.emplace_back(field, std::vector<std::string>{}).second;
  };
  WireReader reader(bytes);
  while (!reader.done()) {
    uint64_t key = 0;
    if (!reader.varint(key)) return "<broken body>";
    // Key 0x12 is 18: field 2, wire type 2.
    const int fieldNumber = static_cast<int>(key >> 3);
    const int wire = static_cast<int>(key & 7);
    const MessageSchema::Field* field = nullptr;
    for (const auto& each : shape->fields) {
      if (each.number == fieldNumber) field = &each;
    }
    uint64_t raw = 0;
    std::string_view part;
    bool read = false;
    if (wire == kVarint) {
      read = reader.varint(raw);
    } else if (wire == kFixed64 || wire == kFixed32) {
      read = reader.take(wire == kFixed64 ? 8 : 4, part);
      raw = fixed(part);
    } else if (wire == kDelimited) {
      // Here raw is first the length, then part is that many bytes.
      read = reader.varint(raw) && reader.take(raw, part);
    }
    if (!read) return "<broken body>";
    // Checked only after the value has been read, so that the reader already stands at the next
    // key. The record shows just the field's number.
    if (!field) {
      fields.emplace_back(nullptr, std::vector<std::string>{"field " + std::to_string(fieldNumber)});
      continue;
    }
    auto& values = valuesOf(field);
    if (wire != kDelimited) {
      values.push_back(scalarText(field->kind, raw));
    } else if (field->kind == MessageSchema::Kind::kMessage) {
      values.push_back(bodyText(schema, field->typeName, std::string(part)));
    } else if (field->kind == MessageSchema::Kind::kString || field->kind == MessageSchema::Kind::kBytes) {
      values.push_back(quoted(std::string(part)));
    } else {
      // A packed list of scalars.
      WireReader packed(part);
      // A scalar kind in a delimited field is a packed list, its values laid end to end without
      // keys. The kind gives each one's width: four bytes, eight bytes or a varint.
      while (!packed.done()) {
        std::string_view word;
        if (field->kind == MessageSchema::Kind::kFloat || field->kind == MessageSchema::Kind::kFixed32 ||
            field->kind == MessageSchema::Kind::kSfixed32) {
          if (!packed.take(4, word)) return "<broken body>";
          values.push_back(scalarText(field->kind, fixed(word)));
        } else if (field->kind == MessageSchema::Kind::kDouble ||
                   field->kind == MessageSchema::Kind::kFixed64 ||
                   field->kind == MessageSchema::Kind::kSfixed64) {
          if (!packed.take(8, word)) return "<broken body>";
          values.push_back(scalarText(field->kind, fixed(word)));
        } else {
          if (!packed.varint(raw)) return "<broken body>";
          values.push_back(scalarText(field->kind, raw));
        }
      }
    }
  }
  std::string out = "{";
  for (const auto& [field, values] : fields) {
    if (out.size() > 1) out += ", ";
    if (!field) {
      out += values.front();
      continue;
    }
    out += field->name + ": ";
    if (field->label != MessageSchema::Label::kRepeated) {
      // When a single field occurs more than once, the last value counts, as protobuf has it for
      // scalars: 08 01 08 02 prints 2.
      out += values.back();
      continue;
    }
    out += "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + values[i];
    out += "]";
  }
  return out + "}";
}

// Containers are printed by recursion, and each other payload by the first type it matches.
std::string payloadText(engine::Object* payload, const MessageSchema& schema) {
  if (!payload) return "-";
  if (auto* dictionary = dynamic_cast<engine::Dictionary*>(payload)) {
    std::string out = "{";
    // Entries follow the order that keys() gives, so the record depends on that order. Keys are
    // strings or integers, and each kind has its own lookup.
    for (const auto& key : dictionary->keys()) {
      if (out.size() > 1) out += ", ";
      engine::Object* value = nullptr;
      if (const auto* text = std::get_if<std::string>(&key)) {
        out += *text;
        value = dictionary->objectForKey(*text);
      } else {
        const auto integer = std::get<intptr_t>(key);
        out += std::to_string(integer);
        value = dictionary->objectForKey(integer);
      }
      out += ": " + payloadText(value, schema);
    }
    return out + "}";
  }
  if (auto* array = dynamic_cast<engine::Array*>(payload)) {
    std::string out = "[";
    for (engine::Object* element : *array) out += (out.size() > 1 ? ", " : "") + payloadText(element, schema);
    return out + "]";
  }
  if (auto* value = dynamic_cast<engine::Integer*>(payload)) return std::to_string(value->getValue());
  if (auto* value = dynamic_cast<engine::Int64*>(payload)) return std::to_string(value->getValue());
  if (auto* value = dynamic_cast<engine::Bool*>(payload)) return value->getValue() ? "true" : "false";
  if (auto* value = dynamic_cast<engine::Float*>(payload)) return number(value->getValue());
  if (auto* value = dynamic_cast<engine::Double*>(payload)) return number(value->getValue());
  if (auto* value = dynamic_cast<engine::String*>(payload)) return quoted(value->getValue());
  if (auto* value = dynamic_cast<CCPointValue*>(payload)) {
    return "(" + number(value->getValue().x) + ", " + number(value->getValue().y) + ")";
  }
  if (auto* value = dynamic_cast<CCIntPointValue*>(payload)) {
    return "(" + std::to_string(value->getValue().x) + ", " + std::to_string(value->getValue().y) + ")";
  }
  std::string held;
  // The carrier is a template, so each message type needs its own cast. A type not tried here
  // shows up only as a class name.
  if (protoHeld<proto::SCMsgDoAffectElementsNot>(payload, schema, held) ||
      protoHeld<proto::SCMsgUndoAffectElementsNot>(payload, schema, held) ||
      protoHeld<proto::SCMsgEnemySoilRiseNot>(payload, schema, held)) {
    return held;
  }
  // Only the class is named; an address would differ from run to run and break the comparison.
  return "<" + className(*payload) + ">";
}

engine::Ref<BattleRecord> BattleRecord::start(engine::test::GameDriver& driver, const MessageSchema& schema) {
  auto record = engine::Ref<BattleRecord>::adopt(new BattleRecord(driver, schema));
  // Frame numbers count from here, so the frames spent reaching the title don't shift the record.
  record->firstFrame_ = driver.framesRun();
  record->recording_ = true;
  for (const auto& [type, name] : kRecordedTypes) {
    CCMessageManager::defaultManager()->registerReceiver(record.get(), type, nullptr,
                                                         &BattleRecord::onMessage, record.get());
  }
  for (BaseRequest* request : requests()) request->setClient(record.get());
  return record;
}

void BattleRecord::stop() {
  // A second call does nothing: a test stops the record after its last frame and again on
  // teardown.
  if (!recording_) return;
  recording_ = false;
  // The clients go back to the shared network, whatever they were before the start.
  for (BaseRequest* request : requests()) request->setClient(KZNetwork::sharedKZNetwork());
  for (const auto& [type, name] : kRecordedTypes) {
    CCMessageManager::defaultManager()->removeReceiver(this, type, &BattleRecord::onMessage);
  }
}

// Puts the frame, padded to five places, before the line, so frame 300 reads "  300 ".
void BattleRecord::add(const std::string& line) {
  char frame[16];
  std::snprintf(frame, sizeof frame, "%5llu ",
                static_cast<unsigned long long>(driver_.framesRun() - firstFrame_));
  lines_.push_back(frame + line);
}

// A note carries no mark of its own, unlike "> " for sent, "< " for delivered and "bus" for the
// bus.
void BattleRecord::note(const std::string& what) { add(what); }

std::string BattleRecord::protoText(Oro::Game::Protocol::IProtoMessage& message) const {
  google::protobuf::MessageLite* body = message.getMessage();
  if (!body) return std::to_string(message.getId()) + " (no body)";
  return shortName(body->GetTypeName()) + " " +
         bodyText(schema_, body->GetTypeName(), body->SerializePartialAsString());
}

void BattleRecord::deliver(Oro::Game::Protocol::IProtoMessage& message) {
  // Written before the dispatch, so that whatever the handlers send or post in answer follows its
  // cause in the record.
  add("< " + protoText(message));
  KZNetwork::sharedKZNetwork()->dispatchMessage(&message);
}

// Every line ends in a newline, the last one too.
std::string BattleRecord::text() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\n";
  return out;
}

// The type's number comes first with a space after it, which lets a search for "bus 81 " pass over
// longer numbers that begin the same way.
void BattleRecord::onMessage(CCMessage* message) {
  const auto named = kRecordedTypes.find(message->getType());
  std::string line = "bus " + std::to_string(message->getType()) + " " +
                     (named == kRecordedTypes.end() ? "?" : named->second);
  line += " from " + (message->getSender() ? className(*message->getSender()) : std::string("-"));
  line += " " + payloadText(message->getData(), schema_);
  add(line);
}

// The message goes no further: it is written down and destroyed on return, so an answer comes only
// if the test delivers one.
void BattleRecord::sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) {
  if (message) add("> " + protoText(*message));
}

// Registrations pass through to the shared network, because deliver dispatches there; handlers
// kept here would not be found.
void BattleRecord::registerMessage(int id, engine::Object* target, NetworkSelector handler) {
  KZNetwork::sharedKZNetwork()->registerMessage(id, target, handler);
}

void BattleRecord::unregisterMessage(int id, engine::Object* target, NetworkSelector handler) {
  KZNetwork::sharedKZNetwork()->unregisterMessage(id, target, handler);
}

void BattleRecord::unregisterMessage(int id, engine::Object* target) {
  KZNetwork::sharedKZNetwork()->unregisterMessage(id, target);
}

void BattleRecord::unregisterMessageAllForTarget(engine::Object* target) {
  KZNetwork::sharedKZNetwork()->unregisterMessageAllForTarget(target);
}

// Passes the message on without a line in the record; only deliver writes the "< " lines.
void BattleRecord::dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) {
  KZNetwork::sharedKZNetwork()->dispatchMessage(message);
}

}  // namespace kz::test
