// The rules of the period links that read closings, attachments and the tests of a service: the
// closing answers, the attachments, the average by sub-subject, the moves of tests between
// services, the counts of a pupil's marks, the repairs and the merge of a teacher's file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "tables/EcoleServicesLiens.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

// Adds four tests to the school of the base fixture and answers the questions about them from two
// maps: the own service of a test, and the marks by test and pupil. A test case sets up a
// situation by filling these maps, without real marks in the tables.
class LiensRegles : public essai::EcoleLiens {
protected:
    // The base school is built first, since the answers below replace some hooks and refer to its
    // services. The test table is then emptied, so that the four blank tests are records 1 to 4.
    void SetUp() override {
        EcoleLiens::SetUp();
        TUniteTable* devoirs = UniteParTag(".DEV");
        devoirs->DefinirTable();
        for (int i = 0; i < 4; ++i) {
            std::vector<uint8_t> m(devoirs->Description().TailleMemoire);
            devoirs->InitialiserEnregistrement(m.data());
            ASSERT_TRUE(devoirs->Creer(m.data(), devoirs->Commande(1, 0)));
        }
        // Tests 1 to 4 dated in trimester 1 (and the first semester), their own services as set.
        NotesDonnees.DateDevoir = [](uint32_t) { return 45950.0; };
        // A test missing from the map has no service of its own and answers 0.
        NotesDonnees.ServiceDuDevoir = [this](uint32_t d) { return propres.count(d) ? propres.at(d) : 0u; };
        NotesDonnees.ModifierServiceDevoir = [this](uint32_t d, uint32_t s) { propres[d] = s; };
        // Returns false, and leaves n untouched, when the pupil has no mark. Absent or exempt are
        // marks like the others and return true.
        NotesDonnees.NoteEleve = [this](uint32_t d, uint32_t e, uint16_t& n) {
            const auto it = notes.find({d, e});
            if (it == notes.end()) return false;
            n = it->second;
            return true;
        };
        NotesDonnees.ElevesNotes = [this](uint32_t d) {
            std::vector<uint32_t> eleves;
            for (const auto& [cle, note] : notes)
                if (cle.first == d) eleves.push_back(cle.second);
            return eleves;
        };
        // Classes and groups answer that they have pupils on any date, so this condition never
        // restricts a result in these tests.
        DevoirsSelectionPeriodes.ClasseAEleves = [](uint32_t, double) { return true; };
        DevoirsSelectionPeriodes.ElevesDeClasseDansGroupe = [](uint32_t, uint32_t, double) { return true; };
    }
    // The teacher connection, the transfer mode and the import hooks outlive a test, so they are
    // put back here even when an assertion stopped it halfway. The base fixture is torn down last.
    void TearDown() override {
        connexion.QuitterModeEnseignant();
        ModeTransfert = false;
        FichierBaseDonnees = importGarde;
        EcoleLiens::TearDown();
    }
    // Brings the link to the wanted state and writes only if it differs, so a repeated call is
    // harmless. A failed assertion here leaves this helper but does not stop the test that called
    // it.
    static void Fixer(uint32_t service, uint32_t periode, bool actif) {
        ASSERT_TRUE(ChercherRelationPeriodeService(periode, service));
        if (bool(RelationPeriodeServiceCourante().PeriodeActive) != actif) {
            ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(actif));
        }
    }
    // Genre 2 shows a single period, whose selection is computed first; genre and period are then
    // written over the result. The reference returned is to the shared selection, so the next call
    // changes what an earlier caller sees.
    static const SelectionPeriode& Afficher(uint8_t genre, uint32_t periode) {
        AffichagePeriodes.Selection = SelectionPeriode{};
        if (genre == 2) CalculerSelectionPeriode(periode, AffichagePeriodes.Selection);
        AffichagePeriodes.Selection.Genre = genre;
        AffichagePeriodes.Selection.Periode = periode;
        return AffichagePeriodes.Selection;
    }
    // Returns 0 when there is no such link. When there is one, it stays current and the caller can
    // go on reading its fields.
    static uint32_t ServiceDuLien(uint32_t devoir, uint32_t service) {
        return RelationsDevoirServiceTrouver(devoir, service) ? RelationDevoirServiceCourante().Service : 0;
    }
    // Copied when the fixture is constructed, before SetUp or a test can replace a hook.
    const FichierBasePourDonnees importGarde = FichierBaseDonnees;
    // Own service by test number, read and written through the hooks set in SetUp.
    std::map<uint32_t, uint32_t> propres;
    // Marks by pair of test and pupil.
    std::map<std::pair<uint32_t, uint32_t>, uint16_t> notes;
    essai::ConnexionDonnees connexion;
};

// Every "is this period closed?" of the program, for class 1 and trimester 2, seen from the class
// and from its services (FR directly, LAT through its class-and-group service LAT1).
TEST_F(LiensRegles, LesReponsesDeClotureSontExactes) {
    // The last eight columns are the expected answers. An inactive FR hides the closing of marks
    // but not that of appraisals: with marks closed, NotesFr becomes false while Fr, which follows
    // the class, stays true. NotesOuApprFr is true when NotesFr or ApprFr is.
    const struct {
        const char* Nom;
        bool Lien, Notes, Appr, FrActif;
        bool NotesClasse, ApprClasse, Classe, NotesFr, ApprFr, Fr, NotesOuApprFr, NotesLat;
    } cas[] = {
        {"open", true, false, false, true, false, false, false, false, false, false, false, false},
        {"marks closed", true, true, false, true, true, false, true, true, false, true, true, true},
        {"appraisals closed", true, false, true, true, false, true, true, false, true, true, true, false},
        {"both closed", true, true, true, true, true, true, true, true, true, true, true, true},
        {"marks closed, FR inactive", true, true, false, false, true, false, true, false, false, true, false, true},
        {"appraisals closed, FR inactive", true, false, true, false, false, true, true, false, true, true, true, false},
        {"no link", false, false, false, true, false, false, false, false, false, false, false, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        if (!k.Lien) {
            // This row has to stay last: it deletes the link, and the other rows need to find it.
            ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 2));
            SupprimerRelationPeriodeClasse();
        } else {
            ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 2));
            ModifierClotureNoteRelationPeriodeClasse(k.Notes);
            ModifierClotureApprRelationPeriodeClasse(k.Appr);
        }
        Fixer(FR, 2, k.FrActif);
        EXPECT_EQ(TesterClotureNotesPeriodeClasse(2, 1), k.NotesClasse);
        EXPECT_EQ(TesterClotureAppreciationsPeriodeClasse(2, 1), k.ApprClasse);
        EXPECT_EQ(TesterCloturePeriodeClasse(2, 1), k.Classe);
        EXPECT_EQ(TesterClotureNotesPeriodeService(2, FR), k.NotesFr);
        EXPECT_EQ(TesterClotureAppreciationsPeriodeService(2, FR), k.ApprFr);
        EXPECT_EQ(TesterCloturePeriodeService(2, FR), k.Fr);
        EXPECT_EQ(TesterClotureNotesOuAppreciationsPeriodeService(2, FR), k.NotesOuApprFr);
        EXPECT_EQ(TesterClotureNotesPeriodeService(2, LAT), k.NotesLat);
        // LAT and LAT1 must agree, as the class is reached through LAT1.
        EXPECT_EQ(TesterClotureNotesPeriodeService(2, LAT1), k.NotesLat);
        EXPECT_FALSE(TesterCloturePeriodeClasse(2, 2)) << "the other class is untouched";
        Aller(FR);
        // The question is put to the current service, hence the move to FR just before. A period
        // is open for it when FR is active there and its marks are not closed.
        EXPECT_EQ(PeriodeActiveOuverteService(2), k.FrActif && !k.NotesFr);
    }
}

// EPS may be attached to FR (FR current) only when FR is active wherever EPS is, and some period
// has both.
TEST_F(LiensRegles, UnRattachementDemandeLesPeriodesActivesDuServiceVise) {
    // In the third row EPS is active in period 1 and FR is not, which forbids the attachment. In
    // the last row no period breaks that rule, but none has both services active either.
    const struct {
        const char* Nom;
        std::vector<uint32_t> FrInactives, EpsInactives;
        bool Possible;
    } cas[] = {
        {"all active", {}, {}, true},
        {"FR off where EPS is off", {1}, {1}, true},
        {"FR off where EPS is on", {1}, {}, false},
        {"a further period too", {8}, {}, false},
        {"EPS off everywhere", {}, {1, 2, 3, 7, 8, 9}, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // Puts both services back to active in these periods, so a row does not inherit what the
        // previous one switched off.
        for (uint32_t p : {1u, 2u, 3u, 7u, 8u, 9u}) {
            Fixer(FR, p, true);
            Fixer(EPS, p, true);
        }
        for (uint32_t p : k.FrInactives) Fixer(FR, p, false);
        for (uint32_t p : k.EpsInactives) Fixer(EPS, p, false);
        // FR, the service to attach to, must be current; EPS is the argument.
        Aller(FR);
        EXPECT_EQ(RattachementPossible(EPS), k.Possible);
    }
}

TEST_F(LiensRegles, DesactiverUnePeriodeGagneLesServicesRattachesEtDefaitLesRattachementsSansAppui) {
    // EPS is attached to FR: FR losing trimester 2 takes EPS's trimester 2 with it.
    ASSERT_TRUE(ChercherRelationPeriodeService(2, FR));
    ASSERT_TRUE(ActiverDesactiverRelationPeriodeService());
    EXPECT_FALSE(ServiceActifPourPeriodeDe(EPS, 2));
    EXPECT_TRUE(ServiceActifPourPeriodeDe(EPS, 1));
    EXPECT_TRUE(ServiceActifPourPeriodeDe(EPS, 6)) << "its other trimesters keep the year";

    // MAE (a sub-service of MA) attached to FR keeps its attachment while one period has both FR
    // and MA active, and loses it when none has.
    Aller(MAE);
    ASSERT_TRUE(AffecterRattachementService(FR));
    // Moves the current service to MAE as a side effect, so MA has to be made current again before
    // the next check of its sub-services.
    const auto rattachement = [this] {
        Aller(MAE);
        return ServiceCourant().Rattachement;
    };
    // Period 2 is already off from the start of this test, so period 8 is the one left with FR and
    // MA both active.
    for (uint32_t p : {1u, 3u, 7u, 9u}) Fixer(FR, p, false);
    Aller(MA);
    VerifierRattachementsSousServices();
    EXPECT_EQ(rattachement(), ServiceIdent(FR)) << "period 8 still has both";
    // Removes that last common period, and the attachment of MAE must now fall back to 0.
    Fixer(MA, 8, false);
    Aller(MA);
    VerifierRattachementsSousServices();
    EXPECT_EQ(rattachement(), 0u);
}

TEST_F(LiensRegles, LaMoyenneParSousMatiereSurLesPeriodesAffichees) {
    // MA took the option on every link with its first sub-service: only trimester 2 keeps it.
    for (uint32_t p = 1; p <= 6; ++p) {
        // The link found becomes current, and the option is then written on it: true for period 2,
        // false for the five others.
        ASSERT_TRUE(ChercherRelationPeriodeService(p, MA));
        ASSERT_TRUE(ModifierMoyenneParSousMatiereRelationPeriodeService(p == 2));
    }
    // Avec says that some displayed period uses the option and Sans that some does not. Over the
    // year both are true, since trimester 2 has it and trimesters 1 and 3 do not.
    const struct {
        const char* Nom;
        uint8_t Genre;
        uint32_t Periode;
        uint32_t Service;
        bool Avec, Sans;
    } cas[] = {
        {"the year, MA", 1, 0, MA, true, true},
        {"the year, a sub-service reads MA", 1, 0, MAO, true, true},
        {"trimester 2", 2, 2, MAE, true, false},
        {"trimester 1", 2, 1, MA, false, true},
        {"FR", 1, 0, FR, false, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // Copied on purpose, because the helper returns a reference to the shared selection.
        const SelectionPeriode selection = Afficher(k.Genre, k.Periode);
        Aller(k.Service);
        bool avec = false, sans = false;
        // Works on the current service. For a sub-service such as MAE the option is read from its
        // main service MA.
        TesterMoyennesParSousMatiere(selection, avec, sans);
        EXPECT_EQ(avec, k.Avec);
        EXPECT_EQ(sans, k.Sans);
    }
    Aller(MAE);
    EXPECT_FALSE(MoyenneParSousMatiereIdentiqueSurPeriodes()) << "trimesters 1 and 2 differ";
    // With periods 1 and 3 switched on, the three trimesters agree.
    for (uint32_t p : {1u, 3u}) {
        ASSERT_TRUE(ChercherRelationPeriodeService(p, MA));
        ModifierMoyenneParSousMatiereRelationPeriodeService(true);
    }
    Aller(MA);
    EXPECT_TRUE(MoyenneParSousMatiereIdentiqueSurPeriodes());
    ASSERT_TRUE(ChercherRelationPeriodeService(4, MA));
    // Switches on semester 4 while 5 stays off. That difference counts only once the class follows
    // semesters.
    ModifierMoyenneParSousMatiereRelationPeriodeService(true);
    Aller(MA);
    EXPECT_TRUE(MoyenneParSousMatiereIdentiqueSurPeriodes()) << "a trimestrial class's semesters are not compared";
    // Class 2, the class of MA, goes over to semesters. Periods 4 and 5 are compared from then on,
    // and they differ.
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(2, 2));
    Aller(MA);
    EXPECT_FALSE(MoyenneParSousMatiereIdentiqueSurPeriodes()) << "now they are";
}

TEST_F(LiensRegles, LesPeriodesCompatiblesAvecLeGenreDUnService) {
    // Trimesters 1 and 3 fit these services, periods 4 to 6 do not, and period 8, outside the
    // schemes, does.
    const struct {
        uint32_t Service, Periode;
        bool Compatible;
    } cas[] = {{FR, 1, true}, {FR, 4, false}, {FR, 6, false}, {FR, 8, true}, {MAE, 3, true}, {MAE, 5, false}};
    for (const auto& k : cas) {
        Aller(k.Service);
        // The answer depends on two current records, the service and the period, so both are set
        // before the call.
        ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), k.Periode));
        EXPECT_EQ(PeriodeCompatibleAvecService(), k.Compatible) << Nom(k.Service) << " " << k.Periode;
    }
    EXPECT_TRUE(PeriodeCompatibleAvecServices({FR, MA}, 2));
    EXPECT_FALSE(PeriodeCompatibleAvecServices({FR, MA}, 5));
    EXPECT_FALSE(RefBulletinServiceAffiche(AffichagePeriodes.Selection, 99)) << "a service that does not exist";
    EXPECT_TRUE(RefBulletinServiceAffiche(AffichagePeriodes.Selection, FR));
}

TEST_F(LiensRegles, LeServiceDUnDevoirEtSonChangement) {
    // Four situations are set up: test 1 has a link and an own service, test 2 only a link to
    // LAT1, test 3 only an own service, and test 4 neither.
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    propres[1] = FR;
    ASSERT_TRUE(CreerRelationDevoirService(2, LAT1, 2, 0));
    propres[3] = MA;
    EXPECT_EQ(ServiceDuDevoirDonne(1), FR) << "its own service, linked";
    EXPECT_EQ(ServiceDuDevoirDonne(2), LAT) << "the first link, taken to its group's service";
    EXPECT_EQ(ServiceDuDevoirDonne(3), MA) << "no link: its own service";
    EXPECT_EQ(ServiceDuDevoirDonne(4), 0u);

    // Test 1 moves from FR to EPS: both active in trimester 1.
    ChangerServiceDevoir(AffichagePeriodes, 1, EPS);
    EXPECT_EQ(propres[1], EPS);
    EXPECT_EQ(ServiceDuLien(1, EPS), EPS);
    EXPECT_FALSE(RelationsDevoirServiceTrouver(1, FR));
    // Not to a service inactive in its period, not when locked, not when the period is closed.
    Fixer(MA, 1, false);
    ChangerServiceDevoir(AffichagePeriodes, 1, MA);
    EXPECT_EQ(propres[1], EPS) << "MA is inactive in trimester 1";
    NotesDonnees.Verrouille = [](uint32_t d) { return d == 1; };
    ChangerServiceDevoir(AffichagePeriodes, 1, FR);
    EXPECT_EQ(propres[1], EPS) << "locked";
    NotesDonnees.Verrouille = [](uint32_t) { return false; };
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 1));
    ModifierClotureNoteRelationPeriodeClasse(true);
    ChangerServiceDevoir(AffichagePeriodes, 1, FR);
    EXPECT_EQ(propres[1], EPS) << "marks of trimester 1 closed";
    // The state expected of a test while the marks of its period are closed.
    EXPECT_EQ(EtatModificationDevoir(1), 2u);
    // A connected teacher moves only the tests of his own services.
    ModifierClotureNoteRelationPeriodeClasse(false);
    ProfesseursDefinirTable();
    essai::ProfesseursJusquA(3);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(2));
    ChangerServiceDevoir(AffichagePeriodes, 1, FR);
    EXPECT_EQ(propres[1], EPS) << "EPS is not taught by teacher 2";
    // Teacher 3 succeeds with the same call that was refused to teacher 2, so the connected
    // teacher is what made the difference.
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(3));
    ChangerServiceDevoir(AffichagePeriodes, 1, FR);
    EXPECT_EQ(propres[1], FR);
}

TEST_F(LiensRegles, LesComptesDesNotesDUnEleve) {
    // Pupil 1 is in class 1: FR's tests 1 to 4 in trimester 1, his marks of each kind.
    for (uint32_t d = 1; d <= 4; ++d) ASSERT_TRUE(CreerRelationDevoirService(d, FR, 1, 0));
    // A second link for test 1, through the attached EPS, would make the count 5 if links were
    // counted instead of tests.
    ASSERT_TRUE(CreerRelationDevoirService(1, EPS, 1, 0));
    // Pupil 1 has one numeric mark, one absence and one exemption, which makes 3 of the 4 tests.
    // The mark of test 4 belongs to pupil 2 and must not be counted for him.
    notes = {{{1, 1}, 2560}, {{2, 1}, kNoteAbsent}, {{3, 1}, kNoteDispense}, {{4, 2}, kNoteNonRendu}};
    // The counts below read the current pupil, the current service and the displayed period, all
    // three set here.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), 1));
    Aller(FR);
    Afficher(2, 1);
    EXPECT_EQ(CompterDevoirsDuService(true, true, false, nullptr), 4u) << "test 1 once, though EPS is attached";
    EXPECT_EQ(CompterDevoirsDuServiceDansPeriode(AffichagePeriodes, true, true, nullptr), 4u);
    EXPECT_EQ(CompterDevoirsAvecNoteEleveDuService(AffichagePeriodes, true, true), 3u);
    EXPECT_EQ(CompterDevoirsNotesNumeriquesEleveDuService(AffichagePeriodes, true, true), 1u);
    EXPECT_EQ(CompterDevoirsAbsentEleveDuService(AffichagePeriodes, true, true), 1u);
    EXPECT_EQ(CompterDevoirsDispenseEleveDuService(AffichagePeriodes, true, true), 1u);
    EXPECT_EQ(CompterDevoirsNonRenduEleveDuService(AffichagePeriodes, true, true), 0u) << "that mark is pupil 2's";
    EXPECT_EQ(CompterDevoirsNotesEleveDuService(AffichagePeriodes, true, true, nullptr, 1), 3u);
    // The last argument names the class in which the pupil must be. The same marks give 3 for
    // class 1 and 0 for class 2.
    EXPECT_EQ(CompterDevoirsNotesEleveDuService(AffichagePeriodes, true, true, nullptr, 2), 0u) << "pupil 1 is not in class 2";
    EXPECT_EQ(CompterDevoirsConcernantEleve(AffichagePeriodes, true, nullptr), 4u);
    Afficher(2, 2);
    EXPECT_EQ(CompterDevoirsDuServiceDansPeriode(AffichagePeriodes, true, true, nullptr), 0u);
    EXPECT_EQ(CompterDevoirsAvecNoteEleveDuService(AffichagePeriodes, true, true), 0u) << "trimester 2 holds none";
    EXPECT_EQ(CompterDevoirsDuService(true, true, false, nullptr), 4u) << "the period does not filter this count";
    // The collectors over a test's links.
    LongSet periodes{};
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, FR));
    ASSERT_TRUE(ModifierPeriodeSecondaireRelationDevoirService(3));
    // Reads the current link, whose main period is 1 and second period now 3, hence two entries.
    CollecterPeriodesRelationDevoirService(&periodes);
    EXPECT_EQ(periodes.Nombre, 2u);
    LongSetLiberer(periodes);
}

TEST_F(LiensRegles, LaVerificationEtLaReparationDesLiensDeDevoirs) {
    // Test 1 belongs to MA but is linked to FR: pupil 1 (class 1) has a mark, so FR becomes its service.
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    propres[1] = MA;
    notes = {{{1, 1}, 2000}};
    // Test 2 belongs to MA, linked to FR too, and marked for pupil 2 (class 2): that link goes.
    ASSERT_TRUE(CreerRelationDevoirService(2, FR, 1, 0));
    propres[2] = MA;
    notes[{2, 2}] = 1000;
    // A link of FR's own test stays as it is.
    ASSERT_TRUE(CreerRelationDevoirService(3, FR, 1, 0));
    propres[3] = FR;
    RelationsDevoirServiceVerifier();
    EXPECT_EQ(propres[1], FR);
    EXPECT_TRUE(RelationsDevoirServiceTrouver(1, FR));
    EXPECT_FALSE(RelationsDevoirServiceTrouver(2, FR));
    EXPECT_TRUE(RelationsDevoirServiceTrouver(3, FR));
    // The repair: a main service's link goes when the service has sub-services active in its period.
    ASSERT_TRUE(CreerRelationDevoirService(4, MA, 1, 0));
    RelationsDevoirServiceReparer();
    EXPECT_FALSE(RelationsDevoirServiceTrouver(4, MA));
    EXPECT_TRUE(RelationsDevoirServiceTrouver(1, FR));
}

TEST_F(LiensRegles, UnFichierDEnseignantNeChangeQueLesLiensOuverts) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(2, FR, 2, 0));
    // The search is made for its side effect: it leaves the link current, so that its ident can be
    // kept for comparison with the mapping.
    const uint32_t ident1 = ServiceDuLien(1, FR) ? RelationDevoirServiceCourante().Ident : 0;
    propres = {{1, FR}, {2, FR}, {3, FR}};
    // Marks each test as changed in the teacher's file, so what is kept or dropped below depends
    // on the closings.
    NotesDonnees.ModifieDansFichierProfesseur = [](uint32_t) { return true; };
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 1));
    ModifierClotureNoteRelationPeriodeClasse(true);
    std::map<uint32_t, uint32_t> correspondances;
    // Keeps the pairs reported under table number 46, from the ident in the file to the ident in
    // the base.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t fichier, uint32_t base) {
        if (table == 46) correspondances[fichier] = base;
    };
    // Loading merges into the existing links only in this mode, so it is switched on just around
    // the load.
    ModeTransfert = true;
    // The file moves test 1 to trimester 3 (closed in the base: unchanged), test 2 to trimester 3
    // (open: changed), and brings test 3 in the closed trimester 1 (dropped) and test 4 in
    // trimester 1 with a second period 2 (created in trimester 2).
    const auto octets = essai::Hex("51000000 01000000 01000000 03000000 00000000"
                                   "52000000 02000000 01000000 03000000 00000000"
                                   "53000000 03000000 01000000 01000000 00000000"
                                   "54000000 04000000 01000000 01000000 02000000");
    // Each record has five 32-bit fields: ident, test, service, main period and second period. The
    // four idents, 0x51 to 0x54, are in none of the base's links.
    FluxBaseMemoire flux(octets);
    UniteRelationsDevoirService().Charger(flux, 4);
    ModeTransfert = false;
    ASSERT_TRUE(RelationsDevoirServiceTrouver(1, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 1u) << "closed in the base";
    // The record is mapped although its change was refused, so that file ident 0x51 still leads to
    // the link of the base.
    EXPECT_EQ(correspondances[0x51], ident1) << "mapped all the same";
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 3u);
    EXPECT_FALSE(RelationsDevoirServiceTrouver(3, FR));
    // A dropped link has no counterpart in the base, so no pair may be reported for it.
    EXPECT_EQ(correspondances.count(0x53), 0u);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(4, FR));
    // Trimester 1 is closed, so the open second period takes its place and the second period
    // becomes 0.
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 2u);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 0u);
    EXPECT_EQ(correspondances[0x54], RelationDevoirServiceCourante().Ident);
}

// Class 1 goes from trimesters to semesters. The period of its test is chosen again by date: day
// 45950 falls in semester 4. The link of MA, whose class is not changed, keeps trimester 2.
TEST_F(LiensRegles, UnChangementDeGenreDeLaClasseAdapteLesPeriodesDeSesDevoirs) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 8));
    ASSERT_TRUE(CreerRelationDevoirService(2, MA, 2, 0));
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(1, 2));
    ASSERT_TRUE(RelationsDevoirServiceTrouver(1, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 4u) << "the semester holding its date";
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 8u) << "a further period has no scheme";
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, MA));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 2u) << "another class's test";
}

} // namespace
