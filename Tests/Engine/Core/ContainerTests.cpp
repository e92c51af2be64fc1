#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/IntegerIndex.h"
#include "Engine/Core/Set.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;

std::vector<std::string> textKeys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  for (const Dictionary::Key& key : dictionary.keys()) keys.push_back(std::get<std::string>(key));
  return keys;
}

TEST(Dictionary, KeepsInsertionOrderThroughReplaceRemoveAndReinsert) {
  Dictionary* dictionary = Dictionary::create();
  for (const char* key : {"zeta", "alpha", "mid", "beta"}) dictionary->setObject(String::create(key), key);
  EXPECT_EQ(textKeys(*dictionary), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));

  // Setting an existing key keeps its place; removing and setting again puts it last.
  dictionary->setObject(Integer::create(1), "alpha");
  dictionary->removeObjectForKey("zeta");
  dictionary->setObject(String::create("again"), "zeta");
  EXPECT_EQ(textKeys(*dictionary), (std::vector<std::string>{"alpha", "mid", "beta", "zeta"}));
  EXPECT_EQ(dynamic_cast<Integer*>(dictionary->objectForKey("alpha"))->getValue(), 1);
  // Lookups after a removal from the middle still find every entry.
  EXPECT_EQ(dictionary->valueForKey("beta")->getValue(), "beta");
  EXPECT_EQ(dictionary->valueForKey("zeta")->getValue(), "again");
  EXPECT_EQ(dictionary->valueForKey("alpha"), nullptr);  // an Integer, not a String

  dictionary->setObject(nullptr, "mid");
  EXPECT_EQ(dictionary->objectForKey("mid"), nullptr);
  EXPECT_EQ(dictionary->count(), 3u);

  Array* keys = dictionary->allKeys();
  ASSERT_EQ(keys->count(), 3u);
  EXPECT_EQ(static_cast<String*>(keys->objectAtIndex(2))->getValue(), "zeta");
}

// The revision moves with every change of what is held, small or indexed, and stands still for reads, a
// compaction and a removal of nothing.
TEST(Dictionary, TheRevisionMovesWithEveryChangeAndOnlyThen) {
  for (const int size : {3, 20}) {
    SCOPED_TRACE(size);
    Dictionary* dictionary = Dictionary::create();
    for (int i = 0; i < size; ++i) dictionary->setObject(Integer::create(i), std::to_string(i));
    const struct {
      const char* change;
      void (*apply)(Dictionary*);
    } changes[] = {
        {"new key", [](Dictionary* d) { d->setObject(String::create("n"), "new"); }},
        {"same key again", [](Dictionary* d) { d->setObject(d->objectForKey("1"), "1"); }},
        {"removal", [](Dictionary* d) { d->removeObjectForKey("2"); }},
        {"set to null", [](Dictionary* d) { d->setObject(nullptr, "0"); }},
        {"emptied", [](Dictionary* d) { d->removeAllObjects(); }},
    };
    for (const auto& each : changes) {
      SCOPED_TRACE(each.change);
      const uint32_t before = dictionary->revision();
      dictionary->objectForKey("1");
      dictionary->entries();
      dictionary->keys();
      dictionary->removeObjectForKey("absent");
      EXPECT_EQ(dictionary->revision(), before);
      each.apply(dictionary);
      EXPECT_NE(dictionary->revision(), before);
    }
  }
}

TEST(Dictionary, IntegerKeysAndOneKindOfKeyPerDictionary) {
  Dictionary* dictionary = Dictionary::create();
  for (intptr_t key : {42, -1, 7}) dictionary->setObject(Integer::create(static_cast<int>(key)), key);
  EXPECT_TRUE(dictionary->isIntegerKeyed());
  EXPECT_EQ(dictionary->keys(), (std::vector<Dictionary::Key>{intptr_t{42}, intptr_t{-1}, intptr_t{7}}));
  EXPECT_EQ(static_cast<Integer*>(dictionary->objectForKey(intptr_t{-1}))->getValue(), -1);
  EXPECT_EQ(dictionary->objectForKey("42"), nullptr);
  EXPECT_EQ(static_cast<Integer*>(dictionary->allKeys()->objectAtIndex(0))->getValue(), 42);

  {
    ExpectLogged expected("dictionary key of the other kind");
    dictionary->setObject(String::create("x"), "text");
  }
  EXPECT_EQ(dictionary->count(), 3u);

  // Once empty, the next key decides again.
  dictionary->removeAllObjects();
  dictionary->setObject(String::create("x"), "text");
  EXPECT_FALSE(dictionary->isIntegerKeyed());
}

TEST(Dictionary, RetainsValuesAndShallowCopiesShareThem) {
  Ref<String> value = String::create("v");
  Ref<Dictionary> dictionary = Dictionary::create();
  dictionary->setObject(value, "a");
  dictionary->setObject(value, "b");
  EXPECT_EQ(value->retainCount(), 4u);  // ours, the pool's, two entries

  Ref<Dictionary> copy = Dictionary::createWithDictionary(dictionary);
  auto copied = Ref<Dictionary>::adopt(static_cast<Dictionary*>(dictionary->copy()));
  EXPECT_EQ(copy->objectForKey("b"), value.get());
  EXPECT_EQ(copied->objectForKey("a"), value.get());
  EXPECT_EQ(textKeys(*copied), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(value->retainCount(), 8u);

  dictionary->setObject(String::create("w"), "a");
  EXPECT_EQ(copy->objectForKey("a"), value.get());
  dictionary.reset();
  copy.reset();
  copied.reset();
  AutoreleasePool::shared().drain();
  EXPECT_EQ(value->retainCount(), 1u);
}

// Receivers that drop other entries while the map is walked, as the message bus does.
TEST(Dictionary, WalkingASnapshotOfKeysSurvivesRemovals) {
  Dictionary* receivers = Dictionary::create();
  for (intptr_t key = 1; key <= 6; ++key) receivers->setObject(Integer::create(static_cast<int>(key)), key);

  std::vector<intptr_t> called;
  for (const Dictionary::Key& key : receivers->keys()) {
    Object* receiver = receivers->objectForKey(std::get<intptr_t>(key));
    if (!receiver) continue;  // removed by an earlier receiver
    called.push_back(std::get<intptr_t>(key));
    if (called.size() == 1) {
      receivers->removeObjectForKey(intptr_t{1});             // itself
      receivers->removeObjectForKey(intptr_t{4});             // one still to come
      receivers->setObject(Integer::create(9), intptr_t{9});  // added during the walk: not called
    }
  }
  EXPECT_EQ(called, (std::vector<intptr_t>{1, 2, 3, 5, 6}));
  EXPECT_EQ(receivers->keys(),
            (std::vector<Dictionary::Key>{intptr_t{2}, intptr_t{3}, intptr_t{5}, intptr_t{6}, intptr_t{9}}));
}

// Removals leave holes that are closed later: through many of them, order, count and lookups stay right.
// Sets, replacements and removals at random on dictionaries that grow past the size found by walking and
// shrink below it again, text and integer keyed, checked after every step against a plain ordered list.
TEST(Dictionary, SmallAndLargeDictionariesAgreeWithAnOrderedList) {
  std::mt19937 random(7);
  for (const bool text : {true, false}) {
    for (const int keys : {3, 9, 12, 40}) {
      Ref<Dictionary> dictionary = Dictionary::create();
      std::vector<std::pair<int, int>> model;  // key, value, in order
      const auto keyOf = [text](int key) {
        return text ? Dictionary::Key(std::string("key") + std::to_string(key))
                    : Dictionary::Key(intptr_t{key});
      };
      for (int step = 0; step < 600; ++step) {
        const int key = static_cast<int>(random() % static_cast<unsigned>(keys));
        const auto at =
            std::find_if(model.begin(), model.end(), [key](const auto& entry) { return entry.first == key; });
        // Removals outnumber sets in every other stretch, so that the dictionary empties and grows again.
        const bool remove = random() % 100 < ((step / 100) % 2 ? 70u : 30u);
        if (remove) {
          if (text) {
            dictionary->removeObjectForKey(std::get<std::string>(keyOf(key)));
          } else {
            dictionary->removeObjectForKey(intptr_t{key});
          }
          if (at != model.end()) model.erase(at);
        } else {
          Integer* value = Integer::create(step);
          if (text) {
            dictionary->setObject(value, std::get<std::string>(keyOf(key)));
          } else {
            dictionary->setObject(value, intptr_t{key});
          }
          if (at != model.end()) {
            at->second = step;
          } else {
            model.emplace_back(key, step);
          }
        }
        ASSERT_EQ(dictionary->count(), model.size()) << text << " " << keys << " " << step;
        for (int probe = 0; probe < keys; ++probe) {
          const auto in = std::find_if(model.begin(), model.end(),
                                       [probe](const auto& entry) { return entry.first == probe; });
          Object* found = text ? dictionary->objectForKey(std::get<std::string>(keyOf(probe)))
                               : dictionary->objectForKey(intptr_t{probe});
          ASSERT_EQ(found != nullptr, in != model.end())
              << text << " " << keys << " " << step << " " << probe;
          if (found) {
            EXPECT_EQ(static_cast<Integer*>(found)->getValue(), in->second);
          }
        }
        if (step % 50 == 0) {
          std::vector<Dictionary::Key> order;
          for (const auto& [key, value] : model) order.push_back(keyOf(key));
          ASSERT_EQ(dictionary->keys(), order) << text << " " << keys << " " << step;
        }
      }
    }
  }
}

TEST(Dictionary, ManyRemovalsFromTheMiddleKeepOrderAndLookups) {
  Ref<Dictionary> dictionary = Dictionary::create();
  constexpr intptr_t kKeys = 100;
  for (intptr_t key = 0; key < kKeys; ++key) dictionary->setObject(Integer::create(int(key)), key);
  std::vector<Dictionary::Key> left;
  for (intptr_t key = 0; key < kKeys; ++key) {
    if (key % 3 != 0) {
      dictionary->removeObjectForKey(key);
    } else {
      left.emplace_back(key);
    }
    // Looked up between removals, before and after the holes are closed.
    if (key % 3 == 0) {
      EXPECT_EQ(static_cast<Integer*>(dictionary->objectForKey(key))->getValue(), key);
    }
  }
  dictionary->setObject(Integer::create(1), intptr_t{1});  // set again: last
  left.emplace_back(intptr_t{1});
  EXPECT_EQ(dictionary->count(), left.size());
  EXPECT_EQ(dictionary->keys(), left);
  ASSERT_EQ(dictionary->entries().size(), left.size());
  EXPECT_EQ(dictionary->entries().back().key, Dictionary::Key(intptr_t{1}));
  for (intptr_t key = 0; key < kKeys; ++key) {
    EXPECT_EQ(dictionary->objectForKey(key) != nullptr, key % 3 == 0 || key == 1) << key;
  }
  for (const Dictionary::Key& key : left) dictionary->removeObjectForKey(std::get<intptr_t>(key));
  EXPECT_EQ(dictionary->count(), 0u);
  // Emptied, the next key decides the kind again.
  dictionary->setObject(String::create("x"), "text");
  EXPECT_FALSE(dictionary->isIntegerKeyed());
}

// The integer index against a map of the standard library, through runs of neighbouring ids (as object ids
// come), erasures from the middle of probe runs and growth.
TEST(IntegerIndex, AgreesWithAMapThroughInsertsAndErasures) {
  IntegerIndex index;
  std::unordered_map<intptr_t, size_t> expected;
  std::mt19937 random(7);
  for (int round = 0; round < 20'000; ++round) {
    const intptr_t key = intptr_t(random() % 512) - 16;
    if (random() % 3 == 0) {
      EXPECT_EQ(index.erase(key), expected.erase(key) == 1) << key;
    } else {
      const size_t position = size_t(round);
      EXPECT_EQ(index.emplace(key, position), expected.try_emplace(key, position).first->second) << key;
    }
    ASSERT_EQ(index.size(), expected.size());
  }
  for (intptr_t key = -16; key < 512; ++key) {
    const auto found = expected.find(key);
    const size_t* position = index.find(key);
    ASSERT_EQ(position != nullptr, found != expected.end()) << key;
    if (position) {
      EXPECT_EQ(*position, found->second) << key;
    }
  }
  index.clear();
  EXPECT_EQ(index.find(0), nullptr);
}

TEST(Array, RetainsWhatItHoldsAndSnapshotsKeepObjectsAlive) {
  AutoreleasePool::shared().drain();
  Ref<Array> array = Array::create();
  auto a = Ref<String>::adopt(new String("a"));
  auto b = Ref<String>::adopt(new String("b"));
  array->addObject(a);
  array->addObject(b);
  array->addObject(a);
  array->addObject(nullptr);
  EXPECT_EQ(array->count(), 3u);
  EXPECT_EQ(a->retainCount(), 3u);

  array->removeObject(a);  // the first occurrence only
  EXPECT_EQ(array->count(), 2u);
  EXPECT_EQ(array->indexOfObject(a), 1u);

  array->insertObject(String::create("first"), 0);
  array->replaceObjectAtIndex(2, b);
  EXPECT_EQ(array->indexOfObject(a), Array::kNotFound);
  EXPECT_EQ(a->retainCount(), 1u);

  array->addObjectsFromArray(array);
  EXPECT_EQ(array->count(), 6u);

  // Everything walked stays alive even when the walk empties the array.
  std::vector<std::string> walked;
  for (const Ref<Object>& object : array->snapshot()) {
    array->removeAllObjects();
    walked.push_back(static_cast<String*>(object.get())->getValue());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"first", "b", "b", "first", "b", "b"}));
  EXPECT_EQ(b->retainCount(), 1u);
}

TEST(Array, OutOfRangeLogsAndGivesNull) {
  Array* array = Array::create();
  array->addObject(String::create("only"));
  {
    ExpectLogged expected("array index out of range");
    EXPECT_EQ(array->objectAtIndex(1), nullptr);
    array->removeObjectAtIndex(5);
  }
  EXPECT_EQ(array->count(), 1u);
  EXPECT_EQ(array->randomObject(), array->objectAtIndex(0));
  EXPECT_EQ(Array::create()->randomObject(), nullptr);
}

TEST(Set, KeepsInsertionOrderAndIdentity) {
  Set* set = Set::create();
  std::vector<String*> items;
  for (const char* text : {"c", "a", "b", "d"}) items.push_back(String::create(text));
  for (String* item : items) set->addObject(item);
  set->addObject(items[1]);
  set->addObject(String::create("a"));  // equal text, another object
  EXPECT_EQ(set->count(), 5u);

  set->removeObject(items[0]);
  set->removeObject(items[0]);
  EXPECT_FALSE(set->containsObject(items[0]));
  EXPECT_TRUE(set->containsObject(items[3]));
  std::vector<std::string> order;
  for (Object* item : *set) order.push_back(static_cast<String*>(item)->getValue());
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d", "a"}));
  EXPECT_EQ(set->anyObject(), items[1]);

  // After removal from the front the index still finds the moved entries.
  set->removeObject(items[3]);
  EXPECT_EQ(set->count(), 3u);
  EXPECT_FALSE(set->containsObject(items[3]));
  EXPECT_TRUE(set->containsObject(items[2]));
}

}  // namespace
}  // namespace engine
