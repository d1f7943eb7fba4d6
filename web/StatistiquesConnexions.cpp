/*
 * Keeps one shared set of statistics tables and replays the page described from them as calls on
 * the live document. Preparation overwrites the set in place; construction reads what the last
 * preparation left, so preparation has to come first for the page to use its tables. Each
 * described element is a variant, and the type it holds selects the drawing call.
 */
#include "web/StatistiquesConnexions.h"

#include <variant>
#include <vector>

#include "web/DessinStatistiques.h"

namespace tvl {

namespace {

TablesStatistiques& TablesStatistiquesConnexions() {
    static TablesStatistiques tables;
    return tables;
}

} // namespace

void PreparerStatistiques() { TablesStatistiquesConnexions() = PreparerTablesStatistiques(); }

// The reference stays valid across preparations, but what it shows changes with each one.
const TablesStatistiques& TablesStatistiquesPreparees() { return TablesStatistiquesConnexions(); }

bool ConstruireStatistiques(uint8_t public_, TDateTime aujourdhui) {
    TObjetGraphique* document = ObjetGraphique();
    if (!document) return false;
    bool accepte = true;
    for (const ElementStatistique& element : DecrirePageStatistiques(public_, TablesStatistiquesConnexions(), aujourdhui)) {
        if (const auto* z = std::get_if<ZoneTexteStatistique>(&element)) {
            // The &= never short-circuits: after a refusal the remaining elements are still added,
            // and the refusal shows only in the result.
            accepte &= document->AjouterZoneTexte(z->Texte);
        } else if (const auto* h = std::get_if<HistogrammeStatistique>(&element)) {
            accepte &= h->Basculable ? document->AjouterHistogrammeBasculable(h->Maximum, h->Pas, h->Legende, h->SecondeLegende, h->TexteGraphe,
                                                                           h->Message, h->Couleur, h->Cliquable, h->Titre, h->Montre)
                                     : document->AjouterHistogramme(h->Maximum, h->Pas, h->Legende, h->SecondeLegende, h->TexteGraphe,
                                                                  h->Message, h->Couleur, h->Cliquable, h->BarreSelectionnee);
            // A bar names no histogram, so the bars are added right after the one they belong to.
            for (const BarreStatistique& b : h->Barres) document->AjouterBarre(b.Valeur, b.ValeurEncadree, b.Couleur, b.Libelle);
        } else if (const auto* g = std::get_if<GraphBarresStatistique>(&element)) {
            accepte &= document->AjouterGraphBarres(g->NombreLignes, g->Titre, g->LegendeGauche, g->LegendeDroite, g->Montre);
            for (const LigneGraphBarresStatistique& l : g->Lignes)
                document->AjouterLigneGraphBarres(l.Gauche, l.Droite, l.Libelle, l.CouleurGauche, l.CouleurDroite);
        }
    }
    return accepte;
}

} // namespace tvl
