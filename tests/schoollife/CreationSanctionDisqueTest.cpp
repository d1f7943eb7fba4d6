// The sanction creation dialog on a base made on disk as the program makes it, the secretary
// logged in: a reprimand with a reason given to three pupils clicked in the docked panel, the base
// saved, closed and opened again, and the three sanctions read back, each in a pupil file of its own
// that took the reason; one pupil's sanction read back in the behaviour file he already had.
#include <gtest/gtest.h>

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
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// The hook takes a plain function pointer, which cannot capture the fixture, so the day it answers
// sits here at namespace level. SetUp fills it before installing the function.
double aujourdhuiCreationSanctionDisque = 0;
double AujourdhuiCreationSanctionDisque() { return aujourdhuiCreationSanctionDisque; }

// Builds a real base in a file, logs in and stands up just enough of the main window for the
// docked panel and the dialog. The guards are declared before the other members: they take the
// hooks' values before SetUp overwrites them, and are destroyed after the objects those hooks use.
class CreationSanctionDisque : public essai::BaseSurDisque {
protected:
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
    LignesSanctionsEcran lignes;

    // The order matters: message boxes must be answered before the base is created, the base must
    // exist before the login, and the calendar can only be read once there is a base. A failed
    // ASSERT here skips the test body, yet TearDown still runs.
    void SetUp() override {
        PreparerCoquille();
        // Stands in for the message box, so nothing waits for a user: the text is kept for the
        // tests to inspect and an answer comes back at once. Any box with an OK button gets mrOk,
        // even if it has others; a box without one, such as a yes/no question, gets mrYes.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        // Both tests open this same path again after closing the base.
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        // five weeks into the new base's year
        aujourdhuiCreationSanctionDisque = std::floor(LireCalendrier().PremierJour) + 35;
        AujourdhuiPeriodes = AujourdhuiCreationSanctionDisque;
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        hote.resize(420, 640);
        hote.show();
        // The lines object belongs to the fixture and is only lent, so it has to be designated
        // before the lines are created in it.
        DesignerLignesSanctions(&lignes);
        CreerLignesSanctions();
    }
    // Undoes SetUp from the screen down to the base. The tests already remove the panel and free
    // the lines before closing the base; repeating it here covers a test that stopped early at an
    // ASSERT.
    void TearDown() override {
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        // The selection is global and holds the number of a class record of this base, which would
        // mean nothing in the next one.
        SelectionRessources.Reinitialiser();
        LibererLignesSanctions();
        // Withdraws the pointer before the fixture's own member is destroyed.
        DesignerLignesSanctions(nullptr);
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // Finds a pupil by walking the sort table in display order, then clicks the middle of the
    // matching row. The panel must be shown and filled first. An unknown name ends the walk past
    // the last position and records a failure that does not stop the test.
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            // A sort row carries only a record number; moving the line table to that record is
            // what lets LigneEl() give the name.
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Positions count from 1 and grid rows from 0 with the fixed rows included: with one
            // fixed row, position 1 is row 1; with none, it is row 0.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
    // Clicks the first column at a position counted from 1 below the fixed rows: position 3 under
    // two fixed rows is row 4.
    static void Cliquer(TVyxStringList* l, int position) {
        vcl::TRect r;
        l->RectangleCellule(0, position + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
};

TEST_F(CreationSanctionDisque, TroisBlamesRelusChacunDansSonDossier) {
    // Created only when the base has none, to avoid doubling them; the label lookup below depends
    // on them.
    if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("Insolence");
    ASSERT_TRUE(ObjetDossierCreer(o));
    ASSERT_TRUE(CreerClasse("6A"));
    // Creating a class leaves it current, so its number must be read before anything else moves
    // that table.
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    for (const char* nom : {"ARNAUD", "BARBIER", "CHEVALIER"}) ASSERT_TRUE(CreerEleve(nom, "Eva", classe, 39000));
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    AfficherPanelElevesSelection(&hote);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    // The plain click starts the selection with one pupil, and each Ctrl click adds another
    // without dropping the earlier ones, hence the three checked below.
    CliquerEleve("ARNAUD", {});
    CliquerEleve("BARBIER", Qt::ControlModifier);
    CliquerEleve("CHEVALIER", Qt::ControlModifier);
    ASSERT_EQ(ElevesCourants().size(), 3u);

    ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionBlame")));
    const uint32_t blame = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    // The dialog's list is clicked by position, so the record number is turned into its rank in
    // the name index, the order that list has to follow.
    const int rangBlame = int(StockagePositionDuRecord(UniteNaturesSanction().Table(), blame, UniteNaturesSanction().Description().IndexNom));
    // Ranks start at 1, so 0 means not found; it also ends the search at the first match and is
    // refused by the check after the loop.
    int rangMotif = 0;
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0) && rangMotif == 0; ++n)
        if (ObjetsDossierAllerAuNieme(n, 0) && ObjetDossierCourant().Libelle.Texte() == "Insolence") rangMotif = int(n);
    ASSERT_GT(rangMotif, 0);
    double date = 0;
    std::vector<uint32_t> positions;
    {
        // The responder must be in place before the creation call opens the dialog, and the braces
        // end its life right after. The form is used only inside the lambda, so its date is copied
        // out for the comparison after reopening.
        test::Repondeur<TFicheCreationSanction> r([&](TFicheCreationSanction* f) {
            date = f->DateSanction;
            Cliquer(f->ListeSanction, rangBlame);
            Cliquer(f->ListeMotifSanction, rangMotif);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(CreerSanctionsElevesSelectionnes(3, positions));
    }
    EXPECT_EQ(positions.size(), 3u);
    // The streamed text is evaluated only when the check fails, that is when there is a message,
    // so front() is never called on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The panel and the lines were filled from the open base, so they go before it closes.
    RetirerPanelElevesSelection();
    LibererLignesSanctions();
    EnregistrerBase(0);
    FermerBase();
    // Shows that what follows is read from the file and not from tables still in memory.
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());

    std::vector<std::string> noms;
    std::vector<uint32_t> dossiers;
    TTableStockage* t = UniteSanctions().Table();
    ASSERT_NE(t, nullptr);
    // The walk relies on the current record of this table, as does the record number taken below;
    // the reads inside the loop go to other tables and leave it in place.
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        const Sanction s = SanctionCourante();
        const auto eleve = LireEnregistrement<Eleve>(s.Eleve);
        ASSERT_TRUE(eleve);
        noms.push_back(eleve->Nom.Texte());
        const auto nature = LireEnregistrement<NatureSanction>(s.Nature);
        ASSERT_TRUE(nature);
        EXPECT_EQ(nature->Libelle.Texte(), TraduireCle("TvlNatureSanctionBlame"));
        const auto objet = LireEnregistrement<ObjetDossier>(s.ObjetDossier);
        ASSERT_TRUE(objet);
        EXPECT_EQ(objet->Libelle.Texte(), "Insolence");
        // Exact equality suits this double: the value is stored and read back with no arithmetic
        // in between.
        EXPECT_EQ(s.Date, date);
        std::vector<uint32_t> siens;
        // The callback captures nothing, so the vector travels through the untyped pointer.
        ElementsDossierParcourirDe(kElementSanction, StockageNumeroRecordCourant(t),
                                   [](void* p) {
                                       static_cast<std::vector<uint32_t>*>(p)->push_back(ElementDossierCourant().Dossier);
                                       return false;
                                   },
                                   &siens);
        // None would mean a sanction left out of any file, two a sanction filed twice.
        ASSERT_EQ(siens.size(), 1u) << eleve->Nom.Texte();
        const auto dossier = LireEnregistrement<Dossier>(siens[0]);
        ASSERT_TRUE(dossier);
        EXPECT_EQ(dossier->Eleve, s.Eleve);
        EXPECT_EQ(dossier->Objet, s.ObjetDossier);
        dossiers.push_back(siens[0]);
    }
    // Sorted so that the order of the records does not matter; a missing or repeated pupil still
    // shows.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"ARNAUD", "BARBIER", "CHEVALIER"}));
    std::sort(dossiers.begin(), dossiers.end());
    // Unique only spots neighbours, hence the sort: 4, 4, 5 would return an end one short and
    // fail.
    EXPECT_EQ(std::unique(dossiers.begin(), dossiers.end()), dossiers.end()) << "a file each";
}

// One pupil's sanction put in his behaviour file through the dialog's file list: read back, that file
// holds it and took its reason, and no other file was made.
TEST_F(CreationSanctionDisque, UnAvertissementReluDansLeDossierExistant) {
    if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
    // Two different reasons: the file starts with the first and the sanction gets the second, so
    // the final check can tell that the file's reason changed.
    uint32_t objets[2] = {};
    for (int i = 0; i < 2; ++i) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(i == 0 ? "Bagarre" : "Insolence");
        ASSERT_TRUE(ObjetDossierCreer(o));
        objets[i] = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("ARNAUD", "Eva", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    Dossier d;
    DossierVider(d);
    d.Eleve = eleve;
    d.Objet = objets[0];
    // Day 32 after the year's first day, as today is day 35, so the file predates the sanction.
    d.Date = aujourdhuiCreationSanctionDisque - 3;
    ASSERT_TRUE(DossierCreer(d));
    // The identifier recognises the file after reopening, and the count, taken once the file
    // exists, reveals an extra one.
    const uint32_t identDossier = DossierCourant().Ident;
    const uint32_t dossiersAvant = DossiersNombre();
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    AfficherPanelElevesSelection(&hote);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    CliquerEleve("ARNAUD", {});
    ASSERT_EQ(ElevesCourants().size(), 1u);
    ASSERT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlNatureSanctionAvertissement")));
    const uint32_t avertissement = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    const int rangNature =
        int(StockagePositionDuRecord(UniteNaturesSanction().Table(), avertissement, UniteNaturesSanction().Description().IndexNom));
    int rangMotif = 0;
    // Matches by record number here, where the first test matches by label.
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0) && rangMotif == 0; ++n)
        if (ObjetsDossierAllerAuNieme(n, 0) && StockageNumeroRecordCourant(UniteObjetsDossier().Table()) == objets[1]) rangMotif = int(n);
    ASSERT_GT(rangMotif, 0);
    std::vector<uint32_t> positions;
    {
        test::Repondeur<TFicheCreationSanction> r([&](TFicheCreationSanction* f) {
            Cliquer(f->ListeSanction, rangNature);
            Cliquer(f->ListeMotifSanction, rangMotif);
            // the tick column of the only file
            vcl::TRect cellule;
            // Row FixedRows() is the first one under the header, the same as position 1 in
            // Cliquer.
            f->ListeDossier->RectangleCellule(0, f->ListeDossier->FixedRows(), cellule);
            QTest::mouseClick(f->ListeDossier->Client(), Qt::LeftButton, {},
                              QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(CreerSanctionsElevesSelectionnes(1, positions));
    }
    RetirerPanelElevesSelection();
    LibererLignesSanctions();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());

    // A sanction filed in a new file would raise this count by one.
    EXPECT_EQ(DossiersNombre(), dossiersAvant);
    ASSERT_EQ(SanctionsNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteSanctions().Table(), 0));
    const Sanction s = SanctionCourante();
    EXPECT_EQ(LireEnregistrement<NatureSanction>(s.Nature)->Libelle.Texte(), TraduireCle("TvlNatureSanctionAvertissement"));
    EXPECT_EQ(LireEnregistrement<ObjetDossier>(s.ObjetDossier)->Libelle.Texte(), "Insolence");
    std::vector<uint32_t> siens;
    ElementsDossierParcourirDe(kElementSanction, StockageNumeroRecordCourant(UniteSanctions().Table()),
                               [](void* p) {
                                   static_cast<std::vector<uint32_t>*>(p)->push_back(ElementDossierCourant().Dossier);
                                   return false;
                               },
                               &siens);
    ASSERT_EQ(siens.size(), 1u);
    const auto dossier = LireEnregistrement<Dossier>(siens[0]);
    ASSERT_TRUE(dossier);
    // The unchanged count alone would miss a file replaced by another; the identifier does not.
    EXPECT_EQ(dossier->Ident, identDossier) << "the file that was there";
    EXPECT_EQ(LireEnregistrement<ObjetDossier>(dossier->Objet)->Libelle.Texte(), "Insolence") << "which took the sanction's reason";
}

} // namespace
