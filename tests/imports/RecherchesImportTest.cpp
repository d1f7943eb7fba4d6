// The reference lookups of the text import over a school base open on disk: each find-or-create
// routine finds what the base holds, creates what it lacks (counted, and listed in the pass's report
// when it is a class, a group or a subject), finds it again the second time without a second record,
// gives no record for an empty text; the companies compared without accents; the split of a
// "civility name first name" field, words of a compound name kept; the small conversions.
#include "imports/texte/RecherchesImport.h"

#include <gtest/gtest.h>

#include <string>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "imports/texte/LignesImport.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

class RecherchesImportEssai : public SconetBaseOuverte {
protected:
    void SetUp() override {
        SconetBaseOuverte::SetUp();
        EtatPasseImport().Compteurs = {};
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Source = "eleves.csv";
        // the sixth data line, on the file's seventh line
        EtatPasseImport().NumeroLigne = 6;
        EtatPasseImport().LigneSource = 7;
    }
    void TearDown() override {
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Compteurs = {};
        EtatPasseImport().LigneSource = 0;
        SconetBaseOuverte::TearDown();
    }
};

// For each routine: created the first time (counted), the same record the second time (nothing
// created), none for an empty text; a class, a group and a subject made on the way are listed with
// the line being applied.
TEST_F(RecherchesImportEssai, TrouverOuCreerUneFoisPuisRetrouver) {
    struct Cas {
        const char* Nom;
        std::function<bool(const std::string&, uint32_t&)> Appel;
        std::string Texte, Retrouve;
        int32_t TCompteursImport::*Compteur;
        const TUniteTable& Unite;
    };
    const Cas cas[] = {
        {"class, trimmed", [](const std::string& t, uint32_t& n) { return TrouverOuCreerClasse(t, n); }, "4Z", "  4Z ",
         &TCompteursImport::NbClasses, UniteClasses()},
        {"group", [](const std::string& t, uint32_t& n) { return TrouverOuCreerGroupe(t, n); }, "LATIN", " LATIN",
         &TCompteursImport::NbGroupes, UniteGroupes()},
        {"subject, in capitals", [](const std::string& t, uint32_t& n) { return TrouverOuCreerMatiere("", t, 0, 1, n); }, "Occitan",
         "occitan", &TCompteursImport::NbMatieres, UniteMatieres()},
        {"civility", [](const std::string& t, uint32_t& n) { return TrouverOuCreerCivilite(t, n); }, "Dr", "Dr",
         &TCompteursImport::NbCivilites, UniteCivilites()},
        {"teacher", [](const std::string& t, uint32_t& n) { return TrouverOuCreerProfesseur(t, "Anne", n); }, "NOUVELLE", "NOUVELLE",
         &TCompteursImport::NbProfesseurs, UniteProfesseurs()},
        {"internship supervisor", [](const std::string& t, uint32_t& n) { return TrouverOuCreerMaitreDeStage(t, "Paul", n); }, "TUTEUR",
         "TUTEUR", &TCompteursImport::NbMaitresDeStage, UniteMaitresDeStage()},
        {"staff member", [](const std::string& t, uint32_t& n) { return TrouverOuCreerAgent(t, "Luc", n); }, "AGENT", "AGENT",
         &TCompteursImport::NbAgents, UniteAgents()},
        {"staff function", [](const std::string& t, uint32_t& n) { return TrouverOuCreerFonction(t, n); }, "Ling\xE8re", "Ling\xE8re",
         &TCompteursImport::NbFonctions, UniteFonctions()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t avant = c.Unite.Compter();
        uint32_t cree = 0, retrouve = 0, vide = 99;
        EXPECT_TRUE(c.Appel(c.Texte, cree));
        EXPECT_NE(cree, 0u);
        EXPECT_EQ(NumeroCourant(c.Unite), cree) << "the record created is current";
        EXPECT_EQ(EtatPasseImport().Compteurs.*c.Compteur, 1);
        EXPECT_FALSE(c.Appel(c.Retrouve, retrouve));
        EXPECT_EQ(retrouve, cree);
        EXPECT_EQ(c.Unite.Compter(), avant + 1) << "no second record";
        EXPECT_EQ(EtatPasseImport().Compteurs.*c.Compteur, 1);
        EXPECT_FALSE(c.Appel("", vide));
        EXPECT_EQ(vide, 0u);
    }
    const auto& faits = EtatPasseImport().Bilan.FaitsEnChemin;
    ASSERT_EQ(faits.size(), 3u);
    EXPECT_EQ(faits[0].Genre, GenreFaitEnChemin::Classe);
    EXPECT_EQ(faits[0].Nom, "4Z");
    EXPECT_EQ(faits[1].Genre, GenreFaitEnChemin::Groupe);
    EXPECT_EQ(faits[2].Genre, GenreFaitEnChemin::Matiere);
    EXPECT_EQ(faits[2].Nom, "OCCITAN");
    EXPECT_EQ(faits[2].Fichier, "eleves.csv");
    EXPECT_EQ(faits[2].Ligne, 7);
}

// "maths" is the base's MATHS whatever the code; "Physique" is created as PHYSIQUE with the label as
// code; a label beyond 30 characters is cut before the lookup.
TEST_F(RecherchesImportEssai, MatieresParLeurLibelleEnMajuscules) {
    ASSERT_TRUE(CreerMatiere("MATHS", "MA", 0, 1, true));
    const uint32_t maths = NumeroCourant(UniteMatieres());
    uint32_t n = 0;
    EXPECT_FALSE(TrouverOuCreerMatiere("", "maths", 0, 1, n));
    EXPECT_EQ(n, maths);
    EXPECT_TRUE(TrouverOuCreerMatiere("", "Physique", 0, 1, n));
    EXPECT_EQ(MatiereCourante().Libelle.Texte(), "PHYSIQUE");
    EXPECT_EQ(MatiereCourante().Code.Texte(), "Physique");
    const std::string long40 = std::string(30, 'H') + "0123456789";
    EXPECT_TRUE(TrouverOuCreerMatiere("", long40, 0, 1, n));
    EXPECT_EQ(MatiereCourante().Libelle.Texte(), std::string(30, 'H'));
    uint32_t encore = 0;
    EXPECT_FALSE(TrouverOuCreerMatiere("", long40, 0, 1, encore));
    EXPECT_EQ(encore, n);
}

// Two companies of one name, postcode and town with other first address lines are two; the name
// with an accent and in capitals at the same address is the first; an image equal to the company
// found is not written again: nothing journalled.
TEST_F(RecherchesImportEssai, EntreprisesCompareesSansAccents) {
    auto image = [](const std::string& nom, const std::string& adresse) {
        Entreprise e{};
        e.RaisonSociale.Affecter(nom);
        e.Adresse[0].Affecter(adresse);
        e.CodePostal.Affecter("29200");
        e.Ville.Affecter("BREST");
        return e;
    };
    uint32_t premiere = 0, seconde = 0, accent = 0, encore = 0;
    EXPECT_TRUE(TrouverOuCreerEntreprise(image("Garage Martin", "1 rue de Siam"), premiere));
    EXPECT_EQ(EntrepriseCourante().Adresse[0].Texte(), "1 rue de Siam") << "the image is written over the new company";
    EXPECT_TRUE(TrouverOuCreerEntreprise(image("Garage Martin", "8 quai Tourville"), seconde));
    EXPECT_NE(premiere, seconde);
    EXPECT_FALSE(TrouverOuCreerEntreprise(image("GARAGE MART\xCDN", "1 RUE DE SIAM "), accent));
    EXPECT_EQ(accent, premiere);
    EXPECT_EQ(EntrepriseCourante().RaisonSociale.Texte(), "GARAGE MART\xCDN") << "the image is written over the company found";
    EXPECT_EQ(EtatPasseImport().Compteurs.NbEntreprises, 2);

    int journalises = 0;
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    EXPECT_FALSE(TrouverOuCreerEntreprise(image("GARAGE MART\xCDN", "1 RUE DE SIAM "), encore));
    EXPECT_EQ(encore, premiere);
    EXPECT_EQ(journalises, 0);
    uint32_t aucune = 5;
    EXPECT_FALSE(TrouverOuCreerEntreprise(image("", "1 rue de Siam"), aucune));
    EXPECT_EQ(aucune, 0u);
}

// The split of one field: the first word is a civility only when it is one; the words between it and
// the last are the name.
TEST_F(RecherchesImportEssai, CiviliteNomPrenom) {
    struct Cas {
        std::string Texte;
        bool UnEspace;
        const char *Civilite, *Nom, *Prenom;
    };
    const Cas cas[] = {
        {"", true, "", "", ""},
        {"Dupont", true, "", "Dupont", ""},
        {"Dupont Jean", true, "", "Dupont", "Jean"},
        {"Dupont Jean", false, "Dupont", "Jean", ""},
        {"M. Dupont Jean", true, "M.", "Dupont", "Jean"},
        {"Mme Le Goff Anne", true, "Mme", "Le Goff", "Anne"},
        {"Le Goff Anne", true, "", "Le Goff", "Anne"},
        {"Mme  Le  Goff  Anne", true, "Mme", "Le Goff", "Anne"},
        {"Mme Durand", true, "Mme", "Durand", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        std::string civ = "x", nom = "x", prenom = "x";
        DecouperCiviliteNomPrenom(c.Texte, c.UnEspace, civ, nom, prenom, [](const std::string& m) { return m == "M." || m == "Mme"; });
        EXPECT_EQ(civ, c.Civilite);
        EXPECT_EQ(nom, c.Nom);
        EXPECT_EQ(prenom, c.Prenom);
    }
    // the base's own civilities by default
    ASSERT_NE(IdentCiviliteParLibelle("Mme"), 0u);
    std::string civ, nom, prenom;
    DecouperCiviliteNomPrenom("Mme Le Goff Anne", true, civ, nom, prenom);
    EXPECT_EQ(civ, "Mme");
    EXPECT_EQ(nom, "Le Goff");
    EXPECT_EQ(prenom, "Anne");
    DecouperCiviliteNomPrenom("Capitaine Haddock Archibald", true, civ, nom, prenom);
    EXPECT_EQ(civ, "");
    EXPECT_EQ(nom, "Capitaine Haddock");
}

TEST(ConversionsImport, TextesReconnus) {
    struct Periodicite {
        const char* Texte;
        uint8_t Valeur;
    };
    for (const Periodicite& p : {Periodicite{"Aucun", 0}, {"Trimestrielle", 1}, {"Semestrielle", 2}, {"Annuelle", 3}, {"Multiple", 4},
                                 {"trimestrielle", 0}, {"Annuelle ", 0}, {"", 0}})
        EXPECT_EQ(PeriodiciteDepuisTexte(p.Texte), p.Valeur) << p.Texte;
    struct Comparaison {
        const char *A, *B;
        bool Differents;
    };
    for (const Comparaison& c : {Comparaison{"Garage Martin", "GARAGE MART\xCDN", false}, {" \xC9" "cole ", "ECOLE", false},
                                 {"\xE7" "a", "CA", false}, {"Martin", "Martine", true}, {"", "  ", false}})
        EXPECT_EQ(ComparerSansAccents(c.A, c.B), c.Differents) << c.A << " / " << c.B;
    std::string chiffres = "x";
    GarderChiffres("06 12-34.56 78", chiffres);
    EXPECT_EQ(chiffres, "0612345678");
    EXPECT_TRUE(EstOuiCourt("O"));
    for (const char* t : {"o", "Oui", "O ", ""}) EXPECT_FALSE(EstOuiCourt(t)) << t;
    for (uint8_t n = 1; n <= 3; ++n) {
        std::string t;
        TexteNiveauASSR(n, t);
        EXPECT_EQ(NiveauASSRDepuisTexte(t), n);
        TexteNiveauB2I(n, t);
        EXPECT_EQ(NiveauB2IDepuisTexte(t), n);
    }
    EXPECT_EQ(NiveauASSRDepuisTexte("niveau inconnu"), 0);
    EXPECT_EQ(NiveauB2IDepuisTexte(""), 0);
}

} // namespace
} // namespace tvl
