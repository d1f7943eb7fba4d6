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
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlEvenementEleve.h"
#include "tables/viescolaire/TvlExclusion.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSuivis.h"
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
    static void eveLire(TUniteTable& u, std::vector<uint8_t> octets, uint32_t n) {
        FluxBaseMemoire flux(std::move(octets));
        u.Charger(flux, n);
    }
    static std::vector<uint8_t> eveConcat(std::initializer_list<std::vector<uint8_t>> l) {
        std::vector<uint8_t> o;
        for (const auto& v : l) o.insert(o.end(), v.begin(), v.end());
        return o;
    }
    // One line per record of the table, in record order.
    template <class R>
    static std::vector<std::string> eveLignes(TUniteTable& u, std::string (*ligne)(const R&)) {
        std::vector<std::string> v;
        ParcourirNumeros(u.Table(), [&] {
            if (const auto r = LireEnregistrement<R>(StockageNumeroRecordCourant(u.Table()))) v.push_back(ligne(*r));
            return false;
        });
        return v;
    }
    static std::string eveObjet(uint32_t objet) {
        const auto o = LireEnregistrement<ObjetDossier>(objet);
        return o ? o->Libelle.Texte() : "-";
    }
    static std::string eveQuand(double date) { return FormaterDateHeure("dd hh:nn", date); }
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
// another time, or another pupil, can. Each event made has its empty follow-up, a refused one none.
// The pupil's deletion takes his events only, and their follow-ups with them.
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
        const uint32_t compteur = UniteEvenementsEleve().Compteur(), suivis = SuivisNombre();
        EXPECT_EQ(CreerEvenementEleve(c.Eleve, c.Type, 1, std::string(60, 'x'), 0, c.Date), c.Cree) << c.Nom;
        EXPECT_EQ(UniteEvenementsEleve().Compteur(), compteur + (c.Cree ? 1 : 0)) << c.Nom;
        ASSERT_EQ(SuivisNombre(), suivis + (c.Cree ? 1 : 0)) << c.Nom;
        if (!c.Cree) continue;
        EXPECT_EQ(EvenementEleveCourant().Date, c.Date) << c.Nom << ": the cursor back on the new event";
        EXPECT_EQ(EvenementCompterSuivis(), 1u) << c.Nom;
        EXPECT_TRUE(SuiviChercherPremier()) << c.Nom << ": its first follow-up is the empty one";
    }
    // a second, settled follow-up of DURAND's first event goes with the pupil too
    ASSERT_TRUE(StockageAllerAuPremier(UniteEvenementsEleve().Table(), 1));
    Suivi appel;
    SuiviVider(appel);
    appel.Genre = kSuiviEvenement;
    appel.Reference = StockageNumeroRecordCourant(UniteEvenementsEleve().Table());
    appel.Commentaire.Affecter("Rappeler");
    ASSERT_TRUE(CreerSuivi(appel));
    ASSERT_TRUE(eveAller(durand));
    EXPECT_EQ(EleveCompterEvenementsCategorie(famille), 2u);
    EXPECT_EQ(EleveCompterEvenementsCategorie(famille + 1), 0u);
    EXPECT_EQ(EvenementEleveCourant().Texte.Texte().size(), 50u) << "the text cut to 50";
    SupprimerEleve();
    EXPECT_EQ(EvenementsEleveNombre(), 1u);
    EXPECT_EQ(eveEvenementsDe(martin), 1u);
    EXPECT_EQ(SuivisNombre(), 1u) << "MARTIN's event's only";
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
        auto lire = eveLire;
        auto concat = eveConcat;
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

// A base of 6.5 with its events' follow-ups (layout Y), then the load's steps. A family event's
// file takes its empty follow-up's flags and one communication and item per part of the other; each
// follow-up without action of the detention gives its own punishment in a file of its own, the
// call after them filed in the latest; the course exclusion's event finds the punishment its
// exclusion became (same pupil, same date and time), its second follow-up's file, the same as the
// first's, being refused; the sanction kind's event gives a sanction and
// lets its staff member give sanctions. No event, exclusion or event follow-up is left.
TEST_F(EvenementsEleve_, SuivisDUneBaseAvant7) {
    NaturesPunitionCreerParDefaut();
    NaturesSanctionCreerParDefaut();
    ASSERT_TRUE(CreerAgent("LEROY", "Anne"));
    const uint32_t leroy = StockageNumeroRecordCourant(UniteParTag(".AGE")->Table());
    ASSERT_TRUE(ActionDeSuiviCreer("Appel", "A", 1));
    const uint32_t appel = VoisineParTag(".ADS").IdentDe(StockageNumeroRecordCourant(UniteActionsDeSuivi().Table()));
    VersionFichierLu = {6, 5, 0, 0};
    const uint32_t famille = VoisineParTag(".CAT").IdentDe(eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial")));
    const uint32_t sanction = VoisineParTag(".CAT").IdentDe(eveCategorie(TraduireCle("TvlCategorieSuiviPSanction")));
    eveLire(UniteTypesEvenement(),
            eveConcat({Disque(60).U32(0, 1).Chaine(4, "Divorce des parents").U32(56, famille),
                       Disque(60).U32(0, 2).Chaine(4, TraduireCle("TvlPunitionRetenue")).U32(56, sanction),
                       Disque(60).U32(0, 3).Chaine(4, TraduireCle("TvlPunitionExclusionCours")).U32(56, sanction),
                       Disque(60).U32(0, 4).Chaine(4, "Avertissement").U32(56, sanction)}),
            4);
    const double d1 = Q::Jour(3) + 9 / 24.0, d2 = Q::Jour(4) + 14 / 24.0, d4 = Q::Jour(5) + 11 / 24.0;
    const uint32_t placeExclusion = Q::Place(3, 2);
    const double d3 = ConvertirPlaceEnDateHeure(placeExclusion, false);
    const uint32_t agentLeroy = VoisineParTag(".AGE").IdentDe(leroy);
    eveLire(UniteEvenementsEleve(),
            eveConcat({Disque(80).U32(0, 1).U32(4, 1).U32(8, 1).Octets(16, eveReel(d1)).Octet(24, 0).Chaine(26, "Parents separes"),
                       Disque(80).U32(0, 2).U32(4, 2).U32(8, 2).Octets(16, eveReel(d2)).Octet(24, 1),
                       Disque(80).U32(0, 3).U32(4, 1).U32(8, 3).Octets(16, eveReel(d3)).Octet(24, 1).Chaine(26, "Cours"),
                       Disque(80).U32(0, 4).U32(4, 2).U32(8, 4).U32(12, agentLeroy).Octets(16, eveReel(d4)).Octet(24, 1).Chaine(26, "Insolence")}),
            4);
    eveLire(UniteExclusions(), Disque(12).U32(0, 1).U32(4, placeExclusion).U32(8, 1), 1);
    // a follow-up of layout Y: event, comment, web, expanded; then its sending and answer parts
    auto suivi = [](uint32_t ident, uint32_t evenement, const char* commentaire, uint8_t web, uint8_t deploye) {
        return Disque(184).U32(0, ident).U32(4, evenement).Octet(44, kSuiviEvenement).Chaine(45, commentaire).Octet(96, deploye).Octet(97, web);
    };
    auto envoi = [](Disque d, uint32_t action, uint32_t agent, double date, const char* qui) {
        return d.U32(104, action).U32(108, agent).Octets(112, eveReel(date)).Chaine(120, qui);
    };
    auto reponse = [](Disque d, uint32_t action, uint32_t agent, double date, const char* qui) {
        return d.U32(144, action).U32(148, agent).Octets(152, eveReel(date)).Chaine(160, qui);
    };
    eveLire(UniteSuivis(),
            eveConcat({suivi(1, 1, "", 1, 1),
                       reponse(envoi(suivi(2, 1, "Rappeler", 1, 0), appel, agentLeroy, d1 + 1, "M. Durand"), appel, agentLeroy, d1 + 2, "Mme Durand"),
                       suivi(3, 2, "", 0, 0), suivi(4, 2, "Convocation", 0, 1),
                       envoi(suivi(5, 2, "", 1, 0), appel, agentLeroy, d2 + 1, "M. Martin"),
                       suivi(6, 3, "", 0, 0), suivi(7, 3, "Carnet", 0, 0), suivi(8, 4, "", 1, 0)}),
            8);
    ApresChargementUnites(ContexteChargement{});
    VersionFichierLu = {9, 0, 1, 6};

    const std::string retenue = TraduireCle("TvlObjetDossierPunitionTavelin6").substr(0, 40);
    const std::string objetSanction = TraduireCle("TvlObjetDossierSanctionTavelin6").substr(0, 40);
    EXPECT_EQ(eveLignes<Dossier>(UniteDossiers(),
                                 [](const Dossier& d) {
                                     return std::to_string(d.Eleve) + " " + std::to_string(d.Categorie) + " " + eveObjet(d.Objet) + " " +
                                            eveQuand(d.Date) + " " + d.Commentaire.Texte() + " deplie " + std::to_string(d.Deplie) + " web " +
                                            std::to_string(d.Web);
                                 }),
              (std::vector<std::string>{
                  "1 2 Divorce des parents 03 09:00 Parents separes deplie 1 web 1", "2 0 " + retenue + " 04 14:00  deplie 0 web 1",
                  "2 0 " + retenue + " 04 14:00  deplie 1 web 1", "1 0 " + retenue + " 03 " + FormaterDateHeure("hh:nn", d3) + " Cours deplie 0 web 1",
                  "2 0 " + objetSanction + " 05 11:00 Insolence deplie 0 web 1"}));
    EXPECT_EQ(eveLignes<Communication>(UniteCommunications(),
                                       [](const Communication& c) {
                                           return std::to_string(c.Eleve) + " agent " + std::to_string(c.Agent) + " action " +
                                                  std::to_string(c.ActionSuivi) + " " + eveQuand(c.Date) + " " + c.Nom.Texte() + " " + c.Texte.Texte();
                                       }),
              (std::vector<std::string>{"1 agent 1 action 1 04 09:00 M. Durand Rappeler", "1 agent 1 action 1 05 09:00 Mme Durand Rappeler",
                                        "2 agent 1 action 1 05 14:00 M. Martin "}));
    // items: file, kind, record, published
    EXPECT_EQ(eveLignes<ElementDossier>(UniteElementsDossier(),
                                        [](const ElementDossier& e) {
                                            return std::to_string(e.Dossier) + " " + std::to_string(e.Genre) + " " + std::to_string(e.Enregistrement) +
                                                   " " + std::to_string(e.Web);
                                        }),
              (std::vector<std::string>{"1 5 1 1", "1 5 2 1", "2 3 2 1", "3 3 3 1", "3 5 3 1", "4 3 1 1", "5 4 1 1"}));
    EXPECT_EQ(eveLignes<Punition>(UnitePunitions(),
                                  [](const Punition& p) {
                                      return std::to_string(p.Eleve) + " genre " + std::to_string(NaturePunitionGenreDe(p.Nature)) + " " +
                                             eveQuand(p.DateDemande) + " " + eveObjet(p.ObjetDossier);
                                  }),
              (std::vector<std::string>{"1 genre 0 03 " + FormaterDateHeure("hh:nn", d3) + " " + retenue, "2 genre 1 04 14:00 " + retenue,
                                        "2 genre 1 04 14:00 " + retenue}));
    EXPECT_EQ(eveLignes<Sanction>(UniteSanctions(),
                                  [](const Sanction& s) {
                                      const auto n = LireEnregistrement<NatureSanction>(s.Nature);
                                      return std::to_string(s.Eleve) + " " + (n ? n->Libelle.Texte() : "-") + " par " + std::to_string(s.Demandeur) +
                                             " " + eveQuand(s.Date) + " " + eveObjet(s.ObjetDossier);
                                  }),
              (std::vector<std::string>{"2 Avertissement par 1 05 11:00 " + objetSanction}));
    EXPECT_EQ(LireEnregistrement<Agent>(leroy)->AutorisationSanction, 1);
    EXPECT_EQ(EvenementsEleveNombre(), 0u);
    EXPECT_EQ(ExclusionsNombre(), 0u);
    EXPECT_EQ(SuivisNombre(), 0u) << "the events' follow-ups went with them";
}

// A base older than 5.0.0.6 (events of 32 bytes, follow-ups of layout A): the event still waiting
// for a sending keeps its day at the present time (today is the 8th at 10:00) and becomes a file;
// the one whose every follow-up was sent and the one without any go, with their follow-ups.
TEST_F(EvenementsEleve_, EvenementsAvant5006) {
    ASSERT_TRUE(ActionDeSuiviCreer("Appel", "A", 1));
    const uint32_t appel = VoisineParTag(".ADS").IdentDe(StockageNumeroRecordCourant(UniteActionsDeSuivi().Table()));
    VersionFichierLu = {5, 0, 0, 5};
    const uint32_t famille = VoisineParTag(".CAT").IdentDe(eveCategorie(TraduireCle("TvlCategorieSuiviPFamilial")));
    eveLire(UniteTypesEvenement(), Disque(60).U32(0, 1).Chaine(4, "Divorce des parents").U32(56, famille), 1);
    auto evenement = [](uint32_t ident, uint32_t eleve, double date) { return Disque(32).U32(0, ident).U32(4, eleve).U32(8, 1).Octets(16, eveReel(date)); };
    eveLire(UniteEvenementsEleve(),
            eveConcat({evenement(1, 1, Q::Jour(3) + 9 / 24.0), evenement(2, 2, Q::Jour(4) + 9 / 24.0), evenement(3, 1, Q::Jour(5) + 9 / 24.0),
                       evenement(4, 2, Q::Jour(6) + 9 / 24.0)}),
            4);
    // layout A: event, sending action, kind
    auto suivi = [](uint32_t ident, uint32_t evenement, uint32_t action) {
        return Disque(136).U32(0, ident).U32(4, evenement).U32(8, action).Octet(41, kSuiviEvenement).Octets(48, eveReel(Q::Jour(7)));
    };
    eveLire(UniteSuivis(), eveConcat({suivi(1, 1, 0), suivi(2, 2, appel), suivi(3, 4, appel), suivi(4, 4, 0)}), 4);
    ApresChargementUnites(ContexteChargement{});
    VersionFichierLu = {9, 0, 1, 6};
    EXPECT_EQ(eveLignes<Dossier>(UniteDossiers(), [](const Dossier& d) { return std::to_string(d.Eleve) + " " + eveQuand(d.Date); }),
              (std::vector<std::string>{"1 03 10:00", "2 06 10:00"}));
    EXPECT_EQ(CommunicationsNombre(), 1u) << "the sent follow-up of the kept event only";
    EXPECT_EQ(EvenementsEleveNombre(), 0u);
    EXPECT_EQ(SuivisNombre(), 0u);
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
