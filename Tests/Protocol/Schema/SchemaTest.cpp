// The schema as protoc reads it, against what the protocol's description says of it as a whole. The game
// links only the lite library, which has no descriptors; this program reads the descriptors that the build
// wrote beside the generated code.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptorProto;

// One generated class: a message of a file, or a message nested in another, named as the generated code
// names it (outer and inner joined by an underscore).
struct Class {
  std::string name;
  // The .proto file's name without directory and extension, as baseName() returns it.
  std::string file;
  std::string package;
  // True for a message declared inside another; such a class has to be a record.
  bool nested;
  // Points into the set that schema() keeps for the whole run, so it stays valid and is not owned
  // here.
  const pb::DescriptorProto* proto;
};

// Reads the descriptor set on first use and keeps it; the pointers that classes() hands out rely
// on that. A failed read is recorded as a failure in whichever test asks first, and the later ones
// go on with whatever was loaded.
const pb::FileDescriptorSet& schema() {
  static const pb::FileDescriptorSet loaded = [] {
    pb::FileDescriptorSet set;
    std::ifstream file(POMUPIKU_PROTOCOL_SCHEMA_SET, std::ios::binary);
    if (!set.ParseFromIstream(&file)) ADD_FAILURE() << "cannot read " << POMUPIKU_PROTOCOL_SCHEMA_SET;
    return set;
  }();
  return loaded;
}

// "a/PublicDefine.proto" gives "PublicDefine". Without a slash rfind returns npos, and npos + 1
// wraps to 0, so the whole string is kept.
std::string baseName(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

void collect(const pb::DescriptorProto& proto, const std::string& prefix, const pb::FileDescriptorProto& file,
             std::vector<Class>& classes) {
  // The prefix is the full name of the enclosing class, so deeper nesting adds one underscore per
  // level.
  const std::string name = prefix.empty() ? proto.name() : prefix + "_" + proto.name();
  // Keeps the address of `proto`, so callers must pass a message that lives in the loaded set and
  // not a copy.
  classes.push_back({name, baseName(file.name()), file.package(), !prefix.empty(), &proto});
  // An outer class comes before its nested ones, each level in order of declaration.
  // FilesAreNamedAfterTheirMessages compares lists in exactly this order.
  for (const pb::DescriptorProto& nested : proto.nested_type()) collect(nested, name, file, classes);
}

// Flattens the schema once into a list of classes, which the tests share.
const std::vector<Class>& classes() {
  static const std::vector<Class> all = [] {
    std::vector<Class> found;
    for (const pb::FileDescriptorProto& file : schema().file()) {
      for (const pb::DescriptorProto& proto : file.message_type()) collect(proto, "", file, found);
    }
    return found;
  }();
  return all;
}

// The class that a field of record type names: ".Oro.DiraduvER.Protocol.Outer.Inner" gives Outer_Inner.
std::string className(const Field& field) {
  // protoc writes the type name fully qualified, with a leading dot.
  std::string name = field.type_name();
  for (const char* package : {".Oro.DiraduvER.Protocol.", ".Oro.Game.Protocol."}) {
    if (name.starts_with(package)) name.erase(0, std::string(package).size());
  }
  // The dots that remain separate outer from inner messages. Turned into underscores, the result
  // can be compared with Class::name.
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

// The bodies of the id table's wrappers.
std::set<std::string> wrappedMessages() {
  // Collects the names by including the id table with its macros defined to insert strings. The
  // set folds repeated names into one.
  std::set<std::string> names;
// Turns the message argument into text and keeps what follows the last colon, so a qualified A::B
// gives "B". A name without a colon stays whole, since npos + 1 is 0.
#define POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender, built) \
  names.insert(std::string(#message).substr(std::string(#message).rfind(':') + 1));
// Expands to nothing: an alias row names a further id for a wrapper but no message body.
#define POMUPIKU_PROTOCOL_ALIAS(id, wrapper)
#include "Libs/Protocol/MessageTable.inc"
#undef POMUPIKU_PROTOCOL_MESSAGE
#undef POMUPIKU_PROTOCOL_ALIAS
  return names;
}

TEST(Schema, HasTheClassesFieldsAndResultCodesOfTheProtocol) {
  // These totals describe the whole protocol, so adding or removing a file, message or field means
  // changing them here too.
  EXPECT_EQ(schema().file_size(), 168);
  EXPECT_EQ(classes().size(), 193u);

  int fields = 0;
  int fieldless = 0;
  int holders = 0;
  for (const Class& found : classes()) {
    fields += found.proto->field_size();
    // The comparison adds 1 or 0, so this counts the classes without fields; holders are among
    // them.
    fieldless += found.proto->field_size() == 0;
    // A holder is a message that exists to enclose an enum.
    holders += found.proto->enum_type_size() > 0;
  }
  EXPECT_EQ(fields, 352);
  EXPECT_EQ(fieldless, 26);
  EXPECT_EQ(holders, 7);

  const auto codes = std::find_if(classes().begin(), classes().end(),
                                  [](const Class& found) { return found.name == "ErrorCodeDefine"; });
  // Fatal on failure, because the next lines dereference the iterator.
  ASSERT_NE(codes, classes().end());
  ASSERT_EQ(codes->proto->enum_type_size(), 1);
  EXPECT_EQ(codes->proto->enum_type(0).name(), "ErrorCode");
  EXPECT_EQ(codes->proto->enum_type(0).value_size(), 107);
}

TEST(Schema, FilesAreNamedAfterTheirMessages) {
  std::map<std::string, std::vector<std::string>> byFile;
  std::map<std::string, int> byPackage;
  for (const Class& found : classes()) {
    // The names are appended in the order of classes(), so the comparison below checks the order
    // of declaration as well as the names.
    byFile[found.file].push_back(found.name);
    byPackage[found.package] += 1;
  }
  // The exceptions: files that hold several classes, or one whose name differs from the file's. A
  // nested class counts as one of its file's classes.
  const std::map<std::string, std::vector<std::string>> shared = {
      {"PublicDefine",
       {"ElementType", "Element", "SoilInfo", "PlayerSimpleInfo", "AddElementOpType", "DelElementOpType",
        "TaskInfo", "MoneyType", "RewardType", "RewardInfo", "TopListPlayerInfo", "TextInfo", "NoticeInfo",
        "MailAttachment", "MailInfo"}},
      {"CSMsgFeverEnd", {"CSMsgFeverEndReq"}},
      {"SCMsgLeaveRoom", {"SCMsgLeaveRoomNot"}},
      {"SCMsgShopItemNot", {"SCMsgShopItemNot", "ShopItem", "ShopTypeDef"}},
      {"SCMsgActivityDataRsp", {"SCMsgActivityDataRsp", "ActivityRewardDesc"}},
      {"CSMsgAllocPetPointsReq", {"CSMsgAllocPetPointsReq", "AddPoint"}},
      {"SCMsgGetFinishedTransactionRsp", {"SCMsgGetFinishedTransactionRsp", "TransactionInfo"}},
      {"CSMsgCarryItemReq", {"CSMsgCarryItemReq", "CSMsgCarryItemReq_CarryItemInfo"}},
      {"SCMsgItemMoneyNot", {"SCMsgItemMoneyNot", "SCMsgItemMoneyNot_ItemMoney"}},
      {"SCMsgNewElemNot", {"SCMsgNewElemNot", "SCMsgNewElemNot_ElemInfo", "SCMsgNewElemNot_SkillInfo"}},
      {"SCMsgSkillInfoNot", {"SCMsgSkillInfoNot", "SCMsgSkillInfoNot_SkillBookInfo"}},
      {"SCMsgUserItemNot", {"SCMsgUserItemNot", "SCMsgUserItemNot_ItemInfo"}},
  };
  for (const auto& [file, names] : byFile) {
    const auto listed = shared.find(file);
    if (listed != shared.end()) {
      EXPECT_EQ(names, listed->second) << file;
    } else {
      // A file not listed above must hold exactly one class, named like the file.
      EXPECT_EQ(names, std::vector<std::string>{file});
    }
  }
  // 191 + 2 = 193, the number of classes in the first test.
  EXPECT_EQ(byPackage,
            (std::map<std::string, int>{{"Oro.DiraduvER.Protocol", 191}, {"Oro.Game.Protocol", 2}}));
  // count() on a map is 0 or 1, so the sum is 2 only if both files exist. The loop after it then
  // ties the smaller package to these two.
  EXPECT_EQ(byFile.count("SCMsgUnknow") + byFile.count("CSMsgUpdateFruitReq"), 2u);
  for (const Class& found : classes()) {
    if (found.package == "Oro.Game.Protocol") {
      EXPECT_TRUE(found.file == "SCMsgUnknow" || found.file == "CSMsgUpdateFruitReq") << found.name;
    }
  }
}

TEST(Schema, FieldsUseOnlyThePlainFormsOfTheLanguage) {
  // Types left out include bool, bytes, float, enums, groups and the fixed-width and zigzag
  // integers.
  const std::set<Field::Type> allowed = {Field::TYPE_INT32,  Field::TYPE_UINT32, Field::TYPE_INT64,
                                         Field::TYPE_UINT64, Field::TYPE_DOUBLE, Field::TYPE_STRING,
                                         Field::TYPE_MESSAGE};
  for (const pb::FileDescriptorProto& file : schema().file()) {
    // protoc leaves the syntax entry unset for such files.
    EXPECT_EQ(file.syntax(), "") << file.name();  // proto2
    EXPECT_EQ(file.options().optimize_for(), pb::FileOptions::LITE_RUNTIME) << file.name();
    EXPECT_EQ(file.extension_size(), 0) << file.name();
  }
  for (const Class& found : classes()) {
    SCOPED_TRACE(found.name);
    EXPECT_EQ(found.proto->oneof_decl_size(), 0);
    std::vector<int> numbers;
    for (const Field& field : found.proto->field()) {
      EXPECT_TRUE(allowed.contains(field.type())) << field.name();
      // has_ tells whether the schema states a default at all, so even an explicit default of zero
      // would fail here.
      EXPECT_FALSE(field.has_default_value()) << field.name();
      // Fails even on an explicit packed = false. Without the option, proto2 writes repeated
      // numbers one tag at a time.
      EXPECT_FALSE(field.options().has_packed()) << field.name();
      numbers.push_back(field.number());
    }
    // Declared in order, numbered from 1 without gaps, but for one message.
    std::vector<int> expected;
    for (int number = 1; number <= found.proto->field_size(); ++number) expected.push_back(number);
    // By the rule above, its two fields would have been numbered 1 and 2.
    if (found.name == "CSMsgRemoveSkillEffectReq") expected = {1, 4};
    // Compares the order too: fields declared as 2, 1 would fail although no number is missing.
    EXPECT_EQ(numbers, expected);
    if (found.proto->enum_type_size() > 0) {
      EXPECT_EQ(found.proto->field_size(), 0) << "a holder has no fields";
    }
  }
}

// Records are the classes that fields carry; holders name numbers; the rest are messages, each with an id and
// a wrapper but for the 26 that the protocol lists without.
TEST(Schema, EveryMessageButTheListedOnesHasAWrapper) {
  // First pass: each class that some field names as its type. It has to finish before messages can
  // be told from records, since a record may be declared ahead of the message that carries it.
  std::set<std::string> records;
  for (const Class& found : classes()) {
    for (const Field& field : found.proto->field()) {
      if (field.type() == Field::TYPE_MESSAGE) records.insert(className(field));
    }
  }
  EXPECT_EQ(records.size(), 20u);

  std::set<std::string> messages;
  for (const Class& found : classes()) {
    // What is neither record nor holder is a message. The three groups add up to all classes: 20 +
    // 7 + 166 = 193.
    if (!records.contains(found.name) && found.proto->enum_type_size() == 0) {
      EXPECT_FALSE(found.nested) << found.name;
      messages.insert(found.name);
    }
  }
  EXPECT_EQ(messages.size(), 166u);

  const std::set<std::string> wrapped = wrappedMessages();
  EXPECT_EQ(wrapped.size(), 140u);
  std::set<std::string> unwrapped;
  // Checks the other direction, that each wrapped body is a message of the schema; set_difference
  // below would silently pass over a name that is not.
  for (const std::string& name : wrapped) EXPECT_TRUE(messages.contains(name)) << name << " is not a message";
  // Needs both ranges sorted, which std::set guarantees. 166 messages less 140 wrapped ones leave
  // 26.
  std::set_difference(messages.begin(), messages.end(), wrapped.begin(), wrapped.end(),
                      std::inserter(unwrapped, unwrapped.end()));
  const std::set<std::string> listed = {
      "CSMsgAddPetReq",
      "CSMsgAllocPetPointsReq",
      "CSMsgBuyPetReq",
      "CSMsgChangePetReq",
      "SCMsgAddPetNot",
      "CSMsgAttackResultReq",
      "CSMsgClearFruitReq",
      "CSMsgPutFruitReq",
      "CSMsgUpdateFruitReq",
      "SCMsgClearFruitRsp",
      "SCMsgPutFruitRsp",
      "CSMsgBuySkillBookReq",
      "CSMsgRemoveSkillEffectReq",
      "CSMsgUnlockSkillReq",
      "SCMsgUseSkillRsp",
      "CSMsgBuyItemReq",
      "CSMsgGetFinishedTransactionReq",
      "SCMsgCurMoneyNot",
      "SCMsgItemMoneyNot",
      "CSMsgPostGameScoreReq",
      "CSMsgPostWeiboReq",
      "SCMsgCommonResultNot",
      "SCMsgElemActiveMergeRsp",
      "SCMsgReadyRsp",
      "SCMsgWaitMatchNot",
      "SCMsgWaitRaceMatchRsp",
  };
  // A set drops repeated entries, so this count also shows that no name is listed twice.
  EXPECT_EQ(listed.size(), 26u);
  // Compares the sets exactly: a new message without a wrapper fails here, and so does a listed
  // one that gains a wrapper.
  EXPECT_EQ(unwrapped, listed);
}

}  // namespace
