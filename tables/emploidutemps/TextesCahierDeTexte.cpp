/*
 * Builds display texts from the notebook entry under the cursor. Each reader gets the entry
 * through EntreeCouranteTextes, which yields null when there is no current record, and then
 * follows the entry's references to long text, category, course, work or documents. Lists are
 * gathered into a vector first and joined at the end, so the caller must place the cursor before
 * calling.
 */
#include "tables/emploidutemps/TextesCahierDeTexte.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/Domaine.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

const CahierDeTexte* EntreeCouranteTextes() { return CahierDeTexteNumeroCourant() != 0 ? &CahierDeTexteCourant() : nullptr; }

// The separator goes before each text but the first, so an empty list gives an empty string and a
// single text has no separator.
std::string JoindreTextesCahier(const std::vector<std::string>& textes) {
    std::string s;
    for (size_t i = 0; i < textes.size(); ++i) s += (i ? " , " : "") + textes[i];
    return s;
}

// Callback of the document walk: donnees is the vector of labels, and answering False lets the
// walk go on to the next link.
bool RetenirLibelleDocumentCahier(void* donnees) {
    static_cast<std::vector<std::string>*>(donnees)->push_back(LireLibelleDocumentJoint());
    return false;
}

} // namespace

std::string LireTitreCahierDeTexte() {
    const CahierDeTexte* r = EntreeCouranteTextes();
    return r ? r->Titre.Texte() : std::string();
}

std::string LireContenuCahierDeTexte() {
    const CahierDeTexte* r = EntreeCouranteTextes();
    std::string texte;
    // Contenu is a reference to a stored text, not the text itself; 0 means none, and texte then
    // stays empty.
    if (r && r->Contenu != 0) RecupererTexteChaine(r->Contenu, texte);
    return texte;
}

std::string LireCategorieCahierDeTexte() {
    const CahierDeTexte* r = EntreeCouranteTextes();
    return r && r->Categorie != 0 ? LireLibelleCategorieCahierDeTexte(r->Categorie) : std::string();
}

std::string LireDateCahierDeTexte() {
    const CahierDeTexte* r = EntreeCouranteTextes();
    const auto cours = r && r->Cours != 0 ? LireEnregistrement<Cours>(r->Cours) : std::nullopt;
    const int32_t semaine = r ? TMethodesDomaine::PremiereSemaine(r->Semaines) : 0;
    // An empty week set gives no usable first week, so it is refused before the place conversion.
    if (!cours || semaine <= 0) return {};
    const double date = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours->Place), semaine));
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(date, annee, mois, jour);
    const ReglagesRegionaux& g = Reglages();
    // The weekday and the month are numbered from 1 while the name tables start at 0: month 9
    // reads index 8.
    return std::string(g.NomsLongsJours[JourDeLaSemaine(date) - 1]) + " " + std::to_string(jour) + " " + g.NomsLongsMois[mois - 1] +
           " " + std::to_string(annee);
}

std::string LireTravauxCahierDeTexte() {
    if (!EntreeCouranteTextes()) return {};
    std::vector<std::string> textes;
    // The order of the texts is the one TravauxDuCahier returns; nothing is sorted here.
    for (uint32_t t : TravauxDuCahier(CahierDeTexteNumeroCourant())) textes.push_back(LireLibelleTravailAFaire(t));
    return JoindreTextesCahier(textes);
}

std::string LireDocumentsCahierDeTexte() {
    if (!EntreeCouranteTextes()) return {};
    std::vector<std::string> libelles;
    CahierDeTexteParcourirDocuments(CahierDeTexteNumeroCourant(), RetenirLibelleDocumentCahier, &libelles);
    return JoindreTextesCahier(libelles);
}

} // namespace tvl
