// The item choice dialog of pupil files over the fixture's timetable, users logged in: the candidates'
// texts of each kind as a table; the extraction leaving out what a file already holds, but never a
// sanction or a communication; the class average only for pupils of one class; a new communication
// created and filed when nothing is picked (base saved and read back); a letter sent to the pupil
// offered, picked and filed through the one communication made from it; rows picked with the mouse
// becoming items, never twice in one file; the dialog's size bounds; a sort on a column; the view's
// popup by the counters and the user's rights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CreationElementDossier.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/EssaiCours.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "schoollife/VueDossierEleveEssai.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
using FicheCreationElementEssai = TFicheCreationElementDossier;

// SetUp gives the pupil e.alice one record of each kind a file can hold, plus two files, and keeps
// their record numbers in the fields below. The tests compare those numbers with what the dialog
// offers and with what ends up in a file, so another record created here would change the expected
// lists.
class CreationElementDossierEssai : public essai::EssaiVueDossierEleve {
protected:
    // Receives the base written by EnregistrerEtRelire. Qt deletes the directory with the fixture.
    QTemporaryDir repertoire;
    // Texts passed to the message procedure, in order. The last one is printed when the base
    // cannot be read back.
    std::vector<std::string> messages;
    // Record numbers, not positions in a list. Both files belong to e.alice, so a test can put a
    // record in autreDossier while the dialog fills dossierAlice.
    uint32_t bagarre = 0, dossierAlice = 0, autreDossier = 0;
    uint32_t absence = 0, retard = 0, dispense = 0, punition = 0, sanction = 0, communication = 0;
    uint32_t agent = 0, telephone = 0;

    // Numbers are read from a table's current record right after the creation that set it. A
    // second creation in the same table moves that record, so each reading must stay next to its
    // own creation.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        DisposerCommeLaFenetre();
        disposition.TailleZoneClient = {1200, 900};
        // Messages are recorded instead of shown, since a modal box would wait for an answer
        // during the test. A question put through this procedure is answered No.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrNo);
        };
        // The defaults are created only where they are missing, so that natures and actions
        // already present are not doubled.
        if (NaturePunitionDeGenre(1) == 0) NaturesPunitionCreerParDefaut();
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
        if (ActionsDeSuiviNombre() == 0) ActionsDeSuiviCreerParDefaut();
        // The search leaves the table on the action it found, which the next line relies on. The
        // label goes through TraduireCle so that the test does not depend on one wording.
        ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(TraduireCle("TvlActionDeSuiviTelephone"), 1));
        telephone = StockageNumeroRecordCourant(UniteActionsDeSuivi().Table());
        ObjetDossier o;
        ObjetDossierVider(o);
        // The same subject serves the files, the punishment and the sanction. Its label is
        // expected as it stands in the candidates' second label.
        o.Libelle.Affecter("BAGARRE");
        ASSERT_TRUE(ObjetDossierCreer(o));
        bagarre = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        ASSERT_TRUE(CreerAgent("GARNIER", "Marc"));
        agent = StockageNumeroRecordCourant(UniteAgents().Table());
        dossierAlice = Dossier_(e.alice, Q::Jour(2, 10));
        autreDossier = Dossier_(e.alice, Q::Jour(9, 10));

        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        // Monday 5 October, 8h to 10h: the 9h French course missed
        ASSERT_TRUE(AbsenceCreer(e.alice, maladie, Q::Place(5, 0, 10), Q::Place(5, 1, 10), 0));
        absence = StockageNumeroRecordCourant(UniteAbsences().Table());
        // Acts on the current record, the absence just created, so it must run before anything
        // else moves that table.
        ASSERT_TRUE(AbsenceModifierReglement(true));
        // Tuesday 6 October at 9h, in the maths course
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(6, 1, 10), 0, 0, "", 5));
        retard = StockageNumeroRecordCourant(UniteRetards().Table());
        ASSERT_TRUE(DispenseCreer(e.alice, e.maths, "", Q::Jour(12, 10), Q::Jour(23, 10)));
        dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
        Punition p;
        PunitionVider(p);
        p.Eleve = e.alice;
        p.Nature = NaturePunitionDeGenre(1);
        // The request and execution dates differ on purpose: the row must show the 7th in its date
        // column and the 14th in its last label, and a mix-up would be seen.
        p.DateDemande = Q::Jour(7, 10);
        p.DateExecution = Q::Jour(14, 10);
        p.ObjetDossier = bagarre;
        p.AgentDemandeur = agent;
        p.Duree = 60;
        ASSERT_TRUE(PunitionCreer(p, false));
        punition = StockageNumeroRecordCourant(UnitePunitions().Table());
        Sanction s;
        SanctionVider(s);
        s.Eleve = e.alice;
        // The nature is taken by its rank in the name index, so no record number is assumed. The
        // test reads its label back from the sanction.
        s.Nature = StockageRecordALaPosition(UniteNaturesSanction().Table(), 1, UniteNaturesSanction().Description().IndexNom);
        s.Date = Q::Jour(8, 10);
        s.ObjetDossier = bagarre;
        s.Demandeur = agent;
        ASSERT_TRUE(SanctionCreer(s));
        sanction = StockageNumeroRecordCourant(UniteSanctions().Table());
        communication = Communication_(e.alice, Q::Jour(9, 10), "Mme ALICE", "Appel du matin");
    }
    // The view and the candidates go before the ancestor's TearDown. The current pupils and the
    // resource selection live outside the fixture, so what one test left there would reach the
    // next.
    void TearDown() override {
        FermerVue();
        LibererCandidats();
        ElevesCourants().clear();
        SelectionRessources.Reinitialiser();
        EssaiEmploiDuTemps::TearDown();
    }

    // The creation is checked with EXPECT because the fatal ASSERT macros can only be used in
    // functions returning void, and this one returns the record number.
    uint32_t Dossier_(uint32_t eleve, double date) const {
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Objet = bagarre;
        d.Date = date;
        d.Extrait = 1;
        EXPECT_TRUE(DossierCreer(d));
        return StockageNumeroRecordCourant(UniteDossiers().Table());
    }
    // The contact type is the telephone action found in SetUp, which must therefore be known
    // before the first call. In the dialog's rows nom becomes the second label and texte the
    // third.
    uint32_t Communication_(uint32_t eleve, double date, const char* nom, const char* texte) const {
        Communication c;
        CommunicationVider(c);
        c.Eleve = eleve;
        c.Date = date;
        c.ActionSuivi = telephone;
        c.Nom.Affecter(nom);
        c.Texte.Affecter(texte);
        EXPECT_TRUE(CommunicationCreer(c));
        return StockageNumeroRecordCourant(UniteCommunications().Table());
    }
    // Files a record straight through the table, without the dialog, to prepare what a file
    // already holds. A failed ASSERT here leaves this helper only, not the test that called it.
    static void Ranger(uint32_t dossier, uint8_t genre, uint32_t numero) {
        ElementDossier el;
        ElementDossierVider(el);
        el.Dossier = dossier;
        el.Genre = genre;
        el.Enregistrement = numero;
        ASSERT_TRUE(ElementDossierCreer(el));
    }
    // The records of that kind the file holds, in the items' order.
    static std::vector<uint32_t> Elements(uint32_t dossier, uint8_t genre) {
        std::vector<uint32_t> v;
        TTableStockage* t = UniteElementsDossier().Table();
        // Walks record numbers rather than positions. The highest number can exceed the count when
        // there are gaps, hence the margin: with 2 items, numbers 1 to 66 are tried, and those
        // that give no record are skipped.
        for (uint32_t n = 1; t && n <= StockageNombreRecords(t) + 64; ++n)
            if (const auto el = LireEnregistrement<ElementDossier>(n); el && el->Dossier == dossier && el->Genre == genre)
                v.push_back(el->Enregistrement);
        return v;
    }
    // Positions start at 1 and follow the current order of the rows, so the result also shows the
    // sort. For a sent letter the number is the letter's, not that of a communication.
    static std::vector<uint32_t> Offerts() {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; p <= CandidatsNombre(); ++p) v.push_back(CandidatALaPosition(p)->NumeroObjet);
        return v;
    }
    // The dialog run with the script answering it from its event loop.
    vcl::TModalResult Executer(uint8_t genre, const std::vector<uint32_t>& eleves, uint8_t mode, uint32_t dossier,
                               const std::function<void(FicheCreationElementEssai*)>& script) {
        bool vu = false;
        // The responder must exist before the call below, which returns only when the dialog is
        // closed. The script therefore has to end with a click on one of the two closing buttons.
        test::Repondeur<FicheCreationElementEssai> repondeur([&](FicheCreationElementEssai* f) {
            vu = true;
            script(f);
        });
        const vcl::TModalResult r = ChoisirElementsDossier("Essai", genre, eleves, mode, dossier);
        // If the dialog never opened, the expectations inside the script would not run and the
        // test would pass without having checked them.
        EXPECT_TRUE(vu) << "the dialog was not shown";
        return r;
    }
    static void CliquerLigne(FicheCreationElementEssai* f, uint32_t position, Qt::KeyboardModifiers m = {}) {
        auto* l = f->ListeElement->Liste;
        vcl::TRect r;
        // Positions start at 1 and grid rows at 0, with the fixed rows first. With one fixed row,
        // position 1 gives 1 + 1 - 1 = row 1, the first row of data.
        l->RectangleCellule(0, int(position) + l->FixedRows() - 1, r);
        // A row scrolled out of view has an empty rectangle, and a click computed from it would
        // land on something else.
        ASSERT_FALSE(r.Empty()) << "row " << position << " out of sight";
        QTest::mouseClick(l->Client(), Qt::LeftButton, m, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        // Lets the events queued by the click run, so that the caller sees the selection and the
        // buttons in their new state.
        QApplication::processEvents();
    }
    static void Cliquer(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }
    // The tables are freed and the header reset between writing and reading, so what is checked
    // afterwards comes from the file and not from memory. The tests go on using the record numbers
    // they held before, which must survive the round trip.
    void EnregistrerEtRelire() {
        const std::string chemin = repertoire.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
};

TEST_F(CreationElementDossierEssai, TextesDesCandidatsParGenre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    std::string heureCours;
    // The absence covers two places, 8h to 10h, but only the 9h one holds a course. The row must
    // therefore count 1 course and the length of 1 place, not 2.
    FormaterDureeDePlaces(1, heureCours);
    struct Cas {
        const char* nom;
        uint8_t genre;
        uint32_t numero;
        std::array<std::string, 5> textes; // date, labels 1 to 4
        std::string ra;
    };
    // The punishment's request date, 7 October, expected in the date column.
    const std::string mardi = DateEnTexteCourt(TDateTime(Q::Jour(7, 10)));
    // Dates, hours and translated words are built with the program's own formatting functions,
    // while names and subjects are written out. The agent's form differs by kind: the punishment
    // gives GARNIER Marc, the sanction GARNIER alone.
    const std::vector<Cas> cas = {
        {"absence", kElementAbsence, absence,
         {"le 05/10 " + TraduireCle("EcnAffGrilleAbsRetEleveDe") + " " + AbsenceTexteHeureDebutDePlace(Q::Place(5, 0, 10)) + " " +
              TraduireCle("EcnAffGrilleAbsRetEleveA") + " " + AbsenceTexteHeureFinDePlace(Q::Place(5, 1, 10)),
          "MALADIE", "1", heureCours, ""},
         "RA"},
        {"lateness", kElementRetard, retard,
         {"le 06/10 " + test::A("à") + " " + AbsenceTexteHeureDebutDePlace(Q::Place(6, 1, 10)), "", RetardTexteDuree(5), "MATHS", ""},
         ""},
        {"exemption", kElementDispense, dispense,
         {"du " + DateEnTexteCourt(TDateTime(Q::Jour(12, 10))) + " au " + DateEnTexteCourt(TDateTime(Q::Jour(23, 10))), "MATHS", "", "", ""},
         ""},
        {"punishment", kElementPunition, punition,
         {mardi, TraduireCle("TvlPunitionRetenue"), "BAGARRE", "GARNIER Marc", DateEnTexteCourt(TDateTime(Q::Jour(14, 10)))},
         ""},
        {"sanction", kElementSanction, sanction,
         {DateEnTexteCourt(TDateTime(Q::Jour(8, 10))), LireEnregistrement<NatureSanction>(LireEnregistrement<Sanction>(sanction)->Nature)->Libelle.Texte(),
          "BAGARRE", "GARNIER", ""},
         ""},
        {"communication", kElementCommunication, communication,
         {DateEnTexteCourt(TDateTime(Q::Jour(9, 10))), "-", "Mme ALICE", "Appel du matin", ""},
         ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The last argument is the extraction filter, off here. The pupil has a single record of
        // each kind, so exactly one row must come out.
        RemplirCandidats(c.genre, {e.alice}, false);
        ASSERT_EQ(CandidatsNombre(), 1u);
        const CandidatElement l = *CandidatALaPosition(1);
        EXPECT_EQ(l.NumeroObjet, c.numero);
        const std::array<std::string, 5> lus = {l.LibelleDate.Texte(), l.Libelle1.Texte(), l.Libelle2.Texte(), l.Libelle3.Texte(),
                                                l.Libelle4.Texte()};
        for (size_t i = 0; i < lus.size(); ++i) {
            // the exemption's hours lost come from the timetable: only their presence is checked
            if (c.genre == kElementDispense && i == 2) {
                EXPECT_FALSE(lus[i].empty());
            } else {
                EXPECT_EQ(lus[i], c.textes[i]) << "column " << i;
            }
        }
        EXPECT_EQ(l.MarqueRA.Texte(), c.ra);
        // Searching backwards from position 0 succeeds only when the text begins with ALICE, so
        // whatever follows the surname is left free.
        EXPECT_EQ(l.NomEleve.Texte().rfind("ALICE", 0), 0u) << l.NomEleve.Texte();
        if (c.genre == kElementCommunication) {
            EXPECT_EQ(l.TypeContact, telephone);
        }
    }
}

// With the extraction ticked, a record already in some file is not offered, except sanctions and
// communications, which always are.
TEST_F(CreationElementDossierEssai, LExtractionLaisseDeCoteCeQuiEstDejaDansUnDossier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    struct Cas {
        uint8_t genre;
        uint32_t numero;
        bool filtre;
    };
    // The last field tells whether the filter applies to that kind. It is false for the sanction
    // and the communication, which must still be offered once filed.
    const std::vector<Cas> cas = {{kElementAbsence, absence, true},     {kElementRetard, retard, true},
                                  {kElementDispense, dispense, true},   {kElementPunition, punition, true},
                                  {kElementSanction, sanction, false}, {kElementCommunication, communication, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.genre));
        RemplirCandidats(c.genre, {e.alice}, true);
        EXPECT_EQ(Offerts(), std::vector<uint32_t>{c.numero}) << "in no file yet";
        // RemplirCandidats is not told which file is being filled, so an item in any file is
        // enough to set the record aside.
        Ranger(autreDossier, c.genre, c.numero);
        RemplirCandidats(c.genre, {e.alice}, true);
        EXPECT_EQ(Offerts(), c.filtre ? std::vector<uint32_t>{} : std::vector<uint32_t>{c.numero});
        RemplirCandidats(c.genre, {e.alice}, false);
        EXPECT_EQ(Offerts(), std::vector<uint32_t>{c.numero}) << "the box unticked offers it again";
    }
}

// The box ticked in the dialog takes the absence away from the list at once.
TEST_F(CreationElementDossierEssai, LaCaseDExtractionCocheeRetireLAbsenceRangee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // A second absence that stays in no file, so that the filtered list keeps one row and can be
    // told apart from a list emptied by mistake.
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(13, 0, 10), Q::Place(13, 0, 10), 0));
    const uint32_t seconde = StockageNumeroRecordCourant(UniteAbsences().Table());
    Ranger(autreDossier, kElementAbsence, absence);
    Executer(kElementAbsence, {e.alice}, kModeElementDossierAjout, dossierAlice, [&](FicheCreationElementEssai* f) {
        EXPECT_TRUE(f->PanelExtraction->isVisible());
        // Both absences are offered, which shows that the box starts unticked.
        EXPECT_EQ(Offerts(), (std::vector<uint32_t>{absence, seconde}));
        Cliquer(f->CBExtraction);
        EXPECT_EQ(Offerts(), std::vector<uint32_t>{seconde});
        // The candidates and the grid are checked separately: the grid must have been redrawn from
        // the shortened list. RowCount includes the fixed rows, hence the subtraction.
        EXPECT_EQ(f->ListeElement->Liste->RowCount() - f->ListeElement->Liste->FixedRows(), 1);
        Cliquer(f->BtnAnnuler);
    });
    // Cancelling must leave the file as it was.
    EXPECT_TRUE(Elements(dossierAlice, kElementAbsence).empty());
}

// In consultation the class average shows only for pupils sharing one class.
TEST_F(CreationElementDossierEssai, MoyenneDeClasseSeulementPourUneClasseCommune) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    struct Cas {
        const char* nom;
        std::vector<uint32_t> eleves;
        bool moyenne;
    };
    const std::vector<Cas> cas = {{"one pupil", {e.alice}, true}, {"two classes", {e.alice, e.bruno}, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Consultation fills no file, hence file number 0.
        const vcl::TModalResult r = Executer(kElementPunition, c.eleves, kModeElementDossierConsultation, 0, [&](FicheCreationElementEssai* f) {
            EXPECT_EQ(f->LabelNombreMoyen->isVisible(), c.moyenne);
            EXPECT_FALSE(f->PanelChoixSelection->isVisible()) << "nothing to pick";
            if (c.moyenne) {
                // The caption names the class before the figure. Only that beginning is checked,
                // not the average itself.
                EXPECT_NE(f->LabelNombreMoyen->Caption().find("6A : "), std::string::npos) << f->LabelNombreMoyen->Caption();
            }
            // read-only: nothing to pick, nothing to validate
            EXPECT_FALSE(f->BtnValider->isVisible());
            EXPECT_EQ(f->BtnAnnuler->Caption(), TraduireCle("TvlConstFermer"));
            // The pupil's name takes the first column only when several pupils are shown.
            // Comparing the two conditions covers both cases in one line.
            EXPECT_EQ(c.eleves.size() > 1, f->ListeElement->LireNomColonneAffichee(1) == "NomEleve");
            // The row does exist, since e.alice has a punishment, so a selection left at zero
            // comes from the mode and not from an empty list.
            CliquerLigne(f, 1);
            EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 0);
            Cliquer(f->BtnAnnuler);
        });
        EXPECT_EQ(r, vcl::mrCancel);
    }
}

// Nothing picked, the creation ticked: one communication of the pupil, filed in the file.
TEST_F(CreationElementDossierEssai, UneCommunicationCreeeEtRangeeQuandRienNEstChoisi) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // SetUp has already created one communication, so the test compares with this count rather
    // than with a fixed number.
    const uint32_t avant = CommunicationsNombre();
    const vcl::TModalResult r = Executer(kElementCommunication, {e.alice}, kModeElementDossierAjout, dossierAlice, [&](FicheCreationElementEssai* f) {
        // When adding communications, creation is the choice ticked on opening, and Valider is
        // enabled at once because no row is needed.
        EXPECT_TRUE(f->CBChoixCreation->isChecked());
        EXPECT_FALSE(f->CBChoixSelection->isChecked());
        EXPECT_TRUE(f->PAnelCommunication->isEnabled());
        EXPECT_TRUE(f->BtnValider->isEnabled());
        // the list picks nothing while creating
        CliquerLigne(f, 1);
        EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 0);
        f->ComboAction->setCurrentIndex(f->ComboAction->findText(vcl::AnsiToQString(TraduireCle("TvlActionDeSuiviTelephone"))));
        // Agents runs parallel to the entries of CBAgent, so the index found in one is the index
        // to select in the other.
        const auto i = std::find(f->Agents.begin(), f->Agents.end(), agent);
        ASSERT_NE(i, f->Agents.end());
        f->CBAgent->setCurrentIndex(int(i - f->Agents.begin()));
        f->EditCommentaire->setFocus();
        // Real keystrokes are sent because the limit is checked as the user meets it: of 60
        // characters typed, 50 remain, and the same 50 are expected in the record.
        QTest::keyClicks(f->EditCommentaire, QString(60, QChar('x')));
        EXPECT_EQ(f->EditCommentaire->toPlainText().size(), 50);
        test::SauverImage(f, "dossier-ajout-communication-dialogue-administrateur");
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    // The display of the pupil's files is put away before the tables it reads are freed and loaded
    // again.
    MasquerDossiersEleve();
    EnregistrerEtRelire();
    ASSERT_EQ(CommunicationsNombre(), avant + 1);
    const std::vector<uint32_t> rangees = Elements(dossierAlice, kElementCommunication);
    ASSERT_EQ(rangees.size(), 1u);
    const auto c = LireEnregistrement<Communication>(rangees.front());
    ASSERT_TRUE(c);
    // The item must point to the new record, not to the communication made in SetUp, which was
    // also in the list.
    EXPECT_NE(rangees.front(), communication);
    EXPECT_EQ(c->Eleve, e.alice);
    EXPECT_EQ(c->ActionSuivi, telephone);
    EXPECT_EQ(c->Agent, agent);
    EXPECT_EQ(c->Texte.Texte(), std::string(50, 'x'));
}

// Ticking the choice of existing ones files the communication picked, and creates none.
TEST_F(CreationElementDossierEssai, UneCommunicationExistanteChoisieEstRangeeTelleQuelle) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t avant = CommunicationsNombre();
    const vcl::TModalResult r = Executer(kElementCommunication, {e.alice}, kModeElementDossierAjout, dossierAlice, [&](FicheCreationElementEssai* f) {
        // The two boxes exclude each other: ticking this one unticks creation and disables the
        // entry fields. Valider then depends on the selection, so it stays disabled until a row is
        // clicked.
        Cliquer(f->CBChoixSelection);
        EXPECT_FALSE(f->CBChoixCreation->isChecked());
        EXPECT_FALSE(f->PAnelCommunication->isEnabled());
        EXPECT_FALSE(f->BtnValider->isEnabled()) << "nothing picked yet";
        CliquerLigne(f, 1);
        EXPECT_TRUE(f->BtnValider->isEnabled());
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_EQ(CommunicationsNombre(), avant);
    EXPECT_EQ(Elements(dossierAlice, kElementCommunication), std::vector<uint32_t>{communication});
}

// A letter sent about the pupil comes first among the communications, under its template and its
// addressee; picked, it is filed through a communication made from it (the letters' contact type,
// the logged-in user's staff record, the guardian written to), which is then offered as the letter
// only; picked again for another file it makes no second one. The counts and the file's row go by
// the letter, after the base is read back too.
TEST_F(CreationElementDossierEssai, UnCourrierEnvoyeChoisiDevientUneCommunicationUneSeuleFois) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    uint32_t utilisateur = 0;
    {
        // The braces bound the life of p, which keeps the user table's position while the search
        // moves it.
        TPositionSauvee p(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(CodeUtilisateurCourant)) utilisateur = StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs);
    }
    // Ties the staff record to the logged-in account. The communication made from the letter takes
    // its agent from this link, which is checked further down.
    ASSERT_TRUE(SurEnregistrement(UniteAgents(), agent, [&] { return ModifierUtilisateurAgent(utilisateur); }));
    ASSERT_TRUE(CreerLettreType("Convocation", 9, 0, 0, "Convocation.COU", 0, true, false));
    const uint32_t modele = NumeroCourant(UniteLettresTypes());
    CourrierEnvoye r;
    CourrierEnvoyeInitialiser(r);
    r.Genre = kCourrierEleve;
    r.Destinataire = e.alice;
    // Dates are counted in days, so the added 0.5 is noon. The row shows the day alone, but the
    // communication must keep the time too.
    r.Date = Q::Jour(3, 10) + 0.5;
    r.LettreType = modele;
    r.Titre.Affecter("Madame ALICE-FONTAINE Louise");
    r.NomFichier.Affecter("00000101.ACO");
    ASSERT_TRUE(AjouterCourrierEnvoye(r));
    // Read before the next letter is added, which would move the current record.
    const uint32_t lettre = NumeroCourant(UniteCourriersEnvoyes());
    // a letter to a teacher is no pupil's
    r.Genre = kCourrierProfesseur;
    // Only the kind and the addressee change; the date, template and title stay the same. If this
    // letter were offered, the list below would have three entries instead of two.
    r.Destinataire = 1;
    ASSERT_TRUE(AjouterCourrierEnvoye(r));

    RemplirCandidats(kElementCommunication, {e.alice}, false);
    ASSERT_EQ(Offerts(), (std::vector<uint32_t>{lettre, communication}));
    const CandidatElement l = *CandidatALaPosition(1);
    EXPECT_TRUE(l.EstCourrier);
    EXPECT_FALSE(CandidatALaPosition(2)->EstCourrier);
    EXPECT_EQ(l.Libelle1.Texte(), "Convocation");
    EXPECT_EQ(l.Libelle2.Texte(), "Madame ALICE-FONTAINE Louise");
    EXPECT_EQ(l.LibelleDate.Texte(), DateEnTexteCourt(TDateTime(Q::Jour(3, 10))));
    EXPECT_EQ(l.TypeContact, ActionDeSuiviCourrier());
    // SurEleve makes the pupil current, as the counting function works on the current pupil.
    ASSERT_TRUE(SurEleve(e.alice, [] { EXPECT_EQ(CompterCommunicationsEleveCourant(), 2) << "the letter and the plain communication"; }));

    // Run once for each file. The same two rows must be offered both times: the communication made
    // by the first run must not appear as a third row beside its letter.
    const auto choisirLaLettre = [&](uint32_t dossier) {
        return Executer(kElementCommunication, {e.alice}, kModeElementDossierAjout, dossier, [&](FicheCreationElementEssai* f) {
            Cliquer(f->CBChoixSelection);
            ASSERT_EQ(Offerts(), (std::vector<uint32_t>{lettre, communication})) << "the letter's communication is offered as the letter";
            CliquerLigne(f, 1);
            EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 1);
            if (dossier == dossierAlice) test::SauverImage(f, "dossier-ajout-courrier-dialogue-superviseur");
            Cliquer(f->BtnValider);
        });
    };
    const uint32_t avant = CommunicationsNombre();
    EXPECT_EQ(choisirLaLettre(dossierAlice), vcl::mrOk);
    ASSERT_EQ(CommunicationsNombre(), avant + 1);
    const std::vector<uint32_t> rangees = Elements(dossierAlice, kElementCommunication);
    ASSERT_EQ(rangees.size(), 1u);
    const uint32_t faite = rangees.front();
    const auto c = LireEnregistrement<Communication>(faite);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CourrierEnvoye, lettre);
    EXPECT_EQ(c->Eleve, e.alice);
    EXPECT_EQ(c->Date, Q::Jour(3, 10) + 0.5);
    EXPECT_EQ(c->ActionSuivi, ActionDeSuiviCourrier());
    EXPECT_EQ(c->Agent, agent);
    // The name keeps 20 characters: the title has 28 and is cut in the middle of FONTAINE.
    EXPECT_EQ(c->Nom.Texte(), "Madame ALICE-FONTAIN");
    EXPECT_EQ(c->Texte.Texte(), "");

    EXPECT_EQ(choisirLaLettre(autreDossier), vcl::mrOk);
    EXPECT_EQ(CommunicationsNombre(), avant + 1) << "no second communication for the letter";
    // Both files point to the same communication record.
    EXPECT_EQ(Elements(autreDossier, kElementCommunication), std::vector<uint32_t>{faite});

    MasquerDossiersEleve();
    EnregistrerEtRelire();
    ASSERT_EQ(LireEnregistrement<Communication>(faite)->CourrierEnvoye, lettre);
    ASSERT_TRUE(SurEleve(e.alice, [] { EXPECT_EQ(CompterCommunicationsEleveCourant(), 2) << "the letter and the plain communication"; }));
    ConstruireLignesDossiersEleves({e.alice}, nullptr, nullptr, true);
    bool vue = false;
    for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) {
        const LigneDossier ligne = *LigneDossierALaPosition(p);
        // Skips the rows of the files themselves and the other kinds. The same communication is
        // also filed in autreDossier, so the file number is needed to pick one row.
        if (ligne.EstDossier || ligne.Genre != kElementCommunication || ligne.NumeroDossier != dossierAlice) continue;
        vue = true;
        EXPECT_EQ(ligne.Nature.Texte(), "Convocation") << "the letter's template names it";
        EXPECT_EQ(ligne.TypeCommunication, ActionDeSuiviCourrier());
        EXPECT_EQ(ligne.RespEleve.Texte(), "Madame ALICE-FONTAIN");
    }
    // Without this check the loop would pass even if no row matched.
    EXPECT_TRUE(vue);
    LibererLignesDossier();
}

// Rows picked with the mouse become items; one already in the file is not filed twice.
TEST_F(CreationElementDossierEssai, LesLignesChoisiesDeviennentDesElementsUneSeuleFois) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Requested on the 13th, after the one of the 7th, so it comes second in the list.
    Punition p;
    PunitionVider(p);
    p.Eleve = e.alice;
    p.Nature = NaturePunitionDeGenre(1);
    p.DateDemande = Q::Jour(13, 10);
    ASSERT_TRUE(PunitionCreer(p, false));
    const uint32_t seconde = StockageNumeroRecordCourant(UnitePunitions().Table());
    // The first punishment is already in the file before the dialog opens. It is still offered
    // because the extraction box is not ticked.
    Ranger(dossierAlice, kElementPunition, punition);
    const vcl::TModalResult r = Executer(kElementPunition, {e.alice}, kModeElementDossierAjout, dossierAlice, [&](FicheCreationElementEssai* f) {
        EXPECT_FALSE(f->BtnValider->isEnabled());
        ASSERT_EQ(Offerts(), (std::vector<uint32_t>{punition, seconde}));
        CliquerLigne(f, 1);
        // The Control key adds the second row to the selection; a plain click would replace the
        // first.
        CliquerLigne(f, 2, Qt::ControlModifier);
        EXPECT_EQ(f->ListeElement->NombreLignesSelectionnees(), 2);
        EXPECT_TRUE(f->BtnValider->isEnabled());
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    // Two rows were validated but only one item is new. A duplicate would give three entries here.
    EXPECT_EQ(Elements(dossierAlice, kElementPunition), (std::vector<uint32_t>{punition, seconde}));
    EXPECT_EQ(CandidatsElement(), nullptr) << "the candidates leave with the dialog";
}

// Never narrower than 390 pixels, the list never taller than 400.
TEST_F(CreationElementDossierEssai, LargeurEtHauteurBornees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // With the communication of SetUp this makes 29 rows, enough to push the list to its greatest
    // height.
    for (int jour = 1; jour <= 28; ++jour) Communication_(e.alice, Q::Jour(jour, 11), "Mme ALICE", "Appel");
    struct Cas {
        const char* nom;
        uint8_t genre;
        uint8_t mode;
        bool liste;
    };
    const std::vector<Cas> cas = {{"one narrow sanction row", kElementSanction, kModeElementDossierConsultation, true},
                                  {"29 communications", kElementCommunication, kModeElementDossierAjout, true},
                                  {"no exemption of BRUNO", kElementDispense, kModeElementDossierConsultation, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The exemption made in SetUp belongs to e.alice, so asking for e.bruno gives the empty
        // list.
        const std::vector<uint32_t> eleves = c.genre == kElementDispense ? std::vector<uint32_t>{e.bruno} : std::vector<uint32_t>{e.alice};
        Executer(c.genre, eleves, c.mode, c.mode == kModeElementDossierAjout ? dossierAlice : 0, [&](FicheCreationElementEssai* f) {
            EXPECT_GE(f->ClientWidth(), 390);
            EXPECT_LE(f->ListeElement->height(), 400);
            EXPECT_EQ(f->PanelListe->isVisible(), c.liste);
            // With no row the list panel is hidden, the width falls to exactly its minimum and the
            // caption says that there is no exemption.
            if (!c.liste) {
                EXPECT_EQ(f->ClientWidth(), 390);
                EXPECT_EQ(f->Caption(), TraduireCle("EcnCreationElementDossierPasDispense"));
            }
            if (c.genre == kElementCommunication) {
                EXPECT_EQ(f->ListeElement->height(), 400);
            }
            Cliquer(f->BtnAnnuler);
        });
    }
}

// The sort cursor moved on a column orders the rows by it.
TEST_F(CreationElementDossierEssai, TriSurUneColonne) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The dates run opposite to the names: by date ZOE, Mme ALICE, ANNE, by name ANNE, Mme ALICE,
    // ZOE. The two orders share only the middle row, so a sort that did nothing would be seen.
    const uint32_t zoe = Communication_(e.alice, Q::Jour(1, 10), "ZOE", "");
    const uint32_t anne = Communication_(e.alice, Q::Jour(20, 10), "ANNE", "");
    Executer(kElementCommunication, {e.alice}, kModeElementDossierConsultation, 0, [&](FicheCreationElementEssai* f) {
        // by date at first
        EXPECT_EQ(Offerts(), (std::vector<uint32_t>{zoe, communication, anne}));
        TCurseurTri* c = f->ListeElement->Curseur(1);
        ASSERT_NE(c, nullptr);
        // Ten pixels inside the target column, measured from the list. The release is sent to the
        // cursor itself, so its own left edge is subtracted: x at 160 with the cursor at 20 gives
        // 140.
        const int x = f->ListeElement->LireAbscisseColonneNommee("Libelle2") + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        QApplication::processEvents();
        EXPECT_EQ(f->ListeElement->LireColonneTri(1), "Libelle2");
        EXPECT_EQ(Offerts(), (std::vector<uint32_t>{anne, communication, zoe}));
        Cliquer(f->BtnAnnuler);
    });
}

// Adding needs the right to change the files: without it the dialog does not open.
TEST_F(CreationElementDossierEssai, SansLeDroitDeModifierRienNeSAjoute) {
    ASSERT_TRUE(connexion.Connecter(essai::CompteSans(essai::kRestreint, {Droit::SBModifSuiviAdministratif})));
    // Called directly, because Executer fails when no dialog is shown, which is the very result
    // wanted here.
    EXPECT_EQ(ChoisirElementsDossier("Essai", kElementPunition, {e.alice}, kModeElementDossierAjout, dossierAlice), vcl::mrCancel);
    EXPECT_EQ(FicheCreationElementDossier(), nullptr);
    EXPECT_TRUE(Elements(dossierAlice, kElementPunition).empty());
}

// The popup of a file row: with every counter at zero, the communication alone; without the right
// to change the files, no popup. A counter at zero opens nothing.
TEST_F(CreationElementDossierEssai, LeMenuDUnDossierSelonLesCompteursEtLesDroits) {
    struct Cas {
        const char* nom;
        essai::UtilisateurNotes utilisateur;
        uint32_t eleve;
        std::vector<int> genres; // empty: no popup
    };
    // The view needs a file row to click on, and e.bruno has no file from SetUp. This one is left
    // empty so that nothing is counted.
    Dossier_(e.bruno, Q::Jour(2, 10));
    // The genres are the data carried by the menu's actions, compared in menu order, so moving an
    // entry breaks the test as much as dropping one.
    const std::vector<Cas> cas = {
        {"BRUNO: nothing counted", essai::Compte(essai::kSuperviseur), e.bruno, {5}},
        {"ALICE", essai::Compte(essai::kSuperviseur), e.alice, {3, 0, 1, 5, 2}},
        {"ALICE, without the right to change files", essai::CompteSans(essai::kRestreint, {Droit::SBModifSuiviAdministratif}), e.alice, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(c.utilisateur));
        SelectionRessources.Genre = kVueRessourceEleves;
        TFicheAffichageInfosEleveDossier* v = VuePour({c.eleve});
        ASSERT_TRUE(v);
        auto* l = v->ListeDossierEleve->Liste;
        vcl::TRect r;
        // Row FixedRows() is the first one below the headings. The click goes near its left edge,
        // in column 0.
        l->RectangleCellule(0, l->FixedRows(), r);
        ASSERT_FALSE(r.Empty());
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        QMenu* m = v->PopUpCreationElement;
        ASSERT_EQ(m->isVisible(), !c.genres.empty());
        // For the account without the right, the missing menu is the whole check.
        if (!m->isVisible()) continue;
        std::vector<int> genres;
        for (QAction* a : m->actions()) genres.push_back(a->data().toInt());
        EXPECT_EQ(genres, c.genres);
        if (c.genres.size() > 1) test::SauverImage(m, "dossier-menu-ajout-elements-administrateur");
        // An open popup takes the mouse, so it is closed before the next click or the next case.
        m->close();
        if (c.eleve != e.bruno) continue;
        // every counter at zero: a click on one opens no dialog
        bool ouvert = false;
        // If a dialog did open, it would hold the test in its own event loop. The responder closes
        // it and notes that it appeared, which turns a hang into a plain failure.
        test::Repondeur<FicheCreationElementEssai> repondeur([&](FicheCreationElementEssai* f) {
            ouvert = true;
            f->SetModalResult(vcl::mrCancel);
        });
        // The counters are indexed by kind of item, and e.bruno has no punishment.
        QTest::mouseClick(v->PanelsRecap[kElementPunition], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(ouvert);
    }
}

} // namespace
