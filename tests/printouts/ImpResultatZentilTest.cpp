// The grade-statistics table's lines over the averages' school (tests/marks/EcoleMoyennes.h): the
// row blocks for 65 and 70 pupils at 40 rows, the pages of rows and columns of a built table (each page
// exactly R rows, opening on its title, carrying its own columns), and every printed cell against the
// averages view's own text for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "printouts/results/TvlImpResultatZentil.h"
#include "results/EcoleTableauMoyennes.h"
#include "results/core/EcartZentil.h"
#include "tables/notes/LignesImpressionMoyennes.h"

namespace essai {
namespace {

// Block counts and column widths as plain arithmetic, with no base behind them. Seven heading rows
// stand on each page, so 40 rows leave 33 for the body: 32 pupils and the class line fill one page
// exactly, and 65 compared classes fit in the 66 rows of two blocks.
TEST(ImpResultatZentilLignes, BlocsDeLignes) {
    struct Cas {
        const char* Nom;
        uint32_t E, R;
        bool Comparatif;
        uint32_t V;
    };
    const Cas cas[] = {
        {"70 pupils, 40 rows: 71 + 2 <= 99", 70, 40, false, 3},
        {"65 pupils, 40 rows: 67 > 66, a third block for the class line", 65, 40, false, 3},
        {"65 classes compared: two blocks", 65, 40, true, 2},
        {"32 pupils and the class line on one page", 32, 40, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(ZentilBlocsLignes(c.E, c.R, c.Comparatif), c.V);
    }
    // the widths: 6 digits a column, three and a half for the names
    InfosColonnesZentil i;
    bool tient = true;
    ZentilCalculerInfosColonnes({190, 15, 40}, i, true, tient);
    EXPECT_TRUE(tient);
    // 90 is six digits of 15, and the names take three and a half such columns, 315. With three
    // more fixed columns of 90 the fixed part comes to 585; the subject columns share what is left
    // of 1900 after the oblique offset, rounded down.
    EXPECT_EQ(i.LargeurMatiere, 90);
    EXPECT_EQ(i.LargeursFixes, (std::vector<int32_t>{315, 90, 90, 90}));
    EXPECT_EQ(i.ColonnesQuiTiennent, (1900 - 585 - ZentilDecalageOblique(6, 27, 40)) / 90);
    // A width of 60 gives 600, of which the fixed columns take 585; the 15 left cannot hold a
    // column of 90.
    ZentilCalculerInfosColonnes({60, 15, 40}, i, true, tient);
    EXPECT_FALSE(tient) << "no room for one subject column";
    // The narrow page left the flag false, so it is set back to true inside the call itself.
    ZentilCalculerInfosColonnes({190, 15, 40}, i, false, tient = true);
    ZentilElargirColonnes({190, 15, 40}, i, 5);
    // The divisor is the five columns asked for plus two fixed ones, which widen along with them;
    // the names column keeps its 315.
    EXPECT_EQ(i.LargeurMatiere, (1900 - 315 - ZentilDecalageOblique(6, 27, 40)) / 7);
    EXPECT_EQ(i.LargeursFixes[1], i.LargeurMatiere);
}

class ImpResultatZentilEcole : public TableauMoyennesEcole {
protected:
    // ZentilAffiche is a global that the tests below switch on. Resetting it here rather than at
    // the end of a test body also covers a test that an ASSERT ends early.
    void TearDown() override {
        ZentilAffiche = false;
        TableauMoyennesEcole::TearDown();
    }
};

// 3A in term 1 (A, B, C) at 9 rows a page and one column a page: three row blocks (2 pupils, 1, then
// the class line alone) times one column page per shown column; every page exactly 9 rows opening on
// its title, its own column; each pupil's cells the view's texts.
TEST_F(ImpResultatZentilEcole, PagesEtCellules) {
    ZentilAffiche = true;
    Construire(2, 1, false);
    const std::vector<TLigneTableauResultats> colonnes = Colonnes();
    // With a single shown column the column pages could not be told from the row blocks, so the
    // test needs at least two.
    ASSERT_GE(colonnes.size(), 2u);
    std::vector<LigneMoyennesLue> eleves;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
        if (l.Ligne.Periode == 0) eleves.push_back(l);
    // The block sizes further down are written out for exactly three pupils.
    ASSERT_EQ(eleves.size(), 3u);
    PlanZentil plan;
    // Nine rows less the seven of the heading leave two for pupils, which is what forces three
    // pupils over several blocks.
    plan.LignesParPage = 9;
    // This is the index of the last column on a page, counted from 0, so 0 means one column a
    // page.
    plan.IndexMaxColonnes = 0;
    InfosColonnesZentil infos;
    bool tient = true;
    const MesuresZentil mesures{190, 15, 40};
    ZentilCalculerInfosColonnes(mesures, infos, true, tient);
    OptionsZentil o;
    o.Classe = "3A";
    o.Periode = "T1";
    std::vector<TLigneTableauZentil> lignes;
    ZentilConstruireTableau(plan, infos, mesures, o, lignes);
    const size_t pages = 3 * colonnes.size();
    ASSERT_EQ(plan.Pages, int32_t(pages));
    ASSERT_EQ(lignes.size(), 9 * pages) << "every page exactly R rows";
    ASSERT_EQ(plan.Infos.size(), pages);
    for (size_t p = 0; p < pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // Pages run through the columns of one row block before going on to the next block. With
        // four columns, p = 5 is block 1, column 1.
        const size_t bloc = p / colonnes.size(), colonne = p % colonnes.size();
        const TLigneTableauZentil* page = &lignes[9 * p];
        EXPECT_EQ(page[0].Genre, kZentilTitre);
        EXPECT_EQ(page[0].Libelle.Texte(), TraduireCle("TvlConstClasse") + " : 3A");
        EXPECT_EQ(page[5].Genre, kZentilPeriode);
        EXPECT_EQ(page[6].Genre, kZentilTitresColonnes);
        EXPECT_EQ(plan.Infos[p].Page, int32_t(p + 1));
        // Page counts from 1, while the column indices count from 0 over the whole table, not
        // within the page.
        EXPECT_EQ(plan.Infos[p].Colonnes, std::vector<uint32_t>{uint32_t(colonne)});
        // Block 0 holds pupils 0 and 1, block 1 holds pupil 2, and block 2 holds none.
        const size_t premier = bloc * 2, nombre = bloc == 0 ? 2 : bloc == 1 ? 1 : 0;
        for (size_t k = 0; k < nombre; ++k) {
            const TLigneTableauZentil& l = page[7 + k];
            const LigneMoyennesLue& r = eleves[premier + k];
            ASSERT_EQ(l.Genre, kZentilEleve);
            EXPECT_EQ(l.Libelle.Texte(), r.Ligne.Libelle.Texte());
            EXPECT_EQ(l.MoyenneGenerale.Texte(), NoteDuTableauEnTexte(r.Ligne.Moyenne));
            // The field names do not line up between the two structures: the printed
            // MoyenneSimulee comes from the row's MoyenneZentil, and the printed MoyenneZentil
            // from its MoyenneTroisieme.
            EXPECT_EQ(l.MoyenneSimulee.Texte(), NoteDuTableauEnTexte(r.Ligne.MoyenneZentil));
            EXPECT_EQ(l.MoyenneZentil.Texte(), NoteDuTableauEnTexte(r.Ligne.MoyenneTroisieme));
            EXPECT_EQ(l.CouleurMoyenneGenerale, CouleurEcartZentil(r.Ligne.Moyenne, r.Ligne.MoyenneTroisieme));
            std::string attendu = TexteCelluleMoyenne(colonne, r.Listes, colonnes[colonne]);
            // The view gives an empty text for a mark that has no value yet, where the printout
            // shows a dash. A cell that is empty for another reason stays empty.
            if (attendu.empty() && r.Listes.MoyennesColonnes.Notes[colonne] == kNoteSansValeurEncore) attendu = "-";
            EXPECT_EQ(l.Cellules[0].Texte(), attendu) << r.Ligne.Libelle.Texte();
        }
        if (bloc == 2) {
            EXPECT_EQ(page[7].Genre, kZentilMoyenne) << "the last block: the class line alone";
            EXPECT_EQ(page[7].MoyenneGenerale.Texte(), NoteDuTableauEnTexte(etat_.MoyenneGenerale));
            EXPECT_TRUE(page[7].Cellules[0].Texte().empty()) << "its subject cells blank";
        }
    }
}

// The names column follows the averages' title choice, as the class printout's: the name, the
// national number, the pupil's position by average; the comparative table keeps the row's name.
TEST_F(ImpResultatZentilEcole, TitreDesElevesSelonLeChoix) {
    // The record numbers are gathered first because the loop that edits the pupils moves the
    // table's current record. The callback returns false to go on to the next record.
    std::vector<uint32_t> tous;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        tous.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        return false;
    });
    for (uint32_t e : tous) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        Eleve x = EleveCourant();
        // The national number is built from the record number, so the expected text can be rebuilt
        // later from a row's Ressource alone.
        x.NumeroNational.Affecter("INE" + std::to_string(e));
        ASSERT_TRUE(UniteEleves().Modifier(&x, CM_MODIFIER_ELEVE));
    }
    ZentilAffiche = true;
    Construire(2, 1, false);
    std::vector<LigneMoyennesLue> parMoyenne, eleves;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesMoyenne))
        if (l.Ligne.Periode == 0) parMoyenne.push_back(l);
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
        if (l.Ligne.Periode == 0) eleves.push_back(l);
    ASSERT_EQ(eleves.size(), 3u);
    // The choice is a global, kept here and put back once the six combinations have run.
    const uint8_t choix = ChoixTitreMoyennes;
    for (const bool comparatif : {false, true}) {
        for (uint8_t c : {0, 1, 2}) {
            SCOPED_TRACE(std::string(comparatif ? "comparative, " : "per class, ") + std::to_string(c));
            ChoixTitreMoyennes = c;
            PlanZentil plan;
            plan.LignesParPage = 40;
            // Forty rows and up to twenty columns keep the table on one page, so each pupil's name
            // is collected once; more column pages would repeat it.
            plan.IndexMaxColonnes = 19;
            InfosColonnesZentil infos;
            bool tient = true;
            const MesuresZentil mesures{190, 15, 40};
            ZentilCalculerInfosColonnes(mesures, infos, true, tient);
            OptionsZentil o;
            o.Classe = "3A";
            o.Comparatif = comparatif;
            std::vector<TLigneTableauZentil> lignes;
            ZentilConstruireTableau(plan, infos, mesures, o, lignes);
            std::vector<std::string> noms;
            for (const TLigneTableauZentil& l : lignes)
                if (l.Genre == kZentilEleve) noms.push_back(l.Libelle.Texte());
            ASSERT_EQ(noms.size(), eleves.size());
            for (size_t i = 0; i < noms.size(); ++i) {
                const TLigneTableauMoyennes& r = eleves[i].Ligne;
                // The position is the pupil's place, from 1, in the rows read by the average's
                // index, matched on Ressource because the printed rows follow the display order
                // instead.
                const size_t position = size_t(std::find_if(parMoyenne.begin(), parMoyenne.end(),
                                                            [&](const LigneMoyennesLue& x) { return x.Ligne.Ressource == r.Ressource; }) -
                                               parMoyenne.begin()) + 1;
                // The comparative table is tested first, so it keeps the row's own label whatever
                // the choice. Otherwise 0 gives the label, 1 the national number and 2 the
                // position.
                const std::string attendu = comparatif || c == 0 ? r.Libelle.Texte()
                                            : c == 1             ? "INE" + std::to_string(r.Ressource)
                                                                 : std::to_string(position);
                EXPECT_EQ(noms[i], attendu);
            }
        }
    }
    ChoixTitreMoyennes = choix;
}

} // namespace
} // namespace essai
