#pragma once
// Occupation des tableaux : un bit par position physique, rangé en mots de 32 bits, avec le compte des
// bits positionnés par bloc de mots, pour que rang -> position et position -> rang restent rapides dans
// un tableau à trous (un parcours par rang ne doit pas coûter un balayage depuis la position 0 à
// chaque pas).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tvl {

class TOccupationTableau {
public:
    explicit TOccupationTableau(int32_t taille = 0) { SetTaille(taille); }

    int32_t Taille() const { return taille_; }
    // Passe à n bits : les nouveaux bits sont effacés, ceux de n et au-delà disparaissent.
    void SetTaille(int32_t n);
    int32_t Compte() const { return compte_; }

    bool Test(int32_t p) const {
        return p >= 0 && p < taille_ && (mots_[static_cast<size_t>(p) >> 5] >> (p & 31)) & 1u;
    }
    // Positionne ou efface un bit ; vrai quand il a changé.
    bool Positionner(int32_t p);
    bool Effacer(int32_t p);
    // Positionne tous les bits sous la taille.
    void ToutPositionner();

    // Position du bit positionné de rang r (depuis 0) ; -1 quand r < 0 ou r >= Compte().
    int32_t Nieme(int32_t r) const;
    // Nombre de bits positionnés parmi les positions 0 à p (p au-delà de la taille les compte tous).
    int32_t CompterJusqua(int32_t p) const;
    // Plus bas bit effacé, Taille() quand tous sont positionnés.
    int32_t PremierLibre() const;
    // Plus bas bit effacé strictement après p et sous la taille ; -1 quand il n'y en a pas.
    int32_t LibreApres(int32_t p) const;
    // Plus haut bit positionné, -1 quand il n'y en a pas.
    int32_t Dernier() const;
    // Bits 0 à Compte() - 1 positionnés, et aucun autre.
    bool Compact() const { return Dernier() == compte_ - 1; }

    // Retire le bit p, les bits du dessus descendent (un bit effacé entre en haut).
    void SupprimerBit(int32_t p);
    // Insère un bit effacé en p, les bits depuis p montent (le bit du haut est perdu).
    void InsererBit(int32_t p);

private:
    static constexpr int32_t kMotsParBloc = 32;  // 1024 bits par bloc
    void MasquerFin();
    void RecompterDepuis(size_t mot);
    void Modifie() const {
        cumulValide_ = false;
        dernierValide_ = false;
        curseurValide_ = false;
    }
    void Cumuler() const;

    std::vector<uint32_t> mots_;
    std::vector<int32_t> blocs_;  // bits positionnés par bloc
    int32_t taille_ = 0;
    int32_t compte_ = 0;
    mutable std::vector<int32_t> cumul_;  // bits positionnés avant chaque bloc
    mutable bool cumulValide_ = false;
    mutable int32_t dernier_ = -1;
    mutable bool dernierValide_ = false;
    // Dernière conversion rang -> position : un parcours par rang repart de là.
    mutable int32_t curseurRang_ = -1, curseurPosition_ = -1;
    mutable bool curseurValide_ = false;
};

} // namespace tvl
