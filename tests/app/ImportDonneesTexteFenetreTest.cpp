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
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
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
        // the kinds offered: pupils and pupils' groups
        ASSERT_EQ(fi->CBChoixDonnees->count(), 2);
        // tabs: one field a line
        ASSERT_NE(fi->CelluleApercu(1, 1), nullptr);
        EXPECT_EQ(Utf8(fi->CelluleApercu(1, 1)->Valeur), "DUPONT;Jean;12/03/2012;6A");
        Cliquer(fi->RBPointVirgule);
        EXPECT_TRUE(fi->FormatModifie);
        EXPECT_TRUE(fi->BtnSaveFormat->isEnabled());
        ASSERT_NE(fi->CelluleApercu(2, 2), nullptr);
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(2, 2)), "Léa");
        EXPECT_EQ(Utf8(fi->TexteAfficheCellule(3, 1)), "  LEROY");
        EXPECT_EQ(fi->DerniereLigneApercu(), 3) << "the header line is skipped";
        EXPECT_FALSE(fi->CBVoirTout->isEnabled()) << "three lines: nothing more to see";
        EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "");
        EXPECT_EQ(Utf8(fi->TitreColonne(1)), Utf8(TListeDonneesImportExport::LibelleChamp(eleves->ChampParIdent(2), 1, kSensImport)));

        ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, 4, 0));
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 4), nullptr);
        EXPECT_EQ(Utf8(fi->TitreColonne(4)), Utf8(TListeDonneesImportExport::LibelleChamp(nullptr, 1, kSensImport)));
        ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, 3, tagNom));
        ASSERT_NE(eleves->ChampALaPosition(kSensImport, 0, 3), nullptr);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 3)->Ident, 2);
        EXPECT_EQ(eleves->ChampALaPosition(kSensImport, 0, 1), nullptr) << "the name moved";
        EXPECT_EQ(Utf8(fi->LabelChampsManquants->Caption()), "Un champ obligatoire n'est placé sur aucune colonne.");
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

} // namespace import_donnees_texte

// The end message: a first count of 0 reads the no-data text alone; (2, 0, 1) gives the plural
// main text, then the follow-up with one line for the third count in its singular, ending with ".".
TEST(MessageFinImportTexte, ComptesEtTextes) {
    struct Cas {
        std::vector<TripletMessageFinImport> comptes;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {{{0, 1, 2}, {3, 3, 4}}, "Aucune donnée n'a été importée."},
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
