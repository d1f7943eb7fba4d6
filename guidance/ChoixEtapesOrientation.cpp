/*
 * Keeps the one or two guidance steps chosen for the statistics and the list widget they are
 * picked from. The rows are built from the period scheme of the selected classes, the selected
 * rows are turned back into step kinds, and the registered callback then recomputes. Everything
 * goes through one shared state object, whose two kinds survive the closing of the widgets. The
 * callback has to be registered before the chooser is activated if that opening is to trigger a
 * computation.
 */
#include "guidance/ChoixEtapesOrientation.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <vector>

#include "controls/EtatFenetre.h"
#include "guidance/ChoixVueOrientation.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Title and list are children of the host, which may destroy them first; the QPointers then read
// null, which is why callers test them as well as Affiche.
struct EtatChoixEtapes {
    uint8_t Haute = 0, Basse = 0;
    bool Affiche = false;
    void (*Recalculer)() = nullptr;
    QPointer<QLabel> Titre;
    QPointer<QListWidget> Liste;
    bool EnMiseAJour = false;
};
EtatChoixEtapes& ChoixEtapes() {
    static EtatChoixEtapes e;
    return e;
}

// The position is the row and the value the step kind: row 2 is kind 4 here but kind 3 in the
// six-row table below.
constexpr uint8_t kEtapesAnnee[4] = {2, 4, 5, 6};
constexpr uint8_t kEtapesPeriodes[6] = {1, 3, 2, 4, 5, 6};

int NombreLignesChoixEtapes(uint8_t genrePeriodes) {
    return genrePeriodes == 3 ? 4 : 6;
}

// The rows selected, the third and later dropped, become the two chosen steps.
void AppliquerSelectionChoixEtapes() {
    EtatChoixEtapes& e = ChoixEtapes();
    QListWidget* l = e.Liste;
    if (!l || e.EnMiseAJour)
        return;
    const uint8_t genrePeriodes = GenrePeriodesClasses();
    std::vector<int> choisies;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            choisies.push_back(i);
    if (!choisies.empty()) {
        {
            // Deselecting would emit itemSelectionChanged and re-enter this function. Rows are
            // collected from top to bottom, so with rows 3 and 5 selected, adding row 1 keeps 1
            // and 3 and drops 5, whatever the click order.
            const QSignalBlocker bloque(l);
            for (size_t k = 2; k < choisies.size(); ++k)
                l->item(choisies[k])->setSelected(false);
        }
        e.Haute = GenreLigneChoixEtapes(choisies[0] + 1, genrePeriodes);
        e.Basse = choisies.size() > 1 ? GenreLigneChoixEtapes(choisies[1] + 1, genrePeriodes) : 0;
    }
    // Runs even when no row is selected; the two steps then keep their previous values.
    if (e.Recalculer)
        e.Recalculer();
}

} // namespace

uint8_t GenreLigneChoixEtapes(int ligne, uint8_t genrePeriodes) {
    if (genrePeriodes == 3)
        return ligne >= 1 && ligne <= 4 ? kEtapesAnnee[ligne - 1] : 0;
    return ligne >= 1 && ligne <= 6 ? kEtapesPeriodes[ligne - 1] : 0;
}

uint8_t EtapeHauteChoisie() {
    return ChoixEtapes().Haute;
}
uint8_t EtapeBasseChoisie() {
    return ChoixEtapes().Basse;
}
void DefinirEtapesChoisies(uint8_t haute, uint8_t basse) {
    ChoixEtapes().Haute = haute;
    ChoixEtapes().Basse = basse;
}
void DefinirRecalculChoixEtapes(void (*recalculer)()) {
    ChoixEtapes().Recalculer = recalculer;
}
bool ChoixEtapesAffiche() {
    return ChoixEtapes().Affiche;
}
QListWidget* ListeChoixEtapes() {
    return ChoixEtapes().Liste;
}

void ActiverChoixEtapes(QWidget* hote) {
    EtatChoixEtapes& e = ChoixEtapes();
    if (e.Affiche || !hote)
        return;
    e.Affiche = true;
    e.Titre = new QLabel(hote);
    e.Titre->setObjectName("PanelTitreChoixOrientation");
    e.Titre->setAutoFillBackground(true);
    QPalette p = e.Titre->palette();
    const uint32_t c = CouleurOngletCourant();
    // The colour holds red in its low byte: 0x0080C0FF gives red 255, green 192, blue 128.
    p.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    e.Titre->setPalette(p);
    e.Titre->setText(win::ToQString(" " + TraduireCle("EcnChoixOrientationEtapesOrientation")));
    e.Liste = new QListWidget(hote);
    e.Liste->setObjectName("ListeChoixOrientation");
    e.Liste->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont gras = e.Liste->font();
    gras.setBold(true);
    e.Liste->setFont(gras);
    QObject::connect(e.Liste, &QListWidget::itemSelectionChanged, e.Liste, [] { AppliquerSelectionChoixEtapes(); });
    e.Titre->show();
    e.Liste->show();
    ActualiserChoixEtapes();
}

void DesactiverChoixEtapes() {
    EtatChoixEtapes& e = ChoixEtapes();
    if (!e.Affiche)
        return;
    delete e.Titre.data();
    delete e.Liste.data();
    e.Affiche = false;
}

void ActualiserChoixEtapes() {
    EtatChoixEtapes& e = ChoixEtapes();
    QListWidget* l = e.Liste;
    if (!e.Affiche || !l)
        return;
    const uint8_t genrePeriodes = GenrePeriodesClasses();
    const int n = NombreLignesChoixEtapes(genrePeriodes);
    e.EnMiseAJour = true;
    {
        const QSignalBlocker bloque(l);
        l->clear();
        for (int i = 1; i <= n; ++i) {
            const uint8_t genre = GenreLigneChoixEtapes(i, genrePeriodes);
            l->addItem(win::ToQString(LibelleEtape(genre, false, genrePeriodes)));
            // a chosen step the scheme does not show stays unselected
            l->item(i - 1)->setSelected(genre != 0 && (genre == e.Haute || genre == e.Basse));
        }
    }
    // Must be cleared before the call below, which returns at once while it is set. That call
    // drops a chosen step the new scheme lacks: with kinds 1 and 4 chosen, a change to scheme 3
    // leaves 4 as the upper step and 0 as the lower.
    e.EnMiseAJour = false;
    AppliquerSelectionChoixEtapes();
}

void RedimensionnerChoixEtapes(int gauche, int haut, int largeur, int hauteur) {
    EtatChoixEtapes& e = ChoixEtapes();
    if (!e.Affiche || !e.Liste || !e.Titre)
        return;
    e.Titre->setGeometry(gauche, haut, largeur, 20);
    e.Liste->setGeometry(gauche, haut + 25, largeur, std::max(0, hauteur - 25));
}

void InitialiserChoixEtapes() {}

// The reset also forgets the chosen steps and the callback, which must be registered again.
void FinaliserChoixEtapes() {
    DesactiverChoixEtapes();
    ChoixEtapes() = EtatChoixEtapes{};
}

} // namespace tvl
