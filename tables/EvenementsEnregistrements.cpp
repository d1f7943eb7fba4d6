/*
 * Registers callbacks per table tag and hands the lists to whoever raises the events; no callback
 * is run here. Subscribing goes through De, which creates the tag's entry on first use, while
 * Trouver only looks. Withdrawing a subscriber also drops the entries it leaves empty, so a
 * reference or pointer to an entry must not be kept across Desabonner or Effacer.
 */
#include "tables/EvenementsEnregistrements.h"

#include <algorithm>
#include <utility>

namespace tvl {

TEvenementsEnregistrements EvenementsEnregistrements;

void EvenementsTable::AbonnerCreation(std::string abonne, std::function<void(uint32_t)> action) {
    Creee.push_back({std::move(abonne), std::move(action)});
}

void EvenementsTable::AbonnerModification(std::string abonne, ChampModifie champ,
                                          std::function<void(uint32_t, const Modification&)> action) {
    Modifiee.push_back({std::move(abonne), champ, std::move(action)});
}

void EvenementsTable::AbonnerVeto(std::string abonne, std::function<std::optional<std::string>(uint32_t)> veto) {
    EstUtilisee.push_back({std::move(abonne), std::move(veto)});
}

void EvenementsTable::AbonnerAvantSuppression(std::string abonne, std::function<void(uint32_t)> action, int rang) {
    // Finds the first entry of a higher rank, so equal ranks keep registration order: adding rank
    // 1 to ranks 0, 1, 1, 2 puts it just before the 2.
    const auto apres = std::upper_bound(AvantSuppression.begin(), AvantSuppression.end(), rang,
                                        [](int r, const AbonnementRang& a) { return r < a.Rang; });
    AvantSuppression.insert(apres, {std::move(abonne), rang, std::move(action)});
}

// Returns copies, so a callback that subscribes or withdraws does not disturb the caller's walk.
std::vector<AbonnementRang> EvenementsTable::AvantSuppressionDeRang(int rang) const {
    std::vector<AbonnementRang> siens;
    for (const auto& a : AvantSuppression)
        if (a.Rang == rang) siens.push_back(a);
    return siens;
}

void EvenementsTable::AbonnerCompte(std::string abonne, int genre, std::function<uint32_t(uint32_t, double, double)> compter) {
    Comptes.push_back({std::move(abonne), genre, std::move(compter)});
}

// Searches from the newest back, so a later subscriber replaces an earlier one, and an empty
// function is passed over. The pointer goes into the vector: adding or withdrawing a count
// subscription can invalidate it.
const EvenementsTable::AbonnementCompte* EvenementsTable::CompteDe(int genre) const {
    for (auto it = Comptes.rbegin(); it != Comptes.rend(); ++it)
        if (it->Genre == genre && it->Compter) return &*it;
    return nullptr;
}

void EvenementsTable::AbonnerSuppression(std::string abonne, std::function<void(uint32_t)> action) {
    Supprimee.push_back({std::move(abonne), std::move(action)});
}

void EvenementsTable::AbonnerArchivage(std::string abonne, std::function<void(uint32_t)> action) {
    Archivee.push_back({std::move(abonne), std::move(action)});
}

// Must test every list: Desabonner erases the entry when this is True, and a list left out here
// would lose its remaining subscribers.
bool EvenementsTable::Vide() const {
    return Creee.empty() && Modifiee.empty() && EstUtilisee.empty() && AvantSuppression.empty() && Supprimee.empty() &&
           Archivee.empty() && Comptes.empty();
}

EvenementsTable& TEvenementsEnregistrements::De(std::string_view tag) {
    auto it = tables_.find(tag);
    // The key string is built only for a new tag; lookups compare the view directly, thanks to the
    // map's std::less<>.
    if (it == tables_.end()) it = tables_.emplace(std::string(tag), EvenementsTable{}).first;
    return it->second;
}

const EvenementsTable* TEvenementsEnregistrements::Trouver(std::string_view tag) const {
    const auto it = tables_.find(tag);
    return it == tables_.end() ? nullptr : &it->second;
}

void TEvenementsEnregistrements::Desabonner(std::string_view abonne) {
    // Generic because the lists hold different entry types, which all have an Abonne.
    const auto de = [abonne](const auto& a) { return a.Abonne == abonne; };
    for (auto it = tables_.begin(); it != tables_.end();) {
        EvenementsTable& e = it->second;
        std::erase_if(e.Creee, de);
        std::erase_if(e.Modifiee, de);
        std::erase_if(e.EstUtilisee, de);
        std::erase_if(e.AvantSuppression, de);
        std::erase_if(e.Supprimee, de);
        std::erase_if(e.Archivee, de);
        std::erase_if(e.Comptes, de);
        // Erasing gives the next iterator, as the erased one can no longer be advanced.
        it = e.Vide() ? tables_.erase(it) : std::next(it);
    }
}

void TEvenementsEnregistrements::Effacer(std::string_view tag) {
    if (const auto it = tables_.find(tag); it != tables_.end()) tables_.erase(it);
}

} // namespace tvl
