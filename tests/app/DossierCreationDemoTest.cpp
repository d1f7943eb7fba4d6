// The pupil-file dialog in the running program on the demonstration base: the supervisor picks a
// group, shows its pupils' files, clicks three pupils and the files tab, then the list's
// creation row; the dialog filled with the keys and validated gives each pupil a file, there after
// the base is saved and opened again. A consultation user clicking a file row's right-hand zone sees
// that file with every field disabled and only a close button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "FicheEleveDemoEssai.h"
#include "PunitionsEssai.h"
#include "controls/Ecran.h"
#include "controls/OngletsVeto.h"
#include "controls/TexteRicheCorrige.h"
#include "dialogs/ElementsDialogue.h"
#include "marks/saisie/SaisieDateAnnee.h"
#include "objectdb/Traduction.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "schoollife/discipline/CreationDossier.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl::essai_demo {
namespace {

class DossierCreationDemo : public PunitionsSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    // the files listed are those of the group display's period: the chooser as at program start,
    // whatever period an earlier test left chosen
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    DossierCreationDemo() { AffichagePeriodes = EtatAffichagePeriodes{}; }

    // The Latin group clicked, its pupils' files shown, the first n pupils clicked in the pupil
    // panel (the others with Ctrl), then the files tab.
    TFicheAffichageInfosEleveDossier* Dossiers(int n, std::vector<uint32_t>& eleves) {
        const char* echec = nullptr;
        TFicheAffichageInfosEleve* fiche = FicheDesLatinistes(*this, n, echec);
        if (!fiche) return Echec(echec);
        eleves = ElevesCourants();
        if (!fiche->OngletVisible(kFicheSuivis)) return Echec("no files tab");
        CliquerOngletFiche(fiche, kFicheSuivis);
        return FicheDossiersEleve() ? FicheDossiersEleve() : Echec("the files view is not docked");
    }
    static TFicheAffichageInfosEleveDossier* Echec(const char* pourquoi) {
        ADD_FAILURE() << pourquoi;
        return nullptr;
    }
    // The pupil file left on its identity tab and the data tab on its first page, as the next test expects.
    void Quitter() { QuitterFicheEleve(FicheAffichageInfosEleve()); }
    static std::vector<Dossier> DossiersDe(const std::vector<uint32_t>& eleves) {
        std::vector<Dossier> v;
        ParcourirNumeros(UniteDossiers().Table(), [&] {
            if (std::find(eleves.begin(), eleves.end(), DossierCourant().Eleve) != eleves.end()) v.push_back(DossierCourant());
            return false;
        });
        return v;
    }
    static uint32_t PremierMotifComportement() {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        return ObjetsDossierAllerAuNieme(1, 0) ? StockageNumeroRecordCourant(UniteObjetsDossier().Table()) : 0;
    }
};

TEST_F(DossierCreationDemo, TroisElevesTroisDossiersDepuisLaLigneDeCreation) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    PreparerParametres();
    const uint32_t motif = PremierMotifComportement();
    ASSERT_NE(motif, 0u);
    std::vector<uint32_t> eleves;
    TFicheAffichageInfosEleveDossier* v = Dossiers(3, eleves);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(eleves.size(), 3u);
    const size_t avant = DossiersDe(eleves).size();
    auto* l = v->ListeDossierEleve->Liste;
    ASSERT_EQ(l->FixedRows(), 2) << "the supervisor has the creation row";
    bool vu = false;
    {
        test::Repondeur<TNewFicheCreationDossier> script([&](TNewFicheCreationDossier* d) {
            vu = true;
            EXPECT_FALSE(d->BtnValider->isEnabled()) << "no category yet";
            ChoisirRang(d->ComboCategorie, 1);
            ChoisirRang(d->ComboObjet, 0);
            ChoisirRang(d->ComboAgent, 1);
            ChoisirRang(d->ComboLieu, 1);
            ChoisirRang(d->ComboVictime, 1);
            d->EditCommentaire->setFocus();
            QTest::keyClicks(d->EditCommentaire, "Dispute au self");
            essai_coquille::TournerJusquAOisivete();
            test::SauverImage(d, "dossier-creation-administrateur");
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        vcl::TRect r;
        l->RectangleCellule(0, 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 40, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(vu);
    EXPECT_EQ(DossiersDe(eleves).size(), avant + 3);
    EXPECT_GE(l->RowCount() - l->FixedRows(), 3) << "the new files listed";
    Quitter();

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kSuperviseur));
    const std::vector<Dossier> apres = DossiersDe(eleves);
    ASSERT_EQ(apres.size(), avant + 3);
    std::vector<uint32_t> avecLeMotif;
    for (const Dossier& d : apres)
        if (d.Objet == motif && d.Commentaire.Texte() == "Dispute au self") {
            avecLeMotif.push_back(d.Eleve);
            EXPECT_EQ(d.Categorie, 0);
            EXPECT_EQ(d.Date, Aujourdhui());
            EXPECT_NE(d.Agent, 0u);
            EXPECT_NE(d.Lieu, 0u);
            EXPECT_NE(d.Victime, 0u);
            EXPECT_EQ(d.Temoin, 0u);
        }
    std::sort(avecLeMotif.begin(), avecLeMotif.end());
    std::sort(eleves.begin(), eleves.end());
    EXPECT_EQ(avecLeMotif, eleves);
}

TEST_F(DossierCreationDemo, EnConsultationLeDossierSeMontreSansRienModifier) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    PreparerParametres();
    // a file of today for the group's first pupil, made where the supervisor finds him
    {
        std::vector<uint32_t> premier;
        ASSERT_NE(Dossiers(1, premier), nullptr);
        ASSERT_EQ(premier.size(), 1u);
        Dossier d;
        DossierVider(d);
        d.Eleve = premier.front();
        d.Objet = PremierMotifComportement();
        d.Date = Aujourdhui();
        d.Commentaire.Affecter("Retard en cours");
        ASSERT_TRUE(DossierCreer(d));
        Quitter();
    }
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(::essai::kConsultation));
    std::vector<uint32_t> eleves;
    TFicheAffichageInfosEleveDossier* v = Dossiers(1, eleves);
    ASSERT_NE(v, nullptr);
    auto* l = v->ListeDossierEleve->Liste;
    ASSERT_EQ(l->FixedRows(), 1) << "no creation row in consultation";
    ASSERT_GE(l->RowCount() - l->FixedRows(), 1);
    const size_t avant = DossiersDe(eleves).size();
    bool vu = false;
    {
        test::Repondeur<TNewFicheCreationDossier> script([&](TNewFicheCreationDossier* d) {
            vu = true;
            EXPECT_TRUE(d->ModificationDossier);
            for (QWidget* w : std::initializer_list<QWidget*>{d->ChoixDate, d->ComboCategorie, d->ComboObjet, d->ComboAgent, d->ComboLieu,
                                                              d->ComboVictime, d->ComboTemoin, d->EditCommentaire})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_FALSE(d->BtnValider->isVisible());
            EXPECT_FALSE(d->BtnMotifs->isVisible());
            EXPECT_EQ(vcl::QStringToAnsi(d->BtnAnnuler->text()), TraduireCle("TvlConstFermer"));
            EXPECT_EQ(d->EditCommentaire->Texte(), "Retard en cours");
            test::SauverImage(d, "dossier-consultation-consultation");
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        vcl::TRect r, web;
        l->RectangleCellule(0, l->FixedRows(), r);
        for (int col = 0; col < l->ColCount(); ++col)
            if (v->ListeDossierEleve->LireNomColonneAffichee(col + 1) == "ColWeb") l->RectangleCellule(col, l->FixedRows(), web);
        // just left of the web cell, where the row's edit zone lies (the list's edge when the cell is
        // scrolled out of sight)
        const int gaucheWeb = web.Right > web.Left ? web.Left : l->width() - 30;
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(gaucheWeb - 20, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_TRUE(vu) << "the right-hand zone of the file row opens it";
    EXPECT_EQ(DossiersDe(eleves).size(), avant);
    EXPECT_FALSE(BaseModifiee());
    Quitter();
}

} // namespace
} // namespace tvl::essai_demo
