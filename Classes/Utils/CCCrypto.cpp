/*
 * Converts bytes to and from base64 text, encrypts and decrypts blocks with XXTEA, and computes
 * MD5 and SHA-1 digests. The base64 functions work in a scratch buffer and copy what fits into the
 * caller's. The XXTEA pair packs bytes into 32-bit words, runs the cipher in place and returns a
 * new malloc block that the caller must free, or null on refusal. Encryption appends the byte
 * count as a last word, which decryption needs to strip the padding. No state is kept between
 * calls.
 */
#include "Classes/Utils/CCCrypto.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <openssl/evp.h>

extern "C" {
#include <b64/cdecode.h>
#include <b64/cencode.h>
}

namespace kz {

namespace {

constexpr int kLineLength = 72;  // the encoder's, and so the stored format's
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kWordSize = 4;

// Clears the output and copies at most capacity - 1 bytes of the result into it.
template <typename Out>
int copyOut(const char* result, int length, Out* output, int capacity) {
  // One byte is held back so that text ends in a zero: a result of 10 with capacity 8 copies 7 and
  // returns 7, so a cut result shows only in the count.
  if (!output || capacity <= 0) return 0;
  std::memset(output, 0, static_cast<size_t>(capacity));
  const int copied = std::min(length, capacity - 1);
  std::memcpy(output, result, static_cast<size_t>(copied));
  return copied;
}

// The published Corrected Block TEA over n words; n > 1 encrypts, n < -1 decrypts, anything else does
// nothing.
uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, unsigned p, unsigned e, const uint32_t key[4]) {
  // The key word depends on position and round: p = 5 with e = 2 gives 1 ^ 2, so key[3].
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void btea(uint32_t* v, int n, const uint32_t key[4]) {
  if (n > 1) {
    // Short blocks get more rounds: 2 words take 32, 10 take 11, and more than 52 take 6.
    // Decryption must compute the same number.
    unsigned rounds = 6 + 52 / static_cast<unsigned>(n);
    uint32_t sum = 0, z = v[n - 1], y;
    do {
      sum += kDelta;
      const unsigned e = (sum >> 2) & 3;
      unsigned p;
      for (p = 0; p < static_cast<unsigned>(n - 1); ++p) {
        y = v[p + 1];
        z = v[p] += mix(sum, y, z, p, e, key);
      }
      // The last word's right neighbour is the first word, already changed in this round; the
      // decrypting branch relies on that order.
      y = v[0];
      z = v[n - 1] += mix(sum, y, z, p, e, key);
    } while (--rounds);
  } else if (n < -1) {
    n = -n;
    unsigned rounds = 6 + 52 / static_cast<unsigned>(n);
    // Decryption starts from the sum that encryption ended with, wrapping modulo 2^32 in the same
    // way, and walks both the rounds and the words backwards, so each word is restored with the
    // neighbours it was mixed with.
    uint32_t sum = rounds * kDelta, y = v[0], z;
    do {
      const unsigned e = (sum >> 2) & 3;
      unsigned p;
      for (p = static_cast<unsigned>(n - 1); p > 0; --p) {
        z = v[p - 1];
        y = v[p] -= mix(sum, y, z, p, e, key);
      }
      z = v[n - 1];
      y = v[0] -= mix(sum, y, z, p, e, key);
      sum -= kDelta;
    } while (--rounds);
  }
}

// Bytes as little-endian words, the last one padded with zeros.
std::vector<uint32_t> toWords(const uint8_t* data, size_t n, size_t extra) {
  // Rounds up to whole words, then adds the extra ones: 5 bytes with extra 1 give 3 words, the
  // third left zero for the caller.
  std::vector<uint32_t> words((n + kWordSize - 1) / kWordSize + extra, 0);
  for (size_t i = 0; i < n; ++i) words[i / kWordSize] |= uint32_t{data[i]} << (8 * (i % kWordSize));
  return words;
}

uint8_t* toBytes(const std::vector<uint32_t>& words, size_t n, size_t* outLength) {
  // malloc(0) may return null, which callers would take for a failure, so an empty result still
  // gets one byte. n must not exceed the bytes held in words.
  auto* bytes = static_cast<uint8_t*>(std::malloc(std::max<size_t>(n, 1)));
  if (!bytes) return nullptr;
  for (size_t i = 0; i < n; ++i)
    bytes[i] = static_cast<uint8_t>(words[i / kWordSize] >> (8 * (i % kWordSize)));
  if (outLength) *outLength = n;
  return bytes;
}

bool keyWords(const uint8_t* key, size_t keyLength, uint32_t out[4]) {
  // A short key is refused rather than padded; bytes beyond the required length are ignored.
  if (!key || keyLength < CCCrypto::kXXTEAKeyLength) return false;
  const std::vector<uint32_t> words = toWords(key, CCCrypto::kXXTEAKeyLength, 0);
  std::copy(words.begin(), words.end(), out);
  return true;
}

}  // namespace

int CCCrypto::encodeBase64(const uint8_t* input, int n, char* output, int capacity) {
  n = std::max(n, 0);
  const int characters = 4 * ((n + 2) / 3);
  // Room for the characters, a line break after each full line, the closing break and one spare:
  // 100 bytes give 136 characters and a buffer of 139. The breaks are part of the returned text.
  std::vector<char> scratch(static_cast<size_t>(characters + characters / kLineLength + 2));
  base64_encodestate state;
  base64_init_encodestate(&state);
  int length = base64_encode_block(reinterpret_cast<const char*>(input), n, scratch.data(), &state);
  length += base64_encode_blockend(scratch.data() + length, &state);
  return copyOut(scratch.data(), length, output, capacity);
}

int CCCrypto::decodeBase64(const char* input, uint8_t* output, int capacity) {
  const int n = input ? static_cast<int>(std::strlen(input)) : 0;
  // Four characters yield three bytes, and the extra 3 cover an incomplete last group: 10
  // characters get 9 bytes of room for at most 7 decoded.
  std::vector<char> scratch(static_cast<size_t>(n / 4 * 3 + 3));
  base64_decodestate state;
  base64_init_decodestate(&state);
  const int length = n > 0 ? base64_decode_block(input, n, scratch.data(), &state) : 0;
  return copyOut(scratch.data(), length, output, capacity);
}

uint8_t* CCCrypto::encryptXXTEA(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength,
                                size_t* outLength) {
  uint32_t k[4];
  if (!keyWords(key, keyLength, k)) return nullptr;
  std::vector<uint32_t> words = toWords(data, n, 1);
  // The length is written before the cipher runs, so it is encrypted with the data: 5 bytes become
  // 3 words and 12 bytes of output.
  words.back() = static_cast<uint32_t>(n);
  btea(words.data(), static_cast<int>(words.size()), k);
  return toBytes(words, words.size() * kWordSize, outLength);
}

uint8_t* CCCrypto::decryptXXTEA(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength,
                                size_t* outLength) {
  uint32_t k[4];
  if (!keyWords(key, keyLength, k)) return nullptr;
  std::vector<uint32_t> words = toWords(data, n, 0);
  if (words.empty()) return nullptr;
  btea(words.data(), -static_cast<int>(words.size()), k);
  const size_t available = words.size() * kWordSize;
  const size_t stored = words.back();
  // The stored length must fit the word count: 12 available bytes accept only 5 to 8. A wrong key
  // or damaged data usually yields a length outside that range and so null, but this is no full
  // integrity check.
  if (stored + 7 < available || stored + 4 > available) return nullptr;
  return toBytes(words, stored, outLength);
}

void CCCrypto::MD5(const void* data, size_t n, uint8_t digest[kMD5Length]) {
  EVP_Digest(data, n, digest, nullptr, EVP_md5(), nullptr);
}

void CCCrypto::sha1(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength, uint8_t* output,
                    size_t outputLength) {
  uint8_t digest[kSHA1Length];
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_sha1(), nullptr);
  EVP_DigestUpdate(context, data, n);
  // The key is hashed after the data; swapping the two updates would change every digest.
  EVP_DigestUpdate(context, key, keyLength);
  EVP_DigestFinal_ex(context, digest, nullptr);
  EVP_MD_CTX_free(context);
  // The digest is completed locally because finalising writes all its bytes, while the caller may
  // ask for fewer. A longer output keeps its remaining bytes unchanged.
  std::memcpy(output, digest, std::min<size_t>(outputLength, kSHA1Length));
}

}  // namespace kz
