/*
 * Hand-written UTF-8 checking, reading and writing. One strict decoder sorts the bytes at an
 * offset into a good sequence, a bad one or one cut off by the end of the text. The two walkers
 * over text share it and differ in how they treat a failure; either way they advance by at least
 * one byte or stop, so a loop over them ends.
 */
#include "Engine/Render/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

// The length of the sequence a lead byte opens, 0 for a byte that cannot lead.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only open overlong forms of values below 0x80;
  // 0xF5 and above would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

enum class Read { kOk, kInvalid, kCut };

// Decodes one sequence at `offset`; on success `length` is its byte count.
Read decode(std::string_view text, size_t offset, char32_t& codePoint, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  length = sequenceLength(lead);
  if (length == 0) return Read::kInvalid;
  if (length == 1) {
    codePoint = lead;
    return Read::kOk;
  }
  static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  // The mask keeps the lead's payload bits, and each continuation adds six more: E2 82 AC gives
  // 0x2, then 0x82, then 0x20AC.
  codePoint = lead & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    // Reached only while every byte so far fits, so E2 82 at the end is cut but E2 41 is invalid.
    if (offset + i >= text.size()) return Read::kCut;
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!isContinuation(byte)) return Read::kInvalid;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 has the right shape but decodes to 0, below the 0x800 that needs three bytes.
  const bool overlong = codePoint < kSmallest[length];
  const bool surrogate = codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast;
  if (overlong || surrogate || codePoint > kMaxCodePoint) return Read::kInvalid;
  return Read::kOk;
}

}  // namespace

std::string sanitise(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) {
    char32_t codePoint = 0;
    size_t length = 0;
    switch (decode(text, offset, codePoint, length)) {
      case Read::kOk:
        out.append(text.substr(offset, length));
        offset += length;
        break;
      case Read::kCut:
        // A cut sequence runs to the end of the text, so nothing readable is lost by stopping
        // here.
        return out;
      case Read::kInvalid:
        append(out, kReplacement);
        // Only one byte is skipped, so a good character after a broken lead survives: E2 41
        // becomes U+FFFD and then A.
        ++offset;
        break;
    }
  }
  return out;
}

char32_t next(std::string_view text, size_t& offset) {
  char32_t codePoint = kReplacement;
  size_t length = 0;
  // The offset must be inside the text, as the decoder reads its first byte unchecked.
  if (decode(text, offset, codePoint, length) != Read::kOk) {
    ++offset;
    return kReplacement;
  }
  offset += length;
  return codePoint;
}

void append(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace engine::utf8
