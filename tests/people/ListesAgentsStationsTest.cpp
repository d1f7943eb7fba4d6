// Deux vraies stations d'une base partagée : un membre du personnel créé au clavier sur la ligne de
// création de la liste des personnels de ce processus, son téléphone tapé avec des blancs, son
// identifiant et son mot de passe posés dans les cellules (refus compris), puis les disciplines d'un
// inspecteur remplacées par le choix ; la base vérifiée ici, et l'autre station, un processus à
// part, lit le membre, son téléphone, son identifiant, son mot de passe et les disciplines.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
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
#include "objectdb/Traduction.h"
#include "people/ListeAgents.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie en place reçoit le texte suivant puis Entrée ; les textes épuisés, Échap.
class ClavierAgentsStations {
public:
    explicit ClavierAgentsStations(std::deque<std::string> textes) : textes_(std::move(textes)) {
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

TFicheListeAgents* F() {
    return VueRessourceCourante == kVueRessourcePersonnels ? FicheListePersonnels() : FicheListeInspecteurs();
}

QPoint CentreAgentsStations(const std::string& colonne, int row) {
    auto* l = F()->Liste;
    vcl::TRect r;
    l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

int LigneDe(const std::string& nom) {
    TPositionSauvee garde(UniteAgents().Table());
    for (size_t i = 0; i < F()->Lignes.size(); ++i) {
        StockageAllerAuRecord(UniteAgents().Table(), F()->Lignes[i].Agent);
        if (AgentCourant().Nom.Texte() == nom) return int(i) + F()->Liste->Liste->FixedRows();
    }
    return -1;
}

// Un clic puis un double-clic sur la cellule : la saisie s'ouvre et reçoit les textes.
void Editer(const std::string& colonne, int row, std::deque<std::string> textes) {
    ClavierAgentsStations c(std::move(textes));
    auto* client = F()->Liste->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, CentreAgentsStations(colonne, row));
    if (row >= F()->Liste->Liste->FixedRows()) QTest::mouseDClick(client, Qt::LeftButton, {}, CentreAgentsStations(colonne, row));
    TVL_ATTENDRE_QUE(c.Restants() == 0 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    EXPECT_TRUE(c.Restants() == 0 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
    QApplication::processEvents();
}

std::string Lu(void (*lire)(std::string&)) {
    std::string t;
    lire(t);
    return t;
}

uint32_t Discipline(const char* code) {
    TPositionSauvee garde(UniteDisciplines().Table());
    return DisciplinesChercherParCode(code) ? StockageNumeroRecordCourant(UniteDisciplines().Table()) : 0;
}

// Ce que l'essai pose sur le programme est remis au démontage, même quand il s'arrête en route.
class ListesAgentsDeuxStations : public ::testing::Test {
protected:
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<DialoguesPourEcrans> gardeDialogues{DialoguesEcrans};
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
        TGestionnaireTypesInterlocuteur::Finaliser();
        OngletCourant = 0;
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(ListesAgentsDeuxStations, PersonnelEtInspecteurVusParLAutreStation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(autre.Demander("agent Martin Anne"), "ok");
    ASSERT_EQ(autre.Demander("loginagent Martin Anne amartin"), "ok");
    for (const char* d : {"discipline MATH Mathematiques", "discipline HIST Histoire", "discipline PHYS Physique"})
        ASSERT_EQ(autre.Demander(d), "ok");
    ASSERT_EQ(autre.Demander("inspecteur Garnier MATH"), "ok");

    poste.Ouvrir(base);
    if (HasFatalFailure()) return;
    // les ordres (les disciplines des inspecteurs) s'exécutent sur cette station, comme avec
    // l'interlocuteur de la base ouverte
    essai::InstallerInterlocuteurLocal();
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
    ExtraireTousAgents();

    auto* l = new QHBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    QWidget* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(1900, 300);
    RegistreCoquille().InitialiserVues();
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    const auto montrer = [&](int vue) {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = vue;
        SelectionRessources.Genre = vue;
        RegistreCoquille().VueRessource(vue).Activer(hote, 0);
        RegistreCoquille().VueRessource(vue).Actualiser(0);
        QApplication::processEvents();
    };
    montrer(kVueRessourcePersonnels);
    ASSERT_TRUE(F()->Liste->Liste->VyxOptions() & AvecCreation);

    // la ligne de création : le nom, puis les prénoms qui créent le membre ; Échap arrête la suite
    Editer("ColPersonnelNom", F()->Liste->Liste->FixedRows() - 1, {"Leroy", "Marc"});
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(AgentsChercherParNom("Leroy", "Marc"));
    ASSERT_NE(LigneDe("Leroy"), -1);
    EXPECT_EQ(LigneDe("Garnier"), -1) << "an inspector is not staff";
    const auto relire = [] { return AgentsChercherParNom("Leroy", "Marc"); };

    Editer("ColPersonnelFixe", LigneDe("Leroy"), {"01 23 45 67 89"});
    ASSERT_TRUE(relire());
    EXPECT_EQ(Lu(LireTelFixeAgentCourant), "0123456789");
    EXPECT_EQ(Lu(FormaterTelFixeAgentCourant), "01 23 45 67 89");

    // les identifiants et les mots de passe, comptés après rognage ; chaque refus ne stocke rien
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* refus;      // clé du message, vide quand la saisie est acceptée
        const char* login;      // l'identifiant stocké ensuite, nul : celui d'avant
        const char* motDePasse; // le mot de passe stocké ensuite, nul : celui d'avant
    } cas[] = {
        {"ColPersonnelLogin", "abcd", "TvlProfesseurLoginTropPetit", nullptr, nullptr},
        {"ColPersonnelLogin", "  abcd  ", "TvlProfesseurLoginTropPetit", nullptr, nullptr},
        {"ColPersonnelLogin", "AMartin", "TvlProfesseurLoginDejaExistant", nullptr, nullptr},
        {"ColPersonnelLogin", " mleroy ", "", "MLEROY", nullptr},
        {"ColPersonnelMotDePasse", "court", "EcnProfesseurMotDePasseTropCours", nullptr, nullptr},
        {"ColPersonnelMotDePasse", " abcde ", "EcnProfesseurMotDePasseTropCours", nullptr, nullptr},
        {"ColPersonnelMotDePasse", "secret1", "", nullptr, "SECRET1"},
    };
    ASSERT_TRUE(relire());
    std::string login = Lu(LireLoginAgentCourant), motDePasse = Lu(LireMotDePasseAgentCourant);
    // la liste vide l'identifiant calculé à la création quand les données personnelles l'acceptent
    EXPECT_EQ(login, "");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " \"" + c.tape + "\"");
        messages.clear();
        Editer(c.colonne, LigneDe("Leroy"), {c.tape});
        if (*c.refus) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.refus));
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        if (c.login) login = c.login;
        if (c.motDePasse) motDePasse = c.motDePasse;
        ASSERT_TRUE(relire());
        EXPECT_EQ(Lu(LireLoginAgentCourant), login);
        EXPECT_EQ(Lu(LireMotDePasseAgentCourant), motDePasse);
    }
    ASSERT_TRUE(AgentsChercherParNom("Martin", "Anne"));
    EXPECT_EQ(Lu(LireLoginAgentCourant), "AMARTIN");
    test::SauverImage(&fenetre, "ListePersonnels-DeuxStations");

    // l'inspecteur : ses disciplines remplacées par les deux choisies
    montrer(kVueRessourceInspecteurs);
    ASSERT_NE(LigneDe("Garnier"), -1);
    EXPECT_EQ(LigneDe("Leroy"), -1);
    const std::vector<uint32_t> choisies = {Discipline("HIST"), Discipline("PHYS")};
    DialoguesEcrans.SelectionnerDisciplines = [&](QWidget*, std::vector<uint32_t>& d) {
        d = choisies;
        return true;
    };
    // après le choix, la liste passe à la cellule suivante : Échap l'arrête
    Editer("ColInspecteurDiscipline", LigneDe("Garnier"), {});
    ASSERT_TRUE(AgentsChercherParNom("Garnier", ""));
    EXPECT_EQ(Lu(FormaterDisciplinesAgentCourant), "Histoire, Physique");
    test::SauverImage(&fenetre, "ListeInspecteurs-DeuxStations");

    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string vus = autre.Demander("fichesagents");
    EXPECT_NE(vus.find(" Leroy:Marc:0123456789:MLEROY:SECRET1 "), std::string::npos) << vus;
    EXPECT_NE(vus.find(" Martin:Anne::AMARTIN:"), std::string::npos) << vus;
    EXPECT_NE(vus.find(" Garnier:::"), std::string::npos) << vus;
    EXPECT_NE(vus.find("/Histoire,_Physique"), std::string::npos) << vus;
    EXPECT_EQ(vus.find("Mathematiques"), std::string::npos) << vus;
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
