/*
 * Fills a list node with copies of a template child and checks which children are active after
 * each change of the count. The fixture builds the list and loads the duplicator's fields from
 * data text, then performs the first fill by hand.
 */
#include "foundation/helpers/DuplicatorElement.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class Duplicator : public EngineTest {
 protected:
  Handle<DuplicatorElement> Make(const std::string& fields) {
    list = Spawn("{children: {Row: {}}}");
    const Handle<DuplicatorElement> duplicator = list->AddComponent<DuplicatorElement>();
    // The list node is passed along so that the name Row can be resolved to its child.
    Reflected(*duplicator).Read(Data::Parse("{templateObject: Row, " + fields + "}", "test"), {&*list});
    duplicator->Perform();
    return duplicator;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& child : list->Children()) {
      // Copies kept for reuse stay in the list as inactive children, so they have to be left out
      // here.
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }

  Handle<Node> list;
};

TEST_F(Duplicator, CountsTheTemplateAsTheFirstEntryAndKeepsCopiesForReuse) {
  const Handle<DuplicatorElement> duplicator = Make("cloneCount: 3");
  // With the template as the first entry, a count of 3 needs two copies, and their numbering
  // starts at 0.
  EXPECT_THAT(Shown(), testing::ElementsAre("Row", "Element_0", "Element_1"));
  EXPECT_EQ(duplicator->GetCloneObjects().size(), 3u);

  duplicator->SetCloneCount(1);
  EXPECT_THAT(Shown(), testing::ElementsAre("Row"));
  // Lowering the count deactivates the two copies but does not destroy them.
  EXPECT_EQ(list->Children().size(), 3u);
  duplicator->SetCloneCount(0);
  EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(Duplicator, NamesHiddenCopiesByItsPattern) {
  Make("cloneCount: 2, useTemplate: false, templateName: 'Slot {0}'");
  EXPECT_THAT(Shown(), testing::ElementsAre("Slot 0", "Slot 1"));
  const Handle<DuplicatorElement> shown = Make("cloneCount: 2, hideInitial: true");
  EXPECT_THAT(Shown(), testing::IsEmpty());
  // Asking for a copy hands out the first hidden one and activates it.
  EXPECT_EQ(shown->GetCloneObject()->Name(), "Element_0");
  EXPECT_THAT(Shown(), testing::ElementsAre("Element_0")) << "a fill shows the copies that it keeps";
}

}  // namespace
}  // namespace orehold
