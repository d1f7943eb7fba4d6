#pragma once
// The news page as a user works it: a news editor made on the users screen, the web tab's first
// page, the items list's cells clicked and double-clicked, the creation row typed in, the mode
// buttons pressed; the items read back by their titles.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "CompositionSiteDemoEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/web/ListeInfosDiversesTravail.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/InternetInfosDiverses.h"
#include "web/ListeCategories.h"
#include "web/ListeInfosDiversesInternet.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {

inline constexpr ::essai::CompteEssai kRedacteurActualites{"RA", "NOUVELLES"};
inline const essai_comptes::DroitDecoche kDecocheAgendaActualites{"GBInternet", "SBSaisieAgenda", Droit::SBSaisieAgenda};
inline const essai_comptes::DroitDecoche kDecocheMenusActualites{"GBInternet", "SBSaisieMenus", Droit::SBSaisieMenus};
// An office user who enters the news and nothing else of the web tab.
inline const essai_comptes::CompteALEcran kCompteRedacteurActualites{kRedacteurActualites, "Redacteur des actualites", "Actualites",
                                                                     {kDecocheAgendaActualites, kDecocheMenusActualites},
                                                                     {Droit::SBAccesActualites, Droit::SBSaisieActualites}};

// A text of the program's code page from the test's UTF-8.
inline std::string Ansi(const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); }

class PageActualitesDemoEssai : public PageInternetDemoEssai {
public:
    // The list's columns as shown: state, title, creation date.
    static constexpr int kColEtat = 0, kColTitre = 1, kColDate = 2;

    // The view remembers its mode for its next showing: the entry mode, the first one, is put back.
    void TearDown() override {
        if (FicheAffichageInternetInfosDiverses() && ModeInfosDiverses() != kModeInfosDiversesSaisie) {
            ChangerModeInfosDiverses(kModeInfosDiversesSaisie);
            essai_coquille::TournerJusquAOisivete();
        }
        PageInternetDemoEssai::TearDown();
    }

    void OuvrirRedacteur(const std::vector<std::string>& ligne = {}, int largeur = 1400, int hauteur = 900) {
        ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet(kCompteRedacteurActualites, ligne, largeur, hauteur));
    }
    // Internet tab, the news page by its tab, its view and its list docked.
    void OuvrirActualites() {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageInternet(kPageNetActualites));
        ASSERT_EQ(PageNetAffichee(), kPageNetActualites + 1);
        ASSERT_NE(FicheAffichageInternetInfosDiverses(), nullptr);
        ASSERT_NE(FicheAffInternetListeInfosDiverses(), nullptr);
    }
    static TVyxStringList* Liste() { return FicheAffInternetListeInfosDiverses()->ListeInfosDiverses->Liste; }
    static QPoint Centre(int col, int row) {
        vcl::TRect r;
        Liste()->RectangleCellule(col, row, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void Cliquer(int col, int row) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, row));
        essai_coquille::TournerJusquAOisivete();
    }
    static void DoubleCliquer(int col, int row) {
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, row));
        essai_coquille::TournerJusquAOisivete();
    }
    static void CliquerWidget(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The grid row of the item of that title, -1 when the list does not show it.
    static int RangeeDe(const std::string& titre) {
        const std::vector<LigneInfoDiverseTravail>& l = ListeInfosDiversesLignes();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Titre == titre) return int(i) + Liste()->FixedRows();
        return -1;
    }
    static std::vector<std::string> TitresAffiches() {
        std::vector<std::string> t;
        for (const LigneInfoDiverseTravail& l : ListeInfosDiversesLignes()) t.push_back(l.Titre);
        return t;
    }
    // A title typed in the creation row; how many fields opened.
    static int TaperDansLigneCreation(const std::string& titre) {
        return ::essai::RepondreSaisies({titre}, [] { DoubleCliquer(kColTitre, 1); });
    }
    static void Selectionner(const std::string& titre) {
        const int r = RangeeDe(titre);
        ASSERT_GE(r, 0) << titre;
        Cliquer(kColTitre, r);
        const LigneInfoDiverseTravail* l = ListeInfosDiversesLigneSelectionnee();
        ASSERT_NE(l, nullptr) << titre;
        ASSERT_EQ(l->Titre, titre);
    }
    // The item of that title as the base holds it now.
    static std::optional<InformationDiverse> Item(const std::string& titre) {
        std::optional<InformationDiverse> trouve;
        TTableStockage* t = UniteInformationsDiverses().Table();
        if (!t) return trouve;
        for (uint32_t n = 1; n <= StockageCapacite(t); ++n)
            if (const auto i = LireEnregistrement<InformationDiverse>(n); i && i->Titre.Texte() == titre) trouve = i;
        return trouve;
    }
    static size_t NombreItems() {
        TTableStockage* t = UniteInformationsDiverses().Table();
        return t ? StockageNombreRecords(t) : 0;
    }
};

} // namespace tvl::essai_demo
