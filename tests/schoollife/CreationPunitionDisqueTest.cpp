// The punishment creation dialog on a base made on disk as the program makes it, the secretary
// logged in: a detention with a reason given to three pupils clicked in the docked panel, the
// base saved, closed and opened again, and the three punishments read back from it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

// A punishment given in the dialog must survive the trip to disk. The fixture makes and saves a
// base, logs in, fixes today's date and hosts the pupil panel. The test then fills the base,
// clicks its way from the panel to the dialog, and closes what was built on the base before
// opening the file again. Today's date sits in a global because the program's hook is a plain
// function pointer, which can capture nothing.
double aujourdhuiCreationPunitionDisque = 0;
double AujourdhuiCreationPunitionDisque() { return aujourdhuiCreationPunitionDisque; }

class CreationPunitionDisque : public essai::BaseSurDisque {
protected:
    // The guards keep the hooks and globals that the set-up and the base functions replace, and
    // put them back when the fixture is destroyed. That is after TearDown, so the cleanup there
    // still runs with the test's own hooks.
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> gardeAujourdhui{AujourdhuiPeriodes};
    // the new base's year rules and grid would stay for the later tests
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<int> gardeOnglet{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    essai::ConnexionNotes connexion;
    TDispositionFenetrePrincipale disposition;
    QWidget hote;
    std::vector<std::string> messages;
    LignesPunitionsEcran lignes;

    void SetUp() override {
        PreparerCoquille();
        // Messages are kept instead of shown and get an answer at once: OK when the buttons
        // include it, otherwise Yes. A question asked while the base is saved or closed therefore
        // cannot stop the test.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        // five weeks into the new base's year
        aujourdhuiCreationPunitionDisque = std::floor(LireCalendrier().PremierJour) + 35;
        // The day is whole, the floor having dropped any time of day, and 35 days keep the weekday
        // on which the year starts.
        AujourdhuiPeriodes = AujourdhuiCreationPunitionDisque;
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        hote.resize(420, 640);
        hote.show();
        // CreerLignesPunitions takes no argument and works on the object designated here, so this
        // comes first; TearDown undoes the two in reverse.
        DesignerLignesPunitions(&lignes);
        CreerLignesPunitions();
    }
    // When the test runs to its end it has already removed the panel and freed the rows, so those
    // calls run a second time here. They matter when an ASSERT stops it early.
    void TearDown() override {
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // Walks the sort table in display order from position 1 until the name matches, going through
    // the record number to the row's data. Position p is grid row p + FixedRows - 1: under one
    // fixed row, pupil 1 is row 1. The click lands in the middle of the cell.
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
    static void Cliquer(TVyxStringList* l, int position) {
        vcl::TRect r;
        l->RectangleCellule(0, position + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
};

TEST_F(CreationPunitionDisque, TroisRetenuesRelues) {
    if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("Insolence");
    ASSERT_TRUE(ObjetDossierCreer(o));
    ASSERT_TRUE(CreerClasse("6A"));
    // Creating the class leaves it the current record; its number is read before anything else can
    // move the table.
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    for (const char* nom : {"ARNAUD", "BARBIER", "CHEVALIER"}) ASSERT_TRUE(CreerEleve(nom, "Eva", classe, 39000));
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    AfficherPanelElevesSelection(&hote);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    CliquerEleve("ARNAUD", {});
    CliquerEleve("BARBIER", Qt::ControlModifier);
    CliquerEleve("CHEVALIER", Qt::ControlModifier);
    ASSERT_EQ(ElevesCourants().size(), 3u);

    const uint32_t retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
    const int rangRetenue = int(StockagePositionDuRecord(UniteNaturesPunition().Table(), retenue, UniteNaturesPunition().Description().IndexNom));
    // Rank of the reason in the dialog's list, from 1; 0 means not found, and is ruled out before
    // the click because it would point above the first reason.
    int rangMotif = 0;
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0) && rangMotif == 0; ++n)
        if (ObjetsDossierAllerAuNieme(n, 0) && ObjetDossierCourant().Libelle.Texte() == "Insolence") rangMotif = int(n);
    ASSERT_GT(rangMotif, 0);
    double date = 0;
    std::vector<uint32_t> positions;
    {
        // The creation call below returns only once the dialog is closed, so the clicks are handed
        // over beforehand.
        test::Repondeur<TFicheCreationPunition> r([&](TFicheCreationPunition* f) {
            date = f->DateDemande;
            Cliquer(f->ListePunition, rangRetenue);
            Cliquer(f->ListeMotifSanction, rangMotif);
            f->CBHeureExclusion->setFocus();
            // A detention opens with no duration chosen, so one press takes the first, the 30
            // minutes checked after reopening.
            QTest::keyClick(f->CBHeureExclusion, Qt::Key_Down);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(CreerPunitionsElevesSelectionnes(3, positions));
    }
    EXPECT_EQ(positions.size(), 3u);
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The panel and the rows go while the base they were built from is still open.
    RetirerPanelElevesSelection();
    LibererLignesPunitions();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());

    std::vector<std::string> noms;
    // Asked for after the reopening: a table pointer taken earlier would belong to the closed
    // base.
    TTableStockage* t = UnitePunitions().Table();
    ASSERT_NE(t, nullptr);
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        const Punition p = PunitionCourante();
        const auto eleve = LireEnregistrement<Eleve>(p.Eleve);
        ASSERT_TRUE(eleve);
        noms.push_back(eleve->Nom.Texte());
        EXPECT_EQ(NaturePunitionGenreDe(p.Nature), kGenrePunitionRetenue);
        const auto objet = LireEnregistrement<ObjetDossier>(p.ObjetDossier);
        ASSERT_TRUE(objet);
        EXPECT_EQ(objet->Libelle.Texte(), "Insolence");
        EXPECT_EQ(p.Duree, 30);
        EXPECT_EQ(p.DateDemande, date);
    }
    // Storage order is not under test, so the names are sorted before the comparison.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"ARNAUD", "BARBIER", "CHEVALIER"}));
}

} // namespace
