/*
 * Lets the user tick the periods of one zone of the current template, each tick going to the
 * template store straight away. The dialog keeps only a mode and a zone number: the period set is
 * read afresh from BulletinCourant() on each fill, and a click changes a copy, hands it to
 * BulletinModifier and fills the list again. Rows are numbered from 1 here, and row n stands for
 * bit n-1 of the set.
 */
#include "marks/modeles/EcnSelectPeriodeBulletin.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "marks/modeles/OptionsModele.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/notes/TvlBulletin.h"

namespace tvl {

namespace {

QString Tr_EcnSelectPeriodeBulletin(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Gives the caption of the zone being edited, using the same mode numbers as PeriodesDuMode; an
// unknown mode or a zone outside 4 to 6 gives an empty text.
std::string LibelleRubrique(int mode, int rubrique) {
    const Bulletin& r = BulletinCourant();
    switch (mode) {
        // Zones count from 1 and Pied from 0, so zone 5 reads Pied[4]; the range test comes before
        // the index.
        case 0: return rubrique >= 4 && rubrique <= 6 ? r.Pied[rubrique - 1].Libelle.Texte() : std::string();
        case 1: return r.LibelleASSR.Texte();
        case 2: return r.LibelleB2I.Texte();
        case 3: return r.LibelleAFPS.Texte();
        default: return {};
    }
}

} // namespace

TFichePeriodeBulletin::TFichePeriodeBulletin(int mode, int rubrique, QWidget* parent) : QDialog(parent), mode_(mode), rubrique_(rubrique) {
    setObjectName("FichePeriodeBulletin");
    setWindowTitle(Tr_EcnSelectPeriodeBulletin("EcnSelectPeriodeBulletinTitreFenetre"));
    auto* l = new QVBoxLayout(this);
    Label1 = vcl::Child<QLabel>(this, "Label1").Caption(TraduireCle("EcnSelectPeriodeBulletinParametrage"));
    LabelZone = vcl::Child<QLabel>(this, "LabelZone").Text(win::ToQString(LibelleRubrique(mode, rubrique)));
    QFont gras = LabelZone->font();
    gras.setBold(true);
    LabelZone->setFont(gras);
    l->addWidget(Label1);
    l->addWidget(LabelZone);
    for (const char* cle : {"EcnSelectPeriodeBulletinLigne1", "EcnSelectPeriodeBulletinLigne2", "EcnSelectPeriodeBulletinLigne3",
                            "EcnSelectPeriodeBulletinLigne4", "EcnSelectPeriodeBulletinLigne5"}) {
        auto* t = new QLabel(Tr_EcnSelectPeriodeBulletin(cle), this);
        t->setWordWrap(true);
        l->addWidget(t);
    }
    ListePeriode = vcl::Child<QListWidget>(this, "ListePeriode");
    ListePeriode->setFixedWidth(160);
    ListePeriode->setSelectionMode(QAbstractItemView::NoSelection);
    // Nine rows of 20 pixels plus 4 make 184; the 20 must stay equal to the row height in the size
    // hint set by Remplir.
    ListePeriode->setFixedHeight(20 * kLignesPeriodes + 4);
    l->addWidget(ListePeriode, 0, Qt::AlignHCenter);
    SpeedButton2 = vcl::Child<QPushButton>(this, "SpeedButton2").Caption(TraduireCle("TvlConstFermer"));
    l->addWidget(SpeedButton2, 0, Qt::AlignRight);
    QObject::connect(SpeedButton2, &QPushButton::clicked, this, [this] { accept(); });
    // Qt counts rows from 0 and the period functions from 1, hence the + 1.
    QObject::connect(ListePeriode, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* i) { ListePeriodeSurSelection(ListePeriode->row(i) + 1); });
    // Comes last because it fills ListePeriode, which must exist by then.
    Remplir();
}

void TFichePeriodeBulletin::Remplir() {
    ListePeriode->clear();
    Bulletin& r = BulletinCourant();
    // A mode or zone without a period set gives a null pointer, which LirePeriodes reads as 0: the
    // rows then show unticked.
    const uint16_t e = LirePeriodes(PeriodesDuMode(r, mode_, rubrique_));
    for (int ligne = 1; ligne <= kLignesPeriodes; ++ligne) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it on the next fill.
        auto* item = new QListWidgetItem(QString::fromLatin1(LibelleLignePeriode(ligne)), ListePeriode);
        item->setSizeHint(QSize(150, 20));
        if (!LignePeriodeSelectionnable(ligne)) {
            QFont gras = item->font();
            gras.setBold(true);
            item->setFont(gras);
            item->setBackground(palette().color(QPalette::Button));
            // No check state is set on a heading, so it has no box to tick.
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Row 3 tests bit 2, so a set of 4 ticks Trimestre2 alone.
        item->setCheckState(e & (1u << (ligne - 1)) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFichePeriodeBulletin::ListePeriodeSurSelection(int ligne) {
    if (!LignePeriodeSelectionnable(ligne)) return;
    // The flip is made on a copy, and p points into that copy, so the current template is
    // untouched until BulletinModifier takes it.
    Bulletin copie = BulletinCourant();
    uint8_t* p = PeriodesDuMode(copie, mode_, rubrique_);
    if (!p) return;
    // With Trimestre2 set (4), a click on row 4 gives 4 ^ 8 = 12, Trimestre2 and Trimestre3.
    EcrirePeriodes(p, BasculerLignePeriode(LirePeriodes(p), ligne));
    // the row shows what the template holds: a refused write leaves it as it was
    BulletinModifier(copie);
    Remplir();
}

void OuvrirPeriodesBulletin(int mode, int rubrique, QWidget* parent, const std::function<void()>& rafraichir) {
    TFichePeriodeBulletin f(mode, rubrique, parent);
    // The result of exec() is not needed: ticks are already handed over, so closing by any route
    // cancels nothing.
    f.exec();
    if (rafraichir) rafraichir();
}

} // namespace tvl
