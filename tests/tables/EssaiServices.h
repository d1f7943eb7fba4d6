#pragma once
// Test helpers of the levels, groups and services tables: their seven tables defined in a fresh
// base, neighbouring tables of classes, subjects, teachers and pupils whose record n has the Ident
// n + 1000, the refusals shown to the user, and the commands under which the journal was called.
#include <string>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/services/CrochetsServices.h"
#include "tables/EssaiTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/UnitesServices.h"

namespace essai {

inline tvl::TableVoisine VoisineDecalee(const char* tag) {
    tvl::TableVoisine t;
    t.Tag = tag;
    t.NumeroParIdent = [](uint32_t ident) { return ident > 1000 ? ident - 1000 : 0; };
    t.IdentDe = [](uint32_t numero) { return numero ? numero + 1000 : 0; };
    return t;
}

// A pupils table with a cursor of its own.
struct ElevesEssai {
    static inline uint32_t Courant = 0;
    static tvl::TableVoisine Table() {
        tvl::TableVoisine t = VoisineDecalee(".ELE");
        t.NumeroCourant = [] { return Courant; };
        t.AllerA = [](uint32_t n) {
            Courant = n;
            return n != 0;
        };
        return t;
    }
};

// A subjects table with a cursor of its own.
struct MatieresEssai {
    static inline uint32_t Courant = 0;
    static tvl::TableVoisine Table() {
        tvl::TableVoisine t = VoisineDecalee(".MAT");
        t.NumeroCourant = [] { return Courant; };
        return t;
    }
};

class BaseServices {
    // The services' reset empties these too, the program's subscriptions to the services' events with them.
    GardeCrochet<tvl::ClassesPourServices> classes_{tvl::ClassesServices};
    GardeCrochet<tvl::RessourcesPourServices> ressources_{tvl::RessourcesServices};
    GardeCrochet<tvl::TEvenementsEnregistrements> evenements_{tvl::EvenementsEnregistrements};
    GardeCrochet<tvl::ControlesPourDonnees> controles_{tvl::ControlesDonnees};

public:
    BaseServices() {
        PreparerBase();
        tvl::ReinitialiserCrochetsServices();
        for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".RNM", ".SER", ".RGE"})
            tvl::UniteServicesParTag(tag)->DefinirTable();
        tvl::ClassesServices.Classes = VoisineDecalee(".CLA");
        tvl::ClassesServices.Matieres = MatieresEssai::Table();
        tvl::ClassesServices.Professeurs = VoisineDecalee(".PRO");
        tvl::ClassesServices.Eleves = ElevesEssai::Table();
        tvl::ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { Messages.push_back(texte); };
    }
    ~BaseServices() {
        tvl::ReinitialiserCrochetsServices();
        RendreBase();
    }
    std::vector<std::string> Messages;
};

// The outermost command running at each journal call, as its code.
class JournalCommandes {
public:
    JournalCommandes() {
        Codes().clear();
        tvl::ReseauTables.Verrouiller = [](bool, uint8_t) { return true; };
        tvl::ReseauTables.Deverrouiller = [](bool) {};
        tvl::ReseauTables.Signaler = [](uint8_t, int32_t, uint32_t) { Codes().push_back(tvl::NomCommandeEmpilee(1)); };
    }
    ~JournalCommandes() { tvl::ReinitialiserReseauTables(); }
    // True when every journal call ran under that command (and there was one); "" for none.
    static std::string Seul() {
        if (Codes().empty()) return "";
        for (const std::string& c : Codes())
            if (c != Codes().front()) return "plusieurs";
        return Codes().front();
    }
    static void Vider() { Codes().clear(); }
    static std::vector<std::string>& Codes() {
        static std::vector<std::string> codes;
        return codes;
    }
};

inline std::string Nom(uint32_t code) { return code ? tvl::NomDeCommande(code) : ""; }

} // namespace essai
