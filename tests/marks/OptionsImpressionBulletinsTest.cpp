// The base's report-card print options: which flag each check box of the printing sheet stands for,
// and how the 19 flags become the print run's choice of subject lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "GardeCrochet.h"
#include "marks/bulletins/EcnImpressionBulletin.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "tables/notes/DonneesBulletin.h"

namespace tvl {
namespace {

// Every tag names one byte, none twice, and the annotations' radios keep byte 14 to themselves.
TEST(OptionsImpressionBulletins, OctetDeChaqueCase) {
    struct Cas {
        int tag, octet;
    } cas[] = {{0, 0}, {1, 2}, {4, 8}, {5, 10}, {6, 12}, {7, 1}, {9, 5}, {12, 11},
               {13, 13}, {14, 15}, {15, 16}, {16, 17}, {17, 18}, {-1, -1}, {18, -1}};
    for (const Cas& c : cas) EXPECT_EQ(OctetOptionDuTag(c.tag), c.octet) << c.tag;
    std::set<int> octets;
    for (int tag = 0; tag < kNombreCasesOptions; ++tag) octets.insert(OctetOptionDuTag(tag));
    EXPECT_EQ(octets.size(), size_t(kNombreCasesOptions));
    EXPECT_EQ(octets.count(kOctetAnnotations), 0u);
    EXPECT_EQ(*octets.begin(), 0);
    EXPECT_EQ(*octets.rbegin(), 18);
}

// Each flag cleared alone, the others at 1 (a new base): exactly its own choice changes.
TEST(OptionsImpressionBulletins, UnDrapeauUnChoix) {
    using Lire = std::function<bool(const SelectionServicesBulletin&)>;
    const Lire lectures[19] = {
        [](const SelectionServicesBulletin& s) { return s.Annotations[0]; },
        [](const SelectionServicesBulletin& s) { return s.AnnotationsSousServices[0]; },
        [](const SelectionServicesBulletin& s) { return s.Annotations[1]; },
        [](const SelectionServicesBulletin& s) { return s.AnnotationsSousServices[1]; },
        [](const SelectionServicesBulletin& s) { return s.Annotations[2]; },
        [](const SelectionServicesBulletin& s) { return s.AnnotationsSousServices[2]; },
        [](const SelectionServicesBulletin& s) { return s.Annotations[3]; },
        [](const SelectionServicesBulletin& s) { return s.AnnotationsSousServices[3]; },
        [](const SelectionServicesBulletin& s) { return s.Annotations[4]; },
        [](const SelectionServicesBulletin& s) { return s.AnnotationsSousServices[4]; },
        [](const SelectionServicesBulletin& s) { return s.SansNote; },
        [](const SelectionServicesBulletin& s) { return s.SousServicesSansNote; },
        [](const SelectionServicesBulletin& s) { return s.SansDevoir; },
        [](const SelectionServicesBulletin& s) { return s.SousServicesSansDevoir; },
        // 1 prints the annotations
        [](const SelectionServicesBulletin& s) { return !s.SansAnnotations; },
        [](const SelectionServicesBulletin& s) { return s.CoefficientZero; },
        [](const SelectionServicesBulletin& s) { return s.SousServicesCoefficientZero; },
        [](const SelectionServicesBulletin& s) { return s.SansAppreciation; },
        [](const SelectionServicesBulletin& s) { return s.SousServicesSansAppreciation; },
    };
    std::array<uint8_t, 19> tous;
    tous.fill(1);
    const SelectionServicesBulletin base = SelectionDesOptionsImpression(tous);
    for (size_t i = 0; i < 19; ++i) EXPECT_TRUE(lectures[i](base)) << i;
    for (size_t octet = 0; octet < 19; ++octet) {
        std::array<uint8_t, 19> o = tous;
        o[octet] = 0;
        const SelectionServicesBulletin s = SelectionDesOptionsImpression(o);
        for (size_t i = 0; i < 19; ++i) EXPECT_EQ(lectures[i](s), i != octet) << "octet " << octet << ", choix " << i;
    }
    // a stored byte other than 0 or 1 counts as set
    tous.fill(0x19);
    const SelectionServicesBulletin s = SelectionDesOptionsImpression(tous);
    for (size_t i = 0; i < 19; ++i) EXPECT_TRUE(lectures[i](s)) << i;
}

// The settings' own "services without marks" is not one of the block's: it is left as it was.
TEST(OptionsImpressionBulletins, ChoixDesReglagesInchange) {
    std::array<uint8_t, 19> zeros{};
    for (bool reglage : {false, true}) {
        SelectionServicesBulletin depart;
        depart.ServicesSansNote = reglage;
        EXPECT_EQ(SelectionDesOptionsImpression(zeros, depart).ServicesSansNote, reglage);
    }
}

} // namespace
} // namespace tvl
