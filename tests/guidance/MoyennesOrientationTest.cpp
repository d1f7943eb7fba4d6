// The yearly averages by orientation over the averages' school (tests/marks/EcoleListeOrientation.h):
// the rows of a class and of a level, a pupil who changed class, the subject columns of a level, the
// rounding codes, the sort by any column with empty cells and gone records last, and the clipboard
// text byte for byte; then the printout's column plan and its pages of rows and subject columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guidance/impressions/ImpMoyenneOrientation.h"
#include "marks/EcoleListeOrientation.h"
#include "objectdb/Traduction.h"
#include "tables/orientation/MoyennesOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"

using namespace tvl;

namespace {

// A mark's text with the user's decimal separator.
std::string AvecSeparateurMoyOrient(std::string texte) {
    const std::string un = NoteEnTexte(essai::EmN(1, 50), false, false);
    std::replace(texte.begin(), texte.end(), '.', un.size() > 1 ? un[1] : '.');
    return texte;
}

class MoyennesOrientationEcole : public essai::EcoleListeOrientation {
protected:
    void SetUp() override {
        essai::EcoleListeOrientation::SetUp();
        // French and maths are the level's, shown in that order; Latin too, then a subject no
        // service teaches
        for (uint32_t m : {metaMA, metaFR, metaLAT})
            ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, m));
        ASSERT_TRUE(MetaMatieresCreer("M9", "Ref9", 1));
        ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, NumeroCourant(UniteMetaMatieres())));
    }
    uint32_t Construire(TypeMoyennesOrientation& m, uint32_t c, uint8_t arrondi = 0) {
        return MoyennesOrientationConstruire(m, niveau, c, {classe}, arrondi);
    }
    static long Compter(const TypeMoyennesOrientation& m, uint32_t eleve) {
        return std::count_if(m.Lignes.begin(), m.Lignes.end(),
                             [&](const LigneMoyennesOrientation& l) { return l.Eleve == eleve; });
    }
    static std::vector<uint32_t> Eleves(const TypeMoyennesOrientation& m) {
        std::vector<uint32_t> v;
        for (const LigneMoyennesOrientation& l : m.Lignes)
            v.push_back(l.Eleve);
        return v;
    }
    static const LigneMoyennesOrientation& De(const TypeMoyennesOrientation& m, uint32_t eleve) {
        return *std::find_if(m.Lignes.begin(), m.Lignes.end(),
                             [&](const LigneMoyennesOrientation& l) { return l.Eleve == eleve; });
    }
};

// The class's four pupils, D who came in the second trimester among them, in name order; each with
// the orientation of his last step (effective, else definitive, else decision...), the yearly
// averages of the class's scheme, one column per taught subject of the level in its order.
TEST_F(MoyennesOrientationEcole, LignesDeLaClasse) {
    TypeMoyennesOrientation m;
    ASSERT_EQ(Construire(m, classe), 4u);
    EXPECT_EQ(Eleves(m), (std::vector<uint32_t>{A, B, C, D}));
    EXPECT_EQ(m.Matieres, (std::vector<uint32_t>{metaMA, metaFR, metaLAT})) << "the untaught subject left out";
    EXPECT_EQ(MoyennesOrientationMatiere(m, 2).Chaine, "M0");
    EXPECT_EQ(MoyennesOrientationMatiere(m, 4).Chaine, "") << "beyond the columns";
    struct Cas {
        uint32_t Eleve;
        const char* Orientation;
    };
    for (const Cas& c : {Cas{A, "2GT"}, Cas{B, ""}, Cas{C, "CAP"}, Cas{D, "2GT"}}) {
        SCOPED_TRACE(c.Orientation);
        const LigneMoyennesOrientation& l = De(m, c.Eleve);
        EXPECT_EQ(MoyennesOrientationOrientation(l), c.Orientation);
        EXPECT_EQ(MoyennesOrientationClasse(l), "3A");
        EXPECT_EQ(l.Moyennes.Nombre, 3u);
        EXPECT_EQ(l.MoyenneGenerale, MoyenneGeneraleEleveAnnee(ContexteCalculDuGenre(1), c.Eleve, 0, classe).Ponderee);
    }
    // A's French over the year, worked out by hand in the marks tests
    EXPECT_EQ(MoyennesOrientationMoyenneMatiere(De(m, A), 2, false), AvecSeparateurMoyOrient("12.96"));
    // D has no Latin: the cell is empty, the column kept
    EXPECT_EQ(MoyennesOrientationMoyenneMatiere(De(m, D), 3, false), "");
    EXPECT_EQ(MoyennesOrientationMoyenneMatiere(De(m, D), 9, false), "");
    // the screens' context is left as it was
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 1u);
    EXPECT_EQ(ModeCalculMoyennes, 2);
}

// A pupil who left 3A for 3B in the year is listed once, under 3B, for the level; not at all for
// 3A alone. The level's subjects are those some service of the level teaches.
TEST_F(MoyennesOrientationEcole, EleveQuiAChangeDeClasse) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t b3 = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(b3, 1));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 45999));
    ASSERT_TRUE(CreerRelationClasseEleve(b3, E, 46000, 46200));
    TypeMoyennesOrientation m;
    ASSERT_EQ(MoyennesOrientationConstruire(m, niveau, 0, {classe, b3}, 0), 5u);
    EXPECT_EQ(Compter(m, E), 1);
    EXPECT_EQ(MoyennesOrientationClasse(De(m, E)), "3B");
    EXPECT_EQ(m.Matieres, (std::vector<uint32_t>{metaMA, metaFR, metaLAT}));
    ASSERT_EQ(MoyennesOrientationConstruire(m, niveau, classe, {classe, b3}, 0), 4u);
    EXPECT_EQ(Compter(m, E), 0);
    // a class deleted meanwhile (not a number of the table) gives no row; a level without classes none
    EXPECT_EQ(MoyennesOrientationConstruire(m, niveau, 0, {9999}, 0), 0u);
    EXPECT_EQ(MoyennesOrientationConstruire(m, 0, 0, {classe}, 0), 0u);
    EXPECT_TRUE(m.Matieres.empty());
}

// Each rounding code rounds the general average and every subject average as NoteArrondir does,
// special codes and empty cells left; code 0 leaves them.
TEST_F(MoyennesOrientationEcole, CodesDArrondi) {
    TypeMoyennesOrientation brut;
    Construire(brut, classe, 0);
    bool change = false;
    for (uint8_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(int(code));
        TypeMoyennesOrientation m;
        Construire(m, classe, code);
        EXPECT_EQ(m.Arrondi, code);
        ASSERT_EQ(Eleves(m), Eleves(brut));
        for (size_t i = 0; i < m.Lignes.size(); ++i) {
            TNote g = brut.Lignes[i].MoyenneGenerale;
            NoteArrondir(g, code);
            EXPECT_EQ(m.Lignes[i].MoyenneGenerale, g);
            change = change || g != brut.Lignes[i].MoyenneGenerale;
            for (size_t n = 0; n < m.Matieres.size(); ++n) {
                TNote s = brut.Lignes[i].Moyennes.Notes[n];
                NoteArrondir(s, code);
                EXPECT_EQ(m.Lignes[i].Moyennes.Notes[n], s);
            }
        }
    }
    EXPECT_TRUE(change) << "some average of the school is not already round";
    // A's French, 12.96, by each code: up to the half point, the point, the tenth; nearest
    TypeMoyennesOrientation m;
    Construire(m, classe, 3);
    EXPECT_EQ(MoyennesOrientationMoyenneMatiere(De(m, A), 2, true), AvecSeparateurMoyOrient("13.00"));
    // a code out of range is none
    Construire(m, classe, 9);
    EXPECT_EQ(m.Arrondi, 0);
}

// The sort keys by column, on rows made by hand: averages from the highest, the special marks ahead
// of them, empty cells last, ties in the pupils' name order; an unknown column sorts by name.
TEST_F(MoyennesOrientationEcole, TriParColonne) {
    TypeMoyennesOrientation m;
    m.Matieres = {metaFR};
    struct Ligne {
        uint32_t Eleve, Position;
        TNote Moyenne;
    };
    const Ligne lignes[] = {{A, 5, essai::EmN(12)}, {B, 4, kNoteAbsent}, {C, 3, kNoteSansValeur}, {D, 2, essai::EmN(15)},
                            {9999, 1, essai::EmN(12)}};
    for (const Ligne& x : lignes) {
        LigneMoyennesOrientation l;
        l.Eleve = x.Eleve;
        l.PositionEleve = x.Position;
        l.MoyenneGenerale = x.Moyenne;
        ListeNotesAjouter(x.Moyenne, 256, false, false, false, 5120, false, l.Moyennes);
        m.Lignes.push_back(l);
    }
    struct Cas {
        const char* Colonne;
        std::vector<uint32_t> Ordre;
    };
    const Cas cas[] = {
        {"1", {B, D, 9999, A, C}},      // the subject: absent, 15, then the two 12 by name, empty last
        {"ColMoyenne", {B, D, 9999, A, C}},
        {"ColEleve", {D, C, B, A, 9999}}, // by name, the pupil gone last
        {"2", {9999, D, C, B, A}},       // a subject column the level does not have: name order
        {"ColInconnue", {9999, D, C, B, A}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Colonne);
        TrierMoyennesOrientation(m, NumeroColonneMoyennesOrientation(c.Colonne, m.Matieres.size()));
        EXPECT_EQ(Eleves(m), c.Ordre);
    }
    EXPECT_EQ(NumeroColonneMoyennesOrientation("ColOrientation", 1), 3u);
    EXPECT_EQ(NumeroColonneMoyennesOrientation("1", 1), 5u);
    EXPECT_EQ(NumeroColonneMoyennesOrientation("0", 1), 0u);
}

// The orientation column sorts by the orientations' codes, pupils without one last; a pupil deleted
// after the build reads empty and goes last by name.
TEST_F(MoyennesOrientationEcole, TriParOrientationEtEleveDisparu) {
    TypeMoyennesOrientation m;
    Construire(m, classe);
    TrierMoyennesOrientation(m, 3);
    EXPECT_EQ(Eleves(m), (std::vector<uint32_t>{A, D, C, B})) << "2GT before CAP: the codes' order, none last";
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), B));
    SupprimerEleve();
    TrierMoyennesOrientation(m, 1);
    EXPECT_EQ(Eleves(m), (std::vector<uint32_t>{A, C, D, B}));
    EXPECT_EQ(MoyennesOrientationEleve(m.Lignes.back()), "");
}

// The clipboard text: the title, the header, one line per row in the current order; a tab after
// every field, a lone carriage return after every line, averages on two integer digits.
TEST_F(MoyennesOrientationEcole, TexteDuPressePapier) {
    TypeMoyennesOrientation m;
    Construire(m, classe);
    // only French as column, for a text written out in full
    m.Matieres = {metaFR};
    for (LigneMoyennesOrientation& l : m.Lignes) {
        const TNote fr = l.Moyennes.Notes[1];
        ListeNotesVider(l.Moyennes);
        ListeNotesAjouter(fr, 256, false, false, false, 5120, false, l.Moyennes);
    }
    m.Lignes[3].Moyennes.Notes[0] = essai::EmN(8, 25);
    m.Lignes[1].MoyenneGenerale = kNoteAbsent;
    TrierMoyennesOrientation(m, 1);
    const std::string g0 = NoteEnTexte(m.Lignes[0].MoyenneGenerale, true, false),
                      g2 = NoteEnTexte(m.Lignes[2].MoyenneGenerale, true, false),
                      g3 = NoteEnTexte(m.Lignes[3].MoyenneGenerale, true, false),
                      f1 = NoteEnTexte(m.Lignes[1].Moyennes.Notes[0], true, false),
                      f2 = NoteEnTexte(m.Lignes[2].Moyennes.Notes[0], true, false);
    ASSERT_EQ(g3.size(), 5u) << "two integer digits";
    const std::string attendu = "3A\r"
                                "\xC9l\xE8ve\tClasse\tOrientation\tMoy. g\xE9n.\tM0\t\r"
                                "A\t3A\t2GT\t" + g0 + "\t" + AvecSeparateurMoyOrient("12.96") + "\t\r"
                                "B\t3A\t\t" + NoteEnTexte(kNoteAbsent, true, false) + "\t" + f1 + "\t\r"
                                "C\t3A\tCAP\t" + g2 + "\t" + f2 + "\t\r"
                                "D\t3A\t2GT\t" + g3 + "\t" + AvecSeparateurMoyOrient("08.25") + "\t\r";
    EXPECT_EQ(TexteCopieMoyennesOrientation(m, "3A"), attendu);
}

// The printout's plan: the free width divided by the average's column width, its whole part.
// 203 mm printable, rows of 4 mm, digits of 2 mm: N 40.6, O 25.38, K 16.92, M 14, D 12.23 (6 rows
// at 27 degrees); F = 93.88 and F / M = 6.71: 6 columns, where rounding would print a seventh past
// the margin.
TEST(ImpMoyenneOrientationPlan, ColonnesQuiTiennent) {
    struct Cas {
        const char* Nom;
        double Largeur;
        bool Niveau;
        size_t Matieres;
        int32_t Maximum;
        bool Elargir;
        bool Place;
        uint32_t Colonnes;
    };
    const Cas cas[] = {
        {"level, 25 subjects: the integer part of 6.71", 203, true, 25, 20, false, true, 6},
        {"one class: no class column, F / M = 7.91", 203, false, 25, 20, false, true, 7},
        {"at most 3 a page", 203, true, 25, 3, false, true, 3},
        {"fewer subjects than fit", 203, true, 2, 20, false, true, 2},
        {"no subject: the fixed columns alone", 203, true, 0, 20, true, true, 0},
        {"a page too narrow for one column", 40, true, 25, 20, false, false, 0},
        // F = 52.2 x 0.5917 - 26.23 = 4.66: the fixed columns fit, not one subject
        {"no subject, room for the fixed columns alone", 52.2, true, 0, 20, false, true, 0},
        {"one subject, the same page", 52.2, true, 1, 20, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        OptionsImpMoyenneOrientation o;
        o.NbMaxColonnes = c.Maximum;
        o.ElargirColonnes = c.Elargir;
        PlanImpMoyenneOrientation p;
        EXPECT_EQ(CalculerColonnesMoyenneOrientation(c.Largeur, 40, 20, c.Niveau, c.Matieres, o, p), c.Place);
        EXPECT_EQ(p.ColonnesParPage, c.Colonnes);
        if (c.Place) {
            EXPECT_LE(p.Nom + p.Classe + p.Voeu + p.Moyenne + p.Debord + p.ColonnesParPage * p.Matiere, c.Largeur + 1e-9)
                << "nothing past the margin";
        }
    }
    OptionsImpMoyenneOrientation o;
    o.ElargirColonnes = true;
    PlanImpMoyenneOrientation p;
    ASSERT_TRUE(CalculerColonnesMoyenneOrientation(190, 40, 20, true, 4, o, p));
    EXPECT_DOUBLE_EQ(p.Matiere, p.Libre / 4) << "the free width shared";
}

SourceImpMoyenneOrientation SourceImpMoyOrientEssai(size_t matieres, size_t eleves) {
    SourceImpMoyenneOrientation s;
    s.ModeNiveau = false;
    s.TexteClasse = "3A";
    for (size_t i = 1; i <= matieres; ++i)
        s.Matieres.push_back(uint32_t(100 + i));
    for (size_t e = 1; e <= eleves; ++e) {
        EleveImpMoyenneOrientation x;
        x.Nom = "E" + std::to_string(e);
        for (size_t i = 1; i <= matieres; ++i)
            x.Moyennes.push_back(std::to_string(e) + "/" + std::to_string(i));
        s.Eleves.push_back(x);
    }
    return s;
}

// The pages: each group of pupils that fills a page once per page of subject columns, each page
// opening on its six header rows and padded with blank rows to its end.
TEST(ImpMoyenneOrientationLignes, PagesDeColonnesEtDEleves) {
    struct Cas {
        const char* Nom;
        size_t Matieres, Eleves;
        uint32_t ParPage;
        std::vector<std::pair<size_t, size_t>> Colonnes; // first and last subject of each page
        std::vector<size_t> Premiers;                   // the first pupil of each page (from 1)
    };
    const Cas cas[] = {
        {"25 subjects at 20 a page, 30 pupils on a page", 25, 30, 40, {{1, 20}, {21, 25}}, {1, 1}},
        {"21 subjects: the second page holds the 21st alone", 21, 30, 40, {{1, 20}, {21, 21}}, {1, 1}},
        {"two groups of pupils", 25, 40, 40, {{1, 20}, {21, 25}, {1, 20}, {21, 25}}, {1, 1, 35, 35}},
        {"no subject", 0, 3, 40, {{1, 0}}, {1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const SourceImpMoyenneOrientation s = SourceImpMoyOrientEssai(c.Matieres, c.Eleves);
        const std::vector<LigneImpMoyenneOrientation> v = LignesImpMoyenneOrientation(s, 20, c.ParPage, false, 0);
        ASSERT_EQ(v.size(), c.ParPage * c.Colonnes.size()) << "every page to its end";
        for (size_t p = 0; p < c.Colonnes.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const LigneImpMoyenneOrientation* page = &v[p * c.ParPage];
            EXPECT_EQ(page[0].Genre, kTitreImpMoyOrient);
            EXPECT_EQ(page[0].Eleve.Texte(), TraduireCle("TvlConstClasse") + " : 3A");
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(page[k].Genre, kVideImpMoyOrient);
            EXPECT_EQ(page[4].Genre, kMatieresImpMoyOrient);
            EXPECT_EQ(page[5].Genre, kTitresColonnesImpMoyOrient);
            const auto [premiere, derniere] = c.Colonnes[p];
            ASSERT_EQ(page[4].NombreMatieres, derniere + 1 - premiere);
            if (derniere >= premiere) {
                EXPECT_EQ(page[4].Matieres[0], 100 + premiere);
            }
            ASSERT_EQ(page[6].Genre, kEleveImpMoyOrient);
            EXPECT_EQ(page[6].Eleve.Texte(), "E" + std::to_string(c.Premiers[p]));
            EXPECT_EQ(page[6].NombreMoyennes, derniere + 1 - premiere);
            if (derniere >= premiere) {
                EXPECT_EQ(page[6].Moyennes[0].Texte(), std::to_string(c.Premiers[p]) + "/" + std::to_string(premiere));
            }
        }
    }
    // a page without room for a pupil under its header gives nothing
    EXPECT_TRUE(LignesImpMoyenneOrientation(SourceImpMoyOrientEssai(3, 3), 20, 6, false, 0).empty());
}

// The alternate colour follows the row number (odd rows), header and blank rows included.
TEST(ImpMoyenneOrientationLignes, CouleurAlterneeSelonLeNumero) {
    const SourceImpMoyenneOrientation s = SourceImpMoyOrientEssai(2, 4);
    const std::vector<LigneImpMoyenneOrientation> v = LignesImpMoyenneOrientation(s, 20, 40, true, 0x00ABCDEF);
    for (size_t i = 6; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(v[i].Genre, kEleveImpMoyOrient);
        EXPECT_EQ(v[i].CouleurFond, (i + 1) % 2 == 1 ? 0x00ABCDEFu : 0x00FFFFFFu);
    }
}

} // namespace
