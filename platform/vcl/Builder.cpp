/*
 * Numbers names upwards: "Edit", 3, 2 gives "Edit3", "Edit4"; zero or negative counts give none.
 */
#include "platform/vcl/Builder.h"

namespace tvl::vcl {

std::vector<std::string> NumberedNames(const std::string& prefix, int first, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(first + i));
    return names;
}

} // namespace tvl::vcl
