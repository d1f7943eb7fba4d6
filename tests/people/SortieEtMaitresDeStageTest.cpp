// Deux changements de l'élève que le programme fait lui-même : la date de sortie antérieure à la
// dernière note, posée après une question à l'utilisateur ; le maître de stage donné à chaque élève
// dont l'entreprise n'en a qu'un.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

class SortieEtMaitreEleve : public ::testing::Test {
public:
    TProcAfficherMessage ancien;
    std::vector<std::string> questions;
    std::deque<int> reponses;
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (!(boutons & mbOui)) return int(vcl::mrOk);
            questions.push_back(texte);
            const int r = reponses.empty() ? int(vcl::mrNo) : reponses.front();
            if (!reponses.empty()) reponses.pop_front();
            return r;
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    }
    void TearDown() override {
        FermerBase();
        ProcAfficherMessage = ancien;
    }
    uint32_t NouvelEleve(const std::string& nom) {
        EXPECT_TRUE(CreerEleve(nom, "Anne", 0, 39000));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    const Eleve& Relire(uint32_t e) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        return EleveCourant();
    }
};

// Une sortie avant la dernière note est demandée : oui, elle devient la date de cette note ; non,
// rien ne change. Après la dernière note, aucune question.
TEST_F(SortieEtMaitreEleve, SortieAvantLaDerniereNoteDemandee) {
    const double P = PremiereDateAnneeRelations();
    const uint32_t e = NouvelEleve("DURAND");
    NotesDonnees.DerniereNote = [e, P](uint32_t eleve) { return eleve == e ? P + 100 : 0.0; };
    struct Cas {
        double date;
        int reponse;
        bool accepte;
        double attendue;
        size_t questions;
    } cas[] = {
        {P + 50, vcl::mrNo, false, 0, 1},
        {P + 60, vcl::mrYes, true, P + 100, 1},
        {P + 150, vcl::mrNo, true, P + 150, 0},
    };
    for (const Cas& c : cas) {
        questions.clear();
        reponses = {c.reponse};
        Relire(e);
        EXPECT_EQ(ModifierDateSortieEleve(false, false, c.date), c.accepte) << c.date - P;
        EXPECT_EQ(Relire(e).DateSortie, c.attendue) << c.date - P;
        ASSERT_EQ(questions.size(), c.questions) << c.date - P;
        if (c.questions) {
            EXPECT_NE(questions[0].find(TraduireCle("TvlEleveSaDateDeSortieNePeutEtreAnterieure")), std::string::npos)
                << questions[0];
        }
    }
    // silencieuse : la date de la dernière note, sans question
    questions.clear();
    Relire(e);
    EXPECT_TRUE(ModifierDateSortieEleve(true, false, P + 10));
    EXPECT_EQ(Relire(e).DateSortie, P + 100);
    EXPECT_TRUE(questions.empty());
}

// Chaque élève actuel sans maître dont l'entreprise a exactement un maître le reçoit ; une entreprise
// à deux maîtres ou sans maître, un élève qui a déjà le sien, ne changent rien.
TEST_F(SortieEtMaitreEleve, MaitreUniqueDeLEntrepriseAffecte) {
    auto entreprise = [](const std::string& nom) {
        EXPECT_TRUE(CreerEntreprise(nom));
        return StockageNumeroRecordCourant(UniteEntreprises().Table());
    };
    auto maitre = [](const std::string& nom, uint32_t e) {
        EXPECT_TRUE(CreerMaitreDeStage(nom, "Jean"));
        const uint32_t m = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        EXPECT_TRUE(ModifierEntrepriseMaitreDeStageDe(e, m));
        return m;
    };
    const uint32_t garage = entreprise("GARAGE"), mairie = entreprise("MAIRIE"), ferme = entreprise("FERME");
    const uint32_t mecanicien = maitre("MECANO", garage);
    maitre("MAIRE", mairie);
    maitre("ADJOINT", mairie);
    const uint32_t autre = maitre("AUTRE", ferme);
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), autre));
    ASSERT_TRUE(ModifierEntrepriseMaitreDeStageDe(0, autre));

    struct Cas {
        const char* nom;
        uint32_t entreprise;
        uint32_t maitreAvant;
        uint32_t maitreApres;
    } cas[] = {
        {"UN", garage, 0, mecanicien},
        {"DEUX", mairie, 0, 0},
        {"TROIS", ferme, 0, 0},
        {"QUATRE", garage, autre, autre},
        {"CINQ", 0, 0, 0},
    };
    std::vector<uint32_t> eleves;
    for (const Cas& c : cas) {
        const uint32_t e = NouvelEleve(c.nom);
        if (c.entreprise) {
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::Entreprise, c.entreprise)) << c.nom;
        }
        if (c.maitreAvant) {
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, c.maitreAvant)) << c.nom;
        }
        eleves.push_back(e);
    }
    ElevesAffecterMaitresDeStage();
    for (size_t i = 0; i < eleves.size(); ++i) {
        EXPECT_EQ(Relire(eleves[i]).MaitreStage, cas[i].maitreApres) << cas[i].nom;
        EXPECT_EQ(Relire(eleves[i]).Entreprise, cas[i].entreprise) << cas[i].nom;
    }
}

} // namespace
} // namespace tvl
