// The text import assistant in the running program, with the keyboard and the mouse: an
// administrator in modification finds Échanges > "Importer des données" and, on the pupils' page of
// the data tab, Édition > "Importer depuis le presse-papiers"; consultation, an office user who is no
// administrator and a teacher are offered neither. The file is chosen in the real file dialog, the
// separator clicked, the columns' fields chosen by clicking the preview's titles and the popup, the
// layout saved as a format and loaded again. A wrong extension, an empty clipboard and a file that
// cannot be opened are said; the preview writes nothing into the base's files.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "FenetreDemoEssai.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "controls/AdministrationPourEcrans.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/DateHeure.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/common/ImpBilanImport.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ImportEntreprises.h"
#include "imports/texte/ImportGroupesEleves.h"
#include "tables/FichierBasePourTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "admin/parameters/Parametres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/UniteTable.h"
#include "admin/settings/ParametresGeneraux.h"
#include "controls/VclPanel.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "recordstore/CoquillePourDonnees.h"
#include "FichiersBaseDemo.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListe.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/VclDlgs.h"

namespace tvl {
namespace import_donnees_texte {

constexpr char kCmdFichier[] = "CmdImporterDonneesTexte";
constexpr char kCmdPressePapiers[] = "CmdImporterPressePapiers";

// Three pupils with a header line, separated by semicolons, in UTF-8 as a spreadsheet writes them.
const char kFichierEleves[] =
    "Nom;Prénom;Né le;Classe\r\n"
    "DUPONT;Jean;12/03/2012;6A\r\n"
    "MARTIN;Léa;01/09/2011;5B\r\n"
    "  LEROY;Paul;30/06/2012;6A\r\n";

std::string Utf8(const std::string& s1252) { return win::Cp1252ToUtf8(s1252); }

class ImportDonneesTexteFenetre : public essai_demo::FenetreSurDemo {
public:
    QTemporaryDir source{QDir::tempPath() + "/tavelin-import-texte-XXXXXX"};

    // the last file and format are kept in the session: the next test starts without them
    void TearDown() override {
        EcrireParametreSession("Fichier Import", "");
        EcrireParametreSession("Format Import", "");
        if (ListeDonneesImportExport()) ListeDonneesImportExport()->Reinitialiser();
        FenetreSurDemo::TearDown();
    }

    std::string Ecrire(const std::string& nom, const QByteArray& contenu) {
        EXPECT_TRUE(source.isValid());
        const QString chemin = QDir(source.path()).filePath(QString::fromStdString(nom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin.toStdString();
    }

    static bool Offerte(const char* menu, const char* id) {
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(menu, id, &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offerte = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }

    static std::string Qui() { return CodeUtilisateurCourant.empty() ? std::string("sans-connexion") : CodeUtilisateurCourant; }

    // a box or a radio button is clicked on its mark, a button in its middle
    static void Cliquer(QWidget* w) {
        const bool marque = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, marque ? QPoint(8, w->height() / 2) : w->rect().center());
    }

    // The mouse moved over a point of the widget, no button pressed.
    static void Survoler(QWidget* w, const QPoint& p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }

    // The title of a file column clicked, then the popup's item of that tag clicked.
    static void ChoisirChamp(TFicheNewImport* fi, int32_t colonne, int32_t tag) {
        QWidget* client = fi->AffListe->Client();
        const QPoint p = fi->RectangleTitre(colonne).center();
        QTest::mousePress(client, Qt::LeftButton, {}, p);
        QTest::mouseRelease(client, Qt::LeftButton, {}, p);
        QMenu* menu = fi->PopupChoixColonne;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "the popup of column " << colonne;
        QAction* choix = nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == tag) choix = a;
        ASSERT_TRUE(choix && choix->isVisible()) << tag;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choix).center());
        essai_coquille::TournerJusquAOisivete();
    }

    // Whether the title of a file column carries the blue marker, as the grid draws it.
    static bool MarqueurDansTitre(TFicheNewImport* fi, int32_t colonne) {
        const QImage image = fi->AffListe->Client()->grab().toImage();
        const QRect r = fi->RectangleTitre(colonne).intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == kCouleurMarqueurTitresNewImport) return true;
        return false;
    }

    std::map<std::string, QByteArray> Fichiers() const {
        return ::essai::FichiersBaseDemo(dossier.path(), QFileInfo(TVL_BASE_DEMO).completeBaseName());
    }
};

// Offered to the supervisor in modification: the file command on every tab, the clipboard one on
// the pupils' page of the data tab only. Neither in consultation, nor to the office's secretary, who
// has every right but is no administrator.
TEST_F(ImportDonneesTexteFenetre, OfferteALAdministrateurEnModificationSeulement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EXPECT_TRUE(Offerte(kMenuEchanges, kCmdFichier)) << "the supervisor";
    ASSERT_TRUE(AtteindrePageDonnees(kPageClasses));
    EXPECT_FALSE(Offerte("MenuEdition", kCmdPressePapiers)) << "the classes' page";
    ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
    EXPECT_TRUE(Offerte("MenuEdition", kCmdPressePapiers)) << "the pupils' page";
    struct Cas {
        ::essai::CompteEssai compte;
        const char* qui;
    };
    for (const Cas& c : {Cas{::essai::kConsultation, "consultation"}, Cas{::essai::kSecretaire, "the office's secretary"}}) {
        ASSERT_TRUE(FermerBaseApresConfirmation());
        connexion_.emplace();
        ASSERT_TRUE(connexion_->Connecter(c.compte)) << c.qui;
        ASSERT_TRUE(OuvrirBase(Base(), false)) << c.qui;
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(Offerte(kMenuEchanges, kCmdFichier)) << c.qui;
        if (AtteindrePageDonnees(kPageEleves)) {
            EXPECT_FALSE(Offerte("MenuEdition", kCmdPressePapiers)) << c.qui;
        }
    }
}

class ImportDonneesTexteEnseignant : public ImportDonneesTexteFenetre {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(ImportDonneesTexteEnseignant, PasPourUnEnseignant) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(2));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, 2, false));
    EXPECT_FALSE(Offerte(kMenuEchanges, kCmdFichier)) << "a teacher";
    if (AtteindrePageDonnees(kPageEleves)) {
        EXPECT_FALSE(Offerte("MenuEdition", kCmdPressePapiers)) << "a teacher";
    }
}

// The supervisor chooses "eleves.csv" (small letters) in the file dialog; the preview reads with
// tabs at first, then with the semicolon clicked; the header is skipped; column 4 is given "Champ non
// importé" and column 3 the pupil's name, which leaves column 1 without field and the birth date
// missing (said in red). The layout saved as a format through the save dialog, then changed, then
// loaded back: the columns come back. Nothing is written into the base's files.
TEST_F(ImportDonneesTexteFenetre, ColonnesPlaceesALaSourisEtFormatEnregistre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = Ecrire("eleves.csv", QByteArray(kFichierEleves));
    const std::string format = QDir(source.path()).filePath("colonnes.FIM").toStdString();
    const auto avant = Fichiers();
    TDonneeImportExport* eleves = ListeDonneesImportExport()->DonneeParIdent(kGenreNewImportEleves);
    ASSERT_TRUE(eleves);
    const int32_t tagNom = kGenreNewImportEleves * 256 + 2;
    int dialogues = 0, fiches = 0;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) {
        ++dialogues;
        const QString nom = d->objectName();
        if (nom == "DialogueFichierImport") test::ChoisirFichier(d, QString::fromStdString(chemin));
        else test::ChoisirFichier(d, QString::fromStdString(format));
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        ++fiches;
        EXPECT_EQ(Utf8(fi->Caption()), "Importation de données");
        EXPECT_EQ(fi->LabelFichier->Caption(), chemin);
        ASSERT_TRUE(fi->ImportChoisi());
        EXPECT_EQ(fi->ImportChoisi()->Ident, kGenreNewImportEleves);
        // the kinds offered: the structures, pupils, pupils' groups and staff; companies and
        // supervisors as the base's internship setting says, inspectors to who may manage them
        std::set<int32_t> offerts, attendus = {0, 1, 2, 3, kGenreNewImportEleves, 5, kGenreNewImportGroupesEleves, 13};
        if (AdministrationEcrans.ActiviteEntreprises()) attendus.insert({kGenreNewImportMaitresDeStage, kGenreNewImportEntreprises});
        if (AdministrationEcrans.AutoriseGestionInspecteurs()) attendus.insert(kGenreNewImportInspecteurs);
        for (int i = 0; i < fi->CBChoixDonnees->count(); ++i)
            offerts.insert(static_cast<TDonneeImportExport*>(fi->CBChoixDonnees->itemData(i).value<void*>())->Ident);
        EXPECT_EQ(offerts, attendus);
        // tabs: one field a line
        ASSERT_NE(fi->CelluleApercu(1, 1), nullptr);
        EXPECT_EQ(Utf8(fi->CelluleApercu(1, 1)->Valeur), "DUPONT;Jean;12/03/2012;6A");
        Cliquer(fi->RBPointVirgule);
        EXPECT_TRUE(fi->FormatModifie);
        EXPECT_TRUE(fi->BtnSaveFormat->isEnabled());
        ASSERT_NE(fi->CelluleApercu(2, 2), nullptr);
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(2, 2)), "Léa");
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(3, 1)), "  LEROY");
        // the blanks taken off: the cell in red italics, its hint over it with the mouse
        ASSERT_NE(fi->CelluleApercu(3, 1), nullptr);
        EXPECT_TRUE(fi->CelluleApercu(3, 1)->Corrigee);
        EXPECT_FALSE(fi->CelluleApercu(1, 1)->Corrigee);
        Survoler(fi->AffListe->Client(), fi->RectangleCellule(1, 2).center());
        EXPECT_FALSE(fi->BulleApercu->isVisible()) << "a clean cell has no hint";
        Survoler(fi->AffListe->Client(), fi->RectangleCellule(3, 1).center());
        EXPECT_TRUE(fi->BulleApercu->isVisible());
        EXPECT_EQ(Utf8(fi->BulleApercu->Hint()), "Valeur corrigée\r\nLes espaces au début ou à la fin du texte ont été retirés.");
        test::SauverImage(fi->BulleApercu, "import-texte-bulle-" + Qui());
        test::SauverImage(fi, "import-texte-apercu-corrige-" + Qui());
        EXPECT_EQ(fi->DerniereLigneApercu(), 3) << "the header line is skipped";
        EXPECT_FALSE(fi->CBVoirTout->isEnabled()) << "three lines: nothing more to see";
        EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "");
        EXPECT_EQ(Utf8(fi->TitreColonne(1)), Utf8(TListeDonneesImportExport::LibelleChamp(eleves->ChampParIdent(2), 1, kSensImport)));
        EXPECT_TRUE(MarqueurDansTitre(fi, 1)) << "the titles carry the marker where a click chooses the field";
        EXPECT_TRUE(MarqueurDansTitre(fi, 4));

        ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, 4, 0));
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 4), nullptr);
        EXPECT_EQ(Utf8(fi->TitreColonne(4)), Utf8(TListeDonneesImportExport::LibelleChamp(nullptr, 1, kSensImport)));
        ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, 3, tagNom));
        ASSERT_NE(eleves->ChampALaPosition(kSensImport, 0, 3), nullptr);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 3)->Ident, 2);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 1), nullptr) << "the name moved";
        EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "Un champ obligatoire n'est placé sur aucune colonne.");
        EXPECT_EQ(fi->LabelChampsManquants->x(), fi->LabelLegende->x() + fi->LabelLegende->width() + 10) << "10 pixels right of the legend";
        EXPECT_TRUE(fi->LabelChampsManquants->isVisible());
        ASSERT_NE(fi->CelluleApercu(1, 1), nullptr);
        EXPECT_TRUE(fi->CelluleApercu(1, 1)->HorsCatalogue);
        EXPECT_FALSE(fi->CelluleApercu(1, 3)->HorsCatalogue);
        test::SauverImage(fi, "import-texte-apercu-" + Qui());

        Cliquer(fi->BtnSaveFormat);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(format)));
        EXPECT_FALSE(fi->FormatModifie);
        EXPECT_FALSE(fi->BtnSaveFormat->isEnabled());
        EXPECT_EQ(Utf8(fi->LabelNomFormat->Caption()), "colonnes");
        EXPECT_EQ(LireParametreSession("Format Import"), format);

        // changed again, then the saved format loaded: column 3 holds the name again
        ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, 3, 0));
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 3), nullptr);
        Cliquer(fi->BtnLoadFormat);
        ASSERT_NE(eleves->ChampALaPosition(kSensImport, 0, 3), nullptr);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 3)->Ident, 2);
        EXPECT_TRUE(fi->RBPointVirgule->isChecked());
        EXPECT_EQ(Utf8(fi->TitreColonne(3)), Utf8(TListeDonneesImportExport::LibelleChamp(eleves->ChampParIdent(2), 1, kSensImport)));
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(2, 3)), "01/09/2011") << "the file's third column, whatever its field";
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(fiches, 1);
    EXPECT_EQ(dialogues, 3) << "the file, the format saved, the format loaded";
    EXPECT_EQ(LireParametreSession("Fichier Import"), chemin);
    EXPECT_EQ(::essai::EcartsFichiersTables(avant, Fichiers()), "") << "a preview writes nothing";
}

// Refusals, each said: a ".tsv" file (the assistant stays closed), an empty clipboard (closed), a
// file that cannot be opened once chosen and a file with a NUL byte (the preview says each with the
// file, and the line).
TEST_F(ImportDonneesTexteFenetre, FichierRefuseEtPressePapiersVide) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string tsv = Ecrire("eleves.tsv", QByteArray(kFichierEleves));
    const std::string txt = Ecrire("eleves.TXT", QByteArray(kFichierEleves));
    const std::string nul = Ecrire("binaire.txt", QByteArray("DUPONT;Jean\r\nMARTIN;L\0a\r\n", 22));
    struct Cas {
        const char* quoi;
        std::string fichier;
        bool pressePapiers;
        bool rendreIlLisible;
        const char* message;
        int fiches;
    };
    const std::vector<Cas> cas = {
        {"a .tsv file", tsv, false, false, "Le fichier choisi n'est pas un fichier texte : seuls les fichiers .TXT et .CSV peuvent être importés.", 0},
        {"an empty clipboard", {}, true, false, "Le presse-papiers ne contient aucun texte à importer.", 0},
        {"a file replaced by a folder", txt, false, true, "ne peut pas être ouvert", 1},
        {"a NUL byte on line 2", nul, false, false, "binaire.txt, ligne 2) : un caractère nul", 1},
    };
    for (const Cas& c : cas) {
        messages.clear();
        QApplication::clipboard()->clear();
        int fiches = 0;
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(c.fichier)); });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            ++fiches;
            if (c.rendreIlLisible) {
                QFile::remove(QString::fromStdString(c.fichier));
                QDir().mkpath(QString::fromStdString(c.fichier));
                Cliquer(fi->RBPointVirgule);
            }
            Cliquer(fi->BtnFermer);
        });
        if (c.pressePapiers) {
            ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
            ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdPressePapiers)) << c.quoi;
        } else {
            ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier)) << c.quoi;
        }
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(fiches, c.fiches) << c.quoi;
        const std::string vus = essai_coquille::MessagesVus(messages);
        EXPECT_NE(Utf8(vus).find(c.message), std::string::npos) << c.quoi << ": " << Utf8(vus);
        if (c.rendreIlLisible) {
            EXPECT_NE(vus.find("eleves.TXT"), std::string::npos) << vus;
        }
    }
}

// The clipboard's text (the offscreen platform's real clipboard) is previewed on the pupils' page's
// command, the file's row hidden; tabs separate its fields.
TEST_F(ImportDonneesTexteFenetre, PressePapiersApercu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
    QApplication::clipboard()->setText(QString::fromUtf8("Nom\tPrénom\tNé le\r\nDURAND\tZoé\t02/02/2012\r\n"));
    int fiches = 0;
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        ++fiches;
        EXPECT_EQ(fi->SourceImport, kSourceNewImportPressePapiers);
        EXPECT_FALSE(fi->BtnChangerSource->isVisible());
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(1, 1)), "DURAND");
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(1, 2)), "Zoé");
        test::SauverImage(fi, "import-texte-presse-papiers-" + Qui());
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdPressePapiers));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(fiches, 1) << essai_coquille::MessagesVus(messages);
    QApplication::clipboard()->clear();
}

// The preview reads 30 data lines while "see all" is not ticked: 31 lines of a file without header,
// 30 with one, and "see all" becomes clickable; a file of 20 lines leaves it greyed. Ticked with the
// mouse, every line is read (under the progress window).
TEST_F(ImportDonneesTexteFenetre, TrenteLignesPuisToutVoir) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    struct Cas {
        int lignes;
        bool entete;
        int vues;
        bool voirTout;
    };
    for (const Cas& c : {Cas{100, false, 31, true}, Cas{100, true, 30, true}, Cas{20, false, 20, false}}) {
        const std::string quoi = std::to_string(c.lignes) + (c.entete ? " lines with a header" : " lines");
        QByteArray contenu;
        for (int i = 1; i <= c.lignes; ++i) contenu += "NOM" + QByteArray::number(i) + "\tPrenom\t01/01/2012\r\n";
        const std::string chemin = Ecrire("lignes" + std::to_string(c.lignes) + ".txt", contenu);
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        int fiches = 0;
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            ++fiches;
            // the default format reads a header: unticked for the files without one
            if (fi->CBEntete->Checked() != c.entete) Cliquer(fi->CBEntete);
            EXPECT_EQ(fi->CBEntete->Checked(), c.entete) << quoi;
            EXPECT_EQ(fi->DerniereLigneApercu(), c.vues) << quoi;
            EXPECT_EQ(fi->CBVoirTout->isEnabled(), c.voirTout) << quoi;
            if (c.voirTout) {
                Cliquer(fi->CBVoirTout);
                EXPECT_EQ(fi->DerniereLigneApercu(), c.lignes - (c.entete ? 1 : 0)) << quoi;
                EXPECT_EQ(FicheProgressionOuverte(), nullptr) << "closed after the reading";
            }
            Cliquer(fi->BtnFermer);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier)) << quoi;
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(fiches, 1) << quoi;
    }
}

// Closing with the close button after the separator changed asks whether to save the format (the
// answer no keeps the file as it was); the title bar's close box does not ask.
TEST_F(ImportDonneesTexteFenetre, FermerDemandeDEnregistrerLeFormat) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string chemin = Ecrire("eleves.csv", QByteArray(kFichierEleves));
    const std::string question = "Le format a été modifié. Voulez-vous l'enregistrer ?";
    for (bool boutonFermer : {true, false}) {
        messages.clear();
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            Cliquer(fi->RBVirgule);
            EXPECT_TRUE(fi->FormatModifie);
            if (boutonFermer) Cliquer(fi->BtnFermer);
            else fi->close();
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
        essai_coquille::TournerJusquAOisivete();
        const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
        EXPECT_EQ(vus.find(question) != std::string::npos, boutonFermer) << vus;
        EXPECT_FALSE(QFileInfo::exists(QDir(source.path()).filePath("Defaut.FIM"))) << "answered no";
    }
}

// The group separator typed with the keyboard, then the edit clicked into again: the click empties
// it, and the separator the run and the saved format use is the space the empty edit stands for,
// never the character no longer shown.
TEST_F(ImportDonneesTexteFenetre, SeparateurDeGroupesVideAuClic) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string chemin = Ecrire("eleves.csv", QByteArray(kFichierEleves));
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
        QLineEdit* edit = fi->EditSeparateurGroupe;
        EXPECT_FALSE(fi->FormatModifie);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClicks(edit, ",");
        EXPECT_EQ(edit->text(), ",");
        EXPECT_EQ(liste->SeparateurGroupe, ',');
        EXPECT_TRUE(fi->FormatModifie);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(liste->SeparateurGroupe, ' ') << "the emptied edit stands for a space";
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(liste->SeparateurGroupe, ' ');
        QTest::keyClicks(edit, "+");
        EXPECT_EQ(liste->SeparateurGroupe, '+');
        fi->close();
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
}

// A saved format placing two fields on column 3 and one on column 99999: loaded with "Charger", the
// first declared field keeps column 3, the others are taken off, and the message lists each.
TEST_F(ImportDonneesTexteFenetre, FormatHostileNormaliseEtDit) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::string chemin = Ecrire("eleves.csv", QByteArray(kFichierEleves));
    const std::string format = Ecrire("hostile.FIM", "[General]\r\nSeparateur=59\r\nAvecEntete=1\r\n[Groupe4]\r\nCol2_0=3\r\nCol3_0=3\r\nCol4_0=99999\r\n");
    TDonneeImportExport* eleves = ListeDonneesImportExport()->DonneeParIdent(kGenreNewImportEleves);
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) {
        test::ChoisirFichier(d, QString::fromStdString(d->objectName() == "DialogueChargerFormat" ? format : chemin));
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        messages.clear();
        Cliquer(fi->BtnLoadFormat);
        ASSERT_NE(eleves->ChampALaPosition(kSensImport, 0, 3), nullptr);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 3)->Ident, 2);
        EXPECT_EQ(eleves->ChampParIdent(3)->Position(kSensImport, 0), 0);
        EXPECT_EQ(eleves->ChampParIdent(4)->Position(kSensImport, 0), 0);
        EXPECT_TRUE(fi->RBPointVirgule->isChecked());
        EXPECT_EQ(Utf8(fi->LabelNomFormat->Caption()), "hostile");
        const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
        EXPECT_NE(vus.find("en double ou hors limites"), std::string::npos) << vus;
        EXPECT_NE(vus.find("colonne 3 déjà prise"), std::string::npos) << vus;
        EXPECT_NE(vus.find("colonne 99999 hors des colonnes 1 à 255"), std::string::npos) << vus;
        fi->close();
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
}

// A new school: the start screen's construction assistant builds an empty base, then the exchanges
// menu opens this assistant on it.
TEST_F(ImportDonneesTexteFenetre, BaseVidePuisImportation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1100, 720));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    const std::string nouvelle = QDir(source.path()).filePath("Nouvelle.TVL").toStdString();
    ::essai::GardeCrochet<CoquillePourDonnees> coquille{CoquilleDonnees};
    CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(nouvelle);
    };
    test::Repondeur<TFicheAssistantConstructionBase> construction([](TFicheAssistantConstructionBase* a) {
        QTest::mouseClick(a->RBConstructionBaseVide, Qt::LeftButton, {}, QPoint(8, a->RBConstructionBaseVide->height() / 2));
        EXPECT_TRUE(a->RBConstructionBaseVide->isChecked());
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamGeneraux> parametres([](TFicheParamGeneraux* d) { QTest::mouseClick(d->BtnFermer, Qt::LeftButton); });
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee()) << essai_coquille::MessagesVus(messages);
    const std::string chemin = Ecrire("eleves.csv", QByteArray(kFichierEleves));
    int fiches = 0;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        ++fiches;
        EXPECT_EQ(fi->LabelFichier->Caption(), chemin);
        EXPECT_NE(fi->CelluleApercu(1, 1), nullptr);
        test::SauverImage(fi, "import-texte-base-vide-" + Qui());
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier)) << "offered on the new base";
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(fiches, 1);
}

// Importer, then Arrêter clicked in the progress window while the lines are applied: the run stops
// before the file's end, the base is brought back as it was ("Import abandonné : la base n'a pas été
// modifiée.") and its files are byte for byte those of before.
TEST_F(ImportDonneesTexteFenetre, ArreterRameneLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    QByteArray contenu = "Nom\tPrénom\tNé le\r\n";
    for (int i = 1; i <= 3000; ++i) contenu += "ARRET" + QByteArray::number(i) + "\tPaul\t01/01/2012\r\n";
    const std::string chemin = Ecrire("arret.txt", contenu);
    const auto avant = Fichiers();
    const auto tablesAvant = ::essai::TablesEnMemoire();
    int arrets = 0, derniere = 0;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheProgression> progression([&](TFicheProgression* p) {
        if (!p->BtnInterrompre->isVisible()) return;
        ++arrets;
        QTest::mouseClick(p->BtnInterrompre, Qt::LeftButton, {}, p->BtnInterrompre->rect().center());
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        messages.clear();
        Cliquer(fi->BtnImporter);
        derniere = fi->NumeroLigne;
        EXPECT_EQ(FicheProgressionOuverte(), nullptr);
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(arrets, 1);
    EXPECT_LT(derniere, 3000) << "stopped before the end";
    const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
    EXPECT_NE(vus.find("Import abandonné : la base n'a pas été modifiée."), std::string::npos) << vus;
    EXPECT_EQ(::essai::EcartsFichiersTables(avant, Fichiers()), "");
    EXPECT_TRUE(::essai::TablesEnMemoire() == tablesAvant) << "every table as it was";
}


// Name, first name and birth date ("dd/mm/yyyy") of up to `combien` pupils of the base who have a
// class on the day the groups import applies, as a spreadsheet writes them.
std::vector<std::string> ElevesConnusImportGroupes(size_t combien) {
    std::vector<std::string> lignes;
    const double date = DateImportGroupesEleves(std::floor(Maintenant()), FichierBaseTables.LireCalendrier().PremierJour);
    UniteEleves().Parcourir(1, [&] {
        const Eleve& e = EleveCourant();
        const std::string nom = e.Nom.Texte();
        if (nom.find(' ') != std::string::npos || e.DateNaissance <= 0 || e.Historique || LireClasseEleveCourantALaDate(date + 1) == 0)
            return false;
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(e.DateNaissance, a, m, j);
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", j, m, a);
        lignes.push_back(Utf8(nom) + ";" + Utf8(e.Prenom.Texte()) + ";" + date);
        return lignes.size() == combien;
    });
    return lignes;
}

std::string JoindreLignesImportGroupes(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& l : v) t += l + "\n";
    return t;
}

// The update screen's "Voulez-vous continuer ?" answered yes, every other message as the fixture
// answers it; the fixture's answer comes back when this goes.
class OuiALaMiseAJourImportGroupes {
public:
    explicit OuiALaMiseAJourImportGroupes(std::vector<std::string>& messages) {
        const std::string continuer = TraduireCle("EcnMAJClassePostImportVoulezVousContinuer");
        TProcAfficherMessage fixture = ProcAfficherMessage;
        ProcAfficherMessage = [&messages, continuer, fixture](bool i, const std::string& t, const std::string& ti, uint8_t g, uint8_t b,
                                                              QWidget* w, bool x) {
            if (t.find(continuer) == std::string::npos) return fixture(i, t, ti, g, b, w, x);
            messages.push_back(t);
            return int(vcl::mrYes);
        };
    }

private:
    ::essai::GardeCrochet<TProcAfficherMessage> garde_{ProcAfficherMessage};
};

// The assistant on the pupils' groups kind, chosen in the combo with the keyboard, the semicolon
// clicked, Importer then Fermer clicked.
void ImporterGroupesALaSouris(TFicheNewImport* fi) {
    fi->CBChoixDonnees->setFocus();
    QTest::keyClick(fi->CBChoixDonnees, Qt::Key_Down);
    ASSERT_TRUE(fi->ImportChoisi());
    ASSERT_EQ(fi->ImportChoisi()->Ident, kGenreNewImportGroupesEleves);
    ImportDonneesTexteFenetre::Cliquer(fi->RBPointVirgule);
    EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "");
    ImportDonneesTexteFenetre::Cliquer(fi->BtnImporter);
    ImportDonneesTexteFenetre::Cliquer(fi->BtnFermer);
}

// The pupils' groups of two pupils of the base and of one the base does not know, from a file in
// the running program: the update screen's changes all selected and validated with the mouse, the
// end message, then the report (printed to PDF and read back): the unknown pupil is reported and
// nothing is created for him. The base saved, closed and opened again: the same file once more gives
// every line "inchangé", no confirmation screen, no table changed, nothing journalled and the base's
// files byte for byte as they were saved.
TEST_F(ImportDonneesTexteFenetre, GroupesDesElevesPuisLeMemeFichierEncore) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::vector<std::string> connus = ElevesConnusImportGroupes(2);
    ASSERT_EQ(connus.size(), 2u);
    QByteArray contenu = "Nom;Prénom;Né le;Groupes\r\n";
    for (const std::string& l : connus) contenu += QByteArray::fromStdString(l) + ";GRPTEXTE\r\n";
    contenu += "INCONNU;Personne;01/01/2010;GRPTEXTE\r\n";
    const std::string chemin = Ecrire("groupes.csv", contenu);
    OuiALaMiseAJourImportGroupes oui(messages);
    struct Vu {
        std::vector<std::string> Ecrans, Bilan;
        std::string Impression, Titre;
    };
    auto lancer = [&](const std::string& image) {
        Vu vu;
        messages.clear();
        const std::string pdf = ::essai::DossierArtefacts().toStdString() + "/import-texte-groupes-" + image + ".pdf";
        QFile::remove(QString::fromStdString(pdf));
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        test::Repondeur<TFicheMAJClassePostImport> changements([&](TFicheMAJClassePostImport* c) {
            vu.Ecrans.push_back("changements");
            test::SauverImage(c, "import-texte-groupes-changements-" + image + "-" + Qui());
            QTest::mouseClick(c->BtnToutSelectionner, Qt::LeftButton);
            QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheBilanImport> bilan([&](TFicheBilanImport* b) {
            vu.Ecrans.push_back("bilan");
            vu.Titre = Utf8(b->Caption());
            for (int l = 0; l < b->Liste->rowCount(); ++l) vu.Bilan.push_back(Utf8(b->TexteLigne(l)));
            test::SauverImage(b, "import-texte-groupes-bilan-" + image + "-" + Qui());
            test::Repondeur<TFicheImpBilanImport> impression([&](TFicheImpBilanImport* fi) { essai_demo::ApercuEnPdfPuisFermer(fi, pdf); });
            QTest::mouseClick(b->BtnImprimer, Qt::LeftButton);
            QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            vu.Ecrans.push_back("assistant");
            ImporterGroupesALaSouris(fi);
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
        essai_coquille::TournerJusquAOisivete();
        if (QFile::exists(QString::fromStdString(pdf))) vu.Impression = Utf8(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
        return vu;
    };
    const Vu premier = lancer("premier");
    const std::string message = Utf8(essai_coquille::MessagesVus(messages));
    EXPECT_EQ(JoindreLignesImportGroupes(premier.Ecrans), "assistant\nchangements\nbilan\n") << message;
    EXPECT_EQ(FicheProgressionOuverte(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box left open";
    const std::string rapport = JoindreLignesImportGroupes(premier.Bilan);
    EXPECT_NE(message.find("2 élève(s) vont changer de groupe."), std::string::npos) << message;
    // the end message counts the memberships the screen applied and the group made on the way
    EXPECT_NE(message.find("2 appartenances d'élèves à des groupes ont été créées.\r\nOnt aussi été créés :\r\n1 groupe."), std::string::npos)
        << message;
    EXPECT_EQ(message.find("Aucune donnée n'a été importée."), std::string::npos) << message;
    // the group is credited to the first data line that named it, never to the header
    for (const char* attendu : {"mis à jour : ", "+GRPTEXTE | groupes.csv, ligne 2", "+GRPTEXTE | groupes.csv, ligne 3",
                                "Groupe créé : GRPTEXTE | groupes.csv, ligne 2", "écarté : INCONNU Personne (01/01/2010)",
                                "Changements appliqués : 2\n", "Élèves mis à jour : 2\n", "Élèves inchangés : 0\n"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
    EXPECT_EQ(rapport.find("groupes.csv, ligne 1"), std::string::npos) << rapport;
    EXPECT_EQ(premier.Titre, "Compte rendu de l'importation des groupes des élèves");
    // a groups file is no extract of the whole school: no list of the base's pupils it lacks
    EXPECT_NE(premier.Impression.find("Compte rendu de l'importation des groupes des "), std::string::npos) << premier.Impression;
    EXPECT_EQ(premier.Impression.find("absents de l'extraction"), std::string::npos) << premier.Impression;
    EXPECT_EQ(premier.Impression.find("sont dans l'extraction"), std::string::npos) << premier.Impression;
    EXPECT_NE(premier.Impression.find("INCONNU"), std::string::npos) << premier.Impression;
    EXPECT_NE(premier.Impression.find("GRPTEXTE"), std::string::npos) << premier.Impression;
    EXPECT_NE(premier.Impression.find("groupes.csv, ligne 4"), std::string::npos) << premier.Impression;
    bool inconnuCree = false;
    UniteEleves().Parcourir(1, [&] {
        inconnuCree |= EleveCourant().Nom.Texte() == "INCONNU";
        return false;
    });
    EXPECT_FALSE(inconnuCree) << "an unknown pupil is reported, never created";

    ASSERT_NO_FATAL_FAILURE(FicheMenus()->ExecuterCommande("CmdEnregistrer", 0));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(GroupesTrouverParNom("GRPTEXTE")) << "the group made by the run, read back from the saved base";

    const auto tables = ::essai::TablesEnMemoire();
    const auto fichiers = Fichiers();
    int signales = 0;
    ::essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [&signales, signaler](uint8_t op, int32_t table, uint32_t cle) {
        ++signales;
        if (signaler) signaler(op, table, cle);
    };
    const Vu second = lancer("second");
    EXPECT_EQ(JoindreLignesImportGroupes(second.Ecrans), "assistant\nbilan\n") << "nothing to confirm the second time";
    EXPECT_EQ(::essai::EcartsTablesEnMemoire(tables, ::essai::TablesEnMemoire()), "") << "the same file changes nothing";
    EXPECT_EQ(signales, 0) << "nothing journalled";
    EXPECT_EQ(::essai::EcartsFichiersTables(fichiers, Fichiers()), "");
    size_t inchangees = 0;
    for (const std::string& l : second.Bilan) inchangees += l.rfind("inchangé : ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(inchangees, 2u) << JoindreLignesImportGroupes(second.Bilan);
    const std::string rapport2 = JoindreLignesImportGroupes(second.Bilan);
    const std::string message2 = Utf8(essai_coquille::MessagesVus(messages));
    EXPECT_NE(message2.find("Aucune donnée n'a été importée."), std::string::npos) << "nothing changed the second time: " << message2;
    for (const char* attendu : {"Élèves inchangés : 2\n", "Élèves mis à jour : 0\n", "Changements appliqués : 0\n"})
        EXPECT_NE(rapport2.find(attendu), std::string::npos) << attendu << "\n" << rapport2;
    EXPECT_NE(rapport2.find("INCONNU"), std::string::npos) << "the unknown pupil reported again: " << rapport2;
}

// More than 500 lines of groups, each giving a known pupil a group the base does not have yet: a
// failure injected before line 500 is applied, then Arrêter clicked in the progress window at line
// 300, each bring every table back ("Import abandonné : la base n'a pas été modifiée."), the files of
// the base byte for byte as they were, no group created, no update screen shown.
TEST_F(ImportDonneesTexteFenetre, GroupesDesElevesToutOuRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    const std::vector<std::string> connus = ElevesConnusImportGroupes(40);
    ASSERT_GE(connus.size(), 2u);
    QByteArray contenu = "Nom;Prénom;Né le;Groupes\r\n";
    for (int i = 1; i <= 620; ++i)
        contenu += QByteArray::fromStdString(connus[size_t(i) % connus.size()]) + ";TOUTOURIEN" + QByteArray::number(i) + "\r\n";
    const std::string chemin = Ecrire("toutourien.csv", contenu);
    const auto avant = Fichiers();
    const auto tablesAvant = ::essai::TablesEnMemoire();
    struct Cas {
        const char* quoi;
        int32_t ligne;
        bool arreter;
    };
    for (const Cas& c : {Cas{"a failure at line 500", 500, false}, Cas{"Arrêter at line 300", 300, true}}) {
        SCOPED_TRACE(c.quoi);
        messages.clear();
        int ecrans = 0, atteinte = 0;
        ::essai::GardeCrochet<std::function<void(int32_t)>> crochet{EtatPasseImport().AvantApplicationLigne};
        EtatPasseImport().AvantApplicationLigne = [&](int32_t numero) {
            if (numero != c.ligne) return;
            atteinte = numero;
            // the lines before have written: the groups they name exist until the run is undone
            EXPECT_TRUE(GroupesTrouverParNom("TOUTOURIEN1"));
            if (!c.arreter) throw std::runtime_error("panne");
            TFicheProgression* p = FicheProgressionOuverte();
            ASSERT_TRUE(p && p->BtnInterrompre->isVisible());
            QTest::mouseClick(p->BtnInterrompre, Qt::LeftButton, {}, p->BtnInterrompre->rect().center());
        };
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        test::Repondeur<TFicheMAJClassePostImport> changements([&](TFicheMAJClassePostImport* m) {
            ++ecrans;
            QTest::mouseClick(m->BtnAnnuler, Qt::LeftButton);
        });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            ImporterGroupesALaSouris(fi);
            if (c.arreter) test::SauverImage(fi, "import-texte-groupes-arrete-" + Qui());
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(atteinte, c.ligne);
        EXPECT_EQ(ecrans, 0) << "no update screen after the run stopped";
        const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
        EXPECT_NE(vus.find("Import abandonné : la base n'a pas été modifiée."), std::string::npos) << vus;
        EXPECT_EQ(::essai::EcartsFichiersTables(avant, Fichiers()), "");
        EXPECT_EQ(::essai::EcartsTablesEnMemoire(tablesAvant, ::essai::TablesEnMemoire()), "");
        EXPECT_FALSE(GroupesTrouverParNom("TOUTOURIEN1"));
    }
}


// A pupil of the base with a class on the import's day: his record number, name, first name and
// class name.
struct EleveClasseImportTexte {
    uint32_t Numero = 0;
    std::string Nom, Prenom, Classe;
    double Naissance = 0;
};

std::vector<EleveClasseImportTexte> ElevesAvecClasseImportTexte(size_t combien) {
    std::vector<EleveClasseImportTexte> v;
    const double date = DateImportGroupesEleves(std::floor(Maintenant()), FichierBaseTables.LireCalendrier().PremierJour);
    UniteEleves().Parcourir(1, [&] {
        const Eleve& e = EleveCourant();
        const uint32_t classe = LireClasseEleveCourantALaDate(date + 1);
        if (e.Nom.Texte().find(' ') != std::string::npos || e.DateNaissance <= 0 || e.Historique || classe == 0) return false;
        EleveClasseImportTexte x{NumeroCourant(UniteEleves()), e.Nom.Texte(), e.Prenom.Texte(), {}, e.DateNaissance};
        {
            TPositionSauvee position(UniteClasses().Table());
            if (StockageAllerAuRecord(UniteClasses().Table(), classe)) x.Classe = ClasseCourante().Nom.Texte();
        }
        v.push_back(x);
        return v.size() == combien;
    });
    return v;
}

std::string DateImportTexte(double d) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", j, m, a);
    return t;
}

// Pupils from a file in the running program: two lines carry a pupil of the base in his class under
// another birth date, proposed in the correspondence screen, where the first is left accepted and
// the second refused with a click on its yes/no cell; a third line moves a known pupil to another
// class, shown in the update screen and validated. The accepted pupil takes the file's birth date,
// the refused line is a new pupil, the moved pupil is in his new class; each line in the report.
TEST_F(ImportDonneesTexteFenetre, ElevesCorrespondanceAccepteeRefuseeEtClasseChangee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::vector<EleveClasseImportTexte> connus = ElevesAvecClasseImportTexte(60);
    ASSERT_GE(connus.size(), 3u);
    const EleveClasseImportTexte accepte = connus[0], refuse = connus[1], deplace = connus[2];
    std::string autreClasse;
    for (const EleveClasseImportTexte& e : connus)
        if (e.Classe != deplace.Classe) autreClasse = e.Classe;
    ASSERT_NE(autreClasse, "");
    const double naissanceFichier = EncoderDate(2009, 2, 3);
    ASSERT_NE(accepte.Naissance, naissanceFichier);
    ASSERT_NE(refuse.Naissance, naissanceFichier);
    const uint32_t eleves = UniteEleves().Compter();
    std::string contenu = "Nom;Prénom;Né le;Classe\r\n";
    auto ligne = [](const EleveClasseImportTexte& e, double naissance, const std::string& classe) {
        return Utf8(e.Nom) + ";" + Utf8(e.Prenom) + ";" + DateImportTexte(naissance) + ";" + Utf8(classe) + "\r\n";
    };
    contenu += ligne(accepte, naissanceFichier, accepte.Classe) + ligne(refuse, naissanceFichier, refuse.Classe) +
               ligne(deplace, deplace.Naissance, autreClasse);
    const std::string chemin = Ecrire("eleves.csv", QByteArray::fromStdString(contenu));
    OuiALaMiseAJourImportGroupes oui(messages);
    std::vector<std::string> ecrans, propositions, bilan, miseAJour;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheCorrespondanceEleve> correspondance([&](TFicheCorrespondanceEleve* c) {
        ecrans.push_back("correspondance");
        for (int i = 0; i < c->Liste->rowCount(); ++i) {
            std::string l;
            for (int col = 0; col < c->Liste->columnCount(); ++col)
                if (c->Liste->item(i, col)) l += c->Liste->item(i, col)->text().toStdString() + "|";
            propositions.push_back(l);
            if (l.find(Utf8(refuse.Nom)) == std::string::npos) continue;
            QTableWidgetItem* marque = c->Liste->item(i, TFicheCorrespondanceEleve::kColonneOuiNon);
            ASSERT_NE(marque, nullptr);
            QTest::mouseClick(c->Liste->viewport(), Qt::LeftButton, {}, c->Liste->visualItemRect(marque).center());
        }
        test::SauverImage(c, "import-texte-eleves-correspondance-" + Qui());
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
    });
    test::Repondeur<TFicheMAJClassePostImport> changements([&](TFicheMAJClassePostImport* m) {
        ecrans.push_back("changements");
        for (int i = 0; i < m->Liste->rowCount(); ++i) miseAJour.push_back(Utf8(m->TexteLigne(i)));
        test::SauverImage(m, "import-texte-eleves-changements-" + Qui());
        QTest::mouseClick(m->BtnToutSelectionner, Qt::LeftButton);
        QTest::mouseClick(m->BtnValider, Qt::LeftButton);
    });
    test::Repondeur<TFicheBilanImport> rapport([&](TFicheBilanImport* b) {
        ecrans.push_back("bilan");
        EXPECT_EQ(Utf8(b->Caption()), "Compte rendu de l'importation des élèves depuis un fichier texte");
        for (int l = 0; l < b->Liste->rowCount(); ++l) bilan.push_back(Utf8(b->TexteLigne(l)));
        QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        ecrans.push_back("assistant");
        ASSERT_TRUE(fi->ImportChoisi());
        EXPECT_EQ(fi->ImportChoisi()->Ident, kGenreNewImportEleves);
        Cliquer(fi->RBPointVirgule);
        EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "");
        Cliquer(fi->BtnImporter);
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
    const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
    EXPECT_EQ(JoindreLignesImportGroupes(ecrans), "assistant\ncorrespondance\nchangements\nbilan\n") << vus;
    EXPECT_EQ(propositions.size(), 2u) << JoindreLignesImportGroupes(propositions);
    EXPECT_NE(JoindreLignesImportGroupes(miseAJour).find(Utf8(autreClasse)), std::string::npos) << JoindreLignesImportGroupes(miseAJour);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box left open";

    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), accepte.Numero));
    EXPECT_EQ(EleveCourant().DateNaissance, naissanceFichier) << "the accepted proposal updates the base's pupil";
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), refuse.Numero));
    EXPECT_EQ(EleveCourant().DateNaissance, refuse.Naissance) << "the refused proposal leaves the base's pupil";
    EXPECT_TRUE(ElevesTrouverParNomPrenomDate(refuse.Nom, refuse.Prenom, naissanceFichier)) << "and creates the file's";
    EXPECT_EQ(UniteEleves().Compter(), eleves + 1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), deplace.Numero));
    // the move is dated after the pupil's last mark: read on the year's last day
    const uint32_t classe = LireClasseEleveCourantALaDate(FichierBaseTables.LireCalendrier().PremierJour + 364);
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        EXPECT_EQ(ClasseCourante().Nom.Texte(), autreClasse) << "validated in the update screen";
    }
    const std::string lignes = JoindreLignesImportGroupes(bilan);
    // the class move validated in the update screen is counted as applied
    for (const char* attendu : {"eleves.csv, ligne 2", "eleves.csv, ligne 3", "eleves.csv, ligne 4", "Changements appliqués : 1\n"})
        EXPECT_NE(lignes.find(attendu), std::string::npos) << attendu << "\n" << lignes;
}

// Importer clicked twice in the same assistant: the second run reads the columns the first read,
// finds each pupil the first made equal to the base and says so line by line; its end message says
// nothing was imported, no pupil is made twice.
TEST_F(ImportDonneesTexteFenetre, DeuxiemeClicSurImporterRetrouveChaqueLigne) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = Ecrire("eleves.csv", "Nom;Prénom;Né le;Classe\r\n"
                                                    "DEUXCLICS;Ines;04/05/2012;\r\n"
                                                    "DEUXCLICS;Noam;06/07/2012;\r\n");
    const uint32_t eleves = UniteEleves().Compter();
    OuiALaMiseAJourImportGroupes oui(messages);
    std::vector<std::vector<std::string>> bilans;
    std::vector<std::string> fins;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheBilanImport> rapport([&](TFicheBilanImport* b) {
        bilans.emplace_back();
        for (int l = 0; l < b->Liste->rowCount(); ++l) bilans.back().push_back(Utf8(b->TexteLigne(l)));
        fins.push_back(Utf8(essai_coquille::MessagesVus(messages)));
        messages.clear();
        QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        Cliquer(fi->RBPointVirgule);
        Cliquer(fi->BtnImporter);
        Cliquer(fi->BtnImporter);
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(bilans.size(), 2u) << Utf8(essai_coquille::MessagesVus(messages));
    EXPECT_EQ(UniteEleves().Compter(), eleves + 2);
    const auto compter = [](const std::vector<std::string>& lignes, const char* debut) {
        size_t n = 0;
        for (const std::string& l : lignes) n += l.rfind(debut, 0) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(compter(bilans[0], "créé : "), 2u) << JoindreLignesImportGroupes(bilans[0]);
    EXPECT_EQ(compter(bilans[1], "inchangé : "), 2u) << JoindreLignesImportGroupes(bilans[1]);
    EXPECT_EQ(compter(bilans[1], "créé : "), 0u) << JoindreLignesImportGroupes(bilans[1]);
    ASSERT_EQ(fins.size(), 2u);
    EXPECT_NE(fins[0].find("2 élèves ont été créés ou mis à jour."), std::string::npos) << fins[0];
    EXPECT_NE(fins[1].find("Aucune donnée n'a été importée."), std::string::npos) << fins[1];
}

// The assistant stays open after a run: the same groups file imported twice in a row with the
// mouse, Importer clicked again without any new preview. The second run still reads every column:
// both pupils "inchangé", the group and the memberships as the first run left them.
TEST_F(ImportDonneesTexteFenetre, DeuxPassesDansLeMemeAssistant) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::vector<std::string> connus = ElevesConnusImportGroupes(2);
    ASSERT_EQ(connus.size(), 2u);
    QByteArray contenu = "Nom;Prénom;Né le;Groupes\r\n";
    for (const std::string& l : connus) contenu += QByteArray::fromStdString(l) + ";GRPDEUXPASSES\r\n";
    const std::string chemin = Ecrire("deuxpasses.csv", contenu);
    OuiALaMiseAJourImportGroupes oui(messages);
    std::vector<std::vector<std::string>> bilans;
    decltype(::essai::TablesEnMemoire()) tablesApresPremiere;
    int changements = 0;
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
    test::Repondeur<TFicheMAJClassePostImport> miseAJour([&](TFicheMAJClassePostImport* c) {
        ++changements;
        QTest::mouseClick(c->BtnToutSelectionner, Qt::LeftButton);
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
    });
    test::Repondeur<TFicheBilanImport> bilan([&](TFicheBilanImport* b) {
        std::vector<std::string> lignes;
        for (int l = 0; l < b->Liste->rowCount(); ++l) lignes.push_back(Utf8(b->TexteLigne(l)));
        bilans.push_back(lignes);
        QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        fi->CBChoixDonnees->setFocus();
        QTest::keyClick(fi->CBChoixDonnees, Qt::Key_Down);
        ASSERT_TRUE(fi->ImportChoisi());
        ASSERT_EQ(fi->ImportChoisi()->Ident, kGenreNewImportGroupesEleves);
        Cliquer(fi->RBPointVirgule);
        EXPECT_FALSE(MarqueurDansTitre(fi, 1)) << "no marker in the titles of the pupils' groups";
        Cliquer(fi->BtnImporter);
        tablesApresPremiere = ::essai::TablesEnMemoire();
        Cliquer(fi->BtnImporter);
        test::SauverImage(fi, "import-texte-deux-passes-" + Qui());
        Cliquer(fi->BtnFermer);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
    essai_coquille::TournerJusquAOisivete();
    const std::string vus = Utf8(essai_coquille::MessagesVus(messages));
    ASSERT_EQ(bilans.size(), 2u) << vus;
    EXPECT_EQ(changements, 1) << "nothing left to confirm the second time";
    EXPECT_TRUE(GroupesTrouverParNom("GRPDEUXPASSES"));
    EXPECT_EQ(::essai::EcartsTablesEnMemoire(tablesApresPremiere, ::essai::TablesEnMemoire()), "") << "the second run changes nothing";
    size_t inchangees = 0, ecartees = 0;
    for (const std::string& l : bilans[1]) {
        inchangees += l.rfind("inchangé : ", 0) == 0 ? 1 : 0;
        ecartees += l.rfind("écarté : ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(inchangees, 2u) << JoindreLignesImportGroupes(bilans[1]);
    EXPECT_EQ(ecartees, 0u) << "every column still read: " << JoindreLignesImportGroupes(bilans[1]);
}

// The pupils' company and internship supervisor follow the base's internship setting: with it on,
// the popup of a column offers them and a line makes its company; with it off, the popup has none
// of the three fields, the same saved format (the company on column 5 in place of the groups) leaves
// that column without field, and the run makes no company.
TEST_F(ImportDonneesTexteFenetre, ChampsDesStagesSelonLeReglageDeLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::vector<EleveClasseImportTexte> connus = ElevesAvecClasseImportTexte(1);
    ASSERT_EQ(connus.size(), 1u);
    const std::string format = QDir(source.path()).filePath("stages.FIM").toStdString();
    {
        QFile f(QString::fromStdString(format));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\r\nAvecEntete=1\r\nType=2\r\nSeparateur=59\r\nModeImport=0\r\n[Groupe4]\r\nCol6_0=0\r\nCol70_0=5\r\n");
    }
    TDonneeImportExport* eleves = ListeDonneesImportExport()->DonneeParIdent(kGenreNewImportEleves);
    ASSERT_TRUE(eleves);
    const std::string entreprise = TListeDonneesImportExport::LibelleChamp(eleves->ChampParIdent(70), 1, kSensImport);
    struct Cas {
        bool stages;
        const char* nom;
        const char* raisonSociale;
    };
    for (const Cas& c : {Cas{false, "SANSSTAGE", "ATELIER SANS STAGE"}, Cas{true, "AVECSTAGE", "ATELIER AVEC STAGE"}}) {
        SCOPED_TRACE(c.stages ? "internships on" : "internships off");
        ASSERT_TRUE(parametres::ModifierActiviteEntreprise(c.stages) || ActiviteEntreprise() == c.stages);
        ASSERT_EQ(ActiviteEntreprise(), c.stages);
        EcrireParametreSession("Format Import", format);
        const std::string chemin = Ecrire(std::string("stages-") + c.nom + ".csv",
                                          QByteArray::fromStdString("Nom;Prénom;Né le;Classe;Entreprise\r\n" + std::string(c.nom) +
                                                                    ";Texte;04/04/2010;" + Utf8(connus[0].Classe) + ";" + c.raisonSociale + "\r\n"));
        const uint32_t entreprises = UniteEntreprises().Compter();
        std::set<int32_t> offerts;
        std::string titre5;
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        OuiALaMiseAJourImportGroupes oui(messages);
        test::Repondeur<TFicheMAJClassePostImport> miseAJour([&](TFicheMAJClassePostImport* m) {
            QTest::mouseClick(m->BtnToutSelectionner, Qt::LeftButton);
            QTest::mouseClick(m->BtnValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheCorrespondanceEleve> correspondance([&](TFicheCorrespondanceEleve* m) { QTest::mouseClick(m->BtnValider, Qt::LeftButton); });
        test::Repondeur<TFicheBilanImport> bilan([&](TFicheBilanImport* b) { QTest::mouseClick(b->BtnFermer, Qt::LeftButton); });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            ASSERT_TRUE(fi->ImportChoisi());
            EXPECT_TRUE(fi->RBPointVirgule->isChecked()) << "the saved format's separator";
            titre5 = Utf8(fi->TitreColonne(5));
            // the popup of column 5, opened with the mouse on its title
            QWidget* client = fi->AffListe->Client();
            const QPoint p = fi->RectangleTitre(5).center();
            QTest::mousePress(client, Qt::LeftButton, {}, p);
            QTest::mouseRelease(client, Qt::LeftButton, {}, p);
            QMenu* menu = fi->PopupChoixColonne;
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isVisible()) offerts.insert(a->data().toInt());
            test::SauverImage(menu, std::string("import-texte-stages-") + (c.stages ? "avec" : "sans") + "-" + Qui());
            QTest::keyClick(menu, Qt::Key_Escape);
            essai_coquille::TournerJusquAOisivete();
            Cliquer(fi->BtnImporter);
            Cliquer(fi->BtnFermer);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdFichier));
        essai_coquille::TournerJusquAOisivete();
        for (int32_t champ : {70, 91, 92})
            EXPECT_EQ(offerts.count(kGenreNewImportEleves * 256 + champ), c.stages ? 1u : 0u) << champ;
        EXPECT_EQ(offerts.count(kGenreNewImportEleves * 256 + 2), 1u) << "the name is always offered";
        EXPECT_EQ(titre5 == Utf8(entreprise), c.stages) << titre5;
        EXPECT_TRUE(ElevesTrouverParNomPrenomDate(c.nom, "Texte", EncoderDate(2010, 4, 4))) << "the pupil is imported either way";
        EXPECT_EQ(UniteEntreprises().Compter(), entreprises + (c.stages ? 1u : 0u));
        EXPECT_EQ(EntreprisesTrouverParRaisonSociale(c.raisonSociale), c.stages);
    }
}

} // namespace import_donnees_texte

// The kinds offered: any of the eleven once its handlers are registered; the companies and the supervisors only with internships, the inspectors only to a user who
// may manage them; an ident outside the eleven never.
TEST(GenresOffertsImportTexte, GestionnairesStagesEtInspecteurs) {
    struct Cas {
        int32_t genre;
        bool gestionnaires, stages, inspecteurs, offert;
    };
    const std::vector<Cas> cas = {
        {kGenreNewImportGroupesEleves, true, false, false, true},  {kGenreNewImportGroupesEleves, false, true, true, false},
        {kGenreNewImportEleves, false, true, true, false},         {0, true, false, false, true},
        {5, false, true, true, false},                             {13, true, false, false, true},
        {kGenreNewImportEntreprises, true, false, true, false},    {kGenreNewImportEntreprises, true, true, false, true},
        {kGenreNewImportMaitresDeStage, true, false, true, false}, {kGenreNewImportMaitresDeStage, false, true, true, false},
        {kGenreNewImportMaitresDeStage, true, true, false, true},  {kGenreNewImportInspecteurs, true, true, false, false},
        {kGenreNewImportInspecteurs, true, false, true, true},     {kGenreNewImportInspecteurs, false, true, true, false},
        {6, true, true, true, false},                              {15, true, true, true, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GenreImportOffert(c.genre, c.gestionnaires, c.stages, c.inspecteurs), c.offert)
            << c.genre << " handlers " << c.gestionnaires << " internships " << c.stages << " inspectors " << c.inspecteurs;
}

// Companies and internship supervisors are offered as the base's internship setting says, the
// setting the supervisors' page and the export read; the other kinds do not follow it.
TEST(GenresOffertsImportTexte, StagesSelonLeReglageDeLaBase) {
    if (!GestionnairesImport(kGenreImportEntreprises)) EnregistrerImportEntreprises();
    if (!GestionnairesImport(kGenreImportGroupesEleves)) EnregistrerImportGroupesEleves();
    ::essai::GardeCrochet<std::function<bool()>> garde{AdministrationEcrans.ActiviteEntreprises};
    for (const bool stages : {false, true}) {
        AdministrationEcrans.ActiviteEntreprises = [stages] { return stages; };
        EXPECT_EQ(GenreOffertNewImport(kGenreNewImportEntreprises), stages) << stages;
        EXPECT_EQ(GenreOffertNewImport(kGenreNewImportMaitresDeStage), stages) << stages;
        EXPECT_TRUE(GenreOffertNewImport(kGenreNewImportGroupesEleves)) << stages;
    }
}

// The end message: every count at 0 reads the no-data text; a first count of 0 beside records made
// on the way reads the follow-up alone, never the no-data text; (2, 0, 1) gives the plural
// main text, then the follow-up with one line for the third count in its singular, ending with ".".
TEST(MessageFinImportTexte, ComptesEtTextes) {
    struct Cas {
        std::vector<TripletMessageFinImport> comptes;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {{{0, 1, 2}, {0, 3, 4}}, "Aucune donnée n'a été importée."},
        {{{0, 1, 2}, {3, 3, 4}}, "Ont aussi été créés :\r\n3 lieux de naissance."},
        {{{2, 1, 2}, {0, 3, 4}, {1, 23, 24}}, "2 élèves ont été créés ou mis à jour.\r\nOnt aussi été créés :\r\n1 classe."},
        {{{1, 1, 2}}, "1 élève a été créé ou mis à jour.\r\n"},
        {{{1, 1, 2}, {2, 3, 4}, {5, 7, 8}}, "1 élève a été créé ou mis à jour.\r\nOnt aussi été créés :\r\n2 lieux de naissance,\r\n5 pays."},
    };
    for (const Cas& c : cas) EXPECT_EQ(win::Cp1252ToUtf8(ConstruireMessageFinImport(c.comptes)), c.attendu);
    EXPECT_STREQ(CleMessageFinImport(1), "EcnImportFormatMessageFinEleve");
    EXPECT_STREQ(CleMessageFinImport(68), "EcnImportFormatMessageLongFinMDSP");
    EXPECT_EQ(CleMessageFinImport(0), nullptr);
    EXPECT_EQ(CleMessageFinImport(69), nullptr);
}

} // namespace tvl
