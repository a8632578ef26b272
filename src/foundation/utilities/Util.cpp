/*
 * Clock readings against fixed epochs, and searches and changes over node trees. The clock
 * functions share the FirstReading service, whose time is fixed when it is first asked for. The
 * tree helpers walk children recursively, and differ in whether they stop at the first match, at
 * each outermost match or not at all.
 */
#include "foundation/utilities/Util.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/NavMesh.h"
#include "engine/scene/RectTransform.h"

namespace orehold::Util {
namespace {

// As milliseconds from 1970, which LocalTime counts from.
constexpr std::int64_t year1 = -62'135'596'800'000;
constexpr std::int64_t year2000 = 946'684'800'000;

struct FirstReading {
  LocalTime beginTime = Time::Local();
};

LocalTime FirstUse() { return Service<FirstReading>().beginTime; }

// A match ends the descent on its branch, so nodes of the same name below it are left out.
// Siblings are still searched.
void CollectOutermost(Node& node, std::string_view name, std::vector<Handle<Node>>& found) {
  if (node.Name() == name) return found.push_back(node);
  for (const auto& child : node.Children()) CollectOutermost(*child, name, found);
}

}  // namespace

int CurrentTimeToSeconds() {
  // Called only for its effect: it fixes the begin time, so that GetCurrentTime and BeginTime
  // count from this reading.
  FirstUse();
  using Limits = std::numeric_limits<int>;
  const std::int64_t seconds = (Time::Local().milliseconds - year2000) / 1000;
  // An int of seconds reaches about 68 years either side of 2000. Beyond that the clock stands at
  // the limit instead of wrapping round.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

float GetCurrentTime() {
  // Read before the current time, or the very first call could come out below zero.
  const LocalTime begin = FirstUse();
  // Subtracted as integers first, since a float can't hold milliseconds since 1970 exactly.
  return static_cast<float>(Time::Local().milliseconds - begin.milliseconds) / 1000;
}

// year1 is negative, so subtracting it adds the years from 1 to 1970.
double BeginTime() { return static_cast<double>(FirstUse().milliseconds - year1); }

void Normalize(Handle<Node> node) {
  node->SetLocalPosition({});
  node->SetLocalRotation({});
  node->SetLocalScale(Vec3(1));
  if (const Handle<RectTransform> rect = node->GetRect()) {
    rect->SetPivot(Vec2(0.5f));
    rect->FillParent();
  }
}

Handle<Node> FindChildRecursive(Handle<Node> node, std::string_view name) {
  if (node->Name() == name) return node;
  // Tried before going deeper, so a direct child of that name wins over a deeper node in an
  // earlier branch.
  if (const Handle<Node> found = node->Find(name)) return found;
  for (const auto& child : node->Children()) {
    if (const Handle<Node> found = FindChildRecursive(*child, name)) return found;
  }
  return {};
}

std::vector<Handle<Node>> FindAllChild(Handle<Node> node, std::string_view name) {
  std::vector<Handle<Node>> found;
  for (const auto& child : node->Children()) {
    if (child->Name() == name) found.push_back(*child);
  }
  return found;
}

std::vector<Handle<Node>> GetAllChild(Handle<Node> node, std::string_view name) {
  std::vector<Handle<Node>> found;
  CollectOutermost(*node, name, found);
  return found;
}

void ChangeLayer(Handle<Node> node, int layer) {
  node->SetLayer(layer);
  for (const auto& child : node->Children()) ChangeLayer(*child, layer);
}

Vec3 GetRandomPos(const BoxCollider& box) {
  const auto [center, extents] = box.GetBounds();
  const float x = Random().Range(-extents.x, extents.x);
  const float z = Random().Range(-extents.z, extents.z);
  const Vec3 offset = TransformVector(box.GetNode().LocalToWorld(), {x, extents.y, z});
  const Vec3 scale = box.GetNode().WorldScale();
  // TransformVector has multiplied the node's scale into the offset, and the division takes it out
  // of x and z again. Both scales must therefore be other than zero.
  return {offset.x / scale.x + center.x, offset.y, offset.z / scale.z + center.z};
}

Vec3 GetNearestReachable(Vec3 position, float maxDistance, int layer) {
  return NavMesh::SamplePosition(position, maxDistance, layer).value_or(position);
}

const TypeInfo* GetType(std::string_view assemblyName, std::string_view typeName) {
  return assemblyName == kProductName ? Types::Find(typeName) : nullptr;
}

}  // namespace orehold::Util
