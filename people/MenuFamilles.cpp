/*
 * Paints the heading of a family column and runs the popup menu that belongs to it.
 * RemplirMenuFamilles has to run before OuvrirMenuFamilles, because an empty menu is not opened,
 * and the chosen rank comes back only through the clic callback.
 */
#include "people/MenuFamilles.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QVariant>

#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {


void DessinerTitreFamille(TVyxCustomList* liste, int row, vcl::TRect& r, const std::string& titre) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    if (row != 0) return;
    // The arrow points down, 7 wide and 4 high. With r.Left = 10 and a cell from 0 to 20, x = 14
    // and y = 8, so its corners are (14,8), (21,8) and (17,12); the title's rectangle starts at
    // 25, to the right of it.
    const int x = r.Left + 4, y = (r.Top + r.Bottom) / 2 - 2;
    c.Pen.Color = vcl::clBlack;
    c.Brush.Color = vcl::clBlack;
    c.Polygon({{x, y}, {x + 7, y}, {x + 3, y + 4}});
    c.Brush.Color = liste->FixedColor();
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    vcl::TRect reste{r.Left + 15, r.Top, r.Right, r.Bottom};
    DessinerTexteCellule(c, reste, 2, 2, titre, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
}

void RemplirMenuFamilles(QMenu* menu, bool nouveau, const std::vector<std::string>& familles,
                         const std::function<void(int rang)>& clic) {
    menu->clear();
    auto ajouter = [&](const std::string& texte, int rang) {
        QAction* a = menu->addAction(win::ToQString(texte));
        a->setData(rang);
        // clic and rang are captured by value: the lambda runs when an entry is picked, after this
        // call and its references have ended.
        QObject::connect(a, &QAction::triggered, menu, [clic, rang] { clic(rang); });
    };
    if (nouveau) ajouter(TraduireCle("TvlConstNouveau"), 0);
    int rang = 0;
    for (const std::string& famille : familles) ajouter(famille, ++rang);
}

void OuvrirMenuFamilles(QMenu* menu, TVyxStringList* liste, int colonne, int ligneTitre) {
    if (menu->isEmpty()) return;
    const bool bulles = liste->ShowVyxHint;
    liste->ShowVyxHint = false;
    vcl::TRect r;
    liste->RectangleCellule(colonne, ligneTitre + 1, r);
    // exec returns only once the menu has closed, so the saved hint setting is put back
    // afterwards, whether it was on or off.
    menu->exec(liste->Client()->mapToGlobal(QPoint(r.Left, r.Top)));
    liste->ShowVyxHint = bulles;
}

} // namespace tvl
