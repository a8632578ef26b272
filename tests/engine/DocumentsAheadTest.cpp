#include <filesystem>

#include "engine/resources/Documents.h"
#include "engine/resources/DocumentsAhead.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each document parsed ahead is taken once, by the run's own documents; what stands in front of it on the way there,
// and one that fails to parse, are read as if nothing had been parsed ahead, so its fault is reported in the run.
TEST(DocumentsAhead, TheRunTakesWhatWasParsedAndReportsWhatFailed) {
  const TemporaryFolder content;
  content.Write("Anvil.yaml", "weight: 3");
  content.Write("Hammer.yaml", "weight: 2");
  content.Write("Tongs.yaml", "weight: 1");
  content.Write("Broken.yaml", "weight: [3");
  DocumentsAhead ahead(content.Path(), {"Anvil", "Hammer", "Tongs", "Broken"});
  const auto path = [&](const std::string& file) { return content.Path() + "/" + file; };

  HeadlessHost host;
  host.contentFolders = {content.Path()};
  const Runtime runtime(host, {.documentsAhead = &ahead});
  Resources::Provide("Hammer.yaml", "weight: 20");
  Documents& documents = Service<Documents>();
  EXPECT_EQ(documents.Read("Anvil")->Find("weight")->AsInt(), 3);
  EXPECT_EQ(documents.Read("Hammer")->Find("weight")->AsInt(), 20);
  EXPECT_THAT([&] { documents.Read("Broken"); }, ThrowsMessage<ContentError>(HasSubstr("Broken.yaml:1")));

  EXPECT_FALSE(ahead.Take(path("Anvil.yaml"))) << "taken by the run";
  EXPECT_TRUE(ahead.Take(path("Hammer.yaml"))) << "left, as a provided one stood in front of it";
  EXPECT_EQ(ahead.Take(path("Tongs.yaml"))->Find("weight")->AsInt(), 1);
  EXPECT_FALSE(ahead.Take(path("Tongs.yaml")));
  EXPECT_FALSE(ahead.Take(path("Chisel.yaml")));
}

// The pages of the sprites named are decoded ahead, once each; whatever the first frame does not take is let go, so
// that it holds no memory for the rest of the run.
TEST(DocumentsAhead, DecodesThePagesOfTheSpritesNamedForTheFirstFrameAlone) {
  using namespace std::string_literals;
  const TemporaryFolder content;
  std::filesystem::create_directories(content.Path() + "/Atlas");
  content.Write("Atlas/index.txt",
                "Kit/red 1 0 0 8 8 -4 -4 8 8 -4 -4 8 8 0 0 0 0\n"
                "Kit/blue 2 0 0 8 8 -4 -4 8 8 -4 -4 8 8 0 0 0 0\n"
                "Kit/green 3 0 0 8 8 -4 -4 8 8 -4 -4 8 8 0 0 0 0\n");
  // Eight by eight, one run of 64 pixels of one colour.
  content.Write("Atlas/1.page", "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\xFF\0\0\xFF"s);
  content.Write("Atlas/2.page", "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\0\0\xFF\xFF"s);
  content.Write("Atlas/3.page", "OHPG\x08\0\0\0\x08\0\0\0\x40\0\0\x40\0\xFF\0\xFF"s);
  const auto page = [&](int number) { return content.Path() + "/Atlas/" + std::to_string(number) + ".page"; };

  DocumentsAhead ahead(content.Path(), {}, {"Kit/red", "Kit/blue", "Kit/missing"});
  const std::optional<DecodedPicture> red = ahead.TakePage(page(1));
  ASSERT_TRUE(red);
  EXPECT_EQ(red->Size(), IVec2(8));
  EXPECT_EQ(red->Pixels()[63], (Pixel{255, 0, 0, 255}));
  EXPECT_FALSE(ahead.TakePage(page(1))) << "taken before";
  EXPECT_FALSE(ahead.TakePage(page(3))) << "no sprite named is on it";
  ahead.ForgetPages();
  EXPECT_FALSE(ahead.TakePage(page(2))) << "let go once the first frame was drawn";
}

}  // namespace
}  // namespace orehold
