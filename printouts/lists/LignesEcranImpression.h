#pragma once
// Ce que les impressions des professeurs, des responsables et des personnels partagent. Leurs écrans
// gardent leurs lignes montrées dans un tableau, non dans une table de tri du stockage : les trois
// boutons radio les lisent ici (la sélection dans l'ordre de la liste, l'extraction dans l'ordre de
// l'écran, tout trié comme l'écran trie, sans toucher l'écran). Aussi les colonnes que montre une
// liste, le code d'une colonne dans la table de son genre et la case oui/non des cellules.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"
#include "platform/vcl/Graphics.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/SqueletteImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

class TQRVCLBande;
class TQRVCLReport;
class TVyxSortedStringList;

template <class Ligne> struct SourceLignesEcran {
    // Les lignes que l'écran montre, dans son ordre ; vide quand l'écran n'est pas construit.
    std::function<std::vector<Ligne>()> Montrees;
    // Les positions (à partir de 1) des lignes sélectionnées de la liste.
    std::function<std::vector<int32_t>()> Selectionnees;
    // Les lignes de l'extraction parmi les montrées ; sans règle, toutes.
    std::function<bool(const Ligne&)> Extrait;
    // Toutes les lignes à imprimer, triées comme l'écran trie les siennes.
    std::function<std::vector<Ligne>()> Tout;
};

// Ce qu'une liste d'écran donne à son impression quand la commande l'ouvre : ses lignes montrées,
// dans son ordre, sa sélection et ses colonnes. Un appelant sans la liste donne la sienne (vide :
// "Tout" seul).
template <class Ligne> struct DemandeImpLignes {
    std::vector<Ligne> Montrees;
    ListeMontree Liste;
};

// Les lignes montrées et la sélection de la demande ; l'extraction et "Tout" restent à l'impression.
template <class Ligne> SourceLignesEcran<Ligne> SourceDemande(const DemandeImpLignes<Ligne>& demande) {
    SourceLignesEcran<Ligne> s;
    s.Montrees = [montrees = demande.Montrees] { return montrees; };
    s.Selectionnees = [selection = demande.Liste.Selection] { return selection; };
    return s;
}

template <class Ligne>
std::vector<Ligne> LignesAImprimer(const SourceLignesEcran<Ligne>& s, TRessourceImpression ressource) {
    std::vector<Ligne> v;
    switch (ressource) {
    case TRessourceImpression::Selection: {
        if (!s.Montrees || !s.Selectionnees) return v;
        const std::vector<Ligne> montrees = s.Montrees();
        std::vector<int32_t> positions = s.Selectionnees();
        // dans l'ordre de la liste, quel que soit l'ordre des clics
        std::sort(positions.begin(), positions.end());
        for (const int32_t p : positions)
            if (p >= 1 && size_t(p) <= montrees.size()) v.push_back(montrees[size_t(p) - 1]);
        return v;
    }
    case TRessourceImpression::Extraction:
        if (!s.Montrees) return v;
        for (const Ligne& l : s.Montrees())
            if (!s.Extrait || s.Extrait(l)) v.push_back(l);
        return v;
    case TRessourceImpression::Tout: return s.Tout ? s.Tout() : v;
    }
    return v;
}

// Les trois nombres passés au panneau, chacun affiché (0 désactive le bouton).
template <class Ligne> void DefinirNombresLignes(TQRVCLImprimante& panneau, const SourceLignesEcran<Ligne>& s) {
    auto n = [&s](TRessourceImpression r) { return int32_t(LignesAImprimer(s, r).size()); };
    panneau.DefinirNombreSelection(n(TRessourceImpression::Selection), true);
    panneau.DefinirNombreExtraction(n(TRessourceImpression::Extraction), true);
    panneau.DefinirNombreTout(n(TRessourceImpression::Tout), true);
}

// La position (à partir de 0) d'un nom dans la table des colonnes d'un genre ; 0 quand il n'y est pas.
int CodeColonneGenre(uint8_t genre, const std::string& nom);
// La colonne d'un code (le nom de la table du genre) ; vide hors de la table.
std::string NomColonneGenre(uint8_t genre, int code);

// Une case oui/non : fond blanc et quatre bords ; vraie, "V" en noir et blanc (au format donné), la
// coche verte en couleur dans le carré centré que garde la proportion de la hauteur de la cellule.
void DessinerCaseOuiNon(TQRVCLBande& bande, const TQRVCLReport& rapport, vcl::TCanvas& canvas, const vcl::TRect& rect,
                        bool valeur, uint16_t formatV, double proportion);

} // namespace tvl
