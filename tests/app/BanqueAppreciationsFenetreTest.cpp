// The appraisal bank's file from the real main window on a copy of the demonstration base, the user
// logged in through the login window: the bank exported from the exchanges menu, the base saved,
// closed and opened again without part of it, the file imported back from the same menu and from
// the file search; damaged files refused with their message and the bank kept; a consultation user
// finds the import greyed.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "controls/VclListeTriee.h"
#include "controls/EtatFenetre.h"
#include "tables/Referentiels.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {
namespace {

using Octets = std::vector<uint8_t>;

class BanqueAppreciationsFenetre : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};

    std::string CheminDemo() const { return dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(); }
    std::string Echanges(const char* nom) const {
        QDir().mkpath(dossier.filePath("echanges"));
        return dossier.filePath(QString("echanges/") + nom).toStdString();
    }

    // The menu opened on the menu bar with the mouse; the command's item, visible.
    static QAction* ItemBAF(const char* menu, const char* id, QMenu** ouvert = nullptr) {
        QMenu* m = FicheMenus()->Menu(menu);
        EXPECT_NE(m, nullptr) << menu;
        if (!m) return nullptr;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(m->isVisible()) << menu;
        QAction* a = FicheMenus()->Action(id);
        EXPECT_NE(a, nullptr) << id;
        if (a) {
            EXPECT_TRUE(a->isVisible()) << id;
        }
        if (ouvert) *ouvert = m;
        return a;
    }
    // The command chosen with the mouse in its menu, enabled.
    static void CommandeBAF(const char* menu, const char* id) {
        QMenu* m = nullptr;
        QAction* a = ItemBAF(menu, id, &m);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The window with the menu open over it, for a person to look at.
    void ImageMenuBAF(const char* menu, const std::string& nom) {
        QMenu* m = nullptr;
        ASSERT_NE(ItemBAF(menu, "CmdImporterApp", &m), nullptr);
        QPixmap p = f->grab();
        {
            QPainter peintre(&p);
            peintre.drawPixmap(f->mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab());
        }
        p.save(essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".png", "PNG");
        QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
    }
    void ChoisirPourImport(const std::string& chemin) {
        CoquilleDonnees.ChoisirFichier = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
    }
    static uint32_t Famille(uint8_t categorie, const char* nom) {
        return FamilleGeneriqueTrouver(categorie, nom, 0) ? StockageNumeroRecordCourant(UniteFamillesGeneriques().Table()) : 0;
    }
    static void BanqueDeDepart() {
        ASSERT_TRUE(CreerFamilleGenerique(0, "Travail", 0));
        const uint32_t travail = Famille(0, "Travail");
        ASSERT_TRUE(CreerAppreciationGenerique(travail, "Bon travail.", 0));
        ASSERT_TRUE(CreerAppreciationGenerique(travail, "Peut mieux faire.", 0));
        ASSERT_TRUE(CreerFamilleGenerique(9, "Conduite", 0));
        ASSERT_TRUE(CreerAppreciationGenerique(Famille(9, "Conduite"), "Ponctuel.", 0));
    }
    static Octets LireOctets(const std::string& chemin) {
        QFile fichier(win::ToQString(chemin));
        EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << chemin;
        const QByteArray b = fichier.readAll();
        return Octets(b.begin(), b.end());
    }
    static void Ecrire(const std::string& chemin, const Octets& o) {
        QFile fichier(win::ToQString(chemin));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(reinterpret_cast<const char*>(o.data()), qint64(o.size()));
    }
};

// Exported, saved, reopened without the family "Travail", imported back: from the exchanges menu,
// then from the file search, where the same file brings nothing more and says so.
TEST_F(BanqueAppreciationsFenetre, ExporteeRelueApresEnregistrementEtReouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(BanqueDeDepart());
    const std::string fichier = Echanges("Banque.app");
    CoquilleDonnees.ChoisirEnregistrement = [fichier](const std::string&, const std::string&, const std::string& filtre,
                                                      const std::string& nom) {
        EXPECT_EQ(filtre, TraduireCle("ImpBanqueAppreciationsFichiers") + " (*.app)|*.app");
        EXPECT_EQ(nom, "Demo.app") << "the base's name proposed";
        return std::optional<std::string>(fichier);
    };
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CommandeBAF(kMenuEchanges, "CmdExporterApp"));
    EXPECT_EQ(messages, std::vector<std::string>{"3 " + TraduireCle("ImpBanqueAppreciationsExportees") + " " + fichier});
    const Octets o = LireOctets(fichier);
    ASSERT_EQ(o.size(), 66u + 2 * 64 + 3 * 272);
    EXPECT_EQ(Octets(o.begin(), o.begin() + 14), (Octets{0xFE, 0xFF, 9, 0, 0, 0, 1, 0, 6, 0, 2, 0, 3, 0}));

    ASSERT_TRUE(FamilleGeneriqueTrouver(0, "Travail", 0));
    SupprimerFamilleGenerique();
    ASSERT_NO_FATAL_FAILURE(CommandeBAF("MenuFichier", "CmdEnregistrer"));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(CheminDemo(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Famille(0, "Travail"), 0u);
    EXPECT_EQ(FamillesGeneriquesNombre(), 1u);
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 1u);

    ChoisirPourImport(fichier);
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CommandeBAF(kMenuEchanges, "CmdImporterApp"));
    EXPECT_EQ(messages, std::vector<std::string>{"3 " + TraduireCle("TvlFichierImportAppreciations")});
    const uint32_t travail = Famille(0, "Travail");
    ASSERT_NE(travail, 0u);
    EXPECT_EQ(AppreciationsGeneriquesCompterFamille(travail), 2u);
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 3u);
    // what came is the base's: there again once it is opened again
    FermerBase();
    ASSERT_TRUE(OuvrirBase(CheminDemo(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(Famille(0, "Travail"), 0u);
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 3u);
    ASSERT_NO_FATAL_FAILURE(ImageMenuBAF(kMenuEchanges, "banque-appreciations-echanges-" + CodeUtilisateurCourant));

    // the file search: the file found in its folder, opened, nothing more to add
    int recherches = 0;
    messages.clear();
    {
        test::Repondeur<TRechercheFichiers> r([&](TRechercheFichiers* d) {
            ++recherches;
            d->Lecteur->addItem(dossier.filePath("echanges"));
            d->Lecteur->setCurrentIndex(d->Lecteur->count() - 1);
            QTest::mouseClick(d->Rechercher, Qt::LeftButton);
            ASSERT_EQ(d->ListeRecherche->topLevelItemCount(), 1);
            QTest::mouseClick(d->ListeRecherche->viewport(), Qt::LeftButton, {},
                              d->ListeRecherche->visualItemRect(d->ListeRecherche->topLevelItem(0)).center());
            EXPECT_TRUE(d->OuvrirFichier->isEnabled());
            QTest::mouseClick(d->OuvrirFichier, Qt::LeftButton);
            test::SauverImage(d, "banque-appreciations-recherche-" + CodeUtilisateurCourant);
            QTest::mouseClick(d->Annuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CommandeBAF("MenuFichier", "CmdRechercherFichierAppreciations"));
    }
    EXPECT_EQ(recherches, 1);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlFichierAucunImportAppreciations") + ", " +
                                                 TraduireCle("TvlFichierExplicationAucunImport1") + " " + fichier + " " +
                                                 TraduireCle("TvlFichierExplicationAucunImport2")});
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 3u);
}

// The selected teachers' banks from the exchanges menu, greyed until a teacher is selected in the
// teachers' list: each teacher's file holds his own texts and the common ones, under his name.
TEST_F(BanqueAppreciationsFenetre, BanquesDesProfesseursSelectionnes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(BanqueDeDepart());
    ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
    EXPECT_FALSE(RegistreCoquille().Active("CmdExporterAppreciationsProfSelectionnes")) << "no teacher selected";
    TVyxSortedStringList* liste = FicheListeProfesseurs()->ListeProfesseurs;
    vcl::TRect r;
    liste->Liste->RectangleCellule(0, liste->Liste->FixedRows(), r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    const uint32_t professeur = SelectionRessources[kVueRessourceProfesseurs].Premier();
    ASSERT_TRUE(CreerFamilleGenerique(2, "Conseils", professeur));
    ASSERT_TRUE(CreerAppreciationGenerique(StockageNumeroRecordCourant(UniteFamillesGeneriques().Table()), "Relire ses cours.", professeur));

    QDir().mkpath(dossier.filePath("professeurs"));
    const std::string dossierExport = dossier.filePath("professeurs").toStdString();
    int choix = 0;
    messages.clear();
    {
        test::Repondeur<QFileDialog> r([&](QFileDialog* d) {
            ++choix;
            EXPECT_EQ(d->objectName(), "DialogueDossierBanquesAppreciations");
            // the folder shown, nothing typed: its Choose button takes it
            d->setDirectory(QString::fromStdString(dossierExport));
            auto* boutons = d->findChild<QDialogButtonBox*>("buttonBox");
            ASSERT_NE(boutons, nullptr);
            ASSERT_NE(boutons->button(QDialogButtonBox::Open), nullptr);
            QTest::mouseClick(boutons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CommandeBAF(kMenuEchanges, "CmdExporterAppreciationsProfSelectionnes"));
    }
    EXPECT_EQ(choix, 1);
    std::string nom;
    SurEnregistrement(UniteProfesseurs(), professeur, [&] { nom = ProfesseurCourant().Nom.Texte() + "_" + ProfesseurCourant().Prenom.Texte(); });
    const std::string fichier = dossierExport + "/" + nom + ".app";
    EXPECT_EQ(QDir(win::ToQString(dossierExport)).entryList(QDir::Files), QStringList{win::ToQString(nom + ".app")});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("4 " + TraduireCle("ImpBanqueAppreciationsExporteesDans") + " 1 ", 0), 0u) << messages[0];
    const Octets o = LireOctets(fichier);
    ASSERT_EQ(o.size(), 66u + 3 * 64 + 4 * 272) << messages[0] << " / " << fichier;
    EXPECT_EQ(Octets(o.begin() + 10, o.begin() + 14), (Octets{3, 0, 4, 0}));
    test::SauverImage(f, "banque-appreciations-professeurs-" + CodeUtilisateurCourant);
}

// Files that are no appraisal file, or one cut short: their message, the bank as it was, the file
// left on the disk.
TEST_F(BanqueAppreciationsFenetre, FichierEndommageRefuseSansRienPerdre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(BanqueDeDepart());
    Octets coupe(66, 0);
    coupe[0] = 0xFE;
    coupe[1] = 0xFF;
    coupe[2] = 9;
    coupe[6] = 1;
    coupe[8] = 6;
    coupe[10] = 2; // two families announced, one and a half given
    coupe.insert(coupe.end(), 64 + 30, 0x01);
    const struct {
        const char* nom;
        Octets octets;
        const char* message;
    } cas[] = {
        {"Etranger.app", Octets{'M', 'Z', 0, 0}, "TvlFichierFichierInconnu"},
        {"Coupe.app", coupe, "TvlFichierInvalide"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = Echanges(c.nom);
        ASSERT_NO_FATAL_FAILURE(Ecrire(chemin, c.octets));
        ChoisirPourImport(chemin);
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(CommandeBAF(kMenuEchanges, "CmdImporterApp"));
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(c.message)});
        EXPECT_EQ(FamillesGeneriquesNombre(), 2u);
        EXPECT_EQ(AppreciationsGeneriquesNombre(), 3u);
        EXPECT_TRUE(QFile::exists(win::ToQString(chemin)));
    }
}

// A user of a consultation group: the bank may be exported, not imported, from the menu and from
// the routine the file search calls.
TEST_F(BanqueAppreciationsFenetre, ConsultationImportGrise) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    QMenu* m = nullptr;
    QAction* importer = ItemBAF(kMenuEchanges, "CmdImporterApp", &m);
    ASSERT_NE(importer, nullptr);
    EXPECT_FALSE(importer->isEnabled());
    EXPECT_TRUE(FicheMenus()->Action("CmdExporterApp")->isEnabled());
    QTest::keyClick(m, Qt::Key_Escape);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(RegistreCoquille().Active("CmdRechercherFichierAppreciations"));
    ASSERT_NO_FATAL_FAILURE(ImageMenuBAF(kMenuEchanges, "banque-appreciations-echanges-" + CodeUtilisateurCourant));

    messages.clear();
    ImportsEcrans.ImporterFichierAppreciations(Echanges("Rien.app"));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("ImpBanqueAppreciationsConsultation")});
}

} // namespace
} // namespace tvl
