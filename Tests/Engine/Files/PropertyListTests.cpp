/*
 * Checks reading and writing of XML property lists. Some tests put hand-written XML into a
 * temporary folder and look at the containers read from it; others build containers, write them
 * and read them back. Scalars come back as String whatever type was written, so results are
 * compared as text or through String's conversions. Where a log line is expected, an ExpectLogged
 * object is set up before the call and asked for its count afterwards.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Set.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;
using test::TempFolder;

// The unnamed stream is closed when the statement ends, so the file is complete before a test
// reads it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Used both in front of hand-written input and in the exact comparison of written output, so it
// must match the writer's opening lines to the character, line breaks included.
std::string header() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
}

// Lists the keys in the dictionary's own order, which lets tests compare order as well as content.
// std::get throws on a key that is not text, so this is for text-keyed dictionaries only.
std::vector<std::string> textKeys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  for (const Dictionary::Key& key : dictionary.keys()) keys.push_back(std::get<std::string>(key));
  return keys;
}

// A missing key fails the test and yields empty text instead of following a null pointer, so the
// remaining checks still run and a missing key cannot pass for a blank value.
std::string text(const Dictionary& dictionary, std::string_view key) {
  const String* value = dictionary.valueForKey(key);
  EXPECT_NE(value, nullptr) << key;
  return value ? value->getValue() : "";
}

TEST(PropertyList, ReadsEveryScalarAsTextInFileOrder) {
  TempFolder folder;
  writeText(folder.file("table.plist"), header() + R"(<plist version="1.0">
<dict>
  <key>zero</key><integer> 42 </integer>
  <key>ratio</key><real>8.9</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>name</key><string>ぽむ &amp; &lt;fruit&gt;</string>
  <key>spaces</key><string>  </string>
  <key>empty</key><string/>
  <key>raw</key><string><![CDATA[a<b]]></string>
  <key>when</key><date>2024-01-02T03:04:05Z</date>
  <key>blob</key><data>
    aGVs
    bG8=
  </data>
  <key>rows</key>
  <array>
    <dict><key>id</key><integer>1</integer></dict>
    <array/>
    <string>last</string>
  </array>
  <key>zero</key><string>again</string>
</dict>
</plist>)");

  Dictionary* root = PropertyList::dictionaryFromFile(folder.file("table.plist"));
  // A repeated key keeps its first place and takes the later value.
  EXPECT_EQ(textKeys(*root), (std::vector<std::string>{"zero", "ratio", "on", "off", "name", "spaces",
                                                       "empty", "raw", "when", "blob", "rows"}));
  EXPECT_EQ(text(*root, "zero"), "again");
  EXPECT_EQ(text(*root, "ratio"), "8.9");
  EXPECT_FLOAT_EQ(root->valueForKey("ratio")->floatValue(), 8.9f);
  // The true and false elements hold no text of their own; the reader supplies these words, which
  // boolValue understands.
  EXPECT_EQ(text(*root, "on"), "true");
  EXPECT_EQ(text(*root, "off"), "false");
  EXPECT_EQ(text(*root, "name"), "ぽむ & <fruit>");
  // A string of nothing but spaces is data and must survive, although XML parsers often drop such
  // text.
  EXPECT_EQ(text(*root, "spaces"), "  ");
  EXPECT_EQ(text(*root, "empty"), "");
  EXPECT_EQ(text(*root, "raw"), "a<b");
  EXPECT_EQ(text(*root, "when"), "2024-01-02T03:04:05Z");
  // Data stays in its encoded form; only the line breaks and indentation between the pieces are
  // removed.
  EXPECT_EQ(text(*root, "blob"), "aGVsbG8=");

  auto* rows = dynamic_cast<Array*>(root->objectForKey("rows"));
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->count(), 3u);
  auto* row = dynamic_cast<Dictionary*>(rows->objectAtIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->valueForKey("id")->intValue(), 1);
  // An empty array element still takes its place in the list and comes back as an Array, not as
  // null.
  EXPECT_EQ(dynamic_cast<Array*>(rows->objectAtIndex(1))->count(), 0u);
  EXPECT_EQ(static_cast<String*>(rows->objectAtIndex(2))->getValue(), "last");
}

TEST(PropertyList, ListRootsAndRelativeNames) {
  TempFolder folder;
  // The files are read by bare name below, which works only with the resource root set to this
  // folder.
  FileUtils::shared().setResourceRoot(folder.path());
  writeText(folder.file("list.plist"), header() +
                                           "<plist version=\"1.0\"><array><integer>3</integer>"
                                           "<string>x</string></array></plist>");
  Array* list = PropertyList::arrayFromFile("list.plist");
  ASSERT_EQ(list->count(), 2u);
  EXPECT_EQ(static_cast<String*>(list->objectAtIndex(0))->intValue(), 3);

  // The other kind of root: an empty container, and one line saying so.
  ExpectLogged expected("property list is not a dictionary: " + folder.file("list.plist"));
  // The file is sound, but its root is an array. The caller still gets a container it can use
  // without a null check.
  EXPECT_EQ(PropertyList::dictionaryFromFile("list.plist")->count(), 0u);
  EXPECT_EQ(expected.count(), 1);
}

// One file that must be refused. The name is also used to label failures, so each entry needs its
// own.
struct Damaged {
  const char* name;
  const char* contents;  // null: no file at all
};

// Covers a file that is absent, empty, cut short or not XML, a wrong root, a plist without a
// value, keys and values that do not pair up, and an unknown element. In the last entry a good
// integer comes before the bad element, yet the whole file is refused, not just the one value.
const Damaged kDamaged[] = {
    {"missing.plist", nullptr},
    {"empty.plist", ""},
    {"cut.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><stri"},
    {"garbage.plist", "\x89PNG\r\n\x1a\n binary"},
    {"other-root.plist", "<layout><dict/></layout>"},
    {"no-value.plist", "<plist version=\"1.0\"></plist>"},
    {"lone-key.plist", "<plist><dict><key>a</key></dict></plist>"},
    {"value-without-key.plist", "<plist><dict><string>a</string><string>b</string></dict></plist>"},
    {"unknown.plist", "<plist><array><integer>1</integer><fruit>2</fruit></array></plist>"},
};

TEST(PropertyList, DamagedFilesLogOneLineNamingTheFileAndGiveEmptyContainers) {
  TempFolder folder;
  for (const Damaged& each : kDamaged) {
    SCOPED_TRACE(each.name);
    const std::string path = folder.file(each.name);
    // A null entry writes nothing, so the file is missing; the "" entry does create a file, of
    // zero length.
    if (each.contents) writeText(path, each.contents);
    {
      // The path serves as the text to look for, so a log line that does not name the file is not
      // counted. The block ends this expectation before the next one starts, keeping the two
      // counts apart.
      ExpectLogged expected(path);
      EXPECT_EQ(PropertyList::readFile(path), nullptr);
      EXPECT_EQ(expected.count(), 1);
    }
    {
      ExpectLogged expected(path);
      EXPECT_EQ(PropertyList::dictionaryFromFile(path)->count(), 0u);
      EXPECT_EQ(PropertyList::arrayFromFile(path)->count(), 0u);
      // Two, because each of the two calls above reads the file anew and logs its own line.
      EXPECT_EQ(expected.count(), 2);
    }
  }
}

// Builds a fresh tree on each call with every scalar type the writer is tested on, plus nested,
// empty and blank values. The order of the setObject calls matters, since the round trip compares
// key order.
Dictionary* everyKind() {
  Dictionary* nested = Dictionary::create();
  nested->setObject(String::create("inner"), "k");
  Array* list = Array::create();
  list->addObject(Integer::create(-5));
  list->addObject(Array::create());
  list->addObject(Dictionary::create());

  Dictionary* root = Dictionary::create();
  root->setObject(String::create("ぽむ <&> \"q\""), "text");
  root->setObject(Integer::create(7), "count");
  // 2^40 does not fit in 32 bits, so a writer or reader that narrowed it would be caught.
  root->setObject(Int64::create(int64_t{1} << 40), "big");
  root->setObject(Float::create(8.9f), "ratio");
  root->setObject(Double::create(0.1), "precise");
  root->setObject(Bool::create(true), "on");
  root->setObject(Bool::create(false), "off");
  root->setObject(nested, "nested");
  root->setObject(list, "list");
  root->setObject(String::create(""), "blank");
  return root;
}

TEST(PropertyList, RoundTripKeepsOrderAndReadsBackAsText) {
  TempFolder folder;
  const std::string path = folder.file("round.plist");
  ASSERT_TRUE(PropertyList::writeToFile(everyKind(), path));

  Dictionary* back = PropertyList::dictionaryFromFile(path);
  // Compared with a newly built tree, so a kind added to everyKind is covered here without a
  // second list of keys.
  EXPECT_EQ(textKeys(*back), textKeys(*everyKind()));
  EXPECT_EQ(text(*back, "text"), "ぽむ <&> \"q\"");
  EXPECT_EQ(text(*back, "count"), "7");
  EXPECT_EQ(back->valueForKey("big")->int64Value(), int64_t{1} << 40);
  EXPECT_FLOAT_EQ(back->valueForKey("ratio")->floatValue(), 8.9f);
  // Compared exactly, unlike the float above: the writer must put out enough digits for the same
  // double to be read back.
  EXPECT_EQ(back->valueForKey("precise")->doubleValue(), 0.1);
  EXPECT_EQ(text(*back, "on"), "true");
  EXPECT_EQ(text(*back, "off"), "false");
  EXPECT_EQ(text(*back, "blank"), "");
  EXPECT_EQ(text(*dynamic_cast<Dictionary*>(back->objectForKey("nested")), "k"), "inner");
  auto* list = dynamic_cast<Array*>(back->objectForKey("list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3u);
  EXPECT_EQ(static_cast<String*>(list->objectAtIndex(0))->intValue(), -5);
  // Empty containers must keep their kind: an array and a dictionary come back as themselves, not
  // as blank text.
  EXPECT_NE(dynamic_cast<Array*>(list->objectAtIndex(1)), nullptr);
  EXPECT_NE(dynamic_cast<Dictionary*>(list->objectAtIndex(2)), nullptr);
}

TEST(PropertyList, OutputIsAValidPropertyListDocument) {
  TempFolder folder;
  const std::string path = folder.file("one.plist");
  Dictionary* root = Dictionary::create();
  root->setObject(String::create("a & b"), "name");
  root->setObject(Array::create(), "empty");
  ASSERT_TRUE(PropertyList::writeToFile(root, path));
  // Fixes the layout character by character: four spaces for each level, the ampersand escaped,
  // and an empty array as a single closed element.
  EXPECT_EQ(FileUtils::shared().getStringFromFile(path), header() +
                                                             "<plist version=\"1.0\">\n"
                                                             "    <dict>\n"
                                                             "        <key>name</key>\n"
                                                             "        <string>a &amp; b</string>\n"
                                                             "        <key>empty</key>\n"
                                                             "        <array/>\n"
                                                             "    </dict>\n"
                                                             "</plist>\n");

  // Read by an independent parser, declaration and document type included.
  ASSERT_TRUE(PropertyList::writeToFile(everyKind(), path));
  pugi::xml_document document;
  // By default pugixml leaves the declaration and document type out of its tree. With parse_full
  // they become the first two nodes, which the steps below rely on.
  ASSERT_TRUE(document.load_file(path.c_str(), pugi::parse_full));
  const pugi::xml_node declaration = document.first_child();
  EXPECT_EQ(declaration.type(), pugi::node_declaration);
  EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
  EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
  const pugi::xml_node doctype = declaration.next_sibling();
  EXPECT_EQ(doctype.type(), pugi::node_doctype);
  // The node's value is the text after the DOCTYPE word, so the search starts at "plist".
  EXPECT_NE(std::string(doctype.value()).find("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""),
            std::string::npos);
  EXPECT_STREQ(document.document_element().name(), "plist");
  EXPECT_STREQ(document.document_element().attribute("version").value(), "1.0");
  EXPECT_STREQ(document.document_element().first_child().name(), "dict");
}

TEST(PropertyList, UnwritableValuesAreDroppedWithTheirKeyAndLogged) {
  TempFolder folder;
  const std::string path = folder.file("partial.plist");
  Dictionary* integerKeyed = Dictionary::create();
  // The key is the number 3, not the text "3". Keys in a property list are text, so this makes the
  // whole dictionary unwritable although its value is fine.
  integerKeyed->setObject(String::create("x"), intptr_t{3});
  Array* list = Array::create();
  list->addObject(Set::create());
  list->addObject(String::create("kept"));

  Dictionary* root = Dictionary::create();
  root->setObject(String::create("a"), "first");
  root->setObject(Set::create(), "set");
  root->setObject(integerKeyed, "byNumber");
  root->setObject(list, "list");
  {
    ExpectLogged expected("This type cannot appear in property list: .* left out of " + path);
    ASSERT_TRUE(PropertyList::writeToFile(root, path));
    // Three values are refused: the set under its own key, the number-keyed dictionary, and the
    // set inside the list. Each gets one line, and the write still succeeds.
    EXPECT_EQ(expected.count(), 3);
  }
  Dictionary* back = PropertyList::dictionaryFromFile(path);
  // A refused value must take its key with it; a key left alone would make the file one the reader
  // rejects, as the lone-key case above shows.
  EXPECT_EQ(textKeys(*back), (std::vector<std::string>{"first", "list"}));
  // Within an array only the bad element goes, so the string moves up from second place to first.
  EXPECT_EQ(static_cast<Array*>(back->objectForKey("list"))->count(), 1u);

  ExpectLogged expected("This type cannot appear in property list: the root");
  // With an unwritable root there is nothing left to save, so the call fails and no file may
  // appear.
  EXPECT_FALSE(PropertyList::writeToFile(integerKeyed, folder.file("never.plist")));
  EXPECT_FALSE(FileUtils::shared().isFileExist(folder.file("never.plist")));
}

TEST(PropertyList, ControlCharactersAreLeftOutSoTheFileStaysReadable) {
  TempFolder folder;
  const std::string path = folder.file("names.plist");
  Dictionary* root = Dictionary::create();
  // The literal is split because a hex escape takes in every hex digit after it: "\x01b" would be
  // the single character 0x1b. The length covers a, 0x01, b, tab, c and 0x1f, which makes 6.
  root->setObject(String::create(std::string("a\x01"
                                             "b\tc\x1f",
                                             6)),
                  std::string("k\x02", 2));
  ASSERT_TRUE(PropertyList::writeToFile(root, path));
  Dictionary* back = PropertyList::dictionaryFromFile(path);
  // Keys are cleaned like values, so the entry is found under plain "k". The tab stays, as XML
  // allows it, while 0x01 and 0x1f are dropped.
  EXPECT_EQ(text(*back, "k"), "ab\tc");
}

TEST(PropertyList, WriteFailsWhenTheFolderIsMissing) {
  TempFolder folder;
  // The writer does not create folders, so a caller has to make them first.
  EXPECT_FALSE(PropertyList::writeToFile(Dictionary::create(), folder.file("none/x.plist")));
}

}  // namespace
}  // namespace engine
