// The averages observed by orientation docked in a host of the main window's size, driven with the
// keyboard and the mouse: the council's decision chosen, one row per subject; Maths, then Latin
// unticked in the subjects' check list: their rows go and the count says so, and stay gone when the
// view leaves and comes back; another level whose
// one decided pupil has no mark: the text of no mark, and its steps nobody has: each step's message;
// back on the first level every subject again; by class, one row per class; the hints of the cells,
// as the texts join them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>

#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "dialogs/ListeSelection.h"
#include "guidance/EcnAffStatMoyenneOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "marks/EcoleListeOrientation.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"

using namespace tvl;

namespace {

class StatMoyenneOrientationEcran : public essai::EcoleListeOrientation {
protected:
    void SetUp() override {
        essai::EcoleListeOrientation::SetUp();
        // a second level, its class over the whole year, nobody decided
        autre = CreerNiveauModifiable("AUTRE");
        ASSERT_TRUE(CreerClasse("2Z"));
        const uint32_t z = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(z, 3));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), z));
        ASSERT_TRUE(ModifierNiveauClasse(autre));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("Z");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t sansNote = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerRelationClasseEleve(z, sansNote, 45900, 46200));
        Entree(sansNote, kGenreDecisionConseil, 1, gt, 0);
        // and a third, with a class of trimesters and no pupil
        vide = CreerNiveauModifiable("VIDE");
        ASSERT_TRUE(CreerClasse("2Y"));
        const uint32_t y = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(y, 1));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), y));
        ASSERT_TRUE(ModifierNiveauClasse(vide));
        hote_ = std::make_unique<QWidget>();
        hote_->resize(1024, 700);
        hote_->show();
        AfficherStatMoyennesOrientation(hote_.get());
        f = FicheStatMoyenneOrientation;
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(VueStatOrientationCourante(), kVueStatOrientationMoyennes);
        Choisir(f->ComboNiveau, int(std::find(f->Niveaux.begin(), f->Niveaux.end(), niveau) - f->Niveaux.begin()));
        Choisir(f->ComboOrdonnee, 0);
        ChoisirGenre(kGenreDecisionConseil);
    }
    void TearDown() override {
        // the subjects ticked again for the tests after, whose screen remembers them
        if (f && !f->Niveaux.empty()) Choisir(f->ComboNiveau, f->ComboNiveau->currentIndex() == 0 ? 1 : 0);
        FermerStatMoyennesOrientation();
        hote_.reset();
        essai::EcoleListeOrientation::TearDown();
    }
    static void Choisir(QComboBox* c, int cible) {
        ASSERT_GE(cible, 0);
        ASSERT_LT(cible, c->count());
        c->setFocus();
        while (c->currentIndex() != cible) {
            const int avant = c->currentIndex();
            QTest::keyClick(c, avant < cible ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(c->currentIndex(), avant);
        }
    }
    void ChoisirGenre(uint8_t genre) {
        const auto g = std::find(f->Genres.begin(), f->Genres.end(), genre);
        ASSERT_NE(g, f->Genres.end()) << int(genre);
        Choisir(f->ComboGenreOrientation, int(g - f->Genres.begin()));
        ASSERT_EQ(f->GenreCourant(), genre);
    }
    std::vector<std::string> Noms() const {
        std::vector<std::string> v;
        for (const LigneStatMoyennes& l : f->Stat.Lignes) v.push_back(l.Nom);
        return v;
    }
    // The check list opened by "...", the subjects whose labels are given clicked, then confirmed.
    void Decocher(const std::vector<std::string>& libelles) {
        int fenetres = 0;
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) {
            ++fenetres;
            TVyxStringList* l = d->ListeSelection->Liste;
            for (const std::string& libelle : libelles) {
                int rang = 0;
                for (int p = 1; StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, p); ++p)
                    if (LigneListe().Libelle.Texte() == libelle) rang = p;
                ASSERT_NE(rang, 0) << libelle << " offered";
                vcl::TRect c;
                // the tick column, first
                l->RectangleCellule(0, l->FixedRows() + rang - 1, c);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            }
            test::SauverImage(d, "stat-moyennes-orientation-matieres-ecran-seul");
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        QTest::mouseClick(f->BtnSelectionMatieres, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        EXPECT_EQ(fenetres, 1);
    }

    std::unique_ptr<QWidget> hote_;
    TFicheStatMoyenneOrientation* f = nullptr;
    uint32_t autre = 0, vide = 0;
};

TEST_F(StatMoyenneOrientationEcran, MatieresNiveauxEtMessages) {
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais", "Latin", "Maths"}));
    EXPECT_TRUE(f->ListeMoyennes->isVisible());
    EXPECT_EQ(f->PanelMoyenne->Caption(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere"));
    EXPECT_EQ(f->LabelMatieresChoisies->Caption(), "(3/3)");
    // the orientations' codes over their groups, one name then three values a group
    EXPECT_EQ(f->CodesOrientations(), (std::vector<std::string>{"2GT", "CAP", "REDOUB"}));
    EXPECT_EQ(f->ListeMoyennes->LireNombreColonnes(), 10);
    EXPECT_EQ(f->ListeMoyennes->LireNomColonneAffichee(2), "1a");
    EXPECT_EQ(f->ListeMoyenneGenerale->LireNomColonneAffichee(10), "3f");
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "stat-moyennes-orientation-par-matiere-ecran-seul");

    Decocher({"Maths"});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais", "Latin"}));
    EXPECT_EQ(f->LabelMatieresChoisies->Caption(), "(2/3)");
    Decocher({"Latin"});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais"}));
    EXPECT_EQ(f->LabelMatieresChoisies->Caption(), "(1/3)");
    // the view left and shown again: the same level, step, row mode and subjects
    const int genre = f->ComboGenreOrientation->currentIndex();
    FermerStatMoyennesOrientation();
    ASSERT_FALSE(StatMoyennesOrientationAffichee());
    AfficherStatMoyennesOrientation(hote_.get());
    f = FicheStatMoyenneOrientation;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->NiveauCourant(), niveau);
    EXPECT_EQ(f->ComboGenreOrientation->currentIndex(), genre);
    EXPECT_FALSE(f->ParClasse());
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais"}));

    // another level: its whole-year class offers four steps; its one decided pupil has no mark
    Choisir(f->ComboNiveau, int(std::find(f->Niveaux.begin(), f->Niveaux.end(), autre) - f->Niveaux.begin()));
    EXPECT_EQ(f->Genres, (std::vector<uint8_t>{2, 4, 5, 6}));
    ChoisirGenre(kGenreDecisionConseil);
    EXPECT_EQ(f->CodesOrientations(), (std::vector<std::string>{"2GT"}));
    EXPECT_TRUE(f->Stat.Lignes.empty());
    EXPECT_FALSE(f->ListeMoyennes->isVisible());
    EXPECT_TRUE(f->LabelListes->isVisible());
    EXPECT_EQ(f->LabelListes->Caption(), TraduireCle("EcnAffStatMoyenneOrientationAucuneNoteSaisie"));
    EXPECT_EQ(f->PanelMoyenne->Caption(), "");
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "stat-moyennes-orientation-aucune-note-ecran-seul");

    // a level without pupils: each step's message
    Choisir(f->ComboNiveau, int(std::find(f->Niveaux.begin(), f->Niveaux.end(), vide) - f->Niveaux.begin()));
    EXPECT_EQ(f->Genres, (std::vector<uint8_t>{1, 3, 2, 4, 5, 6}));
    struct Cas {
        uint8_t genre;
        const char* cle;
    };
    for (const Cas& c : {Cas{kGenreDemandeEtape1, "EcnAffStatMoyenneOrientationPasDeDemandeFamille"},
                         Cas{kGenreAvisConseil, "EcnAffStatMoyenneOrientationPasDAvisDuConseil"},
                         Cas{kGenreDemandeEtape2, "EcnAffStatMoyenneOrientationPasDeDemandeFamille"},
                         Cas{kGenreDecisionConseil, "EcnAffStatMoyenneOrientationPasDeDecision"},
                         Cas{kGenreDecisionDefinitive, "EcnAffStatMoyenneOrientationPasDeDecisionDefinitive"},
                         Cas{kGenreOrientationEffective, "EcnAffStatMoyenneOrientationPasDOrientationEffective"}}) {
        ChoisirGenre(c.genre);
        EXPECT_TRUE(f->Stat.Orientations.empty());
        EXPECT_EQ(f->LabelListes->Caption(), TraduireCle(c.cle)) << int(c.genre);
    }
    // back on the first level: every subject again
    Choisir(f->ComboNiveau, int(std::find(f->Niveaux.begin(), f->Niveaux.end(), niveau) - f->Niveaux.begin()));
    EXPECT_EQ(f->Genres, (std::vector<uint8_t>{1, 3, 2, 4, 5, 6}));
    ChoisirGenre(kGenreAvisConseil);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais", "Latin", "Maths"}));
    EXPECT_EQ(f->LabelMatieresChoisies->Caption(), "(3/3)");
    ChoisirGenre(kGenreDecisionConseil);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Francais", "Latin", "Maths"}));
}

TEST_F(StatMoyenneOrientationEcran, ParClasseEtBulles) {
    // by subject: the hints of a row's value cells and of the general row
    const std::string maths = f->Stat.Lignes[2].Nom;
    const auto t = [](const char* c) { return TraduireCle(c); };
    EXPECT_EQ(f->Bulle(false, 1, 4), t("EcnAffStatMoyenneOrientationMoyenneFaibleEn") + maths + t("EcnAffStatMoyenneOrientationParmiEleves") + "2GT");
    EXPECT_EQ(f->Bulle(false, 6, 4), t("EcnAffStatMoyenneOrientationMoyenneForteEn") + maths + t("EcnAffStatMoyenneOrientationParmiEleves") + "CAP");
    EXPECT_EQ(f->Bulle(true, 8, 0), t("EcnAffStatMoyenneOrientationMoyDesMoyEleves") + "REDOUB" + t("EcnAffStatMoyenneOrientationCalculeeParPeriode"));
    // the mouse over Maths' lowest for 2GT: its hint at once
    {
        TVyxStringList* l = f->ListeMoyennes->Liste;
        vcl::TRect r;
        l->RectangleCellule(1, 4, r);
        QTest::mouseMove(l->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), vcl::AnsiToQString(f->Bulle(false, 1, 4)));
        l->RectangleCellule(0, 4, r);
        QTest::mouseMove(l->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        // the tip goes after its short fade
        for (int attente = 0; attente < 40 && !QToolTip::text().isEmpty(); ++attente) QTest::qWait(50);
        EXPECT_TRUE(QToolTip::text().isEmpty()) << "none over the subject's name";
    }
    EXPECT_EQ(f->Bulle(false, 0, 3), "") << "no hint on the first column";
    EXPECT_EQ(f->Bulle(false, 2, 1), "") << "nor on the title rows";

    Choisir(f->ComboOrdonnee, 1);
    ASSERT_TRUE(f->ParClasse());
    EXPECT_EQ(Noms(), (std::vector<std::string>{"3A"}));
    EXPECT_EQ(f->PanelMoyenne->Caption(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneParClasse"));
    EXPECT_EQ(f->Bulle(false, 2, 2), t("EcnAffStatMoyenneOrientationMoyenneGenEleves") + "3A" + t("EcnAffStatMoyenneOrientationAyantLOrientation") + "2GT" +
                                         t("EcnAffStatMoyenneOrientationCalculeeParPeriode"));
    EXPECT_EQ(f->Bulle(true, 3, 0), t("EcnAffStatMoyenneOrientationMoyDesMoyGenFortes"));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "stat-moyennes-orientation-par-classe-ecran-seul");
    // the view leaves: the host's current view goes back to none
    FermerStatMoyennesOrientation();
    EXPECT_FALSE(StatMoyennesOrientationAffichee());
    EXPECT_EQ(VueStatOrientationCourante(), kVueStatOrientationAucune);
    f = nullptr;
}

} // namespace
