// What an administrator typed on the users screen (not the supervisor) reaches on the demonstration
// base: File > "Importer les absences d'une autre base" brings an absence of another base and
// closes it on Yes, kept once the base is saved and opened again; the teachers' marks files come
// back through Échanges and through the teachers list's button. Pictures with ADM's rights:
// import-absences-autre-base-*-ADM.png, import-notes-administrateur-*-ADM.png.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/EcritureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurImports{"AD", "ADMIN7"};

class ImportsAdministrateurDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<ImportsPourEcrans> imports_{ImportsEcrans};
    std::vector<std::string> questions;

    void SetUp() override {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurImports, "Dupuis Admin"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurImports, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_EQ(CodeUtilisateurCourant, kAdministrateurImports.Login);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (boutons & mbOK) {
                messages.push_back(texte);
                return int(vcl::mrOk);
            }
            questions.push_back(texte);
            return int(vcl::mrYes);
        };
    }
    void TearDown() override {
        FinaliserFichiersNotesProfesseurs();
        FenetreSurDemo::TearDown();
    }

    // A command of a menu of the bar, clicked with the mouse; False when it is not offered.
    static bool CliquerCommande(const char* menu, const char* id, const std::string& photo = {}) {
        QMenu* m = FicheMenus()->Menu(menu);
        QAction* a = FicheMenus()->Action(id);
        if (!m || !a) return false;
        FicheMenus()->ActualiserCommandes();
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        if (!m->isVisible()) return false;
        if (!photo.empty()) test::SauverImage(m, photo);
        if (!a->isVisible() || !a->isEnabled()) {
            QTest::keyClick(m, Qt::Key_Escape);
            essai_coquille::TournerJusquAOisivete();
            return false;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
        return true;
    }

    // The pupil's absences starting at that place, their end places.
    static std::vector<uint32_t> FinsDesAbsences(uint32_t eleve, uint32_t debut) {
        std::vector<uint32_t> fins;
        UniteAbsences().Parcourir(1, [&] {
            if (AbsenceCourante().Eleve == eleve && AbsenceCourante().PlaceDebut == debut) fins.push_back(AbsenceCourante().PlaceFin);
            return false;
        });
        return fins;
    }

    // A teacher of the demo with services, other than those given.
    static uint32_t ProfesseurAvecServices(const std::vector<uint32_t>& sauf) {
        uint32_t trouve = 0;
        UniteProfesseurs().Parcourir(1, [&] {
            const uint32_t n = StockageNumeroRecordCourant(UniteProfesseurs().Table());
            if (ProfesseurCourant().Ident <= 1 || std::find(sauf.begin(), sauf.end(), n) != sauf.end()) return false;
            bool services = false;
            ProfesseurParcourirServices(
                n,
                [](void* d) {
                    *static_cast<bool*>(d) = true;
                    return true;
                },
                &services);
            if (services) trouve = n;
            return services;
        });
        return trouve;
    }
};

// The other base: this base with one open absence more, written as one file dated within the
// school year; the absence then taken away here. The administrator imports it by the File menu:
// the question on the open absence, Yes, the absence closed at the end of the file's day; saved,
// the base opened again: it is there, once.
TEST_F(ImportsAdministrateurDemo, AbsencesDUneAutreBaseParLeMenuFichier) {
    uint32_t eleve = 0;
    UniteEleves().Parcourir(1, [&] {
        if (EleveCourant().Nom.Longueur == 0) return false;
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        return true;
    });
    ASSERT_NE(eleve, 0u);
    const std::string nom = LireEnregistrement<Eleve>(UniteEleves(), eleve)->Nom.Texte();
    const double premier = LireCalendrier().PremierJour;
    uint32_t debut = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(premier + 21, debut));
    ASSERT_TRUE(FinsDesAbsences(eleve, debut).empty());
    const uint32_t absences = UniteAbsences().Compter();
    const std::string autre = dossier.filePath("autre/Autre.TVL").toStdString();
    ASSERT_TRUE(QDir().mkpath(dossier.filePath("autre")));
    {
        const auto nomEnregistre = ParametresBaseCourante().NomBaseEnregistre;
        ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, kPlaceOuverte, 0));
        const uint32_t n = StockageNumeroRecordCourant(UniteAbsences().Table());
        ASSERT_TRUE(EnregistrerFichierBase(autre, true));
        ASSERT_TRUE(AbsencesSupprimerParNumero(n));
        ParametresBaseCourante().NomBaseEnregistre = nomEnregistre;
    }
    ASSERT_EQ(UniteAbsences().Compter(), absences);
    // the file's day: the question names it, the absence ends with it
    const double jour = premier + 30;
    {
        QFile fichier(QString::fromStdString(autre));
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        const QDate d = QDate(1899, 12, 30).addDays(qint64(jour));
        ASSERT_TRUE(fichier.setFileTime(QDateTime(d, QTime(15, 0)), QFileDevice::FileModificationTime));
    }
    uint32_t lendemain = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(jour + 1, lendemain));

    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            EXPECT_EQ(d->objectName().toStdString(), "DialogueImportAbsencesAutreBase");
            test::SauverImage(d, "import-absences-autre-base-dialogue-ADM");
            test::ChoisirFichier(d, QString::fromStdString(autre));
        });
        ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdImporterAbsencesAutreBase", "import-absences-autre-base-menu-ADM"));
    }
    ASSERT_TRUE(choisi);
    ASSERT_EQ(questions.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_NE(questions[0].find(FormaterDateHeure("dd/mm/yyyy", jour)), std::string::npos) << questions[0];
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlImportAbsenceReussi")), std::string::npos) << messages.back();
    EXPECT_EQ(FinsDesAbsences(eleve, debut), std::vector<uint32_t>{lendemain - 1});
    EXPECT_EQ(UniteAbsences().Compter(), absences + 1);
    EXPECT_FALSE(std::filesystem::exists(dossier.filePath("autre/Autre.sem").toStdString()));
    test::SauverImage(f, "import-absences-autre-base-fin-ADM");

    // saved, then opened again as File > Open does
    ASSERT_TRUE(CliquerCommande("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    TPositionSauvee p(UniteEleves().Table());
    uint32_t revenu = 0;
    UniteEleves().Parcourir(1, [&] {
        if (EleveCourant().Nom.Texte() != nom) return false;
        revenu = StockageNumeroRecordCourant(UniteEleves().Table());
        return true;
    });
    EXPECT_EQ(FinsDesAbsences(revenu, debut), std::vector<uint32_t>{lendemain - 1});
    EXPECT_EQ(UniteAbsences().Compter(), absences + 1);
}

// The marks files of two teachers with services, generated for them; the administrator brings the
// first back by Échanges and the second by the teachers list's button: each merged and marked
// imported, no lock left, nobody doubled.
TEST_F(ImportsAdministrateurDemo, FichiersDeNotesParEchangesEtParLaListe) {
    const uint32_t p1 = ProfesseurAvecServices({});
    const uint32_t p2 = ProfesseurAvecServices({p1});
    ASSERT_NE(p1, 0u);
    ASSERT_NE(p2, 0u);
    const std::string notes = dossier.filePath("notes").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)));
    ImportsEcrans.ChoisirDossier = [&](const std::string&, const LongSet&, bool, bool&, std::string&) { return notes; };
    LongSet e;
    LongSetInitialiser(e);
    LongSetAjouter(p1, e);
    LongSetAjouter(p2, e);
    GenererFichiersProfesseurs(e, false);
    LongSetLiberer(e);
    std::vector<std::string> fichiers;
    for (const auto& x : std::filesystem::directory_iterator(notes))
        if (x.path().extension() == ".dvr") fichiers.push_back(x.path().string());
    std::sort(fichiers.begin(), fichiers.end());
    // the program's own spelling of each path, which its routines take
    std::vector<std::string> chemins;
    for (const std::string& x : fichiers) chemins.push_back(win::ProgramPath(x).value_or(x));
    ASSERT_EQ(fichiers.size(), 2u) << essai_coquille::MessagesVus(messages);
    const auto mot46 = [](const std::string& chemin) {
        std::ifstream in(chemin, std::ios::binary);
        unsigned char o[48] = {};
        in.read(reinterpret_cast<char*>(o), 48);
        return unsigned(o[46] | (o[47] << 8));
    };
    for (size_t i = 0; i < fichiers.size(); ++i) {
        MarquerFichierImporte(chemins[i], 1);
        ASSERT_EQ(mot46(fichiers[i]), 1u);
    }
    const uint32_t professeurs = UniteProfesseurs().Compter();
    messages.clear();

    bool choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            EXPECT_EQ(d->objectName().toStdString(), "DialogueImportFichiersNotes");
            test::ChoisirFichier(d, QString::fromStdString(fichiers[0]));
        });
        ASSERT_TRUE(CliquerCommande(kMenuEchanges, "CmdImporterFichiersNotesProfesseurs", "import-notes-administrateur-echanges-ADM"));
    }
    ASSERT_TRUE(choisi);
    EXPECT_EQ(mot46(fichiers[0]), 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(mot46(fichiers[1]), 1u);

    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    essai_coquille::TournerJusquAOisivete();
    QPushButton* bouton = f->findChild<QPushButton*>("BtnImporterBase");
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    test::SauverImage(f, "import-notes-administrateur-liste-ADM");
    choisi = false;
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
            choisi = true;
            test::ChoisirFichier(d, QString::fromStdString(fichiers[1]));
        });
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(choisi);
    EXPECT_EQ(mot46(fichiers[1]), 0u) << essai_coquille::MessagesVus(messages);
    for (const auto& x : std::filesystem::directory_iterator(notes)) EXPECT_NE(x.path().extension(), ".sem");
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs) << "nobody doubled";
    EXPECT_TRUE(BaseChargee());
}

} // namespace
} // namespace tvl::essai_demo
