/*
 * Keeps a registry of readers by name and builds the print state by running them over a fresh
 * structure. The tab and the view are filled first, and the readers then run in name order, not in
 * the order of registration.
 */
#include "controls/EtatEcransImpression.h"

#include <map>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"

namespace tvl {

namespace {
std::map<std::string, TLecteurEtatEcrans>& Lecteurs() {
    // Built on first use, so a registration made while another unit initialises its statics still
    // finds a live map.
    static std::map<std::string, TLecteurEtatEcrans> m;
    return m;
}
} // namespace

void InscrireLecteurEtatEcrans(const char* nom, TLecteurEtatEcrans lecteur) { Lecteurs()[nom] = std::move(lecteur); }
void DesinscrireLecteurEtatEcrans(const char* nom) { Lecteurs().erase(nom); }

EtatEcransImpression LireEtatEcransImpression() {
    EtatEcransImpression e;
    e.Onglet = OngletCourant;
    e.Vue = SelectionRessources.Genre;
    for (const auto& [nom, lecteur] : Lecteurs())
        if (lecteur) lecteur(e);
    return e;
}

} // namespace tvl
