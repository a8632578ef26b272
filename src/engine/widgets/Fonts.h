#pragma once

namespace orehold {

/// Title is Smiley Sans and Body is WenQuanYi Micro Hei. Each lends the other the characters that it lacks.
enum class Font { Title, Body };

namespace Fonts {

/// Throws an error that names the package to install when a font is missing.
void Check();
/// Whether either font can draw the character.
bool Has(char32_t codepoint);

}  // namespace Fonts

}  // namespace orehold
