// The exchanges menu's command that imports the ministry's pupils extract, on the real main window
// over a copy of the demonstration base: offered to the supervisor in modification (the picture
// shows the menu with his rights), not to a teacher logged in through the teacher's entry nor in
// consultation; run with the mouse, the dialog answered: cancelled, nothing in the base's history
// and no report; validated on the hand-made extract of tests/data/eleves, the history's entry of
// kind 6 with the options' text and the end-of-import report shown, then closed with the mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "FichiersBaseDemo.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/CommandeImportSconet.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/common/FicheBilanImport.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "tables/TvlInformationBase.h"

namespace tvl {
namespace {

struct EntreeHistorique {
    uint8_t Genre;
    std::string Texte;
    double Date;
};

std::vector<EntreeHistorique> HistoriqueBase() {
    std::vector<EntreeHistorique> v;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            static_cast<std::vector<EntreeHistorique>*>(d)->push_back({i.Genre, i.Texte.Texte(), i.Date});
            return false;
        },
        &v);
    return v;
}

int EntreesImport(const std::vector<EntreeHistorique>& h) {
    int n = 0;
    for (const EntreeHistorique& e : h) n += e.Genre == 6;
    return n;
}

class CommandeImportSconetDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<EcransPourImportSconet> ecrans_{EcransImportSconet};

    // The exchanges menu opened on the menu bar with the mouse, the command's item.
    static QAction* Item(QMenu** ouvert) {
        QMenu* m = FicheMenus()->Menu(kMenuEchanges);
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        *ouvert = m;
        QAction* a = FicheMenus()->Action(kCmdImporterElevesDepuisSconet);
        EXPECT_NE(a, nullptr);
        return a;
    }
    static bool Offerte() {
        QMenu* m = nullptr;
        QAction* a = Item(&m);
        const bool offerte = a && a->isVisible() && a->isEnabled();
        if (m) QTest::keyClick(m, Qt::Key_Escape);
        return offerte;
    }
    void ImageMenu(const std::string& nom) {
        QMenu* m = nullptr;
        ASSERT_NE(Item(&m), nullptr);
        QPixmap p = f->grab();
        {
            QPainter peintre(&p);
            peintre.drawPixmap(f->mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab());
        }
        p.save(essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".png", "PNG");
        QTest::keyClick(m, Qt::Key_Escape);
    }
    // The dialog's answer: the hand-made extract's seven files, the options given, Importer.
    static void ChoisirExtrait(bool nouveaux, bool miseAJour) {
        EcransImportSconet.ChoisirFichiers = [=](TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                 const std::string&, bool&) {
            const std::string extrait = std::string(TVL_SOURCE_DIR) + "/tests/data/eleves/";
            const std::pair<const char*, const char*> choix[] = {
                {"BEE_GEOGRAPHIQUE", "Geographie.xml"}, {"BEE_ETABLISSEMENTS", "Etablissements.xml"}, {"BEE_COMMUN", "Commun.xml"},
                {"BEE_NOMENCLATURES", "Nomenclatures.xml"}, {"BEE_STRUCTURES", "Structures.xml"}, {"BEE_ELEVES", "Eleves.xml"},
                {"BEE_RESPONSABLES", "Responsables.xml"}};
            for (auto& f : fichiers) f->Selectionne = false;
            for (const auto& [racine, nom] : choix) {
                TFichierXML* f = base.FichierDeRacine(racine);
                EXPECT_NE(f, nullptr) << racine;
                if (!f) return false;
                f->Chemin = extrait + nom;
                f->Selectionne = true;
            }
            base.ImporterNouveauxEleves = nouveaux;
            base.MettreAJourEleves = miseAJour;
            return true;
        };
    }
    // The command clicked in its menu, as the user does.
    static void Lancer() {
        QMenu* m = nullptr;
        QAction* a = Item(&m);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

// The supervisor in modification is offered the command; so is an administrator of the office.
TEST_F(CommandeImportSconetDemo, OfferteALAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EXPECT_TRUE(Offerte());
    ASSERT_NO_FATAL_FAILURE(ImageMenu("import-eleves-menu-superviseur"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    static constexpr ::essai::CompteEssai kChef{"ADM", "ADMIN"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{{kChef, "Direction", ngAdministration}});
    ASSERT_TRUE(connexion_->Connecter(kChef));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(Offerte()) << "an administrator who is not the supervisor";
}

// Neither in consultation nor to an office user of a modification group that is not an
// administrators' one.
TEST_F(CommandeImportSconetDemo, NiEnConsultationNiHorsAdministration) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    EXPECT_FALSE(Offerte()) << "in consultation";
    ASSERT_NO_FATAL_FAILURE(ImageMenu("import-eleves-menu-consultation"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kSecretaire));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(Offerte()) << "the office's secretary, every right but not an administrator";
}

// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class CommandeImportSconetEnseignant : public CommandeImportSconetDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(CommandeImportSconetEnseignant, PasPourUnEnseignant) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(2));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, 2, false));
    EXPECT_FALSE(Offerte()) << "a teacher";
}

// The dialog cancelled: no entry in the base's history, no report.
TEST_F(CommandeImportSconetDemo, DialogueAnnule) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::vector<EntreeHistorique> avant = HistoriqueBase();
    int dialogues = 0, bilans = 0;
    EcransImportSconet.ChoisirFichiers = [&](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string&,
                                             bool&) {
        ++dialogues;
        return false;
    };
    EcransImportSconet.AfficherBilan = [&](const TBilanImport&) { ++bilans; };
    ASSERT_NO_FATAL_FAILURE(Lancer());
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(bilans, 0);
    EXPECT_EQ(HistoriqueBase().size(), avant.size());
    EXPECT_EQ(EntreesImport(HistoriqueBase()), EntreesImport(avant));
}

// Importer on the hand-made extract, each pair of options: the history gains one entry of kind 6
// dated now whose text says the options, and the report is shown and closed with the mouse.
TEST_F(CommandeImportSconetDemo, ImporterEcritLHistoriqueEtMontreLeBilan) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    // the screens of the transfer answered without a change, should they open
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t) { return 1; };
    EcransImportSconet.MettreEnCorrespondanceEleves = [](ModeCorrespondanceEleves) { return BilanCorrespondanceEleves{1, {}, {}}; };
    EcransImportSconet.ConfirmerChangementsClasses = [](bool, int, bool, std::vector<ChangementNonApplique>*) { return 2; };
    struct Cas {
        bool Nouveaux, MiseAJour;
        const char* Texte;
    };
    for (const Cas& c : {Cas{true, true, "0"}, Cas{true, false, "1"}, Cas{false, true, "2"}, Cas{false, false, "2"}}) {
        SCOPED_TRACE(c.Texte);
        ChoisirExtrait(c.Nouveaux, c.MiseAJour);
        const std::vector<EntreeHistorique> avant = HistoriqueBase();
        const double debut = Maintenant();
        int bilans = 0;
        {
            test::Repondeur<TFicheBilanImport> r([&](TFicheBilanImport* fb) {
                ++bilans;
                if (bilans == 1 && c.Nouveaux && c.MiseAJour) test::SauverImage(fb, "import-eleves-bilan-superviseur");
                QTest::mouseClick(fb->BtnFermer, Qt::LeftButton);
            });
            ASSERT_NO_FATAL_FAILURE(Lancer());
        }
        EXPECT_EQ(bilans, 1);
        const std::vector<EntreeHistorique> apres = HistoriqueBase();
        ASSERT_EQ(apres.size(), avant.size() + 1);
        ASSERT_EQ(EntreesImport(apres), EntreesImport(avant) + 1);
        std::vector<EntreeHistorique> nouvelles;
        for (const EntreeHistorique& e : apres) {
            bool connue = false;
            for (const EntreeHistorique& a : avant) connue |= a.Genre == e.Genre && a.Texte == e.Texte && a.Date == e.Date;
            if (!connue) nouvelles.push_back(e);
        }
        ASSERT_EQ(nouvelles.size(), 1u);
        EXPECT_EQ(nouvelles[0].Genre, 6);
        EXPECT_EQ(nouvelles[0].Texte, c.Texte);
        EXPECT_GE(nouvelles[0].Date, debut);
        EXPECT_LE(nouvelles[0].Date, Maintenant());
        EXPECT_TRUE(messages.empty()) << messages.back();
        messages.clear();
    }
}

// A reading that fails (a file gone before Importer, a file refused for its missing parameters
// block): its message shown, nothing written, neither the history's entry nor the report.
TEST_F(CommandeImportSconetDemo, LectureEnEchecSansHistoriqueNiBilan) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const QString sansParametres = dossier.filePath("SansParametres.xml");
    {
        QFile f(sansParametres);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<DONNEES/>\n</BEE_ELEVES>\n");
    }
    struct Cas {
        const char* Nom;
        std::string Chemin;
    };
    const Cas cas[] = {{"a file gone", dossier.filePath("Disparu.xml").toStdString()},
                       {"a file refused", sansParametres.toStdString()}};
    int bilans = 0;
    EcransImportSconet.AfficherBilan = [&](const TBilanImport&) { ++bilans; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EcransImportSconet.ChoisirFichiers = [&](TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                 const std::string&, bool&) {
            for (auto& f : fichiers) f->Selectionne = false;
            TFichierXML* f = base.FichierDeRacine("BEE_ELEVES");
            EXPECT_NE(f, nullptr);
            if (!f) return false;
            f->Chemin = c.Chemin;
            f->Selectionne = true;
            return true;
        };
        const std::vector<EntreeHistorique> avant = HistoriqueBase();
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(Lancer());
        EXPECT_EQ(bilans, 0);
        EXPECT_EQ(HistoriqueBase().size(), avant.size());
        EXPECT_EQ(messages.size(), 1u) << "the reading's refusal is said";
    }
}

// The class matching cancelled: the transfer undone, its message shown, and neither the history's
// entry nor the report, the base's files as they were.
TEST_F(CommandeImportSconetDemo, ImportAbandonneSansHistoriqueNiBilan) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    int formes = 0, bilans = 0;
    EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t) {
        ++formes;
        return 2;
    };
    EcransImportSconet.AfficherBilan = [&](const TBilanImport&) { ++bilans; };
    ChoisirExtrait(true, true);
    const std::vector<EntreeHistorique> avant = HistoriqueBase();
    const std::string nomBase = QFileInfo(TVL_BASE_DEMO).completeBaseName().toStdString();
    const auto fichiers = ::essai::FichiersBaseDemo(dossier.path(), QString::fromStdString(nomBase));
    ASSERT_NO_FATAL_FAILURE(Lancer());
    EXPECT_EQ(::essai::EcartsFichiersTables(fichiers, ::essai::FichiersBaseDemo(dossier.path(), QString::fromStdString(nomBase))), "");
    ASSERT_GE(formes, 1) << "the extract's classes are not the base's: the form is asked";
    EXPECT_EQ(bilans, 0);
    EXPECT_EQ(HistoriqueBase().size(), avant.size());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("SconetImportAbandonne"), 0), 0u) << messages[0];
}

} // namespace
} // namespace tvl
