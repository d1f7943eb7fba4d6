#include "app/BaseDemo.h"

#include <optional>
#include <utility>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "tables/TvlClasses.h"
#include "tables/TvlGroupe.h"
#include "tables/TvlMatieres.h"
#include "tables/TvlNiveau.h"
#include "tables/TvlProfesseur.h"
#include "tables/TvlService.h"

namespace tvl {

namespace {

// Texts in the program's code page (1252).
struct ClasseDemo {
    const char* nom;
    const char* niveau;
};
constexpr ClasseDemo kClasses[] = {{"6A", "6"}, {"6B", "6"}, {"5A", "5"}, {"5B", "5"}, {"4A", "4"}, {"3A", "3"}, {"3B", "3"}};
constexpr const char* kGroupes[] = {"Latin 5e", "Allemand LV2", "Option sport"};
struct MatiereDemo {
    const char* libelle;
    const char* code;
    uint32_t couleur;
};
struct ProfesseurDemo {
    const char* nom;
    const char* prenom;
};
// One teacher per subject, in the order of the subjects.
constexpr ProfesseurDemo kProfesseurs[] = {
    {"MARTIN", "Claire"}, {"BERNARD", "Paul"}, {"DUBOIS", "H\xE9l\xE8ne"}, {"ROBERT", "James"}, {"PETIT", "Sophie"},
};
constexpr MatiereDemo kMatieres[] = {
    {"Fran\xE7" "ais", "FRANC", 0x0000C0}, {"Math\xE9matiques", "MATHS", 0xC00000}, {"Histoire-G\xE9ographie", "HG", 0x00A000},
    {"Anglais LV1", "AGL1", 0x808000},     {"Sciences de la vie et de la Terre", "SVT", 0x008080},
};

// The level that a class's first character names, by the standard levels' characters.
uint32_t NiveauDe(const char* caractere) {
    for (const NiveauStandard& n : kNiveauxStandard) {
        if (n.Caractere != caractere[0]) continue;
        std::string libelle;
        LibelleNiveauStandard(n.Caractere, libelle);
        if (uint32_t id = NiveauIdentParNom(libelle)) return id;
    }
    return 0;
}

} // namespace

bool ConstruireBaseDemo(const std::string& chemin) {
    auto choix = std::exchange(CoquilleDonnees.ChoisirFichierEnregistrement, [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    });
    auto oui = std::exchange(CoquilleDonnees.DemanderOuiNon, [](const std::string&, const std::string&) { return true; });
    const bool creee = EnregistrerNouvelleBaseSous(true, true);
    CoquilleDonnees.ChoisirFichierEnregistrement = std::move(choix);
    CoquilleDonnees.DemanderOuiNon = std::move(oui);
    if (!creee) return false;
    bool ok = true;
    std::vector<uint32_t> classes, matieres, professeurs;
    // each record is current once made: its number is read at once
    auto numero = [](TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); };
    for (const ClasseDemo& c : kClasses) {
        if (!CreerClasse(c.nom)) {
            ok = false;
            continue;
        }
        classes.push_back(numero(UniteClasses()));
        if (const uint32_t niveau = NiveauDe(c.niveau)) ModifierNiveauClasse(niveau);
    }
    for (const char* g : kGroupes) ok = GroupesCreer(g) && ok;
    for (const MatiereDemo& m : kMatieres) {
        const bool cree = CreerMatiere(m.libelle, m.code, 0, m.couleur, false);
        ok = cree && ok;
        matieres.push_back(cree ? numero(UniteMatieres()) : 0);
    }
    for (const ProfesseurDemo& p : kProfesseurs) {
        const bool cree = CreerProfesseur(p.nom, p.prenom);
        ok = cree && ok;
        professeurs.push_back(cree ? numero(UniteProfesseurs()) : 0);
    }
    // every class has every subject, taught by the subject's teacher
    for (const uint32_t classe : classes)
        for (size_t i = 0; i < matieres.size(); ++i) {
            if (!matieres[i]) continue;
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = matieres[i];
            s.Classe = classe;
            s.Professeur = professeurs[i];
            ok = ServicesCreer(s, nullptr, true) && ok;
        }
    EnregistrerBase(0);
    ok = ok && !BaseModifiee();
    FermerBase();
    return ok;
}

} // namespace tvl
