// The older administrative database's import in the running program, with the mouse: Échanges >
// "Importer des données depuis GEP..." is offered to the supervisor (an administrator in
// modification mode) and neither to consultation nor to an office user without the administrator's
// rights; an administrator picks the folder in the chooser's tree, ticks "Importer les nouveaux
// professeurs" and validates: the teachers are there after a save and a new opening, and the same
// folder a second time adds none. Each user is made on the users screen and logged in through the
// login window.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "dialogs/Attente.h"
#include "foundation/DateHeure.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMessageTransfert.h"
#include "imports/common/FicheMAJElevesPostImportGEP.h"
#include "imports/ChoixSourceImport.h"
#include "imports/administratif/TvlGep.h"
#include "imports/common/ImpBilanImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/TvlInformationBase.h"

namespace tvl {
namespace {

const std::string kDossierGep = TVL_DONNEES_GEP "/ecole/annee";
const std::string kDossierElevesGep = TVL_DONNEES_GEP "/eleves/annee";
const std::vector<std::string> kProfesseursGep = {"DUPONT Marie", "DURAND Eve", "LEROY Anne", "MARTIN Paul"};
constexpr ::essai::CompteEssai kAdministrateurGep{"AG", "ADMIN"};
constexpr ::essai::CompteEssai kBureauGep{"BG", "BUREAU"};
constexpr ::essai::CompteEssai kLecteurGep{"LG", "LIRE"};

class ImportGepFenetre : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<EcransPourImportGep> ecrans_{EcransImportGep};
    std::string sessionAvant_ = LireParametreSession(kSessionBaseGEP);
    ~ImportGepFenetre() override { EcrireParametreSession(kSessionBaseGEP, sessionAvant_); }

    // The three users made on the users screen: an administrator, an office user in a modification
    // group of his own and a reader in a consultation group; then that one logged in through the
    // login window and the window opened.
    void OuvrirCompte(const ::essai::CompteEssai& compte, int largeur, int hauteur) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurGep, "Administrateur"},
                                                                 {kBureauGep, "Bureau", "Bureau"},
                                                                 {kLecteurGep, "Lecteur", "Lecture", {}, {}, true}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }

    static bool Offerte(const char* id) {
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id, &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offerte = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }

    // How many teachers of the folder the base holds, each by name and first name.
    static int ProfesseursDuDossier() {
        int n = 0;
        UniteProfesseurs().Parcourir(0, [&] {
            const std::string nom = ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte();
            n += int(std::count(kProfesseursGep.begin(), kProfesseursGep.end(), nom));
            return false;
        });
        return n;
    }

    // The chooser opened from the menu: the folder clicked in its tree, the box of the new teachers
    // ticked, its picture kept, Valider clicked; the report's rows.
    std::vector<std::string> ImporterParLeMenu(const std::string& image, const std::string& dossierGep = kDossierGep, int boite = 5) {
        std::vector<std::string> bilan;
        EcransImportGep.AfficherBilan = [&](const std::vector<LigneBilanImprimee>& lignes) {
            for (const LigneBilanImprimee& l : lignes) bilan.push_back(win::Cp1252ToUtf8(l.Texte));
        };
        bool vu = false;
        test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
            if (vu) return;
            vu = true;
            EXPECT_EQ(f->Mode(), 4);
            auto* modele = static_cast<QFileSystemModel*>(f->ShellTreeView1->model());
            const QModelIndex i = modele->index(QString::fromStdString(dossierGep));
            ASSERT_TRUE(i.isValid());
            f->ShellTreeView1->expand(i.parent());
            f->ShellTreeView1->scrollTo(i);
            TVL_ATTENDRE_QUE(f->ShellTreeView1->visualRect(i).isValid());
            QTest::mouseClick(f->ShellTreeView1->viewport(), Qt::LeftButton, {}, f->ShellTreeView1->visualRect(i).center());
            TVL_ATTENDRE_QUE(f->RepertoireSelectionne() == dossierGep);
            QCheckBox* b = f->CBGEP[boite];
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked());
            EXPECT_TRUE(f->BoutonCharger->isEnabled());
            if (!image.empty()) test::SauverImage(f, "import-gep-menu-" + image);
            QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, "CmdImporterDonneesGEP"));
        essai_coquille::TournerJusquAOisivete();
        TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
        EXPECT_TRUE(vu);
        return bilan;
    }
};


// The pupils of the base of that name and first name, as "record number" lines.
std::vector<uint32_t> ElevesNommesGep(const std::string& nom, const std::string& prenom) {
    std::vector<uint32_t> v;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        if (EleveCourant().Nom.Texte() == nom && EleveCourant().Prenom.Texte() == prenom && !EleveEstHistorique()) v.push_back(NumeroEleveCourant());
        return false;
    });
    return v;
}

// The new pupils of the folder for the administrator, from Échanges, on the demonstration base
// that already holds a pupil under another name with Lina's national number and one with Hugo's GEP
// number: the class the base lacks is not made (the question answered by its close button); the
// matching screen shows both, Lina accepted, Hugo refused with the mouse; the screen of the new
// pupils lists those made and is closed by its button. Saved and opened again: the accepted pupil
// took the file's name on his own record, the refused one was made beside the base's, the brother
// and sister share their guardians.
TEST_F(ImportGepFenetre, NouveauxElevesParLeMenuAvecLaCorrespondance) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    uint32_t classe = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Longueur) classe = StockageNumeroRecordCourant(UniteClasses().Table());
        return classe != 0;
    });
    ASSERT_NE(classe, 0u);
    ASSERT_TRUE(CreerEleve("MORO", "Lina", classe, EncoderDate(2014, 2, 2)));
    const uint32_t identMoro = EleveCourant().Ident;
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, "987654321ZZ"));
    ASSERT_TRUE(CreerEleve("PETITJEAN", "Hugo", classe, 40000));
    const uint32_t identPetitjean = EleveCourant().Ident;
    ASSERT_TRUE(ModifierNumeroGEPEleve("1003-0751234A"));
    int questions = 0;
    test::Repondeur<TFicheMessageTransfert> question([&](TFicheMessageTransfert* q) {
        ++questions;
        QTest::mouseClick(q->BtnFermer, Qt::LeftButton);
    });
    std::vector<std::string> propositions;
    test::Repondeur<TFicheCorrespondanceEleve> correspondance([&](TFicheCorrespondanceEleve* c) {
        QTableWidget* t = c->Liste;
        for (int l = 0; l < t->rowCount(); ++l) propositions.push_back(vcl::QStringToAnsi(t->item(l, 1)->text()) + " / " + vcl::QStringToAnsi(t->item(l, 5)->text()));
        for (int l = 0; l < t->rowCount(); ++l)
            if (t->item(l, 1)->text() == "PETIT")
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(l, TFicheCorrespondanceEleve::kColonneOuiNon)).center());
        test::SauverImage(c, "import-gep-correspondance-eleves-administrateur");
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
    });
    std::vector<std::string> nouveaux;
    test::Repondeur<TFicheMAJElevesPostImportGEP> miseAJour([&](TFicheMAJElevesPostImportGEP* m) {
        for (int l = 0; l < m->ListeNouveauxEleves->rowCount(); ++l) nouveaux.push_back(vcl::QStringToAnsi(m->ListeNouveauxEleves->item(l, 0)->text()));
        test::SauverImage(m, "import-gep-nouveaux-eleves-administrateur");
        QTest::mouseClick(m->BtnValider, Qt::LeftButton);
    });
    const std::vector<std::string> bilan = ImporterParLeMenu("nouveaux-eleves-administrateur", kDossierElevesGep, 2);
    if (HasFatalFailure()) return;
    EXPECT_EQ(questions, 1) << "asked once, for the class 5Z";
    EXPECT_EQ(propositions, (std::vector<std::string>{"MOREAU / MORO", "PETIT / PETITJEAN"}));
    EXPECT_EQ(nouveaux, (std::vector<std::string>{"BERNARD Emma", "BERNARD Lucas", "DUPONT Alice", "PETIT Hugo"}));
    std::string rapport;
    for (const auto& l : bilan) rapport += l + "\n";
    EXPECT_NE(rapport.find("AUTRECLASSE Leo : la classe 5Z n'existe pas dans la base"), std::string::npos) << rapport;

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> lina = ElevesNommesGep("MOREAU", "Lina");
    ASSERT_EQ(lina.size(), 1u);
    EXPECT_EQ(EleveIdentParHandle(lina[0]), identMoro) << "the accepted proposal renames the base pupil";
    EXPECT_TRUE(ElevesNommesGep("MORO", "Lina").empty());
    ASSERT_EQ(ElevesNommesGep("PETIT", "Hugo").size(), 1u);
    EXPECT_NE(EleveHandleParIdent(identPetitjean), 0u) << "the refused proposal's base pupil stays";
    const std::vector<uint32_t> lucas = ElevesNommesGep("BERNARD", "Lucas"), emma = ElevesNommesGep("BERNARD", "Emma");
    ASSERT_EQ(lucas.size(), 1u);
    ASSERT_EQ(emma.size(), 1u);
    uint32_t responsablesLucas = 0, responsablesEmma = 0;
    SurEleve(lucas[0], [&] { responsablesLucas = EleveCourant().Responsables; });
    SurEleve(emma[0], [&] { responsablesEmma = EleveCourant().Responsables; });
    EXPECT_NE(responsablesLucas, 0u);
    EXPECT_EQ(responsablesLucas, responsablesEmma) << "brother and sister share their guardians";
    int entrees = 0;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            *static_cast<int*>(d) += i.Genre == 1 && i.Texte.Texte() == "1";
            return false;
        },
        &entrees);
    EXPECT_EQ(entrees, 1);
}

} // namespace

// The administrator in modification is offered the import; the reader of a consultation group is
// not.
TEST_F(ImportGepFenetre, OfferteALAdministrateurEnModificationSeulement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1024, 700));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    EXPECT_TRUE(Offerte("CmdImporterDonneesGEP")) << "the administrator";
    ASSERT_TRUE(FermerBaseApresConfirmation());
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kLecteurGep, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    EXPECT_FALSE(Offerte("CmdImporterDonneesGEP")) << "in consultation";
}

// An office user in modification mode, in a group of his own with the rights the screen gives a new
// group, is not an administrator: the import is not offered.
TEST_F(ImportGepFenetre, PasOfferteAUnUtilisateurDuBureau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kBureauGep, 1024, 700));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_FALSE(AdministrationEcrans.AccesConsultation()) << "in modification";
    EXPECT_FALSE(Offerte("CmdImporterDonneesGEP")) << CodeUtilisateurCourant;
}

// The new teachers of the folder come in, for the administrator, through the chooser, one history entry "6"; saved and
// opened again they are there; the same folder again adds no teacher.
TEST_F(ImportGepFenetre, NouveauxProfesseursParLeMenuPuisUneSecondeFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    ASSERT_EQ(ProfesseursDuDossier(), 0);
    const std::vector<std::string> bilan = ImporterParLeMenu("administrateur");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ProfesseursDuDossier(), 4) << essai_coquille::MessagesVus(messages);
    std::string rapport;
    for (const auto& l : bilan) rapport += l + "\n";
    EXPECT_NE(rapport.find("Professeurs : "), std::string::npos) << rapport;
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ProfesseursDuDossier(), 4);
    int entrees = 0;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            *static_cast<int*>(d) += i.Genre == 1 && i.Texte.Texte() == "6";
            return false;
        },
        &entrees);
    EXPECT_EQ(entrees, 1);
    ImporterParLeMenu("");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ProfesseursDuDossier(), 4) << "a second import adds no teacher";
}

} // namespace tvl
