// The yearly averages by orientation in the real program on the demonstration base, with the rights
// of an administrator made on the users screen: the guidance tab's button, then the chooser's
// averages button, a level with pupils chosen with the keyboard; the edit menu's command puts the
// rows on Qt's clipboard; Ctrl+P opens the printout, printed to the office printer and read back
// against the screen's rows; File > Imprimer previews it into a PDF, the tool bar's button prints it.
// The head teacher of a class, logged in through the teacher's entry with a profile the supervisor
// made on the profiles screen that does not show every class's guidance, is offered his class alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "marks/ConnexionNotes.h"
#include "people/ListesRessources.h"
#include "tables/structure/TvlClasses.h"
#include "FenetreDemoEssai.h"
#include "MenusEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/MoyenneOrientation.h"
#include "guidance/impressions/ImpMoyenneOrientation.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/NumerosTables.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurMoyOrient{"AO", "ORIENT"};

class MoyennesOrientationDemo : public essai_demo::FenetreSurDemo {
public:
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        ViderOptions();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impMoyenneOrientation"))
            p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    void OuvrirAdministrateur(int largeur, int hauteur) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurMoyOrient, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurMoyOrient, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    // The guidance tab, the chooser's averages button, then the levels gone through with the
    // keyboard until one has pupils.
    void AtteindreMoyennes() {
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        ASSERT_TRUE(ChoixVueOrientationAffiche());
        QToolButton* bouton = BoutonVueOrientation(kVueOrientationMoyennes);
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueOrientationCourante(), kVueOrientationMoyennes);
        ASSERT_TRUE(MoyennesOrientationAffichees());
        TFicheMoyenneOrientation* m = FicheMoyenneOrientation;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(BoutonsChoixVueOrientation()->parentWidget(), m->PanelBoutons);
        m->ComboNiveau->setFocus();
        while (m->Donnees.Lignes.empty() && m->ComboNiveau->currentIndex() + 1 < m->ComboNiveau->count()) {
            QTest::keyClick(m->ComboNiveau, Qt::Key_Down);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_FALSE(m->Donnees.Lignes.empty()) << "a level with pupils";
        EXPECT_FALSE(m->Donnees.Matieres.empty()) << "the subjects taught in the level";
        ASSERT_TRUE(m->ListeMoyenneOrientation->isVisible());
    }
    // The command given by `commande` answered by the printout's form: printed, or previewed into
    // `pdf`; each of the screen's first pupils on the pages, the screen's rows unchanged.
    void ImprimerEtComparer(const std::function<void()>& commande, bool apercu, const std::string& pdf,
                            const std::string& image) {
        const SourceImpMoyenneOrientation avant = SourceEcranMoyenneOrientation();
        std::remove(pdf.c_str());
        messages.clear();
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpMoyenneOrientation> script([&](TFicheImpMoyenneOrientation* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpMoyenneOrientationTitreFenetre")));
                test::SauverImage(fi, image + "-fiche");
                if (apercu) {
                    essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
                } else {
                    QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    if (fi->isVisible())
                        fi->Close();
                }
            });
            commande();
        }
        ASSERT_TRUE(ouvert) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::string t = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        ASSERT_FALSE(t.empty()) << pdf;
        EXPECT_NE(t.find(U(TraduireCle("EcnImpMoyenneOrientationTitre"))), std::string::npos) << t;
        const std::string titre = avant.ModeNiveau ? TraduireCle("EcnAffListeOrientationClassesDuNiveau") + " : " + avant.TexteNiveau
                                                   : TraduireCle("TvlConstClasse") + " : " + avant.TexteClasse;
        EXPECT_NE(t.find(U(titre)), std::string::npos) << t;
        // the first pupils, each on a line with his general average
        for (size_t i = 0; i < avant.Eleves.size() && i < 10; ++i) {
            const EleveImpMoyenneOrientation& e = avant.Eleves[i];
            const std::string ligne = test::LigneDe(t, U(e.Nom));
            ASSERT_NE(ligne, "") << e.Nom;
            if (!e.MoyenneGenerale.empty()) {
                EXPECT_NE(ligne.find(U(e.MoyenneGenerale)), std::string::npos) << ligne;
            }
        }
        const SourceImpMoyenneOrientation apres = SourceEcranMoyenneOrientation();
        ASSERT_EQ(apres.Eleves.size(), avant.Eleves.size()) << "the screen as it was";
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + image)});
    }
};

TEST_F(MoyennesOrientationDemo, CopieEtImpressionDesMoyennes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(1024, 700));
    // every reference subject of the base linked to every level: the level's taught ones are its columns
    std::vector<uint32_t> niveaux, metas;
    ParcourirNumeros(UniteNiveaux().Table(), [&] {
        niveaux.push_back(NumeroCourant(UniteNiveaux()));
        return false;
    });
    ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
        metas.push_back(NumeroCourant(UniteMetaMatieres()));
        return false;
    });
    for (uint32_t n : niveaux)
        for (uint32_t m : metas)
            CreerRelationNiveauMetaMatiere(n, m);
    ASSERT_NO_FATAL_FAILURE(AtteindreMoyennes());
    TFicheMoyenneOrientation* m = FicheMoyenneOrientation;
    test::SauverImage(f, "moyennes-orientation-programme-administrateur");

    // "Copier les moyennes annuelles par orientation" in the edit menu, with the mouse
    QClipboard* pp = QApplication::clipboard();
    pp->setText("avant");
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdCopierMoyennesAnnuellesPressePapier"));
    const std::string copie = vcl::QStringToAnsi(pp->text());
    EXPECT_EQ(copie, TexteCopieMoyennesOrientation(m->Donnees, m->TitreCopie()));
    EXPECT_EQ(std::count(copie.begin(), copie.end(), '\r'), long(2 + m->Donnees.Lignes.size()));
    EXPECT_EQ(copie.find('\n'), std::string::npos);

    // Ctrl+P: printed to the office printer
    ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer([this] { CtrlP(); }, false, Pdf(), "impression-moyennes-orientation-ctrlp-administrateur"));
    // File > Imprimer: the preview written as a PDF
    const std::string apercu = test::DossierArtefacts() + "/impression-moyennes-orientation-apercu-administrateur.pdf";
    ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer([] { EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "PrintBtn")); },
                                               true, apercu, "impression-moyennes-orientation-menu-apercu-administrateur"));
    // the tool bar's button
    QAction* imprimer = FicheMenus()->Action("PrintBtn");
    ASSERT_NE(imprimer, nullptr);
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(imprimer);
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    ASSERT_NO_FATAL_FAILURE(ImprimerEtComparer(
        [bouton] {
            QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->width() / 2, bouton->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        },
        false, Pdf(), "impression-moyennes-orientation-barre-administrateur"));

    // back to the entry view: the command greyed, the print command no longer the averages'
    QTest::mouseClick(BoutonVueOrientation(kVueOrientationSaisie), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(MoyennesOrientationAffichees());
    EXPECT_FALSE(RegistreCoquille().Active("CmdCopierMoyennesAnnuellesPressePapier"));
    EXPECT_FALSE(LancerImpMoyenneOrientation(true));
}

// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class MoyennesOrientationEnseignantDemo : public MoyennesOrientationDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant},
        motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(MoyennesOrientationEnseignantDemo, LeProfesseurPrincipalNeVoitQueSaClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    ASSERT_FALSE(FicheListeClasses()->Lignes.empty());
    const uint32_t classe = FicheListeClasses()->Lignes.front();
    const uint32_t niveau = LireNiveauClasse(classe);
    ASSERT_NE(niveau, 0u);
    // a teacher of the base head of that class only
    constexpr uint32_t kPrincipal = 2;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (NumeroCourant(UniteClasses()) == classe)
            return false;
        if (ClasseCourante().ProfPrincipal == kPrincipal) {
            EXPECT_TRUE(ModifierProfPrincipalClasse(0));
        }
        if (ClasseCourante().ProfPrincipal2 == kPrincipal) {
            EXPECT_TRUE(ModifierProfPrincipal2Classe(0));
        }
        return false;
    });
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }
    // on the profiles screen, a profile that opens the teacher's entry alone, given to him in the list
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Principal moyennes");
    ASSERT_NE(profil, 0u);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(kPrincipal, profil));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, false));

    ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
    QToolButton* bouton = BoutonVueOrientation(kVueOrientationMoyennes);
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TFicheMoyenneOrientation* m = FicheMoyenneOrientation;
    ASSERT_NE(m, nullptr);
    // his level chosen with the keyboard: his class alone under "every class of the level"
    const auto n = std::find(m->Niveaux.begin(), m->Niveaux.end(), niveau);
    ASSERT_NE(n, m->Niveaux.end());
    const int cible = int(n - m->Niveaux.begin());
    m->ComboNiveau->setFocus();
    while (m->ComboNiveau->currentIndex() != cible) {
        const int avant = m->ComboNiveau->currentIndex();
        QTest::keyClick(m->ComboNiveau, avant < cible ? Qt::Key_Down : Qt::Key_Up);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(m->ComboNiveau->currentIndex(), avant);
    }
    EXPECT_EQ(m->Classes, std::vector<uint32_t>{classe}) << "his class alone";
    EXPECT_EQ(m->ComboClasse->count(), 2);
    ASSERT_FALSE(m->Donnees.Lignes.empty());
    for (const LigneMoyennesOrientation& l : m->Donnees.Lignes)
        EXPECT_EQ(l.Classe, classe);
    test::SauverImage(f, "moyennes-orientation-programme-professeur-principal");
}

} // namespace
} // namespace tvl
