// The pictures a web page shows: the `src` of each <img> tag.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The `src` of every <img> of `html`, in page order, each once, at most `max`.
// Tag and attribute names match in any case; a value may be in double or
// single quotes or bare.
std::vector<std::string> Html_image_sources(const std::string& html, size_t max);
