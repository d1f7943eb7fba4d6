// A station of a shared base for the several-process tests of the answer lists editor: lists and
// items made in the tables, then the editor's working copies built for an item, edited and
// validated as the dialog does, without taking the other stations' changes in meanwhile. Reads one
// command per line on its standard input, answers one line.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/ListesReponsesTravail.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace {

// Takes what is left of the command line once leading blanks are skipped, so names, titles and
// labels may hold spaces. With nothing left, the read fails and the result is empty.
std::string ResteStationListesReponses(std::istringstream& in) {
    std::string reste;
    std::getline(in >> std::ws, reste);
    return reste;
}

// An empty text gives no part at all, and a separator at the very end adds none: "a|" gives one
// part, while "a||b" gives three with an empty one in the middle. The size checks of the commands
// rest on this.
std::vector<std::string> CouperStationListesReponses(const std::string& s, char sep) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string mot; std::getline(in, mot, sep);) v.push_back(mot);
    return v;
}

// Searches the table itself, by exact name, and reads the number off the current record during the
// walk. 0 means that no list has the name.
uint32_t EnumereNommeStation(const std::string& nom) {
    uint32_t trouve = 0;
    tvl::ParcourirNumeros(tvl::UniteEnumeres().Table(), [&] {
        if (tvl::EnumereCourant().Nom.Texte() == nom) trouve = tvl::StockageNumeroRecordCourant(tvl::UniteEnumeres().Table());
        return trouve != 0;
    });
    return trouve;
}

uint32_t ItemNommeStation(const std::string& titre) {
    uint32_t trouve = 0;
    tvl::ParcourirNumeros(tvl::UniteInformationsDiverses().Table(), [&] {
        if (tvl::InformationDiverseCourante().Titre.Texte() == titre) trouve = tvl::InformationDiverseCouranteNumero();
        return trouve != 0;
    });
    return trouve;
}

// Searches the editor's working copies, not the table: the number returned is the copy's own, to
// be passed to the ListesReponsesTravail functions. 0 when no copy has that name.
uint32_t LigneStationListesReponses(const std::string& nom) {
    for (const auto& l : tvl::ListesReponsesTravailListes())
        if (l.Ligne.Nom.Texte() == nom) return l.Numero;
    return 0;
}

uint32_t ChoixStationListesReponses(uint32_t liste, const std::string& libelle) {
    for (const auto& c : tvl::ListesReponsesTravailChoix(liste))
        if (c.Ligne.Libelle.Texte() == libelle) return c.Numero;
    return 0;
}

// Results without a word of their own all come out as "absent".
std::string TexteEditionStation(tvl::EditionListesReponses e) {
    switch (e) {
        case tvl::EditionListesReponses::Faite: return "fait";
        case tvl::EditionListesReponses::NomPris: return "nom pris";
        case tvl::EditionListesReponses::NonModifiable: return "grise";
        case tvl::EditionListesReponses::Inchangee: return "inchange";
        default: return "absent";
    }
}

} // namespace

// The editing commands share the working copies from one line to the next: "ouvrir-listes" builds
// them, the "choix-" commands and "liste-renommer" change them, and "valider" applies and releases
// them. "liste", "item" and "base" work on the tables.
int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        if (cmd == "liste") {
            // "liste M|U name|choice,choice"
            std::string genre;
            in >> genre;
            // The kind is already read, so "liste M Couleurs|Rouge,Bleu" leaves "Couleurs" and
            // "Rouge,Bleu" here.
            const auto parties = CouperStationListesReponses(ResteStationListesReponses(in), '|');
            if (parties.size() != 2 || !tvl::EnumereCreer(parties[0], genre == "M")) return "refus";
            // Read before the choices are created, while the new list is still the current record;
            // each choice is attached through this number.
            const uint32_t n = tvl::StockageNumeroRecordCourant(tvl::UniteEnumeres().Table());
            int32_t rang = 0;
            // Ranks start at 1: "Rouge,Bleu" gives Rouge rank 1 and Bleu rank 2. A refused choice
            // ends the command at once, and what was created before it stays.
            for (const auto& c : CouperStationListesReponses(parties[1], ','))
                if (!tvl::CreerChoixReponse(n, ++rang, c)) return "refus";
            return "ok";
        }
        if (cmd == "item") {
            // "item list|title": an item asking for that list ("-" none)
            const auto parties = CouperStationListesReponses(ResteStationListesReponses(in), '|');
            if (parties.size() != 2) return "syntaxe";
            // A name that no list bears gives 0 as well, just like "-".
            const uint32_t liste = parties[0] == "-" ? 0 : EnumereNommeStation(parties[0]);
            return tvl::InformationDiverseCreer(0, liste, parties[1], "", "", tvl::kReponseListe, 46000, 46000, 46030, false, 0, 100)
                       ? "ok"
                       : "refus";
        }
        if (cmd == "ouvrir-listes") {
            // "ouvrir-listes title": the copies built for that item; the name of its list's copy
            const uint32_t choisie = tvl::ListesReponsesTravailConstruire(ItemNommeStation(ResteStationListesReponses(in)));
            tvl::ListeReponsesTravail l{};
            return tvl::ListesReponsesTravailLireListe(choisie, l) ? l.Nom.Texte() : std::string("aucune");
        }
        if (cmd == "choix-creer" || cmd == "choix-supprimer" || cmd == "choix-renommer") {
            // "choix-creer list|label", "choix-supprimer list|label", "choix-renommer list|old|new"
            const auto parties = CouperStationListesReponses(ResteStationListesReponses(in), '|');
            const uint32_t liste = parties.empty() ? 0 : LigneStationListesReponses(parties[0]);
            // A missing label is answered "absent", like an unknown list; only a rename lacking
            // its third part gets "syntaxe".
            if (parties.size() < 2 || !liste) return "absent";
            uint32_t n = 0;
            // Handled before the label lookup, since a label to create has no number yet.
            if (cmd == "choix-creer") return TexteEditionStation(tvl::ListesReponsesTravailCreerChoix(liste, parties[1], n));
            n = ChoixStationListesReponses(liste, parties[1]);
            if (cmd == "choix-supprimer") return TexteEditionStation(tvl::ListesReponsesTravailSupprimerChoix(n));
            return parties.size() == 3 ? TexteEditionStation(tvl::ListesReponsesTravailRenommerChoix(n, parties[2])) : "syntaxe";
        }
        if (cmd == "liste-renommer") {
            const auto parties = CouperStationListesReponses(ResteStationListesReponses(in), '|');
            if (parties.size() != 2) return "syntaxe";
            return TexteEditionStation(tvl::ListesReponsesTravailRenommerListe(LigneStationListesReponses(parties[0]), parties[1]));
        }
        if (cmd == "valider") {
            // "valider list": the list it became, then what was left undone
            tvl::RefusValidationListesReponses refus;
            // The number passed in is a working copy's, whereas the one returned belongs to the
            // tables, hence the name read through EnumereDonnerNom.
            const uint32_t e = tvl::ListesReponsesTravailValider(LigneStationListesReponses(ResteStationListesReponses(in)), refus);
            std::string nom;
            tvl::EnumereDonnerNom(e, nom);
            std::string r = e ? nom : "aucune";
            for (const auto& n : refus.UtiliseesAilleurs) r += " utilisee:" + n;
            for (const auto& n : refus.NomsPris) r += " pris:" + n;
            // Done whatever the outcome, so another edit must begin with "ouvrir-listes" again.
            tvl::ListesReponsesTravailLiberer();
            return r;
        }
        if (cmd == "base") {
            // "base list": its flag and choices by rank, from the tables
            const uint32_t n = EnumereNommeStation(ResteStationListesReponses(in));
            // Makes the list current, which the rest depends on: the walk over the choices is
            // given no list number, and the flag is read from the current record.
            if (!n || !tvl::StockageAllerAuRecord(tvl::UniteEnumeres().Table(), n)) return "absente";
            std::vector<std::pair<int32_t, std::string>> choix;
            // The callback captures nothing, so it reaches the local vector through this static
            // pointer, which is set again at each command because the vector dies with it.
            static std::vector<std::pair<int32_t, std::string>>* collecte;
            collecte = &choix;
            tvl::ListeParcourirChoix(
                [](void*) {
                    collecte->push_back({tvl::ChoixReponseCourant().RangAffiche, tvl::ChoixReponseCourant().Texte.Texte()});
                    return false;
                },
                nullptr);
            std::string r = tvl::EnumereCourant().ChoixMultiple ? "M" : "U";
            // Rank and label are joined without a space, in the order of the walk: "M 1Rouge
            // 2Bleu".
            for (const auto& [rang, texte] : choix) r += " " + std::to_string(rang) + texte;
            return r;
        }
        return std::nullopt;
    });
    return 0;
}
