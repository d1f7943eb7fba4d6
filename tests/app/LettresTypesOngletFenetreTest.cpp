// The letter templates' page of the communication tab, reached in the real main window by users
// logged in through the login window: templates created (label, then category), renamed, chained
// with a delay, duplicated and deleted by mouse and keys, the base saved and opened again; and the
// same page read-only for a user without the editing right.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

#include "LettresTypesFenetreEssai.h"

namespace tvl::essai_demo {
namespace {

TEST_F(LettresTypesOnglet, LeSuperviseurCreeRenommeEnchaineDupliqueEtSupprime) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    EXPECT_EQ(OngletCourrierCourant, 1);
    EXPECT_TRUE(CommunicationEcrans.OngletCourriersActif());

    // the default template for teachers' passwords is never listed; every header is, with "all"
    const std::vector<uint32_t> lignes = LignesListeLettresTypes();
    const uint32_t motDePasse = Lettre("Mot de passe");
    ASSERT_NE(motDePasse, 0u);
    EXPECT_EQ(std::find(lignes.begin(), lignes.end(), motDePasse), lignes.end());
    for (uint32_t entete : {kEntetesLettresTypes[0], kEntetesLettresTypes[1], kEntetesLettresTypes[3]})
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), entete), lignes.end()) << entete;

    // the teachers' filter by the keyboard: its header and category-11 templates only
    QComboBox* filtre = FiltreLettresTypesCombo();
    filtre->setFocus();
    while (filtre->currentIndex() < IndexFiltreLettresTypes(kFiltreProfesseurs)) QTest::keyClick(filtre, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    {
        const std::vector<uint32_t> profs = LignesListeLettresTypes();
        ASSERT_FALSE(profs.empty());
        EXPECT_EQ(profs.front(), kEntetesLettresTypes[1]);
        for (size_t i = 1; i < profs.size(); ++i) EXPECT_EQ(Record(profs[i]).Categorie, 11) << profs[i];
    }
    while (filtre->currentIndex() > 0) QTest::keyClick(filtre, Qt::Key_Up);
    essai_coquille::TournerJusquAOisivete();

    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 1));
    const uint32_t relance = Lettre("Relance"), convocation = Lettre("Convocation");
    ASSERT_NE(relance, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(convocation, 0u);
    EXPECT_EQ(Record(convocation).Categorie, 1);
    EXPECT_EQ(Record(convocation).FichierPresent, 1);
    EXPECT_TRUE(FichierCourrierExiste(Record(convocation).Fichier.Texte()));
    EXPECT_EQ(LettreTypeAffichee(), convocation);

    // renamed: the characters a file name may not hold are dropped, the body follows the label
    const std::string ancien = Record(convocation).Fichier.Texte();
    ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 0, {"Convoc/parents"}));
    EXPECT_EQ(Record(convocation).Libelle.Texte(), "Convocparents");
    const std::string nouveau = Record(convocation).Fichier.Texte();
    EXPECT_TRUE(FichierCourrierExiste(nouveau)) << nouveau;
    if (QString::fromStdString(nouveau).compare(QString::fromStdString(ancien), Qt::CaseInsensitive) != 0) {
        EXPECT_FALSE(FichierCourrierExiste(ancien)) << ancien;
    }
    // a label already used is refused, the record as it was
    ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 0, {"relance"}));
    EXPECT_TRUE(Vu("EcnAffModeleCourrierDejaDansListe"));
    EXPECT_EQ(Record(convocation).Libelle.Texte(), "Convocparents");

    // chained: the next letter chosen, then a delay; 366 days refused
    {
        test::Repondeur<TFicheSelection> choix([relance](TFicheSelection* d) { ChoisirElement(d, relance); });
        ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 2, {}));
    }
    EXPECT_EQ(Record(convocation).LettreSuivante, Record(relance).Ident);
    ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 3, {"366"}));
    EXPECT_TRUE(Vu("EcnAffModeleCourrierDelaiMax"));
    EXPECT_EQ(Record(convocation).Delai, 0);
    ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 3, {"15"}));
    EXPECT_EQ(Record(convocation).Delai, 15);
    test::SauverImage(f, "lettres-types-superviseur-liste");

    // duplicated under a numbered copy label, with a body of its own
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(convocation)));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LettreTypeAffichee(), convocation);
    QTest::mouseClick(BoutonDupliquerLettresTypes(), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const std::string libelleCopie =
        (TraduireCle("EcnAffLettreTypeCopie") + "2" + TraduireCle("EcnAffLettreTypeDe") + " Convocparents").substr(0, 20);
    const uint32_t copie = Lettre(libelleCopie);
    ASSERT_NE(copie, 0u) << libelleCopie << " " << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(copie).Categorie, 1);
    EXPECT_EQ(Record(copie).LettreSuivante, Record(relance).Ident);
    EXPECT_TRUE(FichierCourrierExiste(Record(copie).Fichier.Texte()));
    EXPECT_NE(Record(copie).Fichier.Texte(), Record(convocation).Fichier.Texte());

    // deleted: the first click shows it, the second lets the list delete it, Delete asks
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(copie)));
        essai_coquille::TournerJusquAOisivete();
    }
    QTest::keyClick(Liste(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Lettre(libelleCopie), 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Rangee(copie), -1);

    // another tab: the print command no longer reads a communication page
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(OngletCourrierCourant, 0);
    EXPECT_FALSE(CommunicationEcrans.OngletCourriersActif());
    EXPECT_FALSE(PageLettresTypesAffichee());

    // saved and opened again
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(OngletCourrierCourant, 0);
    EXPECT_FALSE(CommunicationEcrans.OngletCourriersActif());
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    const uint32_t rouverte = Lettre("Convocparents");
    ASSERT_NE(rouverte, 0u);
    EXPECT_EQ(Record(rouverte).Categorie, 1);
    EXPECT_EQ(Record(rouverte).Delai, 15);
    EXPECT_EQ(Record(rouverte).LettreSuivante, Record(Lettre("Relance")).Ident);
    EXPECT_EQ(Lettre(libelleCopie), 0u);
}

// Without the editing right the page shows read-only: no creation row, no entry, no duplicate.
TEST_F(LettresTypesOnglet, SansLeDroitDEditionLaListeSeLitSeulement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesCourrierResponsable}, 1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication)) << "the right to the letters sent opens the tab";
    ASSERT_TRUE(PageLettresTypesAffichee());
    const uint32_t nombre = LettresTypesCompter();
    EXPECT_EQ(PremiereLigneLettresTypes(), 1) << "no creation row";
    EXPECT_FALSE(BoutonDupliquerLettresTypes()->isEnabled());
    const uint32_t retenue = Lettre("Retenue");
    ASSERT_NE(retenue, 0u);
    ASSERT_GE(Rangee(retenue), 0);
    test::RepondeurSaisie saisies({"Autre"});
    QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(retenue)));
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, 0));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(saisies.Reponses(), 0);
    EXPECT_EQ(Record(retenue).Libelle.Texte(), "Retenue");
    EXPECT_EQ(LettresTypesCompter(), nombre);
    test::SauverImage(f, "lettres-types-bureau-sans-edition");
}

// Rights decide the tab: none of the letter rights keeps it closed.
TEST_F(LettresTypesOnglet, SansDroitDesCourriersLOngletResteFerme) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences}, 1280, 860));
    EXPECT_FALSE(CliquerOnglet(kOngletCommunication));
    EXPECT_FALSE(PageLettresTypesAffichee());
}

// A body that cannot be written (the letter folder taken by a file of that name): the new template
// goes again, and the message says so.
TEST_F(LettresTypesOnglet, UnCorpsImpossibleAEcrireNeLaissePasDeLettreType) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    const uint32_t nombre = LettresTypesCompter();
    std::string dossierCourrier = RepertoireCourrier();
    ASSERT_FALSE(dossierCourrier.empty());
    if (dossierCourrier.back() == '/') dossierCourrier.pop_back();
    const QString courrier = QString::fromStdString(dossierCourrier), ecarte = courrier + ".ecarte";
    ASSERT_TRUE(QDir().rename(courrier, ecarte));
    {
        QFile bouchon(courrier);
        ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    }
    ASSERT_NO_FATAL_FAILURE(Creer("Sans corps", 10));
    QFile::remove(courrier);
    ASSERT_TRUE(QDir().rename(ecarte, courrier));
    EXPECT_TRUE(Vu("EcnAffLettreTypePbCreation")) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Lettre("Sans corps"), 0u);
    EXPECT_EQ(LettresTypesCompter(), nombre);
    EXPECT_EQ(LettreTypeAffichee(), 0u);
}

// "Importer les courriers" from the exchanges menu of the main window: a letter file of another
// folder chosen in the dialog becomes a template, listed on the page at once.
TEST_F(LettresTypesOnglet, ImporterLesCourriersParLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    const QString source = dossier.filePath("a-importer");
    ASSERT_TRUE(QDir().mkpath(source));
    EnteteCourrier e;
    e.LibelleLettreType = "Venue parents";
    e.Categorie = 10;
    e.LettreTypeUtilisateur = 1;
    {
        QFile fichier(source + "/VENUE.COU");
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        const std::string octets = EcrireEnteteCourrier(e) + "{\\rtf1 Bonjour}";
        fichier.write(octets.data(), qint64(octets.size()));
    }
    int dialogues = 0;
    test::Repondeur<QDialog> script([&](QDialog* d) {
        if (d->objectName() != "FicheImportCourrier") return;
        ++dialogues;
        auto* chemin = d->findChild<QLineEdit*>("DirectoryListBoxRepertoires");
        auto* fichiers = d->findChild<QListWidget*>("FileListBox1");
        chemin->setFocus();
        chemin->selectAll();
        QTest::keyClicks(chemin, source);
        QTest::keyClick(chemin, Qt::Key_Return);
        if (fichiers->count() > 0)
            QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, fichiers->visualItemRect(fichiers->item(0)).center());
        QTest::mouseClick(d->findChild<QPushButton*>("BtnOui"), Qt::LeftButton);
    });
    FicheMenus()->ExecuterCommande("CmdImporterCourrier", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    const uint32_t venue = Lettre("Venue parents");
    ASSERT_NE(venue, 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(venue).Categorie, 10);
    EXPECT_GE(Rangee(venue), 0) << "listed without a click";
}

#ifdef TVL_STATION_TABLES
// The label of the template of that ident in a station's answer to "lettres" ("N ident:label ..."),
// its blanks written "_"; empty when absent.
std::string LibelleDansReponse(const std::string& reponse, uint32_t ident) {
    const std::string cle = " " + std::to_string(ident) + ":";
    const size_t d = reponse.find(cle);
    if (d == std::string::npos) return {};
    const size_t debut = d + cle.size();
    return reponse.substr(debut, reponse.find(' ', debut) - debut);
}

// Two stations of the base's copy, this one showing the page to an office user who may edit the
// templates, the other a real process. A rename made here is read over there once it takes the
// changes in; then each renames the same template, the other without taking this one's second rename
// in first: its rename is refused or comes after, and both stations end with the same label, the one
// its answer says; this page's list shows it after this station's next change.
TEST_F(LettresTypesOnglet, DeuxPostesRenommentLaMemeLettreType) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    ASSERT_NO_FATAL_FAILURE(Creer("Autre", 10));
    const uint32_t relance = Lettre("Relance"), autreLettre = Lettre("Autre");
    ASSERT_NE(relance, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(autreLettre, 0u);
    const uint32_t ident = Record(relance).Ident;
    const auto libelleLa = [ident](test::ProcessusStation& station) {
        std::string l = LibelleDansReponse(station.Demander("lettres"), ident);
        for (char& c : l)
            if (c == '_') c = ' ';
        return l;
    };

    test::ProcessusStation autre{TVL_STATION_TABLES};
    ASSERT_EQ(autre.Demander("ouvrir " + Base() + " B"), "ok");
    ASSERT_EQ(libelleLa(autre), "Relance") << "the other station reads this one's creation";
    ASSERT_NO_FATAL_FAILURE(Modifier(relance, 0, {"Relance A"}));
    ASSERT_EQ(Record(relance).Libelle.Texte(), "Relance A") << essai_coquille::MessagesVus(messages);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(libelleLa(autre), "Relance A") << "renamed here, read over there";

    // renamed here again; over there from what it last read
    ASSERT_NO_FATAL_FAILURE(Modifier(relance, 0, {"Relance A2"}));
    ASSERT_EQ(Record(relance).Libelle.Texte(), "Relance A2");
    const std::string reponse = autre.Demander("renommer_lettre " + std::to_string(ident) + " Relance_C");
    ASSERT_TRUE(reponse == "ok" || reponse == "ko") << reponse;
    RecordProperty("renommage_sans_rafraichir", reponse);
    const std::string attendu = reponse == "ok" ? "Relance C" : "Relance A2";
    // this station takes the other's changes in at its next change, and the list follows
    ASSERT_NO_FATAL_FAILURE(Modifier(autreLettre, 0, {"Autre 2"}));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Record(relance).Libelle.Texte(), attendu) << "the other answered " << reponse;
    EXPECT_GE(Rangee(relance), 0);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(libelleLa(autre), attendu) << "both stations hold one label";
    EXPECT_EQ(LibelleDansReponse(autre.Demander("lettres"), Record(autreLettre).Ident), "Autre_2");
    test::SauverImage(f, "lettres-types-bureau-deux-postes");
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}
#endif

} // namespace
} // namespace tvl::essai_demo
