#pragma once
// The letters and SMS section of the discipline entry windows driven with the mouse: a template box
// double-clicked, the template clicked in the selection that opens, then Valider.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "Boucle.h"
#include "SelectionEssai.h"
#include "communication/discipline/SectionEnvoisSaisie.h"
#include "controls/Ecran.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/FicheSaisieDiscipline.h"
#include "tables/viescolaire/TvlNatureSanction.h"

namespace tvl::essai_demo {

using ::essai::ChoisirDansLaSelection;

// A template box of the section double-clicked and that template chosen; how many times the
// selection opened.
inline int ChoisirModeleDansLaSection(QWidget* boite, uint32_t modele) {
    int choix = 0;
    test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
        ++choix;
        ChoisirDansLaSelection(d, modele);
    });
    QTest::mouseDClick(boite, Qt::LeftButton, {}, boite->rect().center());
    essai_coquille::TournerJusquAOisivete();
    return choix;
}

// The section communication installed in the window's letters panel.
inline TSectionEnvoisSaisie* SectionDe(TFicheSaisieDiscipline* fiche) {
    return fiche ? fiche->PanelPublipostage->findChild<TSectionEnvoisSaisie*>() : nullptr;
}

inline void CliquerDansLaSection(QWidget* bouton) {
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    essai_coquille::TournerJusquAOisivete();
}

// A sanction of that nature and the first reason entered on the creation row of the sanctions of
// the pupil shown; the record, 0 when none is selected after it.
inline uint32_t SanctionParLaLigneDeCreation(uint32_t nature) {
    TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
    EXPECT_NE(v, nullptr);
    if (!v) return 0;
    const auto milieu = [](const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };
    {
        test::Repondeur<TFicheCreationSanction> creation([&](TFicheCreationSanction* d) {
            const auto cliquer = [&](TVyxStringList* l, int position) {
                vcl::TRect c;
                l->RectangleCellule(0, position + l->FixedRows() - 1, c);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, milieu(c));
            };
            cliquer(d->ListeSanction,
                    int(StockagePositionDuRecord(UniteNaturesSanction().Table(), nature, UniteNaturesSanction().Description().IndexNom)));
            cliquer(d->ListeMotifSanction, 1);
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        auto* l = v->ListeSanction->Liste;
        vcl::TRect ligne;
        l->RectangleCellule(0, l->FixedRows() - 1, ligne);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, milieu(ligne));
        essai_coquille::TournerJusquAOisivete();
    }
    const std::vector<uint32_t> choisies = v->SanctionsDesLignesSelectionnees();
    EXPECT_EQ(choisies.size(), 1u);
    return choisies.size() == 1 ? choisies.front() : 0;
}

} // namespace tvl::essai_demo
