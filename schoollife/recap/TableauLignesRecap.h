#pragma once
// Rows of a recap as values: what the recap list and the missed-meals recap count, sort and show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tvl {

// The rows of a recap, kept in the order they were added. The display order puts the visible rows
// first, then follows the sort key, the class and the second key; the class order follows the class
// then the pupil. Ties keep the order added. A pupil has one row at most, a class row has pupil 0.
template <class L>
class TableauLignesRecap {
public:
    void Vider() {
        lignes_.clear();
        eleves_.clear();
        ordreAJour_ = false;
    }
    bool Vide() const { return lignes_.empty(); }
    size_t Nombre() const { return lignes_.size(); }
    const std::vector<L>& Lignes() const { return lignes_; }
    // A row to change: the orders are made again at their next reading.
    L& Ligne(size_t i) {
        ordreAJour_ = false;
        return lignes_[i];
    }
    const L& Ligne(size_t i) const { return lignes_[i]; }
    L& Ajouter(const L& l) {
        lignes_.push_back(l);
        if (l.Eleve != 0) eleves_.emplace(l.Eleve, lignes_.size() - 1);
        ordreAJour_ = false;
        return lignes_.back();
    }
    void Retirer(size_t i) {
        lignes_.erase(lignes_.begin() + std::ptrdiff_t(i));
        eleves_.clear();
        for (size_t k = 0; k < lignes_.size(); ++k)
            if (lignes_[k].Eleve != 0) eleves_.emplace(lignes_[k].Eleve, k);
        ordreAJour_ = false;
    }
    // The pupil's row (his position in the name order), or none.
    L* LigneEleve(uint32_t eleve) {
        const auto it = eleves_.find(eleve);
        if (it == eleves_.end()) return nullptr;
        ordreAJour_ = false;
        return &lignes_[it->second];
    }
    size_t IndiceEleve(uint32_t eleve) const {
        const auto it = eleves_.find(eleve);
        return it == eleves_.end() ? lignes_.size() : it->second;
    }
    // The row at a position (from 1) of the display order, or none.
    const L* ALaPosition(uint32_t position) const {
        Ordonner();
        return position >= 1 && position <= affichage_.size() ? &lignes_[affichage_[position - 1]] : nullptr;
    }
    size_t IndiceALaPosition(uint32_t position) const {
        Ordonner();
        return position >= 1 && position <= affichage_.size() ? affichage_[position - 1] : lignes_.size();
    }
    // The rows' indexes in the class order.
    const std::vector<size_t>& OrdreClasses() const {
        Ordonner();
        return classes_;
    }
    uint32_t NombreVisibles() const {
        uint32_t n = 0;
        for (const L& l : lignes_)
            if (l.Visible) ++n;
        return n;
    }

private:
    void Ordonner() const {
        if (ordreAJour_) return;
        affichage_.resize(lignes_.size());
        for (size_t i = 0; i < affichage_.size(); ++i) affichage_[i] = i;
        classes_ = affichage_;
        std::stable_sort(affichage_.begin(), affichage_.end(), [this](size_t a, size_t b) {
            const L& x = lignes_[a];
            const L& y = lignes_[b];
            if ((x.Visible != 0) != (y.Visible != 0)) return x.Visible != 0;
            if (x.CleTri != y.CleTri) return x.CleTri < y.CleTri;
            if (x.Classe != y.Classe) return x.Classe < y.Classe;
            return x.SecondeCle < y.SecondeCle;
        });
        std::stable_sort(classes_.begin(), classes_.end(), [this](size_t a, size_t b) {
            const L& x = lignes_[a];
            const L& y = lignes_[b];
            return x.Classe != y.Classe ? x.Classe < y.Classe : x.Eleve < y.Eleve;
        });
        ordreAJour_ = true;
    }

    std::vector<L> lignes_;
    std::unordered_map<uint32_t, size_t> eleves_;
    mutable std::vector<size_t> affichage_, classes_;
    mutable bool ordreAJour_ = false;
};

} // namespace tvl
