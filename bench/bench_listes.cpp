// Painting a 40-row viewport of a three-column list over 100 rows and over 1,000,000 rows: our list,
// which asks its owner for the visible rows only, beside a QTableView over a table model of the same
// rows, rendered into the same image in the same run. Counters: microseconds per paint of each, and the
// view's time divided by the list's (above 1: the list is faster).
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include "Application.h"
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclDessin.h"
#include "controls/VclGrille.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int kLignesVues = 40;
constexpr int kHauteurLigne = 24;

QApplication& Application() { return tvl::bench::ApplicationBanc("bench_listes"); }

// The data the owner walks: one text per row and column, computed from the row number.
std::string Texte(int ligne, int colonne) {
    static const char* const noms[] = {"Martin", "Bernard", "Dubois", "Durand", "Lefèvre", "Moreau", "Girard"};
    switch (colonne) {
        case 0: return noms[ligne % 7];
        case 1: return std::to_string(ligne);
        default: return std::to_string(3 + ligne % 4) + "e " + char('A' + ligne % 3);
    }
}

class Modele : public QAbstractTableModel {
public:
    explicit Modele(int lignes) : lignes_(lignes) {}
    int rowCount(const QModelIndex& = {}) const override { return lignes_; }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return QString::fromLatin1(Texte(i.row(), i.column()).c_str());
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return QStringList{"Nom", "Numero", "Classe"}.value(s);
    }

private:
    int lignes_;
};

void Peindre40Lignes(benchmark::State& etat) {
    Application();
    const int lignes = tvl::bench::Taille(static_cast<int>(etat.range(0)));
    const int haut = lignes / 2;
    const int hauteur = (kLignesVues + 1) * (kHauteurLigne + 1);

    // Our list: the owner positions a cursor on each announced row; the cell routine draws from it.
    tvl::TVyxDrawList liste;
    int courant = 0;
    liste.SetBorderStyle(tvl::vcl::TBorderStyle::bsNone);
    liste.SetScrollBars(tvl::TScrollStyle::ssNone);
    liste.SetColCount(3);
    liste.SetFixedCols(0);
    liste.SetDefaultColWidth(120);
    liste.SetDefaultRowHeight(kHauteurLigne);
    liste.DefinirNombreLignes(lignes, 0, 0);
    liste.SetBounds(0, 0, 3 * 121, hauteur);
    int sauve = 0;
    liste.SurSauverPointeurs = [&](tvl::vcl::TObject*) { sauve = courant; };
    liste.SurRestaurerPointeurs = [&](tvl::vcl::TObject*) { courant = sauve; };
    liste.SurAccederAuPremier = [&](tvl::vcl::TObject*, tvl::TListCoord c) { courant = c.Y - 1; return true; };
    liste.SurAvancer = liste.SurAccederAuPremier;
    liste.OnDrawCell = [&](tvl::vcl::TObject*, int col, int row, tvl::vcl::TRect& r, tvl::TListVyxDrawState) {
        const std::string t = row == 0 ? std::string(col == 0 ? "Nom" : col == 1 ? "Numero" : "Classe") : Texte(courant, col);
        tvl::DessinerTexteCellule(liste.Canvas(), r, 5, 4, t, 0);
    };
    liste.EcrirePremiereLigneVisible(haut);
    QImage image(liste.Client()->size(), QImage::Format_ARGB32_Premultiplied);

    // The peer.
    Modele modele(lignes);
    QTableView vue;
    vue.setModel(&modele);
    vue.verticalHeader()->hide();
    vue.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vue.verticalHeader()->setDefaultSectionSize(kHauteurLigne + 1);
    vue.horizontalHeader()->setDefaultSectionSize(121);
    vue.setFrameShape(QFrame::NoFrame);
    vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.resize(3 * 121, hauteur);
    vue.show();
    liste.show();
    QApplication::processEvents();
    vue.scrollTo(modele.index(haut, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    QImage imageVue(vue.size(), QImage::Format_ARGB32_Premultiplied);

    double tListe = 0, tVue = 0;
    int64_t n = 0;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        liste.Client()->render(&image);
        const auto t1 = Horloge::now();
        vue.render(&imageVue);
        const auto t2 = Horloge::now();
        const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
        const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
        etat.SetIterationTime(a / 1e6);
        tListe += a;
        tVue += b;
        ++n;
    }
    etat.counters["us_liste"] = tListe / double(n);
    etat.counters["us_qtableview"] = tVue / double(n);
    etat.counters["x_qtableview"] = tVue / tListe;
}

} // namespace

BENCHMARK(Peindre40Lignes)->Arg(100)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);
