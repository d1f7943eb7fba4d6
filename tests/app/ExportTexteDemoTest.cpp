// The export assistant in the real main window on the demonstration base, with the rights of an
// administrator made on the users screen: reached by Échanges > "Exporter des données" on the pupils
// list, fields moved by its buttons, the preview, a format saved and loaded again (and one with
// impossible positions put right and said), an export over an existing file refused or failing that
// leaves the old file byte for byte, and the copy of the pupils list from the edit menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ComptesALEcran.h"
#include "controls/Ecran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "controls/EtatFenetre.h"
#include "controls/ListeMontree.h"
#include "controls/ParametresSession.h"
#include "imports/exports/FicheNewExport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "imports/exports/ParcoursExport.h"
#include "marks/EcoleMoyennes.h"
#include "basefile/GardesPorts.h"
#include <QTemporaryDir>
#include "controls/VclListeTriee.h"
#include "dialogs/DonneeAgents.h"
#include "people/ListeAgents.h"
#include "marks/saisie/EcnLstService.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "tables/personnes/TvlAgent.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/NetFile.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "foundation/Domaine.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurExport{"AD", "ADMIN"};

class ExportTexteDemo : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    bool oui_ = true;

    void TearDown() override {
        EcrireParametreSession("Fichier Export", "");
        EcrireParametreSession("Format Export", "");
        FenetreSurDemo::TearDown();
    }
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurExport, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurExport, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
        // the questions answered as the test says, every message kept
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return int(oui_ ? vcl::mrYes : vcl::mrNo);
            return int(vcl::mrOk);
        };
        ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
    }
    // An office user made on the users screen, the rights of his group but those unticked.
    void OuvrirBureau(::essai::CompteEssai compte, const char* nom, std::vector<essai_comptes::DroitDecoche> decoches) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{compte, nom, "Bureau", decoches, {}}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return int(oui_ ? vcl::mrYes : vcl::mrNo);
            return int(vcl::mrOk);
        };
        ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
    }
    static std::vector<int32_t> GenresOfferts(TFicheNewExport* d) {
        std::vector<int32_t> v;
        const int avant = d->CBTypeDonnees->currentIndex();
        for (int i = 0; i < d->CBTypeDonnees->count(); ++i) {
            d->CBTypeDonnees->setCurrentIndex(i);
            if (d->ExportChoisi()) v.push_back(d->ExportChoisi()->Ident);
        }
        d->CBTypeDonnees->setCurrentIndex(avant);
        return v;
    }
    // A command of a menu chosen with the mouse.
    static void Choisir(const char* menu, const char* commande) {
        QMenu* m = FicheMenus()->Menu(menu);
        ASSERT_NE(m, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QAction* a = FicheMenus()->Action(commande);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        ASSERT_TRUE(a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
    static void Cliquer(QAbstractButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    }
    static void CliquerLigne(QListWidget* l, int ligne) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    }
    static int Ligne(QListWidget* l, const char* texte) {
        for (int i = 0; i < l->count(); ++i)
            if (vcl::QStringToAnsi(l->item(i)->text()) == TraduireCle(texte)) return i;
        return -1;
    }
    static std::vector<std::string> Textes(QListWidget* l) {
        std::vector<std::string> v;
        for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
        return v;
    }
    // A button whose click opens a file dialog, the file typed in it.
    static void CliquerEtChoisir(QAbstractButton* b, const QString& chemin) {
        test::Repondeur<QFileDialog> r([&](QFileDialog* d) { test::ChoisirFichier(d, chemin); });
        Cliquer(b);
    }
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    // `agir` on the export assistant once it shows; a failed assertion returns from `agir`, and
    // the assistant still goes, so the test ends.
    static void QuandAssistantExport(bool& vu, std::function<void(TFicheNewExport*)> agir) {
        QTimer::singleShot(0, [&vu, agir] {
            auto* d = dynamic_cast<TFicheNewExport*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            vu = true;
            agir(d);
            if (d->isVisible()) d->reject();
        });
    }
};

TEST_F(ExportTexteDemo, TheAssistantMovesFieldsPreviewsKeepsFormatsAndNeverBreaksAnOldFile) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const QString sortie = dossier.filePath("EXP_ELEV.TXT"), format = dossier.filePath("Mon.FEX");
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        // the kind follows the list shown
        ASSERT_NE(d->ExportChoisi(), nullptr);
        EXPECT_EQ(d->ExportChoisi()->Ident, 4);
        QListWidget *dispo = d->ListeDisponibles, *exp = d->ListeAExporter;
        Cliquer(d->BtnAucun);
        ASSERT_EQ(exp->count(), 0);
        EXPECT_FALSE(d->BtnExporter->isEnabled());
        for (const char* cle : {"TvlImportExportEleveNom", "TvlImportExportElevePrenom", "TvlImportExportClasseEleve"}) {
            const int r = Ligne(dispo, cle);
            ASSERT_GE(r, 0) << cle;
            CliquerLigne(dispo, r);
            Cliquer(d->BtnAjouterChamps);
        }
        const std::vector<std::string> trois = Textes(exp);
        ASSERT_EQ(trois.size(), 3u);
        // up then down: the order comes back
        CliquerLigne(exp, 2);
        Cliquer(d->BtnUp);
        EXPECT_EQ(Textes(exp), (std::vector<std::string>{trois[0], trois[2], trois[1]}));
        EXPECT_EQ(exp->currentRow(), 1);
        Cliquer(d->BtnDown);
        EXPECT_EQ(Textes(exp), trois);
        // out and in again
        CliquerLigne(exp, 2);
        Cliquer(d->BtnSupprimerChamps);
        EXPECT_EQ(exp->count(), 2);
        CliquerLigne(dispo, Ligne(dispo, "TvlImportExportClasseEleve"));
        Cliquer(d->BtnAjouterChamps);
        EXPECT_EQ(Textes(exp), trois);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        if (!d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        // the preview: the header, then at most 30 pupils
        ASSERT_GE(d->AffListe->count(), 2);
        EXPECT_LE(d->AffListe->count(), 31);
        EXPECT_EQ(d->AffListe->item(0)->text().count(';'), 2) << d->AffListe->item(0)->text().toStdString();
        test::SauverImage(d, "fiche-new-export-eleves-administrateur");

        // the format saved, changed, loaded again
        CliquerEtChoisir(d->BtnSaveFormat, format);
        EXPECT_TRUE(QFile::exists(format));
        EXPECT_EQ(d->LabelNomFichierFormat->text(), QString("Mon"));
        EXPECT_FALSE(d->BtnSaveFormat->isEnabled());
        Cliquer(d->BtnTous);
        EXPECT_GT(exp->count(), 3);
        CliquerEtChoisir(d->BtnLoadFormat, format);
        EXPECT_EQ(Textes(exp), trois);
        EXPECT_TRUE(d->SepPointVirgule->isChecked());

        // a format from elsewhere placing two fields at one column and one at 9999: put right and said
        QFile hostile(dossier.filePath("Hostile.FEX"));
        ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
        hostile.write("[General]\r\nType=2\r\nSeparateur=59\r\nAvecEntete=1\r\n[Groupe4]\r\nCol2_0=1\r\nCol3_0=1\r\nCol5_0=9999\r\n");
        hostile.close();
        messages.clear();
        CliquerEtChoisir(d->BtnLoadFormat, dossier.filePath("Hostile.FEX"));
        ASSERT_GE(exp->count(), 1);
        EXPECT_EQ(exp->item(0)->text().toStdString(), trois[0]);
        EXPECT_GE(Ligne(dispo, "TvlImportExportElevePrenom"), 0);
        EXPECT_GE(Ligne(dispo, "TvlImportExportClasseEleve"), 0);
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find("Hostile"), std::string::npos) << messages.back();
        CliquerEtChoisir(d->BtnLoadFormat, format);
        ASSERT_EQ(Textes(exp), trois);

        // an existing file: "Non" writes nothing; a failing disk leaves it byte for byte
        const QByteArray ancien("ancien\r\n\x01\x02\x03", 11);
        {
            QFile f(sortie);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        oui_ = false;
        CliquerEtChoisir(d->BtnExporter, sortie);
        EXPECT_EQ(Octets(sortie), ancien);
        oui_ = true;
        PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "ecrire" ? ENOSPC : 0; };
        messages.clear();
        CliquerEtChoisir(d->BtnExporter, sortie);
        PannesFichierSimulees = {};
        EXPECT_EQ(Octets(sortie), ancien);
        EXPECT_EQ(QDir(dossier.path()).entryList({"EXP_ELEV*"}, QDir::Files), QStringList{"EXP_ELEV.TXT"});
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(sortie.toStdString()), std::string::npos) << messages.back();
        // and a whole export takes its place
        CliquerEtChoisir(d->BtnExporter, sortie);
        const QByteArray ecrit = Octets(sortie);
        EXPECT_TRUE(ecrit.startsWith("Nom;")) << ecrit.left(60).toStdString();
        EXPECT_GT(ecrit.count("\r\n"), 2);
        Cliquer(d->BtnFermer);
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The marks kind by an administrator made on the users screen, from the marks tab where it is the
// kind shown first: no dBase and no header line, "< Aucun" keeps the three line heads and the
// fields every line needs, and the file read back holds a block per service with tests.
TEST_F(ExportTexteDemo, TheMarksKindWritesABlockPerServiceWithTests) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    SelectionnerOnglet(3, 2, true);
    essai_coquille::TournerJusquAOisivete();
    const QString sortie = dossier.filePath("EXP_NOT.TXT");
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, kGenreExportNotes);
        EXPECT_FALSE(d->ChoixDBase->isVisible());
        EXPECT_FALSE(d->CBChampsPremiereLigne->isVisible());
        Cliquer(d->BtnAucun);
        std::vector<std::string> gardes, exportes;
        for (const char* nom : {"ColNoteEleve0", "ColNoteEleve1", "ColNoteEleve2", "ColNoteEleve3", "ColNoteEleve7", "ColNoteEleve8",
                                "ColNoteEleve11", "ColNoteNomEleve", "ColNoteNotes"})
            gardes.push_back("* " + d->ExportChoisi()->ChampParNom(nom)->Libelle);
        for (int i = 0; i < d->ListeAExporter->count(); ++i) exportes.push_back(vcl::QStringToAnsi(d->ListeAExporter->item(i)->text()));
        EXPECT_EQ(exportes, gardes);
        ASSERT_TRUE(d->BtnTous->isEnabled());
        Cliquer(d->BtnTous);
        EXPECT_EQ(d->ListeDisponibles->count(), 0);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_GE(d->AffListe->count(), 5);
        test::SauverImage(d, "fiche-new-export-notes-administrateur");
        messages.clear();
        CliquerEtChoisir(d->BtnExporter, sortie);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnExportExportTermine")});
        // the fields changed: closing asks whether to save the format, "Non" closes without a dialog
        oui_ = false;
        Cliquer(d->BtnFermer);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), TraduireCle("EcnExporConfirmerEnregistrementFormatExport"));
        oui_ = true;
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::string texte = Octets(sortie).toStdString();
    std::vector<std::string> lignes;
    for (size_t d = 0, e; (e = texte.find("\r\n", d)) != std::string::npos; d = e + 2) lignes.push_back(texte.substr(d, e - d));
    // the service line first, no header before it; the dates, coefficients and optional flags after
    // the four leading cells (name, first name, two averages), as many test cells on each, and the
    // pupils' lines as many cells again
    ASSERT_GE(lignes.size(), 5u) << texte.substr(0, 400);
    EXPECT_NE(lignes[0].rfind(";;;;", 0), 0u) << lignes[0];
    EXPECT_TRUE(lignes[0].find(";Obligatoire;") != std::string::npos || lignes[0].find(";Facultatif;") != std::string::npos) << lignes[0];
    ASSERT_EQ(lignes[1].rfind(";;;;", 0), 0u) << lignes[1];
    ASSERT_GE(lignes[1].size(), 10u) << lignes[1];
    EXPECT_EQ(lignes[1][6], '/') << lignes[1];
    EXPECT_EQ(lignes[2].rfind(";;;;", 0), 0u) << lignes[2];
    EXPECT_EQ(lignes[3].rfind(";;;;", 0), 0u) << lignes[3];
    EXPECT_TRUE(lignes[3].find(";Obligatoire;") != std::string::npos || lignes[3].find(";Facultatif;") != std::string::npos) << lignes[3];
    const auto cellules = [](const std::string& l) { return std::count(l.begin(), l.end(), ';'); };
    EXPECT_EQ(cellules(lignes[1]), cellules(lignes[2]));
    EXPECT_EQ(cellules(lignes[1]), cellules(lignes[3]));
    EXPECT_NE(lignes[4].rfind(";", 0), 0u) << lignes[4];
    EXPECT_EQ(cellules(lignes[4]), cellules(lignes[1])) << lignes[4];
}

// The school-life kinds by an office user made on the users screen with the absences right: the
// five are offered, the absences chosen by the keyboard go out one line per absence of the base
// and are read back.
TEST_F(ExportTexteDemo, SchoolLifeKindsWithTheAbsencesRight) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau({"VS", "VIESCO"}, "Bureau vie scolaire", {}));
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    const QString sortie = dossier.filePath("EXP_ABS.TXT");
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        const std::vector<int32_t> offerts = GenresOfferts(d);
        for (int32_t g : {kGenreExportAbsences, kGenreExportAbsencesRepas, kGenreExportRetards, kGenreExportDispenses, kGenreExportInfirmerie})
            EXPECT_NE(std::find(offerts.begin(), offerts.end(), g), offerts.end()) << g;
        d->CBTypeDonnees->setFocus();
        for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Up})
            for (int k = 0; k < 24 && (!d->ExportChoisi() || d->ExportChoisi()->Ident != kGenreExportAbsences); ++k)
                QTest::keyClick(d->CBTypeDonnees, touche);
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, kGenreExportAbsences);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        test::SauverImage(d, "fiche-new-export-absences-bureau-vie-scolaire");
        CliquerEtChoisir(d->BtnExporter, sortie);
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    const QByteArray ecrit = Octets(sortie);
    EXPECT_EQ(ecrit.count("\r\n"), qsizetype(UniteAbsences().Table() ? NumerosDansIndex(UniteAbsences(), 2).size() : 0))
            << ecrit.left(300).toStdString();
    EXPECT_GT(ecrit.count("\r\n"), 0);
    // each line: the pupil's name and first name, then the dates as day/month
    const QList<QByteArray> lignes = ecrit.split('\n');
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_GE(lignes[0].count(';'), 5) << lignes[0].toStdString();
}

// Without the absences right none of the five school-life kinds is offered.
TEST_F(ExportTexteDemo, SchoolLifeKindsAbsentWithoutTheRight) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau({"SA", "SANSABS"}, "Bureau sans absences", {{"GBAbsence", "SBAccesAbsences", Droit::SBAccesAbsences}}));
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        const std::vector<int32_t> offerts = GenresOfferts(d);
        EXPECT_FALSE(offerts.empty());
        for (int32_t g : {kGenreExportAbsences, kGenreExportAbsencesRepas, kGenreExportRetards, kGenreExportDispenses, kGenreExportInfirmerie})
            EXPECT_EQ(std::find(offerts.begin(), offerts.end(), g), offerts.end()) << g;
        test::SauverImage(d, "fiche-new-export-bureau-sans-absences");
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// Guidance and the notebook, for an administrator made on the users screen: every field of each
// kind chosen with the buttons, the file read back (one line per extracted pupil, one per entry of a
// course an extracted teacher teaches) and the notebook's end message counting its notebooks.
TEST_F(ExportTexteDemo, GuidanceAndNotebookKindsWriteTheirLines) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesCahierDeTexte());
    const QString orientations = dossier.filePath("EXP_ORI.TXT"), cahiers = dossier.filePath("EXP_CDT.TXT");
    // the demonstration's notebook is empty: an entry on two courses of extracted teachers
    int faites = 0;
    for (uint32_t c : NumerosDansIndex(UniteCours(), 1)) {
        const auto cours = LireEnregistrement<Cours>(c);
        const std::vector<uint32_t> profs = ListerProfesseursDuCours(c);
        if (faites == 2 || !cours || profs.empty() || !LireEnregistrement<Professeur>(profs[0])->Extrait) continue;
        TypeDomaineHebdomadaire semaine{};
        semaine.Ajouter(TMethodesDomaine::PremiereSemaine(cours->Semaines));
        if (CreerCahierDeTexte("Essai " + std::to_string(faites), c, semaine)) ++faites;
    }
    ASSERT_EQ(faites, 2);
    const size_t eleves = EnregistrementsExportes(kGenreExportOrientations).size();
    const size_t entrees = EnregistrementsExportes(kGenreExportCahierDeTextes).size();
    ASSERT_GT(eleves, 0u);
    ASSERT_GT(entrees, 0u) << "the demonstration's notebook: " << NumerosDansIndex(UniteCahiersDeTexte(), 2).size() << " entries, "
                           << EnregistrementsExportes(kGenreExportProfesseurs).size() << " teachers extracted";
    auto exporter = [&](TFicheNewExport* d, int32_t genre, const QString& sortie, const char* image) {
        d->CBTypeDonnees->setFocus();
        for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Up})
            for (int k = 0; k < 24 && (!d->ExportChoisi() || d->ExportChoisi()->Ident != genre); ++k) QTest::keyClick(d->CBTypeDonnees, touche);
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, genre);
        if (d->BtnAucun->isEnabled()) Cliquer(d->BtnAucun);
        Cliquer(d->BtnTous);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        ASSERT_GE(d->AffListe->count(), 1);
        test::SauverImage(d, image);
        CliquerEtChoisir(d->BtnExporter, sortie);
    };
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        const std::vector<int32_t> offerts = GenresOfferts(d);
        for (int32_t g : {kGenreExportOrientations, kGenreExportCahierDeTextes})
            EXPECT_NE(std::find(offerts.begin(), offerts.end(), g), offerts.end()) << g;
        exporter(d, kGenreExportOrientations, orientations, "fiche-new-export-orientations-administrateur");
        messages.clear();
        exporter(d, kGenreExportCahierDeTextes, cahiers, "fiche-new-export-cahier-administrateur");
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    const QByteArray ori = Octets(orientations), cdt = Octets(cahiers);
    EXPECT_EQ(size_t(ori.count("\r\n")), eleves) << ori.left(300).toStdString();
    // ten fields: nine separators on every line
    for (const QByteArray& l : ori.split('\n')) {
        if (l.isEmpty()) continue;
        EXPECT_EQ(l.count(';'), 9) << l.toStdString();
    }
    EXPECT_EQ(size_t(cdt.count("\r\n")), entrees) << cdt.left(300).toStdString();
    for (const QByteArray& l : cdt.split('\n')) {
        if (l.isEmpty()) continue;
        EXPECT_GE(l.count(';'), 10) << l.toStdString();
    }
    const size_t notebooks = ParcoursExport().CahiersRencontres.size();
    ASSERT_GT(notebooks, 0u);
    const std::string attendu = notebooks >= 2 ? FormaterTexte(TraduireCle("EcnExportExportCDTTerminePluriel"), {int64_t(notebooks)})
                                               : TraduireCle("EcnExportExportCDTTermineSingulier");
    EXPECT_NE(std::find(messages.begin(), messages.end(), attendu), messages.end());
}

// Without the notebook right an office user is not offered the notebook.
TEST_F(ExportTexteDemo, NotebookAbsentWithoutItsRight) {
    ASSERT_NO_FATAL_FAILURE(
            OuvrirBureau({"SC", "SANSCDT"}, "Bureau sans cahier", {{"GBCahierDeTexte", "SBAccesCahierDeTexte", Droit::SBAccesCahierDeTexte}}));
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesCahierDeTexte());
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        const std::vector<int32_t> offerts = GenresOfferts(d);
        EXPECT_FALSE(offerts.empty());
        EXPECT_EQ(std::find(offerts.begin(), offerts.end(), kGenreExportCahierDeTextes), offerts.end());
        EXPECT_NE(std::find(offerts.begin(), offerts.end(), kGenreExportOrientations), offerts.end());
        test::SauverImage(d, "fiche-new-export-bureau-sans-cahier");
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// The teachers' web password: offered to an administrator in modification, masked in the preview,
// written in clear only after "Oui" to the warning, in a file readable by its owner only.
TEST_F(ExportTexteDemo, WebPasswordsOnlyAfterTheWarningInAnOwnerOnlyFile) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    const QString sortie = dossier.filePath("EXP_PRO.TXT");
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        // from the pupils up to the teachers, by the keyboard
        d->CBTypeDonnees->setFocus();
        for (int k = 0; k < 8 && d->ExportChoisi() && d->ExportChoisi()->Ident != 1; ++k) QTest::keyClick(d->CBTypeDonnees, Qt::Key_Up);
        ASSERT_EQ(d->ExportChoisi()->Ident, 1);
        QListWidget *dispo = d->ListeDisponibles, *exp = d->ListeAExporter;
        Cliquer(d->BtnAucun);
        for (const char* cle : {"TvlImportExportNomProfesseur", "TvlImportExportMotDePasseProfesseur"}) {
            const int r = Ligne(dispo, cle);
            ASSERT_GE(r, 0) << cle;
            CliquerLigne(dispo, r);
            Cliquer(d->BtnAjouterChamps);
        }
        ASSERT_EQ(exp->count(), 2);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        ASSERT_GE(d->LignesApercu().size(), 2u);
        for (size_t k = 1; k < d->LignesApercu().size(); ++k) {
            const std::string& l = d->LignesApercu()[k];
            EXPECT_EQ(l.substr(l.find(';') + 1), "*****") << l;
        }
        oui_ = false;
        messages.clear();
        CliquerEtChoisir(d->BtnExporter, sortie);
        EXPECT_FALSE(QFile::exists(sortie));
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.front().find("mots de passe en clair"), std::string::npos) << messages.front();
        oui_ = true;
        CliquerEtChoisir(d->BtnExporter, sortie);
        ASSERT_TRUE(QFile::exists(sortie));
        EXPECT_EQ(QFile::permissions(sortie) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        // the changed format is not kept: "Non" to the question on closing
        oui_ = false;
        messages.clear();
        Cliquer(d->BtnFermer);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnExporConfirmerEnregistrementFormatExport"));
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// The services kind chosen from the pupils list: without a services display only the services of
// the pupils selected and those of every pupil are offered, all checked first; the pupil clicked in
// the list takes his services only. A dBase choice hides the options with the header. The window
// never shrinks below its panels and its buttons.
TEST_F(ExportTexteDemo, ServicesOptionsFollowThePupilsSelected) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    TFicheListeEleves* liste = FicheListeEleves();
    ASSERT_NE(liste, nullptr);
    vcl::TRect r;
    liste->ListeEleves->Liste->RectangleCellule(0, liste->ListeEleves->Liste->FixedRows(), r);
    QTest::mouseClick(liste->ListeEleves->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        d->CBTypeDonnees->setFocus();
        for (int k = 0; k < 4 && d->ExportChoisi() && d->ExportChoisi()->Ident != 5; ++k) QTest::keyClick(d->CBTypeDonnees, Qt::Key_Down);
        ASSERT_EQ(d->ExportChoisi()->Ident, 5);
        EXPECT_TRUE(d->PanelServices->isVisible());
        EXPECT_FALSE(d->ChoixServicesSelectionnes->isVisible()) << "no services display open";
        ASSERT_TRUE(d->ChoixServicesAffiches->isVisible());
        EXPECT_EQ(d->ChoixServicesAffiches->text().toStdString(), "Les services des élèves sélectionnés");
        EXPECT_EQ(d->ChoixServicesTous->text().toStdString(), "Les services de tous les élèves");
        EXPECT_TRUE(d->ChoixServicesTous->isChecked());
        // the fields the services export needs stay; the subject added to them
        Cliquer(d->BtnAucun);
        const int ligne = Ligne(d->ListeDisponibles, "TvlConstMatiere");
        ASSERT_GE(ligne, 0);
        CliquerLigne(d->ListeDisponibles, ligne);
        Cliquer(d->BtnAjouterChamps);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        const std::vector<std::string> tous = d->LignesApercu();
        QTest::mouseClick(d->ChoixServicesAffiches, Qt::LeftButton, {}, QPoint(8, d->ChoixServicesAffiches->height() / 2));
        ASSERT_TRUE(d->ChoixServicesAffiches->isChecked());
        EXPECT_TRUE(d->FormatModifie());
        const std::vector<std::string> siens = d->LignesApercu();
        test::SauverImage(d, "fiche-new-export-services-administrateur");
        for (QRadioButton* b : {d->ChoixServicesAffiches, d->ChoixServicesTous})
            EXPECT_GE(b->width(), b->sizeHint().width()) << "the option's text whole: " << b->text().toStdString();
        EXPECT_FALSE(siens.empty());
        EXPECT_LT(siens.size(), tous.size()) << "one pupil's services, not the school's";
        // dBase: neither the header nor the group separator, so no options at all
        auto cocher = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); };
        cocher(d->ChoixDBase);
        ASSERT_TRUE(d->ChoixDBase->isChecked());
        EXPECT_FALSE(d->PanelOptions->isVisible());
        cocher(d->ChoixSeparateur);
        EXPECT_TRUE(d->PanelServices->isVisible());
        EXPECT_TRUE(d->ChoixServicesTous->isChecked()) << "each update checks all again";
        d->resize(120, 120);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_GE(d->width(), d->PanelTypeDonnees->minimumSizeHint().width());
        EXPECT_GE(d->height(), d->PanelTypeDonnees->minimumSizeHint().height() + d->PanelOptions->minimumSizeHint().height() +
                                       d->BtnExporter->minimumSizeHint().height());
        EXPECT_TRUE(d->rect().contains(d->BtnFermer->mapTo(d, d->BtnFermer->rect().bottomRight()))) << "the buttons stay inside";
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// On the services tab two services clicked in its list: the export offers only the services
// selected, checked by the user, and writes those two.
TEST_F(ExportTexteDemo, OnlyTheServicesSelectedInTheServicesTab) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(2));
    ASSERT_NE(FicheServices(), nullptr);
    QTableWidget* grille = FicheServices()->AffichageService->Grille;
    // the tab lists the services of the classes clicked on its left
    if (grille->rowCount() < 3 && FicheListeClasses() && FicheListeClasses()->Liste->isVisible()) {
        QListWidget* classes = FicheListeClasses()->Liste;
        ASSERT_GE(classes->count(), 1);
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_GE(grille->rowCount(), 3);
    for (int r : {0, 2}) {
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, r ? Qt::ControlModifier : Qt::KeyboardModifiers{},
                          grille->visualRect(grille->model()->index(r, 0)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(ServicesSelectionnes().size(), 2u);
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        ASSERT_NE(d->ExportChoisi(), nullptr);
        EXPECT_EQ(d->ExportChoisi()->Ident, 5) << "the kind follows the tab";
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isVisible());
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isEnabled());
        EXPECT_EQ(d->ChoixServicesSelectionnes->text().toStdString(), "Seulement les services sélectionnés");
        EXPECT_TRUE(d->ChoixServicesTous->isChecked());
        // the separated text, the format already, stays checked when clicked again
        ASSERT_TRUE(d->ChoixSeparateur->isChecked());
        QTest::mouseClick(d->ChoixSeparateur, Qt::LeftButton, {}, QPoint(8, d->ChoixSeparateur->height() / 2));
        EXPECT_TRUE(d->ChoixSeparateur->isChecked());
        QTest::mouseClick(d->SepPointVirgule, Qt::LeftButton, {}, QPoint(8, d->SepPointVirgule->height() / 2));
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        const size_t tous = d->LignesApercu().size();
        QTest::mouseClick(d->ChoixServicesSelectionnes, Qt::LeftButton, {}, QPoint(8, d->ChoixServicesSelectionnes->height() / 2));
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isChecked());
        EXPECT_EQ(d->LignesApercu().size(), 2u) << "of " << tous;
        test::SauverImage(d, "fiche-new-export-services-selectionnes-administrateur");
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// On the marks tab the service picked in its chooser is the services display: the services export
// offers only that service, and writes that one.
TEST_F(ExportTexteDemo, OnTheMarksTabTheServicePickedInTheChooser) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // the marks entry page, its classes on the left
    SelectionnerOnglet(3, 2, true);
    essai_coquille::TournerJusquAOisivete();
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GE(classes->Liste->count(), 1);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheListeServicesSelection, nullptr);
    TVyxSortedStringList* services = FicheListeServicesSelection->ListeServicesSelection;
    ASSERT_GT(services->Liste->RowCount(), services->Liste->FixedRows() + 1);
    vcl::TRect r;
    services->RectangleCellule(0, services->Liste->FixedRows(), r);
    QTest::mouseClick(services->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionServices.Services.size(), 1u);
    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        // the services kind chosen by the keyboard, away from this tab's marks
        d->CBTypeDonnees->setFocus();
        for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Up})
            for (int k = 0; k < 16 && (!d->ExportChoisi() || d->ExportChoisi()->Ident != 5); ++k) QTest::keyClick(d->CBTypeDonnees, touche);
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, 5);
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isVisible());
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isEnabled());
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        QTest::mouseClick(d->ChoixServicesSelectionnes, Qt::LeftButton, {}, QPoint(8, d->ChoixServicesSelectionnes->height() / 2));
        ASSERT_TRUE(d->ChoixServicesSelectionnes->isChecked());
        EXPECT_EQ(d->LignesApercu().size(), 1u);
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// The edit menu's copy on the pupils list: the list's columns that name a field, a header line and
// tabs, every pupil of the list, nothing else.
TEST_F(ExportTexteDemo, TheCopyCommandCopiesThePupilsListShown) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    TFicheListeEleves* liste = FicheListeEleves();
    ASSERT_NE(liste, nullptr);
    TDonneeImportExport* eleves = ListeDonneesImportExport()->DonneeParIdent(4);
    std::vector<std::string> entete;
    for (const ColonneEcran& c : ColonnesMontreesListe(liste->ListeEleves)) {
        if (c.Nom == "ColEleveRedoubl" || c.Nom == "ColEleveDernEtb") continue;
        const TChampImportExport* champ = eleves->ChampParNom(c.Nom);
        const bool stage = c.Nom == "ColEleveEntreprise" || c.Nom == "ColEleveMDSNom" || c.Nom == "ColEleveMDSPrenom";
        if (champ && champ->Disponible[kSensExport] && (stage || champ->Actif[kSensExport])) entete.push_back(champ->LibelleStd);
    }
    ASSERT_FALSE(entete.empty());
    QApplication::clipboard()->setText("avant");
    Choisir("MenuEdition", "CmdCopierPressePapier");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::string copie = vcl::QStringToAnsi(QApplication::clipboard()->text());
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = copie.find("\r\n", debut)) != std::string::npos; debut = fin + 2) lignes.push_back(copie.substr(debut, fin - debut));
    EXPECT_EQ(debut, copie.size());
    ASSERT_GE(lignes.size(), 2u);
    std::string attendu;
    for (size_t k = 0; k < entete.size(); ++k) attendu += (k ? "\t" : "") + entete[k];
    EXPECT_EQ(lignes[0], attendu);
    for (const std::string& l : lignes) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), std::ptrdiff_t(entete.size() - 1)) << l;
    EXPECT_EQ(lignes.size() - 1, size_t(ElevesCompterExtraits()));
}

// The staff come out in the order their open list shows: the list sorted on another column by
// dragging its cursor, the export's lines follow the rows.
TEST_F(ExportTexteDemo, TheStaffComeOutInTheOrderTheirOpenListShows) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AtteindrePageDonnees(kPagePersonnels));
    if (QWidget* b = FicheDonneePersonnel() ? FicheDonneePersonnel()->Boutons[kPageListeAgents] : nullptr; b && b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    TFicheListeAgents* liste = FicheListePersonnels();
    ASSERT_TRUE(liste && liste->Active);
    auto rangees = [liste] {
        std::vector<uint32_t> v;
        for (const LigneListeAgents& l : liste->Lignes) v.push_back(l.Agent);
        return v;
    };
    const std::vector<uint32_t> avant = rangees();
    ASSERT_GE(avant.size(), 2u);
    TCurseurTri* curseur = liste->Liste->Curseur(1);
    ASSERT_NE(curseur, nullptr);
    for (const ColonneEcran& col : ColonnesMontreesListe(liste->Liste)) {
        if (rangees() != avant) break;
        if (col.Nom == liste->ColonneTri) continue;
        const int x = liste->Liste->LireAbscisseColonneNommee(col.Nom) + 10;
        QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(x - curseur->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
    }
    const std::vector<uint32_t> montres = rangees();
    ASSERT_NE(montres, avant) << "no column shown sorts the staff otherwise";
    std::vector<std::string> idents;
    for (uint32_t a : montres) idents.push_back(std::to_string(LireEnregistrement<Agent>(a)->Ident));

    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, 13) << "the kind follows the list shown";
        const TChampImportExport* ident = d->ExportChoisi()->ChampParNom("Ident");
        ASSERT_NE(ident, nullptr);
        Cliquer(d->BtnAucun);
        const QString texte = vcl::AnsiToQString(TListeDonneesImportExport::LibelleChamp(ident, 2, kSensExport));
        const QList<QListWidgetItem*> trouves = d->ListeDisponibles->findItems(texte, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1);
        CliquerLigne(d->ListeDisponibles, d->ListeDisponibles->row(trouves.front()));
        Cliquer(d->BtnAjouterChamps);
        Cliquer(d->ChoixSeparateur);
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        QTest::mouseClick(d->CBToutVisualiser, Qt::LeftButton, {}, QPoint(8, d->CBToutVisualiser->height() / 2));
        ASSERT_TRUE(d->CBToutVisualiser->isChecked());
        EXPECT_EQ(d->LignesApercu(), idents);
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}

// The guardians come out in the order their open list shows, each line the row's guardian: the list
// sorted on another column by dragging its first cursor, the export's names follow the rows.
TEST_F(ExportTexteDemo, TheGuardiansComeOutInTheOrderTheirOpenListShows) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AtteindrePageDonnees(kPageResponsables));
    TFicheListeResponsables* liste = FicheListeResponsables();
    ASSERT_TRUE(liste && liste->Active);
    auto rangees = [] {
        std::vector<std::string> v;
        for (const LigneTriResponsable& l : LignesTriResponsables()) v.push_back(l.Nom + ";" + l.Prenoms);
        return v;
    };
    const std::vector<std::string> avant = rangees();
    ASSERT_GE(avant.size(), 2u);
    TCurseurTri* curseur = liste->ListeResponsables->Curseur(1);
    ASSERT_NE(curseur, nullptr);
    const std::string tri = liste->ListeResponsables->LireColonneTri(1);
    for (const ColonneEcran& col : ColonnesMontreesListe(liste->ListeResponsables)) {
        if (rangees() != avant) break;
        if (col.Nom == tri) continue;
        const int x = liste->ListeResponsables->LireAbscisseColonneNommee(col.Nom) + 10;
        QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(x - curseur->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
    }
    const std::vector<std::string> montres = rangees();
    ASSERT_NE(montres, avant) << "no column shown sorts the guardians otherwise";

    bool vu = false;
    QuandAssistantExport(vu, [&](TFicheNewExport* d) {
        ASSERT_NE(d->ExportChoisi(), nullptr);
        ASSERT_EQ(d->ExportChoisi()->Ident, 9) << "the kind follows the list shown";
        Cliquer(d->BtnAucun);
        for (const char* nom : {"ColResponsableNom", "ColResponsablePrenoms"}) {
            const TChampImportExport* champ = d->ExportChoisi()->ChampParNom(nom);
            ASSERT_NE(champ, nullptr) << nom;
            const QString texte = vcl::AnsiToQString(TListeDonneesImportExport::LibelleChamp(champ, 2, kSensExport));
            // a field the export needs stays placed after "< Aucun"
            if (!d->ListeAExporter->findItems(texte, Qt::MatchExactly).isEmpty()) continue;
            const QList<QListWidgetItem*> trouves = d->ListeDisponibles->findItems(texte, Qt::MatchExactly);
            ASSERT_EQ(trouves.size(), 1) << nom;
            CliquerLigne(d->ListeDisponibles, d->ListeDisponibles->row(trouves.front()));
            Cliquer(d->BtnAjouterChamps);
        }
        ASSERT_EQ(d->ListeAExporter->count(), 2);
        Cliquer(d->ChoixSeparateur);
        Cliquer(d->SepPointVirgule);
        if (d->CBChampsPremiereLigne->isChecked()) Cliquer(d->CBChampsPremiereLigne);
        // the box ticked where its mark is drawn
        QTest::mouseClick(d->CBToutVisualiser, Qt::LeftButton, {}, QPoint(8, d->CBToutVisualiser->height() / 2));
        ASSERT_TRUE(d->CBToutVisualiser->isChecked());
        EXPECT_EQ(d->LignesApercu(), montres);
        d->reject();
    });
    Choisir("MenuEchanges", "CmdExporterASCII");
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
}


// The marks export on the school whose averages are worked out by hand in the marks tests, every
// module of the program started: French in the first trimester, its four tests of the period
// counted, A 14,40 raw and 13,83 weighted. (A test binary that starts the lower layers' modules only
// computes no average: this one starts them all, as the program does.)
class ExportNotesMoyennesEcole : public ::essai::EcoleDesMoyennes {
protected:
    // the school resets the tables' ports to their empty values and its own period display: the
    // program's, installed at its start, are put back for the later tests
    ::essai::GardesPortsBase ports_;
    ::essai::GardeCrochet<uint8_t> affichage_{AffichagePeriodes.GenreAffiche};
    ::essai::GardeCrochet<int> vue_{VueRessourceCourante};
    ::essai::GardeCrochet<ChoixServicesExport> choix_{ParcoursExport().ChoixServices};
    TListeDonneesImportExportTVL liste_;
    TVyxFichierExport composant_;
    QTemporaryDir dossier_;

    void SetUp() override {
        ::essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        DeclarerDonnees(liste_);
        liste_.ValeursParDefaut();
        DeclarerTraitementsExport(liste_);
        VueRessourceCourante = 0;
        ParcoursExport().ChoixServices = ChoixServicesExport::Tous;
    }
    std::vector<std::string> Lignes(const std::vector<std::string>& champs) {
        TDonneeImportExport* donnee = liste_.DonneeParIdent(kGenreExportNotes);
        EXPECT_NE(donnee, nullptr);
        if (!donnee) return {};
        donnee->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
        int32_t p = 0;
        for (const std::string& nom : champs)
            if (TChampImportExport* c = donnee->ChampParNom(nom)) c->SetPosition(kSensExport, 0, ++p);
        donnee->SetComposantExport(&composant_);
        liste_.PreparerColonnes(*donnee, kSensExport, -1, 0, nullptr);
        donnee->SetComposantExport(nullptr);
        BrancherParcoursExport(composant_, kGenreExportNotes);
        const std::string fichier = dossier_.path().toStdString() + "/EXP_NOT.TXT";
        composant_.Destination = 0;
        composant_.TypeFichier = 0;
        composant_.SetSeparateur(";");
        composant_.SetAvecEntete(false);
        composant_.SetNomFichier(fichier);
        composant_.Exporter(0, 0);
        EXPECT_EQ(composant_.Erreur, ieTermine);
        QFile f(QString::fromStdString(fichier));
        const std::string texte = f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
        std::vector<std::string> lignes;
        for (size_t d = 0, e; (e = texte.find("\r\n", d)) != std::string::npos; d = e + 2) lignes.push_back(texte.substr(d, e - d));
        return lignes;
    }
};

TEST_F(ExportNotesMoyennesEcole, AveragesAndTestCountOfThePeriod) {
    const std::vector<std::string> lignes =
            Lignes({"ColNoteEleve1", "ColNoteEleve5", "ColNoteEleve6", "ColNoteEleve8", "ColNoteEleve9", "ColNoteEleve10",
                    "ColNoteNomEleve", "ColNoteMoyb", "ColNoteMoyn", "ColNoteNotes"});
    std::string tout;
    for (const std::string& l : lignes) tout += l + "\n";
    const auto debut = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) { return l.rfind("Francais;", 0) == 0; });
    ASSERT_NE(debut, lignes.end()) << tout;
    // French: 4 tests in the first trimester, 6 over the year
    EXPECT_EQ(debut->rfind("Francais;4;", 0), 0u) << *debut;
    ASSERT_GE(lignes.end() - debut, 7) << tout;
    // A, B and C follow the service in the first trimester; D arrives in the second
    EXPECT_EQ(debut[4].rfind("A;14,40;13,83;12,00;30,00;16,00;14,00;", 0), 0u) << debut[4];
    EXPECT_EQ(debut[5].rfind("B;9,25;11,60;8,00;20,00;9,00;Abs;", 0), 0u) << debut[5];
    EXPECT_EQ(debut[6].rfind("C;15,00;15,00;15,00;Abs; ; ;", 0), 0u) << debut[6];
    EXPECT_TRUE(debut + 7 == lignes.end() || debut[7].rfind("D;", 0) != 0) << tout;
}

} // namespace
} // namespace tvl
