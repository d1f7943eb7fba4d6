// Memberships of pupils in groups as dated intervals, the services' creation and default settings,
// the disk layouts of the seven tables byte for byte, and files of another layout refused.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tables/EssaiServices.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

using namespace tvl;

namespace {

// Runs the membership, service and record-layout functions against a small base that is set up
// again before each test. The functions mostly act on a table's current record, so the tests first
// create, find or move to a record and then call; a step placed between the two can change what
// the call works on. Results are checked three ways: the links read back as text, the commands
// noted by a journal opened just before the call, and the messages gathered in base.
class AppartenancesServices : public ::testing::Test {
protected:
    void SetUp() override {
        essai::CreerVoisinsServices(0, 4, 8, 3);
        CreerGroupesParDefaut();
        ASSERT_TRUE(GroupesCreer("Latin"));
        // Creating a group leaves it current, so its record number has to be read here, before the
        // next creation moves the current record to Grec.
        latin = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(GroupesCreer("Grec"));
        grec = StockageNumeroRecordCourant(UniteGroupes().Table());
    }
    // As a member it is constructed before SetUp runs, so the tables filled there already have
    // their base. Messages gathers what refusals report, and tests clear it before counting.
    essai::BaseServices base;
    // Record numbers, not Idents. 0 means no record.
    uint32_t latin = 0, grec = 0;
};

// "first-last" of each link of the pupil and group, in date order.
std::string Liens(uint32_t eleve, uint32_t groupe) {
    std::string texte;
    // Returning false from the callback carries the walk on to the next link; true would stop it
    // and cut the text short. Index 3 gives the date order that the expected texts rely on.
    UniteRelationsGroupeEleve().Parcourir(3, [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        if (r.Eleve == eleve && r.Groupe == groupe)
            texte += (texte.empty() ? "" : " ") + std::to_string(int(r.DateDebut)) + "-" + std::to_string(int(r.DateFin));
        return false;
    });
    return texte;
}

// One case: the links before, the call and its dates, the result and the links after. Avant and
// Apres use the text form that Liens returns, so an empty text means no link at all.
struct Intervalle {
    const char* Quoi;
    const char* Avant;
    bool Ajout;
    double Debut, Fin;
    bool Resultat;
    const char* Apres;
};

// Runs each case on a table filled afresh and checks five things: the return value, the links
// left, the two witness links, the messages and the single command noted.
TEST_F(AppartenancesServices, TableDesIntervalles) {
    // Both end days belong to a link. Adding 21-25 to 10-20 therefore leaves no free day and
    // merges into 10-25, while 22-25 leaves day 21 free and stays apart. Removing 20-25 from 10-40
    // keeps the days on either side, 10-19 and 26-40.
    const Intervalle cas[] = {
        {"ajout dans le vide", "", true, 10, 20, true, "10-20"},
        {"ajout inclus", "10-20", true, 12, 15, true, "10-20"},
        {"ajout chevauchant", "10-20", true, 15, 30, true, "10-30"},
        {"ajout contigu apres", "10-20", true, 21, 25, true, "10-25"},
        {"ajout contigu avant", "10-20", true, 5, 9, true, "5-20"},
        {"ajout qui relie deux liens", "10-20 30-40", true, 21, 29, true, "10-40"},
        {"ajout qui couvre deux liens", "10-20 30-40", true, 5, 45, true, "5-45"},
        {"ajout disjoint", "10-20", true, 22, 25, true, "10-20 22-25"},
        {"ajout aux dates inversees", "10-20", true, 30, 25, false, "10-20"},
        {"retrait au milieu : coupure", "10-40", false, 20, 25, true, "10-19 26-40"},
        {"retrait couvrant", "10-20", false, 5, 25, true, ""},
        {"retrait exact", "10-20", false, 10, 20, true, ""},
        {"retrait du debut", "10-20", false, 5, 12, true, "13-20"},
        {"retrait de la fin", "10-20", false, 15, 30, true, "10-14"},
        {"retrait sur deux liens", "10-20 30-40", false, 15, 35, true, "10-14 36-40"},
        {"retrait hors du lien", "10-20", false, 25, 30, false, "10-20"},
        {"retrait aux dates inversees", "10-20", false, 20, 10, false, "10-20"},
    };
    for (const Intervalle& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // Starts the case with an empty table; links left by the case before would otherwise show
        // up in the text for pupil 1.
        UniteRelationsGroupeEleve().DefinirTable();
        // The other pupil and the other group are never touched.
        ASSERT_TRUE(GroupeAjouterEleve(2, latin, 0, 100));
        ASSERT_TRUE(GroupeAjouterEleve(1, grec, 0, 100));
        std::istringstream avant(c.Avant);
        // The ignore() swallows the dash; without it the second number of "10-20" would be read as
        // -20. Spaces between links are skipped by the extraction, and an empty text fails at the
        // first read, so no link is made.
        for (int debut, fin; avant >> debut && avant.ignore() && avant >> fin;) {
            RelationGroupeEleve r;
            RelationsGroupeEleveInitialiserEnregistrement(r);
            // The starting links are written straight into the table rather than through
            // GroupeAjouterEleve, so the initial state does not depend on the merging being
            // tested.
            r = {0, 0, latin, 1, double(debut), double(fin)};
            ASSERT_TRUE(UniteRelationsGroupeEleve().Creer(&r, CM_CREER_RELATION_GROUPE_ELEVE));
        }
        // Messages are cleared and the journal is opened after the preparation, so that what is
        // counted below comes from the tested call alone.
        base.Messages.clear();
        essai::JournalCommandes journal;
        const bool resultat = c.Ajout ? GroupeAjouterEleve(1, latin, c.Debut, c.Fin)
                                      : GroupeRetirerEleveEntreDates(1, latin, c.Debut, c.Fin);
        EXPECT_EQ(resultat, c.Resultat);
        EXPECT_EQ(Liens(1, latin), c.Apres);
        EXPECT_EQ(Liens(2, latin), "0-100");
        EXPECT_EQ(Liens(1, grec), "0-100");
        // Reversed dates are the one refusal that gives a message. Removing 25-30 from 10-20 also
        // returns false, but silently.
        EXPECT_EQ(base.Messages.size(), c.Debut > c.Fin ? 1u : 0u);
        // A call that changes nothing must note no command, even when it succeeds: adding 12-15
        // inside 10-20 returns true and leaves the journal empty. A change notes one command
        // however many links it touches, as when 5-45 replaces two links.
        const bool change = std::string(c.Avant) != c.Apres;
        EXPECT_EQ(journal.Seul(), change ? essai::Nom(c.Ajout ? CM_AJOUTER_ELEVE_AU_GROUPE : CM_DETRUIRE_RELATION_GROUPE_ELEVE) : "");
    }
}

TEST_F(AppartenancesServices, DatesDUnLienEtParcours) {
    ASSERT_TRUE(GroupeAjouterEleve(1, latin, 10, 20));
    ASSERT_TRUE(GroupeAjouterEleve(1, latin, 30, 40));
    ASSERT_TRUE(GroupeAjouterEleve(2, latin, 15, 35));
    // Makes current the link that contains day 12, that is 10-20; the date changes below act on
    // it.
    ASSERT_TRUE(RelationGroupeEleveTrouver(1, latin, 12));
    {
        essai::JournalCommandes journal;
        EXPECT_TRUE(FinirAppartenanceGroupe(25));
        EXPECT_EQ(journal.Seul(), essai::Nom(CM_MODIFIER_DATE_FIN_RELATION_GROUPE_ELEVE));
    }
    // The next link starts on day 30. Ending on 29 would leave no free day between the two, a
    // state that adding would have merged.
    EXPECT_FALSE(FinirAppartenanceGroupe(29)) << "it would touch the next link";
    EXPECT_FALSE(FinirAppartenanceGroupe(5)) << "before its first day";
    // Day 35 lies in the second link, 30-40, whose first day is then moved to 32.
    ASSERT_TRUE(RelationGroupeEleveTrouver(1, latin, 35));
    {
        essai::JournalCommandes journal;
        EXPECT_TRUE(ModifierDateDebutRelationGroupeEleve(32));
        EXPECT_EQ(journal.Seul(), essai::Nom(CM_MODIFIER_DATE_DEBUT_RELATION_GROUPE_ELEVE));
    }
    EXPECT_EQ(Liens(1, latin), "10-25 32-40");
    // One message for each of the two refused end dates; the accepted changes give none.
    EXPECT_EQ(base.Messages.size(), 2u);

    // Direct: each link; otherwise each pupil once.
    ASSERT_TRUE(GroupesTrouverParNom("Latin"));
    struct Vu {
        std::vector<uint32_t> Eleves;
    } vu;
    // Captures nothing and receives its target through the void pointer handed to the walk, which
    // passes it back at each call.
    auto noter = [](void* d) {
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        static_cast<Vu*>(d)->Eleves.push_back(eleve);
        EXPECT_EQ(RelationGroupeEleveCourante().Eleve, eleve) << "the link is current too";
        return false;
    };
    // False here means that no callback asked to stop. Pupil 1 has two links, 10-25 and 32-40, so
    // the direct walk meets that pupil twice.
    EXPECT_FALSE(GroupeParcourirEleves(noter, &vu, true, 0, kDateMax));
    EXPECT_EQ(vu.Eleves, (std::vector<uint32_t>{1, 1, 2}));
    vu.Eleves.clear();
    GroupeParcourirEleves(noter, &vu, false, 0, kDateMax);
    EXPECT_EQ(vu.Eleves, (std::vector<uint32_t>{1, 2}));
    vu.Eleves.clear();
    // Days 26 to 31 fall exactly in the gap between pupil 1's links, while pupil 2's link 15-35
    // covers them.
    GroupeParcourirEleves(noter, &vu, false, 26, 31);
    EXPECT_EQ(vu.Eleves, std::vector<uint32_t>{2});
    EXPECT_EQ(GroupeCompterEleves(0, kDateMax), 2u);
    // Pupil 2 left on day 35, so only pupil 1's second link meets 36-50.
    EXPECT_EQ(GroupeCompterEleves(36, 50), 1u);
    // A callback that returns true ends the walk, and the walk reports it by returning true.
    EXPECT_TRUE(GroupeParcourirEleves([](void*) { return true; }, nullptr, false, 0, kDateMax));

    // The questions below are about the current pupil, so pupil 1 is made current first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), 1));
    // Sharing some days is enough: 10-25 meets 20-30 although days 26 to 30 are outside it.
    EXPECT_TRUE(EleveEstDansGroupe(latin, 20, 30));
    EXPECT_FALSE(EleveEstDansGroupeALaDate(latin, 28));
    EXPECT_EQ(DateDebutEleveDansGroupe(0, kDateMax), 10);
    // The window stops at day 30, before the second link begins on 32, so the last day found is
    // 25.
    EXPECT_EQ(DateFinEleveDansGroupe(0, 30), 25);
    // No link meets the window, and the answer is then 0 rather than a date.
    EXPECT_EQ(DateFinEleveDansGroupe(50, 60), 0);
    std::vector<std::string> groupes;
    EleveParcourirGroupes(
        [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(GroupeCourant().Nom.Texte());
            return false;
        },
        &groupes, false, 0, kDateMax);
    // Latin appears once despite the two links, because the walk is not direct.
    EXPECT_EQ(groupes, std::vector<std::string>{"Latin"});
    // A list of links ends on one date, in one bracket.
    std::vector<uint32_t> liste;
    // The numbers are gathered first and the deletion comes after the walk, so the table does not
    // change while it is being read.
    UniteRelationsGroupeEleve().Parcourir(1, [&] {
        liste.push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
        return false;
    });
    // The first number gathered is that of pupil 1's link 10-25, which leaves 32-40 for that
    // pupil.
    RelationsGroupeEleveSupprimer({liste[0]});
    EXPECT_EQ(Liens(1, latin), "32-40");
}

// Checks what is deduced about a group from the classes of its pupils over a period: common level,
// period scheme, number of classes and counts.
TEST_F(AppartenancesServices, ClassesDesElevesDUnGroupe) {
    CreerNiveauxParDefaut();
    const uint32_t troisieme = NiveauDeQuatriemeOuTroisieme(1);
    ASSERT_NE(troisieme, 0u);
    essai::CreerClassesEssai({"C1", "C2", "C3"});
    const uint32_t autre = NiveauDeQuatriemeOuTroisieme(0);
    ASSERT_NE(autre, 0u);
    // The two levels must differ, or the cases on a common level would prove nothing.
    ASSERT_NE(autre, troisieme);
    // Pupil n is in class n; classes 1 and 2 are of the other level, class 3 of the 3EME level; the
    // schemes are 1, 2 and 1.
    UniteRelationsClasseEleve().DefinirTable();
    for (uint32_t n = 1; n <= 3; ++n) {
        RelationClasseEleve r;
        RelationsClasseEleveInitialiserEnregistrement(r);
        r.Classe = n;
        r.Eleve = n;
        // The class links cover the whole range of dates, so the group links alone decide who
        // counts in a period.
        r.DateDebut = 0;
        r.DateFin = kDateMax;
        ASSERT_TRUE(UniteRelationsClasseEleve().Creer(&r, CM_CREER_RELATION_CLASSE_ELEVE));
        // ModifierNiveauClasse changes the current class, hence the move to record n; the scheme
        // is set by record number instead.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), n));
        ASSERT_TRUE(ModifierNiveauClasse(n == 3 ? troisieme : autre));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(n, n == 2 ? 2 : 1));
    }
    ASSERT_TRUE(GroupeAjouterEleve(1, latin, 10, 20));
    ASSERT_TRUE(GroupeAjouterEleve(2, latin, 15, 30));
    ASSERT_TRUE(GroupeAjouterEleve(1, grec, 10, 20));
    ASSERT_TRUE(GroupeAjouterEleve(3, grec, 25, 30));
    const struct {
        const char* Groupe;
        double Debut, Fin;
        uint32_t Niveau;
        uint8_t Genre;
        bool Plusieurs;
        // Latin over all dates holds pupils 1 and 2, with one level but schemes 1 and 2, so the
        // scheme is the mixed value 4. From day 21 pupil 2 alone remains, and the scheme is 2.
        // Grec over all dates holds pupils 1 and 3: their levels differ, which gives 0, while both
        // schemes are 1. From day 40 Grec is empty and every answer is 0 or false.
        uint32_t DeClasse1, DuNiveau9;
    } cas[] = {
        {"Latin", 0, kDateMax, autre, 4, true, 1, 2},
        {"Latin", 21, 30, autre, 2, false, 0, 1},
        {"Grec", 0, 20, autre, 1, false, 1, 1},
        {"Grec", 0, kDateMax, 0, 1, true, 1, 1},
        {"Grec", 40, 50, 0, 0, false, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.Groupe) + " " + std::to_string(c.Debut));
        ASSERT_TRUE(GroupesTrouverParNom(c.Groupe));
        EXPECT_EQ(GroupeNiveauCommun(c.Debut, c.Fin), c.Niveau);
        EXPECT_EQ(GenrePeriodesGroupe(c.Debut, c.Fin), c.Genre);
        EXPECT_EQ(GroupeAElevesDePlusieursClasses(c.Debut, c.Fin), c.Plusieurs);
        EXPECT_EQ(GroupeCompterElevesDeClasse(1, c.Debut, c.Fin), c.DeClasse1);
        EXPECT_EQ(GroupeCompterElevesDeNiveau(autre, c.Debut, c.Fin), c.DuNiveau9);
    }
    EXPECT_TRUE(SelectionGroupesContientEleveTroisieme({latin, grec}, 0, kDateMax));
    // Pupil 3, the one in the 3EME level, joins Grec on day 25, so a period ending on day 24 does
    // not see that pupil.
    EXPECT_FALSE(GroupesSelectionnesEnTroisieme({latin, grec}, 0, 24));
    EXPECT_FALSE(GroupesSelectionnesOntTroisieme({latin}, 0, kDateMax));
    EXPECT_TRUE(GroupeAEleveDansClasses(grec, {3}, 26));
    EXPECT_FALSE(GroupeAEleveDansClasses(grec, {3}, 24));
    ASSERT_TRUE(GroupesTrouverParNom("Latin"));
    // Stores the deduced scheme in the current group, hence the search for Latin just before.
    GroupeMettreAJourEffectifs(0, kDateMax);
    EXPECT_EQ(GroupeCourant().GenrePeriodes, 4);
}

TEST_F(AppartenancesServices, OptionsParDefautDesServices) {
    // Which default byte lands in which presentation field.
    for (uint8_t& b : ParamServiceParDefaut) b = 0;
    // These two bytes are given a value of their own to show that the reset leaves them alone: the
    // 7s must still be there afterwards.
    ParamServiceParDefaut[5] = ParamServiceParDefaut[6] = 7;
    ServicesParametresParDefaut();
    EXPECT_EQ(std::vector<uint8_t>(ParamServiceParDefaut, ParamServiceParDefaut + 11),
              (std::vector<uint8_t>{1, 1, 1, 0, 1, 7, 7, 0, 1, 1, 0}));
    const struct {
        int Octet;
        uint8_t Service::*Champ;
    } correspondances[] = {
        {0, &Service::AfficherSousServices},           {1, &Service::AfficherMoyennesSousServices},
        {2, &Service::AfficherMoyenneMatiere},         {3, &Service::SaisieAppreciationSousServices},
        {7, &Service::AfficherEnseignantsSurMemeLigne}, {8, &Service::AfficherEnseignantsSousServices},
        {9, &Service::AfficherSousMatieres},           {10, &Service::AfficherSousMatiereEtEnseignant},
    };
    for (const auto& c : correspondances) {
        SCOPED_TRACE(c.Octet);
        // One byte is set at a time, so a 1 found in a field can be traced to that byte.
        for (uint8_t& b : ParamServiceParDefaut) b = 0;
        ParamServiceParDefaut[c.Octet] = 1;
        Service s;
        std::memset(&s, 0, sizeof s);
        // Set beforehand to show that the initialisation clears it.
        s.Personnalise = 1;
        ServiceInitialiserParDefaut(s);
        EXPECT_EQ(s.*c.Champ, 1);
        EXPECT_EQ(s.AfficherEnseignantResponsable, 1);
        EXPECT_EQ(s.Personnalise, 0);
        int uns = 0;
        // Adds up the bytes from EstRegroupe to Personnalise, which relies on those fields being
        // declared in that order. The expected 2 is the mapped field plus the responsible teacher;
        // a default that also landed in another field would give 3.
        for (uint32_t k = offsetof(Service, EstRegroupe); k <= offsetof(Service, Personnalise); ++k)
            uns += reinterpret_cast<const uint8_t*>(&s)[k];
        EXPECT_EQ(uns, 2) << "the field and the responsible teacher only";
    }
}

TEST_F(AppartenancesServices, CreationDesServicesEtSousServices) {
    essai::CreerClassesEssai({"C1", "C2", "C3", "C4", "C5"});
    // The nine default periods and their links to the services.
    UnitePeriodes().DefinirTable();
    PeriodesCreerParDefaut();
    UniteRelationsPeriodeService().DefinirTable();
    // A service's links: the period, "x2" for a coefficient of 2, "m" for the average by sub-subject.
    const auto liens = [](uint32_t service) {
        // A coefficient of 256 stands for 1 and gets no suffix; 512 is written "x2".
        std::string t;
        RelationsPeriodeServiceDeService(service, [&] {
            const RelationPeriodeService& r = RelationPeriodeServiceCourante();
            t += (t.empty() ? "" : " ") + std::to_string(r.Periode) + (r.CoefficientService == 512 ? "x2" : "") +
                 (r.MoyenneParSousMatiere ? "m" : "");
            return false;
        });
        return t;
    };
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 3;
    s.Classe = 5;
    s.Professeur = 8;
    const std::vector<uint32_t> periodes{1, 2};
    {
        essai::JournalCommandes journal;
        ASSERT_TRUE(ServicesCreer(s, &periodes, true));
        EXPECT_EQ(journal.Seul(), essai::Nom(CM_CREER_SERVICE));
    }
    // A copy, because creating sub-services makes another service current.
    const Service principal = ServiceCourant();
    EXPECT_EQ(principal.Pere, principal.Ident) << "a main service is its own parent";
    EXPECT_EQ(principal.Selection, 1);
    EXPECT_EQ(principal.AfficherEnseignantResponsable, 1);
    // The record number is what the sub-service calls and liens take, whereas
    // ServicesTrouverParIdent needs principal.Ident.
    const uint32_t numero = StockageNumeroRecordCourant(UniteServices().Table());
    // The refusal gives one message and leaves a single service in the table.
    EXPECT_FALSE(ServicesCreer(s, nullptr, false)) << "the same subject, class, group and teacher";
    EXPECT_EQ(base.Messages.size(), 1u);
    EXPECT_EQ(ServicesCompter(), 1u);
    base.Messages.clear();

    // The sub-subject calls below work on the current subject.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), 3));
    const uint32_t ecrit = SousMatiereTrouverOuCreer("Ecrit");
    ASSERT_NE(ecrit, 0u);
    // Case is ignored, so the existing sub-subject is returned. An empty name returns 0 and
    // creates nothing, as the count of 2 below confirms.
    EXPECT_EQ(SousMatiereChercherOuCreer("ECRIT"), ecrit);
    EXPECT_EQ(SousMatiereChercherOuCreer(""), 0u);
    MatiereCreerSousMatieresParDefaut();
    EXPECT_EQ(SousMatieresCompter(), 2u) << "Ecrit existed, Oral is added";
    EXPECT_EQ(CompterParcours(MatiereParcourirSousMatieres), 2u);
    ASSERT_TRUE(SousMatieresTrouver(3, "ORAL"));
    const uint32_t oral = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    {
        essai::JournalCommandes journal;
        ASSERT_TRUE(CreerSousService(numero, ecrit, 512));
        EXPECT_EQ(journal.Seul(), essai::Nom(CM_CREER_SOUS_SERVICE));
    }
    // Besides periods 1 and 2, the main service has a link for period 0.
    EXPECT_EQ(liens(numero), "0m 1m 2m") << "the periods given, the average by sub-subject at the first sub-service";
    EXPECT_EQ(liens(StockageNumeroRecordCourant(UniteServices().Table())), "1x2 2x2 3x2 4x2 5x2 6x2 7x2 8x2 9x2")
        << "every period, the coefficient given";
    // Switches the flag off on the main service's links, so that the second sub-service would show
    // if it set it again. The negation makes the walk go on after a success and stop at a failure.
    RelationsPeriodeServiceDeService(numero, [] { return !ModifierMoyenneParSousMatiereRelationPeriodeService(false); });
    EXPECT_EQ(ServiceCourant().Principal, 0) << "the new sub-service is current";
    EXPECT_EQ(ServiceCourant().Pere, principal.Ident);
    EXPECT_EQ(ServiceCourant().Classe, 5u);
    ASSERT_TRUE(ServiceCreerSousService(numero, oral, 256));
    const uint32_t sousServiceOral = StockageNumeroRecordCourant(UniteServices().Table());
    // A second sub-service for the same sub-subject is refused.
    EXPECT_FALSE(ServiceCreerSousService(numero, oral, 256));
    EXPECT_EQ(liens(sousServiceOral), "1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(liens(numero), "0 1 2") << "the average by sub-subject only at the first sub-service";
    ASSERT_TRUE(ServicesTrouverParIdent(principal.Ident));
    EXPECT_EQ(ServiceCourant().AvecSousServices, 1);

    // Deleting the sub-subject takes its sub-service; deleting the main service takes the rest.
    int supprimes = 0;
    // Counts the services about to be deleted, including those removed as a consequence of another
    // deletion: one with the sub-subject, then the main service and its remaining sub-service, 3
    // in all.
    EvenementsDe(".SER").AbonnerAvantSuppression("essai", [&](uint32_t) { ++supprimes; });
    ASSERT_TRUE(SousMatieresTrouver(3, "Ecrit"));
    EXPECT_EQ(CompterParcours(SousMatiereParcourirServices), 1u);
    ASSERT_TRUE(SupprimerSousMatiere());
    EXPECT_EQ(ServicesCompter(), 2u);
    // The main service is made current again before the deletion, which acts on the current
    // service.
    ASSERT_TRUE(ServicesTrouverParIdent(principal.Ident));
    ASSERT_TRUE(SupprimerServiceCourant());
    EXPECT_EQ(ServicesCompter(), 0u);
    EXPECT_EQ(supprimes, 3);
}

// Hex bytes with runs: "00x6" is six zero bytes.
std::vector<uint8_t> Hex(const std::string& texte) {
    std::vector<uint8_t> octets;
    std::istringstream in(texte);
    for (std::string mot; in >> mot;) {
        const auto x = mot.find('x');
        // A word without an x is taken once. In "00x6" the part before the x is the byte and the
        // part after it, in decimal, is the number of repeats.
        const size_t fois = x == std::string::npos ? 1 : std::stoul(mot.substr(x + 1));
        const std::string hex = mot.substr(0, x);
        for (size_t f = 0; f < fois; ++f)
            for (size_t i = 0; i + 1 < hex.size(); i += 2) octets.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return octets;
}

// Encodes the table's buffer, which holds the current record, so it has to be called while the
// record to check is still current.
std::vector<uint8_t> DisqueAppartenances(TUniteTable& u) {
    std::vector<uint8_t> d(u.Description().TailleDisque);
    u.Description().Coder(u.Tampon(), d.data(), u.Description());
    return d;
}

// One record of each table, written from the layout page of docs/, read back field by field.
TEST_F(AppartenancesServices, OctetsDesSeptTables) {
    // Levels: Ident, name, modifiable, informative text, published.
    ASSERT_TRUE(NiveauxCreer("3EME", false));
    ASSERT_TRUE(NiveauModifierTexteInformatif(1, "Brevet"));
    ASSERT_TRUE(NiveauModifierAvecTexteInformatif(1, true));
    // A text is stored as a length byte, its characters, then zeros up to a fixed width: 04, four
    // characters and six zeros make an 11-byte name. Whole numbers have their low byte first.
    const auto niveau = Hex("01000000 04 33454d45 00x6 00 06 427265766574 00x249 01");
    EXPECT_EQ(DisqueAppartenances(UniteNiveaux()), niveau);
    // Groups: Ident, name, period scheme.
    ASSERT_TRUE(GroupesTrouverParNom("Latin"));
    ASSERT_TRUE(ModifierNotationGroupe(2));
    const auto groupe = Hex("02000000 05 4c6174696e 00x11 02");
    EXPECT_EQ(DisqueAppartenances(UniteGroupes()), groupe);
    // Memberships: Ident, group, pupil (Idents), first and last day.
    ASSERT_TRUE(GroupeAjouterEleve(3, latin, 46000, 46100));
    // The pupil is record 3 in memory, but eb030000 is 1003, the pupil's Ident: references are
    // turned into Idents on the way to disk. The two days are 8-byte floating-point numbers.
    const auto appartenance = Hex("01000000 02000000 eb030000 000000000076e640 000000008082e640");
    EXPECT_EQ(DisqueAppartenances(UniteRelationsGroupeEleve()), appartenance);
    // Reference subjects: Ident, name, long label, modifiable, shown in history, colour, order.
    ASSERT_TRUE(MetaMatieresCreer("LV1", "Anglais", 1));
    ASSERT_TRUE(MetaMatiereModifierOrdre(3));
    const auto meta = Hex("01000000 03 4c5631 00x27 07 416e676c616973 00x43 01 01 ffff0000 03000000");
    EXPECT_EQ(DisqueAppartenances(UniteMetaMatieres()), meta);
    // Level links: Ident, level, reference subject (Idents), order, shown.
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(1, 1));
    const auto lien = Hex("01000000 01000000 01000000 01000000 01");
    EXPECT_EQ(DisqueAppartenances(UniteRelationsNiveauMetaMatiere()), lien);
    // Sub-subjects: Ident, subject (Ident), label.
    ASSERT_TRUE(CreerSousMatiere(4, "Oral"));
    const auto sousMatiere = Hex("01000000 ec030000 04 4f72616c 00x16");
    EXPECT_EQ(DisqueAppartenances(UniteSousMatieres()), sousMatiere);
    // Services: Ident; main, kind, excluded, has sub-services; parent, attachment; subject,
    // teacher, class, group, subject/MEF link, super-subject (Idents); optional, results,
    // selected, bonus, visible in transcript; 12 presentation bytes; 3 reserved; weekly places,
    // order in transcript, order, sub-order.
    for (uint8_t& b : ParamServiceParDefaut) b = 0;
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 4;
    s.Professeur = 2;
    s.Groupe = latin;
    s.Facultatif = 1;
    s.VolumeHoraire = 6;
    // Negative on purpose: it must come out as ffffffff. The neighbouring numbers 6, 2 and 1 all
    // differ, so two swapped fields would show.
    s.OrdreDansReleve = -1;
    s.Ordre = 2;
    s.SousOrdre = 1;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const auto service = Hex(
        "01000000 01 00 00 00 01000000 00000000 ec030000 ea030000 00000000 02000000 00000000 00000000 "
        "01 01 01 00 01 00 00 00 01 00x8 00x3 06000000 ffffffff 02000000 01000000");
    EXPECT_EQ(DisqueAppartenances(UniteServices()), service);

    // Each read back gives the same bytes, the references as record numbers again.
    const struct {
        TUniteTable& (*Unite)();
        const std::vector<uint8_t>& Octets;
    } tables[] = {{UniteNiveaux, niveau},     {UniteGroupes, groupe},   {UniteRelationsGroupeEleve, appartenance},
                  {UniteMetaMatieres, meta},  {UniteRelationsNiveauMetaMatiere, lien},
                  {UniteSousMatieres, sousMatiere}, {UniteServices, service}};
    for (const auto& t : tables) {
        TUniteTable& u = t.Unite();
        SCOPED_TRACE(u.Description().Tag);
        // Checked before the conversion, which receives a bare pointer with no length.
        ASSERT_EQ(t.Octets.size(), u.Description().TailleDisque);
        std::vector<uint8_t> m(u.Description().TailleMemoire);
        u.InitialiserEnregistrement(m.data());
        // Turns the Idents back into record numbers, so the records they name must still be in
        // their tables. Encoding again below does the reverse and must give the same bytes.
        ASSERT_TRUE(u.ConvertirDepuisDisque(t.Octets.data(), m.data(), 0, 0));
        std::vector<uint8_t> d(t.Octets.size());
        u.Description().Coder(m.data(), d.data(), u.Description());
        EXPECT_EQ(d, t.Octets);
    }
    const auto& m = *reinterpret_cast<const RelationGroupeEleve*>(UniteRelationsGroupeEleve().Tampon());
    // The record number 3, not the Ident 1003 that the disk bytes carry.
    EXPECT_EQ(m.Eleve, 3u);
    EXPECT_EQ(m.Groupe, latin);
    EXPECT_EQ(ServiceCourant().Groupe, latin);
    EXPECT_EQ(ServiceCourant().Extrait, 1) << "run-time, not stored";
}

// A file of another version or record size for these tables fails its load with the table's tag,
// and a record whose reference names no record keeps none.
TEST_F(AppartenancesServices, AutresVersionsRefuseesEtReferencesAbsentes) {
    for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".RNM", ".SER", ".RGE"}) {
        SCOPED_TRACE(tag);
        TUniteTable& u = *UniteServicesParTag(tag);
        const uint32_t avant = u.Compter();
        VersionFichierLu = {8, 5, 0, 0};
        // Long enough for the two records requested, so the load cannot fail merely for lack of
        // data.
        FluxBaseMemoire flux(std::vector<uint8_t>(u.Description().TailleDisque * 2, 0));
        try {
            u.Charger(flux, 2);
            ADD_FAILURE() << "no error";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find(tag), std::string::npos) << e.what();
        }
        // A refused load must leave the records already in the table as they were.
        EXPECT_EQ(u.Compter(), avant);
        // The version read is shared state; left in place, it would also affect the loads that
        // follow the loop.
        VersionFichierLu = {};
    }
    // A membership naming a missing group, a level link naming a missing level: dropped; a
    // sub-subject naming a missing subject keeps none.
    FluxBaseMemoire appartenances(Hex("01000000 63000000 eb030000 000000000076e640 000000008082e640 "
                                      "02000000 02000000 eb030000 000000000076e640 000000008082e640"));
    UniteRelationsGroupeEleve().Charger(appartenances, 2);
    EXPECT_EQ(RelationsGroupeEleveCompter(), 1u);
    FluxBaseMemoire liens(Hex("01000000 09000000 01000000 01000000 01"));
    UniteRelationsNiveauMetaMatiere().Charger(liens, 1);
    EXPECT_EQ(RelationsNiveauMetaMatiereCompter(), 0u);
    FluxBaseMemoire sousMatieres(Hex("01000000 05000000 04 4f72616c 00x16"));
    UniteSousMatieres().Charger(sousMatieres, 1);
    // The sub-subject itself is kept and can be found by its Ident; only its reference to the
    // subject falls back to 0.
    ASSERT_TRUE(SousMatieresTrouverParIdent(1));
    EXPECT_EQ(SousMatiereCourante().Matiere, 0u);
}

} // namespace
