#pragma once

#include <string>
#include <string_view>

namespace server {

// The few cryptographic helpers of the servers, over OpenSSL.
namespace crypto {

// Lowercase hexadecimal SHA-256 of the text: how tokens are kept.
std::string sha256Hex(std::string_view text);
// Lowercase hexadecimal HMAC-SHA-256: how the sandbox store signs its receipts.
std::string hmacSha256Hex(std::string_view key, std::string_view text);
// A salted, slow hash of a password, with its parameters: "pbkdf2-sha256$<iterations>$<salt>$<hash>".
std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view password, const std::string& stored);
// Compares without leaking where two texts differ.
bool equalTexts(std::string_view a, std::string_view b);

}  // namespace crypto
}  // namespace server
