#pragma once
// The floor of the list printouts' benches: a plain QPainter loop that writes a list's texts straight
// into a QPdfWriter at 600 dpi, at the places the report gives them (A4 portrait): on each page the
// title, the page number and the footer, the column titles on the first row when there are some,
// then the rows, each cell's text in its column's width.
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl::bench {

// Tenths of a millimetre, as the report counts them while it generates.
struct PagePlancher {
    QString Titre, Pied;           // an empty footer prints none
    uint32_t LignesParPage = 1;    // rows under the title row
    double HauteurLigne = 0;
    double HautCorps = 0;          // the top of the title row: top margin and page header
    double Gauche = 100;
    double BasCorps = 2870;        // the top of the footer
    std::vector<double> Largeurs;
    int PixelsPolice = 67;
};

// The pages written.
inline int EcrirePlancherPdf(const QString& fichier, const PagePlancher& g, uint32_t lignes,
                             const std::function<QString(uint32_t ligne, size_t colonne)>& texte,
                             const std::function<QString(size_t colonne)>& titre = {}) {
    const auto px = [](double dixiemes) { return static_cast<int>(dixiemes * 600 / 254.0); };
    QPdfWriter w(fichier);
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(g.PixelsPolice);
    p.setFont(f);
    const double h = g.HauteurLigne * 600 / 254.0;
    const int y0 = px(g.HautCorps), bas = px(g.BasCorps);
    const auto cellules = [&](int y, const std::function<QString(size_t)>& t) {
        int x = px(g.Gauche);
        for (size_t c = 0; c < g.Largeurs.size(); ++c) {
            const int largeur = px(g.Largeurs[c]);
            p.drawText(QRect(x, y, largeur, static_cast<int>(h)), Qt::AlignVCenter | Qt::TextSingleLine, t(c));
            x += largeur;
        }
    };
    const auto entete = [&](int page) {
        p.drawText(QRect(0, px(100), 4960, 150), Qt::AlignHCenter, g.Titre);
        p.drawText(QRect(0, px(100), 4724, 100), Qt::AlignRight, QStringLiteral("  Page : %1").arg(page));
        if (!g.Pied.isEmpty()) p.drawText(QRect(236, bas, 4000, 100), Qt::AlignLeft, g.Pied);
        if (titre) cellules(y0, titre);
    };
    int pages = 1;
    entete(pages);
    uint32_t surPage = 0;
    for (uint32_t i = 1; i <= lignes; ++i) {
        if (surPage == g.LignesParPage) {
            w.newPage();
            entete(++pages);
            surPage = 0;
        }
        cellules(y0 + static_cast<int>((surPage + 1) * h), [&](size_t c) { return texte(i, c); });
        ++surPage;
    }
    p.end();
    return pages;
}

} // namespace tvl::bench
