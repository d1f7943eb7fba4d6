// The course exclusions, pupil events and event kinds of older bases: their disk layouts, their
// creation and deletion rules, the default kinds, the staff member an event names, and the
// conversion of a base older than 7.0.0.0 into punishments, natures, objects and pupil files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/ConversionEvenements.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

using namespace tvl;

namespace {

using essai::Disque;
using Q = essai::Quinzaine;

std::vector<uint8_t> eveReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

class EvenementsEleve_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        AujourdhuiPeriodes = [] { return Q::Jour(8) + 10 / 24.0; };
        durand = eveEleve("DURAND");
        martin = eveEleve("MARTIN");
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static uint32_t eveEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // A follow-up category as its record lies in the base: its label after its ident.
    static uint32_t eveCategorie(const std::string& libelle) {
        TUniteTable* u = UniteParTag(".CAT");
        std::vector<uint8_t> r(u->Description().TailleMemoire, 0);
        ShortString<40> l;
        l.Affecter(libelle);
        std::memcpy(r.data() + 8, &l, sizeof l);
        EXPECT_TRUE(u->Creer(r.data(), u->Commande(1, 0)));
        return StockageNumeroRecordCourant(u->Table());
    }
    static void eveCategoriesParDefaut() {
        for (const char* cle : {"TvlCategorieSuiviPFamilial", "TvlCategorieSuiviPSante", "TvlCategorieSuiviPComportement",
                                "TvlCategorieSuiviPSanction"})
            eveCategorie(TraduireCle(cle));
    }
    static uint32_t eveType(const std::string& libelle, uint32_t categorie) {
        EXPECT_TRUE(CreerTypeEvenement(libelle, categorie)) << libelle;
        return StockageNumeroRecordCourant(UniteTypesEvenement().Table());
    }
    static std::vector<std::string> eveTypes() {
        std::vector<std::string> v;
        ParcourirTypesEvenement(
            [](void* p) {
                static_cast<std::vector<std::string>*>(p)->push_back(LibelleCategorieSuivi(TypeEvenementCourant().Categorie) + "/" +
                                                                     TypeEvenementCourant().Libelle.Texte());
                return false;
            },
            &v);
        return v;
    }
    static bool eveAller(uint32_t eleve) { return StockageAllerAuRecord(UniteEleves().Table(), eleve); }
    static uint32_t eveEvenementsDe(uint32_t eleve) {
        eveAller(eleve);
        return CompterParcours([](RappelEvenementEleve r, void* d) { return EleveParcourirEvenements(r, d); });
    }
    Q annee;
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    uint32_t durand = 0, martin = 0;
};

// Each table's records in every layout it reads, written back in its one current layout; a
// stream cut short fails the load and keeps nothing. Pupil ident 1 is DURAND; the category, kind
// and staff idents name records the base lacks and read as none.
TEST_F(EvenementsEleve_, OctetsDesDispositions) {
    const double date = Q::Jour(3) + 9 / 24.0;
    const std::vector<uint8_t> eve80 = Disque(80).U32(0, 7).U32(4, 1).Octets(16, eveReel(date)).Octet(24, 1).Octet(25, 1).Chaine(26, "Bagarre en cour");
    const std::vector<uint8_t> eve32 = Disque(32).U32(0, 7).U32(4, 1).Octets(16, eveReel(date)).Octet(24, 1).Octet(25, 1);
    const std::vector<uint8_t> eve32Ecrit = Disque(80).U32(0, 7).U32(4, 1).Octets(16, eveReel(date)).Octet(24, 1).Octet(25, 1);
    struct Cas {
        const char* Nom;
        TUniteTable& (*Unite)();
        VersionFichier Version;
        std::vector<uint8_t> Lu, Ecrit;
    } cas[] = {
        {".EXC", UniteExclusions, {9, 0, 1, 6}, Disque(12).U32(0, 9).U32(4, 0xFFFFFFFE).U32(8, 1), Disque(12).U32(0, 9).U32(4, 0xFFFFFFFE).U32(8, 1)},
        {".EXC pupil unknown", UniteExclusions, {5, 0, 0, 0}, Disque(12).U32(0, 9).U32(4, 40).U32(8, 77), Disque(12).U32(0, 9).U32(4, 40)},
        {".EVE 80", UniteEvenementsEleve, {6, 0, 0, 0}, eve80, eve80},
        {".EVE 32 before 6.0.0.0", UniteEvenementsEleve, {5, 0, 3, 0}, eve32, eve32Ecrit},
        {".EVE references unknown", UniteEvenementsEleve, {9, 0, 1, 6}, Disque(80).U32(0, 7).U32(4, 1).U32(8, 30).U32(12, 31).Chaine(26, "x"),
         Disque(80).U32(0, 7).U32(4, 1).Chaine(26, "x")},
        {".EVT", UniteTypesEvenement, {9, 0, 1, 6}, Disque(60).U32(0, 4).Chaine(4, "Violence physique").U32(56, 0), Disque(60).U32(0, 4).Chaine(4, "Violence physique")},
        {".EVT category unknown", UniteTypesEvenement, {4, 0, 0, 0}, Disque(60).U32(0, 4).Chaine(4, "Divorce").U32(56, 12), Disque(60).U32(0, 4).Chaine(4, "Divorce")},
    };
    for (const Cas& c : cas) {
        TUniteTable& u = c.Unite();
        u.LibererTable();
        u.DefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(c.Lu);
        u.Charger(flux, 1);
        EXPECT_EQ(flux.Position(), c.Lu.size()) << c.Nom;
        ASSERT_EQ(u.Compter(), 1u) << c.Nom;
        VersionFichierLu = {9, 0, 1, 6};
        FluxBaseMemoire sortie;
        u.Enregistrer(sortie, nullptr);
        EXPECT_EQ(sortie.Octets(), c.Ecrit) << c.Nom;
        u.LibererTable();
        u.DefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire court(std::vector<uint8_t>(c.Lu.begin(), c.Lu.end() - 1));
        EXPECT_THROW(u.Charger(court, 1), EChargementBase) << c.Nom;
        EXPECT_EQ(u.Compter(), 0u) << c.Nom;
    }
}

// The exclusion kind under the sanction category: an exclusion records its event and takes it away;
// a second one at the same place is refused and gives its ident back; without the kind, no event.
TEST_F(EvenementsEleve_, ExclusionEtSonEvenement) {
    const uint32_t place = Q::Place(3, 1);
    ASSERT_TRUE(CreerExclusion(durand, int32_t(place)));
    EXPECT_EQ(EvenementsEleveNombre(), 0u) << "no exclusion kind yet";
    ASSERT_TRUE(SupprimerExclusion() == false && ExclusionsNombre() == 0u);

    const uint32_t sanction = eveCategorie(TraduireCle("TvlCategorieSuiviPSanction"));
    const uint32_t type = eveType(TraduireCle("TvlEvenementExclusionCours"), sanction);
    ASSERT_TRUE(CreerExclusion(durand, int32_t(place)));
    const uint32_t compteur = UniteExclusions().Compteur();
    EXPECT_FALSE(CreerExclusion(durand, int32_t(place)));
    EXPECT_EQ(UniteExclusions().Compteur(), compteur) << "the refused ident is given back";
    EXPECT_FALSE(CreerExclusion(0, int32_t(place + 1))) << "no pupil";
    ASSERT_TRUE(CreerExclusion(martin, int32_t(place)));
    ASSERT_EQ(EvenementsEleveNombre(), 2u);
    ASSERT_TRUE(eveAller(durand));
    EvenementEleve ev{};
    EleveParcourirEvenements(
        [](void* p) {
            *static_cast<EvenementEleve*>(p) = EvenementEleveCourant();
            return true;
        },
        &ev);
    EXPECT_EQ(ev.Type, type);
    EXPECT_EQ(ev.Publie, 1);
    EXPECT_DOUBLE_EQ(ev.Date, ConvertirPlaceEnDateHeure(place, false));
    EXPECT_EQ(ev.Texte.Texte(), TraduireCle("TvlEvenementCoursDe") + " 09:00");
    // DURAND's exclusion goes with its event; MARTIN's stays.
    ASSERT_TRUE(StockageAllerAuPremier(UniteExclusions().Table(), 1));
    ASSERT_EQ(ExclusionCourante().Eleve, durand);
    SupprimerExclusion();
    EXPECT_EQ(eveEvenementsDe(durand), 0u);
    EXPECT_EQ(eveEvenementsDe(martin), 1u);
    EXPECT_EQ(ExclusionsNombre(), 1u);
}

TEST_F(EvenementsEleve_, ComptesDesExclusionsParJour) {
    for (int jour : {2, 3, 3, 7}) {
        static int creneau = 0;
        ASSERT_TRUE(CreerExclusion(durand, int32_t(Q::Place(jour, creneau++ % 4))));
    }
    struct Cas {
        double De, A;
        uint32_t Attendu;
    } cas[] = {
        {Q::Jour(2), Q::Jour(7), 4}, {Q::Jour(3), Q::Jour(3), 2}, {Q::Jour(4), Q::Jour(6), 0}, {Q::Jour(7), Q::Jour(2), 0},
    };
    ASSERT_TRUE(eveAller(durand));
    for (const Cas& c : cas) EXPECT_EQ(EleveCompterExclusionsAnciennes(c.De, c.A), c.Attendu) << c.De << " " << c.A;
    ASSERT_TRUE(eveAller(martin));
    EXPECT_EQ(EleveCompterExclusionsAnciennes(Q::Jour(2), Q::Jour(7)), 0u);
}

// Two events of one pupil and kind at the same date and time cannot coexist; the same day at
// another time, or another pupil, can. The pupil's deletion takes his events only.
TEST_F(EvenementsEleve_, UnicitesEtSuppressionDeLEleve) {
    const uint32_t famille = eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial"));
    const uint32_t divorce = eveType("Divorce", famille);
    const double jour = Q::Jour(4);
    struct Cas {
        const char* Nom;
        uint32_t Eleve, Type;
        double Date;
        bool Cree;
    } cas[] = {
        {"first", durand, divorce, jour + 0.5, true},
        {"same pupil, kind and time", durand, divorce, jour + 0.5, false},
        {"same day, another time", durand, divorce, jour + 0.25, true},
        {"another pupil", martin, divorce, jour + 0.5, true},
        {"kind missing", durand, 99, jour, false},
        {"pupil missing", 99, divorce, jour, false},
    };
    for (const Cas& c : cas) {
        const uint32_t compteur = UniteEvenementsEleve().Compteur();
        EXPECT_EQ(CreerEvenementEleve(c.Eleve, c.Type, 1, std::string(60, 'x'), 0, c.Date), c.Cree) << c.Nom;
        EXPECT_EQ(UniteEvenementsEleve().Compteur(), compteur + (c.Cree ? 1 : 0)) << c.Nom;
    }
    ASSERT_TRUE(eveAller(durand));
    EXPECT_EQ(EleveCompterEvenementsCategorie(famille), 2u);
    EXPECT_EQ(EleveCompterEvenementsCategorie(famille + 1), 0u);
    EXPECT_EQ(EvenementEleveCourant().Texte.Texte().size(), 50u) << "the text cut to 50";
    SupprimerEleve();
    EXPECT_EQ(EvenementsEleveNombre(), 1u);
    EXPECT_EQ(eveEvenementsDe(martin), 1u);
}

// A staff member named by an event is in use through the staff's veto; another one is not.
TEST_F(EvenementsEleve_, AgentNommeParUnEvenement) {
    ASSERT_TRUE(CreerAgent("LEROY", "Anne"));
    const uint32_t leroy = StockageNumeroRecordCourant(UniteParTag(".AGE")->Table());
    ASSERT_TRUE(CreerAgent("PETIT", "Marc"));
    const uint32_t petit = StockageNumeroRecordCourant(UniteParTag(".AGE")->Table());
    const uint32_t type = eveType("Bagarre", eveCategorie(TraduireCle("TvlCategorieSuiviPComportement")));
    ASSERT_TRUE(CreerEvenementEleve(durand, type, 1, "", leroy, Q::Jour(2)));
    EXPECT_TRUE(VieScolaireDonnees.AgentUtilise(leroy));
    EXPECT_FALSE(VieScolaireDonnees.AgentUtilise(petit));
    ASSERT_TRUE(StockageAllerAuPremier(UniteEvenementsEleve().Table(), 1));
    SupprimerEvenementEleve();
    EXPECT_FALSE(VieScolaireDonnees.AgentUtilise(leroy));
}

// The default kinds are made once, under the categories that exist, labels compared without case;
// a base that has kinds only gets the exclusion kind back.
TEST_F(EvenementsEleve_, TypesParDefaut) {
    CreerTypesEvenementParDefaut();
    EXPECT_EQ(TypesEvenementNombre(), 0u) << "no category, no kind";
    eveCategorie(TraduireCle("TvlCategorieSuiviPSante"));
    eveCategorie("SANCTION");
    CreerTypesEvenementParDefaut();
    const std::vector<std::string> attendus = {
        "Sant\xE9/Hospitalisation", "Sant\xE9/Longue maladie", "SANCTION/Avertissement", "SANCTION/Retenue",
        "SANCTION/Exclusion temporaire", "SANCTION/Exclusion d\xE9" "finitive", "SANCTION/Conseil de discipline",
        "SANCTION/Exclusion de cours"};
    EXPECT_EQ(eveTypes(), attendus);
    CreerTypesEvenementParDefaut();
    EXPECT_EQ(eveTypes(), attendus) << "made once";
    EXPECT_FALSE(CreerTypeEvenement("longue MALADIE", CategorieSuiviParLibelle("sant\xC9")));
    // the table has no deletion of its own: the unit's, as another station's would be
    ASSERT_TRUE(TrouverTypeEvenementExclusion());
    ASSERT_TRUE(UniteTypesEvenement().Supprimer(UniteTypesEvenement().Commande(3, 0)));
    EXPECT_EQ(TypeEvenementExclusion(), 0u);
    eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial"));
    CreerTypesEvenementParDefaut();
    EXPECT_EQ(eveTypes(), attendus) << "only the exclusion kind comes back, nothing in the new category";
}

// A base of 6.5: its categories, kinds, events and exclusions as read, then the load's steps. The
// kinds become objects or natures (an existing nature of that name serves), the events of object
// kinds pupil files, every exclusion a punishment (one after tomorrow too, and a base without the
// exclusion nature gets it), and no event nor exclusion is left.
TEST_F(EvenementsEleve_, ConversionDUneBaseAvant7) {
    struct Cas {
        const char* Nom;
        bool NatureExclusion;
    } cas[] = {{"with its exclusion nature", true}, {"without any nature of kind 0", false}};
    for (const Cas& c : cas) {
        for (TUniteTable* u : {&UnitePunitions(), &UniteNaturesPunition(), &UniteNaturesSanction(), &UniteObjetsDossier(),
                               &UniteDossiers(), &UniteTypesEvenement(), &UniteEvenementsEleve(), &UniteExclusions(), UniteParTag(".CAT")}) {
            u->LibererTable();
            u->DefinirTable();
        }
        NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        if (!c.NatureExclusion) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesPunition().Table(), NaturePunitionDeGenre(kGenrePunitionExclusion)));
            NaturePunitionSupprimer();
            ASSERT_EQ(NaturePunitionDeGenre(kGenrePunitionExclusion), 0u) << c.Nom;
        }
        const uint32_t natures = NaturesPunitionNombre(), sanctions = NaturesSanctionNombre();
        VersionFichierLu = {6, 5, 0, 0};
        const uint32_t famille = eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial"));
        const uint32_t sanction = eveCategorie(TraduireCle("TvlCategorieSuiviPSanction"));
        const uint32_t autre = eveCategorie("Divers");
        auto lire = [](TUniteTable& u, std::vector<uint8_t> octets, uint32_t n) {
            FluxBaseMemoire flux(std::move(octets));
            u.Charger(flux, n);
        };
        auto concat = [](std::initializer_list<std::vector<uint8_t>> l) {
            std::vector<uint8_t> o;
            for (const auto& v : l) o.insert(o.end(), v.begin(), v.end());
            return o;
        };
        auto identCat = [](uint32_t n) { return VoisineParTag(".CAT").IdentDe(n); };
        lire(UniteTypesEvenement(),
             concat({Disque(60).U32(0, 1).Chaine(4, "Divorce des parents").U32(56, identCat(famille)),
                     Disque(60).U32(0, 2).Chaine(4, "Retenue").U32(56, identCat(sanction)),
                     Disque(60).U32(0, 3).Chaine(4, "Exclusion de cours").U32(56, identCat(sanction)),
                     Disque(60).U32(0, 4).Chaine(4, "Exclustion temporaire").U32(56, identCat(sanction)),
                     Disque(60).U32(0, 5).Chaine(4, "Travail non rendu").U32(56, identCat(sanction)),
                     Disque(60).U32(0, 6).Chaine(4, "Bagarre").U32(56, identCat(autre))}),
             6);
        const double date = Q::Jour(3) + 9 / 24.0;
        lire(UniteEvenementsEleve(),
             concat({Disque(80).U32(0, 1).U32(4, 1).U32(8, 1).Octets(16, eveReel(date)).Octet(24, 0).Chaine(26, "Parents separes"),
                     Disque(80).U32(0, 2).U32(4, 2).U32(8, 6).Octets(16, eveReel(date)).Octet(24, 1).Chaine(26, "Dans la cour"),
                     Disque(80).U32(0, 3).U32(4, 1).U32(8, 4).Octets(16, eveReel(date)).Octet(24, 1)}),
             3);
        // today is the 8th: one exclusion before, one on the 14th
        lire(UniteExclusions(), concat({Disque(12).U32(0, 1).U32(4, Q::Place(3, 1)).U32(8, 1), Disque(12).U32(0, 2).U32(4, Q::Place(14, 2)).U32(8, 2)}), 2);
        ApresChargementUnites(ContexteChargement{});
        VersionFichierLu = {9, 0, 1, 6};

        // the kinds
        auto objet = [](uint8_t categorie, const char* libelle) {
            TPositionSauvee p(UniteObjetsDossier().Table());
            return ObjetsDossierTrouverParCategorieEtLibelle(categorie, libelle) ? StockageNumeroRecordCourant(UniteObjetsDossier().Table()) : 0u;
        };
        EXPECT_NE(objet(2, "Divorce des parents"), 0u) << c.Nom;
        EXPECT_NE(objet(3, "Bagarre"), 0u) << c.Nom;
        EXPECT_EQ(NaturesPunitionNombre(), natures + (c.NatureExclusion ? 0 : 1)) << c.Nom << ": Retenue found, the exclusion's made";
        EXPECT_TRUE(NaturesSanctionTrouverParLibelle(TraduireCle("TvlEvenementExcTemp"))) << c.Nom;
        ASSERT_TRUE(NaturesSanctionTrouverParLibelle("Travail non rendu")) << c.Nom;
        EXPECT_EQ(NatureSanctionCourante().Genre, kSanctionPropre) << c.Nom;
        EXPECT_EQ(NaturesSanctionNombre(), sanctions + 1) << c.Nom << ": the misspelt default found";
        // the events of object kinds became files
        ASSERT_EQ(DossiersNombre(), 2u) << c.Nom;
        std::vector<std::string> dossiers;
        DossiersParcourir(
            [](void* p) {
                const Dossier& d = DossierCourant();
                static_cast<std::vector<std::string>*>(p)->push_back(std::to_string(d.Eleve) + " " + std::to_string(d.Categorie) + " " +
                                                                     d.Commentaire.Texte() + " " + std::to_string(d.Web));
                return false;
            },
            &dossiers);
        EXPECT_EQ(dossiers, (std::vector<std::string>{"1 2 Parents separes 0", "2 3 Dans la cour 1"})) << c.Nom;
        // every exclusion a punishment of the exclusion nature at its place
        std::vector<std::pair<uint32_t, int32_t>> punitions;
        PunitionsParcourir(
            [](void* p) {
                static_cast<std::vector<std::pair<uint32_t, int32_t>>*>(p)->push_back({PunitionCourante().Eleve, PunitionCourante().PlaceExclusion});
                EXPECT_EQ(PunitionDonnerGenre(), kGenrePunitionExclusion);
                return false;
            },
            &punitions);
        EXPECT_EQ(punitions, (std::vector<std::pair<uint32_t, int32_t>>{{1, int32_t(Q::Place(3, 1))}, {2, int32_t(Q::Place(14, 2))}})) << c.Nom;
        EXPECT_EQ(EvenementsEleveNombre(), 0u) << c.Nom;
        EXPECT_EQ(ExclusionsNombre(), 0u) << c.Nom;
        ASSERT_TRUE(eveAller(durand));
        EXPECT_EQ(EleveCompterExclusionsEntreDates(Q::Jour(1), Q::Jour(30)), 1u) << c.Nom;
    }
}

// A current base's events, kinds and exclusions are left as they are by the load's steps.
TEST_F(EvenementsEleve_, BaseCouranteNonConvertie) {
    const uint32_t type = eveType("Divorce", eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial")));
    ASSERT_TRUE(CreerEvenementEleve(durand, type, 1, "", 0, Q::Jour(2)));
    ASSERT_TRUE(CreerExclusion(durand, int32_t(Q::Place(2, 0))));
    ApresChargementUnites(ContexteChargement{});
    EXPECT_EQ(EvenementsEleveNombre(), 1u);
    EXPECT_EQ(ExclusionsNombre(), 1u);
    EXPECT_EQ(DossiersNombre(), 0u);
    EXPECT_EQ(ObjetsDossierNombre(), 0u);
}

} // namespace
