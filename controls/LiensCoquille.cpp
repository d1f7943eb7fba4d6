/*
 * Keeps the registry of open forms and forwards view requests to the slots of CoquilleEcrans. A
 * form enters the registry once and leaves it in one of three ways: taken back by its owner,
 * destroyed elsewhere, or freed by LibererFichesOuvertes. The registry, the slots and the current
 * tab are shared, unguarded state, so they belong to one thread.
 */
#include "controls/LiensCoquille.h"

#include <QObject>
#include <cstdint>
#include <algorithm>
#include <utility>
#include <vector>

namespace tvl {

namespace {

struct FicheOuverte {
    QWidget* fiche;
    std::function<void()> effacer;
    QMetaObject::Connection surDestruction;
};

// A local static is built on first use, so a registration made during another file's static
// initialisation still finds a usable vector.
std::vector<FicheOuverte>& Registre() {
    static std::vector<FicheOuverte> r;
    return r;
}

std::vector<FicheOuverte>::iterator TrouverLiensCoquille(QWidget* fiche) {
    auto& r = Registre();
    return std::find_if(r.begin(), r.end(), [&](const FicheOuverte& e) { return e.fiche == fiche; });
}

TDispositionFenetrePrincipale dispositionParDefaut;

} // namespace

bool InscrireFicheOuverte(QWidget* fiche, std::function<void()> effacerVariable) {
    if (!fiche || TrouverLiensCoquille(fiche) != Registre().end()) return false;
    // freed by someone else: it leaves the registry before its memory can be reused
    auto connexion = QObject::connect(fiche, &QObject::destroyed, [fiche] {
        // Searches again by address, because an iterator kept since registration would be
        // invalidated by later insertions and removals. The form is already being destroyed here,
        // so its pointer is only compared, not used.
        auto it = TrouverLiensCoquille(fiche);
        if (it != Registre().end()) Registre().erase(it);
    });
    Registre().push_back({fiche, std::move(effacerVariable), connexion});
    return true;
}

bool DesinscrireFicheOuverte(QWidget* fiche) {
    auto it = TrouverLiensCoquille(fiche);
    if (!fiche || it == Registre().end()) return false;
    QObject::disconnect(it->surDestruction);
    Registre().erase(it);
    return true;
}

void LibererFichesOuvertes() {
    // one at a time: freeing a form may free others of the registry (its children), which leave it
    while (!Registre().empty()) {
        // The entry is moved out and erased before the delete, since the destruction can change
        // the vector and would invalidate a reference into it. The variable is cleared first, so
        // code run by the form's destructor no longer finds the form through it.
        FicheOuverte e = std::move(Registre().front());
        Registre().erase(Registre().begin());
        QObject::disconnect(e.surDestruction);
        if (e.effacer) e.effacer();
        delete e.fiche;
    }
}

size_t NombreFichesOuvertes() { return Registre().size(); }


TDispositionFenetrePrincipale* DispositionFenetrePrincipale = &dispositionParDefaut;

CoquillePourEcrans CoquilleEcrans;
int OngletCourant = 0;
int VueRessourceCourante = 0;
std::function<void()> ClicEnAttente;

void ReinitialiserFenetreEcrans() {
    // A fresh object supplies the default slots. Only the window's slots are copied back; other
    // members of CoquilleEcrans keep what was installed, and so does the layout pointer.
    const CoquillePourEcrans d;
    CoquilleEcrans.AdapterTailleEcran = d.AdapterTailleEcran;
    CoquilleEcrans.SelectionnerOnglet = d.SelectionnerOnglet;
    CoquilleEcrans.SelectionnerVueRessource = d.SelectionnerVueRessource;
    CoquilleEcrans.DeselectionnerVueRessource = d.DeselectionnerVueRessource;
    CoquilleEcrans.ActualiserVueCourante = d.ActualiserVueCourante;
    CoquilleEcrans.RedimensionnerVueCourante = d.RedimensionnerVueCourante;
    CoquilleEcrans.HauteurEcranPrincipal = d.HauteurEcranPrincipal;
    OngletCourant = VueRessourceCourante = 0;
    ClicEnAttente = nullptr;
}

int HauteurZoneTravailEcrans() { return DispositionFenetrePrincipale->ZoneTravail.Hauteur; }

int AdapterTailleEcran(bool forcer) { return CoquilleEcrans.AdapterTailleEcran(forcer); }

void SelectionnerOnglet(int onglet, int32_t argument, bool forcer) { CoquilleEcrans.SelectionnerOnglet(onglet, argument, forcer); }

void SelectionnerVueRessource(int vue, QWidget* hote, int32_t argument) {
    CoquilleEcrans.SelectionnerVueRessource(vue, hote, argument);
}

void DeselectionnerVueRessource() { CoquilleEcrans.DeselectionnerVueRessource(); }

void ActualiserVueCourante(bool vueRessource, int32_t argument) { CoquilleEcrans.ActualiserVueCourante(vueRessource, argument); }

void RedimensionnerVueCourante() { CoquilleEcrans.RedimensionnerVueCourante(); }

} // namespace tvl
