// The printed rows of the averages by orientation: eight orientations make two pages of
// orientations (six, then two: 19 and 7 columns used), the second from the top of a new page with
// the title, step and level rows again; the header block is ten rows and a subject row never starts
// with four rows or fewer left on its page; pages of orientations never leave a blank page; the
// values as NoteEnTexte writes them; no room: no row at all, where the headers would otherwise be
// appended without end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"
#include "objectdb/Traduction.h"

using namespace tvl;

namespace {

TNote NoteImpSmo(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }

SourceImpStatMoyenneOrientation SourceImpSmo(size_t orientations, size_t lignes) {
    SourceImpStatMoyenneOrientation s;
    for (size_t o = 0; o < orientations; ++o) s.Orientations.push_back("OR" + std::to_string(o + 1));
    for (size_t i = 0; i < lignes; ++i) {
        LigneStatMoyennes l;
        l.Nom = "Ligne " + std::to_string(i + 1);
        for (size_t o = 0; o < orientations; ++o) {
            l.Basse.push_back(NoteImpSmo(uint32_t(o + 1)));
            l.Moyenne.push_back(o == 1 ? kNoteSansValeur : NoteImpSmo(uint32_t(o + 5), 50));
            l.Haute.push_back(NoteImpSmo(uint32_t(o + 10)));
        }
        s.Lignes.push_back(l);
    }
    for (size_t o = 0; o < orientations; ++o) {
        s.Generale.Basse.push_back(0);
        s.Generale.Moyenne.push_back(NoteImpSmo(12, 25));
        s.Generale.Haute.push_back(NoteImpSmo(20));
    }
    s.Ordonnee = 0;
    s.TexteOrdonnee = "Matières";
    s.TexteEtape = "Décision";
    s.Niveau = "3EME";
    return s;
}

// One letter a row: T title, E step, N level, O orientations, M "-, M, +", L a note row, G the
// general row, . a blank one.
std::string GenresImpSmo(const std::vector<LigneImpStatMoyenneOrientation>& v) {
    std::string g;
    for (const LigneImpStatMoyenneOrientation& l : v) g += ".TENOMLG"[l.Genre];
    return g;
}

const std::string kEnteteImpSmo = "T.E.N.O.M.";

TEST(ImpStatMoyenneOrientation, HuitOrientationsSurDeuxPagesDOrientations) {
    const auto v = LignesImpStatMoyenneOrientation(SourceImpSmo(8, 3), 40);
    const std::string bloc = kEnteteImpSmo + "L.L.L.G.";
    ASSERT_EQ(GenresImpSmo(v), bloc + std::string(40 - bloc.size(), '.') + bloc);
    ASSERT_EQ(kEnteteImpSmo.size(), kLignesEnteteImpStatMoy);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].ColonnesUtilisees, i < 40 ? 19u : 7u) << i;
    // the orientations' codes over their three columns, the level and the step
    const LigneImpStatMoyenneOrientation &o1 = v[6], &o2 = v[46];
    EXPECT_EQ(o1.Libelle.Texte(), "Matières");
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(o1.Cellules[3 * k].Texte(), "OR" + std::to_string(k + 1));
    EXPECT_EQ(o1.Cellules[1].Texte(), "");
    EXPECT_EQ(o2.Cellules[0].Texte(), "OR7");
    EXPECT_EQ(o2.Cellules[3].Texte(), "OR8");
    EXPECT_EQ(o2.Cellules[6].Texte(), "");
    EXPECT_EQ(v[0].Libelle.Texte(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere"));
    EXPECT_EQ(v[2].Libelle.Texte(), "Décision");
    EXPECT_EQ(v[4].Libelle.Texte(), TraduireCle("EcnImpStatMoyenneOrientationNiveau") + " 3EME");
    EXPECT_EQ(v[8].Cellules[0].Texte(), "-");
    EXPECT_EQ(v[8].Cellules[1].Texte(), "M");
    EXPECT_EQ(v[8].Cellules[17].Texte(), "+");
    // the values of the page's orientations; an empty one prints nothing
    const LigneImpStatMoyenneOrientation& l = v[10];
    EXPECT_EQ(l.Libelle.Texte(), "Ligne 1");
    EXPECT_EQ(l.Cellules[0].Texte(), NoteEnTexte(NoteImpSmo(1), false, false));
    EXPECT_EQ(l.Cellules[1].Texte(), NoteEnTexte(NoteImpSmo(5, 50), false, false));
    EXPECT_EQ(l.Cellules[2].Texte(), NoteEnTexte(NoteImpSmo(10), false, false));
    EXPECT_EQ(l.Cellules[4].Texte(), "");
    EXPECT_EQ(v[50].Cellules[0].Texte(), NoteEnTexte(NoteImpSmo(7), false, false));
    EXPECT_EQ(v[50].Cellules[4].Texte(), NoteEnTexte(NoteImpSmo(12, 50), false, false));
    const LigneImpStatMoyenneOrientation& g = v[16];
    EXPECT_EQ(g.Libelle.Texte(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneGenerale"));
    EXPECT_EQ(g.Cellules[0].Texte(), NoteEnTexte(0, false, false));
    EXPECT_EQ(g.Cellules[2].Texte(), NoteEnTexte(NoteImpSmo(20), false, false));
    // the class mode's title
    SourceImpStatMoyenneOrientation parClasse = SourceImpSmo(2, 1);
    parClasse.Ordonnee = 1;
    EXPECT_EQ(LignesImpStatMoyenneOrientation(parClasse, 40)[0].Libelle.Texte(),
              TraduireCle("EcnAffStatMoyenneOrientationMoyenneParClasse"));
}

TEST(ImpStatMoyenneOrientation, UneLigneNeCommenceJamaisAQuatreLignesDuBas) {
    struct Cas {
        size_t orientations, lignes;
        uint32_t parPage;
        std::string genres;
    };
    const Cas cas[] = {
        // pages of 20: three subject rows after the headers, the fourth on a new page under them
        {2, 5, 20, kEnteteImpSmo + "L.L.L." + "...." + kEnteteImpSmo + "L.L.G."},
        // the fewest rows a page may hold: one subject row a page
        {2, 3, 15, kEnteteImpSmo + "L." + "..." + kEnteteImpSmo + "L." + "..." + kEnteteImpSmo + "L.G."},
        // no subject row: the headers and the general row
        {3, 0, 15, kEnteteImpSmo + "G."},
        // no orientation: nothing at all
        {0, 3, 40, ""},
        // no room for the headers and a subject row: nothing, instead of headers without end
        {2, 3, 14, ""},
        {2, 3, 10, ""},
        {2, 3, 0, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(GenresImpSmo(LignesImpStatMoyenneOrientation(SourceImpSmo(c.orientations, c.lignes), c.parPage)), c.genres)
            << c.orientations << " orientations, " << c.lignes << " rows, " << c.parPage << " a page";
    }

    // whatever the page size: every title row at a page's top, every note row with more than four
    // rows left, and no page of blank rows alone
    for (uint32_t parPage = kLignesParPageMinImpStatMoy; parPage <= 40; ++parPage)
        for (size_t lignes : {0u, 1u, 2u, 7u, 13u})
            for (size_t orientations : {1u, 6u, 8u, 13u}) {
                const auto v = LignesImpStatMoyenneOrientation(SourceImpSmo(orientations, lignes), parPage);
                SCOPED_TRACE(std::to_string(parPage) + " a page, " + std::to_string(lignes) + " rows, " +
                             std::to_string(orientations) + " orientations");
                size_t titres = 0;
                for (size_t i = 0; i < v.size(); ++i) {
                    if (v[i].Genre == kTitrePageImpStatMoy) {
                        EXPECT_EQ(i % parPage, 0u) << i;
                        ++titres;
                    }
                    if (v[i].Genre == kNoteImpStatMoy) {
                        EXPECT_LT(i % parPage + 4, parPage) << i;
                    }
                }
                EXPECT_EQ(titres, (v.size() + parPage - 1) / parPage) << "a title at the top of every page";
                EXPECT_GE(titres, (orientations + 5) / 6);
            }
}

} // namespace
