// The marks tables cut into printed pages: the page arithmetic of the builder (rows a page, pupils
// down, tests across, the class-average row, blank tables, empty columns) as a table of cases, the
// fixed columns a service gets, and every printed cell of a service's table against the text the
// marks grid gives for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "marks/impressions/TableauxNotesImpression.h"
#include "marks/saisie/TvlAffNote.h"
#include "objectdb/Traduction.h"

namespace essai {
namespace {

using namespace tvl;

struct CasPages {
    const char* nom;
    ParametresPagesNotes p;
    // per page: pupils, test columns printed, of which tests, average row, blank rows
    std::vector<std::array<uint32_t, 5>> pages;
};

TEST(PagesTableauNotes, ArithmetiqueDesPages) {
    const auto P = [](uint32_t eleves, uint32_t devoirs, uint32_t r, uint32_t m, uint32_t c, bool vierge = false,
                      bool sans = false, bool completer = false) {
        ParametresPagesNotes p;
        p.Eleves = eleves;
        p.Devoirs = devoirs;
        p.LignesParPage = r;
        p.Maximum = m;
        p.Tiennent = c;
        p.Vierge = vierge;
        p.SansDevoirs = sans;
        p.Completer = completer;
        return p;
    };
    const CasPages cas[] = {
        // 23 then 22 pupils; the average row fills the second page (7 + 22 + 1)
        {"45 pupils at 30 rows", P(45, 5, 30, 20, 20), {{23, 5, 5, 0, 0}, {22, 5, 5, 1, 0}}},
        // two full pages, then the header block, the average row and blank rows
        {"46 pupils at 30 rows", P(46, 5, 30, 20, 20), {{23, 5, 5, 0, 0}, {23, 5, 5, 0, 0}, {0, 5, 5, 1, 22}}},
        {"blank table of 22 pupils", P(22, 3, 30, 20, 20, true), {{22, 20, 0, 0, 1}}},
        {"blank table of 23 pupils, one full page", P(23, 3, 30, 20, 20, true), {{23, 20, 0, 0, 0}}},
        {"25 tests at 10 a page", P(10, 25, 30, 10, 20), {{10, 10, 10, 1, 12}, {10, 10, 10, 1, 12}, {10, 5, 5, 1, 12}}},
        {"25 tests, empty columns", P(10, 25, 30, 10, 20, false, false, true),
         {{10, 10, 10, 1, 12}, {10, 10, 10, 1, 12}, {10, 10, 5, 1, 12}}},
        {"the width fits fewer than the maximum", P(10, 25, 30, 20, 12), {{10, 12, 12, 1, 12}, {10, 12, 12, 1, 12}, {10, 1, 1, 1, 12}}},
        // a page carries 40 test columns at most, whatever the user chose
        {"99 chosen, 50 fit", P(5, 45, 30, 99, 50), {{5, 40, 40, 1, 17}, {5, 5, 5, 1, 17}}},
        {"nothing fits is taken as the row's maximum", P(5, 45, 30, 99, 0), {{5, 40, 40, 1, 17}, {5, 5, 5, 1, 17}}},
        {"a service without tests taken as such", P(4, 0, 20, 20, 20, false, true), {{4, 20, 0, 1, 8}}},
        {"a service without tests left out", P(4, 0, 20, 20, 20), {}},
        {"no pupil: header block and average row", P(0, 2, 20, 20, 20), {{0, 2, 2, 1, 12}}},
        {"seven rows a page build nothing", P(10, 5, 7, 20, 20), {}},
        {"eight rows a page: one pupil a page", P(2, 1, 8, 20, 20), {{1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, {0, 1, 1, 1, 0}}},
    };
    for (const CasPages& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<PageTableauNotes> pages = PagesTableauNotes(c.p);
        ASSERT_EQ(pages.size(), c.pages.size());
        uint32_t eleve = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            const PageTableauNotes& x = pages[i];
            EXPECT_EQ(x.Eleves, c.pages[i][0]);
            EXPECT_EQ(x.Colonnes, c.pages[i][1]);
            EXPECT_EQ(x.Devoirs, c.pages[i][2]);
            EXPECT_EQ(x.LigneMoyenne, c.pages[i][3] != 0);
            EXPECT_EQ(x.LignesBlanches, c.pages[i][4]);
            // every page exactly R rows
            EXPECT_EQ(kLignesEnteteTableauNotes + x.Eleves + (x.LigneMoyenne ? 1 : 0) + x.LignesBlanches, c.p.LignesParPage);
            // the pupils follow on from one vertical page to the next
            if (x.PremierDevoir == 0) {
                EXPECT_EQ(x.PremierEleve, eleve);
                eleve += x.Eleves;
            }
        }
        EXPECT_EQ(eleve, pages.empty() ? 0u : c.p.Eleves);
    }
}

TEST(PagesTableauNotes, LesColonnesDesPagesHorizontalesSeSuivent) {
    ParametresPagesNotes p;
    p.Eleves = 30;
    p.Devoirs = 25;
    p.LignesParPage = 30;
    p.Maximum = 10;
    p.Tiennent = 20;
    const std::vector<PageTableauNotes> pages = PagesTableauNotes(p);
    // two vertical pages, each with its three horizontal ones in column order
    ASSERT_EQ(pages.size(), 6u);
    const uint32_t premiers[] = {0, 10, 20, 0, 10, 20};
    const uint32_t eleves[] = {0, 0, 0, 23, 23, 23};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].PremierDevoir, premiers[i]) << i;
        EXPECT_EQ(pages[i].PremierEleve, eleves[i]) << i;
    }
}

class TableauxNotesEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        GrilleNotesCourante = &grille;
        document.Creer();
    }
    void TearDown() override {
        document.Liberer();
        LibererGrilleNotes();
        GrilleNotesCourante = nullptr;
        EcoleDesMoyennes::TearDown();
    }
    std::vector<TypeLigneImpressionNotes> Lignes() {
        std::vector<TypeLigneImpressionNotes> v;
        for (uint32_t n = 1; n <= document.Nombre(); ++n)
            if (document.Lire(n)) v.push_back(document.Courante());
        return v;
    }
    GeometrieTableauNotes Geometrie(const ContexteTableauNotes& x, const OptionsTableauNotes& o) {
        return CalculerLargeursColonnesNotes(grille, x, o, !grille.Colonnes.empty(), 20, 2770, 45);
    }
    GrilleNotes grille;
    DocumentTableauxNotes document;
};

// Every printed cell of every pupil row and of the average row is the grid's text for it, in the
// grid's display order; a mark not entered yet prints "?", a mark without value "-".
TEST_F(TableauxNotesEcole, ChaqueCelluleImprimeeEstLeTexteDeLaGrille) {
    ConstruireGrilleNotes(3, FR, LongSet(), false, false);
    ASSERT_EQ(grille.Lignes.size(), 3u);
    ASSERT_EQ(grille.Colonnes.size(), 4u);
    // sorted on the net average, as the screen may be
    grille.ColonneTri = 4;
    CalculerClesTriGrilleNotes();
    // a row's mark not entered yet, and one without value
    grille.Lignes[0].Notes[1] = kNoteSansValeurEncore;
    grille.Lignes[1].Notes[2] = kNoteSansValeur;
    ContexteTableauNotes x;
    x.Rang = x.NombreNotes = true;
    x.ColonneBonus = true;
    OptionsTableauNotes o;
    const GeometrieTableauNotes geo = Geometrie(x, o);
    std::vector<PageImprimeeNotes> pages;
    ConstruireTableauxNotes(document, grille, {"Classe : 3A", "Matière : FR", "Professeur : M. X", "Période : T1"}, x, o, false, geo, 30,
                            pages);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<TypeLigneImpressionNotes> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 30u);
    EXPECT_EQ(lignes[0].Libelle.Texte(), "Classe : 3A");
    EXPECT_EQ(lignes[3].Genre, tnBlanche);
    EXPECT_EQ(lignes[5].Genre, tnTitre);
    EXPECT_EQ(lignes[6].Libelle.Texte(), "3 " + TraduireCle("TvlConstEleves"));
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const TypeLigneImpressionNotes& l = lignes[7 + k];
        ASSERT_EQ(l.Genre, tnEleve);
        grille.LigneCourante = grille.Ordre[k];
        const LigneEleveGrille& e = grille.Lignes[grille.LigneCourante];
        EXPECT_EQ(l.Libelle.Texte(), TexteNomEleveLigne(e));
        EXPECT_EQ(l.Moyenne.Texte(), TexteMoyenneNetteLigne(grille));
        EXPECT_EQ(l.MoyenneBrute.Texte(), TexteMoyenneBruteLigne(grille));
        EXPECT_EQ(l.Bonus.Texte(), TexteBonusLigne(e));
        EXPECT_EQ(l.Rang.Texte(), std::to_string(e.Rang));
        EXPECT_EQ(l.NombreNotes.Texte(), std::to_string(e.NombreNotes));
        for (size_t c = 0; c < grille.Colonnes.size(); ++c) {
            const std::string attendu = e.Notes[c] == kNoteSansValeurEncore ? "?"
                                        : e.Notes[c] == kNoteSansValeur   ? "-"
                                                                          : TexteNoteCellule(c, grille);
            EXPECT_EQ(l.Notes[c].Texte(), attendu) << c;
            EXPECT_EQ(TexteNoteImpression(c, grille), attendu) << c;
        }
        EXPECT_TRUE(l.Notes[4].Texte().empty());
    }
    // the pupils of the net-average order: C first
    EXPECT_EQ(lignes[7].Libelle.Texte(), TexteNomEleveLigne(grille.Lignes[grille.Ordre[0]]));
    const TypeLigneImpressionNotes& m = lignes[10];
    ASSERT_EQ(m.Genre, tnMoyenne);
    EXPECT_EQ(m.Libelle.Texte(), TraduireCle("EcnAffNoteMoyenneClasse"));
    EXPECT_EQ(m.Moyenne.Texte(), TexteMoyenneNetteClasse(grille));
    EXPECT_EQ(m.MoyenneBrute.Texte(), TexteMoyenneBruteClasse(grille));
    for (size_t c = 0; c < grille.Colonnes.size(); ++c) EXPECT_EQ(m.Titre1[c].Texte(), TexteMoyenneColonne(c, grille)) << c;
    // the dates row holds the screen's dates
    for (size_t c = 0; c < grille.Colonnes.size(); ++c) EXPECT_EQ(lignes[6].Titre1[c].Texte(), TexteDateColonne(grille.Colonnes[c])) << c;
    for (size_t k = 11; k < lignes.size(); ++k) EXPECT_EQ(lignes[k].Genre, tnBlanche) << k;
}

// A "?" cell is light grey, white in black and white; the alternate colour tints the 1st and 3rd
// pupil of the page.
TEST_F(TableauxNotesEcole, CouleursDesCellules) {
    ConstruireGrilleNotes(3, FR, LongSet(), false, false);
    grille.Lignes[grille.Ordre[1]].Notes[0] = kNoteSansValeurEncore;
    for (bool noir : {false, true}) {
        SCOPED_TRACE(noir);
        document.Creer();
        ContexteTableauNotes x;
        OptionsTableauNotes o;
        o.Alterner = true;
        o.NoirEtBlanc = noir;
        o.CouleurAlternee = vcl::TColor(0x123456);
        std::vector<PageImprimeeNotes> pages;
        ConstruireTableauxNotes(document, grille, {}, x, o, false, Geometrie(x, o), 30, pages);
        const std::vector<TypeLigneImpressionNotes> l = Lignes();
        const uint32_t teinte = noir ? uint32_t(vcl::clSilver) : 0x123456u;
        EXPECT_EQ(l[7].CouleurLigne, teinte);
        EXPECT_EQ(l[8].CouleurLigne, uint32_t(vcl::clWhite));
        EXPECT_EQ(l[9].CouleurLigne, teinte);
        EXPECT_EQ(l[8].Notes[0].Texte(), "?");
        EXPECT_EQ(l[8].CouleursCellules[0], noir ? uint32_t(vcl::clWhite) : 0xE1E1E1u);
    }
}

// A blank table: no mark, no count, no average, the columns without titles; its name column and
// pupils only.
TEST_F(TableauxNotesEcole, TableauVierge) {
    ConstruireGrilleNotes(3, FR, LongSet(), false, false);
    ContexteTableauNotes x;
    x.Rang = x.NombreNotes = x.ColonneBonus = true;
    OptionsTableauNotes o;
    o.Vierge = true;
    o.MoyennesEleves = false;
    const GeometrieTableauNotes geo = Geometrie(x, o);
    ASSERT_EQ(geo.Fixes.size(), 1u);
    EXPECT_EQ(geo.Fixes[0].Genre, ColonneFixeNotes::Nom);
    std::vector<PageImprimeeNotes> pages;
    ConstruireTableauxNotes(document, grille, {}, x, o, false, geo, 30, pages);
    ASSERT_EQ(pages.size(), 1u);
    // as many empty columns as the maximum and the width allow
    EXPECT_EQ(pages[0].Colonnes, std::min(20u, geo.Tiennent));
    const std::vector<TypeLigneImpressionNotes> l = Lignes();
    ASSERT_EQ(l.size(), 30u);
    for (size_t k = 5; k < l.size(); ++k) {
        for (size_t c = 0; c < kColonnesDevoirsTableauNotes; ++c) {
            EXPECT_TRUE(l[k].Notes[c].Texte().empty());
            if (l[k].Genre != tnDates) {
                EXPECT_TRUE(l[k].Titre1[c].Texte().empty());
            }
        }
        EXPECT_TRUE(l[k].Moyenne.Texte().empty());
        EXPECT_NE(l[k].Genre, tnMoyenne);
    }
    EXPECT_TRUE(l[6].Titre1[0].Texte().empty());
}

// The fixed columns follow what the screen shows: rank and count only with tests and data, the
// raw average when shown, the period columns in the screen's order in the period-averages mode.
TEST_F(TableauxNotesEcole, ColonnesFixes) {
    ConstruireGrilleNotes(3, FR, LongSet(), false, false);
    using G = ColonneFixeNotes;
    const auto genres = [](const GeometrieTableauNotes& g) {
        std::vector<std::pair<G, int32_t>> v;
        for (const auto& c : g.Fixes) v.push_back({c.Genre, c.Genre == G::Periode ? c.Indice : 0});
        return v;
    };
    ContexteTableauNotes x;
    x.Rang = x.NombreNotes = x.ColonneBonus = true;
    OptionsTableauNotes o;
    std::vector<std::pair<G, int32_t>> attendu = {{G::Nom, 0}, {G::Rang, 0}, {G::NombreNotes, 0}, {G::Moyenne, 0}, {G::MoyenneBrute, 0}};
    for (size_t i = 0; i < grille.SousServices.size(); ++i) attendu.push_back({G::SousMoyenne, 0});
    attendu.push_back({G::Bonus, 0});
    EXPECT_EQ(genres(Geometrie(x, o)), attendu);
    x.MoyenneBrute = false;
    o.MoyennesEleves = false;
    EXPECT_EQ(genres(Geometrie(x, o)), (std::vector<std::pair<G, int32_t>>{{G::Nom, 0}, {G::Rang, 0}, {G::NombreNotes, 0}, {G::Bonus, 0}}));
    // the period-averages mode: no group and no bonus column; periods 3, 2, 1 unless chronological
    grille.ModeAnnee = true;
    o.MoyennesEleves = true;
    x.Periodes = 3;
    EXPECT_EQ(genres(Geometrie(x, o)), (std::vector<std::pair<G, int32_t>>{
                                           {G::Nom, 0}, {G::Rang, 0}, {G::NombreNotes, 0}, {G::Moyenne, 0}, {G::Periode, 3}, {G::Periode, 2}, {G::Periode, 1}}));
    x.Periodes = 2;
    x.Chronologique = true;
    EXPECT_EQ(genres(Geometrie(x, o)),
              (std::vector<std::pair<G, int32_t>>{{G::Nom, 0}, {G::Rang, 0}, {G::NombreNotes, 0}, {G::Moyenne, 0}, {G::Periode, 1}, {G::Periode, 2}}));
    // a group service gets the class column
    grille.ColonneClasse = true;
    EXPECT_EQ(Geometrie(x, o).Fixes[1].Genre, G::Classe);
}

// Widths: the name three and a half test columns; the fitting count from the width left by the
// fixed columns and the slanted titles; widened, the test columns share the page.
TEST_F(TableauxNotesEcole, Largeurs) {
    ConstruireGrilleNotes(3, FR, LongSet(), false, false);
    ContexteTableauNotes x;
    OptionsTableauNotes o;
    o.MoyennesEleves = false;
    // "9" 20 wide: a column 120, the name 420; 2770 - 420 - slant (floor(tan 27 x 6 x 45) = 137)
    const GeometrieTableauNotes g = CalculerLargeursColonnesNotes(grille, x, o, true, 20, 2770, 45);
    ASSERT_EQ(g.Fixes.size(), 1u);
    EXPECT_EQ(g.Fixes[0].Largeur, 420);
    EXPECT_EQ(g.LargeurDevoir, 120);
    EXPECT_EQ(CalculerDecalageOblique(45), 137);
    EXPECT_EQ(g.Tiennent, uint32_t((2770 - 420 - 137) / 120));
    EXPECT_TRUE(g.Place);
    // 4 tests spread over the page
    o.Elargir = true;
    const GeometrieTableauNotes e = CalculerLargeursColonnesNotes(grille, x, o, true, 20, 2770, 45);
    EXPECT_EQ(e.LargeurDevoir, std::floor((2770 - 420 - 137) / 4.0));
    EXPECT_EQ(e.Tiennent, g.Tiennent);
    // no room for one test column
    const GeometrieTableauNotes n = CalculerLargeursColonnesNotes(grille, x, o, true, 20, 600, 45);
    EXPECT_FALSE(n.Place);
}

TEST(TableauxNotes, LignesDuTitreDUnDevoir) {
    OptionsTableauNotes o;
    EXPECT_EQ(NombreLignesTitreDevoir(o), 3);
    o.TitreSousMatiere = false;
    EXPECT_EQ(NombreLignesTitreDevoir(o), 2);
    o.TitreFacultatif = false;
    EXPECT_EQ(NombreLignesTitreDevoir(o), 2);
    o.TitreCommentaire = o.TitreCoefficient = false;
    EXPECT_EQ(NombreLignesTitreDevoir(o), 0);
    o.TitreMatiere = true;
    EXPECT_EQ(NombreLignesTitreDevoir(o), 1);
}

} // namespace
} // namespace essai
