#pragma once
// The messages a test kept, one a line, for a failed assertion to say what the program answered.
#include <string>
#include <vector>

namespace essai_coquille {

inline std::string MessagesVus(const std::vector<std::string>& messages) {
    if (messages.empty()) return "messages shown: none";
    std::string t = "messages shown:";
    for (const std::string& m : messages) t += "\n  " + m;
    return t;
}

} // namespace essai_coquille
