#pragma once
// AES in CBC mode with PKCS#7 padding, keyed once and reused: every call starts from the same initialisation
// vector, so calls do not depend on each other. The stored login data is encrypted with it. A plain class,
// owned by its user.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace cryptowrap {

class AES {
 public:
  static constexpr int kBlockSize = 16;

  AES();
  ~AES();
  AES(const AES&) = delete;
  AES& operator=(const AES&) = delete;

  // Keys both directions with a 16, 24 or 32-byte key and the 16-byte vector. False, leaving the object
  // unkeyed, for any other key length; an unkeyed object encrypts and decrypts nothing (0).
  bool init(const uint8_t* key, size_t keyLength, const uint8_t* iv);

  // Output length of `encrypt` for n input bytes: n rounded down to whole blocks, plus one block.
  static int getCipherLen(int n) { return n - n % kBlockSize + kBlockSize; }
  static int getPlainLen(int n) { return n; }
  // Writes `getCipherLen(n)` bytes and returns that count.
  int encrypt(const uint8_t* input, int n, uint8_t* output);
  // Reads the whole blocks of the input; returns the plain length written, or 0 when there is no block or
  // the last byte is no pad count (1 to 16): a wrong key or damaged data.
  int decrypt(const uint8_t* input, int n, uint8_t* output);

 private:
  struct Ciphers;
  std::unique_ptr<Ciphers> ciphers_;
  bool keyed_ = false;
};

}  // namespace cryptowrap
