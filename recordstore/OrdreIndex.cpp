#include "recordstore/OrdreIndex.h"

namespace tvl {

uint32_t TOrdreIndex::Bloc(uint32_t rang) const {
    const uint32_t d = dernierBloc_;
    if (d < blocs_.size() && rang >= debuts_[d] && rang - debuts_[d] < blocs_[d].size()) return d;
    const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), rang);
    dernierBloc_ = uint32_t(it - debuts_.begin()) - 1;
    return dernierBloc_;
}

void TOrdreIndex::Decaler(std::size_t depuis, int32_t delta) {
    for (std::size_t i = depuis; i < debuts_.size(); ++i) debuts_[i] += uint32_t(delta);
}

uint32_t TOrdreIndex::Lire(uint32_t position) const {
    const uint32_t rang = position - 1;
    const uint32_t b = Bloc(rang);
    return blocs_[b][rang - debuts_[b]];
}

void TOrdreIndex::Inserer(uint32_t position, uint32_t numero) {
    const uint32_t rang = position - 1;
    if (blocs_.empty()) {
        blocs_.emplace_back();
        debuts_.push_back(0);
    }
    uint32_t b = rang == taille_ ? uint32_t(blocs_.size() - 1) : Bloc(rang);
    if (blocs_[b].size() == kTailleBloc) {
        // Full: split in two halves and insert into the half that holds the rank.
        std::vector<uint32_t> moitie;
        moitie.reserve(kTailleBloc);
        moitie.assign(blocs_[b].begin() + kTailleBloc / 2, blocs_[b].end());
        blocs_[b].resize(kTailleBloc / 2);
        blocs_.insert(blocs_.begin() + b + 1, std::move(moitie));
        debuts_.insert(debuts_.begin() + b + 1, debuts_[b] + kTailleBloc / 2);
        if (rang >= debuts_[b + 1]) ++b;
    }
    auto& bloc = blocs_[b];
    bloc.insert(bloc.begin() + (rang - debuts_[b]), numero);
    Decaler(b + 1, 1);
    ++taille_;
}

void TOrdreIndex::Supprimer(uint32_t position) {
    const uint32_t rang = position - 1;
    const uint32_t b = Bloc(rang);
    auto& bloc = blocs_[b];
    bloc.erase(bloc.begin() + (rang - debuts_[b]));
    Decaler(b + 1, -1);
    --taille_;
    if (bloc.empty()) {
        blocs_.erase(blocs_.begin() + b);
        debuts_.erase(debuts_.begin() + b);
    } else if (bloc.size() < kTailleBloc / 8 && b + 1 < blocs_.size() &&
               bloc.size() + blocs_[b + 1].size() <= kTailleBloc / 2) {
        // Keeps the number of blocks in step with the count after many deletes.
        bloc.insert(bloc.end(), blocs_[b + 1].begin(), blocs_[b + 1].end());
        blocs_.erase(blocs_.begin() + b + 1);
        debuts_.erase(debuts_.begin() + b + 1);
    }
    dernierBloc_ = 0;
}

void TOrdreIndex::Vider() {
    blocs_.clear();
    debuts_.clear();
    taille_ = 0;
    dernierBloc_ = 0;
}

void TOrdreIndex::Construire(const std::vector<uint32_t>& ordre) {
    Vider();
    constexpr std::size_t kRemplissage = kTailleBloc * 3 / 4;  // room left for later inserts
    for (std::size_t i = 0; i < ordre.size(); i += kRemplissage) {
        const std::size_t fin = std::min(ordre.size(), i + kRemplissage);
        auto& bloc = blocs_.emplace_back();
        bloc.reserve(kTailleBloc);
        bloc.assign(ordre.begin() + std::ptrdiff_t(i), ordre.begin() + std::ptrdiff_t(fin));
        debuts_.push_back(uint32_t(i));
    }
    taille_ = uint32_t(ordre.size());
}

void TOrdreIndex::Extraire(std::vector<uint32_t>& ordre) const {
    ordre.reserve(ordre.size() + taille_);
    for (const auto& b : blocs_) ordre.insert(ordre.end(), b.begin(), b.end());
}

} // namespace tvl
