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

}  // namespace
}  // namespace orehold
