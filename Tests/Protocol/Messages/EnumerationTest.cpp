// The protocol's named kinds and result codes.

#include <string>

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/ErrorCodeDefine.pb.h"
#include "Libs/Protocol/Message/PublicDefine.pb.h"
#include "Libs/Protocol/Message/SCMsgShopItemNot.pb.h"
#include "Tests/Protocol/Messages/Bytes.h"

namespace {

namespace DiraduvER = Oro::DiraduvER::Protocol;
using DiraduvER::ErrorCodeDefine;

TEST(Enumerations, ResultCodes) {
  int codes = 0;
  for (int value = -30000; value <= 1000; ++value)
    codes += DiraduvER::ErrorCodeDefine_ErrorCode_IsValid(value);
  EXPECT_EQ(codes, 107);

  for (int code : {0, -1014, -20005, -6007})
    EXPECT_TRUE(DiraduvER::ErrorCodeDefine_ErrorCode_IsValid(code)) << code;
  for (int notCode : {-8004, -21000, 1, -6001, -6006}) {
    EXPECT_FALSE(DiraduvER::ErrorCodeDefine_ErrorCode_IsValid(notCode)) << notCode;
  }
  EXPECT_EQ(ErrorCodeDefine::ErrorCode_MIN, -20005);
  EXPECT_EQ(ErrorCodeDefine::ErrorCode_MAX, 0);
  // Largest value + 1, which for this enumeration is not its number of values.
  EXPECT_EQ(ErrorCodeDefine::ErrorCode_ARRAYSIZE, 1);
}

TEST(Enumerations, KindsAndTheirRanges) {
  struct Kind {
    std::string name;
    int min, max, arraySize;
    bool (*isValid)(int);
  };
  const Kind kinds[] = {
      {"ElemType", DiraduvER::ElementType::ElemType_MIN, DiraduvER::ElementType::ElemType_MAX,
       DiraduvER::ElementType::ElemType_ARRAYSIZE, DiraduvER::ElementType_ElemType_IsValid},
      {"AddElemOpType", DiraduvER::AddElementOpType::AddElemOpType_MIN,
       DiraduvER::AddElementOpType::AddElemOpType_MAX, DiraduvER::AddElementOpType::AddElemOpType_ARRAYSIZE,
       DiraduvER::AddElementOpType_AddElemOpType_IsValid},
      {"DelElemOpType", DiraduvER::DelElementOpType::DelElemOpType_MIN,
       DiraduvER::DelElementOpType::DelElemOpType_MAX, DiraduvER::DelElementOpType::DelElemOpType_ARRAYSIZE,
       DiraduvER::DelElementOpType_DelElemOpType_IsValid},
      {"EMoneyType", DiraduvER::MoneyType::EMoneyType_MIN, DiraduvER::MoneyType::EMoneyType_MAX,
       DiraduvER::MoneyType::EMoneyType_ARRAYSIZE, DiraduvER::MoneyType_EMoneyType_IsValid},
      {"ERewardType", DiraduvER::RewardType::ERewardType_MIN, DiraduvER::RewardType::ERewardType_MAX,
       DiraduvER::RewardType::ERewardType_ARRAYSIZE, DiraduvER::RewardType_ERewardType_IsValid},
      {"ShopType", DiraduvER::ShopTypeDef::ShopType_MIN, DiraduvER::ShopTypeDef::ShopType_MAX,
       DiraduvER::ShopTypeDef::ShopType_ARRAYSIZE, DiraduvER::ShopTypeDef_ShopType_IsValid},
  };
  const struct { int min, max; } expected[] = {{1, 4}, {1, 5}, {1, 4}, {0, 1}, {1, 7}, {1, 3}};
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const Kind& kind = kinds[i];
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(kind.min, expected[i].min);
    EXPECT_EQ(kind.max, expected[i].max);
    EXPECT_EQ(kind.arraySize, expected[i].max + 1);
    // Every kind's values run without gaps.
    for (int value = -2; value <= 10; ++value) {
      EXPECT_EQ(kind.isValid(value), value >= kind.min && value <= kind.max) << value;
    }
  }
  EXPECT_EQ(DiraduvER::ElementType::ElementType_Wrap, 2);
  EXPECT_EQ(DiraduvER::AddElementOpType::AddOpType_SpecialFruit, 5);
  EXPECT_EQ(DiraduvER::DelElementOpType::DelOpType_SpecialFruitBomb, 2);
  EXPECT_EQ(DiraduvER::MoneyType::MoneyType_Jewel, 1);
  EXPECT_EQ(DiraduvER::RewardType::RewardType_Power, 6);
  EXPECT_EQ(DiraduvER::ShopTypeDef::ShopType_Power, 3);
}

template <typename Holder>
void expectEmptyAndTakingAnyBody() {
  const std::string body =
      bytes({0x08, 0x96, 0x01, 0x12, 0x03, 'a', 'b', 'c', 0x19, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  Holder holder;
  SCOPED_TRACE(holder.GetTypeName());
  EXPECT_EQ(holder.SerializeAsString(), "");
  EXPECT_TRUE(holder.ParseFromString(body));
  EXPECT_TRUE(holder.IsInitialized());
}

template <typename... Holders>
void expectAllEmptyAndTakingAnyBody() {
  (expectEmptyAndTakingAnyBody<Holders>(), ...);
}

TEST(Enumerations, HoldersAreEmptyAndTakeAnyBody) {
  expectAllEmptyAndTakingAnyBody<DiraduvER::ElementType, DiraduvER::AddElementOpType,
                                 DiraduvER::DelElementOpType, DiraduvER::MoneyType, DiraduvER::RewardType,
                                 DiraduvER::ErrorCodeDefine, DiraduvER::ShopTypeDef>();
}

}  // namespace
