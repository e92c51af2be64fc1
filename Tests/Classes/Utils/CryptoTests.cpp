// The crypto helpers against published test vectors, and the stored format's padding and line feeds.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/AES.h"
#include "Classes/Utils/CCCrypto.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the digits in pairs; a single digit left at the end is dropped, so "abc" gives the one
// byte 0xab.
Bytes hex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Writes lower-case digits, high half first: 0x2b becomes "2b". The expected texts are compared as
// strings and must be lower case too.
std::string toHex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

const Bytes kIv = hex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, four whole blocks, so the vectors themselves need no padding.
const Bytes kPlain =
    hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// The CBC vectors of the published block-cipher modes recommendation, for each key length.
struct CbcVector {
  // 32, 48 or 64 digits, which make keys of 16, 24 and 32 bytes.
  const char* key;
  const char* cipher;
};
const CbcVector kCbcVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(AES, AgreesWithThePublishedCbcVectorsAndPadsAWholeBlock) {
  for (const CbcVector& vector : kCbcVectors) {
    const Bytes key = hex(vector.key);
    cryptowrap::AES aes;
    ASSERT_TRUE(aes.init(key.data(), key.size(), kIv.data()));
    // 64 bytes of text and a whole block of padding.
    Bytes out(80);
    ASSERT_EQ(aes.encrypt(kPlain.data(), 64, out.data()), 80);  // a block of sixteen 16s follows
    // The published vectors have no padding, so only the first 64 bytes are compared.
    EXPECT_EQ(toHex(out.data(), 64), vector.cipher) << vector.key;
    // Every call starts from the same vector: a second call gives the same bytes.
    Bytes again(80);
    aes.encrypt(kPlain.data(), 64, again.data());
    EXPECT_EQ(again, out);
    Bytes back(80);
    ASSERT_EQ(aes.decrypt(out.data(), 80, back.data()), 64);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 64), kPlain);
  }
}

TEST(AES, LengthsOfPaddedBlocks) {
  const Bytes key = hex(kCbcVectors[0].key);
  cryptowrap::AES aes;
  ASSERT_TRUE(aes.init(key.data(), key.size(), kIv.data()));
  // The length goes up to the next multiple of 16 above the input, even when the input already is
  // one, because at least one byte of padding is needed.
  EXPECT_EQ(cryptowrap::AES::getCipherLen(0), 16);
  EXPECT_EQ(cryptowrap::AES::getCipherLen(16), 32);
  EXPECT_EQ(cryptowrap::AES::getCipherLen(17), 32);

  Bytes out(48), back(48, 0xee);
  EXPECT_EQ(aes.encrypt(kPlain.data(), 0, out.data()), 16);
  EXPECT_EQ(aes.decrypt(out.data(), 16, back.data()), 0);
  EXPECT_EQ(aes.encrypt(kPlain.data(), 16, out.data()), 32);
  EXPECT_EQ(aes.decrypt(out.data(), 32, back.data()), 16);
  // 21 bytes take 11 bytes of padding to reach 32.
  EXPECT_EQ(aes.encrypt(kPlain.data(), 21, out.data()), 32);
  EXPECT_EQ(aes.decrypt(out.data(), 40, back.data()), 21);  // the last 8 bytes are not a block
  EXPECT_EQ(Bytes(back.begin(), back.begin() + 21), Bytes(kPlain.begin(), kPlain.begin() + 21));
  // Less than one block holds nothing to decrypt, so the result is 0.
  EXPECT_EQ(aes.decrypt(out.data(), 15, back.data()), 0);
}

TEST(AES, RefusesBadKeysAndWrongPadCounts) {
  const Bytes key = hex(kCbcVectors[0].key);
  cryptowrap::AES aes;
  // The 0xee filling marks the output as untouched, which the check after a refused padding relies
  // on.
  Bytes out(32), back(32, 0xee);
  // A device id of any other length is no AES key: report it, and then encrypt nothing.
  EXPECT_FALSE(aes.init(key.data(), 15, kIv.data()));
  // The buffer holds just 16 bytes, so the refusal has to rest on the length given, not on reading
  // the key.
  EXPECT_FALSE(aes.init(key.data(), 36, kIv.data()));
  EXPECT_EQ(aes.encrypt(kPlain.data(), 16, out.data()), 0);
  EXPECT_EQ(aes.decrypt(out.data(), 32, back.data()), 0);

  // A block whose last byte decrypts to 0 or above 16 is no padding: 0, nothing written.
  ASSERT_TRUE(aes.init(key.data(), key.size(), kIv.data()));
  const Bytes badPad[] = {hex("000102030405060708090a0b0c0d0e00"), hex("000102030405060708090a0b0c0d0e11")};
  // The bad block comes second and the encryption adds a proper third one. Handing only 32 of the
  // 48 bytes to decrypt makes the bad block the last, so its final byte, 0 or 17, is read as the
  // padding count. In CBC the first two blocks decrypt without the third.
  for (const Bytes& plain : badPad) {
    Bytes whole(kPlain.begin(), kPlain.begin() + 16);
    std::copy(plain.begin(), plain.end(), std::back_inserter(whole));
    Bytes cipher(48);
    ASSERT_EQ(aes.encrypt(whole.data(), 32, cipher.data()), 48);
    std::fill(back.begin(), back.end(), 0xee);
    EXPECT_EQ(aes.decrypt(cipher.data(), 32, back.data()), 0);  // the first two blocks end in the bad byte
    EXPECT_EQ(back[0], 0xee);
  }
}

TEST(Base64, AgreesWithThePublishedVectorsAndEndsWithALineFeed) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", "\n"},
      {"f", "Zg==\n"},
      {"fo", "Zm8=\n"},
      {"foo", "Zm9v\n"},
      {"foob", "Zm9vYg==\n"},
      {"fooba", "Zm9vYmE=\n"},
      {"foobar", "Zm9vYmFy\n"},
  };
  for (const auto& [plain, encoded] : vectors) {
    char out[32];
    // Filled with 'x' so that the string comparison below holds only if the encoder wrote the
    // ending zero itself.
    std::memset(out, 'x', sizeof out);
    const int length = kz::CCCrypto::encodeBase64(reinterpret_cast<const uint8_t*>(plain.data()),
                                                  static_cast<int>(plain.size()), out, sizeof out);
    // The returned length includes the line feed but not the ending zero.
    EXPECT_EQ(length, static_cast<int>(encoded.size()));
    EXPECT_EQ(std::string(out), encoded);
    uint8_t back[32];
    // The decoder is given no input length; it finds the end of the text by the zero.
    EXPECT_EQ(kz::CCCrypto::decodeBase64(out, back, sizeof back), static_cast<int>(plain.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), plain.size()), plain);
  }
}

TEST(Base64, BreaksLinesAfterSeventyTwoCharactersAndTruncatesToCapacity) {
  Bytes input(55);
  for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<uint8_t>(i * 7);
  char out[128];
  // 54 bytes make exactly 72 characters. One line feed ends the full line and another ends the
  // text: 74.
  EXPECT_EQ(kz::CCCrypto::encodeBase64(input.data(), 54, out, sizeof out), 74);
  EXPECT_EQ(out[72], '\n');
  EXPECT_EQ(out[73], '\n');
  // The 55th byte adds a group of four: 72 characters, a line feed, 4 characters and a line feed
  // make 78. The group starts at 73, so its two "=" stand at 75 and 76.
  EXPECT_EQ(kz::CCCrypto::encodeBase64(input.data(), 55, out, sizeof out), 78);
  EXPECT_EQ(out[72], '\n');
  EXPECT_EQ(std::string(out + 75, 3), "==\n");

  uint8_t back[64];
  EXPECT_EQ(kz::CCCrypto::decodeBase64(out, back, sizeof back), 55);  // the line feeds are skipped
  EXPECT_EQ(Bytes(back, back + 55), input);

  char small[10];
  // A capacity of 10 leaves room for 9 characters and the ending zero.
  EXPECT_EQ(kz::CCCrypto::encodeBase64(input.data(), 55, small, sizeof small), 9);
  EXPECT_EQ(small[9], '\0');
  // The decoder keeps a byte for a zero as well: capacity 5 gives 4 bytes and a zero at index 4.
  EXPECT_EQ(kz::CCCrypto::decodeBase64(out, back, 5), 4);
  EXPECT_EQ(back[4], 0);
}

TEST(Digests, MD5AndSHA1AgreeWithPublishedVectors) {
  const std::pair<std::string, std::string> md5[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
  };
  for (const auto& [text, digest] : md5) {
    uint8_t out[kz::CCCrypto::kMD5Length];
    kz::CCCrypto::MD5(text.data(), text.size(), out);
    EXPECT_EQ(toHex(out, sizeof out), digest);
  }
  // SHA-1 of the data followed by the key: "ab" with the key "c" is the digest of "abc".
  const auto* ab = reinterpret_cast<const uint8_t*>("ab");
  const auto* c = reinterpret_cast<const uint8_t*>("c");
  uint8_t sha[kz::CCCrypto::kSHA1Length];
  kz::CCCrypto::sha1(ab, 2, c, 1, sha, sizeof sha);
  EXPECT_EQ(toHex(sha, sizeof sha), "a9993e364706816aba3e25717850c26c9cd0d89d");
  const std::string longer = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  uint8_t part[8] = {};
  // Without a key the digest covers the data alone; a capacity of 8 gives the first 8 of its 20
  // bytes.
  kz::CCCrypto::sha1(reinterpret_cast<const uint8_t*>(longer.data()), longer.size(), nullptr, 0, part, 8);
  EXPECT_EQ(toHex(part, 8), "84983e441c3bd26e");
}

TEST(XXTEA, RoundTripsAndRefusesShortKeys) {
  const Bytes key = hex("00112233445566778899aabbccddeeff");
  const std::string text = "fruit and soil";
  size_t length = 0;
  // The returned buffer belongs to the caller, who releases it with std::free; the same goes for
  // the decrypted one.
  uint8_t* cipher = kz::CCCrypto::encryptXXTEA(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                               key.data(), key.size(), &length);
  ASSERT_NE(cipher, nullptr);
  // 14 characters fill four words of 4 bytes, the last one padded; with the length word that is 20
  // bytes.
  EXPECT_EQ(length, 20u);  // four words of text and one of length
  EXPECT_NE(std::memcmp(cipher, text.data(), text.size()), 0);
  size_t plainLength = 0;
  uint8_t* plain = kz::CCCrypto::decryptXXTEA(cipher, length, key.data(), key.size(), &plainLength);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(plain), plainLength), text);
  std::free(plain);

  // A wrong key leaves a length word that does not fit the data.
  Bytes other = key;
  // Flips a single bit, so the key still has a valid length and only its value is wrong.
  other[0] ^= 1;
  EXPECT_EQ(kz::CCCrypto::decryptXXTEA(cipher, length, other.data(), other.size(), &plainLength), nullptr);
  std::free(cipher);

  // Keys of 15 and 8 bytes are refused with a null pointer, so there is nothing to free.
  EXPECT_EQ(kz::CCCrypto::encryptXXTEA(key.data(), 4, key.data(), 15, &length), nullptr);
  EXPECT_EQ(kz::CCCrypto::decryptXXTEA(key.data(), 8, key.data(), 8, &length), nullptr);
}

}  // namespace
