// The absences of the older administrative database brought into the demonstration base in the
// running program, with the mouse, by an administrator made on the users screen and logged in
// through the login window: Échanges > "Importer des données depuis GEP...", the folder clicked in
// the chooser's tree, "Importer les absences/retards" ticked, Valider. The program first says how
// many of the base's absences and lateness will go: No changes nothing; Yes opens the sequence
// matching, where the sequence off the grid gets its range dragged with the mouse; the base then
// holds the folder's absences and lateness, and keeps them once saved and opened again.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "PagesEnvoisEssai.h"
#include "controls/ParametresSession.h"
#include "dialogs/FicheCorrespondanceSequence.h"
#include "imports/ChoixSourceImport.h"
#include "imports/administratif/TvlGep.h"
#include "imports/common/ImpBilanImport.h"
#include "platform/windows/CodePages.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {
namespace {

const std::string kDossierAbsencesGep = TVL_DONNEES_GEP "/scolarite";
constexpr ::essai::CompteEssai kAdministrateurAbsencesGep{"AA", "ADMIN"};

class ImportGepAbsencesFenetre : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<EcransPourImportGep> ecrans_{EcransImportGep};
    std::vector<std::string> bilan_;
    std::string sessionAvant_ = LireParametreSession(kSessionBaseGEP);
    ~ImportGepAbsencesFenetre() override {
        EcrireParametreSession(kSessionBaseGEP, sessionAvant_);
    }

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurAbsencesGep, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurAbsencesGep, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1100, 720));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    }
    // Three pupils of the demonstration base carry the numbers the folder's absences name, for the
    // folder's establishment.
    void NumeroterTroisEleves() {
        int numerotes = 0;
        UniteEleves().Parcourir(0, [&] {
            if (EleveCourant().Nom.Texte().empty()) return false;
            Eleve e = EleveCourant();
            e.NumeroGEP = 1001 + numerotes;
            e.CodeGEP.Affecter("0750001A");
            EXPECT_TRUE(ModifierEleve(e, false));
            return ++numerotes == 3;
        });
        ASSERT_EQ(numerotes, 3);
    }
    static uint32_t AbsencesEtRetards() { return AbsencesNombre() + RetardsNombre(); }
    // Each absence and lateness of the base: pupil, places, reason, length.
    static std::vector<std::string> LignesAbsences() {
        std::vector<std::string> v;
        UniteAbsences().Parcourir(0, [&] {
            const Absence& a = AbsenceCourante();
            v.push_back("absence " + std::to_string(a.Eleve) + " " + std::to_string(a.PlaceDebut) + "-" + std::to_string(a.PlaceFin) + " " +
                        std::to_string(a.Motif));
            return false;
        });
        UniteRetards().Parcourir(0, [&] {
            const Retard& r = RetardCourant();
            v.push_back("retard " + std::to_string(r.Eleve) + " " + std::to_string(r.Place) + " " + std::to_string(r.Motif) + " " +
                        std::to_string(r.Duree));
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }
    size_t Historique4() {
        size_t n = 0;
        InformationsBaseParcourir(
            [](void* d) {
                const InformationBase& i = InformationBaseCourante();
                if (i.Genre == 1 && i.Texte.Texte() == "4") ++*static_cast<size_t*>(d);
                return false;
            },
            &n);
        return n;
    }
    // The chooser opened from the menu, the folder clicked, the absences ticked, Valider clicked.
    void ImporterParLeMenu(const std::string& image) {
        // the end report is printed by its own screen: its rows are kept here
        EcransImportGep.AfficherBilan = [this](const std::vector<LigneBilanImprimee>& lignes) {
            for (const LigneBilanImprimee& l : lignes) bilan_.push_back(win::Cp1252ToUtf8(l.Texte));
        };
        bool vu = false;
        test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
            if (vu) return;
            vu = true;
            auto* modele = static_cast<QFileSystemModel*>(f->ShellTreeView1->model());
            const QModelIndex i = modele->index(QString::fromStdString(kDossierAbsencesGep));
            ASSERT_TRUE(i.isValid());
            f->ShellTreeView1->expand(i.parent());
            f->ShellTreeView1->scrollTo(i);
            TVL_ATTENDRE_QUE(f->ShellTreeView1->visualRect(i).isValid());
            QTest::mouseClick(f->ShellTreeView1->viewport(), Qt::LeftButton, {}, f->ShellTreeView1->visualRect(i).center());
            TVL_ATTENDRE_QUE(f->RepertoireSelectionne() == kDossierAbsencesGep);
            QCheckBox* b = f->CBGEP[1];
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked());
            EXPECT_TRUE(f->BoutonCharger->isEnabled());
            if (!image.empty()) test::SauverImage(f, image);
            QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, "CmdImporterDonneesGEP"));
        essai_coquille::TournerJusquAOisivete();
        TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
        EXPECT_TRUE(vu);
    }
};

} // namespace

TEST_F(ImportGepAbsencesFenetre, LesAbsencesRemplacentCellesDeLaBaseApresLaQuestion) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(NumeroterTroisEleves());
    const uint32_t avant = AbsencesEtRetards();
    ASSERT_GT(avant, 0u) << "the demonstration base holds absences";
    const size_t historique = Historique4();

    // No: nothing goes
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(ImporterParLeMenu("import-gep-absences-menu-administrateur"));
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(win::Cp1252ToUtf8(messages[0]).find(std::to_string(avant) + " absence(s) et retard(s) de la base vont être supprimés"),
              std::string::npos)
        << win::Cp1252ToUtf8(messages[0]);
    EXPECT_EQ(AbsencesEtRetards(), avant);
    EXPECT_EQ(Historique4(), historique);
    EXPECT_FALSE(AdministrationDonnees.AbsencesAuFormatGEP()) << "a refused import changes no parameter";

    // Yes: the matching screen, X1 dragged over two places of the morning, validated
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    int32_t premiere = ChercherPlaceDeLibelle("10h00");
    if (premiere < 0) premiere = 4;
    bool apparie = false;
    test::Repondeur<TFicheCorrespondanceSequence> s([&](TFicheCorrespondanceSequence* fiche) {
        if (apparie) return;
        apparie = true;
        ASSERT_EQ(fiche->ListeSequence->rowCount(), 1);
        EXPECT_EQ(fiche->TexteCellule(0, 0), "X1");
        QTableWidget* l = fiche->ListeSequence;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0, 0)).center());
        QWidget* g = fiche->GrilleSequence;
        QTest::mousePress(g, Qt::LeftButton, {}, fiche->CentrePlace(premiere));
        QTest::mouseMove(g, fiche->CentrePlace(premiere + 1));
        QTest::mouseRelease(g, Qt::LeftButton, {}, fiche->CentrePlace(premiere + 1));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(fiche->PlacesEnVert(), (std::vector<int32_t>{premiere, premiere + 1}));
        test::SauverImage(fiche, "import-gep-absences-correspondance-administrateur");
        QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(ImporterParLeMenu(""));
    EXPECT_TRUE(apparie);
    // the folder's three absences and three lateness that have a place: nothing else is left
    EXPECT_EQ(AbsencesEtRetards(), 6u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(PremierePlaceSequence("X1"), premiere);
    EXPECT_EQ(Historique4(), historique + 1);
    std::string bilan;
    for (const std::string& l : bilan_) bilan += l + "\n";
    EXPECT_NE(bilan.find("Absences et retards : 6 créés"), std::string::npos) << bilan;

    // the parameters' update after the import: the base keeps its absences in the exchange format,
    // for the open base only (its header has no byte for it)
    EXPECT_TRUE(AdministrationDonnees.AbsencesAuFormatGEP());
    const std::vector<std::string> importees = LignesAbsences();

    ASSERT_NO_FATAL_FAILURE(essai_demo::EnregistrerEtRouvrir(*this));
    EXPECT_FALSE(AdministrationDonnees.AbsencesAuFormatGEP()) << "a base read again starts without it";
    EXPECT_EQ(LignesAbsences(), importees) << "the absences stay where they are, as they were";
    EXPECT_EQ(AbsencesEtRetards(), 6u);
    EXPECT_EQ(PremierePlaceSequence("X1"), premiere);
}

} // namespace tvl
