// During an in-place entry in a choice list of the pupil's form, and in the régimes list shown in the
// same window: Escape and Enter no longer close the window (Annuler and Valider have lost their role),
// the entry ends by itself, then both buttons take their role back. The base is read again after each
// gesture.
#include <gtest/gtest.h>
#include "dialogs/Attente.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ChoixIdentiteEleve.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "people/pupils/picklists/ListeRegimes.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlRegimeEleve.h"

namespace tvl {
namespace {

TVyxStringList* GrilleBoutons() { return FicheListeSelection->ListeSelection->Liste; }
void CliquerCellule(int col, int row) {
    vcl::TRect r;
    GrilleBoutons()->RectangleCellule(col, row, r);
    QTest::mouseClick(GrilleBoutons()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
bool AnnulationActive(TFicheListeSelection* f) {
    auto* b = dynamic_cast<TBoutonDialogue*>(f->BtnAnnuler);
    return b && b->AnnulationActive();
}

// What the user does when the entry field opens: Escape then Enter received by the window itself; then he
// types the text and Enter in the field.
struct Saisie {
    std::string texte;
    bool vue = false, valideParDefaut = true, annulationActive = true, fenetreOuverte = false;
    QTimer minuteur;
    explicit Saisie(std::string t) : texte(std::move(t)) {
        QObject::connect(&minuteur, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            TFicheListeSelection* f = FicheListeSelection;
            if (vue || !champ || !champ->isVisible() || !f) return;
            vue = true;
            valideParDefaut = f->BtnValider->isDefault();
            annulationActive = AnnulationActive(f);
            QTest::keyClick(f, Qt::Key_Escape);
            QTest::keyClick(f, Qt::Key_Return);
            QApplication::processEvents();
            fenetreOuverte = f->isVisible() && f->ModalResult() == vcl::mrNone;
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(texte.c_str()));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
    }
};

void RemplirListeRegimesBoutons() {
    TFicheListeSelection* f = FicheListeSelection;
    f->ListeSelection->SupprimerColonnes();
    f->ModeCoche = 0;
    f->ListeSelection->Liste->SetVyxOptions(AvecCreation | AvecModification);
    DeclarerColonnesRegimes(f->ListeSelection);
    f->ProcAccederAuPremier = AllerALaLigneRegime;
    f->ProcAvancer = AvancerRegime;
    f->NombreLignes = int32_t(UniteRegimesEleve().Compter());
}

class BoutonsSaisie : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        InitialiserChoixIdentiteEleve();
    }
    void TearDown() override {
        FinaliserChoixIdentiteEleve();
        if (BaseChargee()) FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
};

TEST_F(BoutonsSaisie, EchapEtEntreeNeFermentPasLaFenetrePendantUneSaisie) {
    struct Cas {
        const char* nom;
        std::function<int32_t(std::function<void(TFicheListeSelection*)>)> ouvrir;
        std::function<bool()> cree;
    } cas[] = {
        {"statuts",
         [](auto geste) {
             test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
             return ChoisirDansListeChoix(ListeChoix::Statuts) ? vcl::mrOk : vcl::mrCancel;
         },
         [] { return EnumerationsCompterGenre(3) == 1; }},
        {"régimes",
         [](auto geste) {
             test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
             return OuvrirListeSelection({100, 100}, "Régimes", "", RemplirListeRegimesBoutons, nullptr, 4);
         },
         [] { return RegimesEleveTrouverParLibelle("PENSION COMPLETE"); }},
    };
    const char* textes[] = {"BOURSIER", "PENSION COMPLETE"};
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom);
        Saisie saisie(textes[i]);
        bool defautAvant = false, defautApres = false, annulationApres = false;
        const int32_t resultat = cas[i].ouvrir([&](TFicheListeSelection* f) {
            defautAvant = f->BtnValider->isDefault();
            CliquerCellule(0, 1); // the creation row
            TVL_ATTENDRE_QUE(saisie.vue && !ChampSaisieSimple);
            EXPECT_TRUE(saisie.vue && !ChampSaisieSimple) << "the entry opened and closed";
            QApplication::processEvents();
            test::SauverImage(f, std::string("boutons-apres-saisie-") + (i == 0 ? "statuts" : "regimes"));
            defautApres = f->BtnValider->isDefault();
            annulationApres = AnnulationActive(f);
            // the entry finished, Escape cancels the window again
            QTest::keyClick(f, Qt::Key_Escape);
        });
        EXPECT_TRUE(saisie.vue);
        EXPECT_FALSE(saisie.valideParDefaut) << "Valider is no default button while the entry runs";
        EXPECT_FALSE(saisie.annulationActive) << "nor Annuler the cancel button";
        EXPECT_TRUE(saisie.fenetreOuverte) << "Escape on the window leaves it open during the entry";
        EXPECT_TRUE(cas[i].cree()) << "the entry itself went on and was validated";
        EXPECT_TRUE(annulationApres) << "Annuler is the cancel button again";
        // the status list chooses the created item, which makes Valider the default button
        if (i == 1) { EXPECT_EQ(defautApres, defautAvant) << "Valider as default as before the entry"; }
        EXPECT_EQ(resultat, vcl::mrCancel) << "after the entry, Escape cancels the window";
    }
}

} // namespace
} // namespace tvl
