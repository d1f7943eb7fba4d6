#pragma once
// La mesure des colonnes d'une liste dont les cellules portent un texte libre : les largeurs en
// millimètres, la police de mesure posée sur le canevas de l'imprimante, la conversion en pixels de
// l'imprimante et le texte coupé en lignes sur une suite de colonnes. Un formateur par passage
// d'impression ; il ne dessine rien et rend au canevas, à sa destruction, la police qu'il y a trouvée.
//
// Unités : millimètres ici ; la bande de page compte en dixièmes (Largeur x 10).
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TConvertisseurUnitesImp;

// Les colonnes d'une suite, numérotées de 0.
using TEnsembleColonnes = std::bitset<256>;

class TFormateurColonne {
public:
    TFormateurColonne();
    ~TFormateurColonne();
    TFormateurColonne(const TFormateurColonne&) = delete;
    TFormateurColonne& operator=(const TFormateurColonne&) = delete;

    // Repart de zéro : la police posée sur le canevas, toutes les largeurs à 0.
    void Initialiser(uint32_t nombreColonnes, const vcl::TFont& police, double largeurTotale);
    vcl::TCanvas& Canevas();
    uint32_t NombreColonnes() const { return nombre_; }
    double LargeurTotale() const { return largeurTotale_; }

    double Largeur(uint32_t colonne) const { return largeurs_[colonne]; }
    void DefinirLargeur(uint32_t colonne, double mm) { largeurs_[colonne] = mm; }
    int32_t LargeurEnPixels(uint32_t colonne) const;
    void DefinirLargeurEnPixels(uint32_t colonne, int32_t pixels);
    // La marge intérieure que la bande laisse de chaque côté d'un texte de cellule, les deux comptées.
    int32_t MargeTexte();

    // Ajoute à `lignes` les lignes du texte sur la largeur des colonnes de l'ensemble, coupées après
    // un des séparateurs ; par paragraphes, chaque retour chariot et saut de ligne en commence un.
    // Faux sans place (rien n'est ajouté) ou quand un mot a dû être coupé.
    bool DecouperTexte(const TEnsembleColonnes& colonnes, const std::string& texte, const std::string& separateurs,
                       bool parParagraphes, std::vector<std::string>& lignes);
    // La largeur que le texte demande, au plus la largeur totale ; faux quand il n'y tient pas.
    bool AjusterLargeurAuTexte(uint32_t colonne, const std::string& texte);

private:
    std::vector<double> largeurs_;
    std::unique_ptr<TConvertisseurUnitesImp> convertisseur_;
    vcl::TFont policeSauvee_;
    int resolutionSauvee_ = 96;
    double largeurTotale_ = 0;
    uint32_t nombre_ = 0;
};

} // namespace tvl
