// The history purge and the former pupils' list in the real program on the demonstration base, for
// an administrator made on the users screen and logged in through the login window: cells, classes
// and years chosen with the mouse, Ctrl and Shift, the edit menu's select-all and delete, the
// confirmation's text; the former pupils chosen and brought back; the base saved and reopened.
// The history page's container is not there yet: each sub-view is docked into a host of the test
// through the entry the container calls.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "OngletResultatsEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "results/history/EcnAffPurgeHistorique.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/SousVuesHistorique.h"
#include "tables/EssaiHistorique.h"
#include "tables/NumerosTables.h"
#include "tables/notes/PurgeHistorique.h"
#include "tables/personnes/AnciensEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurPurge{"AH", "HISTOIRE"};

class PurgeHistoriqueDemo : public OngletResultatsSurDemo {
public:
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> questions;
    std::vector<uint32_t> classes; // the three classes given a history, in name order
    bool quatrieme = false;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurPurge, "Administrateur historique"));
        // the confirmations answered Yes, their texts kept
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            questions.push_back(texte);
            return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
        };
        hote = std::make_unique<QWidget>();
        hote->resize(760, 420);
        hote->show();
    }
    void TearDown() override {
        FermerPurgeHistorique();
        FermerListeAnciensEleves();
        hote.reset();
        OngletResultatsSurDemo::TearDown();
    }

    // Three classes that are not of the 4EME level (and, when asked, a 4EME one first), in name
    // order, and a pupil's averages of 2004 to 2006 in them: the first class has every year, the
    // second 2004 and 2006, the third 2005 only.
    void DonnerHistorique(bool avecQuatrieme) {
        uint32_t eleve = NumeroALaPosition(UniteEleves(), 1, 2);
        ASSERT_NE(eleve, 0u);
        for (uint32_t p = 1; classes.size() < 3; ++p) {
            const uint32_t c = NumeroALaPosition(UniteClasses(), p, 2);
            ASSERT_NE(c, 0u) << "not enough classes";
            const bool q = ClasseEstDeNiveauQuatrieme(c);
            if (LireEnregistrement<Classe>(c)->Nom.Texte().empty()) continue;
            if (q && !(avecQuatrieme && classes.empty())) continue;
            if (q) quatrieme = true;
            classes.push_back(c);
        }
        for (int32_t a : {2004, 2005, 2006}) essai::LigneHistoriqueDe(uint32_t(a), eleve, 0, classes[0]);
        for (int32_t a : {2004, 2006}) essai::LigneHistoriqueDe(uint32_t(a), eleve, 0, classes[1]);
        essai::LigneHistoriqueDe(2005, eleve, 0, classes[2]);
    }
    static TFicheAffPurgeHistorique* Fiche() { return FicheAffPurgeHistorique; }
    void Ouvrir() {
        // the results tab shown, as the history page is, on a page whose screen answers neither of
        // the edit menu's commands (the teachers' and classes' lists answer select-all), so that the
        // menu reaches the purge as it does once the history page docks it
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsBilanAnnuel));
        OperationsDeSousVueHistorique(kSousVueHistoriquePurge).Ouvrir(hote.get(), 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(Fiche());
    }
    // The cell (col, row of the whole grid) clicked with those keys.
    static void Cliquer(int col, int row, Qt::KeyboardModifiers touches = {}) {
        TListePurgeHistorique* l = Fiche()->ListePurgeHistorique;
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // "0:4,6 1:- 2:5" : each row's selected years, "-" for none; then the mode.
    static std::string Choix() {
        std::string s;
        const TFicheAffPurgeHistorique* f = Fiche();
        for (size_t i = 0; i < f->Selection.size(); ++i) {
            s += (i ? " " : "") + std::to_string(i) + ":";
            std::string a;
            for (int32_t y : f->Selection[i]) a += (a.empty() ? "" : ",") + std::to_string(y % 10);
            s += a.empty() ? "-" : a;
        }
        return s + " m" + std::to_string(f->ModeSelection);
    }
    // The history of the three classes as the data layer reads it: "0:456 1:46 2:5".
    std::string Historique() const {
        const DonneesPurgeHistorique d = ConstruireDonneesPurgeHistorique();
        std::string s;
        for (size_t i = 0; i < classes.size(); ++i) {
            s += (i ? " " : "") + std::to_string(i) + ":";
            std::string a;
            for (const ClassePurgeHistorique& c : d.Classes)
                if (c.Classe == classes[i])
                    for (int32_t y : c.Annees) a += std::to_string(y % 10);
            s += a.empty() ? "-" : a;
        }
        return s;
    }
    void Image(const char* nom) {
        hote->repaint();
        hote->grab().save(::essai::DossierArtefacts() + "/" + nom);
    }
    void EnregistrerEtRouvrir() {
        FermerPurgeHistorique();
        FermerListeAnciensEleves();
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
    }
};

// Cells, classes and years chosen as the user chooses them: each click's selection after it.
TEST_F(PurgeHistoriqueDemo, SelectionALaSourisAvecCtrlEtMaj) {
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(false));
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ASSERT_EQ(Fiche()->Donnees.Annees, (std::vector<int32_t>{2004, 2005, 2006}));
    ASSERT_EQ(Fiche()->Donnees.Classes.size(), 3u);
    EXPECT_TRUE(Fiche()->BtnPurger->isVisible());
    EXPECT_FALSE(Fiche()->BtnPurger->isEnabled());
    struct Clic {
        int col, row;
        Qt::KeyboardModifiers touches;
        const char* attendu;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, maj = Qt::ShiftModifier;
    const std::vector<Clic> clics = {
        {1, 1, {}, "0:4 1:- 2:- m1"},
        {3, 2, ctrl, "0:4 1:6 2:- m1"},           // Ctrl adds a cell
        {2, 3, {}, "0:- 1:- 2:5 m1"},             // a plain click replaces
        {2, 2, {}, "0:- 1:- 2:- m0"},             // a year the class has not: nothing to select
        {2, 3, {}, "0:- 1:- 2:5 m1"},
        {2, 1, maj, "0:5 1:- 2:5 m1"},            // Shift: that year from the clicked row to the block
        {0, 2, {}, "0:- 1:4,6 2:- m2"},           // a class's header: the whole class
        {0, 3, ctrl, "0:- 1:4,6 2:5 m2"},         // Ctrl adds a class
        {0, 3, ctrl, "0:- 1:4,6 2:- m2"},         // and takes it out again
        {0, 1, maj, "0:4,5,6 1:4,6 2:- m2"},      // Shift: the classes up to the block
        {1, 0, {}, "0:4 1:4 2:- m3"},             // a year's header: the year wherever it is
        {3, 0, ctrl, "0:4,6 1:4,6 2:- m3"},       // Ctrl adds a year
        {3, 0, ctrl, "0:4 1:4 2:- m3"},           // and takes it out
        {1, 0, {}, "0:- 1:- 2:- m0"},             // clicked again alone: unselected
        {2, 0, maj, "0:- 1:- 2:- m0"},            // Shift on a year's header changes nothing
        {0, 0, {}, "0:- 1:- 2:- m0"},             // nor does the corner
    };
    for (const Clic& c : clics) {
        Cliquer(c.col, c.row, c.touches);
        EXPECT_EQ(Choix(), c.attendu) << "after (" << c.col << ", " << c.row << ")";
        EXPECT_EQ(Fiche()->BtnPurger->isEnabled(), Fiche()->SelectionNonVide());
    }
    // every present cell chosen by clicks: back to mode 0, the button still on
    for (int row = 1; row <= 3; ++row) Cliquer(0, row, ctrl);
    EXPECT_EQ(Choix(), "0:4,5,6 1:4,6 2:5 m0");
    EXPECT_TRUE(Fiche()->BtnPurger->isEnabled());
    Image("PurgeHistorique_selection_administrateur.png");
}

// A history of a single year, as after the first archive: its header selects every cell (the mode
// back to 0) and clicked again unselects them; once a class alone is left, its row header does the
// same.
TEST_F(PurgeHistoriqueDemo, UneSeuleAnneeCliqueeDeuxFois) {
    const uint32_t eleve = NumeroALaPosition(UniteEleves(), 1, 2);
    ASSERT_NE(eleve, 0u);
    for (uint32_t p = 1; classes.size() < 2; ++p) {
        const uint32_t c = NumeroALaPosition(UniteClasses(), p, 2);
        ASSERT_NE(c, 0u) << "not enough classes";
        if (ClasseEstDeNiveauQuatrieme(c) || LireEnregistrement<Classe>(c)->Nom.Texte().empty()) continue;
        classes.push_back(c);
    }
    for (uint32_t c : classes) essai::LigneHistoriqueDe(2005, eleve, 0, c);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ASSERT_EQ(Fiche()->Donnees.Annees, (std::vector<int32_t>{2005}));
    ASSERT_EQ(Fiche()->Donnees.Classes.size(), 2u);
    Cliquer(1, 0);
    EXPECT_EQ(Choix(), "0:5 1:5 m0");
    EXPECT_TRUE(Fiche()->BtnPurger->isEnabled());
    Cliquer(1, 0);
    EXPECT_EQ(Choix(), "0:- 1:- m0") << "clicked again: unselected";
    EXPECT_FALSE(Fiche()->BtnPurger->isEnabled());

    Cliquer(1, 2);
    QTest::mouseClick(Fiche()->BtnPurger, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(Fiche()->Donnees.Classes.size(), 1u);
    Cliquer(0, 1);
    EXPECT_EQ(Choix(), "0:5 m0");
    Cliquer(0, 1);
    EXPECT_EQ(Choix(), "0:- m0") << "clicked again: unselected";
    EXPECT_FALSE(Fiche()->BtnPurger->isEnabled());
}

// A year taken by its header, a cell then, the rest by the edit menu: each confirmation's text, the
// grid after each purge, and what the base keeps once saved and reopened.
TEST_F(PurgeHistoriqueDemo, PurgeParAnneeCelluleEtMenuEdition) {
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(false));
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    Cliquer(1, 0);
    QTest::mouseClick(Fiche()->BtnPurger, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), TraduireCle("EcnAffPurgeHistoriqueConfirmerSuppressionAnnee"));
    EXPECT_EQ(Fiche()->Donnees.Annees, (std::vector<int32_t>{2005, 2006})) << "the year's column is gone";
    EXPECT_EQ(Historique(), "0:56 1:6 2:5");
    EXPECT_FALSE(Fiche()->BtnPurger->isEnabled());

    Cliquer(2, 1); // 2006 of the first class
    QTest::mouseClick(Fiche()->BtnPurger, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.back(), TraduireCle("EcnAffPurgeHistoriqueConfirmerSuppressionCellule"));
    EXPECT_EQ(Historique(), "0:5 1:6 2:5");

    Cliquer(0, 2); // a class chosen, then refused: nothing goes
    EXPECT_EQ(Choix(), "0:- 1:6 2:- m2");
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrNo);
    };
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("CmdSupprimerSelection"));
    FicheMenus()->ExecuterCommande("CmdSupprimerSelection", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.back(), TraduireCle("EcnAffPurgeHistoriqueConfirmerSuppressionClasse"));
    EXPECT_EQ(Historique(), "0:5 1:6 2:5");
    Image("PurgeHistorique_classe_administrateur.png");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(Historique(), "0:5 1:6 2:5") << "as saved";
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    FicheMenus()->ExecuterCommande("CmdToutSelectionner", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Choix(), "0:5 1:6 2:5 m0");
    FicheMenus()->ExecuterCommande("CmdSupprimerSelection", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.back(), TraduireCle("EcnAffPurgeHistoriqueConfirmerSuppressionCellule"));
    EXPECT_EQ(Historique(), "0:- 1:- 2:-");
    EXPECT_FALSE(Fiche()->PanelListePurgeHistorique->isVisible());
    EXPECT_EQ(Fiche()->PanelAffPurgeHistorique->Caption(), TraduireCle("EcnAffPurgeHistoriquePasDeHistorique"));
    Image("PurgeHistorique_vide_administrateur.png");
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(Historique(), "0:- 1:- 2:-");
}

// A 4EME class in the selection: the confirmation says its appraisals go too.
TEST_F(PurgeHistoriqueDemo, UneClasseDe4emeDansLaSelection) {
    // the demonstration base names its levels otherwise: its first named class given a level "4EME"
    if (NiveauQuatrieme() == 0) {
        ASSERT_TRUE(NiveauxCreer("4EME", true));
    }
    uint32_t premiere = 0;
    for (uint32_t p = 1; premiere == 0 || LireEnregistrement<Classe>(premiere)->Nom.Texte().empty(); ++p) {
        premiere = NumeroALaPosition(UniteClasses(), p, 2);
        ASSERT_NE(premiere, 0u);
    }
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), premiere, [] { return ModifierNiveauClasse(NiveauQuatrieme()); }));
    ASSERT_TRUE(ClasseEstDeNiveauQuatrieme(premiere));
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(true));
    ASSERT_TRUE(quatrieme);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    Cliquer(0, 1);
    QTest::mouseClick(Fiche()->BtnPurger, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back(), TraduireCle("EcnAffPurgeHistoriqueConfirmerSuppressionAvecBrevet"));
}

// Two former pupils chosen with the mouse and Ctrl, brought back by the button: they leave the
// list, the set is empty, and the base keeps them as pupils of the year once reopened.
TEST_F(PurgeHistoriqueDemo, AnciensElevesReintegres) {
    std::vector<uint32_t> anciens;
    for (uint32_t p = 1; anciens.size() < 3; ++p) {
        const uint32_t e = NumeroALaPosition(UniteEleves(), p, 2);
        ASSERT_NE(e, 0u);
        anciens.push_back(e);
    }
    // the base's own pupils made former pupils, as the new year's cleaning leaves them
    for (uint32_t e : anciens) ASSERT_TRUE(SurEnregistrement(UniteEleves(), e, [] { return ModifierHistoriqueEleve(true); }));
    OuvrirListeAnciensEleves(hote.get());
    essai_coquille::TournerJusquAOisivete();
    TFicheListeAnciensEleves* f = FicheListeAnciensEleves;
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Lignes.size(), 3u);
    EXPECT_EQ(f->Lignes[0].Eleve, anciens[0]) << "name order";
    EXPECT_TRUE(f->PanelBoutonReintegration->isVisible()) << "modification mode";
    EXPECT_FALSE(f->BoutonReintegration->isEnabled());
    const auto cliquer = [f](int row, Qt::KeyboardModifiers touches) {
        vcl::TRect r;
        f->ListeAnciensEleves->RectangleCellule(0, row, r);
        QTest::mouseClick(f->ListeAnciensEleves->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    // the first letters of the last name typed: its row chosen alone
    const std::string debut = f->Lignes[2].Nom.substr(0, 2);
    f->ListeAnciensEleves->setFocus();
    QTest::keyClicks(f->ListeAnciensEleves, QString::fromStdString(debut));
    essai_coquille::TournerJusquAOisivete();
    const auto tapee = std::find_if(f->Lignes.begin(), f->Lignes.end(), [&](const AncienEleve& a) { return a.Nom >= debut; });
    ASSERT_NE(tapee, f->Lignes.end());
    EXPECT_EQ(AnciensElevesSelectionnes(), (std::set<uint32_t>{tapee->Eleve})) << debut;
    cliquer(1, {});
    cliquer(3, Qt::ControlModifier);
    EXPECT_EQ(AnciensElevesSelectionnes(), (std::set<uint32_t>{anciens[0], anciens[2]}));
    EXPECT_EQ(f->TitreSelectionListeAnciensEleves->Caption(), "2");
    EXPECT_TRUE(f->BoutonReintegration->isEnabled());
    Image("AnciensEleves_administrateur.png");
    QTest::mouseClick(f->BoutonReintegration, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(f->Lignes.size(), 1u);
    EXPECT_EQ(f->Lignes[0].Eleve, anciens[1]);
    EXPECT_TRUE(AnciensElevesSelectionnes().empty());
    EXPECT_FALSE(f->BoutonReintegration->isEnabled());
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    std::set<uint32_t> restants;
    for (const AncienEleve& a : ListerAnciensEleves()) restants.insert(a.Eleve);
    EXPECT_EQ(restants, (std::set<uint32_t>{anciens[1]}));
    for (uint32_t e : {anciens[0], anciens[2]}) {
        const auto r = LireEnregistrement<Eleve>(e);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Historique, 0);
    }
}

} // namespace
} // namespace tvl::essai_demo
