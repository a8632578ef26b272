/*
 * Builds small described types and checks how fields are listed, how references between assets are
 * walked and how a graph of assets is copied. Part can point to its own kind singly and in a list,
 * which allows cycles; Layered and Layer form a two-level hierarchy with mixed access. The walks
 * and the copy depend on the descriptions given to the type builder, so a member left out of
 * Describe would go unnoticed by them.
 */
#include "foundation/objects/ReflectionUtility.h"
#include "foundation/objects/ScriptableUtility.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace OrvexExtension;
using testing::ElementsAre;

/// A data asset that refers to others of its kind.
class Part : public Asset {
 public:
  static void Describe(TypeBuilder<Part>& type) {
    type.Field("next", &Part::next)
        .Field("parts", &Part::parts)
        .Field("plain", &Part::plain)
        .Field("size", &Part::size);
  }

  Handle<Part> next;
  std::vector<Handle<Part>> parts;
  /// Declared as any asset, so neither followed nor re-pointed.
  Handle<Asset> plain;
  int size = 0;
};

class Layered : public Object {
 public:
  static void Describe(TypeBuilder<Layered>& type) {
    // The members are public in C++; the access given here is what the field queries go by.
    type.Field("hidden", &Layered::hidden, Access::Private)
        .Field("shared", &Layered::shared, Access::Protected)
        .Field("open", &Layered::open);
  }
  int hidden = 0, shared = 0, open = 0;
};

class Layer : public Layered {
 public:
  // Describes just its own field. The inherited ones come in through the base named in
  // OREHOLD_TYPE.
  static void Describe(TypeBuilder<Layer>& type) { type.Field("mine", &Layer::mine, Access::Private); }
  int mine = 0;
};

OREHOLD_TYPE(Part, Asset);
OREHOLD_TYPE(Layered, void);
OREHOLD_TYPE(Layer, Layered);

std::vector<std::string> Names(const ReflectionUtility::Fields& fields) {
  std::vector<std::string> names;
  for (const FieldInfo* field : fields) names.push_back(field->name);
  return names;
}

class DataAssets : public EngineTest {};

TEST_F(DataAssets, ListsEveryFieldOfAHierarchyOnceWithTheBasesPrivateOnesLast) {
  // Own fields come first, then the visible inherited ones, then the base's private one. The flag
  // decides on that last group alone: the type's own private field is listed either way.
  EXPECT_THAT(Names(ReflectionUtility::GetSerializeFields(TypeOf<Layer>(), true)),
              ElementsAre("mine", "shared", "open", "hidden"));
  EXPECT_THAT(Names(ReflectionUtility::GetSerializeFields(TypeOf<Layer>(), false)),
              ElementsAre("mine", "shared", "open"));
  // Comparing addresses shows that repeated queries share one stored list.
  EXPECT_EQ(&ReflectionUtility::GetSerializeFields(TypeOf<Layer>(), true),
            &ReflectionUtility::GetSerializeFields(TypeOf<Layer>(), true));
  // Names may repeat here: open is expected twice, while GetPublicFields gives it once.
  EXPECT_THAT(ReflectionUtility::GetFieldNames(TypeOf<Layer>()), ElementsAre("open", "open"));
  EXPECT_THAT(Names(ReflectionUtility::GetPublicFields(TypeOf<Layer>())), ElementsAre("open"));
  EXPECT_TRUE(ReflectionUtility::IsSubclassOf(TypeOf<Layer>(), TypeOf<Layered>()));
  EXPECT_FALSE(ReflectionUtility::IsSubclassOf(TypeOf<Layered>(), TypeOf<Layered>()));
  EXPECT_THAT(ReflectionUtility::GetAllComponentNames(), testing::Contains("LogHelp"));
}

TEST_F(DataAssets, WalksReferencesOnceEvenAroundACycle) {
  const Handle<Part> a = ScriptableUtility::CreateInstance<Part>(), b = ScriptableUtility::CreateInstance<Part>();
  EXPECT_EQ(a->name, "Part");
  a->next = b;
  a->parts = {b, b};
  b->next = a;
  // The list starts with the root already in it. That entry must not be added again when b leads
  // back to a, and b counts once although three references lead to it.
  std::vector<Asset*> found{&*a};
  ReflectionUtility::GetAllReferenceInstance<Asset>(&found, &*a, true);
  EXPECT_THAT(found, ElementsAre(&*a, &*b));

  int visits = 0;
  ReflectionUtility::RecursionSubclass<Part>(
      &*a, {}, {}, [&](Part&) { ++visits; }, false);
  EXPECT_EQ(visits, 0);
  ReflectionUtility::RecursionSubclass<Asset>(
      &*a, {}, {}, [&](Asset&) { ++visits; }, true);
  EXPECT_GT(visits, 0) << "fields declared with a class derived from the one asked for are followed";
  // The walk for Asset left the count above zero, so it has to start afresh before the next check.
  visits = 0;
  ReflectionUtility::RecursionSubclass<Part>(
      &*a, {}, {}, [&](Part&) { ++visits; }, true);
  EXPECT_EQ(visits, 0) << "fields declared with exactly the class asked for are not";
}

TEST_F(DataAssets, CopiesAnAssetWithTheAssetsItReachesPointingAtEachOther) {
  const Handle<Part> a = ScriptableUtility::CreateInstance<Part>(), b = ScriptableUtility::CreateInstance<Part>();
  const Handle<Asset> shared = Resources::Create<Asset>();
  a->name = "Blade";
  a->size = 3;
  a->next = b;
  // The empty entry in the middle is dropped in the copy, which ends up with two parts, while the
  // original keeps three.
  a->parts = {b, nullptr, b};
  a->plain = shared;
  b->next = a;

  const Handle<Part> copy = ScriptableUtility::Instantiate(a);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, a);
  EXPECT_EQ(copy->name, "Blade");
  EXPECT_EQ(copy->size, 3);
  ASSERT_TRUE(copy->next);
  EXPECT_NE(copy->next, b);
  EXPECT_EQ(copy->next->next, copy) << "the cycle closes among the copies";
  EXPECT_THAT(copy->parts, ElementsAre(copy->next, copy->next));
  // Declared as a plain Asset, this reference still leads to the same object as in the original.
  EXPECT_EQ(copy->plain, shared);
  EXPECT_THAT(a->parts, ElementsAre(b, Handle<Part>(), b)) << "the original is untouched";
  // An empty handle is answered with an exception, not with an empty copy.
  EXPECT_THROW(ScriptableUtility::Instantiate0({}), std::exception);
}

}  // namespace
}  // namespace orehold
