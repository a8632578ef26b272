/*
 * Covers the argument list of messages, the observer bus and the keyed events with call budgets.
 * Listeners on the bus append a letter to one shared string, so a send is judged by the order and
 * number of letters. Much of the testing concerns changes made while a send is running: listeners
 * that add, remove, send again or throw.
 */
#include "foundation/messages/EventMgr.h"
#include "foundation/messages/MsgCenter.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST_F(EngineTest, ArgsGiveBackOnlyWhatWasPutIn) {
  const Handle<Component> part = Node::Create()->AddComponent<BaseMono>();
  // Values come back by their stored type: the 0.5 is a double and cannot be read as a float,
  // whereas the literal "ore" is read as a string.
  const Args args{7, Vec3(1, 2, 3), MsgType::Reborn, "ore", part, 0.5, std::vector{1, 2}};
  EXPECT_EQ(args.Get<int>(), 7);
  EXPECT_EQ(args.Get<Vec3>(1), Vec3(1, 2, 3));
  EXPECT_EQ(args.Get<MsgType>(2), MsgType::Reborn);
  EXPECT_EQ(args.Get<std::string>(3), "ore");
  // Stored as a handle to the base component, it can be read as the class it really has. Asking
  // for EventMono fails.
  EXPECT_EQ(args.Get<Handle<BaseMono>>(4).Id(), part.Id());
  EXPECT_EQ(args.Get<std::vector<int>>(6).size(), 2u);
  // Seven values end at index 6, so index 7 yields the fallback here and an exception from Get.
  EXPECT_EQ(args.GetOr(7, 1), 1);
  EXPECT_THROW(args.Get<float>(5), InvalidCastError);
  EXPECT_THROW(args.Get<Handle<EventMono>>(4), InvalidCastError);
  EXPECT_THROW(args.Get<int>(7), std::out_of_range);
}

class Bus : public EngineTest {
 protected:
  static constexpr MsgType kMessage = MsgType::GoldChange;

  /// Notes its letter whenever it hears, and the first time also does `once`.
  struct Ear : Object {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Listen(int priority = 0) { Observe(this).On(kMessage, &Ear::Hear, priority); }
    void Leave() { MsgCenter::Instance().RemoveObserver(kMessage, Bind(this, &Ear::Hear)); }
    void Hear() {
      heard += letter;
      // The deed is taken out before it runs. If it sends the message again, the nested Hear finds
      // nothing to do and the recursion ends.
      std::exchange(once, nullptr)();
    }

    std::string& heard;
    char letter;
    Callback<> once;
  };

  void ListenInOrder() {
    // Later listeners are called first, so registering c, b, a gives the order "abc".
    for (Ear* ear : {&c, &b, &a}) ear->Listen();
  }
  std::string Send() {
    SendMsg(kMessage);
    return std::exchange(heard, {});
  }

  std::string heard;
  Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(Bus, CallsByPriorityAndTheLatestFirst) {
  a.Listen(1);
  b.Listen();
  c.Listen();
  b.Listen(5);
  // Lower priorities go first. The second registration of b is ignored: had its 5 counted, b would
  // come last, as "cab".
  EXPECT_EQ(Send(), "cba");
  RemoveObservers(&b);
  EXPECT_EQ(Send(), "ca");
}

TEST_F(Bus, SurvivesWhateverAListenerDoesToIt) {
  // A listener added during a send waits for the next one, and one removed before its turn is
  // skipped. In the case that sends again, "ab" is followed by a complete "abc" and then the outer
  // "c", which makes "ababcc". When b leaves and rejoins, it counts as the latest and moves to the
  // front.
  const struct {
    Callback<> deedOfB;
    const char* during;
    const char* after;
  } cases[] = {
      {[&] { d.Listen(); }, "abc", "dabc"},          {[&] { d.Listen(1); }, "abc", "abcd"},
      {[&] { c.Leave(), a.Leave(); }, "ab", "b"},    {[&] { b.Leave(), b.Listen(); }, "abc", "bac"},
      {[&] { SendMsg(kMessage); }, "ababcc", "abc"}, {[&] { MsgCenter::Instance().RemoveAllObservers(); }, "ab", ""},
  };
  for (const auto& [deed, during, after] : cases) {
    MsgCenter::Instance().RemoveAllObservers();
    ListenInOrder();
    b.once = deed;
    EXPECT_EQ(Send(), during);
    EXPECT_EQ(Send(), after);
  }
}

TEST_F(Bus, HandsAListenersErrorToTheSenderAndStaysUsable) {
  ListenInOrder();
  b.once = [] { throw std::logic_error("cave-in"); };
  EXPECT_THAT([&] { Send(); },
              ThrowsMessage<std::runtime_error>(StartsWith("Error dispatching eventGoldChange: cave-in")));
  // The failed send threw before the string was taken, so its "ab" still precedes the full "abc".
  EXPECT_EQ(Send(), "ababc");

  MsgCenter::Instance().RegisterObserver(kMessage, nullptr);
  MsgCenter::Instance().RemoveObserver(kMessage, nullptr);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("registerObserver: listener不能为空", "removeObserver: listener不能为空"));
}

TEST_F(Bus, KeyedEventsKeepToTheirBudgetsAndEndWithTheirComponent) {
  EventMgr& events = EventMgr::Instance();
  const Handle<EventMono> subscriber = Node::Create()->AddComponent<EventMono>();
  subscriber->AddGlobalEvent(1, Bind(&a, &Ear::Hear));
  events.Add(1, Bind(&b, &Ear::Hear), 1);
  events.Add(1, Bind(&c, &Ear::Hear), 0);
  const std::int64_t last = events.Add(1, Bind(&d, &Ear::Hear), -5);
  // d removes its own entry while being called. The first send gives "dba" and the second just
  // "a": b has used its budget of 1, and c, with 0, was not called at all.
  d.once = [&] { events.RemoveSingle(last); };

  events.Send(1);
  events.Send(1);
  Destroy(subscriber);
  // The destroyed subscriber's events end with this frame, so the third send adds nothing.
  Step();
  events.Send(1);
  EXPECT_EQ(heard, "dbaa");
}

}  // namespace
}  // namespace orehold
