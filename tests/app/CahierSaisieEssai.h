#pragma once
// What the notebook's screen tests in the running program do on the entry screen: a week typed in
// the date picker, a lesson clicked on the week grid, a title typed, an item of the teacher or class
// combo reached with the keys; and the entry of a lesson's week as the base holds it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>

#include "Boucle.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "lessons/TvlGrille.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "platform/windows/CodePages.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl::essai_cahier {

inline double JourSemaineCahier(int32_t semaine, int jour) {
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), semaine));
}

// The first week of the year whose five weekdays are school days.
inline int32_t SemaineCompleteCahier() {
    const CalendrierBase c = LireCalendrier();
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) {
            const double d = JourSemaineCahier(s, j);
            complete = complete && d >= c.PremierJour && d <= c.DernierJour && !EstJourFerie(d);
        }
        if (complete) return s;
    }
    return 0;
}

inline TypeDomaineHebdomadaire SemaineSeuleCahier(int32_t semaine) {
    TypeDomaineHebdomadaire d{};
    d.Ajouter(semaine);
    return d;
}

// The title of the lesson's entry of that week as the base holds it; none without an entry.
inline std::optional<std::string> TitreEnBase(uint32_t cours, int32_t semaine) {
    if (!CahierDeTexteExiste(cours, SemaineSeuleCahier(semaine))) return std::nullopt;
    return CahierDeTexteCourant().Titre.Texte();
}

inline TFicheAffSaisieCahier* S() { return FicheSaisieCahier(); }
inline void CliquerPage(int page) {
    QTabBar* barre = FicheCahierDeTexte()->OngletCahierDeTexte->tabBar();
    ASSERT_TRUE(barre->isTabVisible(page));
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
    essai_coquille::TournerJusquAOisivete();
}
// The combo's item beginning with that text reached with the arrow keys.
inline void ChoisirDansCombo(const std::string& debut) {
    QComboBox* c = S()->CBChoixCombo;
    ASSERT_TRUE(c->isVisible());
    const int cible = c->findText(win::ToQString(debut), Qt::MatchStartsWith);
    ASSERT_GE(cible, 0) << debut;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = c->currentIndex(); i < cible; ++i) QTest::keyClick(c, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(c->currentIndex(), cible);
}
// The Monday of that week typed into the date picker.
inline void TaperDate(int32_t semaine) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(JourSemaineCahier(semaine, 0), a, m, j);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", int(j), int(m), int(a));
    vcl::TDateTimePicker* d = S()->SaisieDate;
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(10, d->height() / 2));
    QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d, texte);
    QTest::keyClick(d, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(S()->SemaineChoisie(), semaine);
}
// A click on the block of the course in the week grid.
inline void CliquerCours(uint32_t cours) {
    TGrilleZoom* g = S()->GrilleVyxProf.get();
    ASSERT_TRUE(g);
    for (int32_t i = 0; i < g->NombreJournees(); ++i)
        for (const auto& b : g->Journee(i)->Blocs())
            if (b->PositionCours(cours) > 0 && b->Forme()) {
                QTest::mouseClick(b->Forme(), Qt::LeftButton, {}, QPoint(b->Forme()->width() / 2, b->Forme()->height() / 2));
                essai_coquille::TournerJusquAOisivete();
                return;
            }
    FAIL() << "no block of course " << cours;
}
inline void TaperTitre(const std::string& texte) {
    vcl::TCustomEdit* t = S()->EditTitre;
    ASSERT_TRUE(t->isEnabled());
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, t->height() / 2));
    t->selectAll();
    QTest::keyClicks(t, QString::fromStdString(texte));
    QTest::keyClick(t, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
}

} // namespace tvl::essai_cahier
