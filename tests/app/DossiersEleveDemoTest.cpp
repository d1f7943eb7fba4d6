// The pupil-files tab of the pupil file reached in the running program on the demonstration base: the
// supervisor clicks the Latin group, its pupils' files, the first pupil, then the tab; the files view
// docks in the tab's panel with its counters and its creation row, the pupil's name in its title,
// and leaves when another tab is chosen; a pupil with two files, one expanded over a punishment and a
// communication, the other collapsed, shows three blocks of rows (picture kept). A user without
// access to the files has no such tab.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// The pupil clicked in the pupil file stays the current pupil after the window closes: given back,
// or the next screen's pupil panel opens scrolled down to him.
class DossiersEleveDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    const std::vector<uint32_t> elevesCourants_ = ElevesCourants();
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();

    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        ElevesCourants() = elevesCourants_;
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
    }
};

TEST_F(DossiersEleveDemo, LOngletDesDossiersDansLaFicheEleve) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSuivis));
    essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
    ASSERT_EQ(fiche->OngletInfosEleve->currentIndex(), kFicheSuivis);
    ASSERT_TRUE(DossiersEleveAffiche());
    TFicheAffichageInfosEleveDossier* v = FicheDossiersEleve();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->PanelInfosEleveDossier->parentWidget(), fiche->Panels[kFicheSuivis]);
    EXPECT_TRUE(v->PanelInfosEleveDossier->isVisible());
    EXPECT_TRUE(v->PanelRecapitulatif->isVisible());
    std::string nom;
    {
        TPositionSauvee position(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) FormaterNomEleveCourant(3, nom);
    }
    EXPECT_EQ(v->PanelTitreEleveDossier->Caption(), "   " + TraduireCle("EcnAffInfosEleveDossierDossierDe") + " " + nom);
    EXPECT_EQ(v->ListeDossierEleve->Liste->FixedRows(), 2) << "the supervisor may create files";
    test::SauverImage(f, "dossiers-eleve-demo-administrateur");
    essai_demo::QuitterFicheEleve(fiche);
    EXPECT_FALSE(DossiersEleveAffiche());
}

TEST_F(DossiersEleveDemo, DeuxDossiersDontUnDeplie) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);
    if (ObjetsDossierCompter(0) == 0 || ObjetsDossierCompter(1) == 0) ObjetsDossierCreerParDefaut();
    // within the period the group display shows, whatever an earlier test chose there
    double debut = 0, fin = 0;
    PeriodePanelElevesSelection(debut, fin, true);
    const double jour = std::floor((debut + fin) / 2);
    ASSERT_GE(jour, debut);
    ASSERT_LE(jour + 2, fin);
    const auto objet = [](uint8_t categorie) {
        EXPECT_TRUE(ObjetsDossierAllerAuNieme(1, categorie));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    };
    const auto dossier = [&](uint8_t categorie, double date, uint8_t deplie) {
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Objet = objet(categorie);
        d.Categorie = categorie;
        d.Date = date;
        d.Deplie = deplie;
        d.Commentaire.Affecter("Vu par la vie scolaire");
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    };
    const auto element = [](uint32_t d, uint8_t genre, uint32_t numero) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = d;
        e.Genre = genre;
        e.Enregistrement = numero;
        EXPECT_TRUE(ElementDossierCreer(e));
    };
    const uint32_t deplie = dossier(0, jour, 1), replie = dossier(1, jour + 2, 0);
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
    Punition p;
    PunitionVider(p);
    p.Eleve = eleve;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    p.DateDemande = jour;
    p.CommentaireDemande.Affecter("Travail non fait");
    ASSERT_TRUE(PunitionCreer(p, false));
    element(deplie, kElementPunition, StockageNumeroRecordCourant(UnitePunitions().Table()));
    if (!StockageAllerAuPremier(UniteActionsDeSuivi().Table(), 3)) ActionsDeSuiviCreerParDefaut();
    ASSERT_TRUE(StockageAllerAuPremier(UniteActionsDeSuivi().Table(), 3));
    Communication c;
    CommunicationVider(c);
    c.Eleve = eleve;
    c.Date = jour + 1;
    c.ActionSuivi = StockageNumeroRecordCourant(UniteActionsDeSuivi().Table());
    c.Nom.Affecter("Mme CHEVALIER");
    c.Texte.Affecter("Rendez-vous pris");
    ASSERT_TRUE(CommunicationCreer(c));
    element(deplie, kElementCommunication, StockageNumeroRecordCourant(UniteCommunications().Table()));
    element(replie, kElementCommunication, StockageNumeroRecordCourant(UniteCommunications().Table()));

    essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
    ASSERT_TRUE(DossiersEleveAffiche());
    TFicheAffichageInfosEleveDossier* v = FicheDossiersEleve();
    ASSERT_NE(v, nullptr);
    // the expanded file, its two items, the collapsed one
    ASSERT_EQ(LignesDossierNombre(), 4u);
    const std::vector<std::pair<uint32_t, bool>> attendues = {{deplie, true}, {deplie, false}, {deplie, false}, {replie, true}};
    for (uint32_t i = 1; i <= 4; ++i) {
        const auto l = LigneDossierALaPosition(i);
        ASSERT_TRUE(l);
        EXPECT_EQ(std::make_pair(l->NumeroDossier, bool(l->EstDossier)), attendues[i - 1]) << i;
    }
    EXPECT_EQ(v->ListeDossierEleve->Liste->RowCount() - v->ListeDossierEleve->Liste->FixedRows(), 4);
    v->ListeDossierEleve->Invalidate();
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "fiche-eleve-dossiers-administrateur");
    essai_demo::QuitterFicheEleve(fiche);
}

TEST_F(DossiersEleveDemo, SansLAccesAuxDossiersPasDOnglet) {
    ASSERT_TRUE(connexion.ConnecterSans({Droit::SBAccesSuiviAdministratif}));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->OngletVisible(kFicheSuivis));
    EXPECT_FALSE(DossiersEleveAffiche());
    essai_demo::QuitterFicheEleve(fiche);
}

} // namespace
} // namespace tvl
