#pragma once
// The record events of the table units: how a subsystem follows the records of a table it does not
// own. Subscriptions are kept by table tag, so a subscriber may register before or after the unit
// starts; each folder registers from its own module start (module order) and withdraws its own at
// its finalisation. Within one tag and one event, subscribers run in registration order.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tvl {

// What a "modified" event is about. `Enregistrement` is any rewrite through the table engine
// (Modifier, ModifierChamp), without values; the others are fields whose unit reports the change
// with the old and new values, after (or besides) that rewrite.
enum class ChampModifie : uint8_t {
    Enregistrement,
    GenreClasse,            // a class's period scheme: uint32_t
    NiveauClasse,           // a class's level (record number): uint32_t
    DateConseilClasse,      // a class's council date of rank Rang (1 to 3): double
    MetaMatiere,            // a subject's reference subject (record number): uint32_t
    OrdreNiveauMetaMatiere, // a level link's display order: int32_t
    ObjetDossier,           // a punishment's pupil-file object (record number): uint32_t
    DispenseMotifAbsence,   // an absence reason's exemption flag (0 or 1): uint32_t
    UtilisateurAgent,       // a staff member's user (record number): uint32_t
    // A mark counted in a test's statistics: the test it leaves (old) and the test it joins (new),
    // record numbers, 0 for none; a value rewritten leaves and joins the same test. A test whose
    // marks were read back whole comes as record 0. Loads and batches announce once they are done.
    NoteComptee,
};

struct Modification {
    ChampModifie Champ = ChampModifie::Enregistrement;
    int Rang = 0;
    std::variant<std::monostate, uint32_t, int32_t, double> Ancien, Nouveau;
};

template <class Signature>
struct Abonnement {
    std::string Abonne;
    std::function<Signature> Action;
};

// A subscription that runs at its rank: lower ranks first, equal ranks in registration order.
struct AbonnementRang {
    std::string Abonne;
    int Rang = 0;
    std::function<void(uint32_t numero)> Action;
};

// The subscribers of one table's events; each receives the record's number.
struct EvenementsTable {
    // A record added (the new record current).
    std::vector<Abonnement<void(uint32_t numero)>> Creee;
    // Only for the field it names.
    struct AbonnementModification {
        std::string Abonne;
        ChampModifie Champ;
        std::function<void(uint32_t numero, const Modification& m)> Action;
    };
    std::vector<AbonnementModification> Modifiee;
    // The veto asked before a deletion, before anything changes: a value refuses it, its text (a key
    // of the texts, or empty for the table's own refusal) shown to the user.
    std::vector<Abonnement<std::optional<std::string>(uint32_t numero)>> EstUtilisee;
    // Inside the deleting bracket, where the unit takes what hangs on the record, the record there;
    // by rank where the order of what goes matters (a pupil's deletion runs one rank per step).
    std::vector<AbonnementRang> AvantSuppression;
    // Inside the deleting bracket, after the unit's own work, just before the record goes.
    std::vector<Abonnement<void(uint32_t numero)>> Supprimee;
    // A record sent to the history (kept, out of the year), inside its bracket.
    std::vector<Abonnement<void(uint32_t numero)>> Archivee;
    // What of a kind hangs on the record between two dates, for the question before a deletion; the
    // kinds are the table's own (a pupil's: DonneeEleve). The last subscriber of a kind answers.
    struct AbonnementCompte {
        std::string Abonne;
        int Genre;
        std::function<uint32_t(uint32_t numero, double debut, double fin)> Compter;
    };
    std::vector<AbonnementCompte> Comptes;

    void AbonnerCreation(std::string abonne, std::function<void(uint32_t)> action);
    void AbonnerModification(std::string abonne, ChampModifie champ, std::function<void(uint32_t, const Modification&)> action);
    void AbonnerVeto(std::string abonne, std::function<std::optional<std::string>(uint32_t)> veto);
    void AbonnerAvantSuppression(std::string abonne, std::function<void(uint32_t)> action, int rang = 0);
    void AbonnerSuppression(std::string abonne, std::function<void(uint32_t)> action);
    void AbonnerArchivage(std::string abonne, std::function<void(uint32_t)> action);
    void AbonnerCompte(std::string abonne, int genre, std::function<uint32_t(uint32_t, double, double)> compter);
    // The subscribers of one rank, in their order.
    std::vector<AbonnementRang> AvantSuppressionDeRang(int rang) const;
    // Nullptr when nobody counts that kind.
    const AbonnementCompte* CompteDe(int genre) const;
    bool Vide() const;
};

// Every table's subscribers, by tag. A value, so that a test can keep it and put it back.
class TEvenementsEnregistrements {
public:
    EvenementsTable& De(std::string_view tag);
    // Nullptr when nobody subscribed to the tag.
    const EvenementsTable* Trouver(std::string_view tag) const;
    // Withdraws every subscription of the subscriber, whatever the tag.
    void Desabonner(std::string_view abonne);
    // Withdraws every subscription to the tag's events.
    void Effacer(std::string_view tag);

private:
    std::map<std::string, EvenementsTable, std::less<>> tables_;
};
extern TEvenementsEnregistrements EvenementsEnregistrements;

inline EvenementsTable& EvenementsDe(std::string_view tag) { return EvenementsEnregistrements.De(tag); }

} // namespace tvl
