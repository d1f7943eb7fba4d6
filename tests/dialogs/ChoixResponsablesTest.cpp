// The guardians' situation and category lists as a user uses them: create with the keyboard on the
// creation row, a duplicate refused (a beep and a message, nothing changes), an item used by a guardian
// that is not deleted; and the layout of the guardians list's columns taken from the catalogue.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ChoixResponsables.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Opens the real pick windows on an empty base and drives them with simulated clicks and keys,
// then checks the records, the current record and the messages. The fixture builds a base for each
// test and diverts the message hook into a vector. A gesture runs through Executer while the
// window is open; the grid helpers reach the window through the global FicheListeSelection, so
// they are usable only inside a gesture. The last test opens no window: it passes a column layout
// from one list to another through the catalogue.
TVyxStringList* ListeChoixResponsables() { return FicheListeSelection->ListeSelection->Liste; }
// The point is in the coordinates of the grid's Client(), the widget that receives the click. Row
// 0 is the title and row 1 the creation row, so the first item is at row 2.
QPoint CentreChoixResponsables(int col, int row) {
    vcl::TRect r;
    ListeChoixResponsables()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerChoixResponsables(int col, int row) { QTest::mouseClick(ListeChoixResponsables()->Client(), Qt::LeftButton, {}, CentreChoixResponsables(col, row)); }
void CliquerChoixResponsables(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

class ChoixResponsables : public ::testing::Test {
protected:
    // Message texts in the order they were raised; the tests compare the whole vector, so an
    // unexpected message fails them too.
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    void SetUp() override {
        ancien = ProcAfficherMessage;
        // The lambda captures the fixture and answers OK without opening a window. TearDown must
        // put the old hook back, or the global would keep a pointer to a destroyed fixture.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        // A fatal failure here skips the test body, but TearDown still runs and restores the hook.
        ASSERT_TRUE(BaseChargee());
    }
    void TearDown() override {
        FermerBase();
        ProcAfficherMessage = ancien;
    }
    bool Executer(std::function<bool()> ouvrir, std::function<void(TFicheListeSelection*)> geste) {
        // The responder must exist before the opener is called and live until it returns, because
        // the gesture runs during that call. The result is the opener's own: true after Valider,
        // false after Annuler.
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ouvrir();
    }
    // A guardian who has this situation and this category.
    void Utiliser(uint32_t situation, uint32_t categorie) {
        // The tests pass 0 for the field they do not exercise. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("DURAND");
        r.R[0].Situation = situation;
        r.R[0].CategorieSociale = categorie;
        ASSERT_TRUE(CreerResponsables(r));
    }
    std::vector<std::string> Situations() {
        std::vector<std::string> v;
        // Returning false lets the walk go on to the next record.
        UniteSituations().Parcourir(2, [&] {
            v.push_back(SituationCourante().Code.Texte() + ":" + SituationCourante().Libelle.Texte());
            return false;
        });
        return v;
    }
};

TEST_F(ChoixResponsables, SituationsCreeesRefuseesEtGardees) {
    ASSERT_TRUE(CreerSituation("MAR", "Mari\xE9"));
    // Creation leaves the new record current, so its number has to be read before anything else
    // moves the table.
    const uint32_t marie = StockageNumeroRecordCourant(UniteSituations().Table());
    Utiliser(marie, 0);
    messages.clear();
    {
        // the code then, on the Enter key, the label; then the same pair, refused
        test::RepondeurSaisie saisies({"CEL", "Celibataire", "CEL", "Celibataire"});
        const bool valide = Executer(ChoisirSituationResponsable, [&](TFicheListeSelection* f) {
            // Each click on the creation row takes two of the queued texts, code then label: the
            // first click creates CEL, the second meets the duplicate.
            CliquerChoixResponsables(0, 1);
            CliquerChoixResponsables(0, 1);
            // "Marié" comes after "Celibataire": third row; in use, it stays
            CliquerChoixResponsables(1, 3);
            // Delete acts on the row selected by the click just before it.
            QTest::keyClick(ListeChoixResponsables(), Qt::Key_Delete);
            test::SauverImage(f, "liste-situations-responsables");
            CliquerChoixResponsables(1, 2);
            CliquerChoixResponsables(f->BtnValider);
        });
        EXPECT_TRUE(valide);
    }
    EXPECT_EQ(Situations(), (std::vector<std::string>{"CEL:Celibataire", "MAR:Mari\xE9"}));
    // Situations() has just walked the table, so this also relies on the walk leaving the current
    // record in place.
    EXPECT_EQ(SituationCourante().Code.Texte(), "CEL") << "the validated row is current";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlConstSituationDejaDansListe"), TraduireCle("TvlAffInfosEleveRespSupImp")}));
    // the window closed by Annuler chooses nothing
    EXPECT_FALSE(Executer(ChoisirSituationResponsable, [](TFicheListeSelection* f) { CliquerChoixResponsables(f->BtnAnnuler); }));
}

TEST_F(ChoixResponsables, CategoriesDeGenreZeroSeulement) {
    // The hex escape ends the literal on purpose: a following letter from a to f would be read as
    // part of it.
    ASSERT_TRUE(CreerEnumeration("Employ\xE9", 0));
    const uint32_t employe = StockageNumeroRecordCourant(UniteEnumerations().Table());
    ASSERT_TRUE(CreerEnumeration("Autre genre", 1));
    Utiliser(0, employe);
    // Counted after "Employé" is created, so the count includes it but not the label of kind 1.
    // Only "Cadre" may add one.
    const uint32_t avant = EnumerationsCompterGenre(0);
    messages.clear();
    {
        test::RepondeurSaisie saisies({"Cadre", "Cadre"});
        Executer(ChoisirCategorieSocialeResponsable, [&](TFicheListeSelection* f) {
            CliquerChoixResponsables(0, 1);
            CliquerChoixResponsables(0, 1);
            // With n items the last one is at row n + 1: for 2 items, rows 2 and 3.
            EXPECT_EQ(f->NombreLignes, int32_t(avant + 1)) << "only the labels of kind 0 are rows";
            // "Employé" is the last row; in use, it stays
            CliquerChoixResponsables(0, f->NombreLignes + 1);
            QTest::keyClick(ListeChoixResponsables(), Qt::Key_Delete);
            CliquerChoixResponsables(f->BtnAnnuler);
        });
    }
    // Annuler gives up the choice, not the creation: "Cadre" is still in the table.
    EXPECT_EQ(EnumerationsCompterGenre(0), avant + 1);
    EXPECT_TRUE(EnumerationsTrouverParLibelle("Cadre", 0));
    EXPECT_TRUE(EnumerationsTrouverParLibelle("Employ\xE9", 0));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe"), TraduireCle("TvlAffInfosEleveRespSupImpCate")}));
}

TEST_F(ChoixResponsables, LaListeDesResponsablesSuitLeCatalogue) {
    // The hooks are checked first because calling an empty one would end the test badly instead of
    // failing it clearly.
    ASSERT_TRUE(DialoguesEcrans.AppliquerColonnesResponsables);
    ASSERT_TRUE(DialoguesEcrans.ChoisirSituation && DialoguesEcrans.ChoisirCategorie && DialoguesEcrans.ChoisirCivilite);
    InitialiserColonnesResponsablesParDefaut();
    AppliquerDisponibiliteColonnes();
    // Declared before the lists so that it is destroyed after them; a Qt parent destroyed first
    // would try to delete children that live on the stack.
    QWidget hote;
    TVyxSortedStringList l(&hote);
    for (const char* c : kColonnesResponsables) l.AjouterColonne(c, 200, nullptr, nullptr, nullptr, nullptr, "");
    DialoguesEcrans.AppliquerColonnesResponsables(l);
    EXPECT_FALSE(l.EstColonneNommeeAffichee("ColResponsableSituation"));
    EXPECT_TRUE(l.EstColonneNommeeAffichee("ColResponsableVille"));
    // This search makes the town's row current in the catalogue, and the next line reads its width
    // from that row.
    ASSERT_TRUE(ChercherColonneListe(13, "ColResponsableVille"));
    EXPECT_EQ(l.LireLargeurColonneNommee("ColResponsableVille"), LigneCouranteColonnes().Largeurs[0]);
    // without the administrator's right, neither login nor password
    EXPECT_FALSE(l.EstColonneNommeeAffichee("ColResponsableMotDePasse"));

    // the town moved to the front and widened is kept, then given back to a new list
    l.DeplacerColonneNommee("ColResponsableVille", 1);
    l.EcrireLargeurColonneNommee("ColResponsableVille", 133);
    ASSERT_TRUE(DialoguesEcrans.MemoriserColonnesResponsables);
    DialoguesEcrans.MemoriserColonnesResponsables(l);
    // The new list starts with every column at 200, so the rank and the width of 133 checked below
    // can only come from what the catalogue kept.
    TVyxSortedStringList neuve(&hote);
    for (const char* c : kColonnesResponsables) neuve.AjouterColonne(c, 200, nullptr, nullptr, nullptr, nullptr, "");
    DialoguesEcrans.AppliquerColonnesResponsables(neuve);
    EXPECT_EQ(neuve.LireRangColonneNommee("ColResponsableVille"), 1);
    EXPECT_EQ(neuve.LireLargeurColonneNommee("ColResponsableVille"), 133);
}

} // namespace
} // namespace tvl
