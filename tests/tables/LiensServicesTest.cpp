/*
 * Checks three kinds of records: the links between services and periods, pupils' bonus points on
 * those links, and the links between tests and services. Much of the interface works on current
 * records: a search or move call sets a cursor on a link, service or pupil, and the calls after it
 * read or change what stands there, so their order matters. Three fixtures share one base school;
 * two of them add bonus options or tests to it. Periods 1 to 3 are trimesters, 4 and 5 semesters,
 * 6 the year; 0 means no period or all of them, depending on the routine.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "recordstore/ControlesPourDonnees.h"
#include "tables/EcoleServicesLiens.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/NotesPourDonnees.h"

using namespace tvl;

namespace {

using essai::Hex;

// Adds nothing to the base school; it gives these tests their own suite name, while the two
// fixtures further down extend the same base.
class LiensServices : public essai::EcoleLiens {};

// Counts the links a service owns itself by walking them. A service that borrows another's links
// counts 0 here, even though a search by period succeeds for it.
uint32_t CompterLiens(uint32_t service) {
    uint32_t n = 0;
    RelationsPeriodeServiceDeService(service, [&] {
        ++n;
        // False keeps the walk going; true would end it at the first link and the count could not
        // pass 1.
        return false;
    });
    return n;
}

TEST_F(LiensServices, ChaqueServiceRecoitUnLienParPeriodeSaufCeluiDUneClasseEtDUnGroupe) {
    EXPECT_EQ(CompterLiens(FR), 10u) << "nine periods and the link without a period";
    EXPECT_EQ(CompterLiens(LAT), 10u);
    EXPECT_EQ(CompterLiens(LAT1), 0u) << "it uses its group's service's links";
    EXPECT_EQ(CompterLiens(MAE), 9u) << "a sub-service has no link without a period";
    // LAT1 owns no link, yet the search succeeds: it lands on the link of LAT, so a change made
    // through LAT1 would change LAT's link.
    ASSERT_TRUE(ChercherRelationPeriodeService(2, LAT1));
    EXPECT_EQ(RelationPeriodeServiceCourante().Service, LAT);
    EXPECT_TRUE(ServiceActifPourPeriodeDe(LAT1, 2));
    EXPECT_TRUE(ServiceActifPourPeriodeDe(LAT1, 0)) << "no period: active";
}

TEST_F(LiensServices, UnSousServiceNaitInactifOuSonPereLEst) {
    // The parent's link is changed before the sub-service exists, because the new links take their
    // state from the parent at creation. Only period 2 is touched, so period 1 of the new service
    // serves as the control.
    ASSERT_TRUE(ChercherRelationPeriodeService(2, MA));
    ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(false));
    ASSERT_TRUE(ModifierUniquementNotesSupA10RelationPeriodeService(true));
    ASSERT_TRUE(CreerSousMatiere(2, "Pratique"));
    // The sub-subject just created is still the current record of its table, and its number is
    // read from there; another move in that table between the two calls would attach the wrong
    // one.
    ASSERT_TRUE(CreerSousService(MA, StockageNumeroRecordCourant(UniteSousMatieres().Table()), 256));
    // Creation leaves the services cursor on the new sub-service. Its number is kept now because
    // later calls may move that cursor.
    const uint32_t nouveau = Num();
    EXPECT_FALSE(ServiceActifPourPeriodeDe(nouveau, 2));
    EXPECT_TRUE(ServiceActifPourPeriodeDe(nouveau, 1));
    ASSERT_TRUE(ChercherRelationPeriodeService(2, nouveau));
    EXPECT_TRUE(RelationPeriodeServiceCourante().UniquementNotesSupA10);
}

TEST_F(LiensServices, CoefficientCommunSurLesPeriodesAffichees) {
    SelectionPeriode annee;
    annee.Genre = 1;
    // Three equal values give that value: 384, 384, 384 gives 384. One that differs, as 512 beside
    // two 256, gives 0xFFFF, which stands for no common value.
    const struct {
        int16_t T1, T2, T3;
        uint16_t Attendu;
    } cas[] = {{256, 256, 256, 256}, {256, 256, 512, 0xFFFF}, {384, 384, 384, 384}};
    for (const auto& k : cas) {
        const int16_t v[] = {k.T1, k.T2, k.T3};
        for (uint32_t p = 1; p <= 3; ++p) {
            ASSERT_TRUE(ChercherRelationPeriodeService(p, FR));
            // Writes to the link the search just made current, so the two lines must stay together
            // for each period.
            ModifierCoefficientServiceRelationPeriodeService(v[p - 1]);
        }
        // The coefficient routine takes no service, it reads the current one; the cursor is set
        // again before each reading.
        Aller(FR);
        EXPECT_EQ(uint16_t(RecupererCoefficientServiceSurPeriodes(annee)), k.Attendu);
    }
    // With the links gone the answer is 0xFFFE, distinct from the 0xFFFF of differing values, so a
    // caller can tell "nothing there" from "mixed". Values are compared as uint16_t since the
    // coefficients are signed 16-bit and these two would show as -1 and -2.
    SupprimerRelationsPeriodeServiceDeService(FR);
    Aller(FR);
    EXPECT_EQ(uint16_t(RecupererCoefficientServiceSurPeriodes(annee)), 0xFFFE) << "no link at all";
    EXPECT_FALSE(ServiceActifPourPeriodeDe(FR, 1)) << "without its link, a service is not active";
    EXPECT_FALSE(TesterClotureNotesPeriodeService(1, FR));
}

TEST_F(LiensServices, LActiviteDUnTrimestreSePropageALAnneeAuxSemestresEtAuxSousServices) {
    const auto actif = [](uint32_t s, uint32_t p) { return ServiceActifPourPeriodeDe(s, p); };
    // Flips the current link, so it must find the link first. An ASSERT that fails in here leaves
    // the lambda only, and the test goes on with its next line.
    const auto basculer = [](uint32_t s, uint32_t p) {
        ASSERT_TRUE(ChercherRelationPeriodeService(p, s));
        ASSERT_TRUE(ActiverDesactiverRelationPeriodeService());
    };
    // Appraisals of the second semester closed for class 2: that link is never changed.
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(2, 5));
    // Acts on the link of class 2 and period 5 found just above. This is why semester 5 stays
    // active below while semester 4 follows the trimesters.
    ModifierClotureApprRelationPeriodeClasse(true);
    basculer(MA, 1);
    EXPECT_FALSE(actif(MA, 1));
    EXPECT_FALSE(actif(MAE, 1)) << "the sub-services follow";
    for (uint32_t p : {6u, 4u, 5u}) EXPECT_TRUE(actif(MA, p)) << p << ": another trimester stays active, nothing else moves";
    // Trimester 1 is already off. Turning off 2 leaves 3 active, so the year still holds; turning
    // off 3 leaves none, and then the year and semester 4 go too, for the sub-services as well.
    basculer(MA, 2);
    basculer(MA, 3);
    EXPECT_FALSE(actif(MA, 6)) << "the last active trimester takes the year with it";
    EXPECT_FALSE(actif(MA, 4)) << "and the open semesters";
    EXPECT_TRUE(actif(MA, 5));
    EXPECT_FALSE(actif(MAO, 6));
    // One trimester turned back on is enough to bring back the year and semester 4, for MA and its
    // sub-services, but it does not wake trimesters 1 and 3.
    basculer(MA, 2);
    EXPECT_TRUE(actif(MA, 2));
    EXPECT_TRUE(actif(MA, 6));
    EXPECT_TRUE(actif(MA, 4));
    EXPECT_TRUE(actif(MAE, 6));
    EXPECT_FALSE(actif(MA, 1)) << "the other trimesters stay inactive";
    EXPECT_FALSE(actif(FR, 99)) << "a period that does not exist";
}

TEST_F(LiensServices, LaClotureVueDUnServicePasseParSaClasseOuSesSousServices) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 1));
    // Closes the marks of class 1 for trimester 1 and leaves its appraisals open. The appraisals
    // answer is therefore false for all four services, and the general closure matches the marks.
    ModifierClotureNoteRelationPeriodeClasse(true);
    const struct {
        const char* Nom;
        uint32_t Service;
        bool Notes;
    } cas[] = {{"FR", FR, true}, {"LAT by LAT1", LAT, true}, {"MA", MA, false}, {"EPS", EPS, true}};
    for (const auto& k : cas) {
        EXPECT_EQ(TesterClotureNotesPeriodeService(1, k.Service), k.Notes) << k.Nom;
        EXPECT_EQ(TesterCloturePeriodeService(1, k.Service), k.Notes) << k.Nom;
        EXPECT_FALSE(TesterClotureAppreciationsPeriodeService(1, k.Service)) << k.Nom;
    }
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    // With its link inactive FR no longer counts as closed for marks, but the general closure
    // still says closed: the two routines differ on an inactive period, so one cannot replace the
    // other.
    ModifierPeriodeActiveRelationPeriodeService(false);
    EXPECT_FALSE(TesterClotureNotesPeriodeService(1, FR)) << "an inactive period is not closed for marks";
    EXPECT_TRUE(TesterCloturePeriodeService(1, FR));
}

// A service's coefficient for a period changes while the period's marks are open for it: its class
// (FR, EPS), or the class of its sub-service (LAT by LAT1); for every period at once (0), while none
// is closed; never for a period it has no link to.
TEST_F(LiensServices, LeCoefficientChangeTantQueLaPeriodeEstOuverte) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 1));
    ModifierClotureNoteRelationPeriodeClasse(true);
    const struct {
        const char* Nom;
        uint32_t Service, Periode;
        bool Modifiable;
    } cas[] = {{"FR T1", FR, 1, false}, {"FR T2", FR, 2, true},  {"FR all", FR, 0, false},  {"LAT T1", LAT, 1, false},
               {"MA T1", MA, 1, true},  {"MA all", MA, 0, true}, {"MA none", MA, 99, false}, {"no service", 0, 1, false}};
    for (const auto& k : cas) EXPECT_EQ(ServiceCoefficientModifiablePeriode(k.Service, k.Periode), k.Modifiable) << k.Nom;
}

// The period schemes a service passes through: its class's, the classes of the services attached to a
// main whole-class service, the sub-services' classes of a service without class; and whether it
// follows the period of a calculation (a single trimester or semester only can exclude it).
TEST_F(LiensServices, LesGenresDePeriodesDUnService) {
    // Class 2 moves to scheme 2, semesters, while class 1 keeps scheme 1, trimesters. Without two
    // different schemes in the base the cases below could not tell one path from another.
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(2, 2));
    // Returns the schemes gathered for one service. The routine adds to the set it is given and
    // does not name a service, so the cursor is moved first and the set starts empty each time.
    const auto genres = [&](uint32_t service) {
        EXPECT_TRUE(Aller(service));
        std::set<uint8_t> g;
        ServiceAjouterGenresPeriodes(g);
        return g;
    };
    EXPECT_EQ(genres(FR), (std::set<uint8_t>{1}));
    EXPECT_EQ(genres(MA), (std::set<uint8_t>{2}));
    EXPECT_EQ(genres(MAE), (std::set<uint8_t>{2}));
    EXPECT_EQ(genres(LAT), (std::set<uint8_t>{1})) << "through LAT1";
    SelectionPeriode t1, s1, annee, libre;
    CalculerSelectionPeriode(1, t1);
    CalculerSelectionPeriode(4, s1);
    CalculerSelectionPeriode(0, annee);
    libre.Genre = 4;
    const struct {
        const char* Nom;
        uint32_t Service;
        const SelectionPeriode* Calcul;
        // MA follows semester 1 and not trimester 1, because its class is in semesters; FR and LAT
        // are the reverse. The year excludes neither scheme, and so does a selection that has only
        // its scheme set to 4.
        bool Suit;
    } cas[] = {{"FR T1", FR, &t1, true},       {"FR S1", FR, &s1, false},  {"MA T1", MA, &t1, false},
               {"MA S1", MA, &s1, true},       {"LAT T1", LAT, &t1, true}, {"LAT S1", LAT, &s1, false},
               {"MA year", MA, &annee, true},  {"FR free", FR, &libre, true}};
    for (const auto& k : cas) {
        ASSERT_TRUE(Aller(k.Service));
        EXPECT_EQ(ServiceClasseSuitGenrePeriode(*k.Calcul), k.Suit) << k.Nom;
    }
    // MA attached to FR: FR now passes through class 2's semesters as well.
    ASSERT_TRUE(Aller(MA));
    // The current service, MA, is attached to the one named, FR, and not the other way round. FR
    // then gathers {1, 2} and accepts semester 1, which it refused in the table above.
    ASSERT_TRUE(AffecterRattachementService(FR));
    EXPECT_EQ(genres(FR), (std::set<uint8_t>{1, 2}));
    ASSERT_TRUE(Aller(FR));
    EXPECT_TRUE(ServiceClasseSuitGenrePeriode(s1));
}

// A period's selection for a class: the period asked, with the dates of the period the class's own
// scheme gives it (a semestrial class asked for the first trimester gets the first semester's).
TEST_F(LiensServices, LesDatesDUnePeriodePourUneClasse) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(2, 2));
    // Reference dates for a period taken without a class, against which the answer for the class
    // is compared.
    const auto dates = [](uint32_t periode) {
        SelectionPeriode s;
        CalculerSelectionPeriode(periode, s);
        return std::pair{s.DateDebut, s.DateFin};
    };
    const struct {
        uint32_t Classe, Periode, PeriodeDesDates;
    } cas[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 4}, {2, 5, 5}, {1, 0, 0}, {2, 0, 0}};
    for (const auto& k : cas) {
        SelectionPeriode s;
        ClasseCalculerDatesPeriode(k.Classe, k.Periode, s);
        EXPECT_EQ(s.Periode, k.Periode) << k.Classe << "/" << k.Periode;
        EXPECT_EQ(std::pair(s.DateDebut, s.DateFin), dates(k.PeriodeDesDates)) << k.Classe << "/" << k.Periode;
    }
}

TEST_F(LiensServices, OctetsDesFormatsDesLiensDeService) {
    // The byte strings name service 1 and period 2 directly. If FR had another ident the loaded
    // links would belong to a different service and the searches below would miss them.
    ASSERT_EQ(ServiceIdent(FR), 1u);
    UniteRelationsPeriodeService().DefinirTable();
    // One link in each file format, with the fields expected after loading. Words have their low
    // byte first, so 8001 reads as 0x180. The last rounding value is kept from 9.x on: the 5.x and
    // 4.x rows hold 04 and 07 there and still expect 0.
    const struct {
        const char* Nom;
        VersionFichier Version;
        const char* Octets;
        uint8_t Active, Moyenne, Bonus, Arrondi, ArrondiClasse;
        uint16_t Coefficient, Haute, Basse;
        uint32_t Reserve;
    } cas[] = {
        {"9.x", {9, 0, 1, 6}, "09000000 01000000 02000000 01 00 01 00 01 00 8001 0001 0002 03 04 0000 44332211", 1, 0, 1, 3, 4,
         0x180, 0x100, 0x200, 0x11223344},
        {"5.x", {5, 1, 0, 0}, "09000000 01000000 02000000 00 01 00 00 00 00 8001 0001 0002 03 04 0000 00000000", 0, 1, 0, 3, 0,
         0x180, 0x100, 0x200, 0},
        {"4.x", {4, 0, 0, 0}, "09000000 01000000 02000000 01 01 01 00 01 00 8001 0001 0002 03 07 0000", 1, 1, 1, 3, 0, 0x180, 0x100,
         0x200, 0},
        {"2.x", {2, 5, 0, 0}, "09000000 01000000 02000000 01 00 00 00 8001 0001 0002 03 00", 1, 1, 0, 3, 0, 0x180, 0x100, 0x200, 0},
        {"1.x", {1, 5, 0, 0}, "09000000 01000000 02000000 AA 00 0002 0003 05 00", 1, 1, 0, 5, 0, 0xFFFE, 0x200, 0x300, 0},
    };
    {
    // The guard takes hold of the hooks before one is replaced, and the inner block ends its life
    // before the write-back check that follows.
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    // Answers true for all five rows. The 9.x row still expects 0 for this option, so a current
    // file goes by its own byte and not by the hook.
    FichierBaseDonnees.MoyenneParSousMatiereAncienne = [] { return true; };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // Empties the table, otherwise the link loaded for the previous row would still be there
        // and the search could find that one.
        UniteRelationsPeriodeService().DefinirTable();
        // The loader reads the layout from this global, so it is set just before the load and put
        // back right after; a value left behind would make later loads misread current data.
        VersionFichierLu = k.Version;
        FluxBaseMemoire flux(Hex(k.Octets));
        UniteRelationsPeriodeService().Charger(flux, 1);
        VersionFichierLu = VersionFichier{};
        ASSERT_TRUE(ChercherRelationPeriodeService(2, FR));
        const RelationPeriodeService& r = RelationPeriodeServiceCourante();
        EXPECT_EQ(r.Ident, 9u);
        EXPECT_EQ(r.PeriodeActive, k.Active);
        EXPECT_EQ(r.MoyenneParSousMatiere, k.Moyenne);
        EXPECT_EQ(r.AvecBonus, k.Bonus);
        EXPECT_EQ(r.Arrondi, k.Arrondi);
        EXPECT_EQ(r.ArrondiMoyenneClasse, k.ArrondiClasse);
        EXPECT_EQ(uint16_t(r.CoefficientService), k.Coefficient);
        EXPECT_EQ(uint16_t(r.CoefficientNoteHaute), k.Haute);
        EXPECT_EQ(uint16_t(r.CoefficientNoteBasse), k.Basse);
        EXPECT_EQ(r.Reserve32, k.Reserve);
    }
    }
    // The current layout is written back as read.
    UniteRelationsPeriodeService().DefinirTable();
    FluxBaseMemoire flux(Hex(cas[0].Octets));
    // The version is back to its default here, so the first row is read as the current layout;
    // then the record must come out with the same bytes, reserved word included.
    UniteRelationsPeriodeService().Charger(flux, 1);
    FluxBaseMemoire ecrit;
    UniteRelationsPeriodeService().Enregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), Hex(cas[0].Octets));
    // Before 3.0.0.0 a link without a period, and in every version a link of a missing service, is dropped.
    UniteRelationsPeriodeService().DefinirTable();
    VersionFichierLu = {2, 5, 0, 0};
    // Both records must vanish for different reasons: the first has 0 as its period, the second
    // names service 0x63, that is 99, which does not exist.
    FluxBaseMemoire anciens(Hex("09000000 01000000 00000000 01 01 00 00 8001 0001 0002 03 00"
                                "0A000000 63000000 02000000 01 01 00 00 8001 0001 0002 03 00"));
    UniteRelationsPeriodeService().Charger(anciens, 2);
    VersionFichierLu = VersionFichier{};
    EXPECT_EQ(RelationsPeriodeServiceCompter(), 0u);
}

// --- pupils' bonus points

class BonusEleves : public essai::EcoleLiens {
protected:
    // The base school must exist before its links can be changed. The bonus option is turned on
    // for periods 1 to 6 because a period without it reads as 0. The cursors end on FR and pupil
    // 1, the pair that the bonus routines without a service or pupil argument work on.
    void SetUp() override {
        EcoleLiens::SetUp();
        for (uint32_t p = 1; p <= 6; ++p) {
            ASSERT_TRUE(ChercherRelationPeriodeService(p, FR));
            ModifierAvecBonusRelationPeriodeService(true);
        }
        Aller(FR);
        AllerEleve(1);
    }
    static void AllerEleve(uint32_t e) { ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e)); }
    // The pupil's bonus periods of FR, with their values.
    static std::map<uint32_t, int16_t> Bonus(uint32_t eleve) {
        // Read straight from the records, without asking for the bonus option, so it shows what is
        // stored even where the normal getter would answer 0. Two records for one period would
        // show as one entry, the later one read.
        std::map<uint32_t, int16_t> m;
        ParcourirNumeros(UniteRelationsEleveService().Table(), [&] {
            const RelationEleveService& r = RelationEleveServiceCourante();
            if (r.Eleve != eleve) return false;
            // A record holds the ident of a service and period link, not the period itself, so
            // that link has to be visited to learn which period the bonus is for.
            SurEnregistrement(UniteRelationsPeriodeService(), r.RelationService,
                              [&] { m[RelationPeriodeServiceCourante().Periode] = r.Bonus; });
            return false;
        });
        return m;
    }
};

TEST_F(BonusEleves, DefinirUnBonus) {
    essai::Journal journal;
    // The result tells whether something changed: true for a first value, a new value or a
    // deletion, false when 300 is set over 300 or an empty bonus is set where there is no record.
    EXPECT_TRUE(DefinirBonusEleveService(300, 1));
    EXPECT_EQ(RecupererBonusEleveService(1), 300);
    EXPECT_FALSE(DefinirBonusEleveService(300, 1)) << "the stored value";
    EXPECT_FALSE(DefinirBonusEleveService(kNoteVide, 2)) << "an empty bonus on a pupil without record";
    EXPECT_TRUE(DefinirBonusEleveService(400, 1));
    EXPECT_EQ(RecupererBonusEleveService(1), 400);
    EXPECT_TRUE(DefinirBonusEleveService(0, 1));
    EXPECT_EQ(RelationsEleveServiceCompter(), 0u) << "0 deletes the record";
    EXPECT_EQ(RecupererBonusEleveService(0), 0);
    // A sub-service answers 0 even when a record exists.
    EXPECT_TRUE(DefinirBonusEleveService(500, 3));
    // The 500 was stored while FR was current; moving to MAE changes the service asked about, not
    // the pupil or the period.
    Aller(MAE);
    EXPECT_EQ(RecupererBonusEleveService(3), 0);
    Aller(FR);
    // Without the bonus option, 0.
    ASSERT_TRUE(ChercherRelationPeriodeService(3, FR));
    ModifierAvecBonusRelationPeriodeService(false);
    EXPECT_EQ(RecupererBonusEleveService(3), 0);
}

// The bonus of the pupil and service named, wherever the cursors stand, which stay: another
// pupil's is not his, a sub-service has none, a period without the option none.
TEST_F(BonusEleves, BonusDeLEleveEtDuServiceNommes) {
    ASSERT_TRUE(DefinirBonusEleveService(300, 1));
    ASSERT_TRUE(DefinirBonusEleveService(500, 3));
    // The cursors are parked on pupil 2 and MAE, neither of which has the bonus. A routine that
    // looked at them instead of its arguments would miss the 300 in the first case.
    AllerEleve(2);
    Aller(MAE);
    struct Cas {
        uint32_t Eleve, Service, Periode;
        int16_t Bonus;
    };
    // One case gives 300; each of the others changes the pupil, the service or the period. Pupil 1
    // does have 500 in period 3, yet MAE answers 0, and so do period 0 and service 0.
    for (const Cas& k : {Cas{1, FR, 1, 300}, Cas{2, FR, 1, 0}, Cas{1, FR, 2, 0}, Cas{1, MAE, 3, 0}, Cas{1, FR, 0, 0}, Cas{1, 0, 1, 0}})
        EXPECT_EQ(BonusEleveService(k.Eleve, k.Service, k.Periode), k.Bonus) << k.Eleve << ' ' << k.Service << ' ' << k.Periode;
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), 2u);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteServices().Table()), MAE);
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    ModifierAvecBonusRelationPeriodeService(false);
    EXPECT_EQ(BonusEleveService(1, FR, 1), 0);
}

TEST_F(BonusEleves, LesBonusSuiventLeChangementDeGenre) {
    // Each row stores 77 on one period, then converts to the scheme given. To trimesters, semester
    // 5 becomes 2 and 3 and the year becomes 1, 2 and 3. To semesters, trimester 1 gives 4 and 2
    // gives 5, while 3 is dropped. To the year, only the first trimester or semester survives, as
    // 6. Period 7 is left as it is.
    const struct {
        uint8_t Genre;
        uint32_t Periode;
        std::map<uint32_t, int16_t> Attendu;
    } cas[] = {
        {1, 4, {{1, 77}}},         {1, 5, {{2, 77}, {3, 77}}}, {1, 6, {{1, 77}, {2, 77}, {3, 77}}},
        {2, 1, {{4, 77}}},         {2, 2, {{5, 77}}},          {2, 3, {}},
        {2, 6, {{4, 77}, {5, 77}}}, {3, 1, {{6, 77}}},         {3, 4, {{6, 77}}},
        {3, 2, {}},                {3, 5, {}},                 {1, 7, {{7, 77}}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(k.Genre) + " from " + std::to_string(k.Periode));
        // Leaves no record from the row before, so the map at the end comes from this row's bonus
        // alone.
        UniteRelationsEleveService().DefinirTable();
        Aller(FR);
        AllerEleve(1);
        ASSERT_TRUE(DefinirBonusEleveService(77, k.Periode));
        // The scheme travels as an untyped pointer because the lambda captures nothing. The cast
        // takes away const only to fit that parameter, and the callback puts it back before
        // reading.
        PourChaqueRelationEleveServiceDEleve(
            [](void* g) { return RemanierBonusSelonGenre(*static_cast<const uint8_t*>(g)); },
            const_cast<uint8_t*>(&k.Genre));
        EXPECT_EQ(Bonus(1), k.Attendu);
    }
}

TEST_F(BonusEleves, UnDeplacementVersUnLienAbsentNeTouchePasLeBonus) {
    ASSERT_TRUE(DefinirBonusEleveService(77, kPeriodeS2));
    // Semester 2 normally becomes trimesters 2 and 3. With the link of trimester 2 deleted the
    // original record has nowhere to move, so it must keep its semester instead of being lost.
    ASSERT_TRUE(ChercherRelationPeriodeService(kPeriodeT2, FR));
    SupprimerRelationPeriodeService();
    ParcourirNumeros(UniteRelationsEleveService().Table(), [] { return RemanierBonusSelonGenre(1); });
    EXPECT_EQ(Bonus(1), (std::map<uint32_t, int16_t>{{kPeriodeS2, 77}, {kPeriodeT3, 77}}))
        << "the move to trimester 2 is skipped, the copy for trimester 3 made";
}

TEST_F(BonusEleves, SupprimerUnLienEmporteSesBonusDAbord) {
    ASSERT_TRUE(DefinirBonusEleveService(77, 1));
    AllerEleve(2);
    ASSERT_TRUE(DefinirBonusEleveService(88, 1));
    ASSERT_TRUE(DefinirBonusEleveService(99, 2));
    // The innermost command of each deletion journalled, in order.
    static std::vector<std::string> suppressions;
    suppressions.clear();
    ReseauTables.Signaler = [](uint8_t op, int32_t, uint32_t) {
        if (op == 2) suppressions.push_back(NomCommandeEmpilee(ProfondeurPileCommandes()));
    };
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    // Two pupils have a bonus on this link, so two bonus deletions must come before the link's
    // own; the other order would leave records pointing to a link that is gone. The 99 on period 2
    // hangs on another link and stays.
    SupprimerRelationPeriodeService();
    ReinitialiserReseauTables();
    EXPECT_EQ(suppressions, (std::vector<std::string>{"CM_SUPPRIMER_RELATION_ELEVE_SERVICE", "CM_SUPPRIMER_RELATION_ELEVE_SERVICE",
                                                      "CM_SUPPRIMER_RELATION_PERIODE_SERVICE"}));
    EXPECT_EQ(Bonus(2), (std::map<uint32_t, int16_t>{{2, 99}}));
    EXPECT_TRUE(Bonus(1).empty());
}

TEST_F(BonusEleves, OctetsEtBonusLusAuDelaDeVingt) {
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    // Bonus records refer to their link by ident, so the bytes below need the real one from this
    // base.
    const uint32_t lien = RelationPeriodeServiceCourante().Ident;
    // The value takes two bytes, low byte first, in 256ths of a point: 0x1580 is 5504, or 21.50,
    // and loads as 5120, or 20.00. The negative record holds 0xFFF0, which is -16, and the upper
    // limit leaves it alone.
    const std::vector<uint8_t> disque = essai::Disque(16).U32(0, 5).U32(4, 1).U32(8, lien).Octet(12, 0x80).Octet(13, 0x15);
    const std::vector<uint8_t> negatif = essai::Disque(16).U32(0, 6).U32(4, 2).U32(8, lien).Octet(12, 0xF0).Octet(13, 0xFF);
    // Two records of pupils that are not in the base: dropped, the load goes on.
    const std::vector<uint8_t> perdu1 = essai::Disque(16).U32(0, 3).U32(4, 77).U32(8, lien).Octet(12, 1);
    const std::vector<uint8_t> perdu2 = essai::Disque(16).U32(0, 4).U32(4, 78).U32(8, lien).Octet(12, 1);
    std::vector<uint8_t> tout = disque;
    for (const auto* v : {&negatif, &perdu1, &perdu2}) tout.insert(tout.end(), v->begin(), v->end());
    FluxBaseMemoire flux(tout);
    // The count covers all four records in the stream, the two to be dropped included; they must
    // still be read for the stream to stay in step.
    UniteRelationsEleveService().Charger(flux, 4);
    EXPECT_EQ(RelationsEleveServiceCompter(), 2u);
    AllerEleve(1);
    EXPECT_EQ(RecupererBonusEleveService(1), 5120) << "21.50 read as 20.00";
    AllerEleve(2);
    EXPECT_EQ(RecupererBonusEleveService(1), int16_t(0xFFF0)) << "a negative bonus is kept as read";
    EXPECT_EQ(UniteRelationsEleveService().Compteur(), 6u) << "the counter takes the highest ident read";
    FluxBaseMemoire ecrit;
    UniteRelationsEleveService().Enregistrer(ecrit, nullptr);
    // Saving writes the limited value, 0x1400, not the 0x1580 that was read. Only the first 16
    // bytes are compared, which is the first pupil's record.
    EXPECT_EQ(std::vector<uint8_t>(ecrit.Octets().begin(), ecrit.Octets().begin() + 16),
              std::vector<uint8_t>(essai::Disque(16).U32(0, 5).U32(4, 1).U32(8, lien).Octet(12, 0x00).Octet(13, 0x14)));
}

// --- test-service links and the walk of a service's tests

class DevoirsServices : public essai::EcoleLiens {
protected:
    void SetUp() override {
        EcoleLiens::SetUp();
        // Tests 1 to 3 in the tests table (records of idents 1 to 3).
        TUniteTable* devoirs = UniteParTag(".DEV");
        // Emptied first, so that the three records created below get idents 1 to 3. Links to a
        // test that does not exist are refused, so these must be there before any link is made.
        devoirs->DefinirTable();
        for (int i = 0; i < 3; ++i) {
            // The buffer takes its size from the table's own description and is filled with the
            // table's defaults, so the test does not depend on the layout of a test record.
            std::vector<uint8_t> m(devoirs->Description().TailleMemoire);
            devoirs->InitialiserEnregistrement(m.data());
            ASSERT_TRUE(devoirs->Creer(m.data(), devoirs->Commande(1, 0)));
        }
    }
    // Returns how many times the walk calls back for a service. With chaqueLien false a test
    // counts once however many links lead to it; with true it counts once for each link. A null
    // profs means no filter by teacher.
    static uint32_t Passes(uint32_t service, bool chaqueLien, bool sauterClotures = false, const LongSet* profs = nullptr) {
        Aller(service);
        std::vector<uint32_t> vus;
        PourChaqueDevoirDuService(
            [](void* v) {
                // The walk makes the link current before it calls back, and passes only the
                // caller's pointer, so the test is read from the cursor.
                static_cast<std::vector<uint32_t>*>(v)->push_back(RelationDevoirServiceCourante().Devoir);
                return false;
            },
            &vus, true, true, chaqueLien, sauterClotures, nullptr, profs);
        return uint32_t(vus.size());
    }
};

TEST_F(DevoirsServices, UnDevoirLieAuServiceEtADeuxSousServicesEstPasseUneFoisOuTrois) {
    // MA and both its sub-services share test 1, and MAE alone has test 2. That makes two tests
    // but 3 + 1 = 4 links, the two counts expected below. Test 3 is linked to EPS and is reached
    // from FR.
    for (uint32_t s : {MA, MAE, MAO}) ASSERT_TRUE(CreerRelationDevoirService(1, s, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(2, MAE, 2, 0));
    ASSERT_TRUE(CreerRelationDevoirService(3, EPS, 1, 0));
    EXPECT_FALSE(CreerRelationDevoirService(1, MA, 2, 0)) << "one link a test and service";
    EXPECT_FALSE(CreerRelationDevoirService(9, MA, 2, 0)) << "a test that does not exist";
    EXPECT_EQ(Passes(MA, false), 2u);
    EXPECT_EQ(Passes(MA, true), 4u);
    EXPECT_EQ(Passes(FR, false), 1u) << "the service attached to it";
    // A callback that answers True stops every depth.
    Aller(MA);
    uint32_t appels = 0;
    // Four links could be passed here, as counted above, so a single call proves that true ends
    // the walk through the sub-services as well.
    EXPECT_TRUE(PourChaqueDevoirDuService(
        [](void* n) {
            ++*static_cast<uint32_t*>(n);
            return true;
        },
        &appels, true, true, true, false, nullptr, nullptr));
    EXPECT_EQ(appels, 1u);
    // The teachers' filter: none of MA's teachers.
    LongSet autres{};
    // Teacher 2 alone lets nothing through; adding teacher 1 brings both tests back, so one
    // matching teacher is enough.
    LongSetAjouter(2, autres);
    EXPECT_EQ(Passes(MA, false, false, &autres), 0u);
    LongSetAjouter(1, autres);
    EXPECT_EQ(Passes(MA, false, false, &autres), 2u);
    // The set is released by hand. The checks before it are EXPECTs, which do not leave the test,
    // so this line is reached even when one fails.
    LongSetLiberer(autres);
    // Closed marks of trimester 1 for class 2: the tests of that period are skipped.
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(2, 1));
    ModifierClotureNoteRelationPeriodeClasse(true);
    // Test 1 is in period 1 and is skipped on all its links; test 2 is in period 2 and remains.
    EXPECT_EQ(Passes(MA, false, true), 1u);
    EXPECT_EQ(EtatModificationDevoir(1), 2u);
    EXPECT_EQ(EtatModificationDevoir(2), 0u);
    Aller(MA);
    EXPECT_TRUE(ServiceADevoirs());
}

// A pupil's service for a test: the test's link whose service is of the pupil's class on the test's
// date; the services follow it, the links too for the first of the two routines.
TEST_F(DevoirsServices, LeServiceDUnDevoirPourUnEleveEstCeluiDeSaClasseALaDate) {
    essai::GardeCrochet<NotesPourDonnees> notes(NotesDonnees);
    // Gives all tests the same date, so the class found depends on the pupil and the links alone.
    NotesDonnees.DateDevoir = [](uint32_t) { return 45000.0; };
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(1, MA, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(2, LAT, 1, 0));
    const struct {
        uint32_t Eleve, Devoir, Service;
    } cas[] = {{1, 1, FR}, {2, 1, MA}, {3, 1, MA}, {1, 2, 0}, {9, 1, 0}, {1, 3, 0}};
    for (const auto& k : cas) {
        SCOPED_TRACE("pupil " + std::to_string(k.Eleve) + ", test " + std::to_string(k.Devoir));
        // The cursors start on EPS and on a link of FR. EPS is never an expected answer, so its
        // name afterwards shows that a failed search left the services where they were.
        ASSERT_TRUE(Aller(EPS));
        ASSERT_TRUE(RelationsDevoirServiceTrouver(1, FR));
        const uint32_t lien = StockageNumeroRecordCourant(UniteRelationsDevoirService().Table());
        EXPECT_EQ(ServiceChercherPourEleveEtDevoir(k.Eleve, k.Devoir), k.Service != 0);
        EXPECT_EQ(Nom(Num()), Nom(k.Service ? k.Service : EPS));
        EXPECT_EQ(StockageNumeroRecordCourant(UniteRelationsDevoirService().Table()), lien) << "the links kept";
        // The second routine is tried only where a service exists, since the checks after it read
        // the link it makes current.
        if (!k.Service) continue;
        ASSERT_TRUE(Aller(EPS));
        EXPECT_TRUE(LienDevoirServiceDeLEleve(k.Eleve, k.Devoir));
        EXPECT_EQ(Nom(Num()), Nom(k.Service));
        EXPECT_EQ(RelationDevoirServiceCourante().Devoir, k.Devoir);
        EXPECT_EQ(Nom(RelationDevoirServiceCourante().Service), Nom(k.Service));
    }
    // Before any class membership began, nobody has a class.
    NotesDonnees.DateDevoir = [](uint32_t) { return -1.0; };
    EXPECT_FALSE(ServiceChercherPourEleveEtDevoir(1, 1));
    // The current test's link of a class is made current, and so is its period-service link.
    ASSERT_TRUE(StockageAllerAuRecord(UniteParTag(".DEV")->Table(), 1));
    // Starts on FR's link, so that finding MA afterwards proves the cursor moved. The test itself
    // comes from the tests cursor set just before; only the class is passed.
    ASSERT_TRUE(RelationsDevoirServiceTrouver(1, FR));
    ASSERT_TRUE(RelationDevoirServiceDeClasse(2));
    EXPECT_EQ(Nom(RelationDevoirServiceCourante().Service), "MA");
    // Goes from the test's link to the service and period link, using the link's main period: test
    // 1 was tied to MA with period 1, so that is the period expected.
    ASSERT_TRUE(ChercherRelationPeriodeServiceDuDevoir(2));
    EXPECT_EQ(Nom(RelationPeriodeServiceCourante().Service), "MA");
    EXPECT_EQ(RelationPeriodeServiceCourante().Periode, 1u);
    EXPECT_FALSE(RelationDevoirServiceDeClasse(3)) << "no service of that class";
}

TEST_F(DevoirsServices, PeriodesDesLiensDeDevoirs) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 2));
    std::vector<std::string> messages;
    // Declared after the messages and so destroyed before them, which matters because the hook set
    // next keeps a reference to that list.
    essai::GardeCrochet garde(ControlesDonnees.MessageAvecBoutons);
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        messages.push_back(t);
        return 0;
    };
    // The main period is 1 and the secondary 2, so asking for 1 as secondary would make them
    // equal: it is refused with one message and 2 stays.
    AffecterPeriodeSecondaireRelationDevoirService(1);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 2u) << "refused: the main period";
    EXPECT_EQ(messages.size(), 1u);
    // The other direction is accepted: the new main period wins and the secondary gives way, going
    // from 2 to 0.
    AffecterPeriodePrincipaleRelationDevoirService(2);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 2u);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 0u) << "the secondary equal to the new main is cleared";
    ASSERT_TRUE(CreerRelationDevoirService(2, FR, 3, 2));
    Aller(FR);
    // Test 1 now has 2 as its main period, so FR has tests in period 2 and none left in period 1.
    // Test 2 uses 3 as main and 2 as secondary, which prepares both outcomes of the deletion
    // below.
    EXPECT_TRUE(ServiceADevoirsDansPeriodeDonnee(2, FR));
    EXPECT_FALSE(ServiceADevoirsDansPeriodeDonnee(1, FR));
    EXPECT_TRUE(PeriodeUtiliseeParRelationsDevoirService(3));
    // Deleting period 2: the link whose main period it is goes; it is cleared where secondary.
    RetirerPeriodeDesRelationsDevoirService(2);
    EXPECT_FALSE(RelationsDevoirServiceTrouver(1, FR));
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 0u);
}

TEST_F(DevoirsServices, QuandLActiviteDUnePeriodePeutChanger) {
    ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
    ASSERT_TRUE(CreerRelationDevoirService(2, EPS, 2, 0));
    // The routine takes its service and period from two cursors, so both are set here. The move is
    // checked with EXPECT because an ASSERT cannot be used in a lambda that returns a value.
    const auto peut = [this](uint32_t service, uint32_t periode) {
        Aller(service);
        EXPECT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), periode));
        return PeutChangerPeriodeActiveService();
    };
    EXPECT_FALSE(peut(FR, 1)) << "a test in the period";
    EXPECT_FALSE(peut(FR, 2)) << "a test of the service attached to it";
    EXPECT_TRUE(peut(FR, 3));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 3));
    // Closes the appraisals of class 1 for trimester 3, where FR has no test, so the closure alone
    // explains the refusal. MAE is of class 2 and is not affected by it.
    ModifierClotureApprRelationPeriodeClasse(true);
    EXPECT_FALSE(peut(FR, 3)) << "appraisals closed";
    ASSERT_TRUE(ChercherRelationPeriodeService(3, MA));
    ModifierPeriodeActiveRelationPeriodeService(false);
    EXPECT_FALSE(peut(MAE, 3)) << "its parent's link is inactive";
    // Deletes the link made current for MA in period 3, so the call just before must have left
    // that cursor in place.
    SupprimerRelationPeriodeService();
    EXPECT_TRUE(peut(MAE, 3)) << "a missing parent link blocks nothing";
    // The option read on the main service for its sub-services.
    AffichagePeriodes.Selection.Genre = 2;
    AffichagePeriodes.Selection.Periode = 2;
    ASSERT_TRUE(ChercherRelationPeriodeService(2, MA));
    // The option is set on MA's link for period 2, the period of the selection. MAO answers true
    // although nothing was set on its own link, while FR, a main service, goes by its own and
    // answers false.
    ModifierMoyenneParSousMatiereRelationPeriodeService(true);
    Aller(MAO);
    EXPECT_TRUE(TesterMoyenneParSousMatierePeriodeService(AffichagePeriodes.Selection));
    Aller(FR);
    EXPECT_FALSE(TesterMoyenneParSousMatierePeriodeService(AffichagePeriodes.Selection));
}

TEST_F(DevoirsServices, OctetsDesLiensDeDevoirs) {
    // Five words: ident, test, service, main period, secondary period. Test 2 exists because the
    // fixture created it, and service 1 is FR.
    const auto courant = Hex("05000000 02000000 01000000 03000000 04000000");
    FluxBaseMemoire flux(courant);
    UniteRelationsDevoirService().Charger(flux, 1);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodePrincipale, 3u);
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 4u);
    FluxBaseMemoire ecrit;
    UniteRelationsDevoirService().Enregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), courant);
    // A 2.x file: 16 bytes, no secondary period; a link without test is dropped.
    UniteRelationsDevoirService().DefinirTable();
    VersionFichierLu = {2, 5, 0, 0};
    // Each record is one word shorter than the current layout. The second names test 9, beyond the
    // three in the table, so one link remains, with 0 as its secondary period.
    FluxBaseMemoire ancien(Hex("05000000 02000000 01000000 03000000  06000000 09000000 01000000 03000000"));
    UniteRelationsDevoirService().Charger(ancien, 2);
    VersionFichierLu = VersionFichier{};
    EXPECT_EQ(RelationsDevoirServiceCompter(), 1u);
    ASSERT_TRUE(RelationsDevoirServiceTrouver(2, FR));
    EXPECT_EQ(RelationDevoirServiceCourante().PeriodeSecondaire, 0u);
}

} // namespace
