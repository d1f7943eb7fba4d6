// Deux vraies stations d'une base partagée : un professeur créé au clavier sur la ligne de création
// de la liste des professeurs de ce processus, puis son identifiant et son mot de passe posés dans
// les cellules (refus compris) ; la base vérifiée ici, et l'autre station, un processus à part, lit
// le professeur, son identifiant et son mot de passe.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"

#include "dialogs/Attente.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie en place reçoit le texte suivant puis Entrée ; les textes épuisés, Échap.
class ClavierProfStations {
public:
    explicit ClavierProfStations(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().c_str()));
            textes_.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }
    size_t Restants() const { return textes_.size(); }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }

QPoint CentreProfStations(const std::string& colonne, int row) {
    vcl::TRect r;
    L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

int LigneDeProfStations(const std::string& nom) {
    const auto& t = TableTriProfesseurs();
    TPositionSauvee garde(UniteProfesseurs().Table());
    for (size_t i = 0; i < t.size(); ++i) {
        StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
        if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + L()->Liste->FixedRows();
    }
    return -1;
}

// Un clic puis un double-clic sur la cellule : la saisie s'ouvre et reçoit les textes.
void EditerProfStations(const std::string& colonne, int row, std::deque<std::string> textes) {
    ClavierProfStations c(std::move(textes));
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, CentreProfStations(colonne, row));
    if (row >= L()->Liste->FixedRows()) QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, CentreProfStations(colonne, row));
    TVL_ATTENDRE_QUE(c.Restants() == 0 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    EXPECT_TRUE(c.Restants() == 0 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    QApplication::processEvents();
}

// Ce que l'essai pose sur le programme est remis au démontage, même quand il s'arrête en route.
class ListeProfesseursDeuxStations : public ::testing::Test {
protected:
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    QTemporaryDir dossier;
    test::PosteBasePartagee poste;
    std::vector<std::string> messages;
    TDispositionFenetrePrincipale disposition;
    QWidget fenetre;

    void TearDown() override {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
        RegistreCoquille().FermerVues();
        poste.Fermer();
        OngletCourant = 0;
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(ListeProfesseursDeuxStations, ProfesseurCreeEtSesIdentifiantsVusParLAutreStation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(autre.Demander("professeur Martin Anne"), "ok");

    poste.Ouvrir(base);
    if (HasFatalFailure()) return;
    // la secrétaire, avec tous les droits, tels que le programme les donne
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    OngletCourant = 1;
    EtatUtilisateur.Verrouille = false;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    DispositionFenetrePrincipale = &disposition;
    // l'identifiant de Martin, déjà pris
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    ASSERT_TRUE(ModifierLoginProfesseur("amartin"));
    ExtraireTousProfesseurs(true);

    auto* l = new QHBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    QWidget* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(1100, 260);
    RegistreCoquille().InitialiserVues();
    VueRessourceCourante = kVueRessourceProfesseurs;
    SelectionRessources.Genre = kVueRessourceProfesseurs;
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
    v.Activer(hote, 0);
    v.Actualiser(0);
    QApplication::processEvents();
    ASSERT_TRUE(L()->Liste->VyxOptions() & AvecCreation);

    // la ligne de création : le nom, puis le prénom qui crée le professeur ; Échap arrête
    EditerProfStations("ColProfNom", L()->Liste->FixedRows() - 1, {"Durand", "Paul"});
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
    ASSERT_NE(LigneDeProfStations("Durand"), -1);

    // les identifiants et les mots de passe, comptés après rognage ; chaque refus ne stocke rien
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* refus; // clé du message, vide quand la saisie est acceptée
        const char* login; // l'identifiant stocké ensuite, nul : celui d'avant
        const char* motDePasse; // le mot de passe en clair stocké ensuite, nul : celui d'avant
    } cas[] = {
        {"ColProfLoginInternet", "abcd", "TvlProfesseurLoginTropPetit", nullptr, nullptr},
        {"ColProfLoginInternet", "  abcd  ", "TvlProfesseurLoginTropPetit", nullptr, nullptr},
        {"ColProfLoginInternet", "AMartin", "TvlProfesseurLoginDejaExistant", nullptr, nullptr},
        {"ColProfLoginInternet", " pdurand ", "", "PDURAND", nullptr},
        {"ColProfMotDePasseInternet", "court", "EcnProfesseurMotDePasseTropCours", "PDURAND", nullptr},
        {"ColProfMotDePasseInternet", " abcde ", "EcnProfesseurMotDePasseTropCours", "PDURAND", nullptr},
        {"ColProfMotDePasseInternet", "secret1", "", "PDURAND", "SECRET1"},
    };
    std::string login, motDePasse;
    {
        TPositionSauvee garde(UniteProfesseurs().Table());
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
        login = LireLoginProfesseurCourant();
        motDePasse = TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant());
    }
    // la création a donné un identifiant et un mot de passe de départ
    EXPECT_EQ(login, "DURAND");
    EXPECT_EQ(motDePasse.size(), 6u);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " \"" + c.tape + "\"");
        messages.clear();
        EditerProfStations(c.colonne, LigneDeProfStations("Durand"), {c.tape});
        if (*c.refus) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.refus));
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        if (c.login) login = c.login;
        if (c.motDePasse) motDePasse = c.motDePasse;
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
        EXPECT_EQ(LireLoginProfesseurCourant(), login);
        EXPECT_EQ(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()), motDePasse);
    }
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_EQ(LireLoginProfesseurCourant(), "AMARTIN");
    test::SauverImage(&fenetre, "ListeProfesseurs-DeuxStations");

    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string vus = autre.Demander("identifiantsprofs");
    EXPECT_EQ(vus.substr(0, 2), "2 ") << vus;
    EXPECT_NE(vus.find(" Durand:Paul:PDURAND:SECRET1"), std::string::npos) << vus;
    EXPECT_NE(vus.find(" Martin:Anne:AMARTIN:"), std::string::npos) << vus;
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
