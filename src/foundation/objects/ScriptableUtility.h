#pragma once

#include "engine/resources/Resources.h"

namespace orehold::OrvexExtension::ScriptableUtility {

/// A new data asset named for its class.
template <std::derived_from<Asset> T>
Handle<T> CreateInstance() {
  const Handle<T> asset = Resources::Create<T>();
  asset->name = TypeOf<T>().name;
  return asset;
}

/// None when no T of that class can be made.
template <std::derived_from<Asset> T>
Handle<T> CreateInstance(const TypeInfo& tp) {
  if (!tp.construct || !tp.IsA(TypeOf<T>())) return {};
  const Handle<Asset> asset = Resources::Adopt(tp.Create());
  asset->name = tp.name;
  return asset.As<T>();
}

/// A copy of the asset and of every asset that it reaches, each copy pointing at the other copies where the originals
/// pointed at the originals. Throws for an absent original.
Handle<Asset> Instantiate0(Handle<Asset> original);

template <std::derived_from<Asset> T>
Handle<T> Instantiate(Handle<T> original) {
  return Instantiate0(original).template As<T>();
}

}  // namespace orehold::OrvexExtension::ScriptableUtility
