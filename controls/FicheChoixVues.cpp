/*
 * Builds a view chooser from a declaration and runs it. Construire creates the widgets, stores
 * them through the pointers the sheet supplies and connects the signals. A click first lets
 * TerminerSaisie end an entry, then passes the view to Choisir and redraws the buttons. The
 * current view is not stored here but asked of VueCourante, so the down states are recomputed each
 * time. Construire must run before the other methods, which read d_ and those pointers.
 */
#include "controls/FicheChoixVues.h"

#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

void TFicheChoixVues::Construire(DeclarationChoixVues d) {
    using vcl::Child;
    // Kept whole because later clicks read its buttons and callbacks; from here on d is moved from
    // and only d_ may be used.
    d_ = std::move(d);
    setObjectName(d_.Nom);
    *d_.Affichage = Child<QWidget>(this, d_.NomAffichage);
    *d_.Boutons = Child<QWidget>(this, d_.NomBoutons);
    *d_.ChoixClasseGroupe = Child<QWidget>(this, d_.NomChoixClasseGroupe);
    QComboBox* combo = *d_.Combo = Child<QComboBox>(*d_.ChoixClasseGroupe, d_.NomCombo).With([](QComboBox* c) {
        c->addItem(win::ToQString(TraduireCle("TvlConstClasses")));
        c->addItem(win::ToQString(TraduireCle("TvlConstGroupes")));
    });
    combo->setGeometry(0, 2, 150, 24);
    (*d_.ChoixClasseGroupe)->resize(152, 28);
    QWidget* strip = *d_.Boutons;
    for (const BoutonChoixVue& b : d_.BoutonsVues) {
        // checkable and flat, one standard icon each; a click hands the button to the chooser
        QToolButton* t = *b.Bouton = Child<QToolButton>(strip, b.Nom).Tag(b.Tag).With([strip, &b](QToolButton* t) {
            t->setCheckable(true);
            t->setAutoRaise(true);
            t->setIcon(strip->style()->standardIcon(b.Image));
            t->resize(26, 26);
        });
        QObject::connect(t, &QToolButton::clicked, strip, [this, t] { BtnAffichageClick(t); });
    }
    // Qt sends activated for the user's choices only, so setting the index from code does not
    // choose a view again.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int index) { ComboChange(index); });
}

void TFicheChoixVues::AfficherEtatBoutons() {
    const int v = d_.VueCourante();
    for (const BoutonChoixVue& b : d_.BoutonsVues)
        (*b.Bouton)->setChecked(std::find(b.VuesEnfoncees.begin(), b.VuesEnfoncees.end(), v) != b.VuesEnfoncees.end());
    // The services take two consecutive views: with VueClasses at 3, view 3 is combo index 0 and
    // view 4 is index 1. On another view the combo is left alone, or goes back to index 0 when
    // ComboSurChaqueVue is set.
    const bool services = v == d_.VueClasses || v == d_.VueClasses + 1;
    if (!services && !d_.ComboSurChaqueVue) return;
    const QSignalBlocker bloque(*d_.Combo);
    (*d_.Combo)->setCurrentIndex(v == d_.VueClasses + 1 ? 1 : 0);
}

void TFicheChoixVues::DisposerBoutons() {
    const bool consultation = AdministrationEcrans.AccesConsultation();
    for (const BoutonChoixVue& b : d_.BoutonsVues)
        (*b.Bouton)->setToolTip(win::ToQString(TraduireCle(consultation ? b.BulleConsultation : b.BulleSaisie)));
    std::vector<bool> visibles;
    for (const BoutonChoixVue& b : d_.BoutonsVues) visibles.push_back(b.Visible());
    int x = 4;
    for (size_t i = 0; i < d_.BoutonsVues.size(); ++i) {
        QToolButton* t = *d_.BoutonsVues[i].Bouton;
        t->setVisible(visibles[i]);
        // A hidden button takes no room: with buttons 26 wide, the first visible one is at 4 and
        // the next at 34, and the strip ends at 64.
        if (!visibles[i]) continue;
        t->move(x, 1);
        x += t->width() + 4;
    }
    (*d_.Boutons)->resize(x, 28);
}

void TFicheChoixVues::BtnAffichageClick(QToolButton* bouton) {
    // Qt has already toggled the button when the click arrives, so the down states must be redrawn
    // even when no view is chosen.
    if (d_.TerminerSaisie()) {
        // the click only ended the entry in progress
        AfficherEtatBoutons();
        return;
    }
    const int tag = bouton->property("Tag").toInt();
    bouton->setChecked(true);
    if (tag == d_.VueClasses) {
        // The services' button carries the classes' view as its tag and the combo settles which of
        // the two is meant: with VueClasses at 3 and groups selected, Choisir receives 4.
        d_.Choisir(d_.VueClasses + (*d_.Combo)->currentIndex());
        if (d_.ApresBoutonServices) d_.ApresBoutonServices();
    } else {
        d_.Choisir(tag);
    }
    AfficherEtatBoutons();
}

void TFicheChoixVues::ComboChange(int index) {
    // Any other index, such as the -1 of an empty choice, is ignored, so the combo reaches only
    // the services' two views.
    if (index >= 0 && index <= 1) d_.Choisir(d_.VueClasses + index);
}

} // namespace tvl
