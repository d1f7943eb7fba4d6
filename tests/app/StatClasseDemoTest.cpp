// The absence and lateness shares per class in the real program on the demonstration base, today a
// school day of the demonstration year: the absence statistics page reached with the mouse shows
// view 5 with the criteria's sub-panels in the host's strips; over the year each class column adds
// up to 100 (up to rounding) and the totals row says so; the orientation button turns it into rows
// that add up to 100; the sort cursor dragged onto a class column comes back to the labels, onto
// the share column orders the rows; the rate choice switched to teachers with the keyboard; the
// lateness page shows view 9 without the counting choice. A teacher with the statistics right sees
// view 5 too. Pictures for both users.
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

class StatClasseDemo : public essai_demo::PunitionsSurDemo {
public:
    static constexpr int kDroitProfToutesAbsences = 16, kDroitProfStatistiquesAbsences = 29;
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatClasse};
    // what the criteria panel writes into the two statistics records and the views last shown
    struct GardeChoixStatClasse {
        struct Choix {
            uint8_t Taux, Sens, Comptage;
        };
        std::array<Choix, 2> avant{};
        std::array<uint8_t, 3> dernieres{};
        static CriteresRecapAbsRet& Record(size_t i) { return SelectionsAbsences[i == 0 ? kCriteresStatistiquesAbsences : kCriteresStatistiquesRetards]; }
        GardeChoixStatClasse() {
            for (size_t i = 0; i < 2; ++i) avant[i] = {Record(i).ChoixPourTaux, Record(i).LigneOuColonne, Record(i).Comptabilisation};
            for (uint8_t g = 0; g < 3; ++g) dernieres[g] = DerniereVueGroupeStatAbsenceRetard(g);
        }
        ~GardeChoixStatClasse() {
            for (size_t i = 0; i < 2; ++i) {
                Record(i).ChoixPourTaux = avant[i].Taux;
                Record(i).LigneOuColonne = avant[i].Sens;
                Record(i).Comptabilisation = avant[i].Comptage;
            }
            for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres[g]);
        }
    } choix_;
    ::essai::ConnexionNotes connexion;

    void SetUp() override {
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences, kVueTauxClasseAbs);
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesRetards, kVueTauxClasseRet);
        for (size_t i = 0; i < 2; ++i) {
            GardeChoixStatClasse::Record(i).ChoixPourTaux = kTauxParJour;
            GardeChoixStatClasse::Record(i).LigneOuColonne = 1;
            GardeChoixStatClasse::Record(i).Comptabilisation = kComptageDJBrutes;
        }
        ColonneTriStatClasse = kColStatClasseNom;
    }

    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageVieScolaireCourante(), page);
    }
    // The display period over the whole year, the view computed again.
    static void SurLAnnee() {
        VieScolaire.DateDebut = LireCalendrier().PremierJour;
        VieScolaire.DateFin = LireCalendrier().DernierJour;
        ActualiserStatAbsenceRetard(false);
        essai_coquille::TournerJusquAOisivete();
    }
    // "12,5" as 125; -1 for a cell without share.
    static int PourMille(const std::string& t) {
        if (t.empty() || t == "-") return -1;
        const size_t v = t.find(',');
        return std::stoi(t.substr(0, v)) * 10 + std::stoi(t.substr(v + 1));
    }
    static std::vector<std::vector<int>> Cellules() {
        std::vector<std::vector<int>> v;
        for (uint32_t p = 1; p <= NombreLignesStatClasse(); ++p) {
            EXPECT_TRUE(AllerALaLigneStatClasse(p));
            std::vector<int> ligne;
            for (uint32_t k = 1; k <= NombreClassesStatClasse(); ++k) {
                std::string c;
                LireCelluleStatClasse(k, c);
                ligne.push_back(PourMille(c));
            }
            v.push_back(ligne);
        }
        return v;
    }
    static std::vector<std::string> Libelles() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= NombreLignesStatClasse(); ++p) {
            EXPECT_TRUE(AllerALaLigneStatClasse(p));
            std::string t;
            LireLibelleLigneStatClasse(t);
            v.push_back(t);
        }
        return v;
    }
    // The sort cursor dragged onto a column, as the user drags it.
    static void GlisserCurseur(TVyxSortedStringList* l, const std::string& colonne) {
        TCurseurTri* c = l->Curseur(1);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        const int x = l->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        essai_coquille::TournerJusquAOisivete();
    }
    void Photo(const char* nom) {
        const QString png = ::essai::DossierArtefacts() + "/" + nom;
        EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();
    }
};

TEST_F(StatClasseDemo, VuesCinqEtNeufParLaSourisEtLeClavier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseAbs);
    TFicheAffichageStatClasseAbsRet* v = FicheStatClasseAbsRet();
    ASSERT_NE(v, nullptr);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    TFicheCriteresSelectionAbsRet* criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(hote, nullptr);
    ASSERT_NE(criteres, nullptr);
    EXPECT_EQ(StatClasseAbsRetActif, &StatClasseAbsRet);
    EXPECT_TRUE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    EXPECT_EQ(criteres->PanelBtnAffichageLigneColonne->parentWidget(), hote->PanelBoutonLigneColonne);
    EXPECT_EQ(criteres->PanelChoixComptabilisation->parentWidget(), hote->PanelChoixComptabilisationStatistiques);
    EXPECT_EQ(criteres->PanelChoixPourTaux->parentWidget(), hote->PanelChoixStatistiques);
    EXPECT_EQ(criteres->LabelClassesChoisies->Caption(), TraduireCle("EcnAffStatClasseAbsRetToutes"));
    EXPECT_EQ(hote->PanelTitreStatistiques->Caption(),
              " " + TraduireCle("EcnAffStatClasseAbsRetAbsences") + " " + TraduireCle("EcnAffStatClasseAbsRetJour"));
    EXPECT_FALSE(hote->PanelMessagePasDVyx->isVisible()) << "the base has courses";

    ASSERT_NO_FATAL_FAILURE(SurLAnnee());
    const uint32_t classes = NombreClassesStatClasse();
    ASSERT_GT(classes, 1u);
    ASSERT_GT(NombreLignesStatClasse(), 1u);
    EXPECT_EQ(v->ListeStatClasse->Liste->ColCount(), int(classes) + 2);
    EXPECT_TRUE(v->PanelTotauxVert->isVisibleTo(f));
    EXPECT_FALSE(v->PanelTotauxHrz->isVisibleTo(f));
    // each class column adds up to 100 up to one rounding per row; "100,0" under it when it has absences
    {
        const auto cellules = Cellules();
        int avecAbsences = 0;
        for (uint32_t k = 0; k < classes; ++k) {
            int somme = 0;
            for (const auto& l : cellules) somme += std::max(l[k], 0);
            std::string total;
            LireTotalClasseStatClasse(k + 1, total);
            if (total.empty()) {
                EXPECT_EQ(somme, 0) << k;
                continue;
            }
            ++avecAbsences;
            EXPECT_EQ(total, "100,0");
            EXPECT_NEAR(somme, 1000, int(cellules.size())) << "class column " << k + 1;
        }
        EXPECT_GT(avecAbsences, 0) << "the demonstration base has absences over its year";
    }
    Photo("stat-classe-jours-administrateur.png");
    // the list font follows the window's width class, whatever the large-fonts setting
    {
        ASSERT_NE(DispositionFenetrePrincipale, nullptr);
        constexpr std::array<int, 10> kPolice = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
        EXPECT_EQ(v->ListeStatClasse->Liste->Font().Size(), kPolice[size_t(std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) - 1)]);
    }
    // class columns striped in the user's alternate row colour, or light cyan while it is white
    {
        ::essai::GardeCrochet<uint32_t> couleur{Configuration.CouleurAlternance};
        TVyxStringList* g = v->ListeStatClasse->Liste;
        const auto fond = [&](int col) {
            g->Invalidate();
            essai_coquille::TournerJusquAOisivete();
            vcl::TRect r;
            g->RectangleCellule(col, 3, r);
            return g->Client()->grab().toImage().pixelColor(r.Left + 2, (r.Top + r.Bottom) / 2);
        };
        const auto qcouleur = [](uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); };
        Configuration.CouleurAlternance = 0x00FFFFFF;
        EXPECT_EQ(fond(3), qcouleur(0x00FFFF80));
        EXPECT_EQ(fond(2), QColor(Qt::white));
        Configuration.CouleurAlternance = 0x00C0E0D0;
        EXPECT_EQ(fond(3), qcouleur(0x00C0E0D0));
        EXPECT_EQ(fond(2), QColor(Qt::white));
    }
    // a refresh asked while the build runs behind the wait window is not started
    {
        static int constructions = 0;
        constructions = 0;
        ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
        ProcPatienterPendantProcedure = [](const std::string& texte, const std::function<void()>& procedure) {
            EXPECT_EQ(texte, TraduireCle("TvlConstTraitementEnCours"));
            if (++constructions == 1) ActualiserStatClasseAbsRet();
            procedure();
        };
        ActualiserStatClasseAbsRet();
        EXPECT_EQ(constructions, 1);
        EXPECT_EQ(NombreClassesStatClasse(), classes);
    }

    // the orientation button, clicked where the host shows it: each row adds up to 100
    TVyxSpeedButton* sens = criteres->BtnAffichageLigneColonne;
    ASSERT_TRUE(sens->isVisibleTo(f));
    QTest::mouseClick(sens, Qt::LeftButton, {}, sens->rect().center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].LigneOuColonne, 0);
    EXPECT_TRUE(v->PanelTotauxHrz->isVisibleTo(f));
    EXPECT_FALSE(v->PanelTotauxVert->isVisibleTo(f));
    {
        const auto cellules = Cellules();
        for (uint32_t p = 0; p < cellules.size(); ++p) {
            int somme = 0;
            for (int c : cellules[p]) somme += std::max(c, 0);
            std::string total;
            LireTotalLigneStatClasse(p + 1, total);
            if (total.empty()) EXPECT_EQ(somme, 0) << p;
            else EXPECT_NEAR(somme, 1000, int(NombreClassesStatClasse())) << "row " << p + 1;
        }
    }
    Photo("stat-classe-par-jour-administrateur.png");

    // the sort cursor onto a class column comes back; onto the shares it orders the rows
    TVyxSortedStringList* l = v->ListeStatClasse;
    const std::vector<std::string> parNom = Libelles();
    ASSERT_NO_FATAL_FAILURE(GlisserCurseur(l, "3"));
    EXPECT_EQ(l->LireColonneTri(1), kColStatClasseNom);
    EXPECT_EQ(ColonneTriStatClasse, kColStatClasseNom);
    EXPECT_EQ(Libelles(), parNom);
    ASSERT_NO_FATAL_FAILURE(GlisserCurseur(l, kColStatClassePourcentage));
    EXPECT_EQ(l->LireColonneTri(1), kColStatClassePourcentage);
    EXPECT_EQ(ColonneTriStatClasse, kColStatClassePourcentage);
    {
        std::vector<int> parts;
        for (uint32_t p = 1; p <= NombreLignesStatClasse(); ++p) {
            ASSERT_TRUE(AllerALaLigneStatClasse(p));
            std::string t;
            LireTauxLigneStatClasse(t);
            parts.push_back(PourMille(t));
        }
        EXPECT_TRUE(std::is_sorted(parts.rbegin(), parts.rend())) << "largest first";
    }

    // the hint under the mouse over the first class cell of the first row
    {
        TVyxStringList* g = l->Liste;
        vcl::TRect r;
        g->RectangleCellule(2, 3, r);
        QTest::mouseMove(g->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        std::string attendu;
        LireHintAbsenceStatClasse(2, 3, attendu);
        EXPECT_FALSE(attendu.empty());
        EXPECT_EQ(g->Hint(), attendu);
    }

    // teachers chosen in the rate combo with the keyboard: teacher rows, course hours forced
    ASSERT_NO_FATAL_FAILURE(Choisir(criteres->ComboChoixPourTaux, TraduireCle("EcnCriteresSelectionAbsRetProfesseur")));
    ASSERT_EQ(StatClasseAbsRet.ChoixPourTaux, kTauxParProfesseur);
    EXPECT_EQ(StatClasseAbsRet.Comptabilisation, kComptageHeuresCours);
    SelectionsAbsences[kCriteresStatistiquesAbsences].LigneOuColonne = 1;
    ActualiserStatAbsenceRetard(false);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_GT(NombreLignesStatClasse(), 0u);
    {
        int vides = 0, tirets = 0;
        for (const auto& ligne : Cellules())
            for (uint32_t k = 1; k <= ligne.size(); ++k) {
                std::string c;
                LireCelluleStatClasse(k, c);
                vides += c.empty();
                tirets += c == "-";
            }
        EXPECT_GT(vides + tirets, 0);
    }
    Photo("stat-classe-professeurs-administrateur.png");

    // the lateness page: view 9, no counting choice
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseRet);
    ASSERT_NE(FicheStatClasseAbsRet(), nullptr);
    EXPECT_EQ(StatClasseAbsRet.Vue, kVueTauxClasseRet);
    EXPECT_FALSE(FicheStatAbsenceRetard()->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    EXPECT_EQ(FicheStatAbsenceRetard()->PanelTitreStatistiques->Caption(),
              " " + TraduireCle("EcnAffStatClasseAbsRetRetards") + " " + TraduireCle("EcnAffStatClasseAbsRetJour"));
    ASSERT_NO_FATAL_FAILURE(SurLAnnee());
    EXPECT_GT(NombreLignesStatClasse(), 0u);
    Photo("stat-classe-retards-administrateur.png");

    // leaving the page gives the host and the tables back
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    EXPECT_EQ(FicheStatClasseAbsRet(), nullptr);
    EXPECT_EQ(StatClasseAbsRetActif, nullptr);
    EXPECT_EQ(StatClasseAbsRet.Lignes, nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(StatClasseDemo, UnEnseignantVoitLesPartsParClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignantAvecDroits(connexion, {{kDroitProfToutesAbsences, 1}, {kDroitProfStatistiquesAbsences, 1}}, [] {}));
    ASSERT_TRUE(ModeEnseignant());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxClasseAbs);
    ASSERT_NE(FicheStatClasseAbsRet(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SurLAnnee());
    EXPECT_GT(NombreLignesStatClasse(), 0u);
    Photo("stat-classe-jours-enseignant.png");
}

} // namespace
} // namespace tvl
