/*
 * Runs the content check over one small YAML file at a time and compares the faults it reports.
 * Each file is written to a temporary folder that is listed ahead of the built content, so it can
 * refer to the game's real sprites, nodes and rigs while only the temporary folder is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "check/ContentCheck.h"
#include "engine/core/Runtime.h"
#include "engine/host/HeadlessHost.h"
#include "support/Folders.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The faults found in one file that stands in front of the game's own content.
std::set<std::string> FaultsOf(const std::string& file, const std::string& yaml) {
  // Declared first and so destroyed last, after the runtime and the check that read from it.
  const TemporaryFolder folder;
  // Write makes no folders, so those in a name such as Skills/Heroes/ArcherAttack.yaml have to be
  // there first.
  std::filesystem::create_directories(std::filesystem::path(folder.Path() + "/" + file).parent_path());
  folder.Write(file, yaml);
  HeadlessHost host;
  host.contentFolders = {folder.Path(), BuildFolder() + "/content"};
  const Runtime runtime(host);
  ContentCheck check;
  check.CheckDocuments(folder.Path());
  check.CheckTexts(folder.Path());
  return check.Faults();
}

TEST(ContentCheck, NamesTheFileAndLineOfEachKindOfFault) {
  struct Case {
    std::string file, yaml, fault;
  };
  // Leading line breaks in the YAML push the faulty key down, which shows that the reported line
  // is counted and not always 1.
  const std::vector<Case> cases{
      {"UI/Faulty.yaml", "anchor: fill\nNonsuch: {a: 1}\n", "UI/Faulty.yaml:2: there is no component class 'Nonsuch'"},
      {"UI/Faulty.yaml", "anchor: fill\nImage: {sprit: Kit/rounded}\n", "UI/Faulty.yaml:2: Image has no field 'sprit'"},
      {"UI/Faulty.yaml", "Toast: {tip: Tipp}\nchildren:\n  Tip: {}\n", "UI/Faulty.yaml:1: there is no node 'Tipp'"},
      {"UI/Faulty.yaml", "\nButton: {onClick: Toast.Nonsuch}\n", "UI/Faulty.yaml:2: Toast has no operation 'Nonsuch'"},
      {"UI/Faulty.yaml", "Image: {sprite: Kit/nonesuch}\n", "UI/Faulty.yaml:1: there is no Sprite 'Kit/nonesuch'"},
      {"UI/Faulty.yaml", "\n\nADButton: {ADKey: nowhere}\n", "UI/Faulty.yaml:3: there is no ad placement"},
      {"UI/Faulty.yaml", "Text: {text: 见𠀀}\n", "UI/Faulty.yaml:1: no font has the character '𠀀'"},
      {"Skills/Heroes/ArcherAttack.yaml", "use: Skills/Kinds/Volley\nwith: {animation: shooot}\n",
       "Rigs/Heroes/Archer/1 has no animation 'shooot'"},
  };
  for (const Case& fault : cases) {
    // ElementsAre with one matcher also fails on a second fault, so a mistake must not set off
    // further reports.
    EXPECT_THAT(FaultsOf(fault.file, fault.yaml), ElementsAre(HasSubstr(fault.fault))) << fault.yaml;
  }
}

TEST(ContentCheck, PassesASoundTemplate) {
  EXPECT_THAT(FaultsOf("UI/Sound.yaml", "anchor: fill\nImage: {sprite: Kit/rounded}\nText: {text: 确定}\n"),
              testing::IsEmpty());
}

}  // namespace
}  // namespace orehold
