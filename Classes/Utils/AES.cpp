/*
 * Wraps Crypto++'s CBC ciphers. init keys both directions and keeps the vector, and every encrypt
 * or decrypt rewinds its cipher to that vector before processing.
 */
#include "Classes/Utils/AES.h"

#include <cstring>
#include <vector>

#include <cryptopp/aes.h>
#include <cryptopp/modes.h>

namespace cryptowrap {

// Defined here so that users of the header need no Crypto++ headers.
struct AES::Ciphers {
  CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption encryption;
  CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption decryption;
  uint8_t iv[kBlockSize] = {};
};

AES::AES() : ciphers_(std::make_unique<Ciphers>()) {}

// Must stand after the definition of Ciphers, since unique_ptr can only delete a complete type.
AES::~AES() = default;

bool AES::init(const uint8_t* key, size_t keyLength, const uint8_t* iv) {
  keyed_ = false;
  if (!key || !iv || !ciphers_->encryption.IsValidKeyLength(keyLength)) return false;
  std::memcpy(ciphers_->iv, iv, kBlockSize);
  ciphers_->encryption.SetKeyWithIV(key, keyLength, iv, kBlockSize);
  ciphers_->decryption.SetKeyWithIV(key, keyLength, iv, kBlockSize);
  keyed_ = true;
  return true;
}

int AES::encrypt(const uint8_t* input, int n, uint8_t* output) {
  if (!keyed_ || n < 0) return 0;
  // For n = 20 the length is 20 - 4 + 16 = 32 and the pad is 12 bytes of value 12.
  const int length = getCipherLen(n);
  std::vector<uint8_t> plain(static_cast<size_t>(length));
  if (n > 0) std::memcpy(plain.data(), input, static_cast<size_t>(n));
  const auto pad = static_cast<uint8_t>(length - n);  // 1 to 16; a whole block of 16s after whole blocks
  std::memset(plain.data() + n, pad, static_cast<size_t>(length - n));
  // CBC chains each block to the one before, also across calls, so without this a second call
  // would continue from the first one's last block.
  ciphers_->encryption.Resynchronize(ciphers_->iv, kBlockSize);
  ciphers_->encryption.ProcessData(output, plain.data(), static_cast<size_t>(length));
  return length;
}

int AES::decrypt(const uint8_t* input, int n, uint8_t* output) {
  const int blocks = n - n % kBlockSize;
  if (!keyed_ || blocks < kBlockSize) return 0;
  // Decrypting into a scratch buffer keeps the padding out of the output: 32 bytes with a pad of
  // 12 write just 20, and a bad pad count writes nothing.
  std::vector<uint8_t> plain(static_cast<size_t>(blocks));
  ciphers_->decryption.Resynchronize(ciphers_->iv, kBlockSize);
  ciphers_->decryption.ProcessData(plain.data(), input, static_cast<size_t>(blocks));
  const int pad = plain.back();
  if (pad < 1 || pad > kBlockSize) return 0;
  std::memcpy(output, plain.data(), static_cast<size_t>(blocks - pad));
  return blocks - pad;
}

}  // namespace cryptowrap
