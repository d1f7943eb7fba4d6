#pragma once
// The cells of the drawn lists shown cut short: every text a list draws in one of its cells that runs
// past the cell's right edge. The cells are drawn, not stored: the list is painted on a device that
// keeps each text with its width. A cell that runs past the list's view is not counted: what lies
// beyond the view is reached by scrolling.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "TextesDessines.h"
#include "controls/VclGrille.h"
#include "controls/VclListe.h"
#include "platform/vcl/Graphics.h"

namespace essai_textes {

struct CelluleCoupee {
    std::string Texte;
    std::string Liste;  // object name of the list, or of its nearest named parent
    int Besoin = 0;     // width the text needs
    int Place = 0;      // width of its cell
};

inline std::string NomListe(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    return {};
}

// The texts of the list's cells in view that their cell cuts. A title drawn over neighbouring title
// cells that draw nothing of their own is a caption over them all, and measured against them all.
inline void CellulesCoupeesEnVue(tvl::TVyxCustomList* l, std::vector<CelluleCoupee>& coupees) {
    QWidget* client = l->Client();
    essai::TextesDessines dessin(client->size());
    client->render(&dessin);
    tvl::TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    // the cells in view: the fixed ones and those from the top left to the last visible
    struct Cellule {
        int Col, Row;
        tvl::vcl::TRect Rect;
    };
    std::vector<Cellule> cellules;
    std::vector<int> colonnes, lignes;
    for (int c = 0; c < l->FixedCols() && c < l->ColCount(); ++c) colonnes.push_back(c);
    for (int c = std::max(l->FixedCols(), l->LeftCol()); c <= infos.DerniereColVisible && c < l->ColCount(); ++c) colonnes.push_back(c);
    for (int r = 0; r < l->FixedRows() && r < l->RowCount(); ++r) lignes.push_back(r);
    for (int r = std::max(l->FixedRows(), l->TopRow()); r <= infos.DerniereLigneVisible && r < l->RowCount(); ++r) lignes.push_back(r);
    for (int c : colonnes)
        for (int r : lignes) {
            tvl::vcl::TRect rect;
            l->RectangleCellule(c, r, rect);
            // a title merged over several columns or rows is drawn over them all
            if (auto* nommee = dynamic_cast<tvl::TVyxStringList*>(l); nommee && r < l->FixedRows()) nommee->EtendreCelluleFixe(c, r, rect);
            if (rect.Right > rect.Left && rect.Bottom > rect.Top) cellules.push_back({c, r, rect});
        }
    // the cell of each text: the one under its middle (a centred text wider than its cell starts
    // left of it), a line whose baseline falls just under its cell, the letters above, still in it
    const std::vector<essai::TextesDessines::Trace> traces = dessin.Traces();
    std::vector<int> celluleDe(traces.size(), -1);
    std::vector<bool> occupee(cellules.size(), false);
    for (size_t i = 0; i < traces.size(); ++i) {
        const essai::TextesDessines::Trace& t = traces[i];
        if (t.Chaine.find_first_not_of(' ') == std::string::npos) continue;
        const double milieu = t.Point.x() + t.Largeur / 2, y = t.Point.y() - 3;
        for (size_t k = 0; k < cellules.size(); ++k) {
            const tvl::vcl::TRect& r = cellules[k].Rect;
            if (milieu < r.Left || milieu >= r.Right || y < r.Top || y > r.Bottom) continue;
            celluleDe[i] = int(k);
            occupee[k] = true;
            break;
        }
    }
    const auto voisine = [&](const Cellule& c, int sens) -> int {
        for (size_t k = 0; k < cellules.size(); ++k)
            if (cellules[k].Row == c.Row && cellules[k].Col == c.Col + sens) return int(k);
        return -1;
    };
    for (size_t i = 0; i < traces.size(); ++i) {
        if (celluleDe[i] < 0) continue;
        const essai::TextesDessines::Trace& t = traces[i];
        const Cellule& c = cellules[size_t(celluleDe[i])];
        tvl::vcl::TRect r = c.Rect;
        if (c.Row < l->FixedRows()) {
            for (Cellule g = c; ;) {
                const int k = voisine(g, -1);
                if (k < 0 || occupee[size_t(k)] || t.Point.x() >= r.Left - 0.5) break;
                g = cellules[size_t(k)];
                r.Left = g.Rect.Left;
            }
            for (Cellule d = c; ;) {
                const int k = voisine(d, 1);
                if (k < 0 || occupee[size_t(k)] || t.Point.x() + t.Largeur <= r.Right + 0.5) break;
                d = cellules[size_t(k)];
                r.Right = d.Rect.Right;
            }
        }
        if (r.Right > client->width()) continue;  // the view cuts it, not the column
        if (t.Point.x() < r.Left - 0.5 || t.Point.x() + t.Largeur > r.Right + 0.5)
            coupees.push_back({tvl::vcl::AnsiToQString(t.Chaine).toStdString(), NomListe(l), int(std::ceil(t.Largeur)), r.Right - r.Left});
    }
}

// Every text of a visible list under the widget that its cell cuts; each list is scrolled to the
// right a page at a time with its scroll bar, as a user reaches its last columns, then back.
inline std::vector<CelluleCoupee> CellulesCoupees(QWidget* racine) {
    std::vector<CelluleCoupee> coupees;
    std::vector<QPointer<tvl::TVyxCustomList>> listes;
    // the lists declare no meta-object of their own: every scrolling area is found, the lists kept
    for (QAbstractScrollArea* a : racine->findChildren<QAbstractScrollArea*>())
        if (auto* l = dynamic_cast<tvl::TVyxCustomList*>(a)) listes.emplace_back(l);
    for (const QPointer<tvl::TVyxCustomList>& l : listes) {
        if (!l) continue;
        QWidget* client = l->Client();
        if (!l->isVisible() || !client || client->width() <= 0 || client->height() <= 0) continue;
        for (int page = 0; l && page < l->ColCount(); ++page) {
            CellulesCoupeesEnVue(l, coupees);
            tvl::TInfosDessin infos;
            l->CalculerInfosDessin(infos);
            const int gauche = l->LeftCol();
            if (infos.DerniereColComplete >= l->ColCount() - 1) break;
            l->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            if (l->LeftCol() == gauche) break;
        }
        if (l) l->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    }
    return coupees;
}

} // namespace essai_textes
