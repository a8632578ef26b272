/*
 * Records pointer positions as points with expiry times and draws them as a fading curve. Update
 * reads the pointer and adds or clears points; LateUpdate then expires old ones and sends the rest
 * to the line renderer, so a new point counts in the same frame. The lists of points and times run
 * in parallel and must change together.
 */
#include "extras/trail/MouseTrail.h"

#include "engine/core/Time.h"
#include "engine/widgets/Pointer.h"

namespace orehold {

OREHOLD_TYPE(MouseTrail, Component);

void MouseTrail::Describe(TypeBuilder<MouseTrail>& type) {
  type.Field("camera", &MouseTrail::camera)
      .Field("time", &MouseTrail::time)
      .Field("threshold", &MouseTrail::threshold)
      .Field("precision", &MouseTrail::precision)
      .Field("lineRenderer", &MouseTrail::lineRenderer);
}

void MouseTrail::OnEnable() {
  if (!lineRenderer) lineRenderer = GetNode().GetComponent<LineRenderer>();
  if (!camera) camera = Camera::Main();
  // The points are stored in this node's space, so the line has to read them the same way.
  if (lineRenderer) lineRenderer->useWorldSpace = false;
}

int MouseTrail::GetMouseTouchState(int buttonId) {
  if (buttonId != 0) return kCanceled;
  // Release is tested first, so a frame with both a release and a press ends the streak.
  if (Pointer::WentUp()) return kEnded;
  if (Pointer::WentDown()) {
    lastPos = Pointer::Position();
    return kBegan;
  }
  if (!Pointer::IsPressed()) return kCanceled;
  const Vec2 now = Pointer::Position();
  const Vec2 moved = now - lastPos;
  // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and is
  // not enough; (8, 7) gives 113 and is.
  if (glm::dot(moved, moved) <= static_cast<float>(threshold * threshold)) return kCanceled;
  // Updated only when a point is due, so slow movement adds up over several frames.
  lastPos = now;
  return kMoved;
}

void MouseTrail::Update() {
  switch (GetMouseTouchState(0)) {
    case kEnded:
      Clear();
      if (lineRenderer) lineRenderer->SetEnabled(false);
      break;
    case kBegan:
      TakePoint();
      if (lineRenderer) lineRenderer->SetEnabled(true);
      break;
    case kMoved:
      TakePoint();
      break;
    default:
      break;
  }
}

void MouseTrail::TakePoint() {
  if (!camera) return;
  const Vec3 world = camera->ScreenToWorldPoint(Vec3(Pointer::Position(), 0));
  Vec3 local = GetNode().InverseTransformPoint(world);
  // Flattens the streak onto the node's own plane.
  local.z = 0;
  points.push_back(local);
  // Stores the moment of expiry, so changing the duration affects new points only.
  times.push_back(Time::Now() + time);
}

void MouseTrail::Clear() {
  points.clear();
  times.clear();
}

void MouseTrail::LateUpdate() {
  if (!lineRenderer) return;
  if (!Expire()) {
    lineRenderer->SetPositionCount(0);
    return;
  }
  Draw();
}

bool MouseTrail::Expire() {
  // A single point makes no line; it stays in the list, waiting for a second.
  if (points.size() <= 1) return false;
  const float now = Time::Now();
  const auto live = std::ranges::find_if(times, [now](float expiry) { return now <= expiry; });
  if (live == times.end()) {
    Clear();
    return false;
  }
  const auto k = live - times.begin();
  if (k == 0) return true;
  // The last point to expire stays as the tail, so the streak shrinks smoothly instead of in jumps.
  points.erase(points.begin(), points.begin() + (k - 1));
  times.erase(times.begin(), times.begin() + (k - 1));
  // The search above ensures times[0] < now <= times[1], so the divisor is above zero. With
  // expiries 1, 2, 3 and now 2.5, one point is dropped and the tail moves by (2.5 - 2) / (3 - 2) =
  // 0.5. At least two points remain, as Draw needs.
  points[0] = Lerp(points[0], points[1], (now - times[0]) / (times[1] - times[0]));
  return true;
}

void MouseTrail::Draw() {
  const int n = static_cast<int>(points.size());
  const int steps = std::max(precision, 1);
  // The buffer only grows, so it can hold leftovers past the end of a shorter streak; count says
  // how much is current.
  if (pos.size() < static_cast<std::size_t>(n) * steps) pos.resize(static_cast<std::size_t>(std::max(50, n * steps)));
  pos[0] = points[0];
  int count = 2;
  if (n == 2) {
    pos[1] = points[1];
  } else {
    std::size_t next = 1;
    for (int i = 0; i < n - 1; ++i) {
      Vec3 p0, p1, p2, p3;
      GetParamer(i, p0, p1, p2, p3);
      for (int j = 0; j < steps; ++j) {
        // Sampling starts at 1 / steps because 0 would repeat the end of the previous segment.
        pos[next++] = GetCurvePathPosition(p0, p1, p2, p3, static_cast<float>(j + 1) / static_cast<float>(steps));
      }
    }
    // Four points at a precision of 5 give 1 + 3 * 5 = 16 positions.
    count = 1 + (n - 1) * steps;
  }
  lineRenderer->SetPositionCount(count);
  lineRenderer->SetPositions(pos);
}

void MouseTrail::GetParamer(int pointIndex, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
  const int c = static_cast<int>(points.size());
  const auto at = [this](int index) { return points.at(static_cast<std::size_t>(index)); };
  // Needs at least two points. The limit keeps p2 within the list.
  const int i = std::min(pointIndex, c - 2);
  p0 = i == 0 ? at(1) : at(i - 1);
  p1 = at(i);
  p2 = at(i + 1);
  // The last segment has no point after it, so one is extended in a straight line: 8 then 10 gives
  // 12.
  p3 = i + 2 <= c - 1 ? at(i + 2) : at(c - 1) * 2.0f - at(c - 2);
}

Vec3 MouseTrail::GetCurvePathPosition(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float s) {
  s = Clamp01(s);
  const float s2 = s * s;
  const float s3 = s2 * s;
  return 0.5f * ((-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3 + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (-p0 + p2) * s + 2.0f * p1);
}

}  // namespace orehold
