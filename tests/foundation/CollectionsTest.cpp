/*
 * Exercises the collection helpers on small literal inputs: array edits that return a changed
 * copy, key lookups, clamped reads, map merging, extreme-value search, a pending buffer and a
 * queue that is drained in batches. The tests build their own containers, so they share nothing
 * but the fixture. The engine behind that fixture matters for the clamped read, whose warnings are
 * picked up from the runtime's log.
 */
#include <gmock/gmock.h>

#include "foundation/collections/Collections.h"
#include "foundation/collections/QueueAsync.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace QvExtension;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

struct Item {
  int key = 0;
  std::string name;
  bool operator==(const Item&) const = default;
};

class Collections : public EngineTest {};

TEST_F(Collections, ArraysComeBackChangedAndTheOriginalStaysAsItWas) {
  const std::vector<int> four{1, 2, 3, 4};
  // The element at index 0 is taken out and put back at index 3 of the result, so 1 ends up last.
  EXPECT_THAT(ArrayUtility::Move(four, 0, 3), ElementsAre(2, 3, 4, 1));
  // Index 4 equals the size and appends. Index 5, tried below, is past that and throws.
  EXPECT_THAT(ArrayUtility::Insert(four, 9, 4), ElementsAre(1, 2, 3, 4, 9));
  EXPECT_EQ(ArrayUtility::Remove(four, 7), four);
  EXPECT_THAT(ArrayUtility::RemoveAt(four, 1), ElementsAre(1, 3, 4));
  EXPECT_THAT(ArrayUtility::Sort(std::vector{3, 1, 2}), ElementsAre(1, 2, 3));
  EXPECT_THAT(ArrayUtility::Reverse(four), ElementsAre(4, 3, 2, 1));
  EXPECT_THROW(ArrayUtility::Insert(four, 9, 5), std::out_of_range);
  EXPECT_THAT(four, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(ArrayUtility::FindA(four, [](int x) { return x > 2; }), 3);
  // With nothing found, the result is the element type's empty value, here a null pointer.
  EXPECT_EQ(ArrayUtility::FindA(std::vector<const Item*>{}, [](const Item*) { return true; }), nullptr);
}

TEST_F(Collections, RepeatedKeysReplaceInArraysButFailInLists) {
  const std::vector<Item> items{{1, "a"}, {1, "b"}, {2, "c"}};
  const auto byKey = ArrayUtility::ToDictionary(items, &Item::key);
  // Both "a" and "b" have key 1, and the later one wins.
  EXPECT_EQ(byKey.at(1).name, "b");
  EXPECT_THROW(ListUtility::ToDictionary(items, &Item::key), std::invalid_argument);
}

TEST_F(Collections, AClampedReadWarnsWithTheIndexThatItReads) {
  const std::vector<int> three{10, 20, 30};
  std::vector<std::string> warnings;
  Runtime::Current().logged.Add([&warnings](const LogEntry& entry) { warnings.push_back(entry.text); });
  // Index 7 is clamped to 2, the last of three elements. The warning therefore names 2, while the
  // empty vector has nothing to clamp to, gives 0 and reports the 7 that was asked for. A negative
  // index throws and adds no warning.
  EXPECT_EQ(ListUtility::Get(three, 7), 30);
  EXPECT_EQ(ListUtility::Get(std::vector<int>{}, 7), 0);
  EXPECT_THROW(ListUtility::Get(three, -1), std::out_of_range);
  EXPECT_THAT(warnings, ElementsAre("数组越界了!count =3,indx = 2", "一个元素都没有 还要去索引7的值"));
}

TEST_F(Collections, DictionariesAddWithOrWithoutOverriding) {
  std::map<std::string, int> self{{"a", 1}};
  // Without overriding, "a" keeps its 1 and the absent "b" is added.
  DictionaryExtension::Add(self, std::map<std::string, int>{{"a", 2}, {"b", 3}}, false);
  EXPECT_THAT(self, ElementsAre(Pair("a", 1), Pair("b", 3)));
  DictionaryExtension::Add(self, std::map<std::string, int>{{"a", 2}}, true);
  EXPECT_EQ(self["a"], 2);

  std::map<std::string, const Item*> pointers;
  EXPECT_EQ(DictionaryExtension::GetOrNewAdd(pointers, "x"), nullptr);
  EXPECT_TRUE(pointers.contains("x"));
  std::map<std::string, int> into{{"b", 0}};
  // The predicate accepts "b", which `into` already holds, so the copy fails instead of replacing
  // the 0.
  EXPECT_THROW(DictionaryExtension::FindAll(self, into, [](const std::string&, int) { return true; }),
               std::invalid_argument);
}

TEST_F(Collections, MinAndMaxTakeTheEarliestAndNeverTheBound) {
  const std::vector<Item> items{{5, "five"}, {2, "first two"}, {2, "second two"}};
  float value = 0;
  EXPECT_EQ(EnumerableUtility::Min(
                items, [](const Item& item) { return static_cast<float>(item.key); }, value)
                .name,
            "first two");
  EXPECT_EQ(value, 2);
  EXPECT_EQ(EnumerableUtility::Max(
                std::vector<const Item*>{}, [](const Item*) { return 1.f; }, value),
            nullptr);
  // An empty input leaves the out value at the bound where the search for a maximum starts, the
  // lowest float.
  EXPECT_EQ(value, -3.4028235e38f);
  const std::vector<const Item*> bound{&items[0]};
  // The one element scores exactly the starting bound of a minimum search. It is not strictly
  // smaller, so nothing is chosen although the vector is not empty.
  EXPECT_EQ(EnumerableUtility::Min(bound, [](const Item*) { return std::numeric_limits<int>::max(); }), nullptr);
}

TEST_F(Collections, PendingItemsMoveOnlyWhenTheyAreSaidToWait) {
  std::vector<int> self{1}, pending{2, 3};
  bool has = false;
  // The flag decides, not the contents: pending holds two items but stays untouched until `has` is
  // true. The move then empties it and resets the flag.
  ICollectionExtension::Add(self, &pending, has);
  EXPECT_THAT(self, ElementsAre(1));
  has = true;
  ICollectionExtension::Add(self, &pending, has);
  EXPECT_THAT(self, ElementsAre(1, 2, 3));
  EXPECT_TRUE(pending.empty());
  EXPECT_FALSE(has);
}

TEST_F(Collections, QueueHandsOutWhatArrivedBeforeTheDrain) {
  QueueAsync<int> queue;
  queue.Enqueue(1);
  queue.Enqueue(2);
  // Two items wait here, yet the count is 0, because it leaves out what no drain has fetched yet.
  EXPECT_EQ(queue.Count(), 0);
  std::vector<int> seen;
  queue.DequeueSafeAll([&](int& item) {
    seen.push_back(item);
    // An item queued from inside the handler belongs to the next drain. That keeps a handler that
    // queues more work from prolonging the drain it runs in.
    if (item == 1) queue.Enqueue(3);
  });
  EXPECT_THAT(seen, ElementsAre(1, 2));
  queue.DequeueSafeAll([&](int& item) { seen.push_back(item); });
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace orehold
