/*
 * Stores each kind's handlers in a map keyed by its ident and resets the shared pass state before
 * a run or a preview. Registration must come before the lookup, which gives null for an unknown
 * kind.
 */
#include "imports/texte/GestionnairesImport.h"

#include <map>
#include <utility>

#include "imports/texte/ListeDonneesImportExport.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {

std::map<int32_t, TGestionnairesImport>& GestionnairesParGenreImport() {
    // Built on first use, so it exists whichever caller comes first.
    static std::map<int32_t, TGestionnairesImport> g;
    return g;
}

} // namespace

void CommencerPasseImport(TVyxFichierImport& composant, int32_t genre) {
    TEtatPasseImport& e = EtatPasseImport();
    e.Genre = genre;
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    // Donnee stays null when there is no catalogue.
    e.Donnee = liste ? liste->DonneeParIdent(genre) : nullptr;
    // an empty group separator reads as a space, as its edit gives it
    e.SeparateurGroupe = liste && liste->SeparateurGroupe != 0 ? liste->SeparateurGroupe : ' ';
    e.Apercu = composant.Visualisation;
    e.NumeroLigne = 1;
    e.NombreColonnesApercu = 0;
    e.Compteurs = {};
    e.Ligne.reset();
    e.Lignes.clear();
    e.Bilan = {};
    e.MessageFin.clear();
    e.AfficherMessageFin = false;
    e.Abandonnee = false;
    e.RaisonAbandon.clear();
    e.Source = composant.Source == 1 ? TraduireCle("VclImportExportPressePapiers") : composant.NomFichierCourt();
}

void EnregistrerGestionnairesImport(int32_t genre, TGestionnairesImport gestionnaires) {
    // Registering a kind again replaces its previous handlers.
    GestionnairesParGenreImport()[genre] = std::move(gestionnaires);
}

const TGestionnairesImport* GestionnairesImport(int32_t genre) {
    const auto& g = GestionnairesParGenreImport();
    const auto i = g.find(genre);
    // The address stays valid when other kinds are registered later, since map nodes do not move.
    return i == g.end() ? nullptr : &i->second;
}

} // namespace tvl
