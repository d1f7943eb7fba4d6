#include "imports/ListePlanImport.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

QString TListePlan(const char* cle) { return win::ToQString(TraduireCle(cle)); }

void DessinerCocheListePlan(QPainter& p, const QRect& r) {
    p.setPen(QPen(QColor(0, 150, 0), 3));
    const QPoint c = r.center();
    p.drawPolyline(QPolygon({QPoint(c.x() - 6, c.y()), QPoint(c.x() - 2, c.y() + 4), QPoint(c.x() + 6, c.y() - 5)}));
}

void DessinerFlecheListePlan(QPainter& p, const QRect& r, bool haut) {
    const int x = r.left() + 3, y = r.top() + 6;
    const QPolygon t = haut ? QPolygon({QPoint(x, y + 6), QPoint(x + 8, y + 6), QPoint(x + 4, y)})
                            : QPolygon({QPoint(x, y), QPoint(x + 8, y), QPoint(x + 4, y + 6)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::darkGray);
    p.drawPolygon(t);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QColor CouleurQtCategoriePlan(uint8_t categorie) {
    const uint32_t v = CouleurCategoriePlan(categorie);
    return QColor(int(v >> 16) & 0xFF, int(v >> 8) & 0xFF, int(v) & 0xFF);
}

QColor CouleurQtCategoriePlanGep(uint8_t categorie) {
    // light and distinct, apart from the other plans' own
    static constexpr uint32_t kCouleurs[7] = {0xDCE6F0, 0xFFE0C0, 0xD0F0D0, 0xF0E0F8, 0xFFFAC8, 0xC8F0F0, 0xF8D8D8};
    const uint32_t v = kCouleurs[categorie % 7];
    return QColor(int(v >> 16) & 0xFF, int(v >> 8) & 0xFF, int(v) & 0xFF);
}

TListePlanImport::TListePlanImport(QWidget* parent) : QWidget(parent) { setObjectName("ListFichiers"); }

int TListePlanImport::LargeurTotale() const { return Largeurs[0] + Largeurs[1] + Largeurs[2] + Largeurs[3] + 2; }

int TListePlanImport::HauteurTotale() const {
    int h = kTitre;
    if (Plan)
        for (const RubriquePlan& r : Plan->Rubriques) h += HauteurRubriquePlan(r);
    return h + 2;
}

QRect TListePlanImport::Cellule(size_t rubrique, int colonne) const {
    int y = kTitre;
    for (size_t i = 0; Plan && i < rubrique; ++i) y += HauteurRubriquePlan(Plan->Rubriques[i]);
    int x = 0;
    for (int c = 0; c < colonne; ++c) x += Largeurs[c];
    return QRect(x, y, Largeurs[colonne], Plan && rubrique < Plan->Rubriques.size() ? HauteurRubriquePlan(Plan->Rubriques[rubrique]) : 20);
}

QSize TListePlanImport::sizeHint() const { return QSize(LargeurTotale(), std::max(HauteurTotale(), 200)); }

void TListePlanImport::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    DessinerTitres(p);
    if (!Plan) return;
    for (size_t i = 0; i < Plan->Rubriques.size(); ++i) DessinerRubrique(p, i);
}

void TListePlanImport::mousePressEvent(QMouseEvent* e) {
    if (!Plan || e->button() != Qt::LeftButton) return;
    for (size_t i = 0; i < Plan->Rubriques.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            if (!Cellule(i, c).contains(e->position().toPoint())) continue;
            if (c == 0 && SurChoisir) SurChoisir(i);
            if (c >= 2 && SurDeplier) SurDeplier(i);
            return;
        }
}

void TListePlanImport::DessinerTitres(QPainter& p) {
    static constexpr const char* kTitres[4] = {nullptr, "EcnBaseGEP1Donnees", "EcnBaseGEP1FichiersObligatoires", "EcnBaseGEP1FichiersComp"};
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    int x = 0;
    for (int c = 0; c < 4; ++c) {
        const QRect r(x, 0, Largeurs[c], kTitre);
        p.fillRect(r, QColor(236, 236, 236));
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, kTitres[c] ? TListePlan(kTitres[c]) : QString(" "));
        x += Largeurs[c];
    }
}

void TListePlanImport::DessinerFichiers(QPainter& p, const RubriquePlan& r, const std::vector<ComposantPlan>& l, QRect zone) {
    p.fillRect(zone, Qt::white);
    if (l.empty()) return;
    QRect texte = zone.adjusted(3, 0, -2, 0);
    if (l.size() > 1) {
        DessinerFlecheListePlan(p, zone, r.Depliee);
        texte.setLeft(texte.left() + 12);
    }
    QFont normale = font(), grasse = font();
    grasse.setBold(true);
    if (r.Depliee || l.size() == 1) {
        const int h = zone.height() / int(l.size());
        for (size_t i = 0; i < l.size(); ++i) {
            const QRect ligne(texte.left(), zone.top() + int(i) * h, texte.width(), h);
            p.setPen(!r.Choisie ? QColor(Qt::gray) : l[i].Present ? QColor(Qt::black) : QColor(Qt::red));
            p.setFont(grasse);
            const QString nom = (i ? QString("+") : QString()) + win::ToQString(l[i].Nom) + " ";
            p.drawText(ligne, Qt::AlignVCenter | Qt::AlignLeft, nom);
            p.setFont(normale);
            const int decale = QFontMetrics(grasse).horizontalAdvance(nom);
            p.drawText(ligne.adjusted(decale, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, win::ToQString(l[i].Description));
        }
        return;
    }
    p.setFont(normale);
    p.setPen(r.Choisie ? Qt::black : Qt::gray);
    p.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, QString::number(l.size()) + " " + TListePlan("EcnBaseGEP1Fichier"));
    const size_t manquants = size_t(std::count_if(l.begin(), l.end(), [](const ComposantPlan& c) { return !c.Present; }));
    if (manquants) {
        p.setPen(r.Choisie ? Qt::red : Qt::gray);
        p.drawText(texte.adjusted(60, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   " " + QString::number(manquants) + " " + TListePlan(manquants == 1 ? "EcnBaseGEP1FichierManquant" : "EcnBaseGEP1FichierManquants"));
    }
}

void TListePlanImport::DessinerRubrique(QPainter& p, size_t i) {
    const RubriquePlan& r = Plan->Rubriques[i];
    const QRect c0 = Cellule(i, 0), c1 = Cellule(i, 1), c3 = Cellule(i, 3);
    p.fillRect(c0, Couleur(r.Categorie));
    if (r.Choisie) DessinerCocheListePlan(p, c0);
    p.fillRect(c1, Qt::white);
    p.setFont(font());
    p.setPen(r.Choisie && r.Incomplete() ? QColor(Qt::red) : !r.Choisie ? QColor(Qt::gray) : QColor(Qt::black));
    p.drawText(c1.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, win::ToQString(r.Nom));
    DessinerFichiers(p, r, r.Obligatoires, Cellule(i, 2));
    DessinerFichiers(p, r, r.Optionnels, c3);
    p.setPen(QColor(220, 220, 220));
    p.drawLine(c0.left(), c0.bottom(), c3.right(), c0.bottom());
    if (!Cadres) return;
    // the rows of one category are framed in its colour
    const QColor cadre = Couleur(r.Categorie);
    const int gauche = c0.left(), droite = c3.right(), haut = c0.top(), bas = c0.bottom();
    p.fillRect(QRect(gauche, haut, 3, c0.height()), cadre);
    p.fillRect(QRect(droite - 2, haut, 3, c0.height()), cadre);
    const bool dernier = i + 1 == Plan->Rubriques.size() || Plan->Rubriques[i + 1].Categorie != r.Categorie;
    const bool premier = i == 0 || Plan->Rubriques[i - 1].Categorie != r.Categorie;
    if (dernier) p.fillRect(QRect(gauche, bas - 2, droite - gauche + 1, 3), cadre);
    if (premier) p.fillRect(QRect(gauche, haut, droite - gauche + 1, 3), cadre);
}

} // namespace tvl
