// La date de naissance tapée dans la fiche d'identité de l'élève comme un utilisateur l'écrit, avec
// ses séparateurs : chaque texte d'un tableau est tapé au clavier dans le champ de la fiche d'un
// élève, puis Entrée ; une date est enregistrée telle quelle, un texte qui n'en est pas une est
// refusé par un message et la date d'avant reste. La base enregistrée, fermée et rouverte les rend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "people/DialoguesServices.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

double JourSaisie(int a, int m, int j) { return double(QDate(1899, 12, 30).daysTo(QDate(a, m, j))); }

struct CasSaisie {
    const char* tape;
    double avant;    // la date de naissance connue avant (0 : aucune)
    double attendu;  // celle enregistrée ensuite
    bool refuse;     // un message dit pourquoi
};

class DateNaissanceTapee : public ::essai::BaseSurDisque {
public:
    ::essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    ::essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    ::essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    ::essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    ::essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    std::vector<std::string> messages;
    TProcAfficherMessage ancienMessage;
    QWidget fenetre;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        PreparerCoquille();
        ancienMessage = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ::essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        fenetre.resize(680, 520);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
    }
    void TearDown() override {
        RetirerInfosEleveIdent();
        SelectionRessources.Reinitialiser();
        ProcAfficherMessage = ancienMessage;
        ::essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    static double Naissance(uint32_t e) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return EleveCourant().DateNaissance;
    }
    // Le double-clic ouvre le champ ; le texte y est tapé touche à touche, puis Entrée.
    void Taper(uint32_t eleve, const char* tape) {
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
        RafraichirInfosEleveIdent();
        QApplication::processEvents();
        TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->VyxPanelDateNaissance->isEnabled());
        bool tape_ = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieDate* d = ChampSaisieDate.data();
            if (tape_ || !d || !d->isVisible()) return;
            tape_ = true;
            QTest::keyClicks(d, QString::fromLatin1(tape));
            QTest::keyClick(d, Qt::Key_Return);
        });
        minuteur.start(5);
        const QPoint milieu = f->VyxPanelDateNaissance->rect().center();
        QTest::mouseClick(f->VyxPanelDateNaissance, Qt::LeftButton, {}, milieu);
        QTest::mouseDClick(f->VyxPanelDateNaissance, Qt::LeftButton, {}, milieu);
        TVL_ATTENDRE_QUE(tape_ && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
        ASSERT_TRUE(tape_ && (!ChampSaisieDate || !ChampSaisieDate->isVisible()));
        QApplication::processEvents();
    }
};

TEST_F(DateNaissanceTapee, TableauDesTextesTapes) {
    const double connue = JourSaisie(2006, 10, 11), d = JourSaisie(2014, 3, 12);
    const std::vector<CasSaisie> cas = {
        {"12/03/2014", 0, d, false}, {"12-03-2014", 0, d, false}, {"12.03.2014", 0, d, false},
        {"12 03 2014", 0, d, false}, {"12/3/2014", 0, d, false}, {"1/3/14", 0, JourSaisie(2014, 3, 1), false},
        {"12032014", 0, d, false}, {"120314", connue, d, false}, {"12/03/2014", connue, d, false},
        // refusés : la date d'avant reste, connue ou non
        {"31/02/2014", connue, connue, true}, {"12/13/2014", connue, connue, true}, {"12/03/201", 0, 0, true},
        {"12", 0, 0, true}, {"12/", connue, connue, true},
        // une naissance à venir n'en est pas une
        {"12/03/2099", connue, connue, true}};
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    std::vector<uint32_t> eleves;
    for (size_t i = 0; i < cas.size(); ++i) {
        ASSERT_TRUE(CreerEleve("ELEVE" + std::string(1, char('A' + i)), "Prenom", classe, cas[i].avant));
        eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
    }
    DisposerInfosEleveIdent(&fenetre);
    for (size_t i = 0; i < cas.size(); ++i) {
        const CasSaisie& c = cas[i];
        SCOPED_TRACE(c.tape);
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(Taper(eleves[i], c.tape));
        EXPECT_EQ(Naissance(eleves[i]), c.attendu);
        if (c.refuse) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("n'est pas une date valide"), std::string::npos) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(FicheAffichageInfosEleveIdent()->VyxPanelDateNaissance->Caption(), DateEnTexteCourt(c.attendu));
        }
    }
    test::SauverImage(&fenetre, "fiche-eleve-date-tapee-secretaire");
    RetirerInfosEleveIdent();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    for (size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(Naissance(eleves[i]), cas[i].attendu) << cas[i].tape << " after reopening";
}

// Le champ ouvert sur aujourd'hui quand la naissance n'est pas connue : Entrée sans rien taper la
// laisse inconnue, au lieu d'y mettre la date du jour.
TEST_F(DateNaissanceTapee, EntreeSansRienTaper) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", classe, 0));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    DisposerInfosEleveIdent(&fenetre);
    ASSERT_NO_FATAL_FAILURE(Taper(eleve, ""));
    EXPECT_EQ(Naissance(eleve), 0.0);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// La date d'entrée des élèves dans une classe, tapée avec ses séparateurs dans sa fenêtre, puis
// Entrée : la date tapée, ou un refus qui garde la fenêtre ouverte sur la date d'avant.
TEST(DateEntreeTapee, FenetreDeLaDateDEntree) {
    std::vector<std::string> messages;
    const TProcAfficherMessage ancien = ProcAfficherMessage;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    const double debut = JourSaisie(2025, 9, 1), fin = JourSaisie(2026, 7, 4);
    std::vector<std::string> vus;
    QTimer minuteur;
    int etape = 0;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* saisie = d ? d->findChild<QDateEdit*>("SaisieDateEntree") : nullptr;
        if (!saisie || etape > 1) return;
        saisie->setFocus();
        // d'abord un texte qui n'est pas une date, puis une date avec des tirets
        QTest::keyClicks(saisie, etape == 0 ? "31/02/2026" : "3-11-2025");
        QTest::keyClick(saisie, Qt::Key_Return);
        vus.push_back(saisie->text().toStdString() + (d->isVisible() ? " ouverte" : " fermee"));
        ++etape;
    });
    minuteur.start(5);
    double date = JourSaisie(2025, 10, 6);
    EXPECT_TRUE(ChoisirDateEntreeEleves(date, true, debut, fin));
    QApplication::processEvents();
    ProcAfficherMessage = ancien;
    EXPECT_EQ(date, JourSaisie(2025, 11, 3));
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0], "06/10/2025 ouverte") << "refused, the date before is back";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("31/02/2026"), std::string::npos) << messages[0];
}

} // namespace
} // namespace tvl
