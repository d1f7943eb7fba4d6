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
#include <QAction>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>

#include "OriginauxEssai.h"
#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FicheLettreType.h"
#include "communication/letters/PanneauLettreType.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheSelection.h"
#include "recordstore/Stockage.h"
#include "stations/ProcessusStation.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "LettresTypesFenetreEssai.h"
#include "objectdb/Traduction.h"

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

// A template another one chains to keeps its category, with the reason said; templates hidden and
// shown again by the edit menu; a second copy of a template is numbered on the first copy's label.
// The two pages whose items are not there yet stay hidden, and a remembered page that is hidden
// gives the next visible one.
TEST_F(LettresTypesOnglet, EnUsageCacheeMontreeEtCopieDeCopie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    RepondreOui();
    // the files are checked once, behind the wait message
    std::vector<std::string> attentes;
    ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
    ProcPatienterPendantProcedure = [&attentes](const std::string& message, const std::function<void()>& procedure) {
        attentes.push_back(message);
        procedure();
    };
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    EXPECT_EQ(std::count(attentes.begin(), attentes.end(), TraduireCle("EcnAffLettreTypeRechercheLettres")), 1);
    EXPECT_TRUE(FichiersLettresTypesVerifies());
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_TRUE(OngletsCommunication()->isTabVisible(kPageCommunicationModeles));
    EXPECT_TRUE(OngletsCommunication()->isTabVisible(kPageCommunicationCourriersEnvoyes));
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));

    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 1));
    const uint32_t relance = Lettre("Relance"), convocation = Lettre("Convocation");
    ASSERT_NE(relance, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(convocation, 0u);
    // a label already used ends the creation: nothing added
    const uint32_t nombre = LettresTypesCompter();
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 10));
    EXPECT_TRUE(Vu("EcnAffModeleCourrierDejaDansListe")) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(LettresTypesCompter(), nombre);
    EXPECT_EQ(Record(relance).Categorie, 1);
    {
        test::Repondeur<TFicheSelection> choix([relance](TFicheSelection* d) { ChoisirElement(d, relance); });
        ASSERT_NO_FATAL_FAILURE(Modifier(convocation, 2, {}));
    }
    ASSERT_EQ(Record(convocation).LettreSuivante, Record(relance).Ident);

    // chained to: its category cell refuses with the reason, and no chooser opens
    {
        int choisisseurs = 0;
        test::Repondeur<TFicheSelection> choix([&choisisseurs](TFicheSelection* d) {
            ++choisisseurs;
            ChoisirElement(d, 10);
        });
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(Modifier(relance, 1, {}));
        EXPECT_EQ(choisisseurs, 0);
    }
    const std::string refus = TraduireCle("TvlLettreTypeModificationImpossible");
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
        return m.rfind(refus, 0) == 0 && m.find(TraduireCle("TvlLettreTypeUtiliseeChainage")) != std::string::npos;
    })) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(relance).Categorie, 1);

    // hidden, then all shown again; "extract" keeps the selection alone
    const auto choisir = [&](uint32_t lettre) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(lettre)));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(LettreTypeAffichee(), lettre);
    };
    const auto lettresListees = [] {
        size_t n = 0;
        for (uint32_t p : LignesListeLettresTypes())
            if (std::find(std::begin(kEntetesLettresTypes), std::end(kEntetesLettresTypes), p) == std::end(kEntetesLettresTypes)) ++n;
        return n;
    };
    const size_t toutes = lettresListees();
    ASSERT_NO_FATAL_FAILURE(choisir(relance));
    FicheMenus()->ExecuterCommande("CmdEnleverSelection", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Rangee(relance), -1);
    EXPECT_EQ(lettresListees(), toutes - 1);
    EXPECT_NE(Lettre("Relance"), 0u) << "hidden, not deleted";
    ASSERT_NO_FATAL_FAILURE(choisir(convocation));
    FicheMenus()->ExecuterCommande("CmdExtraireSelection", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(lettresListees(), 1u);
    EXPECT_GE(Rangee(convocation), 0);
    FicheMenus()->ExecuterCommande("CmdToutExtraire", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(lettresListees(), toutes);
    EXPECT_GE(Rangee(relance), 0);

    // copied twice: the second copy's label is built on the first copy's
    const std::string copie = TraduireCle("EcnAffLettreTypeCopie"), de = TraduireCle("EcnAffLettreTypeDe");
    const std::string premiere = (copie + "2" + de + " Convocation").substr(0, 20);
    const std::string seconde = (copie + "3" + de + " " + premiere).substr(0, 20);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(choisir(convocation));
        QTest::mouseClick(BoutonDupliquerLettresTypes(), Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(LettreTypeAffichee(), 0u) << "nothing selected after a copy";
    }
    ASSERT_NE(Lettre(premiere), 0u) << premiere << " " << essai_coquille::MessagesVus(messages);
    ASSERT_NE(Lettre(seconde), 0u) << seconde << " " << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(Lettre(seconde)).LettreSuivante, Record(relance).Ident);
    EXPECT_EQ(Record(Lettre(seconde)).FichierPresent, 1);
    test::SauverImage(f, "lettres-types-superviseur-copies");

    // the remembered page is a hidden one: the next visible page after it, cyclically
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(OngletCourrierCourant, 0);
    PagesOnglets[kOngletCommunication] = kPageCommunicationSMSEnvoyes;
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    EXPECT_EQ(OngletCourrierCourant, kPageCommunicationModeles + 1);
    EXPECT_EQ(PageCommunicationCourante(), kPageCommunicationModeles);
    EXPECT_EQ(PagesOnglets[kOngletCommunication], kPageCommunicationModeles);
    EXPECT_EQ(std::count(attentes.begin(), attentes.end(), TraduireCle("EcnAffLettreTypeRechercheLettres")), 1) << "not again";
}

// The staff filter lists the staff header and letters only, and a template created there is offered
// the staff category alone; once a letter was sent from it, a double click on its category says why
// it cannot change.
TEST_F(LettresTypesOnglet, FiltrePersonnelsEtLettreDejaEnvoyee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    QComboBox* filtre = FiltreLettresTypesCombo();
    const int personnels = IndexFiltreLettresTypes(kFiltrePersonnels);
    ASSERT_GE(personnels, 0);
    filtre->setFocus();
    while (filtre->currentIndex() < personnels) QTest::keyClick(filtre, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();

    std::vector<uint32_t> offertes;
    {
        test::RepondeurSaisie saisies({"Note interne"});
        test::Repondeur<TFicheSelection> choix([&offertes](TFicheSelection* d) {
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
                if (!LigneSel().Entete) offertes.push_back(LigneSel().Element);
            ChoisirElement(d, 17);
        });
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, PremiereLigneLettresTypes() - 1));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(offertes, (std::vector<uint32_t>{17}));
    const uint32_t note = Lettre("Note interne");
    ASSERT_NE(note, 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(note).Categorie, 17);
    const std::vector<uint32_t> lignes = LignesListeLettresTypes();
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.front(), kEntetesLettresTypes[3]);
    for (size_t i = 1; i < lignes.size(); ++i) EXPECT_EQ(Record(lignes[i]).Categorie, 17) << lignes[i];
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), note), lignes.end());

    ASSERT_TRUE(CreerCourrierEnvoyePersonnel(0, note, "00000001.ACN"));
    messages.clear();
    int choisisseurs = 0;
    {
        test::Repondeur<TFicheSelection> choix([&choisisseurs](TFicheSelection* d) {
            ++choisisseurs;
            ChoisirElement(d, 17);
        });
        ASSERT_NO_FATAL_FAILURE(Modifier(note, 1, {}));
    }
    EXPECT_EQ(choisisseurs, 0);
    const std::string refus = TraduireCle("TvlLettreTypeModificationImpossible");
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.rfind(refus, 0) == 0; }))
        << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(note).Categorie, 17);
}

// A template whose file was lost shows the missing-file panel; "Restaurer l'original" from the edit
// menu is offered there and brings the original back into the letter folder, the body shown again.
TEST_F(LettresTypesOnglet, RestaurerLOriginalDUnFichierPerdu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    ASSERT_NO_FATAL_FAILURE(Creer("Perdue", 10));
    ASSERT_NO_FATAL_FAILURE(Creer("Autre", 10));
    const uint32_t perdue = Lettre("Perdue"), autreLettre = Lettre("Autre");
    ASSERT_NE(perdue, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(autreLettre, 0u);
    const std::string fichier = Record(perdue).Fichier.Texte();
    ASSERT_TRUE(FichierCourrierExiste(fichier));

    // the original, in an originals folder of the test's own
    EnteteCourrier e;
    e.LibelleLettreType = "Perdue";
    e.Categorie = 10;
    e.LettreTypeUtilisateur = 1;
    ::essai::OriginauxEssai dossierOriginaux;
    const QString original = QString::fromStdString(RepertoireOriginaux() + fichier);
    ASSERT_TRUE(RemplacerFichier(original.toStdString(), EcrireEnteteCourrier(e) + "{\\rtf1 Texte d'origine}"));

    // the file lost outside the program: the template shown again finds it missing
    ASSERT_TRUE(QFile::remove(QString::fromStdString(RepertoireCourrier() + fichier)));
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(autreLettre)));
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(perdue)));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LettreTypeAffichee(), perdue);
    EXPECT_EQ(Record(perdue).FichierPresent, 0);
    ASSERT_NE(PanneauLettresTypes(), nullptr);
    EXPECT_FALSE(PanneauLettresTypes()->EditeurCharge());
    EXPECT_TRUE(PanneauLettresTypes()->PanelFichierAbsent()->isVisible());

    QAction* restaurer = FicheMenus()->Action("CmdRestaurerLOriginal");
    ASSERT_NE(restaurer, nullptr);
    EXPECT_TRUE(restaurer->isEnabled()) << "offered where the file is lost";
    messages.clear();
    restaurer->trigger();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(Vu("EcnAffLettreTypeRestaurerLettreType")) << essai_coquille::MessagesVus(messages);
    EXPECT_FALSE(Vu("EcnAffLettreTypeModeleNExistePas"));
    EXPECT_TRUE(FichierCourrierExiste(fichier));
    EXPECT_EQ(Record(perdue).FichierPresent, 1);
    EXPECT_TRUE(PanneauLettresTypes()->EditeurCharge());
    EXPECT_FALSE(PanneauLettresTypes()->PanelFichierAbsent()->isVisible());
    test::SauverImage(f, "lettres-types-superviseur-original-restaure");
}

// Without the editing right the templates page is not offered: the right to the letters sent opens
// the tab on their page.
TEST_F(LettresTypesOnglet, SansLeDroitDEditionPasDePageDesModeles) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesCourrierResponsable}, 1280, 860));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication)) << "the right to the letters sent opens the tab";
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationModeles));
    EXPECT_TRUE(OngletsCommunication()->isTabVisible(kPageCommunicationCourriersEnvoyes));
    EXPECT_FALSE(PageLettresTypesAffichee());
    EXPECT_EQ(PageCommunicationCourante(), kPageCommunicationCourriersEnvoyes);
    test::SauverImage(f, "lettres-types-bureau-sans-edition");
}

// A body typed and not saved, then a second row taken with Ctrl: the pane closes, the body written
// first; the template opened again shows what was typed.
TEST_F(LettresTypesOnglet, UnCtrlClicSurUneSecondeLigneGardeLeCorpsTape) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable}, 1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 1));
    const uint32_t relance = Lettre("Relance"), convocation = Lettre("Convocation");
    ASSERT_NE(relance, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(convocation, 0u);
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(relance)));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LettreTypeAffichee(), relance);
    TCadreTexteRiche* cadre = PanneauLettresTypes()->Cadre();
    TEditeurPageCourrier* ed = cadre->WPRichText1;
    ASSERT_FALSE(ed->isReadOnly());
    EXPECT_TRUE(cadre->CheckBoxEnteteEtablissement->isChecked());
    EXPECT_TRUE(cadre->SBCadreAdresse->isChecked());
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, {}, ed->cursorRect().center());
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, "Votre enfant a ete absent.");
    const QString tape = ed->toPlainText();
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "lettres-types-bureau-editeur-entete-cadre");

    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, Qt::ControlModifier, Cellule(0, Rangee(convocation)));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ListeLettresTypes()->NombreLignesSelectionnees(), 2);
    EXPECT_FALSE(PanneauLettresTypes()->EditeurCharge());
    TTvlCourrier relu(nullptr, true);
    ASSERT_TRUE(relu.Charger(Record(relance).Fichier.Texte(), false)) << relu.DerniereErreur();
    EXPECT_EQ(relu.Editeur()->toPlainText(), tape) << "written before the pane closed";

    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(relance)));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(LettreTypeAffichee(), relance);
    EXPECT_EQ(ed->toPlainText(), tape);
}

// The option of checking while typing turned off then on again: the body's underlining goes, then
// comes back once.
TEST_F(LettresTypesOnglet, LaVerificationPendantLaFrappeSuitLOption) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    if (!CorrecteurPartage()) GTEST_SKIP() << "no French dictionary";
    struct Rendre {
        bool avant = CorrectionPendantLaFrappe;
        ~Rendre() { CorrectionPendantLaFrappe = avant; }
    } rendre;
    CorrectionPendantLaFrappe = true;
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    ASSERT_EQ(LettreTypeAffichee(), Lettre("Relance")) << essai_coquille::MessagesVus(messages);
    TEditeurPageCourrier* ed = PanneauLettresTypes()->Cadre()->WPRichText1;
    const auto soulignements = [ed] { return ed->document()->findChildren<spell::TSoulignementFautes*>().size(); };
    EXPECT_EQ(soulignements(), 1);
    CorrectionPendantLaFrappe = false;
    AppliquerVerificationOrthographeLettresTypes();
    EXPECT_EQ(soulignements(), 0);
    EXPECT_FALSE(ed->CorrecteurBranche());
    CorrectionPendantLaFrappe = true;
    AppliquerVerificationOrthographeLettresTypes();
    AppliquerVerificationOrthographeLettresTypes();
    EXPECT_EQ(soulignements(), 1);

    // the command bar's check, asked while the list has the focus, walks the body's mistakes
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, {}, ed->cursorRect().center());
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(ed, " Votre enfan");
    Liste()->setFocus();
    int dialogues = 0;
    QTimer fermer;
    fermer.setInterval(20);
    QObject::connect(&fermer, &QTimer::timeout, [&dialogues] {
        if (auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget())) {
            ++dialogues;
            d->reject();
        }
    });
    fermer.start();
    EXPECT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
    fermer.stop();
    EXPECT_EQ(dialogues, 1);

    // the option turned off while another row is shown: the body opened again is not underlined
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(kEntetesLettresTypes[0])));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(PanneauLettresTypes()->EditeurCharge());
    CorrectionPendantLaFrappe = false;
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Rangee(Lettre("Relance"))));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(PanneauLettresTypes()->EditeurCharge());
    EXPECT_EQ(soulignements(), 0);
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

// A template renamed by the supervisor in the list while a twin record (loaded from an older base)
// names the same file: the body follows the new label, the twin keeps its file.
TEST_F(LettresTypesOnglet, RenommeeSaJumelleGardeSonFichier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    RepondreOui();
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_TRUE(PageLettresTypesAffichee());
    ASSERT_NO_FATAL_FAILURE(Creer("Relance", 1));
    const uint32_t relance = Lettre("Relance");
    ASSERT_NE(relance, 0u) << essai_coquille::MessagesVus(messages);
    const std::string partage = Record(relance).Fichier.Texte();
    ASSERT_TRUE(FichierCourrierExiste(partage));
    ASSERT_TRUE(CreerLettreType("Jumelle", 1, 0, 0, partage, Record(relance).Date, true, false));
    const uint32_t jumelle = Lettre("Jumelle");
    RafraichirListeLettresTypes();
    essai_coquille::TournerJusquAOisivete();

    ASSERT_NO_FATAL_FAILURE(Modifier(relance, 0, {"Second rappel"}));
    EXPECT_EQ(Record(relance).Libelle.Texte(), "Second rappel");
    const std::string nouveau = Record(relance).Fichier.Texte();
    EXPECT_NE(nouveau, partage);
    EXPECT_TRUE(FichierCourrierExiste(nouveau)) << nouveau;
    EXPECT_TRUE(FichierCourrierExiste(partage)) << "the twin's file stays";
    EXPECT_EQ(Record(jumelle).Fichier.Texte(), partage);
    test::SauverImage(f, "lettres-types-superviseur-jumelle-renommee");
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
