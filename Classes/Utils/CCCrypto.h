#pragma once
// Small wrappers over public algorithms: Base64 as the stored login data holds it (a line feed after every
// 72 characters and one at the end), XXTEA, MD5 and SHA-1. Static functions only.

#include <cstddef>
#include <cstdint>

namespace kz {

class CCCrypto {
 public:
  static constexpr int kMD5Length = 16;
  static constexpr int kSHA1Length = 20;
  static constexpr int kXXTEAKeyLength = 16;

  // Encodes n bytes, clears the whole output and copies at most capacity - 1 characters of the encoding into
  // it, always followed by a zero; returns the number copied.
  static int encodeBase64(const uint8_t* input, int n, char* output, int capacity);
  // Decodes the zero-terminated text, skipping every character outside the alphabet (line feeds among
  // them); clears the output, copies at most capacity - 1 bytes and returns the number copied.
  static int decodeBase64(const char* input, uint8_t* output, int capacity);

  // Corrected Block TEA with the key's first 16 bytes; encryption appends the byte length as a last word.
  // The result is allocated with malloc and owned by the caller, its length stored in `outLength`. Null for
  // a key under 16 bytes, and from decryption when the stored length does not fit the data.
  static uint8_t* encryptXXTEA(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength,
                               size_t* outLength);
  static uint8_t* decryptXXTEA(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength,
                               size_t* outLength);

  static void MD5(const void* data, size_t n, uint8_t digest[kMD5Length]);
  // The SHA-1 digest of the data followed by the key bytes (plain concatenation), written into the output up
  // to its length.
  static void sha1(const uint8_t* data, size_t n, const uint8_t* key, size_t keyLength, uint8_t* output,
                   size_t outputLength);
};

}  // namespace kz
