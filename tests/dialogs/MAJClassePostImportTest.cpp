// The class and group update screen after an import, used with the mouse and the keyboard by the
// supervisor logged in: the rows pupil by pupil, the selection of a pupil's rows, "Non" keeping the
// screen open with nothing applied, then the validation applying the selected pupils' changes only,
// the refused move (marks dated in the period) listed with its pupil and reason and returned; the
// base checked after it is saved and opened again.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

// Drives the post-import update dialog against a newly created base and checks which class and
// groups each pupil ends up in. SetUp files pending changes for two pupils, both placed in 4A and
// G1; ConfirmerChangementsClasses then opens the dialog, and a test::Repondeur declared beforehand
// plays the user inside it. Messages, view requests and the count of marks pass through global
// hooks replaced by the fixture, so answers are taken from reponses and traces land in messages
// and vues. Days are offsets from P, the first day of the year, with today at P + 100.
class MAJClassePostImport : public ::testing::Test {
protected:
    // The four guards matter because the hooks set below are lambdas holding this: left in place,
    // they would point to a destroyed fixture when the next test runs.
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquille{CoquilleDonnees};
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    essai::GardeCrochet<CoquillePourEcrans> gardeEcrans{CoquilleEcrans};
    std::vector<std::string> vues; // what the main window was asked to show
    essai::ConnexionEssai connexion;
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    std::vector<int> reponses; // to the questions, in order; none left: No
    // First and last day of the school year, as day numbers; Y is P + 364.
    double P = 0, Y = 0;
    uint32_t durand = 0, martin = 0;

    void SetUp() override {
        // A message with an OK button is only recorded and acknowledged. Any other one is a
        // question and uses up the front of reponses, so a test that sets no answer gets No.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (boutons & mbOK) return int(vcl::mrOk);
            const int r = reponses.empty() ? int(vcl::mrNo) : reponses.front();
            if (!reponses.empty()) reponses.erase(reponses.begin());
            return r;
        };
        // The requests are kept as text so that a test can compare their content and order at
        // once; the last argument is not recorded.
        CoquilleEcrans.SelectionnerOnglet = [this](int onglet, int32_t argument, bool) {
            vues.push_back("onglet " + std::to_string(onglet) + " " + std::to_string(argument));
        };
        CoquilleEcrans.ActualiserVueCourante = [this](bool ressource, int32_t argument) {
            vues.push_back("actualiser " + std::to_string(ressource) + " " + std::to_string(argument));
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // the year holds today, as the groups entered start today at the earliest
        CalendrierBase c = LireCalendrier();
        // The floor drops the time of day, which keeps every date a whole number and lets P be
        // compared exactly. Today falls on P + 100 and the year ends 264 days later.
        c.PremierJour = std::floor(Maintenant()) - 100;
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        P = PremiereDateAnneeRelations();
        ASSERT_EQ(P, c.PremierJour);
        Y = P + 364;
        for (const char* c : {"4A", "3B"}) ASSERT_TRUE(CreerClasse(c));
        for (const char* g : {"G1", "G2"}) ASSERT_TRUE(GroupesCreer(g));
        durand = NouvelEleve("DURAND");
        martin = NouvelEleve("MARTIN");
        for (uint32_t e : {durand, martin}) {
            // Both pupils are asked into G1 from P, but the group only counts from today: at P +
            // 29 Durand shows "4A" alone, at P + 100 "4A G1".
            ASSERT_EQ(AffecterEleveALaClasse(e, Classe("4A"), P, Y), ResultatPlacement::Fait);
            ASSERT_TRUE(GroupeAjouterEleve(e, Groupe("G1"), P, Y));
        }
        // Martin has a mark dated after the day his move would start
        NotesDonnees.CompterNotesEntreDates = [this](uint32_t qui, double debut, double fin) {
            // One mark at P + 60, for Martin only, counted when the interval asked for contains
            // that day. His move starts at P + 30, so the mark falls in the new period and the
            // move is refused; Durand has none and moves.
            return qui == martin && debut <= P + 60 && fin >= P + 60 ? 1u : 0u;
        };
        ASSERT_TRUE(CreerChangementsClasses());
        for (uint32_t e : {durand, martin}) {
            // Changes are filed under the pupil's ident, not the record number held in durand and
            // martin, hence the conversion. The header comes first, then its class row: P + 29 is
            // the last day in 4A and P + 30 the first in 3B.
            ASSERT_TRUE(AjouterEnteteChangements(EleveIdentParHandle(e)));
            ASSERT_TRUE(AjouterChangementClasse(EleveIdentParHandle(e), Classe("4A"), Classe("3B"), false, P + 29, P + 30));
        }
        // Groups to enter, provisional ones and groups to leave. Only Durand gets group changes,
        // from G1 to G2, which is why he has three rows on the screen and Martin two. Each set is
        // initialised before use and released after it.
        LongSet entrees, provisoires, sorties;
        for (LongSet* s : {&entrees, &provisoires, &sorties}) LongSetInitialiser(*s);
        LongSetAjouter(Groupe("G2"), entrees);
        LongSetAjouter(Groupe("G1"), sorties);
        // The call below takes no pupil, so the pupil table must stand on Durand first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
        AjouterChangementsGroupesEleve(entrees, provisoires, sorties);
        for (LongSet* s : {&entrees, &provisoires, &sorties}) LongSetLiberer(*s);
    }
    // Runs even when an ASSERT in SetUp failed, hence the test for a loaded base. The open forms
    // and the pending changes are released while the base is still there.
    void TearDown() override {
        LibererFichesOuvertes();
        LibererChangementsClasses();
        if (BaseChargee()) FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // Returns the record number of the new pupil, current after the creation. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
    static uint32_t NouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Record number of the class, or 0 when no class has that name. The walk ends at the first
    // match and, unlike Groupe, the position in the table is not put back.
    static uint32_t Classe(const std::string& nom) {
        uint32_t trouvee = 0;
        UniteClasses().Parcourir(1, [&] {
            if (ClasseCourante().Nom.Texte() == nom) trouvee = StockageNumeroRecordCourant(UniteClasses().Table());
            return trouvee != 0;
        });
        return trouvee;
    }
    static uint32_t Groupe(const std::string& nom) {
        TPositionSauvee p(UniteGroupes().Table());
        return GroupesTrouverParNom(nom) ? StockageNumeroRecordCourant(UniteGroupes().Table()) : 0;
    }
    static uint32_t EleveNomme(const std::string& nom) {
        uint32_t trouve = 0;
        UniteEleves().Parcourir(1, [&] {
            if (EleveCourant().Nom.Texte() == nom) trouve = StockageNumeroRecordCourant(UniteEleves().Table());
            return trouve != 0;
        });
        return trouve;
    }
    // The class, then the groups held on that date, always tried in the order G1, G2: "3B G2" for
    // example. The group test works on the current pupil, so the table is moved to him and its
    // position restored on return.
    std::string Situation(uint32_t eleve, double date) const {
        std::string classe, groupes;
        LireNomClasse(LireClasseEleveALaDate(eleve, date), classe);
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        for (const char* g : {"G1", "G2"})
            if (EleveEstDansGroupeALaDate(Groupe(g), date)) groupes += std::string(" ") + g;
        return classe + groupes;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list itself.
    static void CliquerCase(TFicheMAJClassePostImport* f, int ligne) {
        const QRect r = f->Liste->visualItemRect(f->Liste->item(ligne, 0));
        QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::vector<std::string> Lignes(TFicheMAJClassePostImport* f) const {
        std::vector<std::string> v;
        for (int r = 0; r < f->Liste->rowCount(); ++r) v.push_back(f->TexteLigne(r));
        return v;
    }
    // Saved, closed, opened again as the supervisor.
    void Rouvrir() {
        // The two answers are set after InstallerCrochetsFichiers so that they are the ones in
        // force when saving: the path is given and any question gets yes, without a dialog.
        const std::string chemin = dossier.path().toStdString() + "/MAJClasses.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
};

TEST_F(MAJClassePostImport, SelectionNonPuisValidation) {
    const std::string classe = TraduireCle("EcnMAJClassePostImportClasse"), groupe = TraduireCle("EcnMAJClassePostImportGroupe");
    std::vector<std::string> lignes, apresSelection;
    std::string avantValidation, titre;
    bool resteOuverte = false;
    std::vector<ChangementNonApplique> nonAppliques;
    // This counter hides the fixture's vues, the list of view requests, for the whole test.
    int vues = 0;
    test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
        ++vues;
        titre = f->Caption();
        lignes = Lignes(f);
        // Durand by the mouse on his box; Martin by the keyboard: down to his header, then Space
        CliquerCase(f, 0);
        f->Liste->setFocus();
        // The click left row 0 current; rows 1 and 2 are Durand's class and group, so three steps
        // down reach Martin's header on row 3.
        for (int i = 0; i < 3; ++i) QTest::keyClick(f->Liste, Qt::Key_Down);
        QTest::keyClick(f->Liste, Qt::Key_Space);
        apresSelection = Lignes(f);
        f->grab().save(essai::DossierArtefacts() + "/maj-classe-post-import-superviseur.png");
        // "Non": still open, nothing applied
        Cliquer(f->BtnValider);
        resteOuverte = f->isVisible();
        avantValidation = Situation(durand, P + 100);
        // The first click found reponses empty and so got No; this one answer lets the second
        // click go through.
        reponses = {int(vcl::mrYes)};
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(ConfirmerChangementsClasses(false, 0, false, &nonAppliques), 1);
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(titre, TraduireCle("EcnMAJClassePostImportTitre") + " Sconet");
    const std::vector<std::string> attendues = {"[ ] DURAND Paul", classe + " 4A | " + classe + " 3B",
                                                groupe + " G1 | " + groupe + " G2", "[ ] MARTIN Paul",
                                                classe + " 4A | " + classe + " 3B"};
    EXPECT_EQ(lignes, attendues);
    ASSERT_EQ(apresSelection.size(), 5u);
    EXPECT_EQ(apresSelection[0], "[x] DURAND Paul");
    EXPECT_EQ(apresSelection[3], "[x] MARTIN Paul");
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(avantValidation, "4A G1");
    // At least the question answered No, the same question answered Yes, and the report of the
    // refused move, which comes last.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "2 " + TraduireCle("EcnMAJClassePostImportElevesVontChangerDeClasseGrpe") + " " +
                               TraduireCle("EcnMAJClassePostImportVoulezVousContinuer"));
    // the refused move told on the screen and returned for the end report
    ASSERT_EQ(nonAppliques.size(), 1u);
    EXPECT_EQ(nonAppliques[0].Eleve, "MARTIN Paul");
    EXPECT_EQ(nonAppliques[0].Raison, TraduireCle("EcnMAJClassePostImportRefusNotes"));
    EXPECT_NE(messages.back().find("MARTIN Paul"), std::string::npos) << messages.back();
    EXPECT_NE(messages.back().find(TraduireCle("EcnMAJClassePostImportRefusNotes")), std::string::npos);

    Rouvrir();
    // Pupils are looked up again by name, as the base has been closed and reloaded since durand
    // and martin were read.
    const uint32_t d = EleveNomme("DURAND"), m = EleveNomme("MARTIN");
    ASSERT_TRUE(d && m);
    EXPECT_EQ(Situation(d, P + 29), "4A");
    EXPECT_EQ(Situation(d, P + 120), "3B G2");
    EXPECT_EQ(Situation(m, P + 120), "4A G1");
}

// A pupil left unselected keeps his class and groups; the select-all button selects every pupil.
TEST_F(MAJClassePostImport, SeulsLesElevesSelectionnes) {
    std::string libelleApres;
    test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
        Cliquer(f->BtnToutSelectionner);
        libelleApres = f->LabelToutSelectionner->Caption();
        CliquerCase(f, 3); // Martin deselected
        // Clicked near the left edge, on the box itself, since the centre of a wide check box may
        // lie outside its box and label.
        QTest::mouseClick(f->CBExtraire, Qt::LeftButton, {}, QPoint(6, f->CBExtraire->height() / 2));
        // Here vues is the fixture's list; it is emptied so that only the requests made by the
        // validation are compared.
        vues.clear();
        reponses = {int(vcl::mrYes)};
        Cliquer(f->BtnValider);
    });
    std::vector<ChangementNonApplique> nonAppliques;
    EXPECT_EQ(ConfirmerChangementsClasses(false, 0, false, &nonAppliques), 1);
    EXPECT_EQ(libelleApres, TraduireCle("EcnMAJClassePostImportDeSelectionnerTout"));
    // Martin's move would be refused, but as he is not selected it is not attempted and nothing is
    // reported.
    EXPECT_TRUE(nonAppliques.empty());
    EXPECT_EQ(messages.front(), "1 " + TraduireCle("EcnMAJClassePostImportElevesVontChangerDeClasseGrpe") + " " +
                                    TraduireCle("EcnMAJClassePostImportVoulezVousContinuer"));
    EXPECT_EQ(Situation(durand, P + 120), "3B G2");
    EXPECT_EQ(Situation(martin, P + 120), "4A G1");
    // the extraction is exactly the selected pupils, shown in the pupils list
    EXPECT_EQ(ElevesCompterExtraits(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
    EXPECT_TRUE(EleveCourant().Extrait);
    EXPECT_EQ(vues, (std::vector<std::string>{"onglet 1 4", "actualiser 1 1"}));
}

// The close box and Escape do not close it: only the validation does.
TEST_F(MAJClassePostImport, SeFermeParSaSeuleValidation) {
    bool ouverteApresFermeture = false, ouverteApresEchap = false;
    test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
        f->close();
        ouverteApresFermeture = f->isVisible();
        QTest::keyClick(f->Liste, Qt::Key_Escape);
        ouverteApresEchap = f->isVisible();
        reponses = {int(vcl::mrYes)};
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(ConfirmerChangementsClasses(false, 0, false), 1);
    EXPECT_TRUE(ouverteApresFermeture);
    EXPECT_TRUE(ouverteApresEchap);
    // Being the first message, it also shows that neither closing nor Escape asked anything.
    EXPECT_EQ(messages.front(), TraduireCle("EcnMAJClassePostImportAucunEleveNeVaChangerClasseGroupe") + " " +
                                    TraduireCle("EcnMAJClassePostImportVoulezVousContinuer"));
    EXPECT_EQ(Situation(durand, P + 120), "4A G1") << "validating with nobody selected changes nothing";
}

// Rows that all go at resolution show no screen: 2, the row whose class is not found returned.
TEST_F(MAJClassePostImport, RienAMontrerApresResolution) {
    // Starts the pending changes afresh: the rows filed by SetUp would bring the screen up.
    ASSERT_TRUE(CreerChangementsClasses());
    ASSERT_TRUE(StockagesImportCreer());
    LigneImportClasse inconnue{};
    inconnue.Ident = 1;
    // A class number that matches no class in the base, so the row cannot be resolved.
    inconnue.Classe = 424242;
    inconnue.Nom.Affecter("5X");
    ASSERT_TRUE(AjouterLigneImport(ImportClasses, inconnue));
    const uint32_t sX = StockageNumeroRecordCourant(ImportClasses);
    ASSERT_TRUE(AjouterEnteteChangements(EleveIdentParHandle(durand)));
    // With true, the target is a row of the import table; SetUp passes false with the number of a
    // real class.
    ASSERT_TRUE(AjouterChangementClasse(EleveIdentParHandle(durand), Classe("4A"), sX, true, P + 29, P + 30));
    int vues = 0;
    test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport*) { ++vues; });
    std::vector<ChangementNonApplique> nonAppliques;
    EXPECT_EQ(ConfirmerChangementsClasses(false, 0, false, &nonAppliques), 2);
    // Released only after the confirmation, which needs the import row to resolve the target.
    StockagesImportLiberer();
    EXPECT_EQ(vues, 0);
    ASSERT_EQ(nonAppliques.size(), 1u);
    EXPECT_EQ(nonAppliques[0].Eleve, "DURAND Paul");
    EXPECT_EQ(nonAppliques[0].Raison, TraduireCle("EcnMAJClassePostImportClasseIntrouvable"));
    EXPECT_EQ(Situation(durand, P + 120), "4A G1");
}

} // namespace
