// Internship masters: the logins by rule, the password given at creation, teacher mode, the bulk
// operations with their questions, the deletion that frees the pupils, the extraction and the
// SMS counts, the merge of a teacher's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "foundation/Codage.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/PersonnesPourDonnees.h"

using namespace tvl;

namespace {

using essai::Disque;

class Maitres : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        LongSetInitialiser(ensemble);
    }
    void TearDown() override {
        LongSetLiberer(ensemble);
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        connexion.QuitterModeEnseignant();
        ModeTransfert = false;
        essai::RendreBase();
    }
    static uint32_t Maitre(const std::string& nom, const std::string& prenoms) {
        EXPECT_TRUE(CreerMaitreDeStage(nom, prenoms)) << nom;
        return StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
    }
    static std::string Login(uint32_t maitre) {
        TPositionSauvee p(UniteMaitresDeStage().Table());
        return StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre) ? RecupererLoginMaitreDeStage() : "?";
    }
    static uint32_t Eleve(const std::string& nom, uint32_t maitre) {
        tvl::Eleve e;
        UniteEleves().InitialiserEnregistrement(&e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        e.MaitreStage = maitre;
        EXPECT_TRUE(UniteEleves().Creer(&e, UniteEleves().Commande(1, 0)));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The questions asked, answered by `reponse` (6 yes, 7 no).
    void Repondre(int reponse) {
        PersonnesDonnees.AfficherMessage = [this, reponse](const std::string& texte, bool question) {
            questions.push_back(texte);
            return question ? reponse : 1;
        };
    }
    LongSet ensemble;
    std::vector<std::string> questions;
    essai::ConnexionDonnees connexion;
};

TEST_F(Maitres, LoginsParRegle) {
    const uint32_t oneil = Maitre("O'Neil-Li", "Anne");
    EXPECT_EQ(Login(oneil), "ONEILLI");
    const uint32_t li = Maitre("Li", "Jo");
    const std::string lijo = Login(li);
    ASSERT_EQ(lijo.size(), 5u);
    EXPECT_EQ(lijo.substr(0, 4), "LIJO");
    EXPECT_TRUE(lijo[4] >= '0' && lijo[4] <= '8') << lijo;
    const uint32_t d1 = Maitre("Dupont", "Jean");
    const uint32_t d2 = Maitre("Dupont", "Marie");
    const uint32_t d3 = Maitre("Dupont", "Paul");
    EXPECT_EQ(Login(d1), "DUPONT");
    EXPECT_EQ(Login(d2), "DUPONT1");
    EXPECT_EQ(Login(d3), "DUPONT2");
    EXPECT_EQ(TLogin::Decoder(CalculerLoginInitiales("Dupont", "Jean")), "DUPJE");

    // The master's own login counts: regenerating it by the name gives the base and a counter.
    LongSetAjouter(d1, ensemble);
    AffecterLoginsMaitresDeStage(ensemble, 0);
    EXPECT_EQ(Login(d1), "DUPONT3");
    EXPECT_EQ(ensemble.Nombre, 1u) << "the master put back into the caller's set";
    AffecterLoginsMaitresDeStage(ensemble, 2);
    const std::string aleatoire = Login(d1);
    ASSERT_EQ(aleatoire.size(), 5u);
    for (char c : aleatoire) EXPECT_TRUE(c >= 'A' && c <= 'Z') << aleatoire;
}

TEST_F(Maitres, MotsDePasseEtModeEnseignant) {
    const uint32_t m = Maitre("Martin", "Paul");
    const std::string initial = RecupererMotDePasseAffichableMaitreDeStage();
    EXPECT_EQ(initial.size(), 12u) << "a random password at creation";
    EXPECT_EQ(std::string(TCustomCodage::Decoder(MaitreDeStageCourant().MotDePasse.Texte())), initial);
    EXPECT_NE(MaitreDeStageCourant().MotDePasse.Texte(), initial) << "stored coded";

    Repondre(7);
    LongSetAjouter(m, ensemble);
    AffecterMotsDePasseAleatoiresAvecConfirmation(ensemble);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(RecupererMotDePasseAffichableMaitreDeStage(), initial) << "No changes nothing";
    Repondre(6);
    AffecterMotsDePasseAleatoiresAvecConfirmation(ensemble);
    EXPECT_NE(RecupererMotDePasseAffichableMaitreDeStage(), initial);

    essai::ProfesseursJusquA(1);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    EXPECT_EQ(RecupererLoginAffichableMaitreDeStage(), "");
    EXPECT_EQ(RecupererMotDePasseAffichableMaitreDeStage(), "*****");
    ASSERT_TRUE(ModifierMotDePasseMaitreDeStage(TMotDePasse::Coder("PROF12", "")));
    connexion.QuitterModeEnseignant();
    EXPECT_EQ(RecupererLoginAffichableMaitreDeStage(), "MARTIN");
    EXPECT_EQ(RecupererMotDePasseAffichableMaitreDeStage(), "*****") << "set in teacher mode: hidden for everybody";
}

TEST_F(Maitres, SuppressionLibereLesEleves) {
    const uint32_t m = Maitre("Martin", "Paul");
    const uint32_t libre = Maitre("Durand", "Luc");
    const uint32_t e1 = Eleve("A", m);
    const uint32_t e2 = Eleve("B", m);
    LongSetAjouter(m, ensemble);
    Repondre(7);
    EXPECT_FALSE(SupprimerMaitresDeStageAvecConfirmation(ensemble));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Paul Martin "), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find("A Paul, B Paul. "), std::string::npos) << questions[0];
    EXPECT_EQ(MaitresDeStageCompter(), 2u);
    Repondre(6);
    EXPECT_TRUE(SupprimerMaitresDeStageAvecConfirmation(ensemble));
    EXPECT_EQ(MaitresDeStageCompter(), 1u);
    for (uint32_t e : {e1, e2}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        EXPECT_EQ(EleveCourant().MaitreStage, 0u);
    }
    LongSetVider(ensemble);
    LongSetAjouter(libre, ensemble);
    questions.clear();
    EXPECT_TRUE(SupprimerMaitresDeStageAvecConfirmation(ensemble));
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("TvlMaitreDeStageConfirmerSuppressionSelection")});
    LongSetVider(ensemble);
    EXPECT_FALSE(SupprimerMaitresDeStageAvecConfirmation(ensemble)) << "an empty set";
}

TEST_F(Maitres, ExtractionEtSMS) {
    const uint32_t a = Maitre("A", "a");
    const uint32_t b = Maitre("B", "b");
    const uint32_t c = Maitre("C", "c");
    EXPECT_EQ(MaitresDeStageNombreExtraits(), 3u) << "a new master is extracted";
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), a));
    ASSERT_TRUE(ModifierSMSAutoriseMaitreDeStage(true));
    ASSERT_TRUE(ModifierTelPortMaitreDeStage("0612345678"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), b));
    ASSERT_TRUE(ModifierSMSAutoriseMaitreDeStage(true));
    ASSERT_TRUE(ModifierTelPortMaitreDeStage("12"));
    for (uint32_t m : {a, b, c}) LongSetAjouter(m, ensemble);
    EXPECT_EQ(MaitresDeStageNombreSMSValides(ensemble), 1u);
    EXPECT_EQ(MaitresDeStageNombreSMSInvalides(ensemble), 1u);
    EXPECT_EQ(MaitresDeStageNombreSansSMS(ensemble), 1u);
    MaitresDeStageExtraireNumerosSMSInvalides(ensemble);
    EXPECT_EQ(MaitresDeStageNombreExtraits(), 1u);
    EXPECT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), b) && MaitreDeStageCourant().Extrait);

    // No pupil for these masters: the message, and the pupils' extraction left as it was.
    Eleve("Seul", 0);
    Repondre(6);
    bool trouve = true;
    ExtraireElevesDesMaitresDeStage(ensemble, trouve, false);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("TvlMaitreDeStageAucunEleveAExtraire")});
    Eleve("Suivi", c);
    questions.clear();
    ExtraireElevesDesMaitresDeStage(ensemble, trouve, true);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(questions, std::vector<std::string>{"1 " + TraduireCle("TvlMaitreDeStageEleveAEteExtrait")});
    EXPECT_EQ(MaitresDeStageNombreSansEleve(), 2u);
}

// A teacher's file: masters matched by ident, then by names, else created with a password and a
// login of their own, never the file's.
TEST_F(Maitres, FichierProfesseur) {
    Maitre("Martin", "Paul"); // ident 1
    std::vector<std::pair<uint32_t, uint32_t>> correspondances;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t fichier, uint32_t base) { correspondances.emplace_back(fichier, base); };
    ModeTransfert = true;
    std::vector<uint8_t> octets;
    const std::string login = TLogin::Coder("VOLEUR", "");
    for (const Disque& d : {Disque(216).U32(0, 1).Chaine(4, "Autre").Chaine(25, "Nom"),
                            Disque(216).U32(0, 40).Chaine(4, "MARTIN").Chaine(25, "paul"),
                            Disque(216).U32(0, 41).Chaine(4, "Durand").Chaine(25, "Luc")}) {
        std::vector<uint8_t> r = d;
        for (size_t i = 0; i < login.size() && i < 36; ++i) r[180 + i] = uint8_t(login[i]);
        octets.insert(octets.end(), r.begin(), r.end());
    }
    FluxBaseMemoire flux(octets);
    UniteMaitresDeStage().Charger(flux, 3);
    EXPECT_EQ(MaitresDeStageCompter(), 2u);
    const std::vector<std::pair<uint32_t, uint32_t>> attendues{{1, 1}, {40, 1}, {41, 2}};
    EXPECT_EQ(correspondances, attendues);
    EXPECT_EQ(Login(2), "DURAND");
}

} // namespace

namespace {

// A master that another station created joins the extraction; one it changed keeps the flag the
// memory record holds.
TEST_F(Maitres, ExtraitVenuDUneAutreStation) {
    const std::vector<uint8_t> disque = Disque(216).U32(0, 5).Chaine(4, "Autre").Chaine(25, "Station");
    MaitreDeStage m{};
    ASSERT_TRUE(UniteMaitresDeStage().ConvertirDepuisDisque(disque.data(), &m, 3, 0));
    EXPECT_EQ(m.Extrait, 1);
    MaitreDeStage n{};
    ASSERT_TRUE(UniteMaitresDeStage().ConvertirDepuisDisque(disque.data(), &n, 3, 1));
    EXPECT_EQ(n.Extrait, 0);
}

} // namespace
