// What a deleted or archived record takes with it, through the record events as the program's
// modules subscribe them (nothing installed by the tests): each case is run on a base made on disk,
// then checked again once the base is saved and reopened, so that nothing left behind under a
// record number comes back attached to another record.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "tables/EssaiTables.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/web/TvlEvenements.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/services/TvlService.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

using namespace tvl;

namespace {

// The case table below stores units as plain TUniteTable& (*)() pointers. These link tables keep
// their unit in a member, so a small function has to hand it out.
TUniteTable& LiensGroupesInfosCascades() { return UniteRelationsGroupeInfosDiverses().Unite; }
TUniteTable& LiensClassesInfosCascades() { return UniteRelationsInfoDiverseClasse().Unite; }
// A web information item to hang answers and links on.
uint32_t InfoCascades(const std::string& titre, uint32_t enumere = 0) {
    // The current item's number is read straight after creation, so nothing that moves the
    // information unit may come between the two lines. A failed creation is reported with the
    // title, but the function still returns whatever number is current.
    EXPECT_TRUE(InformationDiverseCreer(0, enumere, titre, "", "", kReponseOuiNon, 46000, 46000, 46363, false, 0, 100)) << titre;
    return InformationDiverseCouranteNumero();
}
bool RepondreCascades(uint32_t info, uint32_t eleve) {
    // Only the first byte is given; aggregate initialisation sets the other six to zero.
    const uint8_t oui[7] = {2};
    return ReponseQuestionnaireCreer(info, eleve, oui, 46010, 0, false);
}

// Fixture that starts each test on a freshly saved, empty base. Its static helpers find records by
// name, count links by field offset and build a sample school. Names matter because record numbers
// taken before Rouvrir may belong to something else afterwards; a helper that finds nothing
// returns 0, which the tests read as absent.
class Cascades : public essai::BaseSurDisque {
protected:
    std::vector<std::string> messages;
    void SetUp() override {
        PreparerCoquille();
        // Both message hooks add to the same list and show nothing, so a message raised during a
        // creation or deletion does not fail the test by itself. A yes/no/cancel question is
        // answered Non.
        CoquilleDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        // The path goes into choix before the save-as call, and the tests pass *choix to Rouvrir
        // later. A test that makes another base must therefore set choix again first, or it would
        // reopen the wrong file.
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    }
    // Saved, closed and opened again.
    static void Rouvrir(const std::string& chemin) {
        // The order matters: what is not saved before the close would be missing from the reopened
        // base, and the check would then say nothing about the cascade. A failed ASSERT here
        // leaves only this function, so the calling test goes on to its own checks.
        EnregistrerBase(0);
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        ASSERT_TRUE(BaseChargee());
    }

    // First day of the period the tests use for class and group membership; the matching end
    // passed everywhere is F() + 364.
    static double F() { return PremiereDateAnneeRelations(); }
    // Mostly called right after a creation, relying on the new record being the unit's current
    // one. Read it before creating another record of the same kind.
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // The records of the unit whose 32-bit field at that offset holds the value.
    static uint32_t Compter(TUniteTable& u, size_t decalage, uint32_t valeur) {
        // Zero in these fields means no owner, so asking for it gives 0 instead of counting every
        // unattached record. That also covers a name lookup that found nothing. A unit without a
        // table counts as empty.
        uint32_t n = 0;
        if (!u.Table() || valeur == 0) return 0;
        u.Parcourir(1, [&] {
            uint32_t v;
            // Copies four bytes from the record buffer, so one function serves every record type
            // whatever the field's alignment. The offset must be that of a 32-bit field; a
            // narrower one would take in its neighbour's bytes.
            std::memcpy(&v, u.Tampon() + decalage, 4);
            n += v == valeur ? 1 : 0;
            // Returning false keeps the walk going, so every record is counted. The name searches
            // below return true once they have a match, to stop there.
            return false;
        });
        return n;
    }
    static uint32_t ClasseNommee(const std::string& nom) {
        uint32_t trouve = 0;
        UniteClasses().Parcourir(1, [&] {
            if (ClasseCourante().Nom.Texte() == nom) trouve = Courant(UniteClasses());
            return trouve != 0;
        });
        return trouve;
    }
    static uint32_t EleveNomme(const std::string& nom) {
        uint32_t trouve = 0;
        UniteEleves().Parcourir(1, [&] {
            if (EleveCourant().Nom.Texte() == nom) trouve = Courant(UniteEleves());
            return trouve != 0;
        });
        return trouve;
    }
    // Gives 0 both for a pupil who no longer exists and for one who is in no class. A test that
    // must tell the two apart also checks EleveNomme.
    static uint32_t ClasseDe(const std::string& eleve) {
        const uint32_t e = EleveNomme(eleve);
        return e ? LireClasseEleveEntreDates(e, F(), F() + 364) : 0;
    }
    static bool DansGroupe(const std::string& eleve, uint32_t groupe) {
        const uint32_t e = EleveNomme(eleve);
        TPositionSauvee p(UniteEleves().Table());
        // EleveEstDansGroupe is given no pupil and answers for the current one, so the pupil unit
        // has to be moved first. An unknown name or a failed move stops the && chain and gives
        // false.
        return e && StockageAllerAuRecord(UniteEleves().Table(), e) && EleveEstDansGroupe(groupe, F(), F() + 364);
    }
    static uint32_t Groupe(const std::string& nom) {
        uint32_t trouve = 0;
        UniteGroupes().Parcourir(1, [&] {
            if (GroupeCourant().Nom.Texte() == nom) trouve = Courant(UniteGroupes());
            return trouve != 0;
        });
        return trouve;
    }
    static uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t groupe) {
        // The type is written tvl::Service because, inside this class, the plain name Service is
        // this function. A groupe of 0 makes a whole-class service, and a classe of 0 makes the
        // group's own.
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return Courant(UniteServices());
    }

    // The group's main services given with the class (0: its own, without a class).
    static uint32_t GroupeEtClasse(uint32_t groupe, uint32_t classe) {
        uint32_t n = 0;
        UniteServices().Parcourir(1, [&] {
            const tvl::Service& s = ServiceCourant();
            // Both fields must match exactly, and here 0 is a real value: classe 0 picks the
            // services of the group that carry no class. This is why Compter, which refuses 0, is
            // not used. Services that are not Principal are left out.
            n += s.Principal && s.Groupe == groupe && s.Classe == classe ? 1 : 0;
            return false;
        });
        return n;
    }

    // What hangs on a class, by kind.
    struct Rattachements {
        // The order of these fields is part of the contract: the operators and Totaux fill the
        // structure by position, so a counter added or moved here must be added or moved in each
        // of them. An empty {} means that nothing is attached.
        uint32_t Services = 0, Eleves = 0, LiensGroupes = 0, LiensMef = 0, LiensPeriodes = 0, Evenements = 0;
        bool operator==(const Rattachements&) const = default;
        Rattachements operator+(const Rattachements& o) const {
            return {Services + o.Services, Eleves + o.Eleves, LiensGroupes + o.LiensGroupes, LiensMef + o.LiensMef,
                    LiensPeriodes + o.LiensPeriodes, Evenements + o.Evenements};
        }
        // The counters are unsigned, so the right-hand side must be a part of the left-hand one.
        // The tests subtract one class's links from whole-table totals, which keeps every
        // difference at zero or above.
        Rattachements operator-(const Rattachements& o) const {
            return {Services - o.Services, Eleves - o.Eleves, LiensGroupes - o.LiensGroupes, LiensMef - o.LiensMef,
                    LiensPeriodes - o.LiensPeriodes, Evenements - o.Evenements};
        }
    };
    // Counts by record number, not by name, so it also finds links left behind under the number of
    // a deleted class once a new class has taken that number.
    static Rattachements De(uint32_t classe) {
        Rattachements r;
        r.Services = Compter(UniteServices(), offsetof(tvl::Service, Classe), classe);
        r.Eleves = Compter(UniteRelationsClasseEleve(), offsetof(RelationClasseEleve, Classe), classe);
        r.LiensGroupes = Compter(UniteRelationsGroupeClasse(), offsetof(RelationInternet, B), classe);
        r.LiensMef = Compter(UniteRelationsClasseMef(), offsetof(RelationClasseMef, Classe), classe);
        r.LiensPeriodes = Compter(UniteRelationsPeriodeClasse(), offsetof(RelationPeriodeClasse, Classe), classe);
        r.Evenements = Compter(UniteRelationsEvenementClasse().Unite, offsetof(RelationInternet, B), classe);
        return r;
    }
    // The level links, as "level/reference subject".
    static std::set<std::string> Liens() {
        std::set<std::string> liens;
        UniteRelationsNiveauMetaMatiere().Parcourir(1, [&] {
            // The link is copied before the level and reference subject units are moved to the
            // records it names. Both moves are made under a saved position in a block of their
            // own.
            const RelationNiveauMetaMatiere r = RelationNiveauMetaMatiereCourante();
            std::string niveau, meta;
            {
                TPositionSauvee p(UniteNiveaux().Table());
                if (StockageAllerAuRecord(UniteNiveaux().Table(), r.Niveau)) niveau = NiveauCourant().Nom.Texte();
            }
            {
                TPositionSauvee p(UniteMetaMatieres().Table());
                if (StockageAllerAuRecord(UniteMetaMatieres().Table(), r.MetaMatiere)) meta = MetaMatiereCourante().Nom.Texte();
            }
            // With a start position of 0, rfind only tests whether the name begins with N. This
            // keeps the links of the levels the test makes, N3 and N4, and drops links to other
            // levels or to a level that is not found. Names are used so that the set can still be
            // compared after a reopening.
            if (niveau.rfind("N", 0) == 0) liens.insert(niveau + "/" + meta);
            return false;
        });
        return liens;
    }
    // The same tables, counted whole.
    static Rattachements Totaux() {
        // Counting whole tables also catches a record that lost its class field but was not
        // removed: De would miss it, while the total would stay one too high.
        return {UniteServices().Compter(), UniteRelationsClasseEleve().Compter(), UniteRelationsGroupeClasse().Compter(),
                UniteRelationsClasseMef().Compter(), UniteRelationsPeriodeClasse().Compter(),
                UniteRelationsEvenementClasse().Unite.Compter()};
    }
    // Lets a failed comparison print the six counts by name, so the report shows which kind of
    // link was lost or left over.
    friend std::ostream& operator<<(std::ostream& o, const Rattachements& r) {
        return o << "{services " << r.Services << ", eleves " << r.Eleves << ", groupes " << r.LiensGroupes << ", mef "
                 << r.LiensMef << ", periodes " << r.LiensPeriodes << ", evenements " << r.Evenements << "}";
    }

    // Classes 3A and 3B; pupils UN and DEUX in 3A, TROIS in 3B; UN and TROIS in the group Latin;
    // the group Grec drawn from 3A; Latin taught to 3A as a whole class, to its Latin pupils, and to
    // the group Latin alone; 3B has its own service; 3A has a training module and an agenda event.
    struct Ecole {
        uint32_t A = 0, B = 0, Latin = 0, Grec = 0, Matiere = 0, ServiceGroupe = 0, ServiceB = 0;
        Rattachements DeA, DeB;
    };
    Ecole Construire() {
        Ecole e;
        EXPECT_TRUE(CreerClasse("3A"));
        e.A = Courant(UniteClasses());
        EXPECT_TRUE(CreerClasse("3B"));
        e.B = Courant(UniteClasses());
        EXPECT_TRUE(CreerMatiere("Latin", "LAT", 0, 0, false));
        e.Matiere = Courant(UniteMatieres());
        EXPECT_TRUE(GroupesCreer("Latin"));
        e.Latin = Courant(UniteGroupes());
        EXPECT_TRUE(GroupesCreer("Grec"));
        e.Grec = Courant(UniteGroupes());
        EXPECT_TRUE(CreerEleve("UN", "Anne", e.A, 38000));
        EXPECT_TRUE(CreerEleve("DEUX", "Bruno", e.A, 38000));
        EXPECT_TRUE(CreerEleve("TROIS", "Carla", e.B, 38000));
        // The pupils join before the group has any service. The pupil test below shows that
        // joining a group which already has one gives the pupil's class a copy, which would
        // disturb the service counts expected here.
        EXPECT_TRUE(GroupeAjouterEleve(EleveNomme("UN"), e.Latin, F(), F() + 364));
        EXPECT_TRUE(GroupeAjouterEleve(EleveNomme("TROIS"), e.Latin, F(), F() + 364));
        EXPECT_TRUE(CreerRelationGroupeClasse(e.A, e.Grec));
        Service(e.Matiere, e.A, 0);
        Service(e.Matiere, e.A, e.Latin);
        e.ServiceGroupe = Service(e.Matiere, 0, e.Latin);
        e.ServiceB = Service(e.Matiere, e.B, 0);
        EXPECT_TRUE(CreerMef("10310019110", "", "Troisieme"));
        EXPECT_TRUE(CreerRelationClasseMef(e.A, Courant(UniteMefs())));
        EXPECT_TRUE(CreerEvenement("Sortie", true, 0, F() + 10, F() + 10, 0, 0, "", true));
        EXPECT_TRUE(CreerRelationEvenementClasse(e.A, Courant(UniteEvenements())));
        // Taken last, once everything is attached. A link added to the school after these two
        // lines would be missing from the snapshots, and the expected totals worked out from them
        // would be wrong.
        e.DeA = De(e.A);
        e.DeB = De(e.B);
        return e;
    }
};

// The case table of class deletion and archiving: each case starts from the same
// school in a base of its own, runs one change, and is checked before and after the base is saved
// and reopened. Record numbers are handed out again when a base is read, so what is left is
// counted over whole tables, and a class still there is found by its name.
TEST_F(Cascades, ClasseSupprimeeArchiveeEtNumeroReutilise) {
    const Ecole e = Construire();
    ASSERT_EQ(e.DeA.Services, 2u);
    ASSERT_EQ(e.DeA.Eleves, 2u);
    ASSERT_EQ(e.DeA.LiensGroupes, 1u);
    ASSERT_EQ(e.DeA.LiensMef, 1u);
    // Construire makes no period link itself: they come with the class's creation. The test
    // therefore asks only for more than none, and reuses the number found as what a brand-new
    // class must carry.
    ASSERT_GT(e.DeA.LiensPeriodes, 0u);
    ASSERT_EQ(e.DeA.Evenements, 1u);

    // In use: a whole-class service. The selection's deletion keeps the class and says so.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), e.A));
    // ClasseEstUtilisee answers for the current class, hence the move just before, while the
    // ParHandle form takes the number. 3B counts as used through its own service.
    EXPECT_TRUE(ClasseEstUtilisee());
    EXPECT_TRUE(ClasseEstUtiliseeParHandle(e.B));
    std::vector<std::string> questions;
    // Stands in for the dialog and keeps each text, so the test can check that the refusal is
    // announced exactly once and with the expected message.
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& t, uint8_t, uint8_t) {
        questions.push_back(t);
        return 6;
    };
    LongSet s{};
    LongSetInitialiser(s);
    LongSetAjouter(e.A, s);
    // The refusal must come back as false and also leave the class whole, which the comparison
    // with the snapshot checks for all six kinds of link.
    EXPECT_FALSE(SupprimerClassesSelection(s));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], TraduireCle("TvlClasseNonSupprimable"));
    EXPECT_EQ(De(e.A), e.DeA) << "nothing changed";
    LongSetLiberer(s);

    // What may remain on the class after each change: an archived class keeps its agenda event
    // link and nothing else, and a new class at the freed number has only the period links of its
    // own creation. Plain deletion leaves nothing.
    Rattachements evenementSeul{}, periodesSeules{};
    evenementSeul.Evenements = 1;
    periodesSeules.LiensPeriodes = e.DeA.LiensPeriodes;
    struct Cas {
        const char* Nom;
        bool Archiver;
        const char* Reutiliser; // the name of a class created next, at the freed number
        Rattachements Reste;    // what hangs on the class (archived, or the new one) afterwards
    } cas[] = {
        {"suppression", false, nullptr, {}},
        {"archivage", true, nullptr, evenementSeul},
        {"numero-reutilise", false, "4C", periodesSeules},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The first turn closes the base made by SetUp, later turns the one of the previous case.
        // Record numbers from the earlier school must not be used from here on; x holds the new
        // ones.
        FermerBase();
        choix = Chemin(std::string(c.Nom) + ".TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        const Ecole x = Construire();
        const Rattachements avant = Totaux();
        // Archiving and deleting both act on the current class, and Construire left 3B current, so
        // without this move the wrong class would go.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), x.A));
        if (c.Archiver) {
            ASSERT_TRUE(ArchiverClasse());
        } else {
            SupprimerClasse();
        }
        if (c.Reutiliser) {
            ASSERT_TRUE(CreerClasse(c.Reutiliser));
            ASSERT_EQ(Courant(UniteClasses()), x.A) << "the new class takes the deleted class's number";
        }
        // Everything the class held leaves the totals, then what may stay is added back. Three
        // pupils are placed in classes, two of them in 3A, so 3 - 2 + 0 = 1 link remains, that of
        // TROIS. For the single event link, archiving gives 1 - 1 + 1 = 1 and deletion 1 - 1 + 0 =
        // 0.
        const Rattachements attendu = avant - x.DeA + c.Reste;
        // The same checks run twice, first on the base in memory, then on what was written and
        // read back. The second pass would show a leftover that was saved and attached itself to
        // another record.
        for (int passage = 0; passage < 2; ++passage) {
            SCOPED_TRACE(passage == 0 ? "avant l'enregistrement" : "base rouverte");
            if (passage == 1) Rouvrir(*choix);
            EXPECT_EQ(Totaux(), attendu);
            // Null for plain deletion, where no class is left to look at and only the totals
            // speak. Otherwise it names the archived class or the one created at the freed number.
            const char* restante = c.Archiver ? "3A" : c.Reutiliser;
            if (restante) {
                const uint32_t classe = ClasseNommee(restante);
                ASSERT_NE(classe, 0u);
                ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
                EXPECT_EQ(ClasseCourante().Historique, c.Archiver ? 1 : 0);
                EXPECT_EQ(De(classe), c.Reste);
            }
            if (!c.Archiver) {
                EXPECT_EQ(ClasseNommee("3A"), 0u);
            }
            // What the class took leaves the others alone.
            const uint32_t b = ClasseNommee("3B"), latin = Groupe("Latin");
            EXPECT_EQ(De(b), x.DeB);
            EXPECT_EQ(ClasseDe("UN"), 0u);
            EXPECT_EQ(ClasseDe("DEUX"), 0u);
            EXPECT_EQ(ClasseDe("TROIS"), b);
            EXPECT_FALSE(DansGroupe("UN", latin)) << "a pupil put into no class leaves his groups";
            EXPECT_TRUE(DansGroupe("TROIS", latin));
            // The group had two services, one given with 3A and one without a class. Only the
            // first goes with the class, so the count falls from 2 to 1.
            EXPECT_EQ(Compter(UniteServices(), offsetof(tvl::Service, Groupe), latin), 1u) << "the group's own service stays";
        }
    }
}

// A subject's change of reference subject rebuilds the level links of its services'
// levels; a deleted subject takes its sub-subjects with their services, its services and its
// pupils' options of both years, the same after the base is saved and reopened.
TEST_F(Cascades, MatiereChangeeEtSupprimee) {
    // The level names must begin with N, because Liens keeps only those.
    ASSERT_TRUE(NiveauxCreer("N3", true));
    const uint32_t n3 = Courant(UniteNiveaux());
    ASSERT_TRUE(NiveauxCreer("N4", true));
    const uint32_t n4 = Courant(UniteNiveaux());
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t a3 = Courant(UniteClasses());
    // Sets the level of the current class, so it has to follow the creation of 3A directly, before
    // 4A becomes current. The same holds for the second class.
    ASSERT_TRUE(ModifierNiveauClasse(n3));
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t a4 = Courant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(n4));
    ASSERT_TRUE(MetaMatieresCreer("LETTRES", "Lettres anciennes", 1));
    const uint32_t lettres = Courant(UniteMetaMatieres());
    ASSERT_TRUE(MetaMatieresCreer("LANGUES", "Langues vivantes", 1));
    const uint32_t langues = Courant(UniteMetaMatieres());
    ASSERT_TRUE(CreerMatiere("Latin", "LAT", lettres, 0, false));
    const uint32_t latin = Courant(UniteMatieres());
    ASSERT_TRUE(CreerMatiere("Grec", "GRE", lettres, 0, false));
    const uint32_t grec = Courant(UniteMatieres());
    const uint32_t latin3 = Service(latin, a3, 0);
    Service(latin, a4, 0);
    Service(grec, a3, 0);
    // Starting point of the check: both levels are linked to LETTRES, and nothing links LANGUES
    // yet. The change of reference subject has to drop one link, keep one and add two.
    for (uint32_t n : {n3, n4}) CreerRelationNiveauMetaMatiere(n, lettres);
    // Latin's written and oral parts, each taught in its 3A service.
    for (const char* partie : {"Ecrit", "Oral"}) {
        ASSERT_TRUE(CreerSousMatiere(latin, partie));
        ASSERT_TRUE(CreerSousService(latin3, Courant(UniteSousMatieres()), 256));
    }
    ASSERT_TRUE(CreerEleve("UN", "Anne", a3, 38000));
    ASSERT_TRUE(CreerEleve("DEUX", "Bruno", a3, 38000));
    for (uint8_t annee : {uint8_t(0), uint8_t(1)}) {
        ASSERT_TRUE(CreerRelationMatiereEleve(latin, EleveNomme("UN"), 1, false, annee));
        ASSERT_TRUE(CreerRelationMatiereEleve(grec, EleveNomme("DEUX"), 1, false, annee));
    }
    // An exact comparison: Latin is used in services, sub-services and options, and in nothing
    // else. If a part of the setup had not taken, the later counts of zero would prove little.
    ASSERT_EQ(MatiereDonnerUtilisationsParHandle(latin), kMatiereDansServices | kMatiereDansSousServices | kMatiereDansOptions);

    // Latin moves to the languages: N4 keeps no letters (Grec is taught in N3 only); both levels
    // link the languages.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), latin));
    ModifierMetaMatiereMatiere(langues);
    const std::set<std::string> liens{"N3/LETTRES", "N3/LANGUES", "N4/LANGUES"};
    EXPECT_EQ(Liens(), liens);

    // SupprimerMatiere deletes the current subject, so Latin is made current again instead of
    // trusting the position left by the change and the checks.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), latin));
    SupprimerMatiere();
    for (int passage = 0; passage < 2; ++passage) {
        SCOPED_TRACE(passage == 0 ? "avant l'enregistrement" : "base rouverte");
        if (passage == 1) Rouvrir(*choix);
        bool latinReste = false;
        // The assignment is also the walk's stop condition: the flag stays true when a match ends
        // the walk, and otherwise holds the false of the last record.
        UniteMatieres().Parcourir(1, [&] { return latinReste = MatiereCourante().Code.Texte() == "LAT"; });
        EXPECT_FALSE(latinReste);
        EXPECT_EQ(UniteSousMatieres().Compter(), 0u) << "its sub-subjects";
        EXPECT_EQ(UniteServices().Compter(), 1u) << "only Grec's service stays";
        ASSERT_TRUE(StockageAllerAuPremier(UniteServices().Table(), 1));
        EXPECT_EQ(ServiceCourant().Classe, ClasseNommee("3A"));
        // Four options were made, two subjects over two years. Latin's two go, and the walk below
        // checks that both remaining ones belong to DEUX, who took Grec.
        EXPECT_EQ(UniteRelationsMatiereEleve().Compter(), 2u) << "only Grec's options stay, both years";
        UniteRelationsMatiereEleve().Parcourir(1, [] {
            EXPECT_EQ(RelationMatiereEleveCourante().Eleve, EleveNomme("DEUX"));
            return false;
        });
        // Latin was the only subject under LANGUES, yet both LANGUES links must survive its
        // deletion. Changing a subject's reference rebuilds the links; deleting the subject leaves
        // them as they were.
        EXPECT_EQ(Liens(), liens) << "the links of the reference subjects stay";
    }
}

// A deleted or archived pupil takes his bonus points (".RES") with him,
// and a group's services given with a class follow the group's pupils when they change class.
TEST_F(Cascades, EleveSupprimeOuArchiveEtServicesDesGroupes) {
    struct Cas {
        const char* Nom;
        bool Archiver;
    } cas[] = {{"suppression", false}, {"archivage", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FermerBase();
        choix = Chemin(std::string("eleve-") + c.Nom + ".TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t a = Courant(UniteClasses());
        ASSERT_TRUE(CreerClasse("3B"));
        const uint32_t b = Courant(UniteClasses());
        ASSERT_TRUE(CreerMatiere("Latin", "LAT", 0, 0, false));
        const uint32_t matiere = Courant(UniteMatieres());
        ASSERT_TRUE(GroupesCreer("Latin"));
        const uint32_t latin = Courant(UniteGroupes());
        // The group's service exists before any pupil joins, so that each first arrival from a
        // class has something to copy. Construire does it the other way round on purpose of its
        // own counts.
        Service(matiere, 0, latin);
        const uint32_t deA = Service(matiere, a, 0);
        ASSERT_TRUE(CreerEleve("UN", "Anne", a, 38000));
        ASSERT_TRUE(CreerEleve("DEUX", "Bruno", a, 38000));
        ASSERT_TRUE(CreerEleve("TROIS", "Carla", b, 38000));
        // Fixes the group by its number, which is good only until the base is reopened; the later
        // checks find the group by name and call GroupeEtClasse directly.
        const auto groupeEtClasse = [latin](uint32_t classe) { return GroupeEtClasse(latin, classe); };
        // UN joins the group: 3A now has pupils in it and receives a copy of the group's service.
        ASSERT_TRUE(GroupeAjouterEleve(EleveNomme("UN"), latin, F(), F() + 364));
        EXPECT_EQ(groupeEtClasse(a), 1u);
        ASSERT_TRUE(GroupeAjouterEleve(EleveNomme("TROIS"), latin, F(), F() + 364));
        EXPECT_EQ(groupeEtClasse(b), 1u);
        // UN moves to 3B: 3A has no pupil left in the group, its copy goes (3B has its own).
        ASSERT_EQ(AffecterEleveALaClasse(EleveNomme("UN"), b, F(), F() + 364), ResultatPlacement::Fait);
        EXPECT_EQ(groupeEtClasse(a), 0u);
        EXPECT_EQ(groupeEtClasse(b), 1u);
        // TROIS leaves the group: 3B still has UN in it, its copy stays.
        ASSERT_TRUE(GroupeRetirerEleveEntreDates(EleveNomme("TROIS"), latin, F(), F() + 364));
        EXPECT_EQ(groupeEtClasse(b), 1u);

        // Bonus points of DEUX and UN in 3A's service over the first trimester.
        for (const char* nom : {"DEUX", "UN"}) CreerRelationEleveServicePourPeriode(EleveNomme(nom), deA, 1, 512);
        ASSERT_EQ(UniteRelationsEleveService().Compter(), 2u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), EleveNomme("DEUX")));
        if (c.Archiver) {
            ASSERT_TRUE(ArchiverEleve());
        } else {
            SupprimerEleve();
        }
        for (int passage = 0; passage < 2; ++passage) {
            SCOPED_TRACE(passage == 0 ? "avant l'enregistrement" : "base rouverte");
            if (passage == 1) Rouvrir(*choix);
            EXPECT_EQ(UniteRelationsEleveService().Compter(), 1u) << "DEUX's bonus went with him";
            ASSERT_TRUE(StockageAllerAuPremier(UniteRelationsEleveService().Table(), 1));
            EXPECT_EQ(RelationEleveServiceCourante().Eleve, EleveNomme("UN"));
            // One line covers both cases: after deletion the lookup gives 0 and the comparison is
            // false, like Archiver; after archiving the pupil is still found and both sides are
            // true.
            EXPECT_EQ(EleveNomme("DEUX") != 0, c.Archiver) << "an archived pupil stays";
            EXPECT_EQ(ClasseDe("DEUX"), 0u);
            const uint32_t latin2 = Groupe("Latin");
            // UN is still in the group and in 3B, so the departure of DEUX, who was never in the
            // group, must not touch the group's services.
            EXPECT_EQ(GroupeEtClasse(latin2, ClasseNommee("3B")), 1u);
            EXPECT_EQ(GroupeEtClasse(latin2, ClasseNommee("3A")), 0u);
            EXPECT_EQ(GroupeEtClasse(latin2, 0), 1u) << "the group's own service";
        }
    }
}

// The probe of what hangs on a record by its number: for each kind of owner, an owner with records
// on it is deleted the way the program deletes it, and the next owner of its kind, made at the
// freed number, must find nothing on it, before and after the base is saved and reopened (the
// stored file names owners by Ident, so an inherited record would follow the new owner there).
TEST_F(Cascades, LeNumeroLibereNeRameneRien) {
    // the timetable's and the visits' orders are carried out here, as the program's base object does
    essai::InstallerInterlocuteurLocal();
    // A destructor does the clean-up because a failed ASSERT returns from the test at once; a
    // plain call at the end would then be skipped.
    struct FinInterlocuteur {
        ~FinInterlocuteur() { TGestionnaireTypesInterlocuteur::Finaliser(); }
    } finInterlocuteur;
    struct Reference {
        const char* Nom;
        // A function, not a stored reference, so the unit is asked for at each count, including
        // after the base has been closed and reopened.
        TUniteTable& (*Unite)();
        size_t Decalage;
    };
    struct Cas {
        const char* Nom;
        const char* Tag;
        // The loop calls these in a fixed order: Creer(1), Accrocher, Supprimer, then Creer(2).
        // Accrocher must put at least one record on the owner for every entry in References, and
        // Supprimer must really remove the owner; both are asserted before anything is concluded.
        std::function<uint32_t(int)> Creer; // the i-th owner of its kind
        std::function<void(uint32_t)> Accrocher;
        std::function<void(uint32_t)> Supprimer;
        std::vector<Reference> References;
        // Used as a switch: any value other than 0 makes the loop require the same number of
        // notebook entries as before the deletion.
        uint32_t EntreesGardees = 0; // notebook entries that outlive the owner
    };
    const auto cours = [](uint32_t classe, uint32_t groupe, uint32_t matiere, uint32_t place) {
        Cours r{};
        r.Classe = classe;
        r.Groupe = groupe;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = 1;
        r.Quinzaine = 2;
        // Weeks 1 and 2 are both set because the cases below write an entry or a cancellation for
        // one or the other, and the course has to take place in that week.
        r.Semaines.Ajouter(1);
        r.Semaines.Ajouter(2);
        EXPECT_TRUE(CoursCreer(r));
        return CoursNumeroCourant();
    };
    const auto semaine = [](int32_t w) {
        TypeDomaineHebdomadaire s{};
        s.Ajouter(w);
        return s;
    };
    const auto absence = [](uint32_t professeur, uint32_t motif, int32_t place) {
        AbsenceProfesseur a{};
        a.Professeur = professeur;
        a.Motif = motif;
        a.PremierePlace = place;
        // The absence covers two places: called with 3, it runs from 3 to 4. The cancelled course
        // of the teacher absence case sits at place 3, inside that range.
        a.DernierePlace = place + 1;
        EXPECT_TRUE(CreerAbsenceProfesseur(a));
        return Courant(UniteAbsencesProfesseurs());
    };
    // Most deletions below act on the current record, so they are preceded by this move. The
    // ASSERT leaves only the lambda when the move fails; the deletion after it is still called.
    const auto aller = [](TUniteTable& u, uint32_t n) { ASSERT_TRUE(StockageAllerAuRecord(u.Table(), n)); };
    // Adds the index, so the two owners of a case bear different names: nom("DUPONT", 1) is
    // DUPONT1 and the replacement is DUPONT2.
    const auto nom = [](const char* base, int i) { return std::string(base) + std::to_string(i); };

    const std::vector<Cas> cas = {
        {"classe", ".CLA",
         [&](int i) {
             EXPECT_TRUE(CreerClasse(nom("3", i)));
             return Courant(UniteClasses());
         },
         [&](uint32_t classe) {
             cours(classe, 0, 0, 1);
             // Two courses hang on the class, and only the second has a notebook entry. Both must
             // be gone from the class's number afterwards, while the entry itself must remain.
             EXPECT_TRUE(CreerCahierDeTexte("Chapitre 1", cours(classe, 0, 0, 2), semaine(1)));
         },
         [&](uint32_t classe) {
             aller(UniteClasses(), classe);
             SupprimerClasse();
         },
         {{"cours", UniteCours, offsetof(Cours, Classe)}},
         1},
        {"groupe", ".GRO",
         [&](int i) {
             EXPECT_TRUE(GroupesCreer(nom("G", i)));
             return Courant(UniteGroupes());
         },
         [&](uint32_t groupe) {
             cours(0, groupe, 0, 1);
             EXPECT_TRUE(CreerCahierDeTexte("Chapitre 1", cours(0, groupe, 0, 2), semaine(1)));
             EXPECT_TRUE(RelationGroupeInfosDiversesCreer(InfoCascades("Sortie"), groupe));
         },
         [&](uint32_t groupe) {
             aller(UniteGroupes(), groupe);
             EXPECT_TRUE(SupprimerGroupeCourant());
         },
         {{"cours", UniteCours, offsetof(Cours, Groupe)},
          {"liens d'informations", LiensGroupesInfosCascades, offsetof(RelationInternet, B)}},
         1},
        {"matiere", ".MAT",
         [&](int i) {
             EXPECT_TRUE(CreerMatiere(nom("Latin", i), nom("LA", i), 0, 0, false));
             return Courant(UniteMatieres());
         },
         [&](uint32_t matiere) {
             cours(0, 0, matiere, 1);
             // This pupil outlives the subject. The exemption and the punishment therefore cannot
             // disappear through the pupil's own deletion, and only the subject's cascade can
             // clear its number from them.
             EXPECT_TRUE(CreerEleve("UN", "Anne", 0, 38000));
             const uint32_t eleve = Courant(UniteEleves());
             EXPECT_TRUE(DispenseCreer(eleve, matiere, "", F() + 1, F() + 5));
             Punition p{};
             p.Eleve = eleve;
             p.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
             p.DateDemande = F() + 2;
             p.PlaceExclusion = 20;
             p.Duree = 1;
             p.Matiere = matiere;
             EXPECT_TRUE(PunitionCreer(p, false));
         },
         [&](uint32_t matiere) {
             aller(UniteMatieres(), matiere);
             SupprimerMatiere();
         },
         {{"cours", UniteCours, offsetof(Cours, Matiere)},
          {"dispenses", UniteDispenses, offsetof(Dispense, Matiere)},
          {"punitions", UnitePunitions, offsetof(Punition, Matiere)}}},
        {"professeur", ".PRO",
         [&](int i) {
             EXPECT_TRUE(CreerProfesseur(nom("DUPONT", i), "Anne"));
             return Courant(UniteProfesseurs());
         },
         [&](uint32_t professeur) {
             absence(professeur, 0, 3);
             EXPECT_TRUE(CreerModeleTravailAFaire(professeur, "Exercices", 0));
             EXPECT_TRUE(CreerEleve("UN", "Anne", 0, 38000));
             const uint32_t eleve = Courant(UniteEleves());
             // Here the teacher is a secondary reference on records owned by a pupil who stays,
             // unlike the teacher's own absence and work template above.
             EXPECT_TRUE(AbsenceCreer(eleve, 0, 20, 21, professeur));
             EXPECT_TRUE(RetardCreer(eleve, 30, 0, professeur, "", 5));
         },
         [&](uint32_t professeur) {
             aller(UniteProfesseurs(), professeur);
             SupprimerProfesseur();
         },
         {{"absences", UniteAbsencesProfesseurs, offsetof(AbsenceProfesseur, Professeur)},
          {"modeles de travail", UniteModelesTravailAFaire, offsetof(ModeleTravailAFaire, Professeur)},
          {"absences d'eleves", UniteAbsences, offsetof(Absence, Professeur)},
          {"retards", UniteRetards, offsetof(Retard, Professeur)}}},
        {"motif d'absence de professeur", ".MAP",
         [&](int i) {
             EXPECT_TRUE(CreerMotifAbsenceProfesseur(nom("Stage", i), 0, 0));
             return Courant(UniteMotifsAbsenceProfesseur());
         },
         [&](uint32_t motif) {
             // The absence belongs to a teacher who is not deleted, so the reason's own cascade is
             // what must clear its number.
             EXPECT_TRUE(CreerProfesseur("MARTIN", "Luc"));
             absence(Courant(UniteProfesseurs()), motif, 3);
         },
         [&](uint32_t motif) {
             aller(UniteMotifsAbsenceProfesseur(), motif);
             SupprimerMotifAbsenceProfesseur();
         },
         {{"absences", UniteAbsencesProfesseurs, offsetof(AbsenceProfesseur, Motif)}}},
        {"absence de professeur", ".ABP",
         [&](int i) {
             EXPECT_TRUE(CreerProfesseur(nom("LEROY", i), "Paul"));
             return absence(Courant(UniteProfesseurs()), 0, 3);
         },
         [&](uint32_t a) {
             EXPECT_TRUE(CreerClasse("6A"));
             // The absence number goes in as a signed cause. Compter compares the raw four bytes,
             // so a positive number matches all the same.
             EXPECT_TRUE(AnnulationCoursCreer(cours(Courant(UniteClasses()), 0, 0, 3), int32_t(a), semaine(1)));
         },
         [&](uint32_t a) { EXPECT_TRUE(SupprimerAbsenceProfesseurNumero(a)); },
         {{"annulations", UniteAnnulationsCours, offsetof(AnnulationCours, Cause)}}},
        {"cours", ".COU",
         [&](int i) {
             // The class is made once, with the first course. The second course finds it by name,
             // since deleting a course leaves its class in place. The courses take places 5 and 6.
             if (i == 1) {
                 EXPECT_TRUE(CreerClasse("6B"));
             }
             return cours(ClasseNommee("6B"), 0, 0, uint32_t(4 + i));
         },
         [&](uint32_t c) {
             EXPECT_TRUE(CreerProfesseur("ROUX", "Lea"));
             EXPECT_TRUE(CreerRelationCoursProfesseur(c, Courant(UniteProfesseurs())));
             EXPECT_TRUE(AnnulationCoursCreer(c, 0, semaine(2)));
         },
         [&](uint32_t c) { EXPECT_TRUE(CoursSupprimerNumero(c)); },
         {{"professeurs", UniteRelationsCoursProfesseur, offsetof(RelationCoursProfesseur, Cours)},
          {"annulations", UniteAnnulationsCours, offsetof(AnnulationCours, Cours)}}},
        {"eleve", ".ELE",
         [&](int i) {
             EXPECT_TRUE(CreerEleve(nom("UN", i), "Anne", 0, 38000));
             return Courant(UniteEleves());
         },
         [&](uint32_t eleve) {
             EXPECT_TRUE(CreerEleve("AUTRE", "Bruno", 0, 38000));
             const uint32_t autre = Courant(UniteEleves());
             EXPECT_TRUE(CreerPassageInfirmerie(autre, F() + 2.4));
             // Applies to the visit just created for the other pupil, so it has to come before the
             // pupil's own visit is made. The pupil is then tested in both roles, as companion and
             // as patient, through two offsets in the same table.
             EXPECT_TRUE(ModifierAccompagnateurPassageInfirmerie(eleve));
             EXPECT_TRUE(CreerPassageInfirmerie(eleve, F() + 3.4));
             EXPECT_TRUE(CreerExclusion(eleve, 10));
             EXPECT_TRUE(CreerCourrierEnvoyeEleve(eleve, 0, 1, "00000001.ACO"));
             EXPECT_TRUE(RepondreCascades(InfoCascades("Sortie"), eleve));
         },
         [&](uint32_t eleve) {
             aller(UniteEleves(), eleve);
             SupprimerEleve();
         },
         {{"passages accompagnes", UnitePassagesInfirmerie, offsetof(PassageInfirmerie, Accompagnateur)},
          {"passages", UnitePassagesInfirmerie, offsetof(PassageInfirmerie, Eleve)},
          {"exclusions anciennes", UniteExclusions, offsetof(Exclusion, Eleve)},
          {"courriers envoyes", UniteCourriersEnvoyes, offsetof(CourrierEnvoye, Destinataire)},
          {"reponses aux informations", UniteReponsesQuestionnaire, offsetof(ReponseQuestionnaire, Eleve)}}},
        {"liste de reponses", ".IEN",
         [&](int i) {
             EXPECT_TRUE(EnumereCreer(nom("Creneaux ", i), false));
             return Courant(UniteEnumeres());
         },
         [&](uint32_t liste) {
             // The list is used by an information item and also has a choice of its own, so both a
             // reference from outside and a dependent record are probed.
             InfoCascades("Reunion", liste);
             EXPECT_TRUE(CreerChoixReponse(liste, 1, "Lundi"));
         },
         [&](uint32_t liste) {
             aller(UniteEnumeres(), liste);
             EnumereSupprimer();
         },
         {{"informations", UniteInformationsDiverses, offsetof(InformationDiverse, NumeroEnumere)},
          {"choix", UniteChoixReponse, offsetof(ChoixReponse, Liste)}}},
        {"information", ".IID",
         [&](int i) { return InfoCascades(nom("Information ", i)); },
         [&](uint32_t info) {
             // A class, a group and a pupil are made as the other ends of the links. They all stay
             // when the item is deleted, so whatever still carries its number was missed by the
             // item's own cascade.
             EXPECT_TRUE(CreerClasse("6Z"));
             EXPECT_TRUE(CreerRelationInfoDiverseClasse(Courant(UniteClasses()), info));
             EXPECT_TRUE(GroupesCreer("GZ"));
             EXPECT_TRUE(RelationGroupeInfosDiversesCreer(info, Courant(UniteGroupes())));
             EXPECT_TRUE(CreerEleve("REPOND", "Zoe", 0, 38000));
             EXPECT_TRUE(RepondreCascades(info, Courant(UniteEleves())));
         },
         [&](uint32_t info) {
             aller(UniteInformationsDiverses(), info);
             InformationDiverseSupprimer();
         },
         {{"liens de classes", LiensClassesInfosCascades, offsetof(RelationInternet, A)},
          {"liens de groupes", LiensGroupesInfosCascades, offsetof(RelationInternet, A)},
          {"reponses", UniteReponsesQuestionnaire, offsetof(ReponseQuestionnaire, InfoDiverse)}}},
        {"lettre type", ".LTY",
         [&](int i) {
             EXPECT_TRUE(CreerLettreType(nom("Convocation ", i), 1, 0, 0, "CONVOC.COU", 0, true, false));
             return Courant(UniteLettresTypes());
         },
         [&](uint32_t lettre) {
             EXPECT_TRUE(MotifAbsenceCreer("Convocation au bureau"));
             // Sets the letter on the absence reason created just above, which is still current.
             EXPECT_TRUE(MotifAbsenceModifierLettreType(lettre));
             EXPECT_TRUE(CreerLettreType("Rappel de convocation", 1, 0, 0, "RAPPEL.COU", 0, true, false));
             ASSERT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), lettre));
             // Chaining goes by Ident and not by record number. The Ident has to be read while
             // this template is current, before the search moves to the one that will point to it.
             const uint32_t ident = LettreTypeCourante().Ident;
             ASSERT_TRUE(TrouverLettreTypeParLibelle("Rappel de convocation"));
             EXPECT_TRUE(ModifierLettreSuivanteLettreType(ident));
         },
         [&](uint32_t lettre) {
             // the chaining template is no reason once it lets go
             ASSERT_TRUE(TrouverLettreTypeParLibelle("Rappel de convocation"));
             EXPECT_TRUE(ModifierLettreSuivanteLettreType(0));
             EXPECT_TRUE(SupprimerLettreTypeParPointeur(lettre));
         },
         {{"motifs d'absence", UniteMotifsAbsence, offsetof(MotifAbsence, LettreType)}}},
    };
    const auto references = [](const Cas& c, uint32_t numero) {
        std::vector<std::pair<std::string, uint32_t>> v;
        // Each count keeps the name of its reference, so a failure says which table still holds
        // the number. The same list serves before the deletion and after it.
        for (const Reference& r : c.References) v.emplace_back(r.Nom, Compter(r.Unite(), r.Decalage, numero));
        return v;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FermerBase();
        // The tag keeps its dot, so the class case is saved as "numero-.CLA.TVL". One file per
        // case keeps the leftovers of one owner out of the next probe.
        choix = Chemin(std::string("numero-") + c.Tag + ".TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        const uint32_t ancien = c.Creer(1);
        ASSERT_NE(ancien, 0u);
        c.Accrocher(ancien);
        // Guards against an empty probe: if the setup had attached nothing, the zero counts at the
        // end would pass without testing any cascade.
        for (const auto& [quoi, n] : references(c, ancien)) ASSERT_GT(n, 0u) << quoi << ": the fixture hangs a record on the owner";
        const uint32_t entrees = UniteCahiersDeTexte().Compter();
        c.Supprimer(ancien);
        const TableVoisine table = VoisineParTag(c.Tag);
        ASSERT_FALSE(table.Existe(ancien)) << "the owner went";
        const uint32_t neuf = c.Creer(2);
        // The whole probe rests on this. With a different number, the new owner could not inherit
        // anything and the zero counts would prove nothing.
        ASSERT_EQ(neuf, ancien) << "the next owner takes the freed number";
        // The Ident is noted now because it is what identifies the new owner after reopening; each
        // pass turns it back into the record number valid at that moment.
        const uint32_t ident = table.IdentDe(neuf);
        for (int passage = 0; passage < 2; ++passage) {
            SCOPED_TRACE(passage == 0 ? "avant l'enregistrement" : "base rouverte");
            if (passage == 1) Rouvrir(*choix);
            const uint32_t numero = VoisineParTag(c.Tag).NumeroParIdent(ident);
            ASSERT_NE(numero, 0u);
            // Zero is reached either by removing the dependent record or by clearing its field.
            // The probe accepts both, since neither leaves anything for the new owner to inherit.
            for (const auto& [quoi, n] : references(c, numero)) EXPECT_EQ(n, 0u) << quoi << " inherited by the new owner";
            EXPECT_EQ(UniteCahiersDeTexte().Compter(), c.EntreesGardees ? entrees : UniteCahiersDeTexte().Compter())
                << "notebook entries are never lost with their course's owner";
        }
    }
}

} // namespace
