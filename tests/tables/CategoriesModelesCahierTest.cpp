// The notebook's categories and work models: their disk records, the defaults made once and never
// twice, the labels unique without regard to case for each owner, the protection of a category
// while an entry uses it, the supervisor's post-load defaults, and the merges that leave both alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiCours.h"
#include "OctetsHex.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Semaines;

std::vector<uint8_t> Concatener(const std::vector<std::vector<uint8_t>>& records) {
    std::vector<uint8_t> o;
    for (const auto& r : records) o.insert(o.end(), r.begin(), r.end());
    return o;
}

// "label/ident" of each category in ident order.
std::string Categories() {
    std::string s;
    UniteCategoriesCahierDeTexte().Parcourir(1, [&] {
        s += (s.empty() ? "" : " ") + CategorieCahierDeTexteCourante().Libelle.Texte() + "/" +
             std::to_string(CategorieCahierDeTexteCourante().Ident);
        return false;
    });
    return s;
}

// "label:genre:teacher" of each model in ident order.
std::string Modeles() {
    std::string s;
    UniteModelesTravailAFaire().Parcourir(1, [&] {
        const ModeleTravailAFaire& m = ModeleTravailAFaireCourant();
        s += (s.empty() ? "" : " | ") + m.Libelle.Texte() + ":" + std::to_string(m.Genre) + ":" + std::to_string(m.Professeur);
        return false;
    });
    return s;
}

uint32_t& CompteurCategories() { return UniteCategoriesCahierDeTexte().Compteur(); }
uint32_t& CompteurModeles() { return UniteModelesTravailAFaire().Compteur(); }

class CategoriesModeles_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
};

// Over the timetable's courses, so that real notebook entries can hold a category.
class CategoriesUtilisees_ : public essai::EssaiEmploiDuTemps {};

// ---------------------------------------------------------------- categories

// 156 bytes: ident, the label's length byte and 150 characters, one byte not used. A length past
// the field is cut to 150, the unused byte is not kept; written back in ident order.
TEST_F(CategoriesModeles_, CategoriesOctetsEcritsEtRelus) {
    const std::string long150(150, 'x');
    std::vector<uint8_t> deuxieme = Disque(156).U32(0, 9).Chaine(4, "Sortie").Octet(155, 0x77);
    std::vector<uint8_t> premier = Disque(156).U32(0, 4).Octet(4, 200).Octets(5, long150);
    FluxBaseMemoire flux(Concatener({deuxieme, premier}));
    CategoriesCahierDeTexteCharger(flux, 2);
    EXPECT_EQ(Categories(), long150 + "/4 Sortie/9");
    FluxBaseMemoire ecrit;
    CategoriesCahierDeTexteEnregistrer(ecrit, nullptr);
    deuxieme[155] = 0;
    premier[4] = 150;
    EXPECT_EQ(ecrit.Octets(), Concatener({premier, deuxieme}));

    CategoriesCahierDeTexteAjusterDernierIdent();
    EXPECT_EQ(CompteurCategories(), 9u) << "the counter follows the highest ident";
}

// A section whose bytes do not make whole records refuses the load with a French message and keeps
// nothing of it; a label twice in the file (without regard to case) aborts too.
TEST_F(CategoriesModeles_, ChargementRefuseUnEnregistrementIncomplet) {
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Octets;
        uint32_t Nombre;
    } cas[] = {
        {"a category cut short", std::vector<uint8_t>(155, 0), 1},
        {"two categories, the second cut", Concatener({Disque(156).U32(0, 1).Chaine(4, "A"), std::vector<uint8_t>(100, 0)}), 2},
        {"the same label twice", Concatener({Disque(156).U32(0, 1).Chaine(4, "Sortie"), Disque(156).U32(0, 2).Chaine(4, "SORTIE")}), 2},
    };
    for (const Cas& c : cas) {
        CategoriesCahierDeTexteDefinirTable();
        FluxBaseMemoire flux(c.Octets);
        try {
            CategoriesCahierDeTexteCharger(flux, c.Nombre);
            ADD_FAILURE() << c.Nom << ": loaded";
        } catch (const EChargementBase& e) {
            const std::string texte = e.what();
            EXPECT_NE(texte.find("Table .CCT"), std::string::npos) << c.Nom << ": " << texte;
        }
        if (std::string(c.Nom) != "the same label twice") {
            EXPECT_EQ(CategoriesCahierDeTexteCompter(), 0u) << c.Nom;
        }
    }
    ModelesTravailAFaireDefinirTable();
    FluxBaseMemoire court(std::vector<uint8_t>(211, 0));
    try {
        ModelesTravailAFaireCharger(court, 1);
        ADD_FAILURE() << "a model cut short loaded";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ModelesTravailAFaireCompter(), 0u);
}

// A new base's six, in ident order as translated; made again, nothing is added and no ident used,
// and only the missing ones come back after a deletion.
TEST_F(CategoriesModeles_, SixCategoriesParDefautUneSeuleFois) {
    CreerCategoriesCahierDeTexteParDefaut();
    EXPECT_EQ(TraduireCle("TvlCategorieCahierDeTexteCours"), "Cours") << "the language's texts are read";
    std::string attendu;
    for (int i = 0; i < 6; ++i)
        attendu += (i ? " " : "") + TraduireCle(kClesCategoriesCahierDeTexteParDefaut[i]) + "/" + std::to_string(i + 1);
    EXPECT_EQ(Categories(), attendu);
    EXPECT_EQ(Categories(), "Cours/1 Correction/2 Devoir/3 Interro/4 TD/5 TP/6");

    essai::Journal journal;
    CreerCategoriesCahierDeTexteParDefaut();
    EXPECT_EQ(CategoriesCahierDeTexteCompter(), 6u);
    EXPECT_EQ(CompteurCategories(), 6u) << "no ident used";
    EXPECT_EQ(journal.Texte(), "V1 V2 D2 V2 D2 V2 D2 V2 D2 V2 D2 V2 D2 D1 |") << "nothing journalled";

    ASSERT_TRUE(CategoriesCahierDeTexteTrouverParLibelle("devoir")) << "found without regard to case";
    SupprimerCategorieCahierDeTexte();
    CreerCategoriesCahierDeTexteParDefaut();
    EXPECT_EQ(Categories(), "Cours/1 Correction/2 Interro/4 TD/5 TP/6 Devoir/7");
}

// Labels unique without regard to case, cut to 150; a refused creation gives its ident back and a
// refused rename journals nothing and leaves the label.
TEST_F(CategoriesModeles_, LibellesUniquesSansCasse) {
    CreerCategoriesCahierDeTexteParDefaut();
    const std::string long151 = std::string(150, 'a') + "Z";
    struct Cas {
        const char* Nom;
        std::function<bool()> Faire;
        bool Reussi;
        std::string Apres;
    } cas[] = {
        {"a new label", [] { return CreerCategorieCahierDeTexte("Sortie"); }, true, "Sortie/7"},
        {"a default in other case", [] { return CreerCategorieCahierDeTexte("cOuRs"); }, false, ""},
        {"an own label in other case", [] { return CreerCategorieCahierDeTexte("SORTIE"); }, false, ""},
        {"cut to 150", [&] { return CreerCategorieCahierDeTexte(long151); }, true, std::string(150, 'a') + "/8"},
        {"the cut label again", [&] { return CreerCategorieCahierDeTexte(std::string(150, 'A') + "Y"); }, false, ""},
        {"renamed onto another in other case",
         [] { return CategoriesCahierDeTexteTrouverParLibelle("Sortie") && ModifierLibelleCategorieCahierDeTexte("td"); }, false, ""},
        {"renamed to its own label in other case",
         [] { return CategoriesCahierDeTexteTrouverParLibelle("Sortie") && ModifierLibelleCategorieCahierDeTexte("SORTIE"); }, true,
         "SORTIE/7"},
    };
    std::string attendu = Categories();
    for (const Cas& c : cas) {
        const uint32_t compteur = CompteurCategories();
        int journaux = 0;
        {
            essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
            ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journaux; };
            EXPECT_EQ(c.Faire(), c.Reussi) << c.Nom;
        }
        EXPECT_EQ(journaux, c.Reussi ? 1 : 0) << c.Nom;
        if (!c.Reussi) {
            EXPECT_EQ(CompteurCategories(), compteur) << c.Nom << ": the ident given back";
        }
        if (c.Reussi && std::string(c.Nom).rfind("renamed", 0) == 0)
            attendu.replace(attendu.find("Sortie/7"), 8, c.Apres);
        else if (c.Reussi)
            attendu += " " + c.Apres;
        EXPECT_EQ(Categories(), attendu) << c.Nom;
    }
}

// Protected while a notebook entry holds it or while it is a default (exactly, with its case); the
// table itself deletes a protected category all the same.
TEST_F(CategoriesUtilisees_, ProtectionParLesEntreesEtLesDefauts) {
    CreerCategoriesCahierDeTexteParDefaut();
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Sortie"));
    const uint32_t sortie = NumeroCourant(UniteCategoriesCahierDeTexte());
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Visite"));
    const uint32_t visite = NumeroCourant(UniteCategoriesCahierDeTexte());
    ASSERT_TRUE(CreerCahierDeTexte("sans cat\xE9gorie", e.jeudi, Semaines({3})));
    EXPECT_FALSE(CategorieCahierDeTexteEstProtegee()) << "an entry without category holds none";
    ASSERT_TRUE(CreerCahierDeTexte("sortie", e.mardi, Semaines({3})));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierNatureCahierDeTexte(sortie));

    struct Cas {
        const char* Libelle;
        bool Utilisee, Protegee;
    };
    const auto verifier = [](const char* quand, std::initializer_list<Cas> cas) {
        for (const Cas& c : cas) {
            ASSERT_TRUE(CategoriesCahierDeTexteTrouverParLibelle(c.Libelle));
            const uint32_t numero = NumeroCourant(UniteCategoriesCahierDeTexte());
            EXPECT_EQ(CategorieCahierDeTexteEstUtilisee(), c.Utilisee) << quand << ": " << c.Libelle;
            EXPECT_EQ(CategorieCahierDeTexteEstProtegee(), c.Protegee) << quand << ": " << c.Libelle;
            EXPECT_EQ(NumeroCourant(UniteCategoriesCahierDeTexte()), numero) << "cursor kept";
        }
    };
    verifier("the entry holds Sortie", {{"Sortie", true, true}, {"Visite", false, false}, {"TD", false, true}});
    EXPECT_EQ(CahierDeTexteNumeroCourant(), cahier) << "the entries' cursor kept";

    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(visite));
    verifier("moved to Visite", {{"Sortie", false, false}, {"Visite", true, true}});
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    SupprimerCahierDeTexte();
    verifier("the entry deleted", {{"Sortie", false, false}, {"Visite", false, false}});

    ASSERT_TRUE(CategoriesCahierDeTexteTrouverParLibelle("TD"));
    ASSERT_TRUE(ModifierLibelleCategorieCahierDeTexte("Td"));
    EXPECT_FALSE(CategorieCahierDeTexteEstParDefaut()) << "the default test keeps the case";
    ASSERT_TRUE(CategoriesCahierDeTexteTrouverParLibelle("Cours"));
    EXPECT_TRUE(CategorieCahierDeTexteEstProtegee());
    SupprimerCategorieCahierDeTexte();
    EXPECT_FALSE(CategoriesCahierDeTexteTrouverParLibelle("Cours")) << "the table does not protect";
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(sortie), "Sortie");
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(999), "");
}

// A deletion whose record went while the bracket opened does nothing.
TEST_F(CategoriesModeles_, SuppressionDUneCategorieDisparue) {
    ASSERT_TRUE(CreerCategorieCahierDeTexte("A"));
    ASSERT_TRUE(CreerCategorieCahierDeTexte("B"));
    const uint32_t a = 1;
    StockageAllerAuRecord(UniteCategoriesCahierDeTexte().Table(), a);
    essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
    int journaux = 0;
    ReseauTables.Verrouiller = [](bool, uint8_t) {
        // another station's notice deletes A as the bracket opens
        TPositionSauvee p(UniteCategoriesCahierDeTexte().Table());
        if (StockageAllerAuRecord(UniteCategoriesCahierDeTexte().Table(), 1)) StockageSupprimerRecord(UniteCategoriesCahierDeTexte().Table());
        return true;
    };
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journaux; };
    SupprimerCategorieCahierDeTexte();
    EXPECT_EQ(journaux, 0);
    EXPECT_EQ(Categories(), "B/2");
}

// ---------------------------------------------------------------- models

// 212 bytes: ident, the teacher's ident (0 common, or a teacher not found), the label's length byte
// and 200 characters, the genre, two bytes not used.
TEST_F(CategoriesModeles_, ModelesOctetsEcritsEtRelus) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t dupont = NumeroCourant(UniteProfesseurs());
    const uint32_t identDupont = reinterpret_cast<const uint32_t*>(UniteProfesseurs().Tampon())[1];
    std::vector<uint8_t> commun = Disque(212).U32(0, 3).U32(4, 0).Chaine(8, "Exercices").Octet(209, 2).Octet(210, 0x55).Octet(211, 0x66);
    std::vector<uint8_t> propre = Disque(212).U32(0, 8).U32(4, identDupont).Chaine(8, std::string(200, 'r')).Octet(209, 1);
    std::vector<uint8_t> perdu = Disque(212).U32(0, 11).U32(4, 4242).Chaine(8, "Fiche").Octet(209, 1);
    FluxBaseMemoire flux(Concatener({propre, perdu, commun}));
    ModelesTravailAFaireCharger(flux, 3);
    EXPECT_EQ(Modeles(), "Exercices:2:0 | " + std::string(200, 'r') + ":1:" + std::to_string(dupont) + " | Fiche:1:0");
    FluxBaseMemoire ecrit;
    ModelesTravailAFaireEnregistrer(ecrit, nullptr);
    commun[210] = commun[211] = 0;
    perdu = Disque(212).U32(0, 11).U32(4, 0).Chaine(8, "Fiche").Octet(209, 1);
    EXPECT_EQ(ecrit.Octets(), Concatener({commun, propre, perdu}));
    ModelesTravailAFaireAjusterDernierIdent();
    EXPECT_EQ(CompteurModeles(), 11u);
}

// Five common defaults, three to learn then two to do; made again, nothing added and no ident used.
// One owner cannot have two labels that differ by case, but a teacher may own a common label.
TEST_F(CategoriesModeles_, ModelesParDefautEtLibellesParProprietaire) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t dupont = NumeroCourant(UniteProfesseurs());
    CreerModelesTravailAFaireParDefaut();
    EXPECT_EQ(Modeles(), "Le\xE7on du jour:1:0 | R\xE9vision g\xE9n\xE9rale pour contr\xF4le:1:0 | Chapitre:1:0 | Exercices:2:0 | "
                         "R\xE9" "daction:2:0");
    CreerModelesTravailAFaireParDefaut();
    EXPECT_EQ(ModelesTravailAFaireCompter(), 5u);
    EXPECT_EQ(CompteurModeles(), 5u);

    struct Cas {
        const char* Nom;
        uint32_t Professeur;
        std::string Libelle;
        bool Cree;
    } cas[] = {
        {"common in other case", 0, "EXERCICES", false},
        {"a teacher's own copy of a common label", dupont, "exercices", true},
        {"the teacher's again in other case", dupont, "Exercices", false},
        {"cut to 200", dupont, std::string(201, 'b'), true},
    };
    for (const Cas& c : cas) {
        const uint32_t compteur = CompteurModeles();
        EXPECT_EQ(CreerModeleTravailAFaire(c.Professeur, c.Libelle, kGenreModeleAFaire), c.Cree) << c.Nom;
        EXPECT_EQ(CompteurModeles(), compteur + (c.Cree ? 1 : 0)) << c.Nom;
    }
    ASSERT_TRUE(ModelesTravailAFaireTrouverParLibelle(dupont, std::string(200, 'B')));
    EXPECT_EQ(LireLibelleModeleTravailAFaire(), std::string(200, 'b'));
    EXPECT_FALSE(ModeleTravailAFaireEstParDefaut());
    EXPECT_FALSE(ModifierLibelleModeleTravailAFaire("EXERCICES")) << "the teacher has it";
    EXPECT_EQ(LireLibelleModeleTravailAFaire(), std::string(200, 'b'));
    ASSERT_TRUE(ModelesTravailAFaireTrouverParLibelle(0, "chapitre"));
    EXPECT_TRUE(ModeleTravailAFaireEstParDefaut());
    ASSERT_TRUE(ModifierLibelleModeleTravailAFaire("CHAPITRE"));
    EXPECT_FALSE(ModeleTravailAFaireEstParDefaut()) << "the default test keeps the case";
}

// The walks: an owner's models of one genre in label order, from the teacher's and the common ones
// apart; they stop on True, survive a deletion and keep the cursor.
TEST_F(CategoriesModeles_, ParcoursDesModeles) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t dupont = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
    const uint32_t martin = NumeroCourant(UniteProfesseurs());
    CreerModelesTravailAFaireParDefaut();
    for (const char* l : {"zeta", "Alpha", "mu"}) ASSERT_TRUE(CreerModeleTravailAFaire(dupont, l, kGenreModeleAFaire));
    ASSERT_TRUE(CreerModeleTravailAFaire(dupont, "beta", kGenreModeleAApprendre));
    ASSERT_TRUE(CreerModeleTravailAFaire(martin, "autre", kGenreModeleAFaire));
    static std::vector<std::string> vus;
    auto noter = [](void*) {
        vus.push_back(LireLibelleModeleTravailAFaire());
        return false;
    };
    struct Cas {
        uint8_t Genre;
        uint32_t Professeur;
        std::vector<std::string> Attendus;
    } cas[] = {
        {kGenreModeleAFaire, dupont, {"Alpha", "mu", "zeta"}},
        {kGenreModeleAApprendre, dupont, {"beta"}},
        {kGenreModeleAFaire, 0, {"Exercices", "R\xE9" "daction"}},
        {kGenreModeleAApprendre, 0, {"Chapitre", "Le\xE7on du jour", "R\xE9vision g\xE9n\xE9rale pour contr\xF4le"}},
        {kGenreModeleAFaire, martin, {"autre"}},
        {kGenreModeleAFaire, 77, {}},
    };
    StockageAllerAuRecord(UniteModelesTravailAFaire().Table(), 2);
    for (const Cas& c : cas) {
        vus.clear();
        EXPECT_FALSE(ProfesseurParcourirModelesTravailAFaire(c.Genre, c.Professeur, noter, nullptr));
        EXPECT_EQ(vus, c.Attendus) << int(c.Genre) << "/" << c.Professeur;
        EXPECT_EQ(NumeroCourant(UniteModelesTravailAFaire()), 2u);
    }
    vus.clear();
    EXPECT_FALSE(ParcourirModelesTravailAFaireCommuns(kGenreModeleAFaire, noter, nullptr));
    EXPECT_EQ(vus, (std::vector<std::string>{"Exercices", "R\xE9" "daction"}));
    // deleting the current model as it is met, then stopping on the last
    vus.clear();
    EXPECT_TRUE(ProfesseurParcourirModelesTravailAFaire(kGenreModeleAFaire, dupont, [](void*) {
        vus.push_back(LireLibelleModeleTravailAFaire());
        if (vus.back() == "zeta") return true;
        SupprimerModeleTravailAFaire();
        return false;
    }, nullptr));
    EXPECT_EQ(vus, (std::vector<std::string>{"Alpha", "mu", "zeta"}));
    EXPECT_FALSE(ModelesTravailAFaireTrouverParLibelle(dupont, "mu"));
    EXPECT_TRUE(ModelesTravailAFaireTrouverParLibelle(dupont, "zeta"));
}

// ---------------------------------------------------------------- both

// The supervisor who opens a shared base gets the missing defaults; another user does not, and the
// hook never refuses the load.
TEST_F(CategoriesModeles_, DefautsApresChargementPourLeSuperviseur) {
    essai::ConnexionDonnees connexion;
    bool suspendu = false;
    ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSecretaire));
    EXPECT_FALSE(UniteCategoriesCahierDeTexte().ApresChargementFichiers(&suspendu));
    EXPECT_FALSE(UniteModelesTravailAFaire().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(CategoriesCahierDeTexteCompter(), 0u);
    EXPECT_EQ(ModelesTravailAFaireCompter(), 0u);
    ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSuperviseur));
    EXPECT_FALSE(UniteCategoriesCahierDeTexte().ApresChargementFichiers(&suspendu));
    EXPECT_FALSE(UniteModelesTravailAFaire().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(CategoriesCahierDeTexteCompter(), 6u);
    EXPECT_EQ(ModelesTravailAFaireCompter(), 5u);
}

// A teacher's file merged into the open base brings neither categories nor models: the open base's
// stay as they were, with their idents, and no ident is used.
TEST_F(CategoriesModeles_, FusionLaisseCategoriesEtModeles) {
    CreerCategoriesCahierDeTexteParDefaut();
    CreerModelesTravailAFaireParDefaut();
    const std::string categories = Categories(), modeles = Modeles();
    ModeTransfert = true;
    FluxBaseMemoire c(Concatener({Disque(156).U32(0, 1).Chaine(4, "Autre"), Disque(156).U32(0, 40).Chaine(4, "cours")}));
    CategoriesCahierDeTexteCharger(c, 2);
    FluxBaseMemoire m(Concatener({Disque(212).U32(0, 1).Chaine(8, "Autre").Octet(209, 1), Disque(212).U32(0, 50).Chaine(8, "X").Octet(209, 2)}));
    ModelesTravailAFaireCharger(m, 2);
    ModeTransfert = false;
    EXPECT_EQ(Categories(), categories);
    EXPECT_EQ(Modeles(), modeles);
    EXPECT_EQ(CompteurCategories(), 6u);
    EXPECT_EQ(CompteurModeles(), 5u);
}

} // namespace
