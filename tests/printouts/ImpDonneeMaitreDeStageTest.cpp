// The internship supervisors printout's page arithmetic: one framed block per supervisor, one row
// per intern; a block that would straddle a page and fits on one moves to the next page, a block
// longer than a page is split and its first row on each page starts the frames again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"

namespace tvl {
namespace {

// A block as a string: "s3" a block start whose frames span 3 rows, "." a row under the frames.
std::string Lignes(const DispositionBloc& d) {
    std::string s;
    for (const auto& l : d.Lignes) s += l.Debut ? "s" + std::to_string(l.Etendue) + " " : std::string(". ");
    return s;
}

TEST(ImpDonneeMaitreDeStage, BlocsEtPages) {
    struct Cas {
        const char* cas;
        uint32_t faites, lignes, parPage;
        uint32_t blanches;
        const char* disposition;
    };
    const Cas cas[] = {
        {"three interns in one block", 0, 3, 10, 0, "s3 . . "},
        {"no intern: one row", 4, 1, 10, 0, "s1 "},
        {"fits in what is left of the page", 7, 3, 10, 0, "s3 . . "},
        {"would straddle: moves to the next page", 8, 3, 10, 2, "s3 . . "},
        {"at the top of a page already", 10, 3, 10, 0, "s3 . . "},
        {"exactly a page from a page top", 20, 10, 10, 0, "s10 . . . . . . . . . "},
        {"a page long, mid-page: moves", 5, 10, 10, 5, "s10 . . . . . . . . . "},
        {"longer than a page from the top: the supervisor again on page 2", 0, 6, 4, 0, "s4 . . . s2 . "},
        {"longer than a page mid-page: split where it falls", 3, 6, 4, 0, "s1 s4 . . . s1 "},
        {"no page size yet", 3, 2, 0, 0, "s2 . "},
    };
    for (const Cas& c : cas) {
        const DispositionBloc d = DisposerBlocMaitreDeStage(c.faites, c.lignes, c.parPage);
        EXPECT_EQ(d.Blanches, c.blanches) << c.cas;
        EXPECT_EQ(Lignes(d), c.disposition) << c.cas;
    }
}

} // namespace
} // namespace tvl
