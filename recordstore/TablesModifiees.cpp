/*
 * Keeps the touched tags and the watchers in one process-wide state without a lock. Each note and
 * each bracket close ends in Remettre, which hands nothing while a level is open or no tag waits.
 */
#include "recordstore/TablesModifiees.h"

#include <map>
#include <utility>
#include <vector>

namespace tvl {

namespace {

struct EtatSuivis {
    std::map<int, SuiviTablesModifiees> Suivis;
    int Dernier = 0;
    int Profondeur = 0;
    std::set<std::string> Touchees;
};

// Never freed: the screens that stop their watch are statics whose destruction comes in no set order.
EtatSuivis& Etat() {
    static EtatSuivis* e = new EtatSuivis;
    return *e;
}

void Remettre() {
    EtatSuivis& e = Etat();
    if (e.Profondeur > 0 || e.Touchees.empty()) return;
    // Taken out before the calls, so a watcher that notes a table starts a new delivery instead of
    // repeating this one.
    const std::set<std::string> tags = std::move(e.Touchees);
    e.Touchees.clear();
    std::vector<int> tickets;
    for (const auto& [ticket, suivi] : e.Suivis) tickets.push_back(ticket);
    for (int ticket : tickets) {
        auto it = e.Suivis.find(ticket);
        // Stopped by an earlier watcher of this same delivery.
        if (it == e.Suivis.end()) continue;
        // A copy, since the watcher may erase its own entry while it runs.
        const SuiviTablesModifiees suivi = it->second;
        suivi(tags);
    }
}

} // namespace

int SuivreTablesModifiees(SuiviTablesModifiees suivi) {
    EtatSuivis& e = Etat();
    e.Suivis.emplace(++e.Dernier, std::move(suivi));
    return e.Dernier;
}

void CesserSuiviTables(int ticket) { Etat().Suivis.erase(ticket); }

void NoterTableModifiee(const std::string& tag) {
    Etat().Touchees.insert(tag);
    Remettre();
}

void OuvrirLotTablesModifiees() { ++Etat().Profondeur; }

void FermerLotTablesModifiees(bool forcer) {
    EtatSuivis& e = Etat();
    // After two opens, the first close leaves level 1 and hands nothing; the second reaches 0 and
    // hands.
    if (forcer) e.Profondeur = 0;
    else if (e.Profondeur > 0) --e.Profondeur;
    Remettre();
}

void ReinitialiserTablesModifiees() {
    // The watchers and the ticket counter stay.
    Etat().Profondeur = 0;
    Etat().Touchees.clear();
}

} // namespace tvl
