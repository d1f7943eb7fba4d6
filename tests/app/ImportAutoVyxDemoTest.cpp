// The scheduled import on the real main window over a copy of the demonstration base: its settings
// saved and read back after the base is closed and opened again; its dialog opened from the
// exchanges menu by an administrator and worked with the mouse and the keyboard (the picture shows
// it for the supervisor); the commands greyed for a teacher and in consultation; the run held to
// the supervisor. The hand-made product folder of tests/data/edt is the watched folder. A folder
// whose courses file cannot be read is reported once over many idle passes and tried again only at
// the next scheduled moment; an error injected in a run leaves the bracket closed, the run flag
// clear, every table file as it was and the error's report.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FichiersBaseDemo.h"
#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "marks/ConnexionNotes.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "foundation/QzFile.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "tables/ElementsImport.h"
#include "tables/services/TvlMatieres.h"
#include "timetable/FicheImportAutoVyx.h"
#include "timetable/ImportAutoVyx.h"
#include "timetable/ImportVyx.h"
#include "timetable/PiloteImportVyx.h"
#include "dialogs/Attente.h"
#include "MenusEssai.h"

namespace tvl {
namespace {

class ImportAutoVyxDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::function<double()>> horloge_{HorlogeImportAuto};
    ::essai::GardeCrochet<std::function<bool(const char*)>> panne_{PanneImportVyx};
    ::essai::GardeCrochet<EtapesImportVyx> etapes_{EtapesImportVyxCourantes()};
    ::essai::GardeCrochet<EtatImportAuto> etat_{EtatImportAutoVyx()};
    std::string sessionAvant_;
    double maintenant = 0;

    void SetUp() override {
        sessionAvant_ = LireParametreSession(kSessionBaseVyx);
        ReinitialiserEtatImportAuto();
        ReinitialiserImportVyx();
        maintenant = Maintenant();
        HorlogeImportAuto = [this] { return maintenant; };
    }
    void TearDown() override {
        EcrireParametreSession(kSessionBaseVyx, sessionAvant_);
        ReinitialiserEtatImportAuto();
        ReinitialiserImportVyx();
        FenetreSurDemo::TearDown();
    }

    // The product's folder of the hand-made case, its files written an hour ago.
    std::string Produit() {
        const QString d = dossier.filePath("vyx");
        QDir().mkpath(d);
        // the reference files' case holds the courses' case too: a whole export
        const QFileInfoList fichiers = QDir(QString(TVL_DONNEES_EDT) + "/references").entryInfoList({"*.DBF"}, QDir::Files);
        for (const QFileInfo& fi : fichiers) {
            const QString cible = d + "/" + fi.fileName();
            QFile::remove(cible);
            EXPECT_TRUE(QFile::copy(fi.absoluteFilePath(), cible));
            QFile f(cible);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        return d.toStdString();
    }
    // Every five minutes over that folder, the timetable product's.
    void Permanent(const std::string& d) {
        ParametresImportAuto p = ParametresImportAutoCourants();
        p.Mode = 3;
        p.Dossier = d;
        p.Produit = kProduitImportAutoVyx;
        p.JeuDonnees = 0x21;
        p.ProchaineExecution = 0;
        ASSERT_TRUE(ModifierParametresImportAuto(p));
    }
    // The messages holding the key's text, formatted with the product's name where it takes one.
    int Compter(const char* cle) const {
        const std::string texte = FormaterChaine(TraduireCle(cle), {"VYX"});
        int n = 0;
        for (const std::string& m : messages) n += m.find(texte) != std::string::npos ? 1 : 0;
        return n;
    }
    std::map<std::string, QByteArray> Fichiers() const {
        return essai::FichiersBaseDemo(dossier.path(), QFileInfo(TVL_BASE_DEMO).completeBaseName());
    }
    std::string Ecarts(const std::map<std::string, QByteArray>& avant) const {
        return essai::EcartsFichiersTables(avant, Fichiers());
    }

    // The menu opened on the menu bar with the mouse, the command's item.
    static QAction* Item(const char* id, QMenu** ouvert) {
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id, ouvert);
        EXPECT_TRUE(*ouvert && (*ouvert)->isVisible());
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    static void Commande(const char* id) {
        QMenu* m = nullptr;
        QAction* a = Item(id, &m);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void EtapesFaites() {
        EtapesImportVyx& e = EtapesImportVyxCourantes();
        e.Correspondances = [](bool, bool&) { return true; };
        e.AbsencesProfesseurs = [] { return true; };
        e.Cours = [](bool&) { return true; };
        e.RecalculerServices = [] { return true; };
        e.RattacherCahiers = [] { return true; };
    }
};

// The block as saved is the block read after the base is closed and opened again.
TEST_F(ImportAutoVyxDemo, LesReglagesSontRelusApresReouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EXPECT_EQ(ParametresImportAutoCourants().Mode, 0) << "the demonstration base has it off";
    ParametresImportAuto p;
    p.Mode = 1;
    p.Heure = EncoderHeure(7, 45, 0, 0);
    p.Frequence = 4;
    p.Dossier = "/srv/export vyx";
    p.DatesSauvees = {46000.5, 0, 0, 46000.25, 45999.75};
    p.JeuDonnees = 0x21;
    p.ProchaineExecution = std::floor(Maintenant()) + 30 + EncoderHeure(7, 45, 0, 0); // no check due meanwhile
    ASSERT_TRUE(ModifierParametresImportAuto(p));
    ASSERT_TRUE(ModifierMotProblemesImport(0x0104));
    const BlocImportAuto avant = Entete.Parametres344;
    ASSERT_TRUE(FermerBaseApresConfirmation());
    Entete.Parametres344.fill(0);
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Entete.Parametres344, avant);
    const ParametresImportAuto q = ParametresImportAutoCourants();
    EXPECT_EQ(q.Mode, 1);
    EXPECT_EQ(q.Heure, p.Heure);
    EXPECT_EQ(q.Dossier, "/srv/export vyx");
    EXPECT_EQ(q.DatesSauvees, p.DatesSauvees);
    EXPECT_EQ(q.MotProblemes, 0x0104);
    EXPECT_EQ(MotProblemesImportVyx(), 0x0104);
    EXPECT_EQ(q.ProchaineExecution, p.ProchaineExecution);
}

// The dialog from the exchanges menu: switched on with the mouse (a fixed hour one hour from now),
// then every three hours chosen with the keyboard, then Valider; the block is the base's after it
// is opened again. The planning product's command asks first, and opens nothing on No.
TEST_F(ImportAutoVyxDemo, LeDialogueDepuisLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string d = Produit();
    EcrireParametreSession(kSessionBaseVyx, d);
    maintenant = EncoderDate(2026, 10, 12) + EncoderHeure(10, 20, 0, 0);
    ::essai::GardeCrochet<std::function<decltype(SaisirImageDansRectangle)>> saisie_{ProcSaisirImageDansRectangle};
    ProcSaisirImageDansRectangle = [](QWidget*, TTypeDonnee, const vcl::TRect&, const char*, bool, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, std::string& texte) {
        texte = "07:45";
        return true;
    };
    int vus = 0;
    {
        test::Repondeur<TFicheImportAutoVyx> r([&](TFicheImportAutoVyx* fi) {
            ++vus;
            EXPECT_FALSE(fi->CBActivationImportAuto->isChecked());
            EXPECT_FALSE(fi->RBHeureFixe->isEnabled()) << "greyed while off";
            EXPECT_EQ(fi->PanelRepertoire->text().toStdString(), d) << "the product's folder of the session";
            QTest::mouseClick(fi->CBActivationImportAuto, Qt::LeftButton);
            EXPECT_TRUE(fi->RBHeureFixe->isChecked());
            EXPECT_EQ(fi->PanelHeureImport->text(), "11:20") << "one hour from now";
            EXPECT_NEAR(fi->Parametres().ProchaineExecution, maintenant + 1.0 / 24, 1e-7);
            // the hour typed in place
            QTest::mouseClick(fi->PanelHeureImport, Qt::LeftButton);
            EXPECT_EQ(fi->PanelHeureImport->text(), "07:45");
            EXPECT_NEAR(fi->Parametres().ProchaineExecution, EncoderDate(2026, 10, 13) + EncoderHeure(7, 45, 0, 0), 1e-7)
                << "7:45 has passed today";
            QTest::mouseClick(fi->RBFrequenceFixe, Qt::LeftButton, {}, QPoint(8, fi->RBFrequenceFixe->height() / 2));
            EXPECT_TRUE(fi->CBFrequence->isEnabled());
            EXPECT_FALSE(fi->PanelHeureImport->isEnabled());
            fi->CBFrequence->setFocus();
            QTest::keyClick(fi->CBFrequence, Qt::Key_Down);
            QTest::keyClick(fi->CBFrequence, Qt::Key_Down);
            EXPECT_EQ(fi->Parametres().Frequence, 3);
            test::SauverImage(fi, "import-auto-vyx-superviseur");
            QTest::mouseClick(fi->BtnValider, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Commande("CmdImportAutoVyx"));
        TVL_ATTENDRE_QUE((vus) == (1));
        ASSERT_EQ(vus, 1);
    }
    ParametresImportAuto p = ParametresImportAutoCourants();
    EXPECT_EQ(p.Mode, 2);
    EXPECT_EQ(p.Frequence, 3);
    EXPECT_EQ(p.Produit, kProduitImportAutoVyx);
    EXPECT_EQ(p.JeuDonnees, 0x21);
    EXPECT_EQ(p.Dossier, d);

    // the other product's command: the question, answered No by the fixture's boxes
    messages.clear();
    vus = 0;
    {
        test::Repondeur<TFicheImportAutoVyx> r([&](TFicheImportAutoVyx* fi) {
            ++vus;
            QTest::mouseClick(fi->BtnAnnuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Commande("CmdImportAutoDm"));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(FormaterChaine(TraduireCle("EcnMenusImportAutoDejaActif"), {"VYX"})), std::string::npos);
        EXPECT_NE(messages[0].find(FormaterChaine(TraduireCle("EcnMenusImportAutoRemplacerPar"), {"DRUMELIN"})), std::string::npos);
        EXPECT_EQ(vus, 0) << "No opens nothing";
        // Yes: the planning product's dialog, off for it, the Vyx block kept on Annuler
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrYes);
        };
        ASSERT_NO_FATAL_FAILURE(Commande("CmdImportAutoDm"));
        TVL_ATTENDRE_QUE((vus) == (1));
        ASSERT_EQ(vus, 1);
    }
    EXPECT_EQ(ParametresImportAutoCourants().Mode, 2);
    EXPECT_EQ(ParametresImportAutoCourants().Produit, kProduitImportAutoVyx);

    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    p = ParametresImportAutoCourants();
    EXPECT_EQ(p.Mode, 2);
    EXPECT_EQ(p.Frequence, 3);
    EXPECT_EQ(p.Dossier, d);
}

// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class ImportAutoVyxEnseignant : public ImportAutoVyxDemo {
public:
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

// A teacher logged in through the teacher's entry is not offered the commands.
TEST_F(ImportAutoVyxEnseignant, PasPourUnEnseignant) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(2));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, 2, false));
    QMenu* m = nullptr;
    for (const char* id : {"CmdImportAutoVyx", "CmdImportAutoDm"}) {
        QAction* a = Item(id, &m);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled() && a->isVisible()) << id << " for a teacher";
        QTest::keyClick(m, Qt::Key_Escape);
    }
}

// Nobody in consultation is offered the commands, nor does the check run for an administrator who
// is not the supervisor.
TEST_F(ImportAutoVyxDemo, NiConsultationNiAutreAdministrateur) {
    {
        connexion_.emplace();
        ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
        QMenu* m = nullptr;
        for (const char* id : {"CmdImportAutoVyx", "CmdImportAutoDm"}) {
            QAction* a = Item(id, &m);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isEnabled()) << id << " in consultation";
            if (std::strcmp(id, "CmdImportAutoDm") == 0) {
                QPixmap p = f->grab();
                {
                    QPainter peintre(&p);
                    peintre.drawPixmap(f->mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab());
                }
                p.save(essai::DossierArtefacts() + "/import-auto-menu-consultation.png", "PNG");
            }
            QTest::keyClick(m, Qt::Key_Escape);
        }
        ASSERT_TRUE(FermerBaseApresConfirmation());
    }
    // an administrator of the office, not the supervisor: the files wait, nothing is looked at
    static constexpr ::essai::CompteEssai kChef{"ADM", "ADMIN"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{{kChef, "Direction", ngAdministration}});
    ASSERT_TRUE(connexion_->Connecter(kChef));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(Permanent(Produit()));
    for (int i = 0; i < 3; ++i) VerifierImportAutomatique();
    EXPECT_FALSE(EtatImportAutoVyx().EnAttente);
    EXPECT_EQ(EtatImportAutoVyx().DatesCourantes[0], 0) << "no file was looked at";
}

// The courses file cannot be read (a folder stands in its place): one report over many idle passes,
// one attempt per scheduled moment (five minutes in the permanent mode), the saved dates kept; once
// it is readable the import runs and the dates are saved.
TEST_F(ImportAutoVyxDemo, UnFichierIllisibleNEstSignaleQuUneFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EtapesFaites();
    const std::string d = Produit();
    const QString cours = QString::fromStdString(d) + "/VYX_COURS.DBF";
    ASSERT_TRUE(QFile::rename(cours, cours + ".mis-de-cote"));
    ASSERT_TRUE(QDir().mkdir(cours));
    ASSERT_NO_FATAL_FAILURE(Permanent(d));
    maintenant += 1.0 / 24;
    int lectures = 0;
    PanneImportVyx = [&](const char* etape) {
        lectures += std::strcmp(etape, "lecture") == 0 ? 1 : 0;
        return false;
    };
    messages.clear();
    for (int i = 0; i < 8; ++i) VerifierImportAutomatique();
    EXPECT_EQ(Compter("TvlVyxAnnulPasDeDBF"), 1) << "one report";
    EXPECT_EQ(lectures, 0);
    EXPECT_EQ(MotProblemesImportVyx(), 0) << "reported and cleared";
    EXPECT_EQ(ParametresImportAutoCourants().DatesSauvees[0], 0) << "kept, to import the change later";
    EXPECT_FALSE(EtatImportAutoVyx().EnAttente) << "not tried again before its next moment";

    // five minutes later: tried again, the same failure not reported again
    maintenant += 6.0 / (24 * 60);
    VerifierImportAutomatique();
    EXPECT_TRUE(EtatImportAutoVyx().EnAttente);
    for (int i = 0; i < 4; ++i) VerifierImportAutomatique();
    EXPECT_EQ(Compter("TvlVyxAnnulPasDeDBF"), 1);
    EXPECT_FALSE(EtatImportAutoVyx().EnAttente);

    // readable again: at the next moment the import runs and the dates are saved
    ASSERT_TRUE(QDir().rmdir(cours));
    ASSERT_TRUE(QFile::rename(cours + ".mis-de-cote", cours));
    {
        QFile f(cours);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    maintenant += 6.0 / (24 * 60);
    VerifierImportAutomatique();
    VerifierImportAutomatique();
    EXPECT_EQ(lectures, 1);
    EXPECT_EQ(ProfondeurVerrou, 0);
    EXPECT_EQ(ParametresImportAutoCourants().DatesSauvees[0], TFile::DateModification(cours.toStdString()));
    for (int i = 0; i < 4; ++i) VerifierImportAutomatique();
    EXPECT_EQ(lectures, 1) << "nothing changed since";
    EXPECT_EQ(Compter("TvlVyxAnnulPasDeDBF"), 1);
}

// An error raised in the middle of an automatic run: the bracket closed, the run
// flag clear, every table file as before, and the error's report shown (its bit then cleared).
TEST_F(ImportAutoVyxDemo, UneErreurEnCoursDImportRemetToutEnPlace) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EtapesFaites();
    // the product's calendar is not the base's, so the run would stop at its checks: the error comes
    // right after the reading, which changed the base
    EtapesImportVyxCourantes().LireFichiers = [] {
        LireFichiersImport();
        return CreerMatiere("IMPORTEE", "IMP", 0, 0, false);
    };
    PanneImportVyx = [](const char* etape) { return std::strcmp(etape, "lecture") == 0; };
    ASSERT_NO_FATAL_FAILURE(Permanent(Produit()));
    const std::map<std::string, QByteArray> avant = Fichiers();
    ASSERT_GT(avant.size(), 20u);
    messages.clear();
    VerifierImportAutomatique();
    ASSERT_TRUE(EtatImportAutoVyx().EnAttente);
    VerifierImportAutomatique();
    EXPECT_EQ(ProfondeurVerrou, 0) << "the bracket is closed";
    EXPECT_FALSE(EtatImportAutoVyx().EnCours) << "the run flag is clear";
    EXPECT_EQ(ImportVyx().TypeImport, kImportAucun);
    EXPECT_EQ(ImportVyx().DonneesAImporter, 0u);
    EXPECT_EQ(Ecarts(avant), "");
    EXPECT_FALSE(MatieresChercherParLibelleEtCode("IMPORTEE", "IMP"));
    EXPECT_EQ(Compter("TvlVyxAnnulErreurImport"), 1) << "the error's bit, reported";
    EXPECT_EQ(MotProblemesImportVyx(), 0);
    EXPECT_FALSE(TableElementsImport) << "the list freed";
    // the next passes find nothing new: the run's dates were saved
    for (int i = 0; i < 4; ++i) VerifierImportAutomatique();
    EXPECT_EQ(Compter("TvlVyxAnnulErreurImport"), 1);
}

// The report of the problem word to the supervisor, as a table: the later bit of the titled list
// wins, the untitled ones count only without a titled one, the product names the message and the
// title, and the word is 0 afterwards.
TEST_F(ImportAutoVyxDemo, LeBilanDuMotDeProblemes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string dossier = "/srv/export vyx";
    const auto avec = [](const char* cle, const char* produit) { return FormaterChaine(TraduireCle(cle), {produit}); };
    const struct {
        uint8_t Produit;
        uint16_t Mot;
        std::string Message, Titre;
    } cas[] = {
        {kProduitImportAutoVyx, 0x0020, avec("TvlVyxAnnulLibellesHeure", "VYX"), "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoVyx, 0x0042, avec("TvlVyxAnnulParametresGrille", "VYX"), "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoVyx, 0x2008, avec("TvlVyxAnnulJoursOuvres", "VYX"), "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoVyx, 0x2004, avec("TvlVyxAnnulPremierJourSemaineDifferent", "VYX"), "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoVyx, 0x0110, TraduireCle("TvlVyxAnnulPasDeDBF") + dossier, "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoVyx, 0x0C00, TraduireCle("TvlVyxAnnulationCahierDeTextes"), "TvlVyxAbsProfImportAnnule"},
        {kProduitImportAutoPlanning, 0x0004, avec("TvlVyxAnnulPremierLundi", "DRUMELIN"), "TvlDmImportAnnule"},
        {kProduitImportAutoVyx, 0x0200, TraduireCle("TvlVyxImportSuppDJ") + dossier + " " + TraduireCle("TvlVyxImportSontCorrects"), ""},
        {kProduitImportAutoVyx, 0x0680, TraduireCle("TvlVyxAnnulChgtClasse"), ""},
        {kProduitImportAutoVyx, 0x0080, "", ""},
    };
    std::vector<std::pair<std::string, std::string>> vus;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
        vus.emplace_back(texte, titre);
        return int(vcl::mrOk);
    };
    for (const auto& c : cas) {
        ParametresImportAuto p = ParametresImportAutoCourants();
        p.Produit = c.Produit;
        p.Dossier = dossier;
        ASSERT_TRUE(ModifierParametresImportAuto(p));
        ASSERT_TRUE(ModifierMotProblemesImport(c.Mot));
        vus.clear();
        EXPECT_TRUE(AfficherBilanImportAuto()) << std::hex << c.Mot;
        if (c.Message.empty()) {
            EXPECT_TRUE(vus.empty()) << std::hex << c.Mot;
        } else {
            ASSERT_EQ(vus.size(), 1u) << std::hex << c.Mot;
            EXPECT_EQ(vus[0].first, c.Message) << std::hex << c.Mot;
            EXPECT_EQ(vus[0].second, c.Titre.empty() ? "" : TraduireCle(c.Titre.c_str())) << std::hex << c.Mot;
        }
        EXPECT_EQ(MotProblemesImportVyx(), 0) << std::hex << c.Mot;
    }
}

// A damaged courses file in the watched folder: its reader's message is shown once, and only once
// the run has let the base go, so that nobody waits on a click while the base is held.
TEST_F(ImportAutoVyxDemo, UnFichierAbimeEstSignaleUneFoisHorsDuVerrou) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EtapesFaites();
    const std::string d = Produit();
    {
        QFile f(QString::fromStdString(d) + "/VYX_COURS.DBF");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("ceci n'est pas un fichier dBase");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    ASSERT_NO_FATAL_FAILURE(Permanent(d));
    std::vector<int32_t> profondeurs;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        profondeurs.push_back(ProfondeurVerrou);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    messages.clear();
    for (int i = 0; i < 6; ++i) VerifierImportAutomatique();
    ASSERT_FALSE(messages.empty()) << "the damaged file is told";
    for (size_t i = 0; i < profondeurs.size(); ++i) EXPECT_EQ(profondeurs[i], 0) << messages[i];
    std::map<std::string, int> fois;
    for (const std::string& m : messages) ++fois[m];
    for (const auto& [m, n] : fois) EXPECT_EQ(n, 1) << m;
    EXPECT_EQ(ProfondeurVerrou, 0);
}

} // namespace
} // namespace tvl
