#include "Tests/Soak/HostileBody.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

namespace kz::test {

namespace {

using Kind = MessageSchema::Kind;
using Label = MessageSchema::Label;

constexpr int kVarint = 0;
constexpr int kFixed64Wire = 1;
constexpr int kDelimited = 2;
constexpr int kFixed32Wire = 5;
constexpr int kWireTypeBits = 3;
constexpr int kVarintBits = 7;
constexpr uint64_t kPayloadBits = 0x7F;
constexpr uint8_t kMoreBit = 0x80;

// Nested messages below this depth keep their required fields only.
constexpr int kMaxDepth = 3;
// The most elements a repeated field starts with; halved while the body does not fit a frame.
constexpr int kLongest = 600;
constexpr int kShortest = 1;
constexpr int kFewest = 2;
constexpr int kFew = 8;
// Out of 100: an optional field present; a repeated field empty, single, a few, or as long as allowed.
constexpr int kPercent = 100;
constexpr int kOptionalPresent = 60;
constexpr int kRepeatedEmpty = 25;
constexpr int kRepeatedSingle = 50;
constexpr int kRepeatedFew = 80;
// Out of 100: an integer from the table of extremes, one of the game's small numbers (ids, counts,
// indexes), or any bits.
constexpr int kExtreme = 45;
constexpr int kSmall = 85;
// The small numbers: half of them a board's (rows, columns, kinds, slots), the rest ids and counts.
constexpr int kTinyShare = 50;
constexpr int kTiniest = -2;
constexpr int kTinyLargest = 10;
constexpr int kSmallest = -5;
constexpr int kSmallLargest = 3000;
// The fields that carry a reply's result: 0 (success) most of the time, so that the values behind them are
// read at all, and otherwise anything.
constexpr std::array<std::string_view, 3> kResultFields{"Result", "Err_No", "VerifyResult"};
constexpr int kSuccess = 85;

// An optional enumeration given a value that it does not have, out of 100.
constexpr int kUnknownEnum = 15;
constexpr int kUnknownEnumValue = 987654;

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr uint32_t kUint32Max = std::numeric_limits<uint32_t>::max();
constexpr uint64_t kUint64Max = std::numeric_limits<uint64_t>::max();

constexpr std::array<int64_t, 18> kSignedExtremes{0,
                                                  1,
                                                  -1,
                                                  2,
                                                  -2,
                                                  7,
                                                  8,
                                                  99,
                                                  255,
                                                  65535,
                                                  1'000'000,
                                                  -1'000'000,
                                                  999'999'999,
                                                  kInt32Max,
                                                  kInt32Max - 1,
                                                  kInt32Min,
                                                  kInt32Min + 1,
                                                  -100};
constexpr std::array<int64_t, 6> kWideExtremes{
    kInt64Max,         kInt64Min,         int64_t(kInt32Max) + 1, int64_t(kInt32Min) - 1,
    1'000'000'000'000, -1'000'000'000'000};
constexpr std::array<uint64_t, 6> kUnsignedExtremes{
    0, 1, kUint32Max, uint64_t(kInt32Max) + 1, 4'000'000'000, kUint64Max};

constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr std::array<float, 9> kFloats{0.0f,       -0.0f,     1.0f,
                                       -1.0f,      kFloatNaN, kFloatInf,
                                       -kFloatInf, 3e38f,     std::numeric_limits<float>::denorm_min()};
constexpr double kDoubleNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();
constexpr std::array<double, 8> kDoubles{0.0, -0.0, 1.0, -1.0, kDoubleNaN, kDoubleInf, -kDoubleInf, 1e308};

// Texts: empty, short, broken UTF-8 (a lone continuation byte, a cut sequence, an overlong form, bytes that
// are never UTF-8), a zero byte, format directives, numbers a parser may choke on, paths, Japanese and the
// long ones below.
constexpr std::array<std::string_view, 20> kTexts{
    "",
    "a",
    "\x80",
    "\xe3\x81",
    "\xc0\xaf",
    "\xff\xfe\xfd",
    std::string_view("ab\0cd", 5),
    "%s%s%s%n%d%x",
    "%",
    "{}",
    "-1",
    "99999999999999999999999999",
    "1e999",
    "0x7fffffff",
    "../../../../etc/passwd",
    "ポムピク",
    "\n\r\t",
    "|||",
    "|7|x|",
    " ",
};
// The long texts: as many as the frame allows of one ASCII letter, of a Japanese character and of a broken
// sequence.
constexpr std::array<std::string_view, 3> kLongUnits{"x", "あ", "\xe3"};
constexpr size_t kLongTextBytes = 3000;
constexpr int kLongTextShare = 15;

void varint(std::string& out, uint64_t value) {
  while (value > kPayloadBits) {
    out.push_back(char(uint8_t(value & kPayloadBits) | kMoreBit));
    value >>= kVarintBits;
  }
  out.push_back(char(value));
}

void key(std::string& out, int number, int wire) {
  varint(out, uint64_t(number) << kWireTypeBits | uint64_t(wire));
}

template <typename T>
void little(std::string& out, T value) {
  const auto bits = std::bit_cast<std::array<char, sizeof(T)>>(value);
  if constexpr (std::endian::native == std::endian::little) {
    out.append(bits.begin(), bits.end());
  } else {
    out.append(bits.rbegin(), bits.rend());
  }
}

uint64_t zigzag(int64_t value) { return (uint64_t(value) << 1) ^ uint64_t(value >> 63); }

template <typename Table>
auto pick(const Table& table, std::mt19937_64& random) {
  return table[random() % table.size()];
}

bool chance(std::mt19937_64& random, int percent) { return int(random() % kPercent) < percent; }

std::string text(std::mt19937_64& random, int longest) {
  if (chance(random, kLongTextShare)) {
    const std::string_view unit = pick(kLongUnits, random);
    const size_t bytes = size_t(random() % (kLongTextBytes * size_t(longest) / kLongest + 1));
    std::string made;
    while (made.size() + unit.size() <= bytes) made += unit;
    return made;
  }
  return std::string(pick(kTexts, random));
}

int64_t smallNumber(std::mt19937_64& random) {
  if (chance(random, kTinyShare)) return kTiniest + int64_t(random() % (kTinyLargest - kTiniest + 1));
  return kSmallest + int64_t(random() % (kSmallLargest - kSmallest));
}

}  // namespace

uint64_t HostileBody::integer(const MessageSchema::Field& field, std::mt19937_64& random) const {
  if (std::find(kResultFields.begin(), kResultFields.end(), field.name) != kResultFields.end() &&
      chance(random, kSuccess)) {
    return 0;
  }
  const int share = int(random() % kPercent);
  switch (field.kind) {
    case Kind::kBool:
      // A varint other than 0 and 1 is also true.
      return random() % 3;
    case Kind::kEnum: {
      const std::vector<int>& values = schema_.enumValues(field.typeName);
      // An unknown value leaves a field unset, which a required field cannot be.
      if (values.empty() || (field.label != Label::kRequired && chance(random, kUnknownEnum))) {
        return uint64_t(int64_t(kUnknownEnumValue));
      }
      return uint64_t(int64_t(values[random() % values.size()]));
    }
    case Kind::kUint32:
    case Kind::kFixed32:
      if (share < kExtreme) return pick(kUnsignedExtremes, random) & kUint32Max;
      if (share < kSmall) return uint64_t(std::max<int64_t>(smallNumber(random), 0));
      return random() & kUint32Max;
    case Kind::kUint64:
    case Kind::kFixed64:
      if (share < kExtreme) return pick(kUnsignedExtremes, random);
      if (share < kSmall) return uint64_t(std::max<int64_t>(smallNumber(random), 0));
      return random();
    case Kind::kInt64:
    case Kind::kSint64:
    case Kind::kSfixed64:
      if (share < kExtreme / 2) return uint64_t(pick(kWideExtremes, random));
      if (share < kExtreme) return uint64_t(pick(kSignedExtremes, random));
      if (share < kSmall) return uint64_t(smallNumber(random));
      return random();
    default:
      // The 32-bit signed kinds; a negative one goes on the wire sign-extended to 64 bits.
      if (share < kExtreme) return uint64_t(pick(kSignedExtremes, random));
      if (share < kSmall) return uint64_t(smallNumber(random));
      return uint64_t(int64_t(int32_t(uint32_t(random()))));
  }
}

void HostileBody::field(std::string& out, const MessageSchema::Field& field, std::mt19937_64& random,
                        int depth, int longest) const {
  switch (field.kind) {
    case Kind::kInt32:
    case Kind::kInt64:
    case Kind::kUint32:
    case Kind::kUint64:
    case Kind::kBool:
    case Kind::kEnum:
      key(out, field.number, kVarint);
      varint(out, integer(field, random));
      return;
    case Kind::kSint32:
      key(out, field.number, kVarint);
      varint(out, zigzag(int32_t(uint32_t(integer(field, random)))));
      return;
    case Kind::kSint64:
      key(out, field.number, kVarint);
      varint(out, zigzag(int64_t(integer(field, random))));
      return;
    case Kind::kFixed32:
    case Kind::kSfixed32:
      key(out, field.number, kFixed32Wire);
      little(out, uint32_t(integer(field, random)));
      return;
    case Kind::kFixed64:
    case Kind::kSfixed64:
      key(out, field.number, kFixed64Wire);
      little(out, integer(field, random));
      return;
    case Kind::kFloat:
      key(out, field.number, kFixed32Wire);
      little(out, pick(kFloats, random));
      return;
    case Kind::kDouble:
      key(out, field.number, kFixed64Wire);
      little(out, pick(kDoubles, random));
      return;
    case Kind::kString:
    case Kind::kBytes: {
      const std::string value = text(random, longest);
      key(out, field.number, kDelimited);
      varint(out, value.size());
      out += value;
      return;
    }
    case Kind::kMessage: {
      const MessageSchema::Message* nested = schema_.message(field.typeName);
      const std::string value = nested ? body(*nested, random, depth + 1, longest) : std::string();
      key(out, field.number, kDelimited);
      varint(out, value.size());
      out += value;
      return;
    }
    case Kind::kGroup:
      // The protocol has none; a group would need its end tag as well.
      return;
  }
}

std::string HostileBody::body(const MessageSchema::Message& message, std::mt19937_64& random, int depth,
                              int longest) const {
  std::string out;
  const bool deep = depth > kMaxDepth;
  for (const MessageSchema::Field& described : message.fields) {
    int count = 0;
    switch (described.label) {
      case Label::kRequired:
        count = 1;
        break;
      case Label::kOptional:
        count = !deep && chance(random, kOptionalPresent) ? 1 : 0;
        break;
      case Label::kRepeated: {
        if (deep) break;
        const int share = int(random() % kPercent);
        count = share < kRepeatedEmpty    ? 0
                : share < kRepeatedSingle ? kShortest
                : share < kRepeatedFew    ? kFewest + int(random() % (kFew - kFewest))
                                          : longest;
        break;
      }
    }
    for (int element = 0; element < count && out.size() <= kMaxBytes; ++element) {
      field(out, described, random, depth, longest);
    }
  }
  return out;
}

std::string HostileBody::write(const MessageSchema::Message& message, std::mt19937_64& random) const {
  // Each try draws from where the last stopped, so the result still depends on the stream alone.
  for (int longest = kLongest; longest >= kShortest; longest /= 2) {
    std::string made = body(message, random, 0, longest);
    if (made.size() <= kMaxBytes) return made;
  }
  // Required fields only, at their shortest.
  return body(message, random, kMaxDepth + 1, 0);
}

}  // namespace kz::test
