// The multi-year history filled in the running program, by an administrator made on the users
// screen, on a copy of the demonstration base. The File menu's new year's base, its averages box
// ticked in the cleaning dialog, puts the ending year's averages into the history (the same rows as
// archiving that year in place gives), then empties the marks; the history is still there once the
// base is saved and reopened. The File menu's import of a previous year's averages, from the
// 2027 base, reads the older base beside the open one under the wait window's gauge and brings the
// same rows; a base of the same year is refused with its message and changes nothing. The program
// killed inside the archive (a real process) leaves last year's base as it was and no new base; run
// to its end, the new base holds the whole year.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "CopieStation.h"
#include "FenetreDemoEssai.h"
#include "admin/EcnNettoyage.h"
#include "app/FicheMenus.h"
#include "basefile/EcritureBase.h"
#include "basefile/NettoyageBase.h"
#include "basefile/OuvertureBase.h"
#include "dialogs/ImportDonnees.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/notes/ArchivageHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurArchivage{"AH", "ARCHIVE"};

double AujourdhuiArchivage() { return 46371.4; } // 15/12/2026

// A group record by its pupil's and reference subject's names, with its year, count and averages.
using LigneNommee = std::tuple<std::string, std::string, uint32_t, uint32_t, TNote, TNote>;

std::set<LigneNommee> LignesNommees() {
    std::set<LigneNommee> r;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        const EnregistrementHistorique h = HistoriqueCourant();
        if (!h.EstGroupe) return false;
        const auto e = LireEnregistrement<Eleve>(h.Eleve);
        const auto m = LireEnregistrement<MetaMatiere>(h.MetaMatiere);
        r.emplace(e ? e->Nom.Texte() + " " + e->Prenom.Texte() : "", m ? m->Nom.Texte() : "", h.Annee, h.Nombre, h.MoyenneEleve,
                  h.MoyenneClasse);
        return false;
    });
    return r;
}

// What the wait window showed while the import made history records.
struct JaugeVue {
    std::string Libelle;
    uint32_t Arrivee = 0, Progression = 0;
    bool InterrompreActif = true, Montree = false;
};

class ArchivageNouvelleAnnee : public FenetreSurDemo {
protected:
    ::essai::GardeCrochet<decltype(AujourdhuiPeriodes)> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    ::essai::GardeCrochet<OptionsNettoyage> nettoyage_{OptionsNettoyageBase};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter_{ProcExecuterAvecFenetrePatienter};
    QTemporaryDir autre;
    uint32_t annee = 0;

    void SetUp() override { AujourdhuiPeriodes = &AujourdhuiArchivage; }
    void TearDown() override {
        EvenementsEnregistrements.Desabonner("ArchivageNouvelleAnneeTest");
        FenetreSurDemo::TearDown();
    }

    // The rows archiving the demonstration's year in place gives, on a copy of its own, with no
    // window and nobody logged in yet.
    std::set<LigneNommee> LignesAttendues() {
        const QFileInfo demo(TVL_BASE_DEMO);
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            QFile::copy(fi.absoluteFilePath(), autre.filePath(fi.fileName()));
        EXPECT_TRUE(OuvrirBase(autre.filePath(demo.fileName()).toStdString(), false));
        {
            TCrochetTable crochet;
            HistoriqueImporterBase(NumeroBaseCourante, NumeroBaseCourante);
        }
        const std::set<LigneNommee> r = LignesNommees();
        annee = uint32_t(AnneeDeDate(PremiereDate()));
        FermerBase();
        return r;
    }
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurArchivage, "Administrateur des archives"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurArchivage, [] { return ConnecterEtChoisirModeAcces({}); }))
            << "the user typed on the users screen logs in";
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The File menu opened with the mouse, then its entry of that command clicked.
    void CliquerMenuFichier(const char* commande) {
        QMenu* m = FicheMenus()->Menu("MenuFichier");
        ASSERT_NE(m, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QAction* a = FicheMenus()->Action(commande);
        ASSERT_NE(a, nullptr) << commande;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << commande;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // Next year's base "Demo2027.TVL" made from the open one by the File menu, the averages box of
    // the cleaning dialog as asked.
    void ConstruireAnneeSuivante(bool archiver, bool supprimerEleves = false) {
        const std::string source = Base();
        CoquilleDonnees.ChoisirFichier = [source](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(source);
        };
        const std::string cible = dossier.filePath("Demo2027.TVL").toStdString();
        CoquilleDonnees.ChoisirFichierEnregistrement = [cible](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(cible);
        };
        bool vu = false;
        test::Repondeur<TFicheNettoyage> dialogue([&](TFicheNettoyage* d) {
            vu = true;
            if (d->CBCompleterHistorique->isChecked() != archiver)
                QTest::mouseClick(d->CBCompleterHistorique, Qt::LeftButton, {}, QPoint(8, d->CBCompleterHistorique->height() / 2));
            EXPECT_EQ(d->CBCompleterHistorique->isChecked(), archiver);
            if (d->CBSuppressionEleve->isChecked() != supprimerEleves)
                QTest::mouseClick(d->CBSuppressionEleve, Qt::LeftButton, {}, QPoint(8, d->CBSuppressionEleve->height() / 2));
            EXPECT_EQ(d->CBSuppressionEleve->isChecked(), supprimerEleves);
            test::SauverImage(d, std::string("archivage-nettoyage-administrateur-") + (archiver ? "avec" : "sans") + "-moyennes" +
                                     (supprimerEleves ? "-sans-eleves" : ""));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerMenuFichier(kCmdConstruireBaseAnneePrecedente));
        ASSERT_TRUE(vu) << essai_coquille::MessagesVus(messages);
        ASSERT_TRUE(BaseChargee());
        ASSERT_EQ(EntreeCourante()->NomFichier(), "Demo2027.TVL");
    }
};

TEST_F(ArchivageNouvelleAnnee, LeNettoyageArchiveLesMoyennesDeLAnnee) {
    const std::set<LigneNommee> attendues = LignesAttendues();
    ASSERT_GT(attendues.size(), 20u) << "the demonstration's pupils have averages";
    size_t chiffrees = 0;
    for (const LigneNommee& l : attendues) chiffrees += NoteEstNumerique(std::get<4>(l)) ? 1 : 0;
    EXPECT_GT(chiffrees, 20u);

    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ConstruireAnneeSuivante(true));
    EXPECT_EQ(HistoriquesAnnees(), std::vector<int32_t>{int32_t(annee)});
    EXPECT_EQ(LignesNommees(), attendues);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(dossier.filePath("Demo2027.TVL").toStdString(), false));
    EXPECT_EQ(LignesNommees(), attendues) << "saved and read again";
}

// The pupils deleted by the same cleaning: those the archive refers to stay as former pupils, so
// that the history still names them once the base is saved and read again.
TEST_F(ArchivageNouvelleAnnee, LesElevesSupprimesParLeNettoyageGardentLeurHistorique) {
    const std::set<LigneNommee> attendues = LignesAttendues();
    ASSERT_GT(attendues.size(), 20u);
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ConstruireAnneeSuivante(true, true));
    EXPECT_EQ(ElevesCompterNonHistoriques(), 0) << "no pupil carried over";
    EXPECT_GT(UniteEleves().Compter(), 0u);
    ParcourirNumeros(UniteEleves().Table(), [] {
        const uint32_t n = NumeroCourant(UniteEleves());
        EXPECT_TRUE(EleveAHistorique(n)) << "a pupil left is one the history names";
        EXPECT_EQ(EleveCourant().Extrait, 0) << EleveCourant().Nom.Texte();
        return false;
    });
    EXPECT_EQ(LignesNommees(), attendues);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(dossier.filePath("Demo2027.TVL").toStdString(), false));
    EXPECT_EQ(LignesNommees(), attendues) << "saved and read again";
    ParcourirNumeros(UniteHistoriques().Table(), [] {
        EXPECT_NE(HistoriqueCourant().Eleve, 0u) << "every record still names its pupil";
        return false;
    });
}

TEST_F(ArchivageNouvelleAnnee, LImportDeLAnneePrecedenteSousSaJauge) {
    const std::set<LigneNommee> attendues = LignesAttendues();
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ConstruireAnneeSuivante(false));
    ASSERT_TRUE(HistoriquesAnnees().empty());
    // a copy of this very year, in one file
    const std::string memeAnnee = dossier.filePath("Meme2027.TVL").toStdString();
    ASSERT_TRUE(EnregistrerFichierBase(memeAnnee, true));

    int transferts = 0;
    test::Repondeur<TFicheTransfertHistorique> transfert([&](TFicheTransfertHistorique* d) {
        ++transferts;
        test::SauverImage(d, "archivage-import-transfert-administrateur");
        EXPECT_NE(d->ListeInfos->item(2, 1)->text().toStdString().find(std::to_string(annee)), std::string::npos);
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(memeAnnee)); });
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(CliquerMenuFichier("CmdImporterAnneePrecedente"));
    }
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_NE(messages[0].find("Seules les ann\xE9" "es"), std::string::npos) << messages[0];
    EXPECT_EQ(transferts, 0) << "refused before the transfer's window";
    EXPECT_TRUE(HistoriquesAnnees().empty());

    // the older base: its year comes under the gauge, one step a class, no interruption
    JaugeVue vue;
    EvenementsDe(".HIS").AbonnerCreation("ArchivageNouvelleAnneeTest", [&vue](uint32_t) {
        if (!PatienterImp || !PatienterImp->isVisible()) return;
        if (!vue.Montree) test::SauverImage(PatienterImp, "archivage-import-jauge-administrateur");
        vue.Montree = true;
        vue.Libelle = PatienterImp->LabelGeneration->Caption();
        vue.Arrivee = PatienterImp->Jauge->Arrive();
        vue.Progression = std::max(vue.Progression, PatienterImp->Jauge->Progress());
        vue.InterrompreActif = PatienterImp->Interrompre->isEnabled() && PatienterImp->Interrompre->isVisible();
    });
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(Base())); });
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(CliquerMenuFichier("CmdImporterAnneePrecedente"));
    }
    EXPECT_EQ(transferts, 1) << essai_coquille::MessagesVus(messages);
    EXPECT_TRUE(vue.Montree);
    EXPECT_EQ(vue.Libelle, " " + TraduireCle("TvlHistoriqueImportationEnCours"));
    EXPECT_EQ(vue.Libelle, " Importation en cours...");
    EXPECT_GT(vue.Arrivee, 1u);
    EXPECT_LT(vue.Progression, vue.Arrivee);
    EXPECT_FALSE(vue.InterrompreActif);
    EXPECT_EQ(HistoriquesAnnees(), std::vector<int32_t>{int32_t(annee)});
    EXPECT_EQ(LignesNommees(), attendues) << "the same rows as the year archived in place";
    EXPECT_EQ(PatienterImp, nullptr) << "the wait window is gone";

    // imported again: the same history
    {
        test::Repondeur<QFileDialog> choix([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(Base())); });
        ASSERT_NO_FATAL_FAILURE(CliquerMenuFichier("CmdImporterAnneePrecedente"));
    }
    EXPECT_EQ(transferts, 2);
    EXPECT_EQ(LignesNommees(), attendues);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(dossier.filePath("Demo2027.TVL").toStdString(), false));
    EXPECT_EQ(LignesNommees(), attendues) << "saved and read again";
}

#ifdef TVL_STATION_ARCHIVAGE
TEST_F(ArchivageNouvelleAnnee, LeProgrammeTueDansLArchivageLaisseToutOuRien) {
    const std::set<LigneNommee> attendues = LignesAttendues();
    ASSERT_GT(attendues.size(), 20u);
    // the stations' own copy of the base, and the administrator typed on the users screen
    QTemporaryDir postes;
    const QFileInfo demo(TVL_BASE_DEMO);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(fi.absoluteFilePath(), postes.filePath(fi.fileName())));
    const std::string source = postes.filePath(demo.fileName()).toStdString(), cible = postes.filePath("Demo2027.TVL").toStdString();
    const std::string chemin = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(chemin, {{kAdministrateurArchivage, "Administrateur des archives"}}));
    QFile fichier(QString::fromStdString(chemin));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    const std::string profils(octets.constData(), size_t(octets.size()));
    // the same administrator here, for the bases this process opens to look
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{chemin});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurArchivage, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_TRUE(OuvrirBase(source, false));
    const uint32_t notes = UniteParTag(".NOE")->Compter();
    ASSERT_GT(notes, 0u);
    FermerBase();
    const std::string connexion = std::string(kAdministrateurArchivage.Login) + ":" + kAdministrateurArchivage.MotDePasse;
    const auto nouvelleBase = [&] {
        const QStringList fichiers = QDir(postes.path()).entryList({"Demo2027*"}, QDir::Files);
        return fichiers.join(",").toStdString();
    };

    {
        QTemporaryDir reglages;
        essai_coquille::Copie poste(reglages.path(), {QString::fromStdString(source)}, TVL_STATION_ARCHIVAGE, profils, connexion);
        ASSERT_TRUE(poste.Attendre("pret")) << poste.Sortie() << poste.Erreurs();
        poste.Dire("nouvelle-annee " + source + " " + cible + " " + std::to_string(attendues.size() / 2));
        ASSERT_TRUE(poste.Attendre("milieu")) << poste.Sortie() << poste.Erreurs();
        poste.Processus().kill();
        ASSERT_TRUE(poste.Processus().waitForFinished(essai_coquille::kAttenteMs));
        EXPECT_EQ(poste.Sortie().find("ECHEC"), std::string::npos) << poste.Sortie();
    }
    // nothing: no new base, and last year's base as it was, without history
    EXPECT_EQ(nouvelleBase(), "");
    ASSERT_TRUE(OuvrirBase(source, false));
    EXPECT_TRUE(HistoriquesAnnees().empty());
    EXPECT_EQ(UniteParTag(".NOE")->Compter(), notes);
    FermerBase();

    // run to its end: the whole year, in the new base on disk
    {
        QTemporaryDir reglages;
        essai_coquille::Copie poste(reglages.path(), {QString::fromStdString(source)}, TVL_STATION_ARCHIVAGE, profils, connexion);
        ASSERT_TRUE(poste.Attendre("pret")) << poste.Sortie() << poste.Erreurs();
        poste.Dire("nouvelle-annee " + source + " " + cible + " 0");
        ASSERT_TRUE(poste.Attendre("construite")) << poste.Sortie() << poste.Erreurs();
        EXPECT_NE(poste.Sortie().find("construite Demo2027.TVL " + std::to_string(attendues.size())), std::string::npos) << poste.Sortie();
        poste.Dire("fin");
        poste.Fin();
    }
    ASSERT_NE(nouvelleBase(), "");
    ASSERT_TRUE(OuvrirBase(cible, false));
    EXPECT_EQ(LignesNommees(), attendues);
    EXPECT_EQ(UniteParTag(".NOE")->Compter(), 0u);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(source, false));
    EXPECT_TRUE(HistoriquesAnnees().empty()) << "last year's base is never written";
}
#endif

} // namespace
} // namespace tvl::essai_demo
