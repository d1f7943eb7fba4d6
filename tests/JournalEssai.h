#pragma once
// A committed journal of the update bracket as a station writes one beside the base, made by hand
// for the tests that leave one where a stopped station would.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace essai {

struct ImageEssai {
    std::string Tag;
    uint32_t Taille;
    uint32_t Slot;
    std::vector<uint8_t> Octets;
};

// The images as given (tag, record size, slot, bytes), under the opening mark, or under the mark
// written once the application began.
inline std::vector<uint8_t> JournalEngage(const std::vector<ImageEssai>& images, bool applicationCommencee) {
    const auto ajouter = [](std::vector<uint8_t>& o, uint64_t v, int octets) {
        for (int i = 0; i < octets; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const std::string ouverture = "TVLJRN01";
    std::vector<uint8_t> o(ouverture.begin(), ouverture.end());
    ajouter(o, images.size(), 4);
    for (const ImageEssai& im : images) {
        uint8_t tag[8] = {static_cast<uint8_t>(im.Tag.size())};
        std::copy(im.Tag.begin(), im.Tag.end(), tag + 1);
        o.insert(o.end(), tag, tag + 8);
        ajouter(o, im.Taille, 4);
        ajouter(o, im.Slot, 4);
        o.insert(o.end(), im.Octets.begin(), im.Octets.end());
    }
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : o) h = (h ^ b) * 1099511628211ull;
    const uint64_t corps = o.size();
    const std::string engagement = "ENGAGE01";
    o.insert(o.end(), engagement.begin(), engagement.end());
    ajouter(o, corps, 8);
    ajouter(o, h, 8);
    if (applicationCommencee) std::copy_n("TVLJRNAP", 8, o.begin());
    return o;
}

} // namespace essai
