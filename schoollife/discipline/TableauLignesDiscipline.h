#pragma once
// The rows of a discipline list as values: one row per record (the row's field NumeroDe names it),
// kept in the order of the two sort keys CleTri1 and CleTri2, rows of equal keys in the order they
// were added, as the sort cursors show them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/ComparateursCles.h"

namespace tvl {

template <class Ligne, uint32_t Ligne::*NumeroDe>
class TableauLignesDiscipline {
public:
    uint32_t Nombre() const { return uint32_t(entrees_.size()); }

    // False, nothing added, when the record has a row already.
    bool Ajouter(const Ligne& ligne) {
        if (!numeros_.insert(ligne.*NumeroDe).second) return false;
        const Entree e{ligne, ++ajouts_};
        entrees_.insert(std::upper_bound(entrees_.begin(), entrees_.end(), e, Avant), e);
        positions_.clear();
        return true;
    }

    // From 1, in sort order; nullptr out of range.
    const Ligne* ALaPosition(uint32_t position) const {
        return position >= 1 && position <= Nombre() ? &entrees_[position - 1].Valeur : nullptr;
    }
    const Ligne* De(uint32_t numero) const {
        const uint32_t p = Position(numero);
        return p ? &entrees_[p - 1].Valeur : nullptr;
    }
    // The row's position in sort order; 0 when the record has none.
    uint32_t Position(uint32_t numero) const {
        if (positions_.size() != entrees_.size()) {
            positions_.clear();
            for (size_t i = 0; i < entrees_.size(); ++i) positions_[entrees_[i].Valeur.*NumeroDe] = uint32_t(i + 1);
        }
        const auto p = positions_.find(numero);
        return p == positions_.end() ? 0 : p->second;
    }

    // The fields of the record's row rewritten, its sort keys kept; False when it has none.
    template <class Modifier>
    bool Remplacer(uint32_t numero, Modifier modifier) {
        const uint32_t p = Position(numero);
        if (!p) return false;
        Ligne& l = entrees_[p - 1].Valeur;
        const uint32_t cle1 = l.CleTri1, cle2 = l.CleTri2;
        modifier(l);
        l.CleTri1 = cle1;
        l.CleTri2 = cle2;
        return true;
    }

    // The position the row's name would take among the rows' names of that field in the program's
    // order, case aside: that of the first row of the same name.
    template <class Texte>
    uint32_t RangDuNom(Texte Ligne::*champ, const Ligne& ligne) const {
        uint32_t avant = 0;
        for (const Entree& e : entrees_)
            if (ComparerChaineCourte(&(e.Valeur.*champ), &(ligne.*champ), sizeof(Texte)) < 0) ++avant;
        return avant + 1;
    }

    // Both keys of every row, computed from the rows as they stand before any moves.
    void Trier(const std::function<std::pair<uint32_t, uint32_t>(const Ligne&)>& cles) {
        std::vector<std::pair<uint32_t, uint32_t>> nouvelles;
        nouvelles.reserve(entrees_.size());
        for (const Entree& e : entrees_) nouvelles.push_back(cles(e.Valeur));
        for (size_t i = 0; i < entrees_.size(); ++i) {
            entrees_[i].Valeur.CleTri1 = nouvelles[i].first;
            entrees_[i].Valeur.CleTri2 = nouvelles[i].second;
        }
        std::sort(entrees_.begin(), entrees_.end(), Avant);
        positions_.clear();
    }

    template <class Action>
    void PourChaque(Action action) const {
        for (const Entree& e : entrees_) action(e.Valeur);
    }

private:
    struct Entree {
        Ligne Valeur;
        uint32_t Ajout; // the order added, for rows of equal keys
    };
    static bool Avant(const Entree& a, const Entree& b) {
        if (a.Valeur.CleTri1 != b.Valeur.CleTri1) return a.Valeur.CleTri1 < b.Valeur.CleTri1;
        if (a.Valeur.CleTri2 != b.Valeur.CleTri2) return a.Valeur.CleTri2 < b.Valeur.CleTri2;
        return a.Ajout < b.Ajout;
    }
    std::vector<Entree> entrees_;
    uint32_t ajouts_ = 0;
    // The positions by record, made again on the first look-up after a row moves.
    mutable std::unordered_map<uint32_t, uint32_t> positions_;
    std::unordered_set<uint32_t> numeros_;
};

// The rows of the list in use, read as values: a screen designates its own variable when it becomes
// active and clears the designation when it goes; with none designated, or none made, there is no row.
template <class Ligne, uint32_t Ligne::*NumeroDe>
class LignesDesigneesDiscipline {
public:
    using Tableau = TableauLignesDiscipline<Ligne, NumeroDe>;
    using Variable = std::optional<Tableau>;

    void Designer(Variable* variable) { variable_ = variable; }
    Tableau* Table() const { return variable_ && *variable_ ? &**variable_ : nullptr; }
    // The designated rows made anew, empty; dropped.
    void Creer() {
        if (variable_) variable_->emplace();
    }
    void Liberer() {
        if (variable_) variable_->reset();
    }
    uint32_t Nombre() const { return Table() ? Table()->Nombre() : 0; }
    std::optional<Ligne> ALaPosition(uint32_t position) const { return Copie(Table() ? Table()->ALaPosition(position) : nullptr); }
    std::optional<Ligne> De(uint32_t numero) const { return Copie(Table() ? Table()->De(numero) : nullptr); }
    uint32_t Position(uint32_t numero) const { return Table() ? Table()->Position(numero) : 0; }

private:
    static std::optional<Ligne> Copie(const Ligne* l) { return l ? std::optional<Ligne>(*l) : std::nullopt; }
    Variable* variable_ = nullptr;
};

} // namespace tvl
