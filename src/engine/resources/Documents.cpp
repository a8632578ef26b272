/*
 * Turns YAML files into finished documents by filling in parameters, pulling in the documents that
 * they use and laying variants over them. Read locates a file or one of its variants, and Expand
 * builds it. Expand and Resolve call each other for each `use`, with a depth that stops loops,
 * while Merge and MergeEntry lay one map over another. Parsed files are cached unexpanded, and the
 * work is done on copies, so each use can have its own arguments.
 */
#include "engine/resources/Documents.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/Runtime.h"
#include "engine/resources/DocumentsAhead.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

// A chain of uses that goes deeper than this is reported as a document that uses itself.
constexpr int kDeepestUse = 32;

const Data& Parameter(const Data& params, std::string_view name, const Data& user) {
  const Data* value = params.Find(name);
  if (!value) user.Fail(fmt::format("'{}' is not among this file's params", name));
  return *value;
}

// A text that starts as `$name` is taken whole as a parameter's name and gives way to its value,
// which may be a map or a list, while the key stays. `$(name)` is replaced within the text: with
// kind = iron, `ore_$(kind)_big` becomes `ore_iron_big`.
void Substitute(Data& data, const Data& params) {
  for (Data& child : data.children) Substitute(child, params);
  std::string& text = data.text;
  if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
    Data value = Parameter(params, std::string_view(text).substr(1), data);
    value.key = data.key;
    data = std::move(value);
    return;
  }
  for (std::size_t at = 0; (at = text.find("$(", at)) != std::string::npos;) {
    const std::size_t close = text.find(')', at);
    if (close == std::string::npos) data.Expected("a closing bracket after '$('");
    const std::string& value = Parameter(params, text.substr(at + 2, close - at - 2), data).AsText();
    text.replace(at, close + 1 - at, value);
    // Steps over what was put in, so a value that itself holds `$(` is not read again.
    at += value.size();
  }
}

Data EmptyMapAt(const Data& place) {
  Data map = Data::OfMap();
  map.file = place.file;
  map.line = place.line;
  return map;
}

}  // namespace

Documents::Documents() : readFile(&Resources::ReadFile), fromContent(true) {}

std::optional<Data> Documents::ParsedAhead(const std::string& file) const {
  DocumentsAhead* ahead = fromContent ? Runtime::Current().options.documentsAhead : nullptr;
  if (!ahead || Resources::IsProvided(file)) return std::nullopt;
  const std::optional<std::string> path = Resources::FindFile(file);
  return path ? ahead->Take(*path) : std::nullopt;
}

const Data* Documents::Parsed(std::string_view path) {
  auto found = parsed.find(path);
  if (found == parsed.end()) {
    const std::string file = std::string(path) + ".yaml";
    if (std::optional<Data> ahead = ParsedAhead(file)) return &*parsed.emplace(path, std::move(ahead)).first->second;
    const std::optional<std::string> text = readFile(file);
    // A missing file is remembered too, so that it is not looked for again.
    found = parsed.emplace(path, text ? std::optional(Data::Parse(*text, file)) : std::nullopt).first;
  }
  return found->second ? &*found->second : nullptr;
}

Documents::Source Documents::Locate(std::string_view path) {
  // A file of its own comes before a variant: `props/rock/small` means props/rock/small.yaml if
  // there is one, or else the variant `small` in props/rock.yaml.
  if (const Data* file = Parsed(path)) return {file};
  const std::size_t slash = path.rfind('/');
  const Data* file = slash == std::string_view::npos ? nullptr : Parsed(path.substr(0, slash));
  const Data* variants = file ? file->Find("variants") : nullptr;
  const Data* variant = variants ? variants->Find(path.substr(slash + 1)) : nullptr;
  return variant ? Source{file, variant} : Source{};
}

std::optional<Data> Documents::Read(std::string_view path) {
  const Source source = Locate(path);
  return source.file ? std::optional(Expand(source, nullptr, 0)) : std::nullopt;
}

std::vector<std::string> Documents::PathsIn(std::string_view filePath) {
  const Data* file = Parsed(filePath);
  const Data* variants = file ? file->Find("variants") : nullptr;
  if (!variants) return {std::string(filePath)};
  std::vector<std::string> paths;
  for (const Data& variant : variants->Entries()) paths.push_back(fmt::format("{}/{}", filePath, variant.key));
  return paths;
}

// Parameters take the file's defaults, then the variant's `with`, then the arguments, each
// overriding the last. Only then are they filled in, and the variant is merged over the resolved
// body at the end.
Data Documents::Expand(Source source, const Data* arguments, int depth) {
  Data params = Data::OfMap();
  Data body = EmptyMapAt(*source.file);
  for (const Data& entry : source.file->Entries()) {
    if (entry.key == "params") {
      params = entry;
    } else if (entry.key != "variants") {
      body.children.push_back(entry);
    }
  }

  Data variant = source.variant && !source.variant->IsNull() ? *source.variant : Data::OfMap();
  // When the variant has a `use`, its `with` belongs to that document and is left for Resolve.
  if (const Data* with = variant.Find("with"); with && !variant.Find("use")) {
    for (const Data& value : with->Entries()) {
      // What is not a parameter of this file is meant for the one that it uses.
      Data* passedOn = body.Find("with");
      Data& target = params.Find(value.key) || !body.Find("use") ? params
                     : passedOn                                  ? *passedOn
                                                                 : body.Set("with", Data::OfMap());
      // Called only to fail on a name that the file does not declare.
      if (&target == &params) Parameter(params, value.key, value);
      target.Set(value.key, value);
    }
    // Merge rejects a `with` that has no `use` beside it.
    variant.Erase("with");
  }
  if (arguments) {
    for (const Data& value : arguments->Entries()) {
      if (!params.Find(value.key)) value.Fail(fmt::format("{} has no parameter '{}'", *source.file->file, value.key));
      params.Set(value.key, value);
    }
  }
  // One after another, so a parameter that names an earlier one receives its finished value.
  for (Data& value : params.children) Substitute(value, params);

  Substitute(body, params);
  Substitute(variant, params);
  Data document = Resolve(body, depth);
  // Merge passes over `use`, so a variant that has one must be resolved first.
  Merge(document, variant.Find("use") ? Resolve(variant, depth) : variant, depth);
  return document;
}

Data Documents::Resolve(const Data& data, int depth) {
  if (!data.IsMap()) {
    Data copy = data;
    for (Data& item : copy.children) {
      if (!item.children.empty()) item = Resolve(item, depth);
    }
    return copy;
  }

  Data result = EmptyMapAt(data);
  result.key = data.key;
  if (const Data* use = data.Find("use")) {
    if (depth > kDeepestUse) use->Fail(fmt::format("'{}' uses itself", use->text));
    const Source source = Locate(use->AsText());
    if (!source.file) use->Fail(fmt::format("there is no document '{}'", use->text));
    used.insert(use->text);
    // Only the children are taken, so the result keeps the key and place of the map that uses
    // them. That map's own entries then go on top.
    result.children = Expand(source, data.Find("with"), depth + 1).children;
  }
  Merge(result, data, depth);
  return result;
}

void Documents::Merge(Data& base, const Data& over, int depth) {
  if (const Data* with = over.Find("with"); with && !over.Find("use")) with->Fail("'with' needs a 'use' beside it");
  for (const Data& entry : over.Entries()) {
    if (entry.key != "use" && entry.key != "with") MergeEntry(base, entry.key, entry, depth);
  }
}

void Documents::MergeEntry(Data& base, std::string_view key, const Data& over, int depth) {
  // Within `children` a key can be a path: `body/arm` finds the node `body`, which must exist
  // already, and goes on with `arm` among its children.
  if (const std::size_t slash = key.find('/'); slash != std::string_view::npos && base.key == "children") {
    Data* node = base.Find(key.substr(0, slash));
    if (!node) over.Fail(fmt::format("there is no node '{}' on the path '{}'", key.substr(0, slash), over.key));
    Data* children = node->Find("children");
    return MergeEntry(children ? *children : node->Set("children", EmptyMapAt(over)), key.substr(slash + 1), over,
                      depth);
  }

  Data* existing = base.Find(key);
  // A null removes the entry, two maps merge entry by entry, and anything else replaces, including
  // a list or a map with a `use`. Laying {a: 3, b: null} over {a: 1, b: 2} leaves {a: 3}.
  if (over.IsNull()) {
    base.Erase(key);
  } else if (existing && existing->IsMap() && over.IsMap() && !over.Find("use")) {
    Merge(*existing, over, depth);
  } else {
    base.Set(key, Resolve(over, depth));
  }
}

}  // namespace orehold
