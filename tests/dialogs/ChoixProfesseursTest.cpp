// The choices of the teachers list as a user uses them: a double click on a teacher's title, profile or
// discipline cell opens the selection window, a click chooses a row, Valider applies it; Fermer changes
// nothing. The base checked afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "people/EditeursProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/EssaiTables.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"

namespace tvl {
namespace {

class ChoixProfs : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the secretary, whose group may open and change the teachers' files
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        EtatUtilisateur.Verrouille = false;
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerDiscipline("L0422", "ALLEMAND"));
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        // the list follows the column catalogue: the discipline comes last, it needs the room
        fenetre.SetBounds(0, 0, 2400, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 2400, 300);
        VueRessourceCourante = kVueRessourceProfesseurs;
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
        v.Activer(hote, 0);
        v.Actualiser(0);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        if (FicheSelection) {
            FicheSelection->Hide();
            FicheSelection->setProperty("tvlRepondu", false);
        }
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        SelectionRessources.Reinitialiser();
    }
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    static QPoint Centre(const std::string& colonne, int row) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int LigneDe(const std::string& nom) {
        const auto& t = TableTriProfesseurs();
        TPositionSauvee garde(UniteProfesseurs().Table());
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + L()->Liste->FixedRows();
        }
        return -1;
    }
    static Professeur Prof(const std::string& nom) {
        EXPECT_TRUE(ProfesseursTrouverParNom(nom));
        return ProfesseurCourant();
    }
    // A double click on the cell; in the selection window, a click on the data row (from 0) then Valider,
    // or Fermer when the row is negative. The window's title returned.
    std::string Choisir(const std::string& colonne, const std::string& nom, int ligne, const char* image = nullptr) {
        std::string titre;
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            titre = f->Caption();
            TVyxStringList* liste = f->ListeSelection->Liste;
            if (ligne < 0) return QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
            vcl::TRect c;
            liste->RectangleCellule(0, liste->FixedRows() + ligne, c);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            if (image) test::SauverImage(f, image);
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe(nom)));
        QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, LigneDe(nom)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !titre.empty() && (!FicheSelection || !FicheSelection->isVisible()); }, 5000));
        QApplication::processEvents();
        return titre;
    }
};

TEST_F(ChoixProfs, CiviliteProfilEtDisciplineChoisisDansLaFenetre) {
    TTableStockage* civilites = UniteCivilites().Table();
    const uint32_t premiere = StockageRecordALaPosition(civilites, 1, 2);
    const uint32_t deuxieme = StockageRecordALaPosition(civilites, 2, 2);
    ASSERT_NE(deuxieme, 0u);
    // Fermer: nothing changes
    EXPECT_EQ(Choisir("ColProfCiv", "Martin", -1), "Civilit\xE9s");
    EXPECT_NE(Prof("Martin").Civilite, deuxieme);
    // row 1: the second title; row 0: "aucune", the first
    Choisir("ColProfCiv", "Martin", 1, "ChoixProfesseurs-Civilite");
    EXPECT_EQ(Prof("Martin").Civilite, deuxieme);
    EXPECT_NE(Prof("Bernard").Civilite, deuxieme) << "seul le professeur sélectionné";
    Choisir("ColProfCiv", "Martin", 0);
    EXPECT_EQ(Prof("Martin").Civilite, premiere);

    // the profile: the first row
    TTableStockage* profils = UniteAutorisationsProf().Table();
    ASSERT_GT(StockageNombreRecords(profils), 0u);
    EXPECT_EQ(Choisir("ColProfAutorisation", "Bernard", 0), "Profil d'autorisation");
    ASSERT_NE(Prof("Bernard").Autorisation, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(profils, Prof("Bernard").Autorisation));

    // the discipline: "aucune" first, then ALLEMAND
    ASSERT_TRUE(DisciplinesChercherParCode("L0422"));
    const uint32_t allemand = StockageNumeroRecordCourant(UniteDisciplines().Table());
    EXPECT_EQ(Choisir("ColProfDiscipline", "Bernard", 1, "ChoixProfesseurs-Discipline"), "Disciplines");
    EXPECT_EQ(Prof("Bernard").Discipline, allemand);
    Choisir("ColProfDiscipline", "Bernard", 0);
    EXPECT_EQ(Prof("Bernard").Discipline, 0u);
    // "Nouveau": the discipline created and chosen in the settings is chosen in the window
    uint32_t espagnol = 0;
    auto droits = std::make_unique<essai::GardeCrochet<AdministrationPourEcrans>>(AdministrationEcrans);
    // the settings answer the created discipline's place in the labels' order, the table's cursor
    // left on another one: the answer decides
    AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
    AdministrationEcrans.OuvrirParametresGeneraux = [&](int onglet, int page) -> int32_t {
        EXPECT_EQ(onglet, 1);
        EXPECT_EQ(page, 8);
        TTableStockage* t = UniteDisciplines().Table();
        EXPECT_TRUE(CreerDiscipline("L0426", "ESPAGNOL"));
        espagnol = StockageNumeroRecordCourant(t);
        const int32_t position = int32_t(StockagePositionDuRecord(t, espagnol, kIndexLibellesParametres));
        EXPECT_TRUE(StockageAllerAuRecord(t, allemand));
        return position;
    };
    if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        ASSERT_TRUE(f->PanelNouveauAffiche());
        f->PanelNouveauMouseUp();
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfDiscipline", LigneDe("Bernard")));
    QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfDiscipline", LigneDe("Bernard")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return espagnol != 0 && (!FicheSelection || !FicheSelection->isVisible()); }, 5000));
    QApplication::processEvents();
    droits.reset();
    EXPECT_EQ(Prof("Bernard").Discipline, espagnol);
    EXPECT_TRUE(messages.empty()) << messages.front();
    test::SauverImage(&fenetre, "ChoixProfesseurs-Liste");
}

// The main classes: a class without a main teacher receives the teacher; already its main teacher, a
// message; a first main teacher elsewhere, a two-choice confirmation; the "aucune" row takes him off
// everywhere, the remaining second main teacher becoming first.
TEST_F(ChoixProfs, ClassesPrincipalesChoisiesDansLaFenetre) {
    ASSERT_TRUE(CreerProfesseur("Durand", "Paul"));
    ExtraireTousProfesseurs(true);
    ReconstruireListeProfesseurs();
    TTableStockage* tc = UniteClasses().Table();
    auto classe = [&](const char* nom, const char* p1, const char* p2) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = StockageNumeroRecordCourant(tc);
        const uint32_t a = p1 ? (ProfesseursTrouverParNom(p1), StockageNumeroRecordCourant(UniteProfesseurs().Table())) : 0;
        const uint32_t b = p2 ? (ProfesseursTrouverParNom(p2), StockageNumeroRecordCourant(UniteProfesseurs().Table())) : 0;
        StockageAllerAuRecord(tc, c);
        ModifierProfsPrincipauxClasse(a, b);
        return c;
    };
    auto principaux = [&](uint32_t c) {
        TPositionSauvee garde(tc);
        StockageAllerAuRecord(tc, c);
        return std::pair<uint32_t, uint32_t>{ClasseCourante().ProfPrincipal, ClasseCourante().ProfPrincipal2};
    };
    auto numero = [](const char* nom) {
        ProfesseursTrouverParNom(nom);
        return StockageNumeroRecordCourant(UniteProfesseurs().Table());
    };
    const uint32_t c6 = classe("6A", nullptr, nullptr), c5 = classe("5B", "Bernard", "Durand"), c4 = classe("4C", "Bernard", nullptr);
    const uint32_t martin = numero("Martin"), bernard = numero("Bernard"), durand = numero("Durand");
    // the answer to confirmations: the choice (0 or 1) clicked, then Oui
    int choix = 0;
    std::vector<std::string> confirmations;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget* controle, bool) {
        if (!controle) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        }
        const auto radios = controle->findChildren<QRadioButton*>();
        std::string t;
        for (vcl::TLabel* l : controle->findChildren<vcl::TLabel*>()) t += l->Caption() + "|";
        for (QRadioButton* r : radios) t += r->text().toStdString() + "|";
        confirmations.push_back(t);
        if (choix < radios.size()) radios[choix]->click();
        return int(vcl::mrYes);
    };
    auto choisirClasse = [&](uint32_t element) {
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
        bool vu = false;
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
            vu = true;
            TVyxStringList* liste = f->ListeSelection->Liste;
            const int position = PositionElementSelection(element);
            ASSERT_GT(position, 0);
            vcl::TRect c;
            liste->RectangleCellule(0, liste->FixedRows() + position - 1, c);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfClassePrincipale", LigneDe("Martin")));
        QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfClassePrincipale", LigneDe("Martin")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return vu && (!FicheSelection || !FicheSelection->isVisible()); }, 5000));
        QApplication::processEvents();
    };
    choisirClasse(c6);
    EXPECT_EQ(principaux(c6), (std::pair<uint32_t, uint32_t>{martin, 0}));
    EXPECT_TRUE(messages.empty());
    choisirClasse(c6);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlProfesseurDejaPrincipal"));
    // a first main teacher: the second choice makes Martin the second main teacher
    choix = 1;
    choisirClasse(c4);
    EXPECT_EQ(principaux(c4), (std::pair<uint32_t, uint32_t>{bernard, martin}));
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_NE(confirmations[0].find("Affecter"), std::string::npos) << confirmations[0];
    // Martin, already second main teacher of 4C: the message, with no confirmation and no duplicate
    messages.clear();
    choix = 0;
    choisirClasse(c4);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlProfesseurDejaPrincipal"));
    EXPECT_EQ(principaux(c4), (std::pair<uint32_t, uint32_t>{bernard, martin}));
    EXPECT_EQ(confirmations.size(), 1u);
    // two main teachers: the first choice replaces the first
    choix = 0;
    choisirClasse(c5);
    EXPECT_EQ(principaux(c5), (std::pair<uint32_t, uint32_t>{martin, durand}));
    EXPECT_EQ(FicheListeProfesseurs() != nullptr, true);
    {
        TPositionSauvee garde(UniteProfesseurs().Table());
        ProfesseursTrouverParNom("Martin");
        EXPECT_EQ(TexteClassesPrincipalesProfesseur(martin), "6A, 5B, 4C");
    }
    test::SauverImage(&fenetre, "ChoixProfesseurs-Principaux");
    // "aucune", the default class: Martin is no longer main teacher; in 5B, Durand becomes first
    choisirClasse(1);
    EXPECT_EQ(principaux(c6), (std::pair<uint32_t, uint32_t>{0, 0}));
    EXPECT_EQ(principaux(c4), (std::pair<uint32_t, uint32_t>{bernard, 0}));
    EXPECT_EQ(principaux(c5), (std::pair<uint32_t, uint32_t>{durand, 0}));
}

} // namespace
} // namespace tvl
