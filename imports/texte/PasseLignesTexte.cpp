/*
 * Runs an import in two phases: the reading events gather parsed lines in the state given by
 * EtatPasseImport, then the end event applies them in order. EnregistrerGenreLignesTexte wires
 * both phases, with a start event that first notes which slots have a column so that
 * CasePlaceeImport can answer while lines are applied. The pass state and the slot table are
 * shared by all kinds, so the code counts on one pass running at a time.
 */
#include "imports/texte/PasseLignesTexte.h"

#include <memory>
#include <vector>

#include "basefile/FamillesTables.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"

namespace tvl {

namespace {

// The slots placed in the running pass, by slot number.
std::vector<bool>& CasesPlaceesPasseTexte() {
    static std::vector<bool> c;
    return c;
}

void NoterCasesPlaceesPasseTexte(GenreLigneImport genre) {
    std::vector<bool>& placees = CasesPlaceesPasseTexte();
    // Sized and cleared before the early return, so that no flag of a former pass remains.
    placees.assign(CasesLigneImport(genre).size(), false);
    const TDonneeImportExport* d = EtatPasseImport().Donnee;
    if (!d || !d->Champs) return;
    for (const auto& champ : *d->Champs) {
        bool place = false;
        // One position above zero is enough to place the field. A field whose name gives slot 0 is
        // left out below.
        for (int32_t i = 0; i < kNombreEmplacementsPositions; ++i) place = place || champ->Position(kSensImport, i) > 0;
        const int32_t c = place ? CaseLigneImportParNom(genre, champ->Nom) : 0;
        if (c > 0 && size_t(c) < placees.size()) placees[size_t(c)] = true;
    }
}

void AppliquerLignesPasseTexte(const TGenreLignesTexte& genre, TVyxFichierImport& composant) {
    TEtatPasseImport& e = EtatPasseImport();
    if (e.Apercu) return;
    // A reading that did not reach its normal end applies none of its lines. Only refused content
    // carries a reason.
    if (composant.Erreur != ieTermine) {
        e.Abandonnee = true;
        e.RaisonAbandon = composant.Erreur == ieContenuRefuse ? composant.TexteRefus() : std::string();
        return;
    }
    const int32_t total = int32_t(e.Lignes.size());
    for (int32_t i = 0; i < total; ++i) {
        const TLigneLueImport& lue = e.Lignes[size_t(i)];
        // The state must follow the line being applied, not the last one read: records created on
        // the way are reported under these numbers.
        e.NumeroLigne = lue.Numero;
        e.LigneSource = lue.LigneSource;
        if (e.AvantApplicationLigne) e.AvantApplicationLigne(lue.Numero);
        // A stop is taken between two lines. Lines already applied stay so, and neither Terminer
        // nor the end message follows.
        if (ArretFicheProgressionDemande()) {
            e.Abandonnee = true;
            return;
        }
        SauverPositionsTables();
        try {
            genre.Appliquer(lue);
        } catch (...) {
            // Keeps each save matched by one restore when applying throws.
            RestaurerPositionsTables();
            throw;
        }
        RestaurerPositionsTables();
        AvancerFicheProgression(nullptr, i + 1, total, false);
    }
    if (genre.Terminer) genre.Terminer();
    e.AfficherMessageFin = true;
}

} // namespace

bool CasePlaceeImport(int32_t c) {
    const std::vector<bool>& placees = CasesPlaceesPasseTexte();
    return c > 0 && size_t(c) < placees.size() && placees[size_t(c)];
}

void RapporterLigneTexte(const TLigneLueImport& lue, IssueLigneImport issue, const std::string& enregistrement,
                         const std::string& raison) {
    TEtatPasseImport& e = EtatPasseImport();
    e.Bilan.Traiter(e.Source, lue.LigneSource, issue, enregistrement, raison);
}

std::string RognerTexteImport(const std::string& t) {
    size_t debut = 0, fin = t.size();
    while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
    while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
    return t.substr(debut, fin - debut);
}

void EnregistrerGenreLignesTexte(TGenreLignesTexte genre) {
    // Shared by the handlers below, which outlive this call and its argument.
    auto g = std::make_shared<TGenreLignesTexte>(std::move(genre));
    TGestionnairesImport h;
    h.SurDebutImport = [g](TVyxFichierImport&) { NoterCasesPlaceesPasseTexte(g->Ligne); };
    h.SurDebutDeLigne = [g](TVyxFichierImport&) { EtatPasseImport().Ligne = std::make_unique<LigneImport>(g->Ligne); };
    h.SurFinDeLigne = [](TVyxFichierImport& composant) {
        TEtatPasseImport& e = EtatPasseImport();
        // a real pass keeps the line: nothing is applied before every line is read
        if (!e.Apercu && e.Ligne) e.Lignes.push_back({e.NumeroLigne, composant.LigneSource(), std::move(e.Ligne)});
        // After a real pass has moved the line away this changes nothing; in a preview it is what
        // discards the line.
        e.Ligne.reset();
        TerminerLigneImport(composant);
    };
    h.SurFinImport = [g](TVyxFichierImport& composant) { AppliquerLignesPasseTexte(*g, composant); };
    EnregistrerGestionnairesImport(g->Genre, std::move(h));
}

} // namespace tvl
