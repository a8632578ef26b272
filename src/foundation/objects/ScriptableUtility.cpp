/*
 * Copies an asset together with the assets it reaches. It first collects the originals, then
 * clones each one, and last redirects the handles inside the clones. The lists of originals and
 * copies run in parallel, so an original's position gives its copy.
 */
#include "foundation/objects/ScriptableUtility.h"

#include <algorithm>

#include "foundation/objects/ReflectionUtility.h"

namespace orehold::OrvexExtension::ScriptableUtility {

Handle<Asset> Instantiate0(Handle<Asset> original) {
  // The original goes in first, which makes its copy the front one returned at the end. It also
  // keeps the search from adding the original again when a cycle leads back to it.
  std::vector<Asset*> sources{&*original};
  ReflectionUtility::GetAllReferenceInstance<Asset>(&sources, &*original, true);

  std::vector<Handle<Asset>> copies;
  copies.reserve(sources.size());
  for (const Asset* source : sources) copies.push_back(Resources::Clone(*source));

  const auto copyOf = [&](const Object* source) -> AnyHandle {
    const auto found = std::ranges::find(sources, source);
    return found == sources.end() ? AnyHandle() : AnyHandle(copies[static_cast<std::size_t>(found - sources.begin())]);
  };
  // Redirecting waits until every copy exists. If two assets refer to each other, the first copy
  // needs the second one, which a single pass would not have made yet.
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // Each field is reached through the part of the copy that declares it.
    for (Reflected part(*copies[i]); part.type; part = part.AsBase()) {
      for (const FieldInfo& field : part.type->fields) {
        const std::type_info* target = field.ops->handleTarget ? field.ops->handleTarget : field.ops->elementTarget;
        // This is the same strict test that the collecting walk applies, so the handles redirected
        // are those it followed.
        if (!target || !ReflectionUtility::IsSubclassOf(Types::Of(*target), TypeOf<Asset>())) continue;
        field.ops->visitHandles(field.address(part.pointer), [&](AnyHandle& handle) {
          if (const Object* source = handle.GetObject()) handle = copyOf(source);
        });
        if (field.ops->dropAbsent) field.ops->dropAbsent(field.address(part.pointer));
      }
      if (!part.type->base) break;
    }
    copies[i]->name = sources[i]->name;
  }
  return copies.front();
}

}  // namespace orehold::OrvexExtension::ScriptableUtility
