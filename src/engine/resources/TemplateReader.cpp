/*
 * Builds a node tree from a template document in two passes. The first walks the maps depth first,
 * sets placement, adds rectangles, components and child nodes, and notes each component with its
 * map of fields. The second fills in the noted components in that order, a node's before its
 * children's. The notes point into the document, so it has to live until Build returns.
 */
#include "engine/resources/TemplateReader.h"

#include <fmt/core.h>

#include <array>
#include <cctype>

#include "engine/scene/RectTransform.h"

namespace orehold {
namespace {

// ReadNode checks keys against these, so a new node key has to be added here too, or it is refused
// as unknown.
constexpr std::array<std::string_view, 11> kNodeKeys{"at",   "scale", "angle",  "rotation", "active",  "layer",
                                                     "size", "pivot", "anchor", "inset",    "children"};

// The four numbers are min x, min y, max x and max y, with y upwards: "top" is the middle of the
// upper edge, "fill-top" the entire edge.
Vec4 ReadAnchors(const Data& data) {
  static const TextMap<Vec4> kNamed{
      {"center", {.5f, .5f, .5f, .5f}}, {"left", {0, .5f, 0, .5f}},    {"right", {1, .5f, 1, .5f}},
      {"top", {.5f, 1, .5f, 1}},        {"bottom", {.5f, 0, .5f, 0}},  {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},           {"fill-x", {0, .5f, 1, .5f}},  {"fill-y", {.5f, 0, .5f, 1}},
      {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}}};
  if (data.IsList()) return ReadValue<Vec4>(data);
  const auto found = kNamed.find(data.text);
  if (found == kNamed.end()) data.Expected("an anchor such as center, top-left or fill");
  return found->second;
}

void ReadPlacement(const Data& data, Node& node) {
  if (const Data* at = data.Find("at")) node.SetLocalPosition(ReadValue<Vec3>(*at));
  if (const Data* angle = data.Find("angle")) node.SetLocalRotation(AngleAxis(angle->AsFloat(), kForward));
  // Comes after the angle, so it wins where both are given.
  if (const Data* rotation = data.Find("rotation")) node.SetLocalRotation(ReadValue<Quat>(*rotation));
  if (const Data* scale = data.Find("scale")) {
    // A plain 2 scales all three axes by 2; [2, 3] gives (2, 3, 1).
    node.SetLocalScale(scale->IsScalar()             ? Vec3(scale->AsFloat())
                       : scale->children.size() == 2 ? Vec3(ReadValue<Vec2>(*scale), 1)
                                                     : ReadValue<Vec3>(*scale));
  }
}

void ReadRectangle(const Data& data, Node& node) {
  const Data* size = data.Find("size");
  const Data* pivot = data.Find("pivot");
  const Data* anchor = data.Find("anchor");
  const Data* inset = data.Find("inset");
  if (!size && !pivot && !anchor && !inset) return;

  RectTransform& rect = *node.AddComponent<RectTransform>();
  const Vec4 anchors = anchor ? ReadAnchors(*anchor) : inset ? Vec4(0, 0, 1, 1) : Vec4(0.5f);
  const Vec2 min(anchors.x, anchors.y);
  const Vec2 max(anchors.z, anchors.w);
  rect.SetAnchors(min, max);
  // A name gives its min corner as the pivot: "top" is (0.5, 1).
  if (pivot) rect.SetPivot(pivot->IsList() ? ReadValue<Vec2>(*pivot) : Vec2(ReadAnchors(*pivot)));

  Vec2 delta = size ? ReadValue<Vec2>(*size) : Vec2();
  Vec2 position = rect.AnchoredPosition();
  if (inset) {
    // The margins come as left, top, right, bottom. With anchors from 0 to 1, a pivot of 0.5 and
    // an inset of 10, 20, 30, 40, the width delta is -40 and x moves by 10 - 20 = -10; the height
    // delta is -60 and y moves by 40 - 30 = 10. The pivot has to be set before this.
    const Vec4 margins = ReadValue<Vec4>(*inset);
    const Vec2 low(margins.x, margins.w);
    const Vec2 high(margins.z, margins.y);
    for (int axis = 0; axis < 2; ++axis) {
      // An axis whose anchors coincide has nothing to stretch between, so it keeps its size and
      // position.
      if (min[axis] == max[axis]) continue;
      delta[axis] = -low[axis] - high[axis];
      position[axis] += low[axis] + delta[axis] * rect.Pivot()[axis];
    }
  }
  rect.SetSizeDelta(delta);
  rect.SetAnchoredPosition(position);
}

}  // namespace

Node& TemplateReader::Build(const Data& document, std::string name, Node& parent) {
  Node& root = parent.AddDormantChild(std::move(name));
  try {
    TemplateReader reader;
    reader.ReadNode(document, root);
    for (const auto& [component, fields] : reader.pending) {
      Reflected(*component).Read(*fields, {&component->GetNode()});
      // Components later in the list still have their fields unread here.
      component->OnRead(*fields);
    }
  } catch (...) {
    root.Detach();
    throw;
  }
  return root;
}

void TemplateReader::ReadNode(const Data& data, Node& node) {
  if (const Data* active = data.Find("active")) node.active = active->AsBool();
  if (const Data* layer = data.Find("layer")) {
    if (layer->AsInt() < 0 || layer->AsInt() > 31) layer->Expected("a layer from 0 to 31");
    node.layer = layer->AsInt();
  }
  ReadPlacement(data, node);
  ReadRectangle(data, node);

  for (const Data& entry : data.Entries()) {
    // The cast matters because isupper is undefined for a negative char, which a byte beyond ASCII
    // can be.
    if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
      ReadComponent(entry, node);
    } else if (std::ranges::find(kNodeKeys, entry.key) == kNodeKeys.end()) {
      entry.Fail(fmt::format("expected a component or a node key such as at, size or children, found '{}'", entry.key));
    }
  }
  if (const Data* children = data.Find("children")) {
    for (const Data& child : children->Entries()) ReadNode(child, node.AddDormantChild(child.key));
  }
}

void TemplateReader::ReadComponent(const Data& data, Node& node) {
  // "Sprite#2" gives the class "Sprite", so a node's map can name one class twice under different
  // keys.
  const std::string className = data.key.substr(0, data.key.find('#'));
  const TypeInfo* type = Types::Find(className);
  if (!type || !type->construct || !type->IsA(TypeOf<Component>())) {
    data.Fail(fmt::format("there is no component class '{}'", className));
  }
  if (type == &TypeOf<RectTransform>()) data.Fail("a rectangle is written with size, anchor, pivot and inset");
  pending.push_back({node.AddComponent(*type).Get(), &data});
}

}  // namespace orehold
