#pragma once
// The way to a page of the web spaces on a station that shows the screens: the Internet tab, its
// composition page and a space's button, then a click on the label of a tab's row. Each answers
// "ok", or "ko" and what failed.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>

#include "StationDisciplineCommune.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "web/FichePublicationInternet.h"
#include "web/VueNet.h"

namespace essai_discipline {

inline std::string OuvrirCompositionStation(BandeOnglets& bande, int espace) {
    if (!bande.CliquerOnglet(tvl::kOngletInternet)) return "ko tab";
    QTabWidget* o = tvl::OngletsNet();
    if (!o || !o->isTabVisible(tvl::kPageNetCompositionSiteProfesseur)) return "ko page";
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(tvl::kPageNetCompositionSiteProfesseur).center());
    Patienter();
    tvl::TFicheAffichageCompositionEspaceInternet* c = tvl::FicheAffichageCompositionEspaceInternet();
    if (!c) return "ko host";
    tvl::TVyxSpeedButton* b = espace == tvl::kEspaceCompositionProfesseurs ? c->BtnAffProfesseur : c->BtnAffParent;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    Patienter();
    return tvl::EspaceCompositionAffiche() == espace ? "ok" : "ko space";
}

inline std::string CliquerLigneCompositionStation(BandeOnglets& bande, uint32_t onglet, bool professeurs) {
    auto* g = bande.fenetre->findChild<tvl::TVyxStringList*>("ListeOngletSite");
    if (!g) return "ko grid";
    const tvl::CompositionWeb c = professeurs ? tvl::DonnerCompositionProfesseurs() : tvl::DonnerCompositionEtablissement();
    int ligne = -1;
    for (size_t i = 0; i < c.Lignes.size() && ligne < 0; ++i)
        if (c.Lignes[i].Onglet == onglet) ligne = int(i) + g->FixedRows();
    if (ligne < 0) return "ko row";
    g->EcrirePremiereLigneVisible(std::max(g->FixedRows(), ligne - 3));
    Patienter();
    tvl::vcl::TRect r;
    g->RectangleCellule(int(c.Colonnes.size()), ligne, r);
    QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Patienter();
    return "ok";
}

} // namespace essai_discipline
