#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"

namespace orehold {
namespace {

/// An object that is used again as a new one, as pooled objects are.
class Reusable : public Object {
 public:
  using Object::RenewIdentity;
};

TEST(Handle, IsAbsentOnceItsObjectIsGoneOrRenewedEvenWhileAnotherHoldsItsSlot) {
  EXPECT_FALSE(Handle<Reusable>());
  auto first = std::make_unique<Reusable>();
  const Handle<Reusable> before(first.get());
  EXPECT_EQ(before.Get(), first.get());

  first->RenewIdentity();
  const Handle<Reusable> after(first.get());
  EXPECT_FALSE(before);
  EXPECT_EQ(after.Get(), first.get());

  first.reset();
  EXPECT_FALSE(after);
  // The slot just freed is the next one given out.
  auto second = std::make_unique<Reusable>();
  EXPECT_FALSE(before || after);
  EXPECT_EQ(Handle<Reusable>(second.get()).Get(), second.get());
}

}  // namespace
}  // namespace orehold
