#pragma once
// The pupil file reached in the running program as the user reaches it: the groups page, the Latin
// group clicked, its pupils' files shown, then pupils clicked in the pupil panel; its tabs clicked;
// left on its identity tab with the data tab on its first page, as the next test expects.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl::essai_demo {

// The docked pupil panel's first n pupils clicked, the next ones with Ctrl.
inline void CliquerPremiersEleves(int n) {
    TVyxSortedStringList* panneau = FicheListeElevesSelection->ListeElevesSelection;
    for (int rang = 0; rang < n; ++rang) {
        vcl::TRect r;
        panneau->RectangleCellule(0, panneau->Liste->FixedRows() + rang, r);
        QTest::mouseClick(panneau->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
}

// The first n pupils of the Latin group clicked (the next ones with Ctrl): their pupil file, or
// nullptr with the step that failed in `echec`.
inline TFicheAffichageInfosEleve* FicheDesLatinistes(FenetreSurDemo& essai, int n, const char*& echec) {
    essai.Page(kPageGroupes);
    TFicheListeRessources* groupes = FicheListeGroupes();
    if (!groupes) return echec = "no list of groups", nullptr;
    int ligne = -1;
    for (size_t i = 0; i < groupes->Lignes.size() && ligne < 0; ++i)
        if (const auto g = LireEnregistrement<Groupe>(groupes->Lignes[i]); g && g->Nom.Texte() == "Latin 5e") ligne = int(i);
    if (ligne < 0) return echec = "no Latin group", nullptr;
    QListWidget* l = groupes->Liste;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    essai_coquille::TournerJusquAOisivete();
    if (!FicheDonneeGroupe()) return echec = "no group page", nullptr;
    QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueInfosElevesGroupe], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    if (!FicheListeElevesSelection) return echec = "no pupil panel", nullptr;
    if (!FicheAffichageInfosEleve()) return echec = "no pupil file", nullptr;
    CliquerPremiersEleves(n);
    if (!FicheAffichageInfosEleve()) return echec = "no pupil file", nullptr;
    return FicheAffichageInfosEleve();
}

// The Latin group's first pupil clicked alone: his pupil file, `eleve` the pupil selected (0 unless
// exactly one), or nullptr.
inline TFicheAffichageInfosEleve* FicheDuPremierLatiniste(FenetreSurDemo& essai, uint32_t& eleve) {
    const char* echec = nullptr;
    TFicheAffichageInfosEleve* fiche = FicheDesLatinistes(essai, 1, echec);
    if (!fiche) return nullptr;
    eleve = SelectionRessources[kVueRessourceEleves].Nombre() == 1 ? SelectionRessources[kVueRessourceEleves].Premier() : 0;
    return fiche;
}

inline void CliquerOngletFiche(TFicheAffichageInfosEleve* fiche, int page) {
    QTabBar* barre = fiche->OngletInfosEleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
    essai_coquille::TournerJusquAOisivete();
}

// The pupil file reopens on the tab it was left on: the identity, as the next test expects.
inline void QuitterFicheEleve(TFicheAffichageInfosEleve* fiche) {
    if (fiche && fiche->OngletVisible(kFicheIdentite)) CliquerOngletFiche(fiche, kFicheIdentite);
    if (FicheDonneeGroupe()) {
        QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueListeGroupe], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
}

} // namespace tvl::essai_demo
