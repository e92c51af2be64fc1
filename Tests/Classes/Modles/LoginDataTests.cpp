// The login data kept on the device: the stored format, texts of any length, and device ids that are no key.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Files/UserDefault.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Classes/RecordingJavaPart.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

constexpr const char* kKey16 = "0123456789abcdef";
constexpr const char* kKey32 = "0123456789abcdef0123456789abcdef";

class LoginData : public ::testing::Test {
 protected:
  // The device's Java part gives the id; every read of it is recorded.
  void SetUp() override {
    java->present.insert(kDeviceIdMethod);
    setDeviceId(kKey16);
    InterfaceAndroid::setJavaPart(std::make_unique<test::RecordingJavaPart>(java));
  }
  void setDeviceId(const std::string& id) { java->results[kDeviceIdMethod] = id; }
  size_t keyReads() const { return java->calls.size(); }
  std::string stored(const char* key) { return engine::UserDefault::shared().getStringForKey(key); }

  test::GameFiles files;
  UserModle user;
  static constexpr const char* kDeviceIdMethod = "getDeviceID";
  std::shared_ptr<test::RecordingJavaPart::State> java = std::make_shared<test::RecordingJavaPart::State>();
};

TEST_F(LoginData, StoredFormatIsAesCbcThenBase64WithLineFeeds) {
  // Made by an independent AES-CBC encoder with the same key, vector and padding.
  EXPECT_EQ(UserModle::encodeLoginData("player01", kKey16), "nqLeZaROtsxar/jC+od+ow==\n");
  EXPECT_EQ(UserModle::encodeLoginData("secret", kKey32), "AFPOyaKUUwdKrbDRYhbPbQ==\n");
  EXPECT_EQ(UserModle::decodeLoginData("nqLeZaROtsxar/jC+od+ow==\n", kKey16), "player01");
  EXPECT_EQ(UserModle::decodeLoginData("AFPOyaKUUwdKrbDRYhbPbQ==", kKey32), "secret");
}

TEST_F(LoginData, TextsOfAnyLengthComeBackWhole) {
  for (size_t length : {0, 15, 16, 751, 752, 1023, 1024, 5000}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    const std::string encoded = UserModle::encodeLoginData(text, kKey16);
    ASSERT_FALSE(encoded.empty());
    EXPECT_EQ(encoded.back(), '\n');
    for (size_t start = 0, end; (end = encoded.find('\n', start)) != std::string::npos; start = end + 1) {
      if (end + 1 < encoded.size()) {
        EXPECT_EQ(end - start, 72u) << length;  // every line but the last is full
      }
    }
    EXPECT_EQ(UserModle::decodeLoginData(encoded, kKey16), text) << length;
  }
}

TEST_F(LoginData, SavedDataFetchBack) {
  user.saveLoginData("player01", "pa55");
  EXPECT_EQ(stored("Username"), "nqLeZaROtsxar/jC+od+ow==\n");
  EXPECT_TRUE(user.haveLoginData());
  std::string name, password;
  EXPECT_TRUE(user.fetchLoginData(name, password));
  EXPECT_EQ(name, "player01");
  EXPECT_EQ(password, "pa55");

  user.saveLoginData("", "ignored");
  EXPECT_EQ(stored("Username"), "");
  EXPECT_EQ(stored("Password"), "");
  EXPECT_FALSE(user.haveLoginData());
}

TEST_F(LoginData, NoStoredUserFetchesNothingWithoutAskingForTheKey) {
  std::string name = "kept", password = "kept";
  EXPECT_FALSE(user.fetchLoginData(name, password));
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(password, "kept");
  EXPECT_EQ(keyReads(), 0u);
}

TEST_F(LoginData, DeviceIdThatIsNoKeySavesAndFetchesNothing) {
  user.saveLoginData("player01", "pa55");
  for (const std::string bad : {"", "0123456789abcde", "0123456789abcdef0"}) {
    setDeviceId(bad);
    user.saveLoginData("other", "x");
    EXPECT_EQ(stored("Username"), "nqLeZaROtsxar/jC+od+ow==\n") << bad.size();
    std::string name, password;
    EXPECT_FALSE(user.fetchLoginData(name, password)) << bad.size();
    EXPECT_TRUE(name.empty());
  }
  EXPECT_EQ(UserModle::encodeLoginData("x", "short"), "");
  EXPECT_EQ(UserModle::decodeLoginData("nqLeZaROtsxar/jC+od+ow==\n", "short"), "");
}

TEST_F(LoginData, UserNameThatDoesNotDecodeFetchesNothing) {
  engine::UserDefault::shared().setStringForKey("Username", "!!!!");  // no Base64 at all
  engine::UserDefault::shared().setStringForKey("Password", UserModle::encodeLoginData("pa55", kKey16));
  std::string name, password;
  EXPECT_FALSE(user.fetchLoginData(name, password));
  EXPECT_TRUE(password.empty());
}

}  // namespace
}  // namespace kz
