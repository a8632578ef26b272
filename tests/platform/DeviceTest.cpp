/*
 * Calls the services for rating, sharing and vibrating and compares what reaches the device, which
 * the test host writes down as one string per call.
 */
#include <filesystem>

#include "PlatformTest.h"
#include "engine/drawing/Texture.h"
#include "platform/device/Comment.h"
#include "platform/device/Misc.h"
#include "platform/device/Share.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using DeviceServices = PlatformTest;

TEST_F(DeviceServices, RatingOpensTheStoresPage) {
  Comment::Instance().Send();
  EXPECT_THAT(host.device.calls, ElementsAre(testing::MatchesRegex(R"(open market://details\?id=[a-z.]+)")));
}

TEST_F(DeviceServices, SharingPrefersTheTextToThePicture) {
  Share& share = Share::Instance();
  const Handle<Texture> picture = Texture::Create({3, 2});
  // Text and picture are both set at first, and the default text wins. Without the text the
  // picture is saved and shared; without either, the third Send reaches nothing, hence two calls.
  share.image = picture;
  share.Send();
  share.msg.clear();
  share.Send();
  share.image = nullptr;
  share.Send();
  const std::string file = dataFolder.Path() + "/shared.png";
  EXPECT_THAT(host.device.calls, ElementsAre("share text helle world", "share picture " + file));
  EXPECT_EQ(Picture::Load(file).size, picture->Size());
}

TEST_F(DeviceServices, AFailureIsLoggedAndGoesNoFurther) {
  // A folder in the place of the picture's file makes saving fail.
  std::filesystem::create_directories(dataFolder.Path() + "/shared.png");
  Share::Instance().msg.clear();
  Share::Instance().image = Texture::Create({1, 1});
  Share::Instance().Send();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_THAT(host.device.calls, testing::IsEmpty());
}

TEST_F(DeviceServices, AVibrationIsIgnoredWhileAnotherRuns) {
  SDK::Misc::Vibrator(0.5f);
  RunFor(0.2);
  // The first vibration has 0.3 seconds to go, so this one is dropped. By 0.6 seconds it is over
  // and the next is taken, with 1234.5 milliseconds cut to 1234.
  SDK::Misc::Vibrator(3);
  RunFor(0.4);
  SDK::Misc::Vibrator(1.2345f);
  EXPECT_THAT(host.device.calls, ElementsAre("vibrate 500", "vibrate 1234"));
}

// A pattern alternates pauses and vibrations, beginning with a pause, and the second argument is
// the index to repeat from, or -1 for once. So {0.5} alone never vibrates, {0, 0.25} does so once,
// and {0.5, 0.5} starts at 0.5 and 1.5 seconds before it is cancelled at 2.
TEST_F(DeviceServices, APatternRepeatsUntilItIsCancelled) {
  SDK::Misc::ContinueVibrator(std::vector{0.5f}, 0);
  RunFor(2);
  SDK::Misc::ContinueVibrator(std::vector{0.0f, 0.25f}, -1);
  RunFor(2);
  SDK::Misc::ContinueVibrator(std::vector{0.5f, 0.5f}, 0);
  RunFor(2);
  SDK::Misc::CancelVibrator();
  RunFor(2);
  EXPECT_THAT(host.device.calls, ElementsAre("vibrate 250", "vibrate 500", "vibrate 500", "stop vibrating"));
}

}  // namespace
}  // namespace orehold
