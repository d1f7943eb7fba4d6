/*
 * Switches between two statistics views inside one docked form, running each view through the
 * routines it registered beforehand. Opening builds the form and its buttons, then activates the
 * view remembered from the last close. A button click goes through ChoisirVueStatOrientation to
 * BasculerVueStatOrientation, which deactivates the other view before activating the chosen one.
 * The state is held in file-level variables, so there is a single host per program. Views have to
 * be closed while the form still exists, because they can be holding its button panel.
 */
#include "guidance/HoteStatOrientation.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

struct EntreeVueStat {
    int32_t Valeur = 0;
    TVueCoquille Routines;
};

// Indexed by the view number itself. Slot 0 means no view and cannot be registered, so its
// routines stay empty and vueStatCourante can serve as an index without a test for 0.
std::array<EntreeVueStat, 3> vuesStat;
int vueStatCourante = kVueStatOrientationAucune;
int vueStatARestaurer = kVueStatOrientationClasse;
bool hoteOuvert = false;
QPointer<QWidget> ficheHote, contenuHote, boutonsHote;
std::array<QPointer<QToolButton>, 3> boutonsStat;

// setChecked emits toggled and not clicked, so aligning the buttons does not run the click handler
// again.
void MettreBoutonsStat() {
    for (int v = 1; v <= 2; ++v)
        if (boutonsStat[size_t(v)])
            boutonsStat[size_t(v)]->setChecked(v == vueStatCourante);
}

void ConstruireHote() {
    ficheHote = new QWidget;
    ficheHote->setObjectName("FicheAffichageStatOrientationEleve");
    contenuHote = new QWidget(ficheHote);
    contenuHote->setObjectName("PanelAffichageStatOrientationEleve");
    boutonsHote = new QWidget(ficheHote);
    boutonsHote->setObjectName("PanelBoutonsStatOrientationEleve");
    auto* l = new QHBoxLayout(boutonsHote);
    l->setContentsMargins(0, 0, 0, 0);
    static const char* const kNoms[] = {nullptr, "BtnAffStatClasse", "BtnAffStatGeneral"};
    static const char* const kBulles[] = {nullptr, "EcnAffStatOrientationEleveTauxDOrientation",
                                          "EcnAffStatOrientationEleveMoyennesConstatees"};
    for (int v = 1; v <= 2; ++v) {
        auto* b = new QToolButton(boutonsHote);
        b->setObjectName(kNoms[v]);
        b->setCheckable(true);
        b->setText(QString::number(v));
        b->setToolTip(win::ToQString(TraduireCle(kBulles[v])));
        QObject::connect(b, &QToolButton::clicked, b, [v] {
            // The click has already flipped the checkable button. When TerminerSaisieEnCours
            // returns true the view does not change, so the buttons are put back in line with
            // vueStatCourante.
            if (TerminerSaisieEnCours(false))
                return MettreBoutonsStat();
            ChoisirVueStatOrientation(v);
        });
        l->addWidget(b);
        boutonsStat[size_t(v)] = b;
    }
}

} // namespace

bool InscrireVueStatOrientation(int vue, TVueCoquille routines) {
    if (vue < 1 || vue > 2)
        return false;
    vuesStat[size_t(vue)].Routines = std::move(routines);
    return true;
}

int VueStatOrientationCourante() {
    return vueStatCourante;
}
bool HoteStatOrientationOuvert() {
    return hoteOuvert;
}
// Records the number only: no routine runs and the buttons are not updated. A number outside 0 to
// 2, such as 3, becomes 0, which keeps vueStatCourante valid as an index.
void DefinirVueStatOrientationCourante(int vue) {
    vueStatCourante = vue >= 0 && vue <= 2 ? vue : kVueStatOrientationAucune;
}
QWidget* BoutonsHoteStatOrientation() {
    return boutonsHote;
}
void RendreBoutonsHoteStatOrientation() {
    if (boutonsHote && ficheHote && boutonsHote->parentWidget() != ficheHote) {
        boutonsHote->setParent(ficheHote);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        boutonsHote->show();
    }
}
QToolButton* BoutonVueStatOrientation(int vue) {
    return vue >= 1 && vue <= 2 ? boutonsStat[size_t(vue)].data() : nullptr;
}
QWidget* PanneauHoteStatOrientation() {
    return contenuHote;
}

void BasculerVueStatOrientation(int vue, int32_t valeur) {
    if (vue < 0 || vue > 2)
        return;
    if (vue == vueStatCourante && valeur == vuesStat[size_t(vue)].Valeur)
        return;
    // The other view is deactivated even if it was not the current one, so a Desactiver routine
    // must accept a call while its view is closed.
    for (int v = 1; v <= 2; ++v)
        if (v != vue && vuesStat[size_t(v)].Routines.Desactiver)
            vuesStat[size_t(v)].Routines.Desactiver();
    if (vue == kVueStatOrientationAucune) {
        vueStatCourante = kVueStatOrientationAucune;
        return;
    }
    vuesStat[size_t(vue)].Valeur = valeur;
    // A view with an Activer routine is expected to record itself through
    // DefinirVueStatOrientationCourante; the number is set here only for a view without one.
    if (vuesStat[size_t(vue)].Routines.Activer)
        vuesStat[size_t(vue)].Routines.Activer(contenuHote, valeur);
    else
        vueStatCourante = vue;
}

void ChoisirVueStatOrientation(int vue) {
    if (vue != vueStatCourante && vue >= 0 && vue <= 2) {
        BasculerVueStatOrientation(vue, vuesStat[size_t(vue)].Valeur);
        AdapterTailleEcran(true);
        RetaillerHoteStatOrientation();
    }
    // Needed even when the view did not change: clicking the current view's button has just
    // unchecked it, and this checks it again.
    MettreBoutonsStat();
}

void FermerVuesStatOrientation() {
    BasculerVueStatOrientation(kVueStatOrientationAucune, 0);
}

void OuvrirHoteStatOrientation(QWidget* panneau) {
    if (hoteOuvert || !panneau)
        return;
    delete ficheHote.data();
    hoteOuvert = true;
    ConstruireHote();
    ficheHote->setParent(panneau);
    if (panneau->layout())
        panneau->layout()->addWidget(ficheHote);
    ficheHote->show();
    BasculerVueStatOrientation(vueStatCourante != kVueStatOrientationAucune ? vueStatCourante : vueStatARestaurer,
                               0);
    MettreBoutonsStat();
}

void FermerHoteStatOrientation() {
    if (!hoteOuvert)
        return;
    // Read before the views are closed, since closing them resets vueStatCourante to 0. Closing on
    // view 2 thus makes the next opening return to view 2.
    if (vueStatCourante != kVueStatOrientationAucune)
        vueStatARestaurer = vueStatCourante;
    // ficheHote must still be set at this point: RendreBoutonsHoteStatOrientation does nothing
    // once it is null.
    FermerVuesStatOrientation();
    hoteOuvert = false;
    if (ficheHote)
        ficheHote->deleteLater();
    ficheHote = nullptr;
}

void ActualiserHoteStatOrientation(int32_t argument) {
    if (!hoteOuvert)
        return;
    if (vuesStat[size_t(vueStatCourante)].Routines.Actualiser)
        vuesStat[size_t(vueStatCourante)].Routines.Actualiser(argument);
    ActualiserPanelElevesSelection(argument != 0);
}

void RetaillerHoteStatOrientation() {
    if (!hoteOuvert || !ficheHote)
        return;
    const auto& r = vuesStat[size_t(vueStatCourante)].Routines;
    if (vueStatCourante != kVueStatOrientationMoyennes && r.Redimensionner)
        r.Redimensionner();
    QWidget* hote = ficheHote->parentWidget();
    const int largeur = hote ? hote->width() : ficheHote->width(),
              hauteur = hote ? hote->height() : ficheHote->height();
    ficheHote->setGeometry(0, 0, largeur, hauteur);
    if (boutonsHote)
        boutonsHote->adjustSize();
    // Buttons lent to a view's title are neither moved nor raised here. The parent is read after
    // the first Redimensionner call, so a change made there counts.
    const bool boutonsChezLHote = boutonsHote && boutonsHote->parentWidget() == ficheHote;
    if (vueStatCourante == kVueStatOrientationMoyennes) {
        if (boutonsChezLHote)
            boutonsHote->move(0, 5);
        contenuHote->setGeometry(5, 0, std::max(0, largeur - 15), hauteur);
    } else {
        // Right-aligned with a margin of 5: in a host 800 wide, buttons 50 wide start at 745. In
        // the averages view they sit on the left instead, and the content runs from 5 over 785
        // pixels.
        if (boutonsChezLHote)
            boutonsHote->move(std::max(0, largeur - boutonsHote->width() - 5), 5);
        contenuHote->setGeometry(0, 0, largeur, hauteur);
    }
    if (r.Redimensionner)
        r.Redimensionner();
    if (boutonsChezLHote)
        boutonsHote->raise();
}

void InitialiserHoteStatOrientation() {
    TVueCoquille hote;
    hote.Activer = [](QWidget* panneau, int32_t) { OuvrirHoteStatOrientation(panneau); };
    hote.Desactiver = FermerHoteStatOrientation;
    hote.Actualiser = ActualiserHoteStatOrientation;
    hote.Redimensionner = RetaillerHoteStatOrientation;
    InscrireEcranOrientation(1, std::move(hote));
}

void FinaliserHoteStatOrientation() {
    // The Desactiver routines need their widgets, so the views close before the form is deleted
    // and before the routines are cleared.
    FermerVuesStatOrientation();
    hoteOuvert = false;
    delete ficheHote.data();
    ficheHote = nullptr;
    for (EntreeVueStat& v : vuesStat)
        v = EntreeVueStat{};
    vueStatCourante = kVueStatOrientationAucune;
    vueStatARestaurer = kVueStatOrientationClasse;
}

} // namespace tvl
