// Two real stations of a shared base change the same teacher's file: the other station, a separate
// process, changes his mobile (or his e-mail); this station, not yet synchronised, changes the other
// field on the identity form, with the mouse and the keyboard. Both changes read back on both stations,
// then after each has closed and reopened the base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "RepondeurSaisie.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheIdentiteProfesseur.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

struct CasDeuxPostes {
    const char* Nom;
    bool AutrePortable; // the field the other station changes; the screen changes the other one
};

// the case's name in the test names, rather than the struct's bytes
void PrintTo(const CasDeuxPostes& c, std::ostream* os) { *os << c.Nom; }

const CasDeuxPostes kCasDeuxPostes[] = {{"AutrePortableEcranEmail", true}, {"AutreEmailEcranPortable", false}};

constexpr const char* kPortableAvant = "0600000000";
constexpr const char* kEmailAvant = "avant@exemple.fr";
constexpr const char* kPortableAutre = "0611111111";
constexpr const char* kEmailAutre = "autre@exemple.fr";
constexpr const char* kPortableEcran = "0622222222";
constexpr const char* kEmailEcran = "ecran@exemple.fr";

class DeuxPostesFicheProfesseur : public ::testing::TestWithParam<CasDeuxPostes> {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        ASSERT_TRUE(ModifierTelPortableProfesseur(kPortableAvant));
        ASSERT_TRUE(ModifierEmailProfesseur(kEmailAvant, 1));
        prof = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_EQ(autre.Demander("synchro"), "ok");

        fenetre.resize(900, 600);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceProfesseurs;
        SelectionRessources[kVueRessourceProfesseurs].Definir(std::vector<uint32_t>{prof});
        OuvrirFicheIdentiteProfesseur(&fenetre);
        ASSERT_NE(FicheIdentiteProfesseur(), nullptr);
    }
    void TearDown() override {
        FermerFicheIdentiteProfesseur();
        SelectionRessources.Reinitialiser();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }

    // A click on the field, the text typed, Enter; Escape to the entry that follows.
    static void Taper(TVyxPanel* panneau, const char* texte) {
        test::RepondeurSaisie r({texte});
        QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(10, panneau->height() / 2));
        TVL_ATTENDRE_QUE(r.Reponses() >= 2 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        ASSERT_TRUE(r.Reponses() >= 2 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        QApplication::processEvents();
    }

    std::string PortableAttendu() const { return GetParam().AutrePortable ? kPortableAutre : kPortableEcran; }
    std::string EmailAttendu() const { return GetParam().AutrePortable ? kEmailEcran : kEmailAutre; }

    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ::essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // the secretary's office, which opens and changes the teachers' files
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    test::PosteBasePartagee poste;
    std::vector<std::string> messages;
    QWidget fenetre;
    uint32_t prof = 0;
};

TEST_P(DeuxPostesFicheProfesseur, FicheIdentite) {
    const bool autrePortable = GetParam().AutrePortable;
    ASSERT_EQ(autre.Demander(std::string(autrePortable ? "portable_prof MARTIN Anne " : "email_prof MARTIN Anne ") +
                             (autrePortable ? kPortableAutre : kEmailAutre)),
              "ok");

    TFicheAffichageInfosProfesseurIdent* f = FicheIdentiteProfesseur();
    ActualiserFicheIdentiteProfesseur();
    QApplication::processEvents();
    // the screen still shows what this station held
    ASSERT_EQ(f->VyxPanelTelPortable->Caption(), kPortableAvant);
    ASSERT_EQ(f->VyxPanelEmail->Caption(), kEmailAvant);
    ASSERT_TRUE(f->VyxPanelEmail->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Taper(autrePortable ? f->VyxPanelEmail : f->VyxPanelTelPortable, autrePortable ? kEmailEcran : kPortableEcran));
    EXPECT_TRUE(messages.empty()) << messages.front();

    auto relireIci = [&](const char* quand) {
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("MARTIN", "Anne")) << quand;
        EXPECT_EQ(LireTelPortableProfesseurCourant(), PortableAttendu()) << quand;
        EXPECT_EQ(LireEmailProfesseurCourant(1), EmailAttendu()) << quand;
    };
    auto relireLaBas = [&](const char* quand) {
        EXPECT_EQ(autre.Demander("coordonnees_prof MARTIN Anne"), EmailAttendu() + '|' + PortableAttendu()) << quand;
    };
    relireIci("sur cette station");
    ActualiserFicheIdentiteProfesseur();
    EXPECT_EQ(f->VyxPanelTelPortable->Caption(), PortableAttendu());
    EXPECT_EQ(f->VyxPanelEmail->Caption(), EmailAttendu());
    test::SauverImage(&fenetre, std::string("deux-postes-professeur-") + GetParam().Nom);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    relireLaBas("sur l'autre station");

    FermerFicheIdentiteProfesseur();
    // closed here, reopened there then here: each reads the base's files again
    poste.Fermer();
    ASSERT_EQ(autre.Demander("recharger"), "ok");
    relireLaBas("rouverte là-bas");
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    relireIci("rouverte ici");
}

INSTANTIATE_TEST_SUITE_P(Cas, DeuxPostesFicheProfesseur, ::testing::ValuesIn(kCasDeuxPostes),
                         [](const ::testing::TestParamInfo<CasDeuxPostes>& i) { return std::string(i.param.Nom); });

} // namespace
} // namespace tvl
