#include "recordstore/OrdreIndex.h"

namespace tvl {

namespace {
constexpr uint32_t kOctetsParBloc = 8192;
}

TOrdreIndex::TOrdreIndex(uint32_t tailleCle)
    : taille_cle_(tailleCle),
      taille_entree_((4 + tailleCle + 3) & ~3u),
      max_bloc_(std::clamp<uint32_t>(kOctetsParBloc / taille_entree_, 64, 4096)) {}

uint32_t TOrdreIndex::BlocDuRang(uint32_t rang) const {
    const uint32_t d = dernierBloc_;
    if (d < blocs_.size() && rang >= debuts_[d] && rang - debuts_[d] < NombreDans(blocs_[d])) return d;
    const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), rang);
    dernierBloc_ = uint32_t(it - debuts_.begin()) - 1;
    return dernierBloc_;
}

const unsigned char* TOrdreIndex::EntreeA(uint32_t position) const {
    const uint32_t rang = position - 1;
    const uint32_t b = BlocDuRang(rang);
    return blocs_[b].data() + std::size_t(rang - debuts_[b]) * taille_entree_;
}

void TOrdreIndex::Decaler(std::size_t depuis, int32_t delta) {
    uint32_t* d = debuts_.data();
    const std::size_t n = debuts_.size();
    const uint32_t u = uint32_t(delta);
    for (std::size_t i = depuis; i < n; ++i) d[i] += u;
}

void TOrdreIndex::MajPremiere(std::size_t b) {
    std::memcpy(premieres_.data() + b * taille_entree_, blocs_[b].data(), taille_entree_);
}

void TOrdreIndex::InsererBloc(std::size_t b, Bloc&& bloc, uint32_t debut) {
    blocs_.insert(blocs_.begin() + std::ptrdiff_t(b), std::move(bloc));
    debuts_.insert(debuts_.begin() + std::ptrdiff_t(b), debut);
    premieres_.insert(premieres_.begin() + std::ptrdiff_t(b * taille_entree_), taille_entree_, 0);
    MajPremiere(b);
}

void TOrdreIndex::RetirerBloc(std::size_t b) {
    blocs_.erase(blocs_.begin() + std::ptrdiff_t(b));
    debuts_.erase(debuts_.begin() + std::ptrdiff_t(b));
    const auto p = premieres_.begin() + std::ptrdiff_t(b * taille_entree_);
    premieres_.erase(p, p + taille_entree_);
}

void TOrdreIndex::Inserer(uint32_t position, uint32_t numero, const unsigned char* cle) {
    const uint32_t rang = position - 1;
    const std::size_t E = taille_entree_;
    if (blocs_.empty()) {
        Bloc bloc(E);
        Ecrire(bloc.data(), numero, cle);
        InsererBloc(0, std::move(bloc), 0);
        taille_ = 1;
        return;
    }
    std::size_t b = rang == taille_ ? blocs_.size() - 1 : BlocDuRang(rang);
    if (rang == taille_ && NombreDans(blocs_[b]) == max_bloc_) {
        // Appending (a load in key order): a new block, the full one stays full.
        Bloc bloc;
        bloc.reserve(std::size_t(max_bloc_) * E);
        bloc.resize(E);
        Ecrire(bloc.data(), numero, cle);
        InsererBloc(blocs_.size(), std::move(bloc), taille_);
        ++taille_;
        return;
    }
    if (NombreDans(blocs_[b]) == max_bloc_) {
        // Full: split in two halves and insert into the half that holds the rank.
        const std::size_t moitie = max_bloc_ / 2;
        Bloc suite;
        suite.reserve(std::size_t(max_bloc_) * E);
        suite.assign(blocs_[b].begin() + std::ptrdiff_t(moitie * E), blocs_[b].end());
        blocs_[b].resize(moitie * E);
        InsererBloc(b + 1, std::move(suite), debuts_[b] + uint32_t(moitie));
        if (rang >= debuts_[b + 1]) ++b;
    }
    Bloc& bloc = blocs_[b];
    const std::size_t k = rang - debuts_[b];
    bloc.insert(bloc.begin() + std::ptrdiff_t(k * E), E, 0);
    Ecrire(bloc.data() + k * E, numero, cle);
    if (k == 0) MajPremiere(b);
    Decaler(b + 1, 1);
    ++taille_;
}

void TOrdreIndex::Supprimer(uint32_t position) {
    const uint32_t rang = position - 1;
    const std::size_t E = taille_entree_;
    const std::size_t b = BlocDuRang(rang);
    Bloc& bloc = blocs_[b];
    const std::size_t k = rang - debuts_[b];
    bloc.erase(bloc.begin() + std::ptrdiff_t(k * E), bloc.begin() + std::ptrdiff_t((k + 1) * E));
    Decaler(b + 1, -1);
    --taille_;
    dernierBloc_ = 0;
    if (bloc.empty()) {
        RetirerBloc(b);
        return;
    }
    if (k == 0) MajPremiere(b);
    if (NombreDans(bloc) < max_bloc_ / 8 && b + 1 < blocs_.size() &&
        NombreDans(bloc) + NombreDans(blocs_[b + 1]) <= max_bloc_ / 2) {
        // Keeps the number of blocks in step with the count after many deletes.
        bloc.insert(bloc.end(), blocs_[b + 1].begin(), blocs_[b + 1].end());
        RetirerBloc(b + 1);
    }
}

void TOrdreIndex::RemplacerCle(uint32_t position, const unsigned char* cle) {
    const uint32_t rang = position - 1;
    const std::size_t b = BlocDuRang(rang);
    const std::size_t k = rang - debuts_[b];
    unsigned char* e = blocs_[b].data() + k * taille_entree_;
    Ecrire(e, Numero(e), cle);
    if (k == 0) MajPremiere(b);
}

void TOrdreIndex::Vider() {
    blocs_.clear();
    debuts_.clear();
    premieres_.clear();
    taille_ = 0;
    dernierBloc_ = 0;
}

void TOrdreIndex::Extraire(std::vector<uint32_t>& ordre) const {
    ordre.reserve(ordre.size() + taille_);
    for (const Bloc& b : blocs_)
        for (std::size_t i = 0; i < b.size(); i += taille_entree_) ordre.push_back(Numero(b.data() + i));
}

} // namespace tvl
