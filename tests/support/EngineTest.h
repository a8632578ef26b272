#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/host/HeadlessHost.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"

namespace orehold {

/// A running engine with an empty scene, the packed content and a data folder of its own. The test fails if it leaves
/// an error in the log that it has not taken.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void RunFor(double seconds);
  /// Runs frames until `done` holds, for work that another thread does, waiting five seconds of the clock at most.
  template <class Condition>
  bool StepUntil(Condition done) {
    using namespace std::chrono_literals;
    for (const auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(2ms);
    }
    return done();
  }
  /// Ends the run without pausing, as a kill would, and begins another on the same data folder.
  void Restart(RuntimeOptions options = {});

  /// Offers a document under a resource path.
  static void Provide(const std::string& path, std::string yaml);
  /// Builds a template written in place and puts a copy in the scene.
  Handle<Node> Spawn(std::string yaml, Handle<Node> parent = {});

  /// The texts of the errors logged since the last call.
  std::vector<std::string> TakeErrors();

  TemporaryFolder dataFolder;
  HeadlessHost host;
  std::optional<Runtime> runtime;

 private:
  int spawned = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// Matches a vector.
template <class Vector>
auto IsNear(Vector expected) {
  return IsNear(expected, 1e-4f);
}

}  // namespace orehold

namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ")";
}

}  // namespace glm
